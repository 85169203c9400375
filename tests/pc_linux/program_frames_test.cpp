// The frame check: a drill session through the real pc/ layer on a
// pseudo-terminal, every frame compared with the video buffer in the
// reference terminal (frame_watch.h). This one binary is the test and the
// programs: run by ctest it is the test, which copies itself into a folder
// as tv_sums and elm_q17.exe and starts the copy named tv_sums on the
// pseudo-terminal; run under one of those names it is that program (its
// libraries, the real pc/ layer) with the watch compiled in, and tv_sums
// starts elm_q17.exe and elm_q17.exe starts tv_sums again through the real
// program replacement and hand-over.
//
// The session: the title, the main menu to module 43 ("Add 3"), the
// settings with F1's help pages and a refused entry on the error line, the
// time switched on; a wrong answer whose hint must stand whole while the
// clock goes on, Alt+F6's primes table and F1's help over the problem,
// an answer that is no number told at once on the hint rows, F5 and the answer,
// then F9 to the summary of the set so far, M back to tv_sums and F10.
#include "frame_watch.h"

#include "driver/driver.h"
#include "drill_program/drill_program.h"
#include "menu/menu.h"
#include "pc/pc.h"

#include "../support/profile_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using vterm_screen::emulator;

// ---- the session's steps ----

// The keys as an xterm sends them.
const char key_down[] = "\x1b[B";
const char key_enter_cr[] = "\r";
const char key_esc[] = "\x1b";
const char key_f1[] = "\x1bOP";
const char key_f5[] = "\x1b[15~";
const char key_f9[] = "\x1b[20~";
const char key_f10[] = "\x1b[21~";
const char key_alt_f6[] = "\x1b[17;3~";

bool shows(const emulator& e, int row, int col, const char* text) {
    return e.row_text(row).compare(static_cast<size_t>(col), std::strlen(text), text) == 0;
}

bool row_has(const emulator& e, int row, const char* text) {
    return e.row_text(row).find(text) != std::string::npos;
}

bool cursor_on_row(const emulator& e, int row) {
    return e.cursor().row == row;
}

// The main menu's label at the right of the title bar.
bool menu_label(const emulator& e, const char* what, int number) {
    char label[32];
    std::snprintf(label, sizeof label, "%s%7d", what, number);
    return shows(e, 0, 62, label) && shows(e, 1, 48, "Modules in Highlighted Group");
}

bool on_problem(const emulator& e, const char* of) {
    return row_has(e, 2, of) && row_has(e, 24, "Enter=check");
}

const char wrong_hint[] = "Not yet - look again.";

// The hint rows say the hint whole, from column 1.
std::string hint_whole(const emulator& e) {
    std::string want = " " + std::string(wrong_hint);
    want.resize(vterm_screen::cols, ' ');
    std::string row = e.row_text(21);
    return row == want ? "" : "row 21 reads \"" + row + "\"";
}

std::string clock_text(const emulator& e) {
    return e.row_text(20).substr(58);
}
std::string clock_at_hint; // the clock as the hint first showed

std::string keys(const char* k) {
    return k;
}

const session_step session[] = {
    {"tv_sums: the title's version page",
     [](const emulator& e) { return row_has(e, 21, "Tavorin Sums  - tm      Version 2.2"); },
     nullptr, [](const emulator&) { return keys("    "); }},
    {"the main menu on group 1", [](const emulator& e) { return menu_label(e, "Group  #", 1); },
     nullptr, [](const emulator&) { return keys(key_down); }},
    {"group 2", [](const emulator& e) { return menu_label(e, "Group  #", 2); }, nullptr,
     [](const emulator&) { return keys(key_down); }},
    {"group 3", [](const emulator& e) { return menu_label(e, "Group  #", 3); }, nullptr,
     [](const emulator&) { return keys(key_enter_cr); }},
    {"module 41", [](const emulator& e) { return menu_label(e, "Module #", 41); }, nullptr,
     [](const emulator&) { return keys(key_down); }},
    {"module 42", [](const emulator& e) { return menu_label(e, "Module #", 42); }, nullptr,
     [](const emulator&) { return keys(key_down); }},
    {"module 43", [](const emulator& e) { return menu_label(e, "Module #", 43); }, nullptr,
     [](const emulator&) { return keys(key_enter_cr); }},
    // Handed over to elm_q17.exe.
    {"elm_q17.exe: the settings, in the set's size",
     [](const emulator& e) {
         return shows(e, 5, 10, "Skill level (Up and Down to choose):") && cursor_on_row(e, 14);
     },
     nullptr, [](const emulator&) { return keys(key_f1); }},
    {"help page 1", [](const emulator& e) { return row_has(e, 2, "Characters allowed to modify"); },
     nullptr, [](const emulator&) { return keys(" "); }},
    {"help page 2", [](const emulator& e) { return row_has(e, 2, "cause an EXIT"); }, nullptr,
     [](const emulator&) { return keys(" "); }},
    {"help page 3",
     [](const emulator& e) { return row_has(e, 21, "Enter any key to return to input phase:"); },
     nullptr, [](const emulator&) { return keys(" "); }},
    {"the settings again",
     [](const emulator& e) {
         return shows(e, 5, 10, "Skill level") && shows(e, 14, 40, "10") && cursor_on_row(e, 14);
     },
     nullptr, [](const emulator&) { return keys(key_esc); }},
    {"the set's size emptied", [](const emulator& e) { return shows(e, 14, 40, "  "); }, nullptr,
     [](const emulator&) { return keys("3\r"); }},
    {"the time field",
     [](const emulator& e) { return shows(e, 14, 40, "3 ") && cursor_on_row(e, 16); }, nullptr,
     [](const emulator&) { return keys(key_esc); }},
    {"the time field emptied", [](const emulator& e) { return shows(e, 16, 40, "  "); }, nullptr,
     [](const emulator&) { return keys("5\r"); }},
    {"the error line refuses 5",
     [](const emulator& e) { return shows(e, 23, 2, "Type 1 to show the time, 0 not to."); },
     nullptr, [](const emulator&) { return keys(" "); }},
    {"the error line gone, the time field again",
     [](const emulator& e) { return !row_has(e, 23, "Type 1") && cursor_on_row(e, 16); }, nullptr,
     [](const emulator&) { return keys(key_esc); }},
    {"the time field emptied again", [](const emulator& e) { return shows(e, 16, 40, "  "); },
     nullptr, [](const emulator&) { return keys("1\r"); }},
    {"problem 1 with the clock",
     [](const emulator& e) {
         return on_problem(e, "Problem 1 of 3") && shows(e, 20, 58, "Time 0 min");
     },
     nullptr, [](const emulator&) { return keys("1000\r"); }},
    {"the hint of a wrong answer",
     [](const emulator& e) {
         return shows(e, 20, 1, "Try 2 of 3") && row_has(e, 21, "look again");
     },
     nullptr,
     [](const emulator& e) {
         clock_at_hint = clock_text(e);
         return std::string();
     }},
    {"the clock goes on under the hint",
     [](const emulator& e) { return clock_text(e) != clock_at_hint; }, hint_whole,
     [](const emulator&) { return keys(key_alt_f6); }},
    {"the primes table, page 1",
     [](const emulator& e) {
         return row_has(e, 0, "page 1 of 2") && shows(e, 24, 2, "Hit any key");
     },
     nullptr, [](const emulator&) { return keys(" "); }},
    {"the primes table, page 2",
     [](const emulator& e) {
         return row_has(e, 0, "page 2 of 2") && shows(e, 24, 2, "Hit any key");
     },
     nullptr, [](const emulator&) { return keys(" "); }},
    {"the problem again, under its hint",
     [](const emulator& e) {
         return on_problem(e, "Problem 1 of 3") && row_has(e, 21, "look again");
     },
     hint_whole, [](const emulator&) { return keys(key_f1); }},
    {"the drill's own page over the problem",
     [](const emulator& e) { return row_has(e, 4, "What this drill asks"); }, nullptr,
     [](const emulator&) { return keys(" "); }},
    {"help page 1 over the problem",
     [](const emulator& e) { return row_has(e, 2, "Characters allowed to modify"); }, nullptr,
     [](const emulator&) { return keys(" "); }},
    {"help page 2 over the problem",
     [](const emulator& e) { return row_has(e, 2, "cause an EXIT"); }, nullptr,
     [](const emulator&) { return keys(" "); }},
    {"help page 3 over the problem",
     [](const emulator& e) { return row_has(e, 21, "Enter any key to return to input phase:"); },
     nullptr, [](const emulator&) { return keys(" "); }},
    {"the problem again", [](const emulator& e) { return on_problem(e, "Problem 1 of 3"); },
     hint_whole, [](const emulator&) { return keys("1x\r"); }},
    {"the hint rows tell at once that 1x is no number",
     [](const emulator& e) {
         return on_problem(e, "Problem 1 of 3") && row_has(e, 21, "Type a whole number");
     },
     nullptr, [](const emulator&) { return keys(key_esc); }},
    {"the field emptied",
     [](const emulator& e) {
         for (int row = 5; row <= 18; row++)
             if (row_has(e, row, "1x")) return false;
         return true;
     },
     nullptr, [](const emulator&) { return keys(key_f5); }},
    {"the answer shown", [](const emulator& e) { return shows(e, 21, 1, "The answer is "); },
     nullptr,
     [](const emulator& e) {
         std::string row = e.row_text(21);
         size_t from = std::strlen(" The answer is ");
         return row.substr(from, row.find('.', from) - from) + "\r";
     }},
    {"problem 2", [](const emulator& e) { return on_problem(e, "Problem 2 of 3"); }, nullptr,
     [](const emulator&) { return keys(key_f9); }},
    {"the summary of the set so far", [](const emulator& e) { return row_has(e, 2, "Set finished"); },
     nullptr, [](const emulator&) { return keys("M"); }},
    // Handed back to tv_sums.
    {"tv_sums: the main menu on the module's group",
     [](const emulator& e) { return menu_label(e, "Group  #", 3); }, nullptr,
     [](const emulator&) { return keys(key_f10); }},
};
constexpr int session_steps = sizeof session / sizeof session[0];

// ---- the test: the session on a pseudo-terminal ----

// The descriptor of the master side in the programs.
constexpr int master_fd = 100;

// Waits for the child at most timeout_ms; kills it after that. Its wait
// status, or -1 when it had to be killed.
int wait_for(pid_t child, int timeout_ms) {
    for (int waited = 0;; waited += 50) {
        int status = 0;
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return status;
        if (done < 0 && errno != EINTR) return -1;
        if (waited >= timeout_ms) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(50 * 1000);
    }
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tv-frames-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directory(root / "bin");
        fs::create_directory(root / "profiles");
        fs::create_directory(root / "watch");
        fs::path self = fs::read_symlink("/proc/self/exe");
        fs::copy_file(self, root / "bin" / "tv_sums");
        fs::copy_file(self, root / "bin" / "elm_q17.exe");
        std::vector<uint8_t> profile = fixture_profile();
        std::ofstream(root / "profiles" / "JOHN.PRO", std::ios::binary)
            .write(reinterpret_cast<const char*>(profile.data()),
                   static_cast<std::streamsize>(profile.size()));
    }
    void TearDown() override { fs::remove_all(root); }

    // tv_sums john on a new 80x25 pseudo-terminal; its wait status.
    int run_session(int timeout_ms) {
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -2;
        std::string slave_name = ptsname(master);
        winsize size = {};
        size.ws_row = 25;
        size.ws_col = 80;
        ioctl(master, TIOCSWINSZ, &size);
        std::string program = (root / "bin" / "tv_sums").string();
        std::string profiles = (root / "profiles").string();
        std::vector<std::string> env = {
            "PATH=/usr/bin:/bin",
            "HOME=" + root.string(),
            "TERM=xterm-256color",
            "LANG=C.UTF-8",
            "TV_SUMS_SOUND=bell",
            std::string(frame_watch_folder_variable) + "=" + (root / "watch").string(),
            std::string(frame_watch_master_variable) + "=" + std::to_string(master_fd),
        };
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char name[] = "tv_sums", student[] = "john";
        char* argv[] = {name, student, nullptr};
        pid_t child = fork();
        if (child < 0) return -2;
        if (child == 0) {
            // A session of its own, whose controlling terminal is the slave.
            setsid();
            int slave = open(slave_name.c_str(), O_RDWR);
            if (slave < 0) _exit(120);
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            dup2(slave, STDOUT_FILENO);
            dup2(slave, STDERR_FILENO);
            if (slave > STDERR_FILENO) close(slave);
            dup2(master, master_fd);
            close(master);
            if (chdir(profiles.c_str()) != 0) _exit(121);
            execve(program.c_str(), argv, envp.data());
            _exit(122);
        }
        close(master);
        return wait_for(child, timeout_ms);
    }

    fs::path root;
};

TEST_F(ProgramFrames, DrillSessionFromTheMenuAndBack) {
    int status = run_session(400000);
    std::string report = read_text(root / "watch" / frame_watch_report);
    std::string step = read_text(root / "watch" / frame_watch_step);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << report;
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
    // Every step of the session was played, and nothing was found wrong.
    EXPECT_EQ(std::atoi(step.c_str()), session_steps) << report;
    EXPECT_EQ(report.find("failure"), std::string::npos) << report;
    // The three programs of the chain each compared frames, and both
    // replacements handed a true picture over.
    std::vector<std::string> images;
    std::istringstream lines(report);
    int hand_overs = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("hand-over checked: 0 differences", 0) == 0) hand_overs++;
        long frames = 0;
        char role[32];
        if (std::sscanf(line.c_str(), "image %31[^:]: %ld frames written", role, &frames) == 2) {
            EXPECT_GT(frames, 0) << line;
            images.push_back(role);
        }
    }
    EXPECT_EQ(images, (std::vector<std::string>{"tv_sums", "elm_q17.exe", "tv_sums"})) << report;
    EXPECT_EQ(hand_overs, 2) << report;
    std::printf("%s", report.c_str());
}

} // namespace

// The test, or under the name of a program of the chain, that program
// watched.
int main(int argc, char** argv) {
    std::string name = fs::path(argv[0]).filename().string();
    if (name == "tv_sums" && frame_watch_begin("tv_sums", session, session_steps)) {
        dos_start("tv_sums", "");
        dos_take_over();
        return tv_main(argc, argv);
    }
    if (name == "elm_q17.exe" && frame_watch_begin("elm_q17.exe", session, session_steps)) {
        dos_start("elm_q17.exe", "");
        dos_take_over();
        sibling_begin(sibling_elm, argc, argv);
        run_drill();
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
