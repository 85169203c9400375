// tv_sums --report: the lifetime scores of one profile and of a whole folder,
// as a table and as CSV: which modules have a row, each value of a row (the
// per cent and grade as the score pages give them, the level last used, the
// date of the newest set in the history), a damaged, missing or unreadable
// profile told on standard error while the others are still reported, and
// never a file written or a screen drawn.
#include "driver_support.h"

#include "menu/menu.h"

namespace {

// Ann: modules 5 (the fixture's: 3 right, level 1), 1, 123 and 363 answered;
// 123 twice in the history, the newest on 2026-12-30; module 1 not in it. A
// utility and a reserved slot with scores in their slots never show.
bytes ann_profile() {
    return changed_profile([](profile_record& r) {
        set_student_name(r, "Ann Lee");
        set_life_right(r, 1, 9);
        set_life_wrong(r, 1, 1);
        set_module_mark(r, 1, 2);
        set_life_right(r, 123, 59);
        set_life_wrong(r, 123, 41);
        set_module_mark(r, 123, 3);
        set_life_right(r, 363, 12);
        set_life_right(r, 381, 4); // a utility
        set_life_right(r, 12, 4);  // no module
        add_history(r, {123, 4, 1, 20250101.0, 1705.0, 80.0});
        add_history(r, {5, 3, 0, 20260704.0, 900.0, 30.0});
        add_history(r, {123, 5, 0, 20261230.0, 1705.0, 80.0});
    });
}

const char* const ann_table =
    "ANN: Ann Lee\n"
    "Module  Name                            Right  Wrong Per cent  Grade Level  Last played\n"
    "     1  How Many                            9      1  90.000%  A         2\n"
    "     5  Count Forward                       3      0 100.000%  A+        1  2026-07-04\n"
    "   123  Multiply by 2 (x 2)                59     41  59.000%  D Q       3  2026-12-30\n"
    "   363  (\xFB" "a/\xFB" "b)                            12      0 100.000%  A+\n";

class Report : public driver_run {
  protected:
    // One report: its exit status, with standard output and the lines of
    // standard error.
    int report(std::vector<std::string> args) {
        args.insert(args.begin(), "tv_sums");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        program_options o = read_program_options(program_tv_sums, static_cast<int>(args.size()),
                                                  argv.data());
        EXPECT_STREQ(o.refusal, "");
        EXPECT_EQ(o.report, 1);
        return print_report(o);
    }
};

} // namespace

TEST_F(Report, OneProfileAsATable) {
    write_bytes("ANN.PRO", ann_profile());
    EXPECT_EQ(report({"--report", "ann"}), 0);
    EXPECT_EQ(fake_output(), ann_table);
    EXPECT_TRUE(fake_error_lines().empty());
    // Nothing written, nothing drawn.
    EXPECT_EQ(read_bytes("ANN.PRO"), ann_profile());
    EXPECT_EQ(fake_row(0), std::string(80, ' '));
    EXPECT_TRUE(fake_execs().empty());
}

TEST_F(Report, AFolderAsCsvWithADamagedProfileLeftOut) {
    write_bytes("ANN.PRO", ann_profile());
    bytes damaged = fixture_profile();
    damaged.resize(20000);
    write_bytes("BOB.PRO", damaged);
    // A name with a comma, a quote and a formula's sign; a file found
    // whatever the case of its name.
    write_bytes("cy.pro", changed_profile([](profile_record& r) {
                    set_student_name(r, "=Cy \"the kid\", jr");
                    set_life_wrong(r, 5, 7);
                }));
    write_bytes("NOTES.TXT", fixture_profile());
    EXPECT_EQ(report({"--report", "--all", "--csv"}), 1);
    EXPECT_EQ(fake_output(),
              "profile,student,module,name,right,wrong,per cent,grade,level,last played\n"
              "ANN,Ann Lee,1,How Many,9,1,90.000%,A,2,\n"
              "ANN,Ann Lee,5,Count Forward,3,0,100.000%,A+,1,2026-07-04\n"
              "ANN,Ann Lee,123,Multiply by 2 (x 2),59,41,59.000%,D Q,3,2026-12-30\n"
              "ANN,Ann Lee,363,(\xFB" "a/\xFB" "b),12,0,100.000%,A+,,\n"
              "CY,\"'=Cy \"\"the kid\"\", jr\",5,Count Forward,3,7,30.000%,D Q,1,\n");
    EXPECT_EQ(fake_error_lines(),
              (std::vector<std::string>{"BOB.PRO: the profile is damaged (not a whole profile, or "
                                        "its check word is wrong), so it is not reported"}));
    EXPECT_EQ(read_bytes("BOB.PRO"), damaged);
}

TEST_F(Report, AFolderAsTablesOneUnderTheOther) {
    write_bytes("ANN.PRO", ann_profile());
    write_bytes("DAN.PRO", changed_profile([](profile_record& r) {
                    set_student_name(r, "Dan");
                    set_life_right(r, 5, 0);
                }));
    EXPECT_EQ(report({"--report", "--all"}), 0);
    EXPECT_EQ(fake_output(), std::string(ann_table) +
                                 "\n"
                                 "DAN: Dan\n"
                                 "Module  Name                            Right  Wrong Per cent  "
                                 "Grade Level  Last played\n");
}

TEST_F(Report, WhatKeepsAProfileFromTheReport) {
    write_bytes("ANN.PRO", ann_profile());
    bytes wrong_check = ann_profile();
    wrong_check[29504] = 0x60;
    write_bytes("EVE.PRO", wrong_check);
    struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--report", "zed"}, "ZED.PRO: no such profile in this folder"},
        {{"--report", "eve"},
         "EVE.PRO: the profile is damaged (not a whole profile, or its check word is wrong), so "
         "it is not reported"},
        {{"--report", "../profiles/ann"},
         "'../profiles/ann' is a path: a profile is named without its folder (-C DIR names the "
         "folder)"},
        {{"--report", "/tmp/ann"},
         "'/tmp/ann' is a path: a profile is named without its folder (-C DIR names the folder)"},
        {{"--report", "a*b"}, "A*B.PRO: no such profile in this folder"},
        {{"--report", "abcdefghijklmnopqrstu"},
         "ABCDEFGHIJKLMNOPQRSTU.PRO: no such profile in this folder"},
    };
    for (auto& c : cases) {
        std::string label = c.args[1];
        fake_reset();
        EXPECT_EQ(report(c.args), 1) << label;
        EXPECT_EQ(fake_output(), "") << label;
        EXPECT_EQ(fake_error_lines(), std::vector<std::string>{c.error}) << label;
    }
    fake_reset();
    fake_fail_next_read();
    EXPECT_EQ(report({"--report", "ann"}), 1);
    EXPECT_EQ(fake_output(), "");
    EXPECT_EQ(fake_error_lines(), std::vector<std::string>{"ANN.PRO: the profile cannot be read"});
}
