// The harness's own parser: capture-pane output with SGR escapes into cells.
#include "tmux_screen.h"

#include <gtest/gtest.h>

TEST(CaptureParse, ColoursAndAttributes) {
    std::string text = "x\033[91m\033[104mAB\033[39m\033[49m \033[5;7mC\033[38;2;1;2;3mD"
                       "\033[0m\033[38;5;200;48:5:17;1;4m\xe2\x96\xba\033[22;24m\xe2\x97\x84\n"
                       "\033[34;47m\xe2\x95\x94\n";
    tmux_capture cap = parse_capture(text, 3, 10);
    // Eight glyphs in ten columns: the row text keeps the two padding blanks.
    EXPECT_EQ(cap.row_text(0), "xAB CD\xe2\x96\xba\xe2\x97\x84  ");
    EXPECT_EQ(cap.at(0, 0).fg, (tmux_colour{colour_default, 0}));
    // Bright codes start at index 8: 91 gives 8 + 1 = 9, and 104 gives 8 + 4 = 12.
    EXPECT_EQ(cap.at(0, 1).fg, (tmux_colour{colour_index, 9}));
    EXPECT_EQ(cap.at(0, 2).bg, (tmux_colour{colour_index, 12}));
    EXPECT_EQ(cap.at(0, 3).bg, (tmux_colour{colour_default, 0}));
    EXPECT_TRUE(cap.at(0, 4).blink && cap.at(0, 4).reverse);
    EXPECT_EQ(cap.at(0, 5).fg, (tmux_colour{colour_rgb, 0x010203}));
    // D's own sequence sets only a colour, so C's blink must carry over.
    EXPECT_TRUE(cap.at(0, 5).blink);
    const tmux_cell& arrow = cap.at(0, 6);
    EXPECT_EQ(arrow.fg, (tmux_colour{colour_index, 200}));
    // The colon form 48:5:17 stands among parameters split by semicolons.
    EXPECT_EQ(arrow.bg, (tmux_colour{colour_index, 17}));
    EXPECT_TRUE(arrow.bold && arrow.underline && !arrow.blink);
    // 22 and 24 end bold and underline but leave colour 200.
    EXPECT_TRUE(!cap.at(0, 7).bold && !cap.at(0, 7).underline);
    EXPECT_EQ(cap.at(0, 7).fg, (tmux_colour{colour_index, 200}));
    EXPECT_EQ(cap.at(1, 0).glyph, "\xe2\x95\x94");
    EXPECT_EQ(cap.at(1, 0).fg, (tmux_colour{colour_index, 4}));
    EXPECT_EQ(cap.at(1, 0).bg, (tmux_colour{colour_index, 7}));
    // The text has two lines for three rows; the last must still read as blanks.
    EXPECT_EQ(cap.at(2, 9).glyph, " ");
}
