// The messages that the error line showed while a test ran. The error line
// puts the screen back after its pause, so a test cannot see it afterwards;
// this watcher looks at row 23 each time the program waits (the test double's
// wait hook) and records each message as it appears, in the order shown.
#pragma once

#include "pc/fake/pc_fake.h"
#include "screen/screen.h"

#include <string>
#include <vector>

namespace error_line_watch {

inline std::vector<std::string> seen;
inline std::string showing; // the message on the row now, empty when none

// The message on row 23 (columns 2..77 in col_cf, trailing blanks cut), or
// the empty text when the row does not show the error line.
inline std::string message_now() {
    if (fake_attr(23, 2) != col_cf >> 8 || fake_attr(23, 77) != col_cf >> 8) return "";
    std::string text = fake_row(23).substr(2, 76);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

inline void look() {
    std::string now = message_now();
    if (!now.empty() && now != showing) seen.push_back(now);
    showing = now;
}

} // namespace error_line_watch

// Starts recording (after fake_reset, which removes the hook).
inline void watch_error_line() {
    error_line_watch::seen.clear();
    error_line_watch::showing.clear();
    fake_set_wait_hook(error_line_watch::look);
}

inline const std::vector<std::string>& error_messages() {
    return error_line_watch::seen;
}
