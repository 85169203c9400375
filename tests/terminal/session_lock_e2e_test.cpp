// One session per profile, in two panes on one folder of profiles: while
// pane A works on JOHN.PRO (in the menu, in a drill program, back in the menu
// after a hand-over and a return), pane B is told that the file is in use
// and asked for another name, whether it names the profile on the command
// line or on the create-or-retrieve screen, and also while A is still making
// it; a module program started on it says so and ends with status 1. Once A has ended, B gets in. JOHN.PRO is
// never touched by B.
#include "driver_e2e.h"
#include "terminal_golden.h"

namespace {

const std::string in_use = "This file is in use in another session";

bool in_use_shows(const tmux_capture& c) {
    return box_shows(c, in_use, "");
}

class SessionLockEndToEnd : public DriverEndToEnd {
  protected:
    // tv_sums in pane `on`, on the folder of profiles of the first pane.
    void start_in(tmux_screen& on, const std::vector<std::string>& args) {
        std::vector<std::string> all = {"-C", profiles.string()};
        all.insert(all.end(), args.begin(), args.end());
        start_on(on, all);
    }

    // A second session on JOHN.PRO in a pane of its own is refused: the
    // warning, then the title and the create-or-retrieve screen, which asks
    // for a name; the name typed there is refused again; F10 ends it.
    void expect_second_refused() {
        tmux_screen second;
        start_in(second, {"john", "5", "0", "1"});
        ASSERT_TRUE(second.wait_for(in_use_shows)) << second.screen_text();
        second.send_keys({"Space"});
        pass_title(second);
        ASSERT_TRUE(second.wait_for_text("Your File :")) << second.screen_text();
        second.send_text("john");
        second.send_keys({"Enter"});
        ASSERT_TRUE(second.wait_for(in_use_shows)) << second.screen_text();
        second.send_keys({"Space"});
        ASSERT_TRUE(second.wait_for([](const tmux_capture& c) {
            return row_text(c, 0, 68, 11) == " [ CF 01 ] " &&
                   row_text(c, 10, 48, 21) == "Your File :          ";
        })) << second.screen_text();
        second.send_keys({"F10"});
        EXPECT_EQ(second.wait_exit(), 0);
    }

    // A second session, now alone on the profile, opens the menu on module
    // 5's group.
    void expect_second_gets_in() {
        tmux_screen second;
        start_in(second, {"john", "5", "0", "1"});
        ASSERT_NO_FATAL_FAILURE(quit_from_menu(second));
    }
};

} // namespace

// The first session is in the menu, back from a module program that found
// the lock's descriptor open across the replacement; a second session is
// refused, its warning the whole screen of the golden file, until the first
// has ended.
TEST_F(SessionLockEndToEnd, SecondSessionRefusedWhileTheFirstIsInTheMenu) {
    install_siblings();
    start({"john", "5"}, "john 5 0 1");
    pass_title(screen);
    expect_menu(1);
    ASSERT_TRUE(wait_for_record(1));
    EXPECT_EQ(read_lines(records / "run1.lock"), std::vector<std::string>{"open"});

    {
        tmux_screen second;
        start_in(second, {"john", "5", "0", "1"});
        expect_terminal_golden(second, "terminal/golden/profile_in_use.txt",
                               "the warning of a profile in use in another session");
        second.send_keys({"F10"});
    }
    ASSERT_NO_FATAL_FAILURE(expect_second_refused());
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());

    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    ASSERT_NO_FATAL_FAILURE(expect_second_gets_in());
}

// The first session is in a drill of the real drill program: tv_sums in a
// second pane is refused, and so is the drill program itself, which ends
// with status 1. After the set the drill program goes back to tv_sums, which
// still holds the lock; once it has ended, the second session gets in.
TEST_F(SessionLockEndToEnd, SecondSessionRefusedWhileTheFirstIsInADrillAndAfterItsReturn) {
    ASSERT_NO_FATAL_FAILURE(open_drill_settings());
    ASSERT_NO_FATAL_FAILURE(expect_second_refused());
    {
        tmux_screen drill;
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        ASSERT_TRUE(drill.start({"sh", "-c",
                                 "cd '" + profiles.string() + "' && exec '" +
                                     (bin / "elm_q17.exe").string() + "' john 123 0 0"},
                                options));
        expect_terminal_golden(drill, "terminal/golden/profile_in_use.txt",
                               "the warning of a profile in use in another session");
        drill.send_keys({"Space"});
        EXPECT_EQ(drill.wait_exit(), 1);
        EXPECT_EQ(drill.read_file("stty_after"), drill.read_file("stty_before"));
    }
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());

    // The set ended at once: its summary, then tv_sums's menu on its group.
    screen.send_keys({"Enter", "Enter"});
    ASSERT_TRUE(screen.wait_for_text("Problem 1 of 10")) << screen.screen_text();
    screen.send_keys({"F9"});
    ASSERT_TRUE(screen.wait_for_text("Set finished")) << screen.screen_text();
    screen.send_keys({"m"});
    expect_menu(7);
    bytes saved = read_bytes(profiles / "JOHN.PRO");
    EXPECT_NE(saved, fixture_profile());

    ASSERT_NO_FATAL_FAILURE(expect_second_refused());
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), saved);

    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    ASSERT_NO_FATAL_FAILURE(expect_second_gets_in());
}

// A new profile is the first session's from the moment its name is typed:
// while the first pane fills in the general information, and then in the
// menu, the same name typed in a second pane is refused.
TEST_F(SessionLockEndToEnd, NewProfileBeingMadeIsRefusedToASecondSession) {
    start({});
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for_text("Your File :")) << screen.screen_text();
    screen.send_text("kim");
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for_text("Hit [SpaceBar] to continue")) << screen.screen_text();
    screen.send_keys({"Space"});
    ASSERT_TRUE(screen.wait_for_text("Enter General Information")) << screen.screen_text();

    tmux_screen second;
    start_in(second, {});
    pass_title(second);
    auto refused_on_the_screen = [&] {
        ASSERT_TRUE(second.wait_for_text("Your File :")) << second.screen_text();
        second.send_text("kim");
        second.send_keys({"Enter"});
        ASSERT_TRUE(second.wait_for(in_use_shows)) << second.screen_text();
        second.send_keys({"Space"});
        ASSERT_TRUE(second.wait_for([](const tmux_capture& c) {
            return row_text(c, 10, 48, 21) == "Your File :          ";
        })) << second.screen_text();
    };
    ASSERT_NO_FATAL_FAILURE(refused_on_the_screen());
    EXPECT_FALSE(fs::exists(profiles / "KIM.PRO"));

    // The first session makes the profile and opens the menu.
    screen.send_keys({"Enter", "Enter", "Enter", "Enter"});
    expect_menu(1);
    ASSERT_TRUE(fs::exists(profiles / "KIM.PRO"));
    ASSERT_NO_FATAL_FAILURE(refused_on_the_screen());
    second.send_keys({"F10"});
    EXPECT_EQ(second.wait_exit(), 0);
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}
