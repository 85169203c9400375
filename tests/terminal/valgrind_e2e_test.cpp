// One journey of the real programs under valgrind's memcheck, in tmux at
// 80x25: tv_sums past its title to the menu, the drill "Multiply by 2" in
// elm_q17.exe for a set of three with a miss, back to the menu with M,
// module 383 (a save and its tone) and F10. The tones go through ALSA into a
// file. valgrind follows each program into the next (they replace one another
// in one process) and writes a log for each; every error it finds is marked
// in its log, and a leak at the end is an error. The known blocks of
// libasound's configuration are suppressed by tests/terminal/valgrind.supp,
// each named there. valgrind makes the programs many times slower, so the
// test runs only where TV_VALGRIND is set (CI does so in a step of its own).
#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// valgrind is slow to start and the programs slower under it.
constexpr int valgrind_timeout_ms = 180000;

const char error_begin[] = "memcheck-error-begin";

// The logs in folder whose name begins with "valgrind.", each as its text.
std::vector<std::pair<std::string, std::string>> logs_in(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (name.rfind("valgrind.", 0) != 0) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({name, text.str()});
    }
    return out;
}

class Valgrind : public DriverEndToEnd {
  protected:
    // A script at path that runs program under memcheck with its arguments,
    // its log a new file of the logs folder, numbered in the order of the
    // starts.
    void write_starter(const fs::path& path, const fs::path& program) {
        std::string suppressions = std::string(TV_TESTS_DIR) + "/terminal/valgrind.supp";
        std::ofstream(path) << "#!/bin/sh\n"
                            << "n=$(ls '" << logs.string() << "' | wc -l)\n"
                            << "exec valgrind --quiet --leak-check=full"
                            << " --show-leak-kinds=definite,indirect,possible"
                            << " --errors-for-leak-kinds=definite,indirect,possible"
                            << " --error-markers=" << error_begin << ",memcheck-error-end"
                            << " --suppressions='" << suppressions << "'"
                            << " --log-file='" << logs.string() << "'/valgrind.$n."
                            << program.filename().string() << " '" << program.string()
                            << "' \"$@\"\n";
        fs::permissions(path, fs::perms::owner_all);
    }
    fs::path logs;
};

TEST_F(Valgrind, JourneyFromTheDriverToADrillAndBackIsClean) {
    if (std::getenv("TV_VALGRIND") == nullptr) GTEST_SKIP() << "TV_VALGRIND is not set";
    write_bytes(profiles / "JOHN.PRO", changed_profile([](profile_record& r) {
                    set_module_mark(r, 123, 2);
                    set_module_count(r, 123, 3);
                }));
    logs = root / "logs";
    fs::create_directory(logs);
    // Each program finds the others beside itself: tv_sums in one folder
    // with a starter of elm_q17.exe, elm_q17.exe in another with a starter of
    // tv_sums, each starter running its program under valgrind.
    fs::path drivers = root / "drivers", drills = root / "drills";
    fs::create_directories(drivers);
    fs::create_directories(drills);
    fs::copy_file(TV_SUMS_PATH, drivers / "tv_sums");
    fs::copy_file(ELM_Q17_PATH, drills / "elm_q17.exe");
    write_starter(drivers / "elm_q17.exe", drills / "elm_q17.exe");
    write_starter(drills / "tv_sums", drivers / "tv_sums");
    write_starter(bin / "tv_sums.valgrind", drivers / "tv_sums");
    // The tones go through ALSA, into a file.
    std::ofstream(root / "asound.conf")
        << "pcm.!default {\n"
           "    type file\n"
           "    slave.pcm \"quiet\"\n"
           "    file \""
        << (root / "tones.wav").string()
        << "\"\n"
           "    format \"wav\"\n"
           "}\n"
           "pcm.quiet { type null }\n";
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"},
                   {"TV_SUMS_SOUND", "alsa"},
                   {"ALSA_CONFIG_PATH", (root / "asound.conf").string()}};
    ASSERT_TRUE(screen.start({(bin / "tv_sums.valgrind").string(), "john"}, options));

    ASSERT_TRUE(screen.wait_for(
        [](const tmux_capture& c) {
            return c.row_text(21).find("Tavorin Sums  - tm      Version 2.2") != std::string::npos;
        },
        valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"Space", "Space", "Space", "Space"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) { return menu_shows(c, 1); },
                                valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"Down", "Down", "Down", "Down", "Down", "Down", "Enter", "Down", "Down"});
    std::string label = menu_label("Module #", 123);
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return label_shows(c, label); },
                                valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"Enter"});
    ASSERT_TRUE(
        screen.wait_for_text("Skill level (Up and Down to choose):", valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"Enter", "Enter"});
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(screen.wait_for_text("Problem " + std::to_string(problem) + " of 3",
                                         valgrind_timeout_ms))
            << screen.screen_text();
        long a = 0, b = 0;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); },
                                    valgrind_timeout_ms))
            << screen.screen_text();
        if (problem == 2) {
            screen.send_text("1000");
            screen.send_keys({"Enter"});
            ASSERT_TRUE(screen.wait_for_text("Try 2 of 3", valgrind_timeout_ms))
                << screen.screen_text();
        }
        screen.send_text(std::to_string(a * b));
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished", valgrind_timeout_ms)) << screen.screen_text();
    screen.send_keys({"m"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) { return menu_shows(c, 7); },
                                valgrind_timeout_ms))
        << screen.screen_text();
    // Module 383 saves and sounds a tone, so that the last program has ALSA
    // loaded when memcheck looks for leaks at its end: it opens the file of
    // the tones afresh.
    fs::remove(root / "tones.wav");
    screen.send_keys({"End", "Enter"});
    std::string save_label = menu_label("Module #", 381);
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return label_shows(c, save_label); },
                                valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"Down", "Down"});
    save_label = menu_label("Module #", 383);
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return label_shows(c, save_label); },
                                valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Scores Have Been ZERO'd Out", valgrind_timeout_ms))
        << screen.screen_text();
    ASSERT_TRUE(screen.wait_for(
        [](const tmux_capture& c) {
            return c.row_text(23).find("ZERO'd Out") == std::string::npos && menu_shows(c, 1);
        },
        valgrind_timeout_ms))
        << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(valgrind_timeout_ms), 0);
    EXPECT_TRUE(fs::exists(root / "tones.wav"));

    profile_record r = stored_record(profiles / "JOHN.PRO");
    EXPECT_EQ(life_right(r, 123), 2.0);
    EXPECT_EQ(life_wrong(r, 123), 1.0);

    // A log for tv_sums, elm_q17.exe and tv_sums again, none with an error.
    std::vector<std::pair<std::string, std::string>> found = logs_in(logs);
    std::string names;
    for (const auto& log : found)
        names += log.first + " ";
    EXPECT_GE(found.size(), 3u) << names;
    std::printf("memcheck logs: %s\n", names.c_str());
    for (const auto& [name, text] : found)
        EXPECT_EQ(text.find(error_begin), std::string::npos) << name << ":\n" << text;
}

} // namespace
