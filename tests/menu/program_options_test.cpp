// The programs' own options, read before any screen: what each command line
// asks for, the refusals and the first reason told, the operands handed on as
// the program's own command line; and the start of a program on the test
// double: help, version and refusal on the right stream with the right
// status, -C moving into its folder, the terminal taken over only when the
// command line asks for a run.
#include "../support/system_reset.h"
#include "../support/temp_folder.h"

#include "menu/menu.h"
#include "pc/fake/pc_fake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Owns a command line in the form main receives. args keeps the strings alive and argv points into
// them, so a copied command would hold pointers into its source; a moved one stays right, because
// the vectors hand over their buffers.
struct command {
    std::vector<std::string> args; // after argv[0]
    std::vector<char*> argv;
    explicit command(std::vector<std::string> a) : args(std::move(a)) {
        // The insert shifts the strings already there, so their addresses are taken after it. The
        // name put first is "tv_sums", whichever program a test goes on to ask for.
        args.insert(args.begin(), "tv_sums");
        for (std::string& s : args)
            argv.push_back(s.data());
        // The closing null is part of argv but not of argc(): for {"john", "5"} argc() is 3 and
        // argv has 4 entries.
        argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(args.size()); }
};

// Collects what follows argv[0] in the command line handed on in the options. For "john 123 -C
// dir" that line has an argc of 3 and gives {"john", "123"}. The command that was read must still
// exist here, as the options point into it.
std::vector<std::string> operands(const program_options& o) {
    std::vector<std::string> out;
    for (int i = 1; i < o.argc; i++)
        out.push_back(o.argv[i]);
    EXPECT_EQ(o.argv[o.argc], nullptr);
    return out;
}

// Makes a pointer that may be null comparable: building a std::string from null is undefined.
// "(none)" also keeps an absent value apart from an empty one.
std::string text(const char* s) {
    return s != nullptr ? s : "(none)";
}

} // namespace

TEST(ProgramOptions, WhatEachCommandLineAsksFor) {
    struct {
        std::vector<std::string> args;
        int help, version;
        const char* folder;
        int report;
        const char* name;
        int all, csv;
        std::vector<std::string> operands;
    } cases[] = {
        {{}, 0, 0, nullptr, 0, nullptr, 0, 0, {}},
        {{"john", "123", "0", "1"}, 0, 0, nullptr, 0, nullptr, 0, 0, {"john", "123", "0", "1"}},
        // Negative numbers after the name are numbers, not options.
        {{"john", "5", "-7", "-1"}, 0, 0, nullptr, 0, nullptr, 0, 0, {"john", "5", "-7", "-1"}},
        {{"-h"}, 1, 0, nullptr, 0, nullptr, 0, 0, {}},
        {{"--help"}, 1, 0, nullptr, 0, nullptr, 0, 0, {}},
        {{"-V"}, 0, 1, nullptr, 0, nullptr, 0, 0, {}},
        {{"--version"}, 0, 1, nullptr, 0, nullptr, 0, 0, {}},
        {{"-C", "/tmp/class", "john"}, 0, 0, "/tmp/class", 0, nullptr, 0, 0, {"john"}},
        // Options after the operands count as well.
        {{"john", "123", "-C", "dir"}, 0, 0, "dir", 0, nullptr, 0, 0, {"john", "123"}},
        {{"--report", "john"}, 0, 0, nullptr, 1, "john", 0, 0, {}},
        {{"--report", "john", "--csv"}, 0, 0, nullptr, 1, "john", 0, 1, {}},
        {{"--report", "--all", "-C", "d", "--csv"}, 0, 0, "d", 1, nullptr, 1, 1, {}},
        {{"--csv", "--all", "--report"}, 0, 0, nullptr, 1, nullptr, 1, 1, {}},
        // Arguments after the fourth are left out, as they always were.
        {{"a", "1", "2", "3", "4", "5"}, 0, 0, nullptr, 0, nullptr, 0, 0, {"a", "1", "2", "3"}},
        // After "--" everything is an operand.
        {{"john", "--", "5", "-C"}, 0, 0, nullptr, 0, nullptr, 0, 0, {"john", "5", "-C"}},
    };
    for (auto& c : cases) {
        command cmd(c.args);
        std::string label = testing::PrintToString(c.args);
        program_options o = read_program_options(program_tv_sums, cmd.argc(), cmd.argv.data());
        EXPECT_STREQ(o.refusal, "") << label;
        EXPECT_EQ(o.help, c.help) << label;
        EXPECT_EQ(o.version, c.version) << label;
        EXPECT_EQ(text(o.folder), text(c.folder)) << label;
        EXPECT_EQ(o.report, c.report) << label;
        EXPECT_EQ(text(o.report_name), text(c.name)) << label;
        EXPECT_EQ(o.report_all, c.all) << label;
        EXPECT_EQ(o.csv, c.csv) << label;
        // Besides the operands themselves this checks the closing null, so the row with six
        // arguments also shows that the line cut to four ends properly.
        EXPECT_EQ(operands(o), c.operands) << label;
        EXPECT_STREQ(o.argv[0], "tv_sums") << label;
    }
}

TEST(ProgramOptions, RefusalsAndTheFirstReason) {
    struct {
        int16_t program;
        std::vector<std::string> args;
        const char* refusal;
    } cases[] = {
        {program_tv_sums, {"-x"}, "unknown option '-x'"},
        {program_tv_sums, {"-"}, "unknown option '-'"},
        {program_tv_sums, {"--helpx"}, "unknown option '--helpx'"},
        {program_tv_sums, {"-hV"}, "unknown option '-hV'"},
        {program_tv_sums, {"john", "-q", "-z"}, "unknown option '-q'"},
        // A control code in an argument never reaches the terminal.
        {program_tv_sums, {"-\x1b[2J"}, "unknown option '-?[2J'"},
        {program_tv_sums, {"-C"}, "option -C needs a folder"},
        {program_tv_sums, {"--report"}, "option --report needs a profile name or --all"},
        {program_tv_sums, {"--report", "-x"}, "unknown option '-x'"},
        {program_tv_sums, {"--report", "ann", "--all"},
         "option --report takes a profile name or --all, not both"},
        {program_tv_sums, {"--all"}, "option --all belongs to --report"},
        {program_tv_sums, {"john", "--csv"}, "option --csv belongs to --report"},
        {program_tv_sums, {"--report", "--all", "john"}, "a report takes no other argument: 'john'"},
        {program_tv_sums, {"-5"}, "a profile name never begins with '-': '-5'"},
        {program_tv_sums, {"--", "-john"}, "a profile name never begins with '-': '-john'"},
        // The module programs have only the help and the version.
        {sibling_elm, {"-C", "dir"}, "unknown option '-C'"},
        {sibling_hlp, {"--report", "john"}, "unknown option '--report'"},
        {sibling_upr, {"--", "-x", "5"}, "a profile name never begins with '-': '-x'"},
    };
    for (auto& c : cases) {
        command cmd(c.args);
        std::string label = testing::PrintToString(c.args);
        // The program decides which options exist: "-C dir" is read as a folder for
        // program_tv_sums and refused as unknown for sibling_elm.
        program_options o = read_program_options(c.program, cmd.argc(), cmd.argv.data());
        EXPECT_STREQ(o.refusal, c.refusal) << label;
    }
    // A module program's own command line, as the chain hands it over.
    command chain({"JOHN", "123", "9003", "-1"});
    program_options o = read_program_options(sibling_elm, chain.argc(), chain.argv.data());
    EXPECT_STREQ(o.refusal, "");
    EXPECT_EQ(operands(o), (std::vector<std::string>{"JOHN", "123", "9003", "-1"}));
}

TEST(ProgramOptions, EachProgramsHelpNamesItsModules) {
    EXPECT_NE(program_help(program_tv_sums).find("Usage: tv_sums [-C DIR] [file [module"),
              std::string::npos);
    struct {
        int16_t kind;
        const char* first_line;
        const char* runs;
    } cases[] = {
        {sibling_elm, "Usage: elm_q17.exe file module run-code flag\n", "the drill modules 1 to 200."},
        {sibling_upr, "Usage: upr_q17.exe file module run-code flag\n",
         "the drill modules 201 to 379."},
        {sibling_hlp, "Usage: hlp_q17.exe file module run-code flag\n",
         "the utilities 384, 386, 388 and 390."},
    };
    for (auto& c : cases) {
        std::string help = program_help(c.kind);
        // rfind with position 0 can match at the very start alone, so the result is 0 when the
        // help begins with this line and npos when the line stands further down.
        EXPECT_EQ(help.rfind(c.first_line, 0), 0u) << help;
        EXPECT_NE(help.find(c.runs), std::string::npos) << help;
    }
    // Every line of every help fits the terminal.
    const int16_t programs[] = {sibling_elm, sibling_upr, sibling_hlp, program_tv_sums};
    for (int16_t program : programs) {
        std::string help = program_help(program);
        // end gets its value in the condition before the body uses it. The length leaves out the
        // newline, and text behind the last newline would not be measured.
        for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos;
             start = end + 1)
            EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
        // The usage line after "<name>: " on standard error.
        std::string name = program == program_tv_sums ? "tv_sums" : sibling_file(program);
        // The 2 stands for the ": " between name and usage, so the line is measured as it appears:
        // the 7 characters of "tv_sums" leave 70 for its usage.
        EXPECT_LE(name.size() + 2 + std::string(program_usage(program)).size(), 79u)
            << program_usage(program);
    }
}

// start_program can change the current folder of the whole process, so these tests run in a
// temporary folder, which TearDown leaves even after a failed assertion.
class ProgramStart : public temp_folder_test {
  protected:
    void SetUp() override {
        enter_temp_folder("program_start_", "profiles");
        reset_system();
    }
    void TearDown() override { leave_temp_folder(); }

    // start_program ended with this status, or -1 when it returned (the
    // command line is kept: the options point into it).
    int start(int16_t program, std::vector<std::string> args) {
        // Assigned to the member, not to a local, because started points into it after the return.
        // The next call replaces the strings, so started is to be read before that.
        cmd = command(std::move(args));
        try {
            // When start_program ends by throwing, the assignment does not take place and started
            // keeps what it held before.
            started = start_program(program, cmd.argc(), cmd.argv.data());
        } catch (const fake_exit& e) {
            return e.status;
        }
        return -1;
    }
    command cmd{{}};
    program_options started = {};
};

TEST_F(ProgramStart, HelpVersionAndRefusalEndBeforeTheTerminal) {
    struct {
        int16_t program;
        std::vector<std::string> args;
        // 0 for an answered help or version, 2 for a refused command line, 1 for a folder that
        // cannot be entered.
        int status;
        std::string out;
        std::vector<std::string> err;
    } cases[] = {
        {program_tv_sums, {"--help"}, 0, program_help(program_tv_sums), {}},
        {program_tv_sums, {"-V"}, 0, "tv_sums " TV_VERSION "\n", {}},
        {sibling_upr, {"-h"}, 0, program_help(sibling_upr), {}},
        {sibling_hlp, {"--version"}, 0, "hlp_q17.exe " TV_VERSION "\n", {}},
        {program_tv_sums,
         {"-x"},
         2,
         "",
         {"unknown option '-x'", program_usage(program_tv_sums)}},
        // A refusal comes before the help.
        {program_tv_sums, {"--help", "-x"}, 2, "", {"unknown option '-x'", program_usage(program_tv_sums)}},
        {sibling_elm, {"-C", "d"}, 2, "", {"unknown option '-C'", program_usage(sibling_elm)}},
        {program_tv_sums,
         {"-C", "no-such-folder", "john"},
         1,
         "",
         {"cannot run in 'no-such-folder': No such file or directory"}},
    };
    for (auto& c : cases) {
        std::string label = testing::PrintToString(c.args);
        fake_reset();
        EXPECT_EQ(start(c.program, c.args), c.status) << label;
        EXPECT_EQ(fake_output(), c.out) << label;
        // A refusal takes two lines, the reason and the usage; the missing folder takes one, as
        // the command line itself was in order.
        EXPECT_EQ(fake_error_lines(), c.err) << label;
        EXPECT_EQ(fake_taken_over(), 0) << label;
        // The command has "tv_sums" as argv[0] in every row, yet a module program must give its
        // own file name, so the name has to come from the program's kind and not from the command
        // line.
        EXPECT_EQ(fake_program_name(), c.program == program_tv_sums ? "tv_sums" : sibling_file(c.program))
            << label;
    }
}

TEST_F(ProgramStart, MinusCRunsInTheFolderOfTheProfiles) {
    fs::create_directory("class");
    // Resolved before the start, since "class" is relative and would be looked up inside itself
    // after the move. canonical also resolves symbolic links, as the system may do in the path it
    // reports for the current folder.
    fs::path expected = fs::canonical("class");
    fake_reset();
    // An assertion rather than an expectation: started is filled just when start_program returns,
    // and the checks below read it.
    ASSERT_EQ(start(program_tv_sums, {"-C", "class", "john", "123"}), -1);
    EXPECT_EQ(fs::current_path(), expected);
    EXPECT_EQ(operands(started), (std::vector<std::string>{"john", "123"}));
    EXPECT_EQ(fake_taken_over(), 1);
    EXPECT_TRUE(fake_error_lines().empty());
    EXPECT_EQ(fake_output(), "");
}
