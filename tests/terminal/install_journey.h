// One journey through installed programs, as a child makes it: tv_sums with
// a profile, past its title to the main menu, "Multiply by 2" chosen, a set
// of three answered in elm_q17.exe, and back in tv_sums's menu on the
// module's group; then F10. The profile keeps the three answers. Shared by
// the install into a temporary folder and the Debian package's test, and the
// commands they run to install and remove.
#pragma once

#include "driver_e2e.h"

#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>

// Runs a shell command; its exit status, with its standard output in
// *output.
inline int run_command(const std::string& command, std::string* output) {
    output->clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output->append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// tv_sums (the installed file) in a pane whose folder holds JOHN.PRO, with a
// PATH that holds none of the programs: they must find each other where
// they were installed.
inline void drill_journey(const std::string& tv_sums) {
    tmux_screen screen;
    fs::path profiles = screen.folder();
    write_bytes(profiles / "JOHN.PRO", fixture_profile());
    tmux_options options;
    options.env = {{"PATH", "/usr/bin:/bin"}};
    ASSERT_TRUE(screen.start({tv_sums, "john"}, options));
    pass_title(screen);
    expect_menu_on(screen, 1);
    screen.send_keys({"Down", "Down", "Down", "Down", "Down", "Down", "Enter", "Down", "Down"});
    expect_label_on(screen, "Module #", 123);
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):")) << screen.screen_text();
    screen.send_keys({"Escape"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 14, 40, 2) == "  ";
    })) << screen.screen_text();
    screen.send_keys({"3", "Enter", "Enter"});
    for (int problem = 1; problem <= 3; problem++) {
        ASSERT_TRUE(screen.wait_for_text("Problem " + std::to_string(problem) + " of 3"))
            << screen.screen_text();
        long a = 0, b = 0;
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return read_product(c, &a, &b); }))
            << screen.screen_text();
        screen.send_text(std::to_string(a * b));
        screen.send_keys({"Enter"});
    }
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    screen.send_keys({"m"});
    expect_menu_on(screen, 7);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    bytes saved = read_bytes(profiles / "JOHN.PRO");
    ASSERT_EQ(saved.size(), static_cast<size_t>(profile_size));
    profile_record r;
    std::memcpy(r.bytes, saved.data(), profile_size);
    EXPECT_EQ(life_right(r, 123), 3.0);
    EXPECT_EQ(history_entry(r, 0).module, 123);
}
