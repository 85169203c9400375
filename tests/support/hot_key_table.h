// The hot keys as one table, for every input context: a text field, a number
// field, a drill's digit cell, a settings field. Each context runs the same
// rows through expect_hot_key, so an input that answers a hot key otherwise
// than the others fails its own test. A context adds the rows of the keys its
// program answers itself (F5, Alt+F6 and Alt+F8 in a drill).
#pragma once

#include "error_line_watch.h"
#include "screen_rows.h"

#include "pc/fake/pc_fake.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct hot_key_case {
    const char* what;
    int16_t scan;
    const char* shows;   // a text on the screen while the key's screen waits, or nullptr
    const char* message; // what the error line says, or nullptr for nothing
};

constexpr const char* hot_key_not_active = "Error - This Key is Not Active";

// The rows every input answers alike; scores_shows is a text of the screen
// that the context's Alt+F9 opens.
inline std::vector<hot_key_case> common_hot_keys(const char* scores_shows) {
    return {
        {"F1", scan_f1, "Characters allowed to modify current input FIELD", nullptr},
        {"Alt+F5", scan_alt_f5, "Pitch for Musical Sounds:", nullptr},
        {"Alt+F7", scan_alt_f7, "Adjust monitor dials so that every", nullptr},
        {"Alt+F9", scan_alt_f9, scores_shows, nullptr},
        {"Alt+F10", scan_alt_f10, "Volume of folder", nullptr},
        {"F2", scan_f2, nullptr, hot_key_not_active},
        {"Shift+F1", scan_shift_f1, nullptr, hot_key_not_active},
        {"F12", scan_f12, nullptr, hot_key_not_active},
    };
}

// One row in one context: prepare sets the context up (the system reset and
// whatever keys lead to the input), run starts it. The hot key is the last
// key scripted, so run stops at the next key wait: the key's own screen
// while it waits, or the input again after the error line.
inline void expect_hot_key(const hot_key_case& c, const std::function<void()>& prepare,
                           const std::function<void()>& run) {
    SCOPED_TRACE(c.what);
    prepare();
    fake_key_ext(0, static_cast<uint8_t>(c.scan));
    watch_error_line();
    EXPECT_THROW(run(), fake_no_key);
    EXPECT_EQ(fake_keys_left(), 0);
    if (c.shows != nullptr) {
        EXPECT_TRUE(screen_shows(c.shows)) << "no \"" << c.shows << "\"";
    }
    std::vector<std::string> said;
    if (c.message != nullptr) said.push_back(c.message);
    EXPECT_EQ(error_messages(), said);
    std::vector<std::string> commands;
    if (c.scan == scan_alt_f10) commands = {"cls", "chkdsk"};
    EXPECT_EQ(fake_commands(), commands);
}
