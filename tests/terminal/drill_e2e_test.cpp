// The drills end to end: the real tv_sums and elm_q17.exe in tmux at 80x25.
// A child picks "Multiply by 2" from the menu, answers a set of five with two
// misses, goes back to the menu on the module, and utility 387 shows the new
// lifetime counts; the settings, problem and summary screens on the way. A
// pre-program run and ended from a summary; F9 ending a set; the settings
// taking a digit in place of a value; an answer that cannot be read mended;
// the remainder field and the first page of F1; addition in columns typed
// with its carries; a set typed in any order; a signed count box by box.
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The number N of "What comes just before N?" on the work area, or -1.
long before_asked(const tmux_capture& c) {
    static const std::regex question(R"(What comes just before ([\d,]+)\?)");
    for (int row = 5; row <= 18; row++) {
        std::string text = c.row_text(row);
        std::smatch m;
        if (std::regex_search(text, m, question))
            return std::stol(std::regex_replace(m[1].str(), std::regex(","), ""));
    }
    return -1;
}

std::string with_commas(long n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); i++) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

// A missed problem on the summary as the drill program shows it: the question
// whole, what was typed, and the right answer, each in its column.
TEST_F(DriverEndToEnd, SummaryRowShowsTheMissedQuestionWhole) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    // Number Before at level 4 (to 1,000), sets of three.
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 3, 4);
                    set_module_count(r, 3, 3);
                }));
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(screen.start({(bin / "elm_q17.exe").string(), "john", "3", "8888", "0"}, options));
    long missed = -1;
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(screen.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << screen.screen_text();
        long n = -1;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            n = before_asked(c);
            return n >= 0;
        })) << screen.screen_text();
        if (problem == 1) {
            missed = n;
            screen.send_text("1000");
            screen.send_keys({"Enter"});
            ASSERT_TRUE(screen.wait_for_text("Try 2 of 3")) << screen.screen_text();
        }
        screen.send_text(std::to_string(n - 1));
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    tmux_capture c = screen.capture();
    EXPECT_EQ(row_text(c, 8, 5, 67),
              "Missed                           You typed             Right answer");
    std::string question = "What comes just before " + with_commas(missed) + "?";
    EXPECT_EQ(trim_right(row_text(c, 9, 5, 33)), question) << c.row_text(9);
    EXPECT_EQ(trim_right(row_text(c, 9, 38, 22)), "1000") << c.row_text(9);
    EXPECT_EQ(trim_right(row_text(c, 9, 60, 20)), with_commas(missed - 1)) << c.row_text(9);
    EXPECT_EQ(trim_right(c.row_text(10)), "");
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, MultiplyByTwoSetOfFiveThenTheLifeScores) {
    install_real_siblings();
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    screen.send_keys({"Down", "Down", "Down", "Down", "Down", "Down", "Enter", "Down", "Down"});
    expect_label("Module #", 123);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
        << screen.screen_text();
    {
        tmux_capture c = screen.capture();
        EXPECT_EQ(row_text(c, 0, 68, 11), " [ DS 01 ] ");
        EXPECT_EQ(row_text(c, 2, 1, 22), "123 Multiply by 2 (x 2");
        EXPECT_EQ(row_text(c, 8, 12, 15), "Level 2: 0-10  ");
        EXPECT_EQ(row_text(c, 14, 40, 2), "10");
    }
    // Esc empties the field; the next key waits, so that the terminal does not
    // read the two as one Alt key.
    screen.send_keys({"Escape"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 14, 40, 2) == "  ";
    })) << screen.screen_text();
    screen.send_keys({"5", "Enter", "Enter"});
    for (int problem = 1; problem <= 5; problem++) {
        std::string label = "Problem " + std::to_string(problem) + " of 5";
        ASSERT_TRUE(screen.wait_for_text(label)) << screen.screen_text();
        long a = 0, b = 0;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); }))
            << screen.screen_text();
        if (problem == 2 || problem == 4) {
            screen.send_text("1000");
            screen.send_keys({"Enter"});
            ASSERT_TRUE(screen.wait_for_text("Try 2 of 3")) << screen.screen_text();
            EXPECT_TRUE(screen.wait_for_text("Not yet - look again.")) << screen.screen_text();
        }
        screen.send_text(std::to_string(a * b));
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    {
        tmux_capture c = screen.capture();
        EXPECT_EQ(row_text(c, 0, 68, 11), " [ DR 02 ] ");
        EXPECT_EQ(row_text(c, 4, 5, 61),
                  "Right at the first try:    3 of 5      60.000%    Grade  T H ");
        EXPECT_NE(c.row_text(5).find("3 right, 2 wrong"), std::string::npos) << c.row_text(5);
        EXPECT_NE(c.row_text(9).find("1000"), std::string::npos) << c.row_text(9);
        EXPECT_NE(c.row_text(20).find("R = try the 2 missed problems again"), std::string::npos);
    }
    screen.send_keys({"m"});
    // Back in tv_sums, on the module's group, without the title screen.
    expect_menu(7);
    bytes saved = read_bytes(profiles / "JOHN.PRO");
    ASSERT_EQ(saved.size(), static_cast<size_t>(profile_size));
    profile_record r;
    std::memcpy(r.bytes, saved.data(), profile_size);
    EXPECT_EQ(life_right(r, 123), 3.0);
    EXPECT_EQ(life_wrong(r, 123), 2.0);
    EXPECT_EQ(module_count(r, 123), 5);
    EXPECT_EQ(history_entry(r, 0).module, 123);
    // Utility 387: page 7 holds group 7, module 123 on its third row.
    screen.send_keys({"Up", "Up", "Up", "Up", "Up", "Up", "Up"});
    ASSERT_NO_FATAL_FAILURE(open_life_scores_from_group_20(screen));
    ASSERT_NO_FATAL_FAILURE(turn_to_score_page(screen, 7));
    expect_life_scores_row(screen.capture(), 123, "     3", "     2");
    // Then the menu again, nothing selected.
    ASSERT_NO_FATAL_FAILURE(leave_life_scores(screen, 7));
}

TEST_F(DriverEndToEnd, PreProgramOfThreeSetsPreparedWith388AndRunWith389) {
    install_real_siblings();
    // Multiply by 2, 3 and 4, each used once before at level 2.
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    for (int16_t m : {123, 124, 125}) {
                        set_module_mark(r, m, 2);
                        set_module_count(r, m, 10);
                        set_life_right(r, m, 1.0);
                    }
                }));
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    screen.send_keys({"Up"});
    expect_menu(20);
    screen.send_keys({"Enter"});
    expect_label("Module #", 381);
    for (int i = 0; i < 7; i++)
        screen.send_keys({"Down"});
    expect_label("Module #", 388);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("[ PP 15 ]")) << screen.screen_text();
    for (const char* m : {"123", "124", "125"}) {
        screen.send_text(m);
        screen.send_keys({"Enter"});
        screen.send_text("3");
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 6, 20, 13) == "Multiply by 4";
    })) << screen.screen_text();
    screen.send_keys({"PgDn"});
    // tv_sums takes a helper module back as module 1.
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 0, 68, 11) != " [ PP 15 ] " && menu_shows(c, 1);
    })) << screen.screen_text();
    screen.send_keys({"Up"});
    expect_menu(20);
    screen.send_keys({"Enter"});
    expect_label("Module #", 381);
    for (int i = 0; i < 8; i++)
        screen.send_keys({"Down"});
    expect_label("Module #", 389);
    screen.send_keys({"Enter"});
    for (int set = 1; set <= 3; set++) {
        for (int problem = 1; problem <= 3; problem++) {
            std::string label = "Problem " + std::to_string(problem) + " of 3";
            ASSERT_TRUE(screen.wait_for_text(label)) << set << "\n" << screen.screen_text();
            long a = 0, b = 0;
            ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
                return read_product(c, &a, &b);
            })) << screen.screen_text();
            EXPECT_TRUE(a == 1 + set || b == 1 + set) << a << " x " << b;
            screen.send_text(std::to_string(a * b));
            screen.send_keys({"Enter"});
        }
        ASSERT_TRUE(screen.wait_for_text("Enter = next set")) << screen.screen_text();
        screen.send_keys({"Enter"});
    }
    // Set 4 is empty: the runner's notice, then the menu.
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return box_shows(c, "End of Pre-Program", "Module = 0 is Encountered");
    })) << screen.screen_text();
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for_text("Modules in Highlighted Group")) << screen.screen_text();
    bytes saved = read_bytes(profiles / "JOHN.PRO");
    profile_record r;
    std::memcpy(r.bytes, saved.data(), profile_size);
    for (int16_t m : {123, 124, 125}) {
        EXPECT_EQ(life_right(r, m), 4.0) << m;
        EXPECT_EQ(module_count(r, m), 3) << m;
    }
    EXPECT_EQ(pre_program_module(r, 1), 123);
    EXPECT_EQ(pre_program_count(r, 3), 3);
    EXPECT_EQ(history_entry(r, 0).module, 125);
    EXPECT_EQ(history_entry(r, 1).module, 124);
    EXPECT_EQ(history_entry(r, 2).module, 123);
    EXPECT_EQ(history_entry(r, 2).right, 3);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// A drill program started on its own (no picture handed over) sends no
// frame before its first screen is whole: the first frame paints the problem
// screen itself, row 0 (with the screen's id) first, and no blank screen is
// drawn and overwritten before it. A blank frame first would put its 2,000
// cells, over 2,000 bytes, ahead of the id.
TEST_F(DriverEndToEnd, DrillProgramStartedAloneSendsItsFirstScreenWhole) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    options.record_output = true;
    ASSERT_TRUE(
        screen.start({(bin / "elm_q17.exe").string(), "john", "123", "8888", "0"}, options));
    ASSERT_TRUE(screen.wait_for_text("[ DR 01 ]")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    std::string output = screen.read_file("output");
    size_t clear = output.find("\033[2J");
    ASSERT_NE(clear, std::string::npos);
    size_t id = output.find("[ DR 01 ]");
    ASSERT_NE(id, std::string::npos);
    // The clear, the pen and row 0 up to the id: well under one row of blanks
    // drawn 25 times.
    EXPECT_LT(id - clear, 300u) << "a frame came before the first whole screen";
    EXPECT_EQ(output.find("\033[2J", clear + 1), std::string::npos) << "painted twice";
}

TEST_F(DriverEndToEnd, F10InADrillEndsEverythingAndPutsTheTerminalBack) {
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    screen.send_keys({"Enter", "Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 10")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_before"), screen.read_file("stty_after"));
    // Nothing saved, and tv_sums not started again.
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());
    EXPECT_EQ(screen.format("#{alternate_on}"), "0");
}

TEST_F(DriverEndToEnd, F9InAProblemEndsTheSetWithItsSummaryThenTheMenu) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start({"john", "123"});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
        << screen.screen_text();
    screen.send_keys({"Enter", "Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 10")) << screen.screen_text();
    long a = 0, b = 0;
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); }))
        << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(24).find("F9=end set"), std::string::npos)
        << screen.screen_text();
    screen.send_text(std::to_string(a * b));
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 2 of 10")) << screen.screen_text();
    screen.send_keys({"F9"});
    // The summary of the one problem answered, kept as a set of one.
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    {
        tmux_capture c = screen.capture();
        EXPECT_EQ(row_text(c, 0, 68, 11), " [ DR 02 ] ");
        EXPECT_EQ(row_text(c, 4, 5, 35), "Right at the first try:    1 of 1  ");
        EXPECT_NE(c.row_text(20).find("All right at the first try!"), std::string::npos);
    }
    screen.send_keys({"m"});
    // Back in tv_sums, on the module's group, without the title screen.
    expect_menu(7);
    profile_record r;
    std::memcpy(r.bytes, read_bytes(profiles / "JOHN.PRO").data(), profile_size);
    EXPECT_EQ(life_right(r, 123), 1.0);
    EXPECT_EQ(history_entry(r, 0).right, 1);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, ClockOfATimedSetGoesOnOnTheScreen) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    write_bytes(profiles / "JOHN.PRO",
                changed_profile([](profile_record& r) { set_drill_timer(r, 123, 1); }));
    start({"john", "123"});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
        << screen.screen_text();
    EXPECT_EQ(row_text(screen.capture(), 16, 40, 1), "1");
    screen.send_keys({"Enter", "Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 10")) << screen.screen_text();
    // Nothing typed: the clock on row 20 still counts the seconds.
    static const std::regex clock(R"(Time 0 min (\d\d) s)");
    auto seconds_shown = [](const tmux_capture& c) {
        std::string text = c.row_text(20);
        std::smatch m;
        return std::regex_search(text, m, clock) ? std::stoi(m[1]) : -1;
    };
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return seconds_shown(c) >= 0; }))
        << screen.screen_text();
    int first = seconds_shown(screen.capture());
    EXPECT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        return seconds_shown(c) >= first + 2;
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, WatchCountRunsToItsStopAndAsksWhatComesNext) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start({"john", "7"});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Count speed (1 slow, 3 fast):")) << screen.screen_text();
    EXPECT_EQ(row_text(screen.capture(), 18, 40, 1), "2");
    screen.send_keys({"Enter", "Enter", "Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 10")) << screen.screen_text();
    // The counter under its place names, and then the question on the stop.
    ASSERT_TRUE(screen.wait_for_text("TH   H   T   O")) << screen.screen_text();
    static const std::regex question(R"((\d[\d,]*) -> )");
    std::smatch m;
    std::string stop;
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        for (int row = 9; row <= 18; row++) {
            std::string text = c.row_text(row);
            if (std::regex_search(text, m, question)) {
                stop = m[1];
                return true;
            }
        }
        return false;
    })) << screen.screen_text();
    // The counter stands on the stop, its digits under TH H T O.
    tmux_capture c = screen.capture();
    long n = std::stol(std::regex_replace(stop, std::regex(","), ""));
    EXPECT_EQ(n % 10, 9) << stop;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%ld    %ld   %ld   %ld", n / 1000 % 10, n / 100 % 10,
                  n / 10 % 10, n % 10);
    EXPECT_EQ(row_text(c, 8, 34, static_cast<int>(std::strlen(digits))), digits);
    screen.send_text(std::to_string(n + 1));
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 2 of 10")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(DriverEndToEnd, UtilitiesOfTheHelperProgramOnTheTerminal) {
    install_real_siblings();
    const struct {
        const char* module;
        int row;
        const char* text; // what the row shows from column 1
        const char* key;  // the key that leaves the utility
    } cases[] = {
        {"390", 5, "  1    123  Multiply by 2 (x 2)        4     1   80.0%   B    2026-12-30 17:05",
         "Space"},
        {"386", 4, "    How the tutor is used", "Escape"},
        {"388", 4, "   1    5          Count Forward", "F9"},
        {"384", 7, "    1      220             15", "F9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", utilities_profile());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(
            one.start({(bin / "hlp_q17.exe").string(), "john", c.module, "0", "0"}, options));
        std::string text = c.text;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) {
            return row_text(cap, c.row, 1, static_cast<int>(text.size())) == text;
        })) << one.screen_text();
        one.send_keys({c.key});
        // Back in tv_sums: a helper module comes back as module 1.
        ASSERT_NO_FATAL_FAILURE(quit_from_menu(one));
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), utilities_profile());
    }
}

TEST_F(DriverEndToEnd, PrimesAndTheSetSoFarOverADrill) {
    // The drill program started as tv_sums starts it for a used module.
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    ASSERT_TRUE(
        screen.start({(bin / "elm_q17.exe").string(), "john", "123", "8888", "0"}, options));
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 10")) << screen.screen_text();
    std::string before = screen.screen_text();
    screen.send_keys({"M-F6"});
    ASSERT_TRUE(screen.wait_for_text("Prime numbers below 4,000 - page 1 of 2"))
        << screen.screen_text();
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for_text("page 2 of 2")) << screen.screen_text();
    EXPECT_NE(screen.screen_text().find(" 3989"), std::string::npos);
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture&) {
        return screen.screen_text() == before;
    })) << screen.screen_text();
    screen.send_keys({"M-F8"});
    ASSERT_TRUE(screen.wait_for_text("Right at the first try: 0")) << screen.screen_text();
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture&) {
        return screen.screen_text() == before;
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// A pre-program of three sets from the command line: set 1 answered, Enter
// for set 2; F9 there ends its set, and M on its summary ends the whole
// pre-program: tv_sums opens its menu on the module, with no notice and no
// third set.
TEST_F(DriverEndToEnd, PreProgramEndedFromASummaryOpensTheMenuOnTheModule) {
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    int set = 1;
                    for (int16_t m : {123, 124, 125}) {
                        set_module_mark(r, m, 2);
                        set_module_count(r, m, 10);
                        set_life_right(r, m, 1.0);
                        set_pre_program(r, 2 * set - 1, m); // set k: its module, its count
                        set_pre_program(r, 2 * set, 3);
                        set++;
                    }
                }));
    start({"john", "123", "9000"});
    pass_title(screen);
    for (int problem = 1; problem <= 3; problem++) {
        std::string label = "Problem " + std::to_string(problem) + " of 3";
        ASSERT_TRUE(screen.wait_for_text(label)) << screen.screen_text();
        long a = 0, b = 0;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); }))
            << screen.screen_text();
        EXPECT_TRUE(a == 2 || b == 2) << a << " x " << b;
        screen.send_text(std::to_string(a * b));
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(
        screen.wait_for_text("Enter = next set      M = end the pre-program, back to the menu"))
        << screen.screen_text();
    screen.send_keys({"Enter"});
    // Set 2, Multiply by 3: F9 at once, its summary, M.
    ASSERT_TRUE(screen.wait_for_text("124 Multiply by 3")) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 3")) << screen.screen_text();
    screen.send_keys({"F9"});
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    EXPECT_NE(screen.screen_text().find("124 Multiply by 3"), std::string::npos);
    screen.send_keys({"m"});
    // The menu on module 124's group, and it stays there: no third set.
    expect_menu(7);
    std::string menu = screen.screen_text();
    EXPECT_EQ(menu.find("End of Pre-Program"), std::string::npos) << menu;
    screen.send_keys({"Enter"});
    expect_label("Module #", 124);
    profile_record r;
    std::memcpy(r.bytes, read_bytes(profiles / "JOHN.PRO").data(), profile_size);
    EXPECT_EQ(life_right(r, 123), 4.0);
    EXPECT_EQ(life_right(r, 124), 1.0);
    EXPECT_EQ(life_right(r, 125), 1.0);
    EXPECT_EQ(history_entry(r, 0).module, 123);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// The settings on the terminal: the chosen level marked by a pointer that
// follows Up and Down, the count and the timer each replaced by the digit
// typed, and the set they make.
TEST_F(DriverEndToEnd, SettingsMarkTheLevelAndTakeADigitInPlaceOfTheValue) {
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    EXPECT_EQ(row_text(screen.capture(), 8, 10, 15), "► Level 2: 0-10");
    screen.send_keys({"Down"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 9, 10, 2) == "► " && row_text(c, 8, 10, 2) == "  ";
    })) << screen.screen_text();
    screen.send_keys({"Up"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 8, 10, 2) == "► ";
    })) << screen.screen_text();
    screen.send_keys({"5"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 14, 40, 2) == "5 ";
    })) << screen.screen_text();
    screen.send_keys({"Enter", "1"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 16, 40, 2) == "1 ";
    })) << screen.screen_text();
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 5")) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for_text("Time 0 min")) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// An answer that cannot be read, on the terminal: told at once on the hint
// row while the keys typed after it go on into the field, mended at its end,
// and right at the first try.
TEST_F(DriverEndToEnd, AnswerThatCannotBeReadIsToldAtOnceAndMended) {
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    ASSERT_TRUE(screen.start({(bin / "elm_q17.exe").string(), "john", "2", "8888", "0"}, options));
    long n = wait_for_what_comes_after(screen);
    ASSERT_GE(n, 0) << screen.screen_text();
    screen.send_text("1a");
    screen.send_keys({"Enter"});
    screen.send_text("5");
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(21).find("Type a whole number, like 1200 or 1,200.") !=
                   std::string::npos &&
               c.row_text(23).find_first_not_of(' ') == std::string::npos;
    })) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for_text("1a5")) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(20).find("Try 1 of 3"), std::string::npos);
    screen.send_keys({"BSpace", "BSpace", "BSpace"});
    screen.send_text(std::to_string(n + 1));
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 2 of 10")) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(3).find("Right 1   Missed 0"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// Division by 2 at level 4 on the terminal: F1 shows what the drill asks and
// how a remainder is typed, then the key pages, then the problem again; the
// field holds its R from the start, and a quotient typed alone is asked for
// its remainder without costing a try.
TEST_F(DriverEndToEnd, RemainderFieldAndTheFirstPageOfF1) {
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 162, 4);
                    set_module_count(r, 162, 10);
                }));
    ASSERT_TRUE(
        screen.start({(bin / "elm_q17.exe").string(), "john", "162", "8888", "0"}, options));
    static const std::regex division(R"((\d+) / 2 =  R)");
    auto read_division = [&](long* n) {
        return screen.wait_for([&](const tmux_capture& c) {
            for (int row = 5; row <= 18; row++) {
                std::string text = c.row_text(row);
                std::smatch m;
                if (std::regex_search(text, m, division)) {
                    *n = std::stol(m[1]);
                    return true;
                }
            }
            return false;
        });
    };
    long n = -1;
    ASSERT_TRUE(read_division(&n)) << screen.screen_text();
    std::string problem = screen.screen_text();
    screen.send_keys({"F1"});
    ASSERT_TRUE(screen.wait_for_text(" What this drill asks")) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return golden_text_differences(c, "drill_program/golden/drill_help_page.txt").empty();
    })) << golden_text_differences(screen.capture(), "drill_program/golden/drill_help_page.txt");
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for_text("Characters allowed to modify current input FIELD"))
        << screen.screen_text();
    screen.send_keys({"Space", "Space", "Space"});
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture&) {
        return screen.screen_text() == problem;
    })) << screen.screen_text();
    // Problems whose answer has no remainder are answered by the quotient
    // alone; the first with a remainder is asked for it.
    for (int problem_number = 1; problem_number <= 10; problem_number++) {
        std::string label = "Problem " + std::to_string(problem_number) + " of 10";
        ASSERT_TRUE(screen.wait_for_text(label)) << screen.screen_text();
        ASSERT_TRUE(read_division(&n)) << screen.screen_text();
        screen.send_text(std::to_string(n / 2));
        screen.send_keys({"Enter"});
        if (n % 2 == 0) continue;
        ASSERT_TRUE(screen.wait_for_text("and the remainder?")) << screen.screen_text();
        EXPECT_NE(screen.capture().row_text(20).find("Try 1 of 3"), std::string::npos);
        screen.send_text("1");
        screen.send_keys({"Enter"});
        std::string next = "Problem " + std::to_string(problem_number + 1) + " of 10";
        ASSERT_TRUE(screen.wait_for_text(next)) << screen.screen_text();
        EXPECT_NE(screen.capture().row_text(3).find("Right " + std::to_string(problem_number) +
                                                    "   Missed 0"),
                  std::string::npos)
            << screen.screen_text();
        break;
    }
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

namespace {

// The numbers of column work on the screen: the rows between the carries'
// row and the rule, their digits read left to right.
std::vector<long> column_rows(const tmux_capture& c) {
    std::vector<long> numbers;
    int row = 5;
    while (row <= 18 && c.row_text(row).find("carries") == std::string::npos)
        row++;
    for (row++; row <= 18 && c.row_text(row).find("---") == std::string::npos; row++) {
        std::string digits;
        for (char ch : c.row_text(row))
            if (ch >= '0' && ch <= '9') digits += ch;
        if (digits.empty()) return {};
        numbers.push_back(std::stol(digits));
    }
    return row <= 18 ? numbers : std::vector<long>{};
}

// The keys of a sum in columns as typed on paper: each digit of the sum from
// the right, after each the carry of the next column (a Space for none); a
// last carry is the sum's first digit.
std::vector<std::string> column_keys(const std::vector<long>& numbers) {
    long sum = 0;
    int columns = 0;
    for (long n : numbers) {
        sum += n;
        columns = std::max(columns, static_cast<int>(std::to_string(n).size()));
    }
    std::vector<std::string> keys;
    std::string digits = std::to_string(sum);
    long carry = 0;
    for (int i = 0; i < static_cast<int>(digits.size()); i++) {
        keys.push_back(std::string(1, digits[digits.size() - 1 - static_cast<size_t>(i)]));
        long column = carry;
        for (long n : numbers)
            column += std::to_string(n).size() > static_cast<size_t>(i)
                          ? std::to_string(n)[std::to_string(n).size() - 1 - static_cast<size_t>(i)] - '0'
                          : 0;
        carry = column / 10;
        if (i + 1 < columns) keys.push_back(carry == 0 ? "Space" : std::to_string(carry));
    }
    return keys;
}

} // namespace

// Addition with regrouping through the real programs: each sum typed digit
// by digit from the right with its carries, the first cell of the first sum
// missed once; the summary names the missed sum whole; utility 387 counts
// the module's right and wrong.
TEST_F(DriverEndToEnd, ColumnAdditionTypedWithItsCarriesThenTheLifeScores) {
    install_real_siblings();
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 182, 3);
                    set_module_count(r, 182, 3);
                }));
    start({"john", "182"});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
        << screen.screen_text();
    screen.send_keys({"Enter", "Enter"});
    std::vector<long> missed;
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(screen.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << screen.screen_text();
        std::vector<long> numbers;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            numbers = column_rows(c);
            return numbers.size() == 2 && c.row_text(20).find("Try 1 of 3") != std::string::npos;
        })) << screen.screen_text();
        std::vector<std::string> keys = column_keys(numbers);
        for (size_t k = 0; k < keys.size(); k++) {
            if (problem == 1 && k == 0) {
                // A wrong ones digit: a try of that cell, and the cell waits.
                std::string wrong = std::to_string((keys[0][0] - '0' + 1) % 10);
                screen.send_keys({wrong});
                ASSERT_TRUE(screen.wait_for_text("Try 2 of 3")) << screen.screen_text();
                missed = numbers;
            }
            screen.send_keys({keys[k]});
            if (k == 1 && keys[k] != "Space") {
                // The carry stands above the tens, on the carries' row.
                std::string carry = keys[k];
                ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
                    for (int row = 5; row <= 18; row++)
                        if (c.row_text(row).find("carries") != std::string::npos)
                            return c.row_text(row).find(carry + " ") != std::string::npos;
                    return false;
                })) << screen.screen_text();
            }
        }
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    {
        tmux_capture c = screen.capture();
        EXPECT_EQ(row_text(c, 4, 5, 35), "Right at the first try:    2 of 3  ");
        std::string sum = with_commas(missed.at(0)) + " + " + with_commas(missed.at(1)) +
                          " in columns";
        EXPECT_EQ(trim_right(row_text(c, 9, 5, 33)), sum) << c.row_text(9);
    }
    screen.send_keys({"m"});
    expect_menu(10);
    profile_record r;
    std::memcpy(r.bytes, read_bytes(profiles / "JOHN.PRO").data(), profile_size);
    EXPECT_EQ(life_right(r, 182), 2.0);
    EXPECT_EQ(life_wrong(r, 182), 1.0);
    // Utility 387: page 10 holds group 10, module 182 on its second row.
    for (int i = 0; i < 10; i++)
        screen.send_keys({"Up"});
    ASSERT_NO_FATAL_FAILURE(open_life_scores_from_group_20(screen));
    ASSERT_NO_FATAL_FAILURE(turn_to_score_page(screen, 10));
    expect_life_scores_row(screen.capture(), 182, "     2", "     1");
    ASSERT_NO_FATAL_FAILURE(leave_life_scores(screen, 10));
}

// The union of two sets on the terminal: a set not closed is told at once and
// costs no try; a number typed twice is a wrong try with its hint; the union
// in another order is right. Then a count of Count Forwards - Negatives in
// three boxes, each opening when the one before it is right.
TEST_F(DriverEndToEnd, SetTypedInAnyOrderAndASignedCountBoxByBox) {
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    ASSERT_TRUE(screen.start({(bin / "elm_q17.exe").string(), "john", "191", "8888", "0"}, options));
    std::set<long> either;
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        either.clear();
        int sets = 0;
        for (int row = 5; row <= 18; row++) {
            std::string text = c.row_text(row);
            size_t at = text.find(" = {");
            if (at == std::string::npos) continue;
            sets++;
            static const std::regex number(R"(\d+)");
            std::string inside = text.substr(at);
            for (std::sregex_iterator i(inside.begin(), inside.end(), number), end; i != end; ++i)
                either.insert(std::stol(i->str()));
        }
        return sets == 2 && c.row_text(20).find("Try 1 of 3") != std::string::npos;
    })) << screen.screen_text();
    long first = *either.begin();
    screen.send_text("{" + std::to_string(first));
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(21).find("Close the set with } as it was opened with {.") !=
               std::string::npos;
    })) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(20).find("Try 1 of 3"), std::string::npos);
    screen.send_text(", " + std::to_string(first) + "}");
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Try 2 of 3")) << screen.screen_text();
    ASSERT_TRUE(screen.wait_for_text("Every number once: write " + std::to_string(first) +
                                     " one time."))
        << screen.screen_text();
    std::string largest_first;
    for (auto i = either.rbegin(); i != either.rend(); ++i)
        largest_first += (largest_first.empty() ? "" : ", ") + std::to_string(*i);
    screen.send_text(largest_first);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 2 of 10")) << screen.screen_text();
    EXPECT_NE(screen.capture().row_text(3).find("Right 0   Missed 1"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);

    // Count on: the second box opens once the first is right.
    tmux_screen count;
    write_bytes(fs::path(count.folder()) / "JOHN.PRO", fixture_profile());
    fs::copy_file(ELM_Q17_PATH, fs::path(count.folder()) / "elm_q17.exe");
    ASSERT_TRUE(count.start(
        {(fs::path(count.folder()) / "elm_q17.exe").string(), "john", "193", "8888", "0"},
        options));
    static const std::regex shown(R"(Count on: (-?\d+), (-?\d+), )");
    long a = 0, b = 0;
    ASSERT_TRUE(count.wait_for([&](const tmux_capture& c) {
        for (int row = 5; row <= 18; row++) {
            std::string text = c.row_text(row);
            std::smatch m;
            if (std::regex_search(text, m, shown)) {
                a = std::stol(m[1]);
                b = std::stol(m[2]);
                return true;
            }
        }
        return false;
    })) << count.screen_text();
    for (int box = 0; box < 3; box++) {
        long next = b + (box + 1) * (b - a);
        // As bytes: tmux would read a text that starts with a minus as its options.
        count.send_bytes(std::to_string(next));
        count.send_keys({"Enter"});
        if (box < 2) {
            // The number stays in its box; the next box takes the cursor.
            ASSERT_TRUE(count.wait_for([&](const tmux_capture& c) {
                for (int row = 5; row <= 18; row++)
                    if (c.row_text(row).find(std::to_string(next)) != std::string::npos &&
                        c.row_text(row).find("Count on:") != std::string::npos)
                        return c.row_text(20).find("Try 1 of 3") != std::string::npos;
                return false;
            })) << count.screen_text();
        }
    }
    ASSERT_TRUE(count.wait_for_text("Problem 2 of 10")) << count.screen_text();
    EXPECT_NE(count.capture().row_text(3).find("Right 1   Missed 0"), std::string::npos)
        << count.screen_text();
    count.send_keys({"F10"});
    EXPECT_EQ(count.wait_exit(), 0);
}

// Subtraction with regrouping on the terminal: once the ones digit is right,
// the regrouped top digits stand above their columns. Then Side-by-Side
// Operations: all four boxes on the screen from the start.
TEST_F(DriverEndToEnd, RegroupingMarksAndFourBoxesSideBySide) {
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    ASSERT_TRUE(screen.start({(bin / "elm_q17.exe").string(), "john", "184", "8888", "0"}, options));
    // The two numbers, the top one's row, and the row above it.
    long top = 0, bottom = 0;
    int top_row = 0;
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        for (int row = 5; row <= 17; row++) {
            std::string a = c.row_text(row), b = c.row_text(row + 1);
            size_t minus = b.find_first_not_of(' ');
            if (minus == std::string::npos || b[minus] != '-' || b.find("--") != std::string::npos)
                continue;
            std::string da, db;
            for (char ch : a)
                if (ch >= '0' && ch <= '9') da += ch;
            for (char ch : b)
                if (ch >= '0' && ch <= '9') db += ch;
            if (da.empty() || db.empty()) continue;
            top = std::stol(da);
            bottom = std::stol(db);
            top_row = row;
            return c.row_text(20).find("Try 1 of 3") != std::string::npos;
        }
        return false;
    })) << screen.screen_text();
    long ones = (top - bottom) % 10;
    bool regroups = top % 10 < bottom % 10;
    EXPECT_EQ(trim_right(screen.capture().row_text(top_row - 1)), "");
    screen.send_keys({std::to_string(ones)});
    if (regroups) {
        // 12 over the 2 of 52, 4 over its 5.
        std::string ones_mark = std::to_string(top % 10 + 10);
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            return c.row_text(top_row - 1).find(ones_mark) != std::string::npos;
        })) << screen.screen_text();
    }
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);

    tmux_screen side;
    write_bytes(fs::path(side.folder()) / "JOHN.PRO", fixture_profile());
    fs::copy_file(ELM_Q17_PATH, fs::path(side.folder()) / "elm_q17.exe");
    ASSERT_TRUE(side.start(
        {(fs::path(side.folder()) / "elm_q17.exe").string(), "john", "192", "8888", "0"}, options));
    ASSERT_TRUE(side.wait_for([](const tmux_capture& c) {
        int boxes = 0;
        for (int row = 5; row <= 18; row++)
            for (const char* op : {" + ", " - ", " x ", " / "})
                if (c.row_text(row).find(op) != std::string::npos &&
                    c.row_text(row).find(" =") != std::string::npos)
                    boxes++;
        return boxes == 4;
    })) << side.screen_text();
    side.send_keys({"F10"});
    EXPECT_EQ(side.wait_exit(), 0);
}
