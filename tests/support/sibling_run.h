// The fixture of the module programs' tests: a folder of profiles holding the
// fixture profile as JOHN.PRO, one run of a program through the test double,
// ended by the program's end, its replacement or the end of the scripted
// keys, and the drill's problems known from a fixed seed.
#pragma once

#include "drill_program/drill_program.h"
#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/program_state.h"
#include "utilities/utilities.h"

#include "layer_reset.h"
#include "program_run.h"
#include "profile_fixture.h"
#include "scripted_keys.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>


constexpr uint64_t seed = 99;

class sibling_run : public temp_folder_test {
  protected:
    void SetUp() override {
        enter_temp_folder("drill_test_", "profiles");
        reset_module_programs();
        scripted::next_at = 0;
        drill_fixed_seed = seed;
        write_bytes("JOHN.PRO", fixture_profile());
    }
    void TearDown() override {
        reset_module_programs();
        leave_temp_folder();
    }

    // The layers of a module program as at its start, each by its own reset.
    static void reset_module_programs() {
        reset_shared_layers();
        reset_drill_program_state();
        reset_utilities_state();
        attach_messages();
    }

    // A fresh start of the test double and of the scripted keys.
    void reset_keys() {
        fake_reset();
        scripted::next_at = 0;
    }

    run_result run(int16_t kind, std::vector<std::string> args) {
        std::memset(profile_rec.bytes, 0, sizeof profile_rec.bytes);
        profile_name[0] = '\0';
        args.insert(args.begin(), "elm_q17.exe");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // What the main of each program does after dos_start.
        try {
            sibling_begin(kind, static_cast<int>(args.size()), argv.data());
            if (kind == sibling_hlp) run_utility();
            run_drill();
        } catch (const fake_exit& e) {
            return {ended, e.status, {}};
        } catch (const fake_exec& e) {
            return {replaced, 0, e};
        } catch (const fake_no_key&) {
            return {waiting_for_key, 0, {}};
        }
        return {ended, -1, {}};
    }

    // Module m of upr_q17.exe, straight into its set, waiting after the keys
    // pressed so far.
    void run_waiting(int16_t m) {
        run_result r = run(sibling_upr, {"john", std::to_string(m), "8888", "0"});
        ASSERT_EQ(r.how, waiting_for_key);
    }

    // The problems the program will ask: the first set it makes.
    std::vector<drill_problem> first_set(int16_t module, int16_t level, int16_t count) {
        drill_rng rng;
        seed_rng(rng, seed);
        std::vector<drill_problem> set(static_cast<size_t>(count));
        make_set(module, level, count, rng, set.data());
        return set;
    }

    static std::string answer_of(const drill_problem& p, int f = 0) {
        char text[answer_text_size];
        format_field_answer(p, f, text, sizeof text);
        return text;
    }

    // The F1 page of module m of upr_q17.exe, opened in its first problem,
    // with its level and set size saved before.
    void open_help_page(int16_t m, int16_t level, int16_t count) {
        saved_settings(m, level, count);
        press({ext(scan_f1)});
        run_waiting(m);
    }

    // JOHN.PRO with module m's level and set size saved, as after a set.
    void saved_settings(int16_t m, int16_t level, int16_t count) {
        profile_record p = saved();
        set_module_mark(p, m, level);
        set_module_count(p, m, count);
        write_bytes("JOHN.PRO", bytes(p.bytes, p.bytes + profile_size));
    }

    profile_record saved() {
        bytes data = read_bytes("JOHN.PRO");
        profile_record r;
        std::memcpy(r.bytes, data.data(), sizeof r.bytes);
        return r;
    }
};

inline profile_record record_of(const bytes& data) {
    profile_record r;
    std::memcpy(r.bytes, data.data(), sizeof r.bytes);
    return r;
}

inline bytes bytes_of(const profile_record& r) {
    return bytes(r.bytes, r.bytes + profile_size);
}
