// Helpers of the profile tests: a fresh empty folder as the current directory
// for each test (with a parent folder of its own, to plant files outside it),
// files read and written whole, and the messages a failing profile operation
// shows on the error line and on the terminal-error screen.
#pragma once

#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include "../support/system_reset.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

class in_fresh_folder : public temp_folder_test {
  protected:
    void SetUp() override {
        enter_temp_folder("profile_test_", "work");
        reset_system();
        display_setup();
    }
    void TearDown() override { leave_temp_folder(); }
};

inline bytes record_bytes(const profile_record& r) {
    return bytes(r.bytes, r.bytes + profile_size);
}

// A stored profile with something in every region, so that a comparison
// shows any byte that moved.
inline bytes sample_profile(uint8_t seed) {
    bytes data(profile_size);
    for (int i = 0; i < profile_size; i++)
        data[i] = static_cast<uint8_t>(i * 7 + seed);
    data[offset_check_word] = 0x5F;
    data[offset_check_word + 1] = 0x01;
    return data;
}

inline std::vector<std::string> folder_entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// What the user saw when an operation ended the program: the error line (row
// 23 from column 2, empty if none was shown), the terminal-error message (row
// 19 from column 2) and the exit status. The operation runs twice, each time
// after prepare: once stopped inside the error line's pause (F8 freezes it and
// no key follows), once to its end.
struct seen_messages {
    std::string error_line;
    std::string terminal;
    int status = -1;
};

// The row text begins with the message and is blank after it.
inline ::testing::AssertionResult shows(const std::string& row, const std::string& message) {
    std::string rest = row.size() > message.size() ? row.substr(message.size()) : "";
    if (row.compare(0, message.size(), message) == 0 &&
        rest.find_first_not_of(' ') == std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row is \"" << row << "\"";
}

inline seen_messages run_to_end(const std::function<void()>& prepare,
                                const std::function<void()>& operation) {
    seen_messages seen;
    prepare();
    fake_reset(); // the PC alone: prepare has set up what the operation works on
    display_setup();
    cls_sq(col_07);
    fake_key_ext(0, scan_f8);
    try {
        operation();
    } catch (const fake_no_key&) {
        seen.error_line = fake_row(23).substr(2);
    } catch (const fake_exit&) {
    }
    prepare();
    fake_reset(); // the PC alone: prepare has set up what the operation works on
    display_setup();
    cls_sq(col_07);
    fake_key(10000000, ' ');
    try {
        operation();
    } catch (const fake_exit& e) {
        seen.status = e.status;
        seen.terminal = fake_row(19).substr(2);
    }
    return seen;
}
