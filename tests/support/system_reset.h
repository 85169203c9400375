// One fresh system for every test: the fake PC back to its start (fake_reset)
// and every global of the layers above it back to its value at program start,
// with the messages layer attached to the screen kit as every program does
// first. Each fixture calls it from SetUp, so a test that stops on a failed
// ASSERT leaves nothing behind for the next one.
#pragma once

#include "driver/driver.h"
#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstring>

inline void reset_system() {
    fake_reset();
    attach_messages();
    // screen: the colour roles until display_setup fills them, the save
    // buffers, the program-wide switches.
    for (uint16_t* role :
         {&col_07,   &col_7f, &col_7f_2, &col_cf, &col_e1, &col_e1_2, &col_a0, &col_8b,   &col_0b,
          &col_0e,   &col_0f, &col_1b,   &col_5f, &col_5e, &col_5d,   &col_8d, &col_1e_2, &col_1f_2,
          &col_1b_2, &col_de, &col_df,   &col_6f, &col_6e, &col_6b,   &col_1e, &col_1f})
        *role = 0;
    std::memset(saved_screen, 0, sizeof saved_screen);
    std::memset(saved_screen_2, 0, sizeof saved_screen_2);
    run_code = 0;
    insert_on = 1;
    // entry: no program has pointed Alt+F9 at its scores yet.
    hot_key_scores = nullptr;
    hot_key_program = nullptr;
    field_waiting = nullptr;
    // menu: no theme selected yet.
    theme_body = theme_field = theme_note = 0;
    // profile: no profile read.
    std::memset(profile_rec.bytes, 0, sizeof profile_rec.bytes);
    std::memset(work_rec.bytes, 0, sizeof work_rec.bytes);
    profile_name[0] = '\0';
    profile_path[0] = '\0';
    day_scores = 0;
    // driver
    current_module = 0;
    menu_flag = 0;
    module_given = 0;
    file_loaded = 0;
    std::memset(valid_modules, 0, sizeof valid_modules);
    for (char*& entry : arg_vector)
        entry = nullptr;
}
