// The main loop and its dispatch (381, 382, 383, 385, 387, 389 and the
// hand-over), the hand-over itself with its argument vector, notice and
// diagnostic listing, and the driver's small services.
#include "driver_support.h"

#include "../support/golden_screen.h"

#include "menu/menu.h"

namespace {


// The profile on disk is 4 bytes longer than the record: a save cuts it to
// the record's size, so the length shows whether the driver saved.
constexpr size_t long_file = 29510;

} // namespace

class MainLoop : public driver_run {
  protected:
    void SetUp() override {
        driver_run::SetUp();
        write_bytes("JOHN.PRO", fixture_profile(long_file));
    }
    size_t file_size() { return fs::file_size("JOHN.PRO"); }
};

TEST_F(MainLoop, SaveAndExit381) {
    pass_title();
    press_keys(keys_to_choose(381));
    run_result r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
}

TEST_F(MainLoop, ExitWithoutSaving382) {
    pass_title();
    press_keys(keys_to_choose(382));
    run_result r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file_size(), long_file);
}

// F10 in either list of the menu, and F9 in its group list (the menu's -1),
// end the program without saving.
TEST_F(MainLoop, F10AndF9EndTheProgram) {
    const std::vector<int> endings[] = {
        {ext(scan_end), key_enter, ext(scan_down), ext(scan_f10)},
        {ext(scan_down), ext(scan_f10)},
        {ext(scan_down), ext(scan_f9)},
        {key_enter, ext(scan_f9), ext(scan_f9)},
    };
    for (const std::vector<int>& keys : endings) {
        reset_system();
        pass_title();
        press_keys(keys);
        run_result r = run({"john"});
        ASSERT_EQ(r.how, ended);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(bios_blink(), 1);
        EXPECT_EQ(file_size(), long_file);
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

TEST_F(MainLoop, SaveWithoutExit383) {
    press_keys(keys_to_choose(383));
    fake_key_ext(1000, scan_f8); // freezes the pause after the note
    run_result r = run({"john", "5", "0", "1"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(file_size(), 29506u);
    EXPECT_EQ(fake_row(23).substr(3, 68),
              " NOTE: Current Day's Scores Have Been ZERO'd Out                    ");
    EXPECT_EQ(fake_attr(23, 3), col_a0 >> 8);
    ASSERT_FALSE(fake_tones().empty());
    EXPECT_EQ(fake_tones().back().hertz, pit_clock_hertz / (pit_clock_hertz / 1000));
    EXPECT_NEAR(static_cast<double>(fake_tones().back().length_ms), 500, 20);

    // Afterwards the main menu comes back with nothing selected.
    reset_system();
    write_bytes("JOHN.PRO", fixture_profile(long_file));
    press_keys(keys_to_choose(383));
    run_result again = run({"john", "5", "0", "1"});
    ASSERT_EQ(again.how, waiting_for_key);
    EXPECT_EQ(menu_label(), group_label(1));
    EXPECT_GE(fake_now_ms(), 2000);
}

// The save comes first: when it fails, the note and its tone never come.
TEST_F(MainLoop, SaveWithoutExit383SavesBeforeTheNote) {
    pass_title();
    press_keys(keys_to_choose(383));
    fake_key(100000, ' '); // the key of the terminal error
    fake_fail_next_write(0);
    run_result r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 1);
    // Written over the menu.
    EXPECT_EQ(fake_row(19).substr(0, 28), "  Write error in *.pro file ");
    for (const fake_tone& t : fake_tones())
        EXPECT_NE(t.hertz, pit_clock_hertz / (pit_clock_hertz / 1000));
    EXPECT_FALSE(screen_shows("ZERO'd Out"));
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile(long_file));
}

// Both ends of the program through exit_program give attribute bit 7 back
// its blinking meaning and write nothing more on the screen.
TEST_F(MainLoop, ExitProgramRestoresBlinkAndLeavesTheScreen) {
    for (int16_t choice : {int16_t(381), int16_t(382)}) {
        // The menu's screen just before the last Enter.
        std::vector<int> keys = keys_to_choose(choice);
        reset_system();
        pass_title();
        press_keys(std::vector<int>(keys.begin(), keys.end() - 1));
        ASSERT_EQ(run({"john"}).how, waiting_for_key) << choice;
        std::vector<uint16_t> before(video_ptr, video_ptr + screen_cells);

        reset_system();
        pass_title();
        press_keys(keys);
        run_result r = run({"john"});
        ASSERT_EQ(r.how, ended) << choice;
        EXPECT_EQ(r.status, 0) << choice;
        EXPECT_EQ(bios_blink(), 1) << choice;
        // The chosen name as it was; only the label on the title bar has gone.
        for (int i = 0; i < screen_cells; i++) {
            bool label = i >= 62 && i < 78;
            uint16_t wanted = label ? static_cast<uint16_t>(col_7f | ' ') : before[i];
            EXPECT_EQ(video_colour_memory[i], wanted) << choice << " cell " << i;
        }
    }
    // While the program runs, bit 7 means a bright background.
    reset_system();
    run({"john"});
    EXPECT_EQ(bios_blink(), 0);
}

// Utility 387: the 19 pages of lifetime scores, a key each, then the menu
// again with nothing selected; the profile is neither changed nor saved.
TEST_F(MainLoop, LifeScores387) {
    press_keys(keys_to_choose(387));
    press_keys(std::vector<int>(18, ' '));
    run_result r = run({"john", "5", "0", "1"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(fake_row(0).substr(62, 14), "Hit Any Key  :");
    EXPECT_EQ(fake_row(4).substr(1, 6), "   361"); // page 19

    reset_system();
    press_keys(keys_to_choose(387));
    press_keys(std::vector<int>(19, ext(scan_f1)));
    r = run({"john", "5", "0", "1"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(menu_label(), group_label(1));
    EXPECT_EQ(fake_row(1).substr(48, 28), "Modules in Highlighted Group");
    EXPECT_TRUE(fake_tones().empty());
    EXPECT_EQ(file_size(), long_file);
    EXPECT_EQ(current_module, 0);
}

TEST_F(MainLoop, ExecutePreProgram389) {
    pass_title();
    press_keys(keys_to_choose(389));
    fake_key_ext(2000, scan_f8); // freezes the runner's notice
    run_result r = run({"john"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(fake_row(12).substr(30, 18), "End of Pre-Program");

    // Started from the menu, the pre-program shows no title screen.
    reset_system();
    press_keys(keys_to_choose(389));
    fake_key_ext(2000, scan_f8);
    r = run({"john", "5", "0", "1"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(fake_row(12).substr(30, 18), "End of Pre-Program");
    EXPECT_FALSE(title_was_shown());
}

// The menu cannot give these numbers; the driver's check of its result
// refuses them all the same.
TEST_F(MainLoop, ImpossibleMenuResults) {
    struct {
        int16_t m;
        const char* message;
    } cases[] = {
        {0, "ERROR:  Impossible Module Number - Out of Range"},
        {401, "ERROR:  Impossible Module Number - Out of Range"},
        {999, "ERROR:  Impossible Module Number - Out of Range"},
        {12, "ERROR:  Impossible Module Number - Program Error"},
        {380, "ERROR:  Impossible Module Number - Program Error"},
        {400, "ERROR:  Impossible Module Number - Program Error"},
    };
    for (auto& c : cases) {
        reset_system();
        display_setup();
        fake_key(0, ' ');
        current_module = 7;
        int status = -1;
        try {
            accept_menu_choice(c.m);
        } catch (const fake_exit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 1) << c.m;
        EXPECT_EQ(row_text(19), std::string("  ") + c.message) << c.m;
        EXPECT_EQ(current_module, 7) << c.m;
        EXPECT_EQ(file_size(), long_file) << c.m;
    }
    for (int16_t m : {int16_t(1), int16_t(363), int16_t(381), int16_t(390)}) {
        accept_menu_choice(m);
        EXPECT_EQ(current_module, m);
    }
    current_module = 0;
}

TEST_F(MainLoop, MenuChoicesHandedOver) {
    struct {
        int16_t m;
        const char* file;
        const char* module;
    } cases[] = {
        {1, "elm_q17.exe", "1"},     {199, "elm_q17.exe", "199"}, {201, "upr_q17.exe", "201"},
        {363, "upr_q17.exe", "363"}, {384, "hlp_q17.exe", "384"}, {386, "hlp_q17.exe", "386"},
        {388, "hlp_q17.exe", "388"}, {390, "hlp_q17.exe", "390"},
    };
    for (auto& c : cases) {
        reset_system();
        write_bytes("JOHN.PRO", fixture_profile(long_file));
        press_keys(keys_to_choose(c.m));
        run_result r = run({"john", "123", "77", "1"});
        ASSERT_EQ(r.how, replaced) << c.m;
        EXPECT_EQ(r.exec.file, c.file);
        EXPECT_EQ(r.exec.argv, (std::vector<std::string>{c.file, "john", c.module, "77", "1"}));
        // Saved before the start: the sibling reads what the driver held.
        EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
    }
}

TEST_F(MainLoop, SiblingThatCannotStart) {
    fake_exec_fails(1);
    pass_title();
    press_keys(keys_to_choose(5));
    fake_key(10000, ' '); // after the notice's pause: the key of the terminal error
    run_result r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 1);
    // Written on top of the notice.
    EXPECT_EQ(fake_row(19).substr(2, 39), "TERMINAL ERROR: 'execvp' in math failed");

    // The utility program ends quietly: no terminal error, status 0.
    reset_system();
    fake_exec_fails(1);
    pass_title();
    press_keys(keys_to_choose(386));
    r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(fake_execs().size(), 1u);
    EXPECT_EQ(fake_row(19).find("TERMINAL"), std::string::npos) << fake_row(19);
}

// A module number that no sibling could run never reaches the disk or the
// notice.
TEST_F(MainLoop, HandOverWithoutAModule) {
    for (int16_t m : {int16_t(0), int16_t(-1), int16_t(401), int16_t(32767)}) {
        reset_system();
        display_setup();
        std::strcpy(profile_name, "john");
        fake_key(0, ' ');
        run_result r = {ended, -1, {}};
        try {
            hand_over(m);
        } catch (const fake_exit& e) {
            r.status = e.status;
        }
        EXPECT_EQ(r.status, 1) << m;
        EXPECT_EQ(row_text(19), "  TERMINAL ERROR:  No MODULE # to swap to") << m;
        EXPECT_FALSE(screen_shows("SWAPPING FILES")) << m;
        EXPECT_TRUE(fake_execs().empty()) << m;
        EXPECT_EQ(file_size(), long_file) << m;
    }
    profile_name[0] = '\0';
}

// The profile is on disk before the notice: a save that fails ends the
// program without the notice and without a start.
TEST_F(MainLoop, HandOverSavesBeforeTheNotice) {
    fake_fail_next_write(100);
    fake_key(100000, ' ');
    run_result r = run({"john", "5"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 1);
    // Written on top of the title's last picture.
    EXPECT_EQ(fake_row(19).substr(2, 25), "Write error in *.pro file");
    EXPECT_FALSE(screen_shows("SWAPPING FILES"));
    EXPECT_TRUE(fake_execs().empty());
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile(long_file));
}

TEST_F(MainLoop, DiagnosticListing5353) {
    fake_set_environment(
        {"HOME=/home/pupil", "MY_API_KEY=sk-live-123", "GITHUB_TOKEN=ghp_abc", "LANG=C"});
    run_result r = run({"john", "205", "5353"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"upr_q17.exe", "john", "205", "5353", "0"}));
    EXPECT_EQ(fake_commands(), std::vector<std::string>{"set"});
    const char* expected_rows[] = {"HOME=/home/pupil",
                                   "MY_API_KEY=********",
                                   "GITHUB_TOKEN=********",
                                   "LANG=C",
                                   "",
                                   "upr_q17.exe",
                                   "john",
                                   "205",
                                   "5353",
                                   "0",
                                   "(null)",
                                   ""};
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(row_text(13 + i), expected_rows[i]) << 13 + i;
    EXPECT_FALSE(screen_shows("sk-live-123"));
    EXPECT_FALSE(screen_shows("ghp_abc"));
    // Written on top of the notice, in its colours.
    EXPECT_EQ(fake_attr(18, 0), col_6e >> 8);
    // The heading line, on a row of its own, one blank row before the
    // environment.
    EXPECT_EQ(row_text(11), "Saved File in 'math'");
    EXPECT_EQ(row_text(10), "");
    EXPECT_EQ(row_text(12), "");
    // The notice's pause and then the listing's three seconds.
    EXPECT_GE(fake_now_ms(), 400 + 3000);
}

TEST_F(MainLoop, NoListingWithoutItsRunCode) {
    run_result r = run({"john", "205"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_TRUE(fake_commands().empty());
    EXPECT_EQ(fake_row(3).substr(5, 64),
              " SWAPPING FILES - IF PROGRAM STOPS FOR > 30 SECONDS, READ BELOW:");
}

TEST(HandOverNotice, GoldenScreen) {
    reset_system();
    display_setup();
    hand_over_notice();
    expect_golden_screen("driver/golden/hand_over_notice.txt",
                         "the hand-over notice, in the bright scheme");
}

TEST(HandOverNotice, Rows) {
    reset_system();
    display_setup();
    hand_over_notice();
    EXPECT_EQ(fake_row(3).substr(5, 64),
              " SWAPPING FILES - IF PROGRAM STOPS FOR > 30 SECONDS, READ BELOW:");
    EXPECT_EQ(fake_attr(3, 5), col_6f >> 8);
    // Rows 5, 6 and 10 are this build's own wording, at their fixed widths.
    struct {
        int row;
        std::string text;
    } rows[] = {
        {5, " Tavorin Sums is written in the C++20 language and compiled with"},
        {6, " g++ or clang. Since Tavorin Sums is such a huge program, it can-   "},
        {7, " not reside in one 'exe' file (i.e. program).  This means that    "},
        {8, " Tavorin Sums constantly is switching back and forth between pro- "},
        {9, " grams.  The internal command which does this is called 'execvp'. "},
        {10, " Replacing one program by another is the one step that may hang with"},
        {11, " memory resident programs, EXCEPT 'himem' and 'smartdrv'.  Memory  "},
        {12, " resident programs are also called 'TSR's (Terminate Stay Resident)."},
        {13, " If this program freezes on this screen, then one of your TSR     "},
        {14, " programs is conflicting in memory with Tavorin Sums.  To solve this"},
        {15, " problem, you must eliminate the TSR program which is causing the "},
        {16, " conflict.  This could be an anti-virus program, a DOS shell, or "},
        {17, " any other TSR.  It is best to eliminate ALL of them (except 'himem'"},
        {18, " and 'smartdrv') and restore them one at a time to see which one is"},
        {19, " causing the problem.  It is most likely that newer name brand pro-  "},
        {20, " grams are NOT causing the problem.  (Reboot your computer) "},
    };
    for (auto& r : rows) {
        EXPECT_EQ(fake_row(r.row).substr(5, r.text.size()), r.text) << r.row;
        EXPECT_EQ(fake_attr(r.row, 5), col_6b >> 8) << r.row;
        EXPECT_EQ(fake_attr(r.row, 4), col_6e >> 8) << r.row;
    }
    EXPECT_EQ(rows[0].text.size(), 64u);
    EXPECT_EQ(rows[1].text.size(), 68u);
    EXPECT_EQ(rows[5].text.size(), 68u);
    EXPECT_EQ(fake_char(0, 0), 0xC9); // the frame
    EXPECT_EQ(fake_char(24, 79), 0xBC);
    EXPECT_EQ(fake_attr(22, 40), col_6e >> 8);
    EXPECT_GE(fake_now_ms(), 400); // timed_pause(40)
    expect_cursor(24, 77);
}

TEST(ArgVector, NumbersInTheirOwnBuffers) {
    std::strcpy(profile_name, "ABCDEFGHIJKLMNOPQ");
    run_code = 32767;
    menu_flag = -32768;
    fill_arg_vector(-32768);
    EXPECT_STREQ(arg_vector[1], "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(arg_vector[1], profile_name);
    EXPECT_STREQ(arg_vector[2], "-32768");
    EXPECT_STREQ(arg_vector[3], "32767");
    EXPECT_STREQ(arg_vector[4], "-32768");
    EXPECT_EQ(arg_vector[5], nullptr);
    EXPECT_NE(arg_vector[2], arg_vector[3]);
    EXPECT_NE(arg_vector[3], arg_vector[4]);
    // A later fill replaces the texts, leaving nothing of the longer ones.
    run_code = 0;
    menu_flag = 1;
    fill_arg_vector(5);
    EXPECT_STREQ(arg_vector[2], "5");
    EXPECT_STREQ(arg_vector[3], "0");
    EXPECT_STREQ(arg_vector[4], "1");
    profile_name[0] = '\0';
}

TEST(SiblingProgram, ByModule) {
    struct {
        int16_t m;
        const char* program;
    } cases[] = {{1, "elm_q17.exe"},   {200, "elm_q17.exe"}, {201, "upr_q17.exe"},
                 {379, "upr_q17.exe"}, {380, nullptr},       {381, nullptr},
                 {384, "hlp_q17.exe"}, {385, nullptr},       {386, "hlp_q17.exe"},
                 {388, "hlp_q17.exe"}, {390, "hlp_q17.exe"}, {391, nullptr},
                 {0, nullptr},         {-1, nullptr}};
    for (auto& c : cases) {
        const char* program = sibling_program(c.m);
        if (c.program == nullptr)
            EXPECT_EQ(program, nullptr) << c.m;
        else
            EXPECT_STREQ(program, c.program) << c.m;
    }
}

TEST(WaitKey, Codes) {
    struct {
        int extended;
        uint8_t code;
        int16_t result;
    } cases[] = {{0, 'a', 'a'},    {0, key_enter, key_enter}, {0, ' ', ' '},    {1, scan_f3, -3},
                 {1, scan_f4, -4}, {1, scan_f5, -5},          {1, scan_f9, -6}, {1, scan_f10, -2},
                 {1, scan_f1, 0},  {1, scan_up, 0},           {1, scan_f8, 0}};
    for (auto& c : cases) {
        reset_system();
        if (c.extended)
            fake_key_ext(0, c.code);
        else
            fake_key(0, c.code);
        EXPECT_EQ(wait_key(), c.result) << int(c.code);
        EXPECT_EQ(fake_keys_left(), 0);
        expect_cursor(24, 77);
    }
}

TEST(SelectTheme, DriverStartsInTheme6) {
    reset_system();
    pass_title();
    fake_key_ext(0, scan_f10);
    char name[] = "tv_sums";
    char* argv[] = {name, nullptr};
    profile_name[0] = '\0';
    EXPECT_THROW(tv_main(1, argv), fake_exit); // F10 in the name field ends it
    EXPECT_EQ(theme_body, col_0f);
    EXPECT_EQ(col_07, col_1b);
}
