// tv_sums end to end in tmux at 80x25: the command line and its warnings, the
// main loop's own utilities, the hand-over to a sibling (the recording test
// sibling installed beside a copy of tv_sums) and the way back, pre-programs
// run set after set through it, and a sibling that cannot be started; the
// process itself: stopped and continued, ended by every signal that ends a
// process (during a save too), a save under a file size limit or by a student
// whose folder it is not, terminals without a terminfo entry and a dumb one,
// --help and --version, and refused without a terminal.
// Each run has a fresh folder of profiles.
#include "driver_e2e.h"

#include "pc/fake/pc_fake.h"
#include "pc/pc_parts.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

TEST_F(DriverEndToEnd, CommandLinesThatOpenTheMenu) {
    struct {
        std::vector<std::string> args;
        const char* line1;
        const char* line2;
    } cases[] = {
        {{"john", "381"}, "No Such Module Number,", " Module # & Code Ignored"},
        {{"john", "12"}, "No Such Module Number,", " Module # & Code Ignored"},
        {{"john", "0"}, "Module Number Out of Range,", "Module # & Code Ignored"},
        {{"john", "abc"}, "Module Number Out of Range,", "Module # & Code Ignored"},
        {{"john", "391"}, "Module Number Out of Range,", "Module # & Code Ignored"},
        {{"john", "65659"}, "Module Number Out of Range,", "Module # & Code Ignored"},
    };
    install_siblings();
    for (auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        start_on(one, c.args);
        if (HasFatalFailure()) return;
        std::string l1 = c.line1, l2 = c.line2;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) { return box_shows(cap, l1, l2); }))
            << one.screen_text();
        one.send_keys({"Space"});
        pass_title(one);
        ASSERT_NO_FATAL_FAILURE(quit_from_menu(one));
        // 65659 must not have wrapped into module 123: no sibling ever started.
        EXPECT_FALSE(fs::exists(records / "run1.argv"));
    }
}

// The menu without a warning: after the title screen with nothing selected,
// or at once with the module selected when the flag is 1 (the list of its
// group opens on it).
TEST_F(DriverEndToEnd, CommandLinesThatOpenTheMenuOnAModule) {
    struct {
        std::vector<std::string> args;
        bool title;
        int group;
        int opens_on;
    } cases[] = {
        {{"john"}, true, 1, 1},
        {{"john", "5", "0", "1"}, false, 1, 5},
        {{"john", "205", "0", "1"}, false, 11, 205},
    };
    install_siblings();
    record_output = true;
    for (auto& c : cases) {
        std::string label;
        for (auto& a : c.args)
            label += a + " ";
        SCOPED_TRACE(label);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        start_on(one, c.args);
        if (HasFatalFailure()) return;
        if (c.title) pass_title(one);
        expect_menu_on(one, c.group);
        if (HasFatalFailure()) return;
        one.send_keys({"Enter"});
        expect_label_on(one, "Module #", c.opens_on);
        if (HasFatalFailure()) return;
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        std::string output = one.read_file("output");
        EXPECT_EQ(output.find("Version 2.2") != std::string::npos, c.title);
        EXPECT_FALSE(fs::exists(records / "run1.argv"));
    }
}

TEST_F(DriverEndToEnd, CommandLinesThatStartASibling) {
    struct {
        std::vector<std::string> args;
        const char* line1; // a warning first, or null
        const char* line2;
        std::vector<std::string> argv; // what the sibling gets
    } cases[] = {
        {{"john", "5"}, nullptr, nullptr, {"elm_q17.exe", "john", "5", "0", "0"}},
        {{"john", "386"}, nullptr, nullptr, {"elm_q17.exe", "john", "1", "0", "0"}},
        {{"john", "5x"}, nullptr, nullptr, {"elm_q17.exe", "john", "5", "0", "0"}},
        {{"john", "5", "-7"}, nullptr, nullptr, {"elm_q17.exe", "john", "5", "0", "0"}},
        {{"john", "6", "8888"},
         "'8888' option cannot be used",
         "on previously UNUSED modules",
         {"elm_q17.exe", "john", "6", "0", "0"}},
        {{"john", "5", "8888", "1"}, nullptr, nullptr, {"elm_q17.exe", "john", "5", "8888", "1"}},
        {{"john", "205"}, nullptr, nullptr, {"upr_q17.exe", "john", "205", "0", "0"}},
    };
    install_siblings();
    int n = 0;
    for (auto& c : cases) {
        std::string label;
        for (auto& a : c.args)
            label += a + " ";
        SCOPED_TRACE(label);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        start_on(one, c.args);
        if (HasFatalFailure()) return;
        if (c.line1 != nullptr) {
            std::string l1 = c.line1, l2 = c.line2;
            ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) {
                return box_shows(cap, l1, l2);
            })) << one.screen_text();
            one.send_keys({"Space"});
        }
        // Flag 1 starts the module without the title screen.
        if (c.args.size() < 4 || c.args[3] != "1") pass_title(one);
        n++;
        ASSERT_TRUE(wait_for_record(n));
        EXPECT_EQ(record_argv(n), c.argv);
        EXPECT_EQ(one.wait_exit(), 0);
        // The profile reached the sibling exactly as the driver held it.
        EXPECT_EQ(read_bytes(records / ("run" + std::to_string(n) + ".pro")), fixture_profile());
        EXPECT_EQ(one.read_file("stty_before"), one.read_file("stty_after"));
    }
}

// A timed screen in a window too small to show it does not count down: the
// warning of "tv_sums john 381" (nine seconds) is still there, whole, when
// the window is enlarged after longer than that, and goes on from there.
TEST_F(DriverEndToEnd, TimedPauseWaitsWhileTheWindowIsTooSmall) {
    tmux_screen small;
    write_bytes(fs::path(small.folder()) / "JOHN.PRO", fixture_profile());
    std::vector<std::string> argv = {(bin / "tv_sums").string(), "john", "381"};
    tmux_options options;
    options.cols = 50;
    options.rows = 15;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(small.start(argv, options));
    ASSERT_TRUE(small.wait_for_text("Please enlarge this window")) << small.screen_text();
    std::this_thread::sleep_for(std::chrono::milliseconds(10500));
    small.resize(80, 25);
    ASSERT_TRUE(small.wait_for([](const tmux_capture& c) {
        return box_shows(c, "No Such Module Number,", " Module # & Code Ignored");
    })) << small.screen_text();
    small.send_keys({"Space"});
    pass_title(small);
    ASSERT_NO_FATAL_FAILURE(quit_from_menu(small));
}

TEST_F(DriverEndToEnd, UnknownProfile) {
    start({"nosuch"});
    expect_warning("The file name you entered has NOT", "been properly created YET");
    pass_title(screen);
    // The create-or-retrieve screen asks for a name; F10 ends the program.
    ASSERT_TRUE(screen.wait_for_text("Your File :")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_FALSE(fs::exists(profiles / "NOSUCH.PRO"));
}

TEST_F(DriverEndToEnd, NameThatIsAPath) {
    // A good profile where the path would lead, under the folder's name as
    // typed and in upper case, as DOS names are on disk.
    for (const char* folder : {"sub", "SUB"}) {
        fs::create_directory(profiles / folder);
        write_bytes(profiles / folder / "JOHN.PRO", fixture_profile());
    }
    install_siblings();
    start({"sub/john", "5"});
    expect_warning("The file name you entered has NOT", "been properly created YET");
    pass_title(screen);
    // No module starts: the create-or-retrieve screen asks for a name.
    ASSERT_TRUE(screen.wait_for_text("Your File :")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_FALSE(fs::exists(records / "run1.argv"));
}

// Two long names that the disk's eight characters would make one file: each
// is refused as the name screen refuses it, and the student's file is left
// as it was.
TEST_F(DriverEndToEnd, NameLongerThanTheNameScreenTakes) {
    bytes stored = fixture_profile();
    write_bytes(profiles / "JOHNATHA.PRO", stored);
    install_siblings();
    start({"johnathan1", "5"});
    expect_warning("The file name you entered has NOT", "been properly created YET");
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Your File :")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_FALSE(fs::exists(records / "run1.argv"));
    EXPECT_EQ(read_bytes(profiles / "JOHNATHA.PRO"), stored);
}

TEST_F(DriverEndToEnd, Listing2686) {
    start({"john", "5", "2686", "1"});
    ASSERT_TRUE(screen.wait_for_text("2,686")) << screen.screen_text();
    tmux_capture c = screen.capture();
    EXPECT_EQ(c.row_text(11).substr(30, 7), "      5");
    EXPECT_EQ(c.row_text(12).substr(30, 7), "  2,686");
    EXPECT_EQ(c.row_text(13).substr(30, 7), "      1");
    int col, row;
    screen.cursor(&col, &row);
    EXPECT_EQ(row, 24);
    EXPECT_EQ(col, 77);
    screen.send_keys({"x"});
    // The menu on module 5: group 1, whose list opens on it.
    expect_menu(1);
    screen.send_keys({"Enter"});
    expect_label("Module #", 5);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, DiagnosticListing5353) {
    install_siblings();
    start({"john", "205", "5353"}, "",
          {{"MY_API_KEY", "sk-live-secret"},
           {"PGPASS", "pg123"},
           {"DATABASE_URL", "postgres://u:dbpw@h/db"},
           {"TV_SUMS_NOTE", "line1\nFAKE=injected"}});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("(null)")) << screen.screen_text();
    std::string text = screen.screen_text();
    for (const char* masked : {"MY_API_KEY=********", "PGPASS=********", "DATABASE_URL=********"})
        EXPECT_NE(text.find(std::string("\n") + masked), std::string::npos) << masked << "\n"
                                                                            << text;
    for (const char* secret : {"sk-live-secret", "pg123", "dbpw"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    // The line feed in a value shows as its glyph; no line of its own begins.
    EXPECT_NE(text.find("\nTV_SUMS_NOTE=line1\u25d9FAKE=injected"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nFAKE=injected"), std::string::npos) << text;
    // The last lines: the argument vector, one entry a line.
    tmux_capture c = screen.capture();
    std::vector<std::string> tail;
    for (int r = 18; r <= 23; r++) {
        tail.push_back(row_text(c, r));
    }
    EXPECT_EQ(tail,
              (std::vector<std::string>{"upr_q17.exe", "john", "205", "5353", "0", "(null)"}));
    ASSERT_TRUE(wait_for_record(1));
    EXPECT_EQ(record_argv(1),
              (std::vector<std::string>{"upr_q17.exe", "john", "205", "5353", "0"}));
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, SiblingReturnsWithFlag1) {
    install_siblings();
    start({"john", "123"}, "john 123 0 1");
    pass_title(screen);
    // Back in the menu on module 123: group 7, whose list opens on it.
    expect_menu(7);
    ASSERT_TRUE(wait_for_record(1));
    EXPECT_EQ(record_argv(1), (std::vector<std::string>{"elm_q17.exe", "john", "123", "0", "0"}));
    screen.send_keys({"Enter"});
    expect_label("Module #", 123);
    // Choose module 201 (group 11, first): the upper sibling gets it, the flag
    // as before.
    screen.send_keys({"Left", "Down", "Down", "Down", "Down", "Enter"});
    expect_label("Module #", 201);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(wait_for_record(2));
    EXPECT_EQ(record_argv(2), (std::vector<std::string>{"upr_q17.exe", "john", "201", "0", "1"}));
    EXPECT_EQ(screen.wait_exit(), 0);
}

// A sibling's return during a pre-program whose next set is empty ends it.
TEST_F(DriverEndToEnd, SiblingReturnsDuringAPreProgram) {
    install_siblings();
    start({"john", "5", "9003", "0"});
    expect_warning("End of Pre-Program", "Module = 0 is Encountered");
    // The menu with nothing selected: group 1, whose list opens on its first.
    expect_menu(1);
    screen.send_keys({"Enter"});
    expect_label("Module #", 1);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_FALSE(fs::exists(records / "run1.argv"));
}

// Pre-programs run through the sibling, which goes back each time with the
// run code it was given: every set's module is handed over with run code
// 9000 + k, and the profile it reads holds the set's count; the reason the
// pre-program ends is shown, then the menu. Each starts from the menu with
// 389, or from the command line with run code 9000 after the title screen.
class PreProgramEndToEnd : public DriverEndToEnd {
  protected:
    struct journey {
        std::vector<std::pair<int, int>> sets; // module, count
        const char* line2;
        int group;    // the menu after it, on the set's module: the group
        int opens_on; // and the module its list opens on
        bool from_command_line;
    };

    void run_journeys(const std::vector<journey>& journeys) {
        install_siblings();
        record_output = true;
        for (const journey& j : journeys) {
            SCOPED_TRACE(j.line2);
            SCOPED_TRACE(j.opens_on);
            run_journey(j);
            if (HasFatalFailure()) return;
        }
    }

    void run_journey(const journey& j) {
        fs::remove_all(records);
        fs::create_directory(records);
        tmux_screen one;
        std::vector<uint8_t> profile = fixture_profile();
        for (size_t k = 1; k <= j.sets.size(); k++) {
            size_t at = 1000 + 4 * k;
            profile[at] = static_cast<uint8_t>(j.sets[k - 1].first & 0xFF);
            profile[at + 1] = static_cast<uint8_t>(j.sets[k - 1].first >> 8);
            profile[at + 2] = static_cast<uint8_t>(j.sets[k - 1].second);
        }
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", profile);
        if (j.from_command_line) {
            start_on(one, {"john", "5", "9000"}, "*");
            if (HasFatalFailure()) return;
            pass_title(one);
        } else {
            start_on(one, {"john"}, "*");
            if (HasFatalFailure()) return;
            pass_title(one);
            ASSERT_TRUE(one.wait_for([](const tmux_capture& c) { return menu_shows(c, 1); }))
                << one.screen_text();
            // Utility 389, the ninth of group 20.
            one.send_keys({"End", "Enter", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                           "Down", "Enter"});
        }
        std::string line2 = j.line2;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) {
            return box_shows(c, "End of Pre-Program", line2);
        })) << one.screen_text();
        one.send_keys({"Space"});
        expect_menu_on(one, j.group);
        if (HasFatalFailure()) return;
        one.send_keys({"Enter"});
        expect_label_on(one, "Module #", j.opens_on);
        if (HasFatalFailure()) return;
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        // The title screen only at the first start: neither 389 nor a
        // sibling's return with 9000 + k shows it.
        std::string output = one.read_file("output");
        size_t title = output.find("Version 2.2");
        ASSERT_NE(title, std::string::npos);
        EXPECT_EQ(output.find("Version 2.2", title + 1), std::string::npos);

        // Module 5 is the fixture's one used module.
        size_t runnable = 0;
        while (runnable < j.sets.size() && j.sets[runnable].first == 5 &&
               j.sets[runnable].second >= 3)
            runnable++;
        for (size_t k = 1; k <= runnable; k++) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(wait_for_record(static_cast<int>(k)));
            EXPECT_EQ(record_argv(static_cast<int>(k)),
                      (std::vector<std::string>{"elm_q17.exe", "john", "5",
                                                std::to_string(9000 + k), "0"}));
            std::vector<uint8_t> seen = read_bytes(records / ("run" + std::to_string(k) + ".pro"));
            ASSERT_EQ(seen.size(), 29506u);
            EXPECT_EQ(seen[2792 + 2 * 5] | seen[2792 + 2 * 5 + 1] << 8, j.sets[k - 1].second);
        }
        EXPECT_FALSE(fs::exists(records / ("run" + std::to_string(runnable + 1) + ".argv")));
    }
};

TEST_F(PreProgramEndToEnd, RunSetAfterSet) {
    std::vector<std::pair<int, int>> fifteen;
    for (int k = 1; k <= 15; k++)
        fifteen.push_back({5, 3 + k});
    run_journeys({
        // Module 0 is no module: group 1 and its first.
        {{{5, 4}, {5, 3}, {5, 12}}, "Module = 0 is Encountered", 1, 1, false},
        {fifteen, "All 15 Sets are Complete", 1, 5, false},
        {{{5, 7}, {5, 3}}, "Module = 0 is Encountered", 1, 1, true},
    });
}

// The first set that cannot run ends the pre-program with its reason.
TEST_F(PreProgramEndToEnd, EndAtTheFirstSetThatCannotRun) {
    run_journeys({
        {{{5, 4}, {390, 5}}, "Invalid Module is Encountered", 20, 390, false},
        // 12 is a reserved slot past the end of group 1's list.
        {{{5, 4}, {12, 5}}, "Invalid Module is Encountered", 1, 1, false},
        {{{5, 4}, {6, 5}}, "Unused or Unscored Set Encountered", 1, 6, false},
        {{{5, 4}, {5, 2}}, "Module = 0 is Encountered", 1, 5, false},
    });
}

TEST_F(DriverEndToEnd, SaveAndExit381) {
    write_bytes(profiles / "JOHN.PRO", fixture_profile(29510));
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    screen.send_keys({"End", "Enter"});
    expect_label("Module #", 381);
    screen.send_keys({"Enter"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());
    EXPECT_EQ(screen.read_file("stty_before"), screen.read_file("stty_after"));
}

TEST_F(DriverEndToEnd, ExitWithoutSaving382) {
    write_bytes(profiles / "JOHN.PRO", fixture_profile(29510));
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    screen.send_keys({"End", "Enter", "Down"});
    expect_label("Module #", 382);
    screen.send_keys({"Enter"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile(29510));
}

TEST_F(DriverEndToEnd, SaveWithoutExit383) {
    write_bytes(profiles / "JOHN.PRO", fixture_profile(29510));
    // Without a sound output the note's tone rings the terminal's bell.
    record_output = true;
    start({"john", "5", "0", "1"}, "", {{"TV_SUMS_SOUND", "bell"}});
    expect_menu(1);
    screen.send_keys({"Up", "Enter", "Down", "Down"});
    expect_label("Module #", 383);
    screen.send_keys({"Enter"});
    const std::string note = " NOTE: Current Day's Scores Have Been ZERO'd Out                    ";
    ASSERT_TRUE(screen.wait_for_text("NOTE: Current Day's Scores Have Been ZERO'd Out"))
        << screen.screen_text();
    tmux_capture c = screen.capture();
    // Written over the menu, whose frames are several bytes a cell.
    EXPECT_EQ(row_text(c, 23, 3, static_cast<int>(note.size())), note);
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
    int attr = col_a0 >> 8;
    for (int col = 3; col < 3 + static_cast<int>(note.size()); col++) {
        EXPECT_EQ(c.at(23, col).fg, (tmux_colour{colour_index, ansi_colour(attr & 15)})) << col;
        EXPECT_EQ(c.at(23, col).bg, (tmux_colour{colour_index, ansi_colour(attr >> 4)})) << col;
    }
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());
    // Then the menu again, with nothing selected: group 1, its list opening
    // on the first module.
    expect_menu(1);
    screen.send_keys({"Enter"});
    expect_label("Module #", 1);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    // One tone: one bell.
    std::string output = screen.read_file("output");
    size_t bell = output.find('\a');
    ASSERT_NE(bell, std::string::npos);
    EXPECT_EQ(output.find('\a', bell + 1), std::string::npos);
}

namespace {

const std::string enter_alternate = "\x1b[?1049h";
const std::string leave_alternate = "\x1b[?1049l";
const std::string clear_screen = "\x1b[2J";

// What the pane received over the whole run, once the program has ended:
// the alternate screen entered once at the start and left once at the end,
// and cleared only by the first frame; between those, each picture replaced
// the last cell by cell. The texts appear in this order, each after the one
// before.
void expect_one_seamless_run(tmux_screen& on, const std::vector<std::string>& texts) {
    std::string out = on.read_file("output");
    EXPECT_EQ(count_of(out, enter_alternate), 1u);
    EXPECT_EQ(count_of(out, leave_alternate), 1u);
    EXPECT_EQ(count_of(out, clear_screen), 1u);
    EXPECT_EQ(out.find(enter_alternate), 0u);
    size_t at = out.find(clear_screen);
    for (const std::string& text : texts) {
        size_t found = out.find(text, at);
        EXPECT_NE(found, std::string::npos) << "after byte " << at << ": " << text;
        if (found == std::string::npos) return;
        at = found;
    }
    EXPECT_GT(out.find(leave_alternate), at);
}

// Waits until the pane's output file has stopped growing with the end of the
// program in it.
void wait_for_output_end(tmux_screen& on) {
    long long end = tmux_now_ms() + tmux_timeout_ms;
    while (on.read_file("output").find(leave_alternate) == std::string::npos && tmux_now_ms() < end)
        tmux_poll_pause();
}

} // namespace

TEST_F(DriverEndToEnd, SiblingThatCannotStart) {
    // No sibling in the bin folder and none on the PATH; or one that the
    // system refuses to run (execve fails after the hand-over has begun).
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "not a program" : "missing");
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        if (present) {
            std::ofstream(bin / "elm_q17.exe") << "not a program\n";
            fs::permissions(bin / "elm_q17.exe", fs::perms::owner_all);
        }
        record_output = true;
        start_on(one, {"john", "5"});
        pass_title(one);
        ASSERT_TRUE(one.wait_for_text("TERMINAL ERROR: 'execvp' in math failed"))
            << one.screen_text();
        // Drawn on top of the notice, on a terminal still in the program's hands.
        EXPECT_NE(one.screen_text().find("SWAPPING FILES"), std::string::npos);
        one.send_keys({"Space"});
        EXPECT_EQ(one.wait_exit(), 1);
        EXPECT_EQ(one.read_file("stty_before"), one.read_file("stty_after"));
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), fixture_profile());
        wait_for_output_end(one);
        expect_one_seamless_run(one, {"SWAPPING FILES", "There Has Been a TERMINAL ERROR"});
    }
}

TEST_F(DriverEndToEnd, HandOverAndReturnWithoutABlankScreen) {
    // The driver hands module 123 to the drill program, whose settings screen
    // replaces the notice; F9 takes it back to the driver's menu.
    record_output = true;
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    screen.send_keys({"F9"});
    expect_menu(7);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    EXPECT_EQ(screen.format("#{alternate_on}"), "0");
    wait_for_output_end(screen);
    expect_one_seamless_run(screen, {"SWAPPING FILES", "Skill", "Highlighted"});
}

TEST_F(DriverEndToEnd, SiblingEndedBySigtermPutsTheTerminalBack) {
    // The drill program has taken the terminal over from the driver and
    // waits in its settings screen when it is ended.
    record_output = true;
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    ASSERT_EQ(screen.format("#{alternate_on}"), "1");
    int pid = screen.program_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // Ended as SIGTERM ends a program, so that the shell sees the cause.
    EXPECT_EQ(screen.wait_exit(), 128 + SIGTERM);
    EXPECT_EQ(screen.read_file("program.signal"), "TERM\n");
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    EXPECT_EQ(screen.format("#{alternate_on}"), "0");
    EXPECT_EQ(screen.format("#{cursor_flag}"), "1");
    wait_for_output_end(screen);
    expect_one_seamless_run(screen, {"SWAPPING FILES", "Skill"});
    EXPECT_EQ(paste_mode_at_end(screen.read_file("output")), paste_mode_off);
}

TEST_F(DriverEndToEnd, SignalDuringTheReplacementReachesTheNextProgram) {
    // The signal arrives before the sibling has taken the terminal over: it
    // waits until the sibling's handlers are in place, which put the terminal
    // back, and the sibling never gets further; it ends as the signal ends a
    // program. Every signal that ends a program waits so, a real-time one too.
    install_siblings();
    struct {
        int sig;
        const char* name; // as the shell names it; null: not compared
    } cases[] = {{SIGTERM, "TERM"}, {SIGHUP, "HUP"}, {SIGUSR1, "USR1"}, {SIGRTMIN + 3, nullptr}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.sig);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        record_output = true;
        start_on(one, {"john", "5"}, "", {{"TV_TEST_SIGNAL_AT_START", std::to_string(c.sig)}});
        pass_title(one);
        EXPECT_EQ(one.wait_exit(), 128 + c.sig);
        if (c.name != nullptr) {
            EXPECT_EQ(one.read_file("program.signal"), std::string(c.name) + "\n");
        }
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
        EXPECT_FALSE(fs::exists(records / "run1.argv"));
        wait_for_output_end(one);
        expect_one_seamless_run(one, {"SWAPPING FILES"});
        EXPECT_EQ(paste_mode_at_end(one.read_file("output")), paste_mode_off);
    }
}

TEST_F(DriverEndToEnd, ARecordThatIsNotThisChainsIsIgnored) {
    // A hand-over record in the environment that no program before this one
    // wrote (another process, another terminal, modes of nothing, a blank
    // picture, two Down keys): tv_sums takes the terminal over as the first
    // program of a chain does, uses none of it, and puts the terminal back as
    // it was.
    hand_over_record stale;
    stale.process = 1;
    stale.terminal = 1;
    stale.modes.assign(60, '\0');
    stale.screen.valid = 1;
    stale.keys = std::string("\0\x50\0\x50", 4);
    std::string text;
    hand_over_encode(&stale, &text);
    record_output = true;
    start({"john"}, "", {{"TV_SUMS_HANDOVER", text}});
    pass_title(screen);
    ASSERT_NO_FATAL_FAILURE(quit_from_menu(screen));
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    wait_for_output_end(screen);
    expect_one_seamless_run(screen, {"Highlighted"});
}

TEST_F(DriverEndToEnd, KeysTypedAheadReachTheNextProgram) {
    // Typed at once into the drill program's settings screen: F9 takes it
    // back to the menu on module 123, in group 7, and the two Down keys it
    // had read with it move the menu on to group 9.
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    screen.send_bytes("\x1b[20~\x1b[B\x1b[B");
    expect_menu(9);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
}

TEST_F(DriverEndToEnd, KeysTypedAheadCrossAHandOverAndTheReturn) {
    // One burst at the menu: Enter and Enter hand module 1 over, the space
    // ends the notice's pause, the sibling reads k and Up (0, 72), and the
    // two Down keys that follow move the menu of the driver it starts again
    // from group 1 to group 3.
    fs::remove(bin / "elm_q17.exe");
    install_siblings();
    start({"john"}, "john 1 0 1", {{"TV_TEST_KEYS", "3"}});
    pass_title(screen);
    expect_menu(1);
    screen.send_bytes("\r\r k\x1b[A\x1b[B\x1b[B");
    ASSERT_TRUE(wait_for_record(1));
    EXPECT_EQ(record_argv(1), (std::vector<std::string>{"elm_q17.exe", "john", "1", "0", "0"}));
    expect_menu(3);
    EXPECT_EQ(read_bytes(records / "run1.keys"), (bytes{'k', 0, 72}));
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
}

TEST_F(DriverEndToEnd, UtilityProgramThatCannotStartEndsQuietly) {
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    screen.send_keys({"End", "Enter", "Down", "Down", "Down", "Down", "Down"});
    expect_label("Module #", 386);
    screen.send_keys({"Enter"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_before"), screen.read_file("stty_after"));
}

TEST_F(DriverEndToEnd, SiblingNotTakenFromTheCurrentFolder) {
    // A program of the sibling's name in the folder of profiles never runs.
    fs::copy_file(TEST_SIBLING_PATH, profiles / "elm_q17.exe");
    start({"john", "5"}, "", {{"PATH", ".::/usr/bin:/bin"}});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("TERMINAL ERROR: 'execvp' in math failed"))
        << screen.screen_text();
    screen.send_keys({"Space"});
    EXPECT_EQ(screen.wait_exit(), 1);
    EXPECT_FALSE(fs::exists(records / "run1.argv"));
}

TEST_F(DriverEndToEnd, DrillSettingsLeftWithF9) {
    // The real drill program: its settings screen, then F9 back to the menu
    // on the module, the profile as it was.
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    tmux_capture c = screen.capture();
    EXPECT_EQ(row_text(c, 2, 1, 23), "123 Multiply by 2 (x 2)");
    EXPECT_EQ(row_text(c, 14, 10, 28), "Problems in a set (3 to 50):");
    screen.send_keys({"F9"});
    expect_menu(7);
    screen.send_keys({"Right"});
    expect_label("Module #", 123);
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

namespace {

// What a program writes to standard output when it is a pipe.
std::string output_of(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// Text as the terminal passes it on: each line feed preceded by a return.
std::string as_on_terminal(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

} // namespace

TEST_F(DriverEndToEnd, StoppedBySigtstpAndContinued) {
    record_output = true;
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    screen.send_keys({"Down", "Down"});
    expect_menu(3);
    tmux_capture menu = screen.capture();
    std::string shell_modes = screen.read_file("stty_before");
    ASSERT_FALSE(shell_modes.empty());
    ASSERT_EQ(screen.format("#{alternate_on}"), "1");
    ASSERT_NE(screen.stty_now(), shell_modes); // raw while it runs
    int pid = screen.program_pid();
    ASSERT_GT(pid, 0);

    ASSERT_EQ(kill(pid, SIGTSTP), 0);
    EXPECT_TRUE(wait_until([&] { return process_state(pid) == 'T'; })) << process_state(pid);
    EXPECT_TRUE(wait_until([&] { return screen.format("#{alternate_on}") == "0"; }));
    EXPECT_EQ(screen.stty_now(), shell_modes);
    EXPECT_EQ(screen.format("#{cursor_flag}"), "1");
    EXPECT_EQ(screen.screen_text().find("M A I N    M E N U"), std::string::npos);
    EXPECT_TRUE(wait_until([&] {
        return paste_mode_at_end(screen.read_file("output")) == paste_mode_off;
    }));

    ASSERT_EQ(kill(pid, SIGCONT), 0);
    // Back on the alternate screen, which starts blank: every cell repainted.
    EXPECT_TRUE(screen.wait_for([&](const tmux_capture& c) { return same_cells(c, menu); }))
        << screen.screen_text();
    EXPECT_EQ(screen.format("#{alternate_on}"), "1");
    EXPECT_NE(screen.stty_now(), shell_modes);
    EXPECT_TRUE(wait_until([&] {
        return paste_mode_at_end(screen.read_file("output")) == paste_mode_on;
    }));
    // Still reading keys, the highlight where it was.
    screen.send_keys({"Down"});
    expect_menu(4);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), shell_modes);
}

// Every signal whose default action ends a process: the terminal is put back,
// then the program ends as the signal ends it, so the shell sees the cause.
TEST_F(DriverEndToEnd, EveryEndingSignalPutsTheTerminalBackAndEndsAsItSays) {
    struct {
        int sig;
        const char* name; // as the shell names it; null: not compared
    } cases[] = {
        {SIGSEGV, "SEGV"},     {SIGBUS, "BUS"},      {SIGFPE, "FPE"},     {SIGILL, "ILL"},
        {SIGABRT, "ABRT"},     {SIGQUIT, "QUIT"},    {SIGTRAP, "TRAP"},   {SIGSYS, "SYS"},
        {SIGXCPU, "XCPU"},     {SIGXFSZ, "XFSZ"},    {SIGHUP, "HUP"},     {SIGINT, "INT"},
        {SIGTERM, "TERM"},     {SIGUSR1, "USR1"},    {SIGUSR2, "USR2"},   {SIGALRM, "ALRM"},
        {SIGVTALRM, "VTALRM"}, {SIGPROF, "PROF"},    {SIGPIPE, "PIPE"},   {SIGIO, nullptr},
        {SIGPWR, "PWR"},       {SIGSTKFLT, nullptr}, {SIGRTMIN, nullptr}, {SIGRTMIN + 5, nullptr},
        {SIGRTMAX, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.sig);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        // Flag 1: the menu at once, without the title screen.
        ASSERT_TRUE(one.start({(bin / "tv_sums").string(), "john", "5", "0", "1"}, options));
        ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) { return menu_shows(cap, 1); }))
            << one.screen_text();
        ASSERT_EQ(one.format("#{alternate_on}"), "1");
        ASSERT_NE(one.stty_now(), one.read_file("stty_before")); // raw while it runs
        int pid = one.program_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, c.sig), 0);
        EXPECT_EQ(one.wait_exit(), 128 + c.sig);
        if (c.name != nullptr) {
            EXPECT_EQ(one.read_file("program.signal"), std::string(c.name) + "\n");
        }
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
        EXPECT_EQ(one.format("#{cursor_flag}"), "1");
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), fixture_profile());
    }
}

namespace {

// Module 381 (save and exit) chosen in the main menu as it opens on group 1:
// the last group, whose list opens on its first module.
void choose_381(tmux_screen& on) {
    on.send_keys({"End", "Enter"});
    std::string label = menu_label("Module #", 381);
    ASSERT_TRUE(on.wait_for([&](const tmux_capture& c) { return label_shows(c, label); }))
        << on.screen_text();
    on.send_keys({"Enter"});
}

// The session's lock file of JOHN.PRO, which no save touches.
const fs::path lock_file = ".JOHN.PRO.lock";

// The names in the folder that have PRO in them (profiles and temporary
// files beside them) but the lock file, sorted.
std::vector<std::string> profile_names(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("PRO") != std::string::npos &&
            entry.path().filename() != lock_file)
            names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The run's folder, with a JOHN.PRO four bytes longer than the record (a
// save cuts it to the record), and BACKUP.PRO a second name for it when
// linked.
fs::path plant_long_profile(tmux_screen& on, bool linked) {
    fs::path folder = on.folder();
    write_bytes(folder / "JOHN.PRO", fixture_profile(29510));
    if (linked) fs::create_hard_link(folder / "JOHN.PRO", folder / "BACKUP.PRO");
    return folder;
}

// JOHN.PRO alone, or with its second name BACKUP.PRO.
std::vector<std::string> profile_names_wanted(bool linked) {
    if (linked) return {"BACKUP.PRO", "JOHN.PRO"};
    return {"JOHN.PRO"};
}

} // namespace

// A signal that the program was started with ignored (nohup, a shell's trap)
// stays ignored: the program goes on as if nothing had come.
TEST_F(DriverEndToEnd, SignalIgnoredAtTheStartStaysIgnored) {
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(screen.start(
        {"sh", "-c", "trap '' HUP USR1 && exec \"$0\" john 5 0 1", (bin / "tv_sums").string()},
        options));
    expect_menu(1);
    int pid = screen.program_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGUSR1), 0);
    ASSERT_EQ(kill(pid, SIGHUP), 0);
    // Still reading keys: the next group is highlighted.
    screen.send_keys({"Down"});
    expect_menu(2);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
}

namespace {

// tv_sums (of the folder bin) in the screen's folder on a longer JOHN.PRO,
// at its menu (flag 1: no title screen), with a library preloaded that sends
// sig to it at the first flush of a file, that is, in the middle of its next
// save.
void start_saving_into_a_signal(tmux_screen& screen, const fs::path& bin, int sig) {
    write_bytes(fs::path(screen.folder()) / "JOHN.PRO", fixture_profile(29510));
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"},
                   {"LD_PRELOAD", SIGNAL_IN_FSYNC_PATH},
                   {"ASAN_OPTIONS", "verify_asan_link_order=0"},
                   {"TV_TEST_SIGNAL_IN_FSYNC", std::to_string(sig)}};
    ASSERT_TRUE(screen.start({(bin / "tv_sums").string(), "john", "5", "0", "1"}, options));
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& cap) { return menu_shows(cap, 1); }))
        << screen.screen_text();
}

} // namespace

// A signal that comes while 381 saves (here at the moment the new file is
// flushed, from a library preloaded into tv_sums) waits for the save: the
// profile is saved whole, no temporary file is left, and then the program
// ends as the signal says, the terminal put back.
TEST_F(DriverEndToEnd, SignalDuringASaveWaitsForTheSave) {
    for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGUSR1}) {
        SCOPED_TRACE(sig);
        tmux_screen one;
        fs::path folder = one.folder();
        ASSERT_NO_FATAL_FAILURE(start_saving_into_a_signal(one, bin, sig));
        choose_381(one);
        EXPECT_EQ(one.wait_exit(), 128 + sig);
        EXPECT_TRUE(fs::exists(folder / "fsync.signalled")); // the signal came mid-save
        EXPECT_EQ(read_bytes(folder / "JOHN.PRO"), fixture_profile());
        expect_no_save_temporary(folder);
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
    }
}

// A save killed in the middle (SIGKILL, which no program can hold off; here
// at the moment the new file is flushed) leaves the old profile whole and
// the new file beside it under its temporary name; the next save in the
// folder removes that file, and saves.
TEST_F(DriverEndToEnd, SaveKilledMidwayLeavesATemporaryFileThatTheNextSaveRemoves) {
    tmux_screen killed;
    fs::path folder = killed.folder();
    ASSERT_NO_FATAL_FAILURE(start_saving_into_a_signal(killed, bin, SIGKILL));
    int pid = killed.program_pid();
    ASSERT_GT(pid, 0);
    choose_381(killed);
    EXPECT_EQ(killed.wait_exit(), 128 + SIGKILL);
    EXPECT_TRUE(fs::exists(folder / "fsync.signalled")); // killed mid-save
    EXPECT_EQ(read_bytes(folder / "JOHN.PRO"), fixture_profile(29510));
    std::string temporary = ".JOHN.PRO." + std::to_string(pid) + ".0.tmp";
    ASSERT_EQ(profile_names(folder), (std::vector<std::string>{temporary, "JOHN.PRO"}));
    EXPECT_EQ(read_bytes(folder / temporary), fixture_profile());

    // The next session, in the same folder.
    tmux_screen next;
    tmux_options plain;
    plain.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(next.start({"sh", "-c", "cd \"$1\" && exec \"$0\" john 5 0 1",
                            (bin / "tv_sums").string(), folder.string()},
                           plain));
    ASSERT_TRUE(next.wait_for([](const tmux_capture& cap) { return menu_shows(cap, 1); }))
        << next.screen_text();
    choose_381(next);
    EXPECT_EQ(next.wait_exit(), 0);
    EXPECT_EQ(profile_names(folder), std::vector<std::string>{"JOHN.PRO"});
    EXPECT_EQ(read_bytes(folder / "JOHN.PRO"), fixture_profile());
}

// A file size limit too small for the profile: the save fails as a full disk
// does, with its messages and status 1, the old profile whole, no temporary
// file left; the limit's signal does not end the program.
TEST_F(DriverEndToEnd, FileSizeLimitGivesTheSaveFailureMessages) {
    struct {
        const char* what;
        bool linked; // a second name makes the save rewrite the file in place
    } cases[] = {{"new file renamed", false}, {"rewritten in place", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        tmux_screen one;
        fs::path folder = plant_long_profile(one, c.linked);
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(one.start(
            {"sh", "-c", "ulimit -f 20 && exec \"$0\" john 5 0 1", (bin / "tv_sums").string()},
            options));
        ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) { return menu_shows(cap, 1); }))
            << one.screen_text();
        choose_381(one);
        ASSERT_TRUE(one.wait_for_text("TERMINAL ERROR: Is there adequate DISK space ??"))
            << one.screen_text();
        one.send_keys({"Space"}); // cuts the error line's pause short
        ASSERT_TRUE(one.wait_for_text("There Has Been a TERMINAL ERROR: Hit Any Key"))
            << one.screen_text();
        tmux_capture cap = one.capture();
        EXPECT_EQ(row_text(cap, 19, 2, 26), "Write error in *.pro file ");
        one.send_keys({"Space"});
        EXPECT_EQ(one.wait_exit(), 1);
        EXPECT_EQ(read_bytes(folder / "JOHN.PRO"), fixture_profile(29510));
        EXPECT_EQ(profile_names(folder), profile_names_wanted(c.linked));
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
    }
}

// A student saving with 381 a profile that is not theirs in a folder that is
// not theirs, as on a shared classroom machine: the file root's and writable
// by all, in a folder of root's closed to writing, or open to all but sticky,
// or open to all with a second name for the file (a backup made with ln).
// The program, run as nobody, writes the file in place: saved whole, still
// root's with its permissions and every name it has, no temporary file left.
TEST_F(DriverEndToEnd, SaveByAStudentWhoseFolderItIsNot) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play root and nobody";
    struct {
        const char* what;
        mode_t folder_mode;
        bool linked;
    } cases[] = {{"read-only folder", 0555, false},
                 {"sticky folder", 01777, false},
                 {"hard link", 0777, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        tmux_screen one;
        fs::path folder = plant_long_profile(one, c.linked);
        ASSERT_EQ(chown((folder / "JOHN.PRO").c_str(), 0, 0), 0);
        ASSERT_EQ(chmod((folder / "JOHN.PRO").c_str(), 0666), 0);
        struct stat before = {};
        ASSERT_EQ(stat((folder / "JOHN.PRO").c_str(), &before), 0);
        // nobody may reach the program and the folder, and write nothing but
        // the file.
        ASSERT_EQ(chmod(root.c_str(), 0755), 0);
        ASSERT_EQ(chown(folder.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(one.start({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                               (bin / "tv_sums").string(), "john", "5", "0", "1"},
                              options));
        ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) { return menu_shows(cap, 1); }))
            << one.screen_text();
        choose_381(one);
        EXPECT_EQ(one.wait_exit(), 0) << one.screen_text();
        EXPECT_EQ(read_bytes(folder / "JOHN.PRO"), fixture_profile());
        struct stat after = {};
        ASSERT_EQ(stat((folder / "JOHN.PRO").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_gid, 0u);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
        EXPECT_EQ(after.st_nlink, c.linked ? 2u : 1u);
        EXPECT_EQ(profile_names(folder), profile_names_wanted(c.linked));
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
    }
}

// tv_sums on a terminal whose name has no terminfo entry here: the menu
// comes up as on an xterm, after one line on standard error that names the
// TERM, and the terminal is put back at the end. On a dumb terminal the line
// on standard error says what to set before the first display message, whose
// pause the space bar cuts short; after the last one a key ends the program.
TEST_F(DriverEndToEnd, TerminalsByTheirTermValue) {
    for (const char* term : {"xterm-kitty", "foot", "wezterm", "xterm-ghostty", "foobar-9000"}) {
        SCOPED_TRACE(term);
        // A machine whose terminfo knows the name runs on that entry instead.
        if (!output_of(std::string("infocmp '") + term + "' 2>/dev/null").empty()) continue;
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}, {"TERM", term}};
        options.record_output = true;
        ASSERT_TRUE(one.start({(bin / "tv_sums").string(), "john", "5", "0", "1"}, options));
        ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) { return menu_shows(cap, 1); }))
            << one.screen_text();
        EXPECT_EQ(one.format("#{alternate_on}"), "1");
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        std::string note = std::string("tv_sums: no terminfo entry for TERM=") + term +
                           "; using the common ANSI (xterm) sequences\r\n";
        std::string output = one.read_file("output");
        EXPECT_EQ(output.rfind(note, 0), 0u) << output.substr(0, 200);
        EXPECT_EQ(output.find(note, note.size()), std::string::npos) << "said more than once";
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
    }

    tmux_screen dumb;
    write_bytes(fs::path(dumb.folder()) / "JOHN.PRO", fixture_profile());
    tmux_options options;
    options.term = "dumb";
    options.env = {{"PATH", "/usr/bin:/bin"}};
    options.record_output = true;
    ASSERT_TRUE(dumb.start({(bin / "tv_sums").string(), "john", "5", "0", "1"}, options));
    const std::string first = "TERMINAL ERROR: Adapter/Monitor NOT supported  OR ";
    const std::string last = "TERMINAL ERROR: Try This Software on Another Computer";
    // The explanation is there while the first message pauses.
    ASSERT_TRUE(wait_until([&] {
        return dumb.read_file("output").find(first) != std::string::npos;
    })) << dumb.read_file("output");
    std::string output = dumb.read_file("output");
    size_t explained = output.find("tv_sums: TERM=dumb cannot show the 80x25 screen; set TERM to "
                                   "the terminal's name (for example TERM=xterm-256color)");
    EXPECT_LT(explained, output.find(first)) << output;
    EXPECT_TRUE(wait_until([&] {
        if (dumb.read_file("output").find(last) != std::string::npos) return true;
        dumb.send_text(" ");
        return false;
    })) << dumb.read_file("output");
    dumb.send_text("x");
    EXPECT_EQ(dumb.wait_exit(), 1);
    EXPECT_EQ(dumb.read_file("stty_after"), dumb.read_file("stty_before"));
    EXPECT_EQ(read_bytes(fs::path(dumb.folder()) / "JOHN.PRO"), fixture_profile());
}

TEST_F(DriverEndToEnd, HelpAndVersionWriteOnlyTheirText) {
    install_real_siblings();
    std::string version = TV_VERSION;
    struct {
        const char* program;
        const char* option;
        std::vector<std::string> parts; // what the text must hold
    } cases[] = {
        {"tv_sums", "--version", {"tv_sums " + version + "\n"}},
        {"tv_sums", "-V", {"tv_sums " + version + "\n"}},
        {"tv_sums",
         "--help",
         {"tv_sums - Tavorin Sums, a drill-and-practice arithmetic tutor",
          "Usage: tv_sums [-C DIR] [file [module [run-code [flag]]]]\n",
          "tv_sums [-C DIR] --report --all [--csv]\n", "current folder",
          "TV_SUMS_DISPLAY=vga|cga|mono", "NO_COLOR", "COLORTERM=truecolor",
          "TV_SUMS_SOUND=console|alsa|bell", "TV_SUMS_ALSA_DEVICE", "tv_sums(6)"}},
        {"tv_sums", "-h", {"Usage: tv_sums [-C DIR] [file [module [run-code [flag]]]]\n"}},
        {"elm_q17.exe", "--version", {"elm_q17.exe " + version + "\n"}},
        {"elm_q17.exe", "--help", {"Usage: elm_q17.exe file module run-code flag\n"}},
        {"upr_q17.exe", "-V", {"upr_q17.exe " + version + "\n"}},
        {"upr_q17.exe", "-h", {"Usage: upr_q17.exe file module run-code flag\n", "201 to 379"}},
        {"hlp_q17.exe", "--help", {"Usage: hlp_q17.exe file module run-code flag\n", "388 and 390"}},
    };
    for (auto& c : cases) {
        std::string program = (bin / c.program).string();
        SCOPED_TRACE(std::string(c.program) + " " + c.option);
        std::string text = output_of("'" + program + "' " + c.option);
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        if (std::string(c.option) == "--version" || std::string(c.option) == "-V") {
            EXPECT_EQ(text, c.parts[0]);
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << line;

        // On the terminal: that text and not a byte more, the terminal as it was.
        tmux_screen one;
        tmux_options options;
        options.record_output = true;
        ASSERT_TRUE(one.start({program, c.option}, options));
        EXPECT_EQ(one.wait_exit(), 0);
        std::string wanted = as_on_terminal(text);
        EXPECT_TRUE(wait_until([&] { return one.read_file("output").size() >= wanted.size(); }));
        EXPECT_EQ(one.read_file("output"), wanted);
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
    }
}

TEST_F(DriverEndToEnd, RefusedWithoutATerminal) {
    const std::string line = "tv_sums: standard input and output must be a terminal";
    struct {
        const char* label;
        std::string redirect;
    } cases[] = {
        {"input from /dev/null", " < /dev/null"},
        {"output to a file", " > out"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        tmux_options options;
        options.record_output = true;
        std::string command = "exec '" + (bin / "tv_sums").string() + "' john" + c.redirect;
        ASSERT_TRUE(one.start({"sh", "-c", command}, options));
        EXPECT_EQ(one.wait_exit(), 1);
        // Standard error is the pane: the one line reaches it, nothing else.
        std::string wanted = line + "\r\n";
        EXPECT_TRUE(wait_until([&] { return one.read_file("output").size() >= wanted.size(); }));
        EXPECT_EQ(one.read_file("output"), wanted);
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
        EXPECT_EQ(one.read_file("out"), "");
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), fixture_profile());
    }
}
