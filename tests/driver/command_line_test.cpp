// The driver's command line: what each argument leads to (the warnings, the
// main menu, the hand-over), and outside input of any shape.
#include "driver_support.h"

namespace {

// A scripted F8 freezes the first pause that is running at that time; with no
// key after it the run ends right there, with that screen still showing.
void freeze_at(int32_t ms) {
    fake_key_ext(ms, scan_f8);
}

// The character codes of a warning-box line of n characters, centred on
// column 39, as they lie in video memory.
std::string box_codes(int row, size_t n) {
    std::string codes;
    int start = 39 - static_cast<int>(n / 2);
    for (int col = start; col < start + static_cast<int>(n); col++)
        codes += static_cast<char>(fake_char(row, col));
    return codes;
}

} // namespace

class CommandLine : public driver_run {
  protected:
    void SetUp() override {
        driver_run::SetUp();
        write_bytes("JOHN.PRO", fixture_profile());
    }
};

TEST_F(CommandLine, ModuleStartsAtOnce) {
    run_result r = run({"john", "5"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.file, "elm_q17.exe");
    EXPECT_EQ(r.exec.argv, (std::vector<std::string>{"elm_q17.exe", "john", "5", "0", "0"}));
    // The sibling finds the profile exactly as the driver held it.
    EXPECT_EQ(read_bytes("JOHN.PRO"), fixture_profile());
}

TEST_F(CommandLine, WhatEachCommandLineLeadsTo) {
    struct {
        std::vector<std::string> args;
        const char* file;     // the sibling started, or null for the main menu
        const char* run_code; // its run code
        const char* flag;
        int16_t menu_module; // the module the menu shows when no sibling starts
        bool title;          // the title screen came first
    } cases[] = {
        {{"john", "386"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", "5x"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", " +5"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", "5", "-7"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", "5", "32768"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", "5", "77"}, "elm_q17.exe", "77", "0", 0, true},
        {{"john", "5", "0", "70000"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", "5", "0", "2"}, "elm_q17.exe", "0", "2", 0, true},
        {{"john", "5", "8888"}, "elm_q17.exe", "8888", "0", 0, true}, // module 5 is used
        {{"john", "6", "8888"}, "elm_q17.exe", "0", "0", 0, true},    // module 6 is not
        {{"john", "6", "8888", "1"}, "elm_q17.exe", "8888", "1", 0, false},
        {{"john", "205", "0", "0", "extra", "more"}, "upr_q17.exe", "0", "0", 0, true},
        {{"john", "199"}, "elm_q17.exe", "0", "0", 0, true},
        {{"john", "201"}, "upr_q17.exe", "0", "0", 0, true},
        {{"john", "363"}, "upr_q17.exe", "0", "0", 0, true},
        // Only 9000..9015 belong to the pre-program runner; the codes beside
        // them are handed on unchanged.
        {{"john", "5", "8999"}, "elm_q17.exe", "8999", "0", 0, true},
        {{"john", "5", "9016"}, "elm_q17.exe", "9016", "0", 0, true},
        {{"john", "5", "5353", "2"}, "elm_q17.exe", "5353", "2", 0, true},
        // The fixture's pre-program is empty: set 1 ends it on module 0, and
        // a return from set 15 ends it complete, on the module given.
        {{"john", "5", "9000"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "5", "9015", "1"}, nullptr, nullptr, nullptr, 5, false},
        {{"john", "5", "9003"}, nullptr, nullptr, nullptr, 0, false},
        {{"john", "5", "0", "1"}, nullptr, nullptr, nullptr, 5, false},
        {{"john"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "12"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "381"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "0"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "abc"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", ""}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "391"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "380"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "65659"}, nullptr, nullptr, nullptr, 0, true}, // not module 123
        {{"john", "-65659"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "12", "0", "1"}, nullptr, nullptr, nullptr, 0, true},
        {{"john", "9999999999999999999999", "5353", "1"}, nullptr, nullptr, nullptr, 0, true},
    };
    for (auto& c : cases) {
        std::string label;
        for (auto& a : c.args)
            label += "[" + a + "]";
        reset_system();
        open_menu_list_at(20000); // after the warning boxes
        run_result r = run(c.args);
        EXPECT_EQ(title_was_shown(), c.title) << label;
        if (c.file != nullptr) {
            ASSERT_EQ(r.how, replaced) << label;
            EXPECT_EQ(r.exec.file, c.file) << label;
            ASSERT_EQ(r.exec.argv.size(), 5u) << label;
            EXPECT_EQ(r.exec.argv[3], c.run_code) << label;
            EXPECT_EQ(r.exec.argv[4], c.flag) << label;
        } else {
            ASSERT_EQ(r.how, waiting_for_key) << label;
            EXPECT_EQ(menu_label(), module_label(c.menu_module == 0 ? 1 : c.menu_module)) << label;
            EXPECT_TRUE(fake_execs().empty()) << label;
        }
    }
}

TEST_F(CommandLine, WarningTexts) {
    struct {
        std::vector<std::string> args;
        const char* line1;
        const char* line2;
    } cases[] = {
        {{"nosuch"}, "The file name you entered has NOT", "been properly created YET"},
        {{"john", "12"}, "No Such Module Number,", " Module # & Code Ignored"},
        {{"john", "381"}, "No Such Module Number,", " Module # & Code Ignored"},
        {{"john", "0"}, "Module Number Out of Range,", "Module # & Code Ignored"},
        {{"john", "391"}, "Module Number Out of Range,", "Module # & Code Ignored"},
        {{"john", "385"}, "No Such Module Number,", " Module # & Code Ignored"},
        {{"john", "380"}, "No Such Module Number,", " Module # & Code Ignored"},
        {{"john", "65659"}, "Module Number Out of Range,", "Module # & Code Ignored"},
        {{"john", "6", "8888"}, "'8888' option cannot be used", "on previously UNUSED modules"},
    };
    for (auto& c : cases) {
        reset_system();
        freeze_at(1000);
        run_result r = run(c.args);
        std::string label;
        for (auto& a : c.args)
            label += "[" + a + "]";
        ASSERT_EQ(r.how, waiting_for_key) << label;
        // By character code: the box is filled with code 0, which a row's
        // text shows as a blank, so a leading blank of a line would not show.
        std::string l1 = c.line1, l2 = c.line2;
        EXPECT_EQ(box_codes(12, l1.size()), l1) << label;
        EXPECT_EQ(box_codes(14, l2.size()), l2) << label;
        EXPECT_EQ(fake_attr(12, 39), 0x4F);
    }
}

// A name that is not a plain DOS name is a profile that cannot be opened,
// even when a file of that name exists elsewhere; nothing is ever written
// past profile_name.
TEST_F(CommandLine, FirstArgumentIsANameNotAPath) {
    // Each name that is a path leads to a good profile under the name the
    // file layer would open if it took the path: DOS names are upper case on
    // disk, folder names included.
    for (const char* folder : {"sub", "SUB"}) {
        fs::create_directory(folder);
        write_bytes(fs::path(folder) / "JOHN.PRO", fixture_profile());
    }
    write_bytes(parent / "JOHN.PRO", fixture_profile());
    for (const char* file : {"JO HN.PRO", "JO*N.PRO", "A:B.PRO", "ABCDEFGH.PRO"})
        write_bytes(file, fixture_profile());
    std::string long_name(5000, 'a');
    const char* names[] = {"sub/john", "../john", "/tmp/john",          "jo hn",
                           "jo*n",     "",        "abcdefghijklmnopqr", long_name.c_str(),
                           "\xff\xfe", "a:b"};
    for (const char* name : names) {
        reset_system();
        freeze_at(1000);
        run_result r = run({name, "5"});
        ASSERT_EQ(r.how, waiting_for_key) << name;
        EXPECT_EQ(fake_row(12).substr(23, 33), "The file name you entered has NOT") << name;
        EXPECT_EQ(profile_name[0], '\0') << name;
        EXPECT_TRUE(fake_execs().empty()) << name;
    }
}

// The module, run code and flag are dropped with the profile: the
// create-or-retrieve screen waits for a name, the name field empty.
TEST_F(CommandLine, UnknownProfileLeadsToTheNameEntry) {
    run_result r = run({"nosuch", "5", "0", "1"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(fake_row(0).substr(68, 11), " [ CF 01 ] ");
    EXPECT_EQ(fake_row(10).substr(48, 21), "Your File :          ");
    EXPECT_EQ(fake_attr(10, 61), col_e1 >> 8);
    EXPECT_EQ(profile_name[0], '\0');
    EXPECT_EQ(current_module, 0);
    EXPECT_EQ(menu_flag, 0);
    EXPECT_FALSE(fs::exists("NOSUCH.PRO"));
    // Without a profile the flag is dropped: the title screen comes first.
    EXPECT_TRUE(title_was_shown());
}

TEST_F(CommandLine, NoArgumentsAtAll) {
    pass_title();
    char* argv[] = {nullptr};
    run_result r = run_argv(0, argv);
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(fake_row(0).substr(68, 11), " [ CF 01 ] ");
    EXPECT_TRUE(title_was_shown());
    EXPECT_EQ(fake_keys_left(), 0);
}

TEST_F(CommandLine, DamagedProfileEndsTheProgram) {
    bytes damaged = fixture_profile();
    damaged[29504] = 0;
    write_bytes("JOHN.PRO", damaged);
    fake_key(30000, ' ');
    run_result r = run({"john", "5"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(fake_execs().empty());
}

TEST_F(CommandLine, Listing2686ShowsTheNumbersAndWaits) {
    // The key read by the listing; then the main menu opens on module 5.
    fake_key(0, 'x');
    open_menu_list_at(1000);
    run_result r = run({"john", "5", "2686", "1"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(menu_label(), module_label(5));
    EXPECT_EQ(fake_keys_left(), 0);

    reset_system();
    run({"john", "5", "2686", "1"}); // no key: stops in the listing's wait
    EXPECT_EQ(fake_row(11).substr(30, 7), "      5");
    EXPECT_EQ(fake_row(12).substr(30, 7), "  2,686");
    EXPECT_EQ(fake_row(13).substr(30, 7), "      1");
    EXPECT_EQ(fake_attr(12, 36), col_cf >> 8);
    expect_cursor(24, 77);
}

TEST_F(CommandLine, PreProgramRunCodesGoToTheRunner) {
    // Set 3 came back and set 4 is empty: the runner stops the pre-program
    // with its notice, and the main menu follows on the empty set's module
    // (none: its list opens on group 1's first module).
    open_menu_list_at(20000); // after the notice
    run_result r = run({"john", "5", "9003", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(menu_label(), module_label(1));
    EXPECT_EQ(current_module, 0);
    EXPECT_EQ(run_code, 0);
    reset_system();
    freeze_at(1000);
    run({"john", "5", "9003", "0"});
    EXPECT_EQ(fake_row(12).substr(30, 18), "End of Pre-Program");
    EXPECT_EQ(fake_row(14).substr(27, 25), "Module = 0 is Encountered");
}
