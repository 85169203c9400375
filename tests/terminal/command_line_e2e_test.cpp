// tv_sums's own options end to end, with the real programs: a refused command
// line (status 2, the reason and the usage line on standard error, nothing on
// the terminal), -C DIR running in the folder of the profiles, the report
// printed without a byte of screen and without touching a file, and the
// desktop entry's command making its folder and starting tv_sums in it.
#include "install_journey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The Exec line of a desktop entry as its argument vector: the value's
// escapes undone, then split at blanks, a double-quoted argument taken
// whole as desktop entries quote it.
std::vector<std::string> desktop_exec(const fs::path& entry) {
    std::vector<std::string> lines = read_lines(entry);
    std::string value;
    for (const std::string& line : lines)
        if (line.rfind("Exec=", 0) == 0) value = line.substr(5);
    std::string text;
    for (size_t i = 0; i < value.size(); i++) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            char next = value[++i];
            text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            text += value[i];
        }
    }
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size() &&
            std::string("\"`$\\").find(text[i + 1]) != std::string::npos) {
            current += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !current.empty()) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.empty()) args.push_back(current);
    return args;
}

// The profile "ann" with scores of two modules.
bytes scored_profile() {
    return changed_profile([](profile_record& r) {
        set_student_name(r, "Ann");
        set_life_right(r, 123, 3);
        set_life_wrong(r, 123, 1);
        set_module_mark(r, 123, 2);
    });
}

} // namespace

TEST_F(DriverEndToEnd, RefusedCommandLinesSayWhyOnStandardError) {
    struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"-x"}, "tv_sums: unknown option '-x'"},
        {{"john", "--colour"}, "tv_sums: unknown option '--colour'"},
        {{"-C"}, "tv_sums: option -C needs a folder"},
        {{"--csv"}, "tv_sums: option --csv belongs to --report"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.reason);
        tmux_screen one;
        tmux_options options;
        options.record_output = true;
        std::string command = "exec '" + (bin / "tv_sums").string() + "'";
        for (const std::string& a : c.args)
            command += " '" + a + "'";
        // Standard output to a file: only standard error reaches the pane.
        ASSERT_TRUE(one.start({"sh", "-c", command + " > out"}, options));
        EXPECT_EQ(one.wait_exit(), 2);
        std::string wanted = std::string(c.reason) +
                             "\r\ntv_sums: usage: tv_sums [options] [file [module [run-code "
                             "[flag]]]]; see --help\r\n";
        EXPECT_TRUE(wait_until([&] { return one.read_file("output").size() >= wanted.size(); }));
        EXPECT_EQ(one.read_file("output"), wanted);
        EXPECT_EQ(one.read_file("out"), "");
        EXPECT_EQ(one.read_file("stty_after"), one.read_file("stty_before"));
    }
}

TEST_F(DriverEndToEnd, MinusCRunsInTheFolderOfTheProfiles) {
    install_siblings();
    fs::path other = root / "class";
    fs::create_directory(other);
    write_bytes(other / "ANN.PRO", scored_profile());
    // The pane's own folder has no ANN.PRO: the menu can only open on the
    // one in class/, and the sibling is started in that folder too.
    start({"-C", other.string(), "ann", "123"});
    pass_title(screen);
    ASSERT_TRUE(wait_for_record(1)) << screen.screen_text();
    EXPECT_EQ(record_argv(1), (std::vector<std::string>{"elm_q17.exe", "ann", "123", "0", "0"}));
    // The sibling copied ANN.PRO from its own folder, which is class/.
    EXPECT_EQ(read_bytes(records / "run1.pro"), scored_profile());
    EXPECT_FALSE(fs::exists(profiles / "ANN.PRO"));
}

TEST_F(DriverEndToEnd, TheReportIsPrintedWithoutAScreenOrAWrite) {
    fs::path other = root / "class";
    fs::create_directory(other);
    write_bytes(other / "ANN.PRO", scored_profile());
    bytes damaged = fixture_profile();
    damaged[29504] = 0;
    write_bytes(other / "BOB.PRO", damaged);
    std::string program = (bin / "tv_sums").string();
    const std::string csv = "profile,student,module,name,right,wrong,per cent,grade,level,last played\n"
                            "ANN,Ann,5,Count Forward,3,0,100.000%,A+,1,\n"
                            "ANN,Ann,123,Multiply by 2 (x 2),3,1,75.000%,C,2,\n";
    std::string output;
    EXPECT_EQ(run_command("'" + program + "' -C '" + other.string() +
                              "' --report --all --csv 2>/dev/null",
                          &output),
              1);
    EXPECT_EQ(output, csv);
    EXPECT_EQ(run_command("'" + program + "' -C '" + other.string() +
                              "' --report --all --csv 2>&1 >/dev/null",
                          &output),
              1);
    EXPECT_EQ(output, "tv_sums: BOB.PRO: the profile is damaged (not a whole profile, or its check "
                      "word is wrong), so it is not reported\n");
    // On the terminal: the table and not a byte more, the terminal as it was.
    tmux_options options;
    options.record_output = true;
    ASSERT_TRUE(screen.start({program, "-C", other.string(), "--report", "ann"}, options));
    EXPECT_EQ(screen.wait_exit(), 0);
    std::string wanted =
        "ANN: Ann\r\n"
        "Module  Name                            Right  Wrong Per cent  Grade Level  Last played\r\n"
        "     5  Count Forward                       3      0 100.000%  A+        1\r\n"
        "   123  Multiply by 2 (x 2)                 3      1  75.000%  C         2\r\n";
    EXPECT_TRUE(wait_until([&] { return screen.read_file("output").size() >= wanted.size(); }));
    EXPECT_EQ(screen.read_file("output"), wanted);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    EXPECT_EQ(read_bytes(other / "ANN.PRO"), scored_profile());
    EXPECT_EQ(read_bytes(other / "BOB.PRO"), damaged);
}

// The desktop entry's command, as a desktop runs it: the folder of the
// profiles made where XDG_DATA_HOME says (an absolute one only), for its
// owner alone, and tv_sums started in it.
TEST_F(DriverEndToEnd, TheDesktopEntryMakesItsFolderAndRunsThere) {
    std::vector<std::string> exec = desktop_exec(fs::path(TV_SOURCE_DIR) / "data/tv_sums.desktop");
    ASSERT_GE(exec.size(), 3u);
    EXPECT_EQ(exec[0], "sh");
    fs::path home = root / "home";
    fs::create_directory(home);
    struct {
        const char* xdg_data_home; // null: unset
        fs::path folder;
    } cases[] = {
        {nullptr, home / ".local/share/tv_sums"},
        {"", home / ".local/share/tv_sums"},
        {"relative/data", home / ".local/share/tv_sums"},
        {"/ROOT/data", root / "data/tv_sums"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdg_data_home ? c.xdg_data_home : "(unset)");
        fs::remove_all(home / ".local");
        fs::remove_all(root / "data");
        tmux_screen one;
        tmux_options options;
        options.env = {{"HOME", home.string()},
                       {"PATH", bin.string() + ":/usr/bin:/bin"}};
        std::string xdg = c.xdg_data_home ? c.xdg_data_home : "";
        if (xdg.rfind("/ROOT", 0) == 0) xdg = root.string() + xdg.substr(5);
        if (c.xdg_data_home) options.env.push_back({"XDG_DATA_HOME", xdg});
        ASSERT_TRUE(one.start(exec, options));
        pass_title(one);
        ASSERT_TRUE(one.wait_for_text("[ CF 01 ]")) << one.screen_text();
        struct stat st;
        ASSERT_EQ(stat(c.folder.c_str(), &st), 0) << c.folder;
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        int pid = one.program_pid();
        ASSERT_GT(pid, 0);
        EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd"), c.folder);
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
    }
}
