// Every screen under every fault: the real programs in tmux at 80x25, each
// screen reached with scripted keys, then one fault sent to the program that
// shows it. The faults: SIGHUP, SIGINT and SIGTERM, which end the program;
// SIGTSTP then SIGCONT, and the window made smaller than 80x25 and then
// given its size back, after which the program carries on and paints the
// whole screen again; and the pane closed, which takes the terminal away.
// The screens: the pause of a warning box, a field of the editor (customize
// pi), the main menu, a page of the lifetime scores, the title's reveal, a
// problem of a drill, the summary of a set, and the four utilities of the
// helper program. After each pair the terminal's modes are those the shell
// had before the program (`stty -a` compared), and the profile is the one
// the programs last saved, byte for byte: a fault saves nothing and damages
// nothing.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <signal.h>

namespace {

// ---- the faults ----

enum fault_kind { fault_ending, fault_stop_continue, fault_resize, fault_pane_closed };

struct fault_case {
    const char* name;
    fault_kind kind;
    int sig; // the ending signal; 0 for the others
};

const fault_case faults[] = {
    {"Sighup", fault_ending, SIGHUP},
    {"Sigint", fault_ending, SIGINT},
    {"Sigterm", fault_ending, SIGTERM},
    {"SigtstpThenSigcont", fault_stop_continue, 0},
    {"ResizedBelow80x25AndBack", fault_resize, 0},
    {"PaneClosed", fault_pane_closed, 0},
};

// ---- the screens ----

// A profile's bytes as its record (a short file's missing bytes 0).
profile_record record_of(const bytes& data) {
    profile_record r;
    std::memset(r.bytes, 0, sizeof r.bytes);
    std::memcpy(r.bytes, data.data(), std::min(data.size(), sizeof r.bytes));
    return r;
}

// The profile of the matrix: the one of the utilities' screens (a set in the
// history, a pre-program and a tune), and module 123 (Multiply by 2) used
// before at level 2 in sets of three, so that it may be started again at
// once (run code 8888).
bytes matrix_profile() {
    profile_record r = record_of(utilities_profile());
    set_module_mark(r, 123, 2);
    set_module_count(r, 123, 3);
    set_life_right(r, 123, 4.0);
    set_life_wrong(r, 123, 1.0);
    return bytes(r.bytes, r.bytes + profile_size);
}

// The capture once two readings a moment apart agree: the screen at rest.
tmux_capture settled(tmux_screen& on) {
    tmux_capture last = on.capture();
    for (long long end = tmux_now_ms() + tmux_timeout_ms; tmux_now_ms() < end;) {
        for (int i = 0; i < 5; i++)
            tmux_poll_pause();
        tmux_capture now = on.capture();
        if (same_cells(now, last)) return now;
        last = now;
    }
    return last;
}

void expect_label_now(tmux_screen& on, int module) {
    expect_label_on(on, "Module #", module);
}

// The main menu at once (flag 1), then module `module` of the utilities'
// group chosen: End and Enter open group 20 on 381, Down moves to the module.
void choose_utility(tmux_screen& on, int module) {
    ASSERT_NO_FATAL_FAILURE(expect_menu_on(on, 1));
    on.send_keys({"End", "Enter"});
    ASSERT_NO_FATAL_FAILURE(expect_label_now(on, 381));
    for (int m = 382; m <= module; m++)
        on.send_keys({"Down"});
    ASSERT_NO_FATAL_FAILURE(expect_label_now(on, module));
    on.send_keys({"Enter"});
}

void wait_text_on(tmux_screen& on, const std::string& text) {
    ASSERT_TRUE(on.wait_for_text(text)) << "waiting for " << text << "\n" << on.screen_text();
}

// The problem now asked by Multiply by 2, "Problem k of n" on the row of the
// module's name, read back as its answer.
long product_asked(tmux_screen& on, int k) {
    long a = 0, b = 0;
    std::string label = "Problem " + std::to_string(k) + " of ";
    bool shown = on.wait_for([&](const tmux_capture& c) {
        return c.row_text(2).find(label) != std::string::npos && read_product(c, &a, &b);
    });
    EXPECT_TRUE(shown) << label << "\n" << on.screen_text();
    return shown ? a * b : -1;
}

// tv_sums starts module 123 again at once (run code 8888), past its title:
// the drill program opens on its first problem.
void open_first_problem(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(pass_title(on));
    ASSERT_GE(product_asked(on, 1), 0);
}

// ---- how each screen is reached ----

void reach_pause(tmux_screen& on) {
    // A module number out of range: the warning box's pause of nine seconds.
    ASSERT_TRUE(on.wait_for([](const tmux_capture& c) {
        return box_shows(c, "Module Number Out of Range,", "Module # & Code Ignored");
    })) << on.screen_text();
}

void reach_editor_field(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(choose_utility(on, 385));
    ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "Enter Your Customize pi ="));
    tmux_capture before = settled(on);
    // A digit typed and not yet taken: the field is being edited.
    on.send_text("9");
    ASSERT_TRUE(on.wait_for([&](const tmux_capture& c) { return !same_cells(c, before); }))
        << on.screen_text();
}

void reach_menu(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(expect_menu_on(on, 1));
    on.send_keys({"Down", "Down"});
    ASSERT_NO_FATAL_FAILURE(expect_menu_on(on, 3));
}

void reach_score_page(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(choose_utility(on, 387));
    ASSERT_TRUE(on.wait_for([](const tmux_capture& c) { return score_page_shows(c, 1); }))
        << on.screen_text();
}

void reach_reveal(tmux_screen& on) {
    ASSERT_TRUE(on.wait_for([](const tmux_capture& c) {
        return c.row_text(21).find("Tavorin Sums  - tm      Version 2.2") != std::string::npos;
    })) << on.screen_text();
    on.send_keys({"Space"});
    // The picture, under way.
    ASSERT_TRUE(on.wait_for([](const tmux_capture& c) { return c.at(0, 0).glyph == "█"; }))
        << on.screen_text();
}

void reach_drill_problem(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(open_first_problem(on));
    long answer = product_asked(on, 1);
    on.send_text(std::to_string(answer));
    on.send_keys({"Enter"});
    // The second problem, half answered: one problem of the set is done and
    // not yet saved, and the field holds a digit.
    ASSERT_GE(product_asked(on, 2), 0);
    tmux_capture before = settled(on);
    on.send_text("1");
    ASSERT_TRUE(on.wait_for([&](const tmux_capture& c) { return !same_cells(c, before); }))
        << on.screen_text();
}

void reach_summary(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(open_first_problem(on));
    for (int k = 1; k <= 3; k++) {
        long answer = product_asked(on, k);
        if (k == 1) {
            on.send_text(std::to_string(answer + 1));
            on.send_keys({"Enter"});
            ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "Try 2 of 3"));
        }
        on.send_text(std::to_string(answer));
        on.send_keys({"Enter"});
    }
    ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "Set finished"));
}

void reach_tune(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(choose_utility(on, 384));
    ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "[ MU 15 ]"));
}

void reach_tutorial(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(choose_utility(on, 386));
    ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "[ TU 01 ]"));
}

void reach_pre_program(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(choose_utility(on, 388));
    ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "[ PP 15 ]"));
    tmux_capture before = settled(on);
    // A module typed into the first field and not yet stored.
    on.send_text("7");
    ASSERT_TRUE(on.wait_for([&](const tmux_capture& c) { return !same_cells(c, before); }))
        << on.screen_text();
}

void reach_last_sets(tmux_screen& on) {
    ASSERT_NO_FATAL_FAILURE(choose_utility(on, 390));
    ASSERT_NO_FATAL_FAILURE(wait_text_on(on, "[ SC 15 ]"));
}

struct screen_case {
    const char* name;
    std::vector<std::string> args; // of tv_sums
    void (*reach)(tmux_screen&);
    // The screen moves by itself (the reveal): after a fault that it survives
    // it is known by the title's last picture, not by the picture before.
    bool moving;
    // A key that changes the screen, to show that the program still reads
    // keys after a fault that it survives (none for the reveal, which goes
    // on to the menu by itself).
    const char* probe;
};

const screen_case screens[] = {
    {"Pause", {"john", "391"}, reach_pause, false, "Space"},
    {"EditorField", {"john", "5", "0", "1"}, reach_editor_field, false, "8"},
    {"Menu", {"john", "5", "0", "1"}, reach_menu, false, "Down"},
    {"ScorePage", {"john", "5", "0", "1"}, reach_score_page, false, "Space"},
    {"TitleReveal", {"john"}, reach_reveal, true, nullptr},
    {"DrillProblem", {"john", "123", "8888", "0"}, reach_drill_problem, false, "2"},
    {"SetSummary", {"john", "123", "8888", "0"}, reach_summary, false, "m"},
    {"Tune384", {"john", "5", "0", "1"}, reach_tune, false, "0"},
    {"Tutorial386", {"john", "5", "0", "1"}, reach_tutorial, false, "NPage"},
    {"PreProgram388", {"john", "5", "0", "1"}, reach_pre_program, false, "8"},
    {"LastSets390", {"john", "5", "0", "1"}, reach_last_sets, false, "Space"},
};

using pair_index = std::tuple<size_t, size_t>; // fault, screen

class FaultMatrix : public DriverEndToEnd, public ::testing::WithParamInterface<pair_index> {
  protected:
    void SetUp() override {
        DriverEndToEnd::SetUp();
        install_real_siblings();
        write_bytes(profiles / "JOHN.PRO", matrix_profile());
    }

    const fault_case& fault() const { return faults[std::get<0>(GetParam())]; }
    const screen_case& shown() const { return screens[std::get<1>(GetParam())]; }

    // No temporary file of a save is left beside the profile.
    void expect_no_temporary() {
        expect_no_save_temporary(profiles);
    }

    // After a fault that the program survives: the whole screen painted
    // again, as it was (or the title's last picture, for the reveal), and
    // the program still reading keys.
    void expect_painted_again(const tmux_capture& before) {
        if (shown().moving) {
            EXPECT_TRUE(screen.wait_for([](const tmux_capture& c) {
                return golden_text_differences(c, "title/golden/title_finished.txt").empty();
            })) << golden_text_differences(screen.capture(), "title/golden/title_finished.txt");
        } else {
            EXPECT_TRUE(screen.wait_for([&](const tmux_capture& c) {
                return same_cells(c, before);
            })) << screen.screen_text();
        }
        EXPECT_EQ(screen.format("#{alternate_on}"), "1");
        if (shown().probe != nullptr) {
            tmux_capture painted = screen.capture();
            screen.send_keys({shown().probe});
            EXPECT_TRUE(screen.wait_for([&](const tmux_capture& c) {
                return !same_cells(c, painted);
            })) << "no answer to "
                << shown().probe << "\n"
                << screen.screen_text();
        }
    }

    // Ends a program that carried on with SIGTERM, which puts the terminal
    // back.
    void end_with_sigterm(int pid) {
        ASSERT_EQ(kill(pid, SIGTERM), 0);
        EXPECT_EQ(screen.wait_exit(), 128 + SIGTERM);
    }
};

TEST_P(FaultMatrix, TerminalGivenBackAndProfileAsLastSaved) {
    ASSERT_NO_FATAL_FAILURE(start(shown().args));
    ASSERT_NO_FATAL_FAILURE(shown().reach(screen));
    int pid = screen.program_pid();
    ASSERT_GT(pid, 0);
    std::string shell_modes = screen.read_file("stty_before");
    ASSERT_FALSE(shell_modes.empty());
    // The last save: what the programs have written so far.
    bytes saved = read_bytes(profiles / "JOHN.PRO");
    ASSERT_EQ(saved.size(), static_cast<size_t>(profile_size));
    tmux_capture before = shown().moving ? screen.capture() : settled(screen);

    switch (fault().kind) {
    case fault_ending:
        ASSERT_EQ(kill(pid, fault().sig), 0);
        EXPECT_EQ(screen.wait_exit(), 128 + fault().sig);
        break;
    case fault_stop_continue:
        ASSERT_EQ(kill(pid, SIGTSTP), 0);
        EXPECT_TRUE(wait_until([&] { return process_state(pid) == 'T'; })) << process_state(pid);
        // Given back for as long as it is stopped.
        EXPECT_TRUE(wait_until([&] { return screen.format("#{alternate_on}") == "0"; }));
        EXPECT_EQ(screen.stty_now(), shell_modes);
        ASSERT_EQ(kill(pid, SIGCONT), 0);
        expect_painted_again(before);
        ASSERT_NO_FATAL_FAILURE(end_with_sigterm(pid));
        break;
    case fault_resize:
        screen.resize(60, 20);
        EXPECT_TRUE(screen.wait_for_text("Please enlarge this window")) << screen.screen_text();
        screen.resize(80, 25);
        expect_painted_again(before);
        ASSERT_NO_FATAL_FAILURE(end_with_sigterm(pid));
        break;
    case fault_pane_closed:
        screen.close_pane();
        // The program ends, and does not go on without its terminal.
        EXPECT_TRUE(wait_until([&] {
            char s = process_state(pid);
            return s == '?' || s == 'Z';
        })) << process_state(pid);
        break;
    }

    if (fault().kind != fault_pane_closed) {
        EXPECT_EQ(screen.read_file("stty_after"), shell_modes);
        EXPECT_EQ(screen.format("#{alternate_on}"), "0");
        EXPECT_EQ(screen.format("#{cursor_flag}"), "1");
    }
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), saved);
    expect_no_temporary();
}

std::string pair_name(const ::testing::TestParamInfo<pair_index>& info) {
    return std::string(faults[std::get<0>(info.param)].name) + "On" +
           screens[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenUnderEveryFault, FaultMatrix,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(faults)),
                                            ::testing::Range<size_t>(0, std::size(screens))),
                         pair_name);

// The saves that the screens of the matrix stand after, as the matrix takes
// them for the last save: the summary stands after the set's save (its
// counts and its row of the history), a half-answered problem before it.
TEST_F(DriverEndToEnd, SummaryStandsAfterTheSetsSaveAndAProblemBeforeIt) {
    install_real_siblings();
    const struct {
        void (*reach)(tmux_screen&);
        double right, wrong; // module 123's lifetime counts on the disk
    } cases[] = {{reach_drill_problem, 4.0, 1.0}, {reach_summary, 6.0, 2.0}};
    for (const auto& c : cases) {
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", matrix_profile());
        ASSERT_NO_FATAL_FAILURE(start_on(one, {"john", "123", "8888", "0"}));
        ASSERT_NO_FATAL_FAILURE(c.reach(one));
        profile_record r = record_of(read_bytes(fs::path(one.folder()) / "JOHN.PRO"));
        EXPECT_EQ(life_right(r, 123), c.right);
        EXPECT_EQ(life_wrong(r, 123), c.wrong);
        set_history newest = history_entry(r, 0);
        EXPECT_EQ(newest.module, 123);
        EXPECT_EQ(newest.right, c.right == 4.0 ? 4 : 2);
        EXPECT_EQ(newest.wrong, 1);
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
    }
}

} // namespace
