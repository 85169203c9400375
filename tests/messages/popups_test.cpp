// The help pages, the pitch table and the monitor grid: each page as the
// student sees it, the key waits (an extended key is one key), and the screen
// put back exactly as it was.
#include "../screen/screen_support.h"
#include "../support/golden_screen.h"

#include "messages/messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Popups : public testing::Test {
  protected:
    void SetUp() override {
        fresh_screen(); // bright scheme
        before = screen_copy();
    }
    cells before;
};

// Runs a pop-up with `keys` keys scripted and no more: the pop-up stops at
// its next key wait, with its page on the screen.
void stop_after_keys(const std::function<void()>& popup, int keys) {
    for (int i = 0; i < keys; i++)
        fake_key(0, 'x');
    EXPECT_THROW(popup(), fake_no_key);
}

struct page_case {
    int keys_before;
    const char* golden;
    const char* what;
};

TEST_F(Popups, HelpPagesAsShown) {
    const page_case pages[] = {
        {0, "messages/golden/help_page_1.txt", "help page 1: the keys that edit a field"},
        {1, "messages/golden/help_page_2.txt", "help page 2: the keys that leave a field"},
        {2, "messages/golden/help_page_3.txt", "help page 3: other keys and timed screens"},
    };
    for (const page_case& page : pages) {
        SCOPED_TRACE(page.golden);
        fresh_screen();
        stop_after_keys([] { help_screen(1); }, page.keys_before);
        expect_golden_screen(page.golden, page.what);
    }
}

TEST_F(Popups, PitchTableAsShown) {
    stop_after_keys([] { help_screen(3); }, 0);
    expect_golden_screen("messages/golden/pitch_table.txt", "the pitch table (Alt/F5)");
}

TEST_F(Popups, MonitorGridAsShown) {
    stop_after_keys(monitor_dials, 0);
    expect_golden_screen("messages/golden/monitor_dials.txt", "the monitor grid (Alt/F7)");
}

// Every pop-up, closed with the keys it waits for (ordinary or extended),
// leaves every cell as it found it and has read exactly those keys.
TEST_F(Popups, ScreenComesBackExactly) {
    struct restore_case {
        const char* what;
        std::function<void()> popup;
        int keys;
        bool extended;
    };
    const restore_case cases[] = {
        {"help, three ordinary keys", [] { help_screen(1); }, 3, false},
        {"help, three arrows", [] { help_screen(1); }, 3, true},
        {"pitch table, a letter", [] { help_screen(3); }, 1, false},
        {"pitch table, F9", [] { help_screen(3); }, 1, true},
        {"monitor, Enter", monitor_dials, 1, false},
        {"monitor, Alt/F7", monitor_dials, 1, true},
    };
    for (const restore_case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_screen();
        before = screen_copy();
        for (int i = 0; i < c.keys; i++) {
            if (c.extended)
                fake_key_ext(0, i % 2 ? scan_f9 : scan_down);
            else
                fake_key(0, i % 2 ? key_enter : 'q');
        }
        // One more key, which the pop-up must leave for the field editor.
        fake_key(0, 'z');
        c.popup();
        EXPECT_EQ(screen_copy(), before);
        EXPECT_EQ(fake_keys_left(), 1);
    }
}

// An arrow at page 1 turns one page: the second code is not taken for a
// second key.
TEST_F(Popups, ExtendedKeyTurnsOnePage) {
    fake_key_ext(0, scan_up);
    EXPECT_THROW(help_screen(1), fake_no_key);
    EXPECT_EQ(row_text(2, 5, 62), " Characters that will cause an EXIT of the current input field");
}

TEST_F(Popups, MonitorGridSamples) {
    stop_after_keys(monitor_dials, 0);
    int samples = 0;
    for (int row = 3; row <= 18; row++) {
        int background = row - 3;
        for (int column = 0; column < 80; column++) {
            uint8_t attribute = fake_attr(row, column);
            if (fake_char(row, column) == 'a') {
                samples++;
                int foreground = column / 5;
                EXPECT_NE(foreground, background) << row << "," << column;
                EXPECT_EQ(attribute, background * 16 + foreground) << row << "," << column;
            }
        }
        // The wrapped closing blank of the last sample never reaches column 79.
        EXPECT_EQ(fake_char(row, 79), 0) << row;
        EXPECT_EQ(fake_attr(row, 79), 0x0F) << row;
        // The diagonal keeps the fill.
        int diagonal = background * 5;
        for (int column = diagonal; column < diagonal + 4; column++) {
            EXPECT_EQ(fake_char(row, column), 0) << row << "," << column;
            EXPECT_EQ(fake_attr(row, column), 0x0F) << row << "," << column;
        }
    }
    EXPECT_EQ(samples, 240);
    int16_t row, column;
    bios_get_cursor(&row, &column);
    EXPECT_EQ(row, 22);
    EXPECT_EQ(column, 72);
}

// The grid uses literal attributes, so a monochrome display gets the same
// cells as a VGA; the help pages follow the scheme's roles.
TEST_F(Popups, MonitorGridSameInEveryScheme) {
    stop_after_keys(monitor_dials, 0);
    cells bright = screen_copy();
    fake_reset();
    fake_set_video(7, adapter_mda, 0x30);
    display_setup();
    stop_after_keys(monitor_dials, 0);
    EXPECT_EQ(screen_copy(), bright);

    stop_after_keys([] { help_screen(1); }, 0);
    EXPECT_EQ(fake_attr(0, 0), col_1f >> 8);
    EXPECT_EQ(fake_attr(5, 5), col_1e >> 8);
    EXPECT_EQ(col_1f >> 8, 0x07);
}

} // namespace
