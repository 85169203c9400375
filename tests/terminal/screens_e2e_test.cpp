// Every screen a person meets, whole, on the terminal: the real programs in
// tmux at 80x25, each screen read back and compared with a golden file under
// tests/terminal/golden/ (glyphs, colours, cursor), or by the texts it must
// show where its figures change from run to run. The screens of a new
// student (create or retrieve, both paintings, the general information and
// its confirm stage); the pop-ups over the main menu (help pages, pitch
// table, monitor grid, disk check), each putting the menu back; customize pi;
// a drill's settings, its answer forms (a field, a quotient and remainder,
// digit cells), the summary and the practice of the missed problems; the
// utilities of the helper program, every page; the module a program does
// not run; missing and damaged profiles in each program.
#include "driver_e2e.h"
#include "terminal_golden.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::string golden_dir = "terminal/golden/";

class Screens : public DriverEndToEnd {
  protected:
    // The colour roles as the pane's display sets them up, for reading colours.
    void SetUp() override {
        DriverEndToEnd::SetUp();
        terminal_golden::set_up_roles();
    }
    void wait_text(const std::string& text) {
        ASSERT_TRUE(screen.wait_for_text(text)) << "waiting for " << text << "\n"
                                                << screen.screen_text();
    }
    // A screen of the terminal's own golden files ("name.txt"), or one of the
    // test double's ("messages/golden/help_page_1.txt").
    void golden(const std::string& name, const std::string& what) {
        expect_terminal_golden(
            screen, name.find('/') == std::string::npos ? golden_dir + name : name, what);
    }
};

} // namespace

// A new student: the create-or-retrieve screen as it asks for the name, a
// character that a file name cannot hold refused on the error line, the
// second painting with the warning and the way to skip the screen, the
// general-information screen empty and filled, and its confirm stage.
TEST_F(Screens, NewStudentScreensWhole) {
    fs::remove(profiles / "JOHN.PRO");
    start({});
    pass_title(screen);
    wait_text("Your File :");
    golden("driver/golden/create_or_retrieve.txt", "create or retrieve: the name asked for");
    // An empty name, and a key that does not end the name, are refused.
    const struct {
        const char* key;
        std::string message;
    } refusals[] = {{"Enter", "Not a Valid File Name"},
                    {"Down", "ERROR: Only [Enter] and [F10] are valid keys"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.key);
        screen.send_keys({r.key});
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            return row_text(c, 23, 2, static_cast<int>(r.message.size())) == r.message;
        })) << screen.screen_text();
        screen.send_keys({"Space"});
        golden("driver/golden/create_or_retrieve.txt", "create or retrieve: the name asked for");
    }
    screen.send_text("jo*");
    screen.send_keys({"Enter"});
    wait_text("Invalid Character in File Name");
    tmux_capture refused = screen.capture();
    EXPECT_EQ(row_text(refused, 23, 2, 31), "Invalid Character in File Name ");
    EXPECT_TRUE(cell_in_colours(refused, 23, 2, col_cf >> 8));
    // The space bar ends the message: the screen as it was, the name upper-cased
    // as far as its first bad character, to be edited again from its start.
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(23).find("Invalid Character") == std::string::npos;
    })) << screen.screen_text();
    golden("create_or_retrieve_refused.txt",
           "create or retrieve: back to the name after a refusal");
    screen.send_keys({"End", "BSpace"});
    screen.send_text("hn");
    screen.send_keys({"Enter"});
    wait_text("Hit [SpaceBar] to continue ...");
    golden("driver/golden/create_or_retrieve_warning.txt",
           "create or retrieve: the warning and the way to skip");
    screen.send_keys({"Space"});
    wait_text("Enter General Information");
    golden("profile/golden/general_info.txt", "general information, empty");
    screen.send_text("John Smith");
    screen.send_keys({"Enter"});
    screen.send_text("likes sums");
    screen.send_keys({"Enter"});
    screen.send_text("and games");
    screen.send_keys({"Enter"});
    wait_text("[Enter] or [\u2191]:");
    golden("general_info_confirm.txt", "general information filled, asking to confirm");
    // Only Enter and Up answer the question.
    screen.send_text("x");
    wait_text("ERROR:  Not A Valid Response Key");
    screen.send_keys({"Space"});
    golden("general_info_confirm.txt", "general information filled, asking to confirm");
    screen.send_keys({"Enter"});
    expect_menu(1);
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"),
              new_profile_image("John Smith", "likes sums", "and games"));
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// Utility 385, the customize-pi screen, whole; in its field the pop-ups of
// the hot keys: the three help pages (F1), the pitch table (Alt+F5), the
// monitor grid (Alt+F7), the disk check (Alt+F10), each whole, and after
// each the screen exactly as it was; a second decimal point refused on the
// error line; the value typed kept for the next save.
TEST_F(Screens, CustomizePiAndThePopUpsOfItsField) {
    start({"john", "5", "0", "1"});
    expect_menu(1);
    screen.send_keys({"End", "Enter", "Down", "Down", "Down", "Down"});
    expect_label("Module #", 385);
    screen.send_keys({"Enter"});
    wait_text("Enter Your Customize pi =");
    golden("driver/golden/customize_pi.txt", "utility 385: customize pi, the old value 0");
    screen.send_text("3.1");
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 8, 31, 6) == "3.1   ";
    })) << screen.screen_text();
    tmux_capture field = screen.capture();
    auto field_back = [&] {
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return same_cells(c, field); }))
            << screen.screen_text();
    };

    screen.send_keys({"F1"});
    wait_text("Characters allowed to modify current input FIELD");
    golden("messages/golden/help_page_1.txt", "F1 in a field: help page 1");
    screen.send_keys({"Space"});
    wait_text("Characters that will cause an EXIT of the current input field");
    golden("messages/golden/help_page_2.txt", "F1 in a field: help page 2");
    screen.send_keys({"Space"});
    wait_text("Miscellaneous useful keystrokes - allowable at most times");
    golden("messages/golden/help_page_3.txt", "F1 in a field: help page 3");
    screen.send_keys({"Space"});
    field_back();

    screen.send_keys({"M-F5"});
    wait_text("Pitch for Musical Sounds:");
    golden("messages/golden/pitch_table.txt", "Alt+F5 in a field: the pitch table");
    screen.send_keys({"Space"});
    field_back();

    screen.send_keys({"M-F7"});
    wait_text("Adjust monitor dials so that every");
    golden("messages/golden/monitor_dials.txt", "Alt+F7 in a field: the monitor grid");
    screen.send_keys({"Space"});
    field_back();

    // The disk check's figures are the machine's: its words.
    screen.send_keys({"M-F10"});
    wait_text("Volume of folder");
    ASSERT_TRUE(screen.wait_for_text("bytes free")) << screen.screen_text();
    {
        std::string text = screen.screen_text();
        for (const char* words : {"bytes total disk space", "bytes available on disk",
                                  "bytes in each allocation unit", "total bytes memory"})
            EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    }
    screen.send_keys({"Space"});
    field_back();

    // Editing goes on where it was.
    screen.send_text(".");
    wait_text("ERROR - Two or more decimal points");
    EXPECT_TRUE(cell_in_colours(screen.capture(), 23, 2, col_cf >> 8));
    screen.send_keys({"Space"});
    field_back();
    screen.send_text("4");
    screen.send_keys({"Enter"});
    expect_menu(1);
    // Kept in the record: 383 saves it.
    screen.send_keys({"End", "Enter", "Down", "Down"});
    expect_label("Module #", 383);
    screen.send_keys({"Enter"});
    wait_text("ZERO'd Out");
    bytes file = read_bytes(profiles / "JOHN.PRO");
    ASSERT_EQ(file.size(), 29506u);
    double pi;
    std::memcpy(&pi, file.data() + 29492, sizeof pi);
    EXPECT_EQ(pi, 3.14);
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return menu_shows(c, 1) && c.row_text(23).find("ZERO'd Out") == std::string::npos;
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

namespace {

// The fixture's profile with module m used before at level `level`, sets of
// `count` problems.
bytes used_module_profile(int16_t m, int16_t level, int16_t count) {
    return changed_profile([&](profile_record& r) {
        set_module_mark(r, m, level);
        set_module_count(r, m, count);
        set_life_right(r, m, 1.0);
    });
}

// The first row of rows 4..18 that the pattern finds, its groups in m.
bool find_row(const tmux_capture& c, const std::regex& pattern, std::smatch* m,
              int* row = nullptr) {
    for (int r = 4; r <= 18; r++) {
        static std::string text; // m points into it
        text = c.row_text(r);
        if (std::regex_search(text, *m, pattern)) {
            if (row) *row = r;
            return true;
        }
    }
    return false;
}

long number_of(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::stol(text);
}

} // namespace

// The drill's settings screen, whole, as tv_sums hands module 123 over.
TEST_F(Screens, DrillSettingsWhole) {
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    golden("drill_program/golden/settings.txt", "the settings of Multiply by 2");
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// A quotient and its remainder in one field ("39 R 1"): a set of three of
// "Divide by 2" at level 4, each answered so, then the summary.
TEST_F(Screens, ProblemsAnsweredWithARemainder) {
    write_bytes(profiles / "JOHN.PRO", used_module_profile(162, 4, 3));
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start_sibling("elm_q17.exe", {"john", "162", "8888", "0"});
    static const std::regex division(R"(([\d,]+) / 2 = )");
    for (int problem = 1; problem <= 3; problem++) {
        SCOPED_TRACE(problem);
        wait_text("Problem " + std::to_string(problem) + " of 3");
        std::smatch m;
        std::string dividend;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            if (!find_row(c, division, &m)) return false;
            dividend = m[1];
            return true;
        })) << screen.screen_text();
        long a = number_of(dividend);
        screen.send_text(std::to_string(a / 2) + " R " + std::to_string(a % 2));
        screen.send_keys({"Enter"});
    }
    wait_text("Set finished");
    EXPECT_NE(screen.screen_text().find("Right at the first try:    3 of 3"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// Digit cells: "Complex Multiplication" at level 2, a two-digit number times
// a two-digit number. A key that is no digit is told at once on the hint row,
// the error line left alone; each row's digits typed from the right, the
// last row the product; then the next problem.
TEST_F(Screens, ProblemAnsweredInDigitCells) {
    write_bytes(profiles / "JOHN.PRO", used_module_profile(153, 2, 3));
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start_sibling("elm_q17.exe", {"john", "153", "8888", "0"});
    wait_text("Problem 1 of 3");
    wait_text("Digits from the right  F5=show the digit  F9=end set  F1=help  F10=quit");
    static const std::regex times(R"(^\s*x\s*([\d,]+)\s*$)");
    std::smatch m;
    int row = 0;
    std::string bottom;
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        if (!find_row(c, times, &m, &row)) return false;
        bottom = m[1];
        return true;
    })) << screen.screen_text();
    tmux_capture c = screen.capture();
    long n = number_of(c.row_text(row - 1).substr(c.row_text(row - 1).find_first_not_of(' ')));
    long b = number_of(bottom);
    ASSERT_GE(b, 10) << screen.screen_text();

    screen.send_text("x");
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& cap) {
        return cap.row_text(21).find("Type one digit: the cells fill from the right.") !=
               std::string::npos;
    })) << screen.screen_text();
    EXPECT_FALSE(cell_in_colours(screen.capture(), 23, 2, col_cf >> 8));
    const long rows[] = {n * (b % 10), n * (b / 10 % 10) * 10, n * b};
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(rows[k]);
        std::string digits = std::to_string(rows[k]);
        for (auto d = digits.rbegin(); d != digits.rend(); ++d)
            screen.send_text(std::string(1, *d));
        if (k == 2) break; // the product ends the problem
        // The row under the line shows the digits typed.
        int at = row + 2 + k;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& cap) {
            std::string shown = trim_right(cap.row_text(at));
            return shown.size() >= digits.size() &&
                   shown.substr(shown.size() - digits.size()) == digits;
        })) << at
            << "\n"
            << screen.screen_text();
    }
    wait_text("Problem 2 of 3");
    EXPECT_NE(screen.screen_text().find("Right 1   Missed 0"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// A set of three with the first problem missed at the first try: the summary
// offers the missed problem again; R practises it, not scored, and the
// summary comes back without the offer and with the same scores.
TEST_F(Screens, MissedProblemPractisedFromTheSummary) {
    write_bytes(profiles / "JOHN.PRO", used_module_profile(123, 2, 3));
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start_sibling("elm_q17.exe", {"john", "123", "8888", "0"});
    static const std::regex product(R"((\d+) x (\d+) =)");
    auto answer = [&] {
        std::smatch m;
        long a = 0, b = 0;
        EXPECT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            if (!find_row(c, product, &m)) return false;
            a = std::stol(m[1]);
            b = std::stol(m[2]);
            return true;
        })) << screen.screen_text();
        return std::to_string(a * b);
    };
    std::string first;
    for (int problem = 1; problem <= 3; problem++) {
        SCOPED_TRACE(problem);
        wait_text("Problem " + std::to_string(problem) + " of 3");
        std::string right = answer();
        if (problem == 1) {
            first = right;
            screen.send_text("1000");
            screen.send_keys({"Enter"});
            wait_text("Try 2 of 3");
        }
        screen.send_text(right);
        screen.send_keys({"Enter"});
    }
    const std::string offer = "R = try the 1 missed problem again   (practice, not scored)";
    wait_text("Set finished");
    {
        tmux_capture c = screen.capture();
        EXPECT_EQ(row_text(c, 0, 68, 11), " [ DR 02 ] ");
        EXPECT_EQ(row_text(c, 4, 5, 44), "Right at the first try:    2 of 3      66.66");
        EXPECT_NE(screen.screen_text().find("Missed                           You typed       "
                                            "      Right answer"),
                  std::string::npos)
            << screen.screen_text();
        EXPECT_EQ(row_text(c, 20, 5, static_cast<int>(offer.size())), offer);
        const std::string choices = "N = new set      L = change level      M = back to the menu";
        EXPECT_EQ(row_text(c, 21, 5, static_cast<int>(choices.size())), choices);
    }
    screen.send_keys({"r"});
    wait_text("Practice 1 of 1");
    EXPECT_EQ(answer(), first);
    screen.send_text(first);
    screen.send_keys({"Enter"});
    wait_text("Set finished");
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        return c.row_text(20).find("R = try") == std::string::npos &&
               row_text(c, 21, 5, 10) == "N = new se";
    })) << screen.screen_text();
    EXPECT_EQ(row_text(screen.capture(), 4, 5, 44), "Right at the first try:    2 of 3      66.66");
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// A module program started with a module of another program: the notice,
// then tv_sums's menu.
TEST_F(Screens, ModuleThatTheProgramDoesNotRun) {
    install_real_siblings();
    const struct {
        const char* program;
        const char* module;
        int group;
    } cases[] = {{"elm_q17.exe", "201", 11}, {"upr_q17.exe", "123", 7}, {"hlp_q17.exe", "5", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(one.start({(bin / c.program).string(), "john", c.module, "0", "0"}, options));
        ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) {
            return box_shows(cap, "This program does not run that",
                             "module: back to the Main Menu");
        })) << one.screen_text();
        one.send_keys({"Space"});
        int group = c.group;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) { return menu_shows(cap, group); }))
            << one.screen_text();
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), fixture_profile());
    }
}

// A module program started on a number of its range that is no drill: the
// same notice, then tv_sums's own for a number that is no module, and its
// menu from the title.
TEST_F(Screens, NumberOfTheRangeThatIsNoDrill) {
    install_real_siblings();
    tmux_screen one;
    write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(one.start({(bin / "upr_q17.exe").string(), "john", "250", "0", "0"}, options));
    ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) {
        return box_shows(cap, "This program does not run that", "module: back to the Main Menu");
    })) << one.screen_text();
    one.send_keys({"Space"});
    ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) {
        return box_shows(cap, "No Such Module Number,", "Module # & Code Ignored");
    })) << one.screen_text();
    one.send_keys({"Space"});
    pass_title(one);
    ASSERT_NO_FATAL_FAILURE(quit_from_menu(one));
    EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), fixture_profile());
}

// A profile that is not there, started in a module program: the notice, and
// tv_sums from its start, which asks for the name.
TEST_F(Screens, MissingProfileInEachModuleProgram) {
    install_real_siblings();
    for (const char* program : {"elm_q17.exe", "upr_q17.exe", "hlp_q17.exe"}) {
        SCOPED_TRACE(program);
        tmux_screen one;
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        const char* module = std::string(program) == "hlp_q17.exe" ? "390" : "201";
        ASSERT_TRUE(one.start({(bin / program).string(), "nosuch", module, "0", "0"}, options));
        ASSERT_TRUE(one.wait_for([](const tmux_capture& cap) {
            return box_shows(cap, "The file name you entered has NOT", "been properly created YET");
        })) << one.screen_text();
        one.send_keys({"Space"});
        pass_title(one);
        ASSERT_TRUE(one.wait_for_text("Your File :")) << one.screen_text();
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        EXPECT_FALSE(fs::exists(fs::path(one.folder()) / "NOSUCH.PRO"));
    }
}

// A damaged profile (shorter than the record, or one whose check word is
// wrong) in each program: the error line, then the terminal-error screen,
// whole, and the program ends with status 1, the file as it was.
TEST_F(Screens, DamagedProfileInEachProgram) {
    install_real_siblings();
    bytes short_file = fixture_profile();
    short_file.resize(1000);
    bytes wrong_check = fixture_profile();
    wrong_check[29504] ^= 0xFF;
    const struct {
        const char* program;
        std::vector<std::string> args;
        const bytes* file;
    } cases[] = {
        {"tv_sums", {"john"}, &short_file},
        {"tv_sums", {"john", "123"}, &wrong_check},
        {"elm_q17.exe", {"john", "123", "0", "0"}, &short_file},
        {"upr_q17.exe", {"john", "201", "0", "0"}, &wrong_check},
        {"hlp_q17.exe", {"john", "390", "0", "0"}, &short_file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + std::string(" ") + c.args[1 % c.args.size()]);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", *c.file);
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        options.record_output = true;
        std::vector<std::string> argv = {(bin / c.program).string()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ASSERT_TRUE(one.start(argv, options));
        ASSERT_TRUE(
            one.wait_for_text("TERMINAL ERROR - File DAMAGED - Probably by FREE Memory ERROR!"))
            << one.screen_text();
        EXPECT_TRUE(cell_in_colours(one.capture(), 23, 2, col_cf >> 8));
        one.send_keys({"Space"});
        ASSERT_TRUE(one.wait_for_text("There Has Been a TERMINAL ERROR: Hit Any Key"))
            << one.screen_text();
        expect_terminal_golden(one, golden_dir + "damaged_profile.txt",
                               "the terminal-error screen of a damaged profile");
        one.send_keys({"Space"});
        EXPECT_EQ(one.wait_exit(), 1);
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), *c.file);
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
        EXPECT_TRUE(wait_until([&] {
            return paste_mode_at_end(one.read_file("output")) == paste_mode_off;
        })) << "bracketed paste left on";
    }
}

// The utilities of the helper program, whole: 384 the tune, 388 the
// pre-program, 390 the last sets, each left for the menu unsaved.
TEST_F(Screens, UtilitiesWhole) {
    install_real_siblings();
    const struct {
        const char* module;
        const char* golden;
        const char* key;
    } cases[] = {
        {"384", "utilities/golden/tune.txt", "F9"},
        {"388", "utilities/golden/pre_program.txt", "F9"},
        {"390", "utilities/golden/last_sets.txt", "Space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", utilities_profile());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(
            one.start({(bin / "hlp_q17.exe").string(), "john", c.module, "0", "0"}, options));
        expect_terminal_golden(one, c.golden, std::string("utility ") + c.module);
        one.send_keys({c.key});
        ASSERT_NO_FATAL_FAILURE(quit_from_menu(one));
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), utilities_profile());
    }
}

// Utility 386, every page whole: forward with PgDn, Enter and the space bar,
// back with PgUp, and on from the last page to the menu.
TEST_F(Screens, TutorialEveryPage) {
    install_real_siblings();
    write_bytes(profiles / "JOHN.PRO", utilities_profile());
    start_sibling("hlp_q17.exe", {"john", "386", "0", "0"});
    golden("utilities/golden/tutorial.txt", "386: page 1");
    const char* forward[] = {"NPage", "Enter", "Space", "NPage"};
    for (int page = 2; page <= 5; page++) {
        SCOPED_TRACE(page);
        screen.send_keys({forward[page - 2]});
        wait_text("Page " + std::to_string(page) + " of 5");
        golden("tutorial_" + std::to_string(page) + ".txt", "386: page " + std::to_string(page));
    }
    screen.send_keys({"PPage"});
    golden("tutorial_4.txt", "386: page 4");
    screen.send_keys({"NPage"});
    golden("tutorial_5.txt", "386: page 5");
    screen.send_keys({"Enter"});
    ASSERT_NO_FATAL_FAILURE(quit_from_menu(screen));
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), utilities_profile());
}

// The pop-ups over a problem: the help pages (F1, after the drill's own
// first page) and both pages of the primes below 4,000 (Alt+F6), whole; the
// set so far (Alt+F8), whose time goes on; after each the problem as it was.
TEST_F(Screens, PopUpsOverAProblem) {
    write_bytes(profiles / "JOHN.PRO", used_module_profile(123, 2, 10));
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start_sibling("elm_q17.exe", {"john", "123", "8888", "0"});
    wait_text("Problem 1 of 10");
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(20).find("Try 1 of 3") != std::string::npos;
    })) << screen.screen_text();
    tmux_capture problem = screen.capture();
    auto problem_back = [&] {
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return same_cells(c, problem); }))
            << screen.screen_text();
    };
    screen.send_keys({"F1"});
    wait_text(" What this drill asks");
    wait_text("Multiply the two numbers: which number goes in the box?");
    screen.send_keys({"Space"});
    for (int page = 1; page <= 3; page++) {
        SCOPED_TRACE(page);
        std::string name = "messages/golden/help_page_" + std::to_string(page) + ".txt";
        golden(name, "F1 in a problem: help page " + std::to_string(page));
        screen.send_keys({"Space"});
    }
    problem_back();

    screen.send_keys({"M-F8"});
    wait_text("Right at the first try: 0");
    {
        std::string text = screen.screen_text();
        for (const char* line :
             {"\u2551 123 Multiply by 2 (x 2)", "\u2551 Level 2: 0-10", "\u2551 Problem 1 of 10",
              "\u2551 Missed: 0", "\u2551 Time so far: 0 min", "\u2551 Hit any key"})
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    screen.send_keys({"Space"});
    problem_back();

    screen.send_keys({"M-F6"});
    wait_text("Prime numbers below 4,000 - page 1 of 2");
    golden("drill_program/golden/primes_1.txt", "Alt+F6: the primes, first page");
    screen.send_keys({"Space"});
    wait_text("Prime numbers below 4,000 - page 2 of 2");
    golden("primes_2.txt", "Alt+F6: the primes, second page");
    screen.send_keys({"Space"});
    problem_back();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// The forms of the module programs refuse a value on the error line, and
// after it the form is there again with the value as typed: a set of a drill
// never used (388), a tune neither on nor off (384), a set of two problems
// (a drill's settings, whose old value is emptied from its end).
TEST_F(Screens, FormsOfTheModuleProgramsRefuseOnTheErrorLine) {
    install_real_siblings();
    const struct {
        const char* program;
        const char* module;
        const char* ready;                // the form waits in its first field
        std::vector<std::string> to_type; // keys, then the value typed
        const char* value;
        int row, col; // where the value shows
        const char* message;
    } cases[] = {
        {"hlp_q17.exe",
         "388",
         "[ PP 15 ]",
         {"DC"},
         "6",
         4,
         9,
         "Unused or Unscored Set Encountered"},
        {"hlp_q17.exe",
         "384",
         "[ MU 15 ]",
         {"DC"},
         "2",
         4,
         50,
         "Type 1 to play the tune, 0 not to."},
        {"elm_q17.exe",
         "123",
         "[ DS 01 ]",
         {"BSpace", "BSpace"},
         "2",
         14,
         40,
         "The set has 3 to 50 problems."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", utilities_profile());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(one.start({(bin / c.program).string(), "john", c.module, "0", "0"}, options));
        ASSERT_TRUE(one.wait_for_text(c.ready)) << one.screen_text();
        one.send_keys(c.to_type);
        one.send_text(c.value);
        std::string value = c.value;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) {
            return row_text(cap, c.row, c.col, 2) == value + " ";
        })) << one.screen_text();
        tmux_capture typed = one.capture();
        one.send_keys({"Enter"});
        std::string message = c.message;
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) {
            return row_text(cap, 23, 2, static_cast<int>(message.size())) == message &&
                   cell_in_colours(cap, 23, 2, col_cf >> 8);
        })) << one.screen_text();
        one.send_keys({"Space"});
        // The form as it was, the value still there to be mended.
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& cap) {
            return row_text(cap, 23, 2, static_cast<int>(message.size())) != message &&
                   row_text(cap, c.row, c.col, 2) == value + " " &&
                   cap.row_text(0) == typed.row_text(0) && cap.row_text(2) == typed.row_text(2);
        })) << one.screen_text();
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), utilities_profile());
    }
}

// Three misses: each try counted on the screen, then the answer shown, to be
// typed to go on; F5 shows the answer at once on the next problem; a key that
// does nothing in a problem is refused on the error line.
TEST_F(Screens, AnswerShownAfterThreeMissesAndWithF5) {
    write_bytes(profiles / "JOHN.PRO", used_module_profile(123, 2, 3));
    fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
    start_sibling("elm_q17.exe", {"john", "123", "8888", "0"});
    static const std::regex product(R"((\d+) x (\d+) =)");
    auto answer = [&] {
        std::smatch m;
        long a = 0, b = 0;
        EXPECT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            if (!find_row(c, product, &m)) return false;
            a = std::stol(m[1]);
            b = std::stol(m[2]);
            return true;
        })) << screen.screen_text();
        return std::to_string(a * b);
    };
    wait_text("Problem 1 of 3");
    std::string right = answer();
    for (int tries = 2; tries <= 3; tries++) {
        screen.send_text("1000");
        screen.send_keys({"Enter"});
        wait_text("Try " + std::to_string(tries) + " of 3");
    }
    screen.send_text("1000");
    screen.send_keys({"Enter"});
    wait_text("The answer is " + right + ". Type it to go on.");
    screen.send_text(right);
    screen.send_keys({"Enter"});
    wait_text("Problem 2 of 3");
    EXPECT_NE(screen.screen_text().find("Right 0   Missed 1"), std::string::npos)
        << screen.screen_text();

    right = answer();
    screen.send_keys({"F2"});
    wait_text("Error - This Key is Not Active");
    screen.send_keys({"Space"});
    screen.send_keys({"F5"});
    wait_text("The answer is " + right + ". Type it to go on.");
    screen.send_text(right);
    screen.send_keys({"Enter"});
    wait_text("Problem 3 of 3");
    EXPECT_NE(screen.screen_text().find("Right 0   Missed 2"), std::string::npos)
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}
