// The standard screen layout, the whole-screen clear and the canvas fills.
#include "screen_support.h"

#include <gtest/gtest.h>

namespace {

// Checks all 2000 cells against four areas: the top row, the bottom row, the work area in rows 4
// to 20 and columns 1 to 78, and the rest in col_07. Cell (4, 0) is therefore col_07 and cell (4,
// 1) is work. Each value has a zero low byte, so the character code must be 0 as well.
TEST(ScrTwoPtr, Layout) {
    fresh_screen();
    // Distinct values, so that a band painted in the wrong role shows.
    col_7f = 0x7100;
    col_7f_2 = 0x7200;
    col_07 = 0x0300;
    const uint16_t work = 0x5500;
    scr_2ptr(work);
    for (int r = 0; r < screen_rows; r++) {
        for (int c = 0; c < screen_cols; c++) {
            uint16_t expected;
            if (r == 0)
                expected = col_7f;
            else if (r == 24)
                expected = col_7f_2;
            else if (r >= 4 && r <= 20 && c >= 1 && c <= 78)
                expected = work;
            else
                expected = col_07;
            ASSERT_EQ(video_ptr[cell_index(r, c)], expected) << r << "," << c;
        }
    }
}

// The low byte must be 0: a clear with blanks would give 0x1E20 and fail.
TEST(ClsSq, ClearsEveryCellToCodeZero) {
    fresh_screen();
    cls_sq(0x1E00);
    for (int i = 0; i < screen_cells; i++)
        ASSERT_EQ(video_ptr[i], 0x1E00) << i;
}

TEST(FanSq, FillsTheCanvasOnly) {
    fresh_screen();
    cells before = screen_copy();
    EXPECT_EQ(fan_sq(0, 0, 24, 79, 2, 8, 219), 0);
    // Background 2 and foreground 8 make attribute 0x28, and character 219 is 0xDB.
    for (int i = 0; i < screen_cells; i++)
        ASSERT_EQ(saved_screen_2[i], 0x28DB) << i;
    EXPECT_EQ(screen_copy(), before);

    EXPECT_EQ(fan_sq(2, 4, 22, 75, 2, 7, 219), 0);
    EXPECT_EQ(fan_sq(4, 8, 20, 71, 15, 15, 'A'), 0);
    for (int r = 0; r < screen_rows; r++) {
        for (int c = 0; c < screen_cols; c++) {
            // The conditions run in the order of the fills, so the innermost rectangle wins. Its
            // 0xFF41 shows that background 15 keeps all four bits.
            uint16_t expected = 0x28DB;
            if (r >= 2 && r <= 22 && c >= 4 && c <= 75) expected = 0x27DB;
            if (r >= 4 && r <= 20 && c >= 8 && c <= 71) expected = 0xFF41;
            ASSERT_EQ(saved_screen_2[cell_index(r, c)], expected) << r << "," << c;
        }
    }
    EXPECT_EQ(screen_copy(), before);
}

TEST(FanSq, BadBoundsLeaveTheCanvas) {
    struct bounds_case {
        int16_t top, left, bottom, right, background;
    };
    // Each of the first six rows breaks one bound. The last adds background 16, which would end
    // the program if colours were checked first.
    const bounds_case cases[] = {
        {5, 5, 4, 10, 1}, {5, 5, 10, 4, 1}, {-1, 0, 3, 3, 1},  {0, -1, 3, 3, 1},
        {0, 0, 25, 3, 1}, {0, 0, 3, 80, 1}, {5, 5, 4, 10, 16}, // bounds are checked before the
                                                               // colours
    };
    for (const bounds_case& bc : cases) {
        fresh_screen();
        // Zeroes the canvas, so that a stray cell of the refused fill, 0x1141, would show.
        fan_sq(0, 0, 24, 79, 0, 0, 0);
        EXPECT_EQ(fan_sq(bc.top, bc.left, bc.bottom, bc.right, bc.background, 1, 65), -1);
        for (int i = 0; i < screen_cells; i++)
            ASSERT_EQ(saved_screen_2[i], 0) << i;
    }
}

TEST(FanSq, ColourOutsideZeroToFifteenIsATerminalError) {
    struct colour_case {
        int16_t background, foreground;
    };
    // Each row has one colour out of range, just past either end or at the int16_t minimum. The
    // rectangle is valid, so the bounds check cannot hide the colour check.
    const colour_case cases[] = {{16, 0}, {-1, 0}, {0, 16}, {0, -1}, {-32768, 0}};
    for (const colour_case& cc : cases) {
        SCOPED_TRACE(testing::Message() << cc.background << "," << cc.foreground);
        fresh_screen();
        fan_sq(0, 0, 24, 79, 0, 0, 0);
        // The terminal-error screen waits for a key before it ends the program.
        fake_key(0, 'x');
        int status = -1;
        try {
            fan_sq(0, 0, 0, 0, cc.background, cc.foreground, 32);
        } catch (const fake_exit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(row_text(19, 2, 22), "'fan_sq() in 'lib_vid'");
        // This is the one cell the call would have filled, so the colours are checked before any
        // write.
        EXPECT_EQ(saved_screen_2[0], 0);
    }
}

} // namespace
