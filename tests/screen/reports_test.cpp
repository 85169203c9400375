// How the screen kit reports its own failures: through the messages layer
// once it is attached, and on standard error with the program ended as a
// failure before that.
#include "screen_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenReports, WithoutTheMessagesLayerTheyGoToStandardError) {
    fresh_screen();
    error_line_report = nullptr;
    terminal_error_report = nullptr;
    cells before = screen_copy();
    report_error_line("an error line");
    int status = -1;
    try {
        fan_sq(0, 0, 0, 0, 16, 0, 32);
    } catch (const fake_exit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(fake_error_lines(),
              (std::vector<std::string>{"an error line", "'fan_sq() in 'lib_vid'"}));
    EXPECT_EQ(screen_copy(), before); // nothing drawn, no key waited for
    EXPECT_EQ(bios_blink(), 1);       // the display put back on the way out
}

TEST(ScreenReports, AttachedTheyAreTheErrorLineAndTheTerminalErrorScreen) {
    fresh_screen();           // reset_system attaches the messages layer
    fake_key_ext(0, scan_f8); // freezes the error line; no key after it
    EXPECT_THROW(report_error_line("an error line"), fake_no_key);
    EXPECT_EQ(row_text(23, 2, 13), "an error line");
    EXPECT_TRUE(fake_error_lines().empty());
}

} // namespace
