// Helpers of the driver tests: a fresh folder of profiles as the current
// directory, a profile built from known bytes, and one run of the driver with
// a command line, ended by the program's end, its replacement or the end of
// the scripted keys.
#pragma once

#include "driver/driver.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include "../support/menu_keys.h"
#include "../support/profile_fixture.h"
#include "../support/program_run.h"
#include "../support/screen_rows.h"
#include "../support/system_reset.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// How a run of the driver ended.

class driver_run : public temp_folder_test {
  protected:
    void SetUp() override {
        enter_temp_folder("driver_test_", "profiles");
        reset_system();
    }
    void TearDown() override { leave_temp_folder(); }

    // One start of tv_sums with these arguments (argv[0] is added).
    run_result run(std::vector<std::string> args) {
        profile_name[0] = '\0';
        std::memset(profile_rec.bytes, 0, sizeof profile_rec.bytes);
        args.insert(args.begin(), "tv_sums");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        return run_argv(static_cast<int>(args.size()), argv.data());
    }

    run_result run_argv(int argc, char** argv) {
        std::memset(saved_screen_2, 0, sizeof saved_screen_2);
        try {
            tv_main(argc, argv);
        } catch (const fake_exit& e) {
            return {ended, e.status, {}};
        } catch (const fake_exec& e) {
            return {replaced, 0, e};
        } catch (const fake_no_key&) {
            return {waiting_for_key, 0, {}};
        }
        ADD_FAILURE() << "tv_main returned";
        return {ended, -1, {}};
    }
};

// The label on the main menu's title bar (row 0, columns 62..76): "Group  #"
// or "Module #" and the number.
inline std::string menu_label() {
    return fake_row(0).substr(62, 15);
}
inline std::string group_label(int group) {
    char text[32];
    std::snprintf(text, sizeof text, "Group  #%7d", group);
    return text;
}
inline std::string module_label(int module) {
    char text[32];
    std::snprintf(text, sizeof text, "Module #%7d", module);
    return text;
}

// Which module the main menu was opened on shows once its list is open: an
// Enter pressed at at_ms (after every pause before the menu) opens the list of
// the highlighted group on the module given, or on the group's first module
// for none; the run then waits in the list, and module_label() names it.
inline void open_menu_list_at(int32_t at_ms) {
    fake_key(at_ms, static_cast<uint8_t>(key_enter));
}

// The title screen waits in four pauses (the version page, two in the reveal,
// the greeting); a space typed ahead cuts each short, so that the keys
// scripted after these reach the screen that follows the title.
inline void pass_title() {
    for (int i = 0; i < 4; i++)
        fake_key(0, key_space);
}

// The title screen ran: its picture is in saved_screen_2 (which each run
// starts with cleared), a dark grey border round a light grey band round a
// dark grey field of full blocks on green.
inline bool title_was_shown() {
    return saved_screen_2[0] == 0x28DB && saved_screen_2[2 * screen_cols + 4] == 0x27DB &&
           saved_screen_2[4 * screen_cols + 8] == 0x28DB;
}
