// A new student end to end, the real tv_sums in tmux at 80x25 in an empty
// folder of profiles: from the title screen through the create-or-retrieve screen,
// the general-information screen and its confirm stage to the main menu, with
// JOHN.PRO checked byte for byte afterwards; the new student's first drill,
// from the menu through the hand-over notice to the sibling and back onto the
// module; an unknown name on the command line; customize pi saved by 383;
// and the hot keys inside a field, which come back to the field exactly as it
// was, also through the Ctrl+F prefix.
#include "driver_e2e.h"
#include "tmux_screen.h"

#include "../support/temp_folder.h"

#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include "../support/profile_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// The main menu with nothing selected.
bool menu_opened(const tmux_capture& c) {
    return menu_shows(c, 1);
}

// The driver's run with its folder of profiles emptied.
class NewStudent : public DriverEndToEnd {
  protected:
    void SetUp() override {
        DriverEndToEnd::SetUp();
        fs::remove(profiles / "JOHN.PRO");
    }

    void wait_text(const std::string& text) {
        ASSERT_TRUE(screen.wait_for_text(text)) << "waiting for " << text << "\n"
                                                << screen.screen_text();
    }

    // From the name field of the create-or-retrieve screen to the menu:
    // "john" typed with a mistake corrected by Backspace, the pause ended
    // with Space, the three fields, the confirm stage.
    void create_john() {
        wait_text("Your File :");
        screen.send_text("jox");
        screen.send_keys({"BSpace"});
        screen.send_text("hn");
        ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
            return c.row_text(10).substr(61, 8) == "john    ";
        })) << screen.screen_text();
        screen.send_keys({"Enter"});
        wait_text("Hit [SpaceBar] to continue ...");
        EXPECT_NE(screen.screen_text().find("TO SKIP THIS SCREEN NEXT SESSION:"),
                  std::string::npos);
        screen.send_keys({"Space"});
        wait_text("Enter General Information");
        EXPECT_NE(screen.screen_text().find("[ GI 01 ]"), std::string::npos);
        screen.send_text("John Smith");
        screen.send_keys({"Enter"});
        screen.send_text("likes sums");
        screen.send_keys({"Down"});
        screen.send_text("and games");
        screen.send_keys({"Enter"});
        wait_text("[Enter] or [\u2191]:");
        screen.send_keys({"Enter"});
        ASSERT_TRUE(screen.wait_for(menu_opened)) << screen.screen_text();
    }
};

} // namespace

TEST_F(NewStudent, FromTheStartToTheMenu) {
    start({});
    if (HasFatalFailure()) return;
    pass_title(screen);
    create_john();
    if (HasFatalFailure()) return;
    bytes file = read_bytes(profiles / "JOHN.PRO");
    ASSERT_EQ(file.size(), 29506u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 62)), "John Smith");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 124)), "likes sums");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 186)), "and games");
    EXPECT_EQ(file[29504] | file[29505] << 8, 351);
    EXPECT_EQ(file, new_profile_image("John Smith", "likes sums", "and games"));
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);

    // The next start with the name goes straight to the menu.
    tmux_screen again;
    fs::copy_file(profiles / "JOHN.PRO", fs::path(again.folder()) / "JOHN.PRO");
    start_on(again, {"john"});
    if (HasFatalFailure()) return;
    pass_title(again);
    ASSERT_TRUE(again.wait_for(menu_opened)) << again.screen_text();
    again.send_keys({"F10"});
    EXPECT_EQ(again.wait_exit(), 0);
}

// The new student's first drill: the profile made on the screens, group 7
// and "Multiply by 2" chosen, the hand-over notice (held with F8, sent with
// the Enter that chooses, so that it can be read), the sibling started with
// the name as the name entry left it, in upper case; the sibling comes back
// with the menu flag and the menu opens on module 123 without the title.
TEST_F(NewStudent, FirstDrillAndBackToTheMenu) {
    install_siblings();
    record_output = true;
    start({}, "john 123 0 1");
    if (HasFatalFailure()) return;
    pass_title(screen);
    create_john();
    if (HasFatalFailure()) return;
    const bytes created = new_profile_image("John Smith", "likes sums", "and games");
    screen.send_keys({"Down", "Down", "Down", "Down", "Down", "Down"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) { return menu_shows(c, 7); }))
        << screen.screen_text();
    screen.send_keys({"Right", "Down", "Down"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return label_shows(c, menu_label("Module #", 123));
    })) << screen.screen_text();
    EXPECT_EQ(row_text(screen.capture(), 5, 47, 29), " Multiply by 2        (x 2)  ");

    screen.send_keys({"Enter", "F8"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 3, 5, 15) == " SWAPPING FILES";
    })) << screen.screen_text();
    {
        tmux_capture c = screen.capture();
        EXPECT_EQ(golden_text_differences(c, "driver/golden/hand_over_notice.txt"), "");
        fake_reset();
        fake_set_video(3, adapter_vga, 0x20);
        display_setup();
        EXPECT_TRUE(cell_in_colours(c, 0, 0, col_6e >> 8));
        EXPECT_TRUE(cell_in_colours(c, 22, 40, col_6e >> 8));
        EXPECT_TRUE(cell_in_colours(c, 3, 6, col_6f >> 8));
        EXPECT_TRUE(cell_in_colours(c, 5, 6, col_6b >> 8));
        EXPECT_TRUE(cell_in_colours(c, 20, 6, col_6b >> 8));
    }
    // Saved before the notice; the sibling waits for the notice to end.
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), created);
    EXPECT_FALSE(fs::exists(records / "run1.argv"));
    screen.send_keys({"Space"});

    ASSERT_TRUE(wait_for_record(1)) << screen.screen_text();
    EXPECT_EQ(record_argv(1), (std::vector<std::string>{"elm_q17.exe", "JOHN", "123", "0", "0"}));
    EXPECT_EQ(read_bytes(records / "run1.pro"), created);
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) { return menu_shows(c, 7); }))
        << screen.screen_text();
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return label_shows(c, menu_label("Module #", 123));
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(screen.read_file("stty_after"), screen.read_file("stty_before"));
    // After the notice nothing of the title screen was sent again.
    std::string output = screen.read_file("output");
    size_t notice = output.find("SWAPPING FILES");
    ASSERT_NE(notice, std::string::npos);
    EXPECT_NE(output.find("Version 2.2"), std::string::npos);
    EXPECT_EQ(output.find("Version 2.2", notice), std::string::npos);
    EXPECT_NE(output.find("M A I N    M E N U", notice), std::string::npos);
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), created);
}

TEST_F(NewStudent, UnknownNameOnTheCommandLine) {
    start({"nosuch"});
    if (HasFatalFailure()) return;
    wait_text("been properly created YET");
    screen.send_keys({"Space"});
    pass_title(screen);
    wait_text("Your File :");
    // The name field starts empty, in the editing colour.
    tmux_capture c = screen.capture();
    EXPECT_EQ(c.row_text(10).substr(61, 8), "        ");
    EXPECT_FALSE(c.at(10, 61).bg == c.at(10, 60).bg);
    create_john();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(fs::exists(profiles / "JOHN.PRO"));
    EXPECT_FALSE(fs::exists(profiles / "NOSUCH.PRO"));
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

TEST_F(NewStudent, CustomPiSavedBy383) {
    write_bytes(profiles / "JOHN.PRO", fixture_profile());
    start({"john"});
    if (HasFatalFailure()) return;
    pass_title(screen);
    ASSERT_TRUE(screen.wait_for(menu_opened)) << screen.screen_text();
    // Utility 385 is the fifth of group 20.
    screen.send_keys({"End", "Enter", "Down", "Down", "Down", "Down"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return label_shows(c, menu_label("Module #", 385));
    })) << screen.screen_text();
    screen.send_keys({"Enter"});
    wait_text("Enter Your Customize pi =");
    EXPECT_NE(screen.screen_text().find("[ PI 00 ]"), std::string::npos);
    EXPECT_NE(screen.screen_text().find("Old Value: 0."), std::string::npos);
    // The fixture's pi is 0: the field starts empty.
    screen.send_text("3.1416");
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for(menu_opened)) << screen.screen_text();
    // Not on the disk yet.
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), fixture_profile());
    screen.send_keys({"End", "Enter", "Down", "Down"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return label_shows(c, menu_label("Module #", 383));
    })) << screen.screen_text();
    screen.send_keys({"Enter"});
    wait_text("ZERO'd Out");
    bytes file = read_bytes(profiles / "JOHN.PRO");
    ASSERT_EQ(file.size(), 29506u);
    double pi;
    std::memcpy(&pi, file.data() + 29492, sizeof pi);
    EXPECT_EQ(pi, 3.1416);
    // The menu comes back once the note's pause is over.
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return menu_opened(c) && c.row_text(23).find("ZERO'd Out") == std::string::npos;
    })) << screen.screen_text();
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}

// F1 in the name field: the three help pages, then the field as it was; the
// same for Alt+F9 (the 19 pages of lifetime scores), the pitch table through Ctrl+F
// twice and 5, and the help pages through Ctrl+F and 1.
TEST_F(NewStudent, HotKeysInAFieldComeBackToIt) {
    start({});
    if (HasFatalFailure()) return;
    pass_title(screen);
    wait_text("Your File :");
    screen.send_text("jo");
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return c.row_text(10).substr(61, 3) == "jo ";
    })) << screen.screen_text();
    tmux_capture before = screen.capture();
    auto back = [&] {
        return screen.wait_for([&](const tmux_capture& c) { return same_cells(c, before); });
    };

    screen.send_keys({"F1"});
    wait_text(" Characters allowed to modify current input FIELD");
    screen.send_keys({"Space"});
    wait_text(" Characters that will cause an EXIT of the current input field");
    screen.send_keys({"Space"});
    wait_text(" Miscellaneous useful keystrokes - allowable at most times");
    screen.send_keys({"Space"});
    ASSERT_TRUE(back()) << screen.screen_text();
    int col, row;
    screen.cursor(&col, &row);
    EXPECT_EQ(row, 10);
    EXPECT_EQ(col, 63);

    // Alt+F9: the 19 pages of lifetime scores, a key each.
    screen.send_keys({"M-F9"});
    for (int page = 1; page <= 19; page++) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            return score_page_shows(c, page);
        })) << screen.screen_text();
        screen.send_keys({"Space"});
    }
    ASSERT_TRUE(back()) << screen.screen_text();

    screen.send_keys({"C-f", "C-f", "5"});
    wait_text("Pitch for Musical Sounds:");
    screen.send_keys({"Space"});
    ASSERT_TRUE(back()) << screen.screen_text();

    screen.send_keys({"C-f", "1"});
    wait_text(" Characters allowed to modify current input FIELD");
    screen.send_keys({"Space", "Space", "Space"});
    ASSERT_TRUE(back()) << screen.screen_text();

    // Editing goes on where it was: the name is still "jo".
    screen.send_text("hn");
    screen.send_keys({"Enter"});
    wait_text("Hit [SpaceBar] to continue ...");
    screen.send_keys({"Space"});
    wait_text("Enter General Information");
    // F9 on the general-information screen ends the program; no file.
    screen.send_keys({"F9"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_FALSE(fs::exists(profiles / "JOHN.PRO"));
}

// The editing and exit keys as tmux sends them reach the editor: Home, End,
// Ins, Del, Alt+F5, Alt+F7 and Alt+F10 in the name field; Ctrl+End, PgUp,
// Ctrl+Home and PgDn on the general-information screen.
TEST_F(NewStudent, KeysAsTheTerminalSendsThem) {
    start({});
    if (HasFatalFailure()) return;
    pass_title(screen);
    wait_text("Your File :");
    auto field_is = [&](const std::string& text) {
        return screen.wait_for(
            [&](const tmux_capture& c) { return c.row_text(10).substr(61, 8) == text; });
    };
    screen.send_text("abcd");
    screen.send_keys({"Home"});
    screen.send_text("x");
    screen.send_keys({"End"});
    screen.send_text("y");
    ASSERT_TRUE(field_is("xabcdy  ")) << screen.screen_text();
    screen.send_keys({"Left", "DC"});
    ASSERT_TRUE(field_is("xabcd   ")) << screen.screen_text();
    screen.send_keys({"IC"});
    wait_text("Insert OFF");
    screen.send_keys({"Home"});
    screen.send_text("z");
    ASSERT_TRUE(field_is("zabcd   ")) << screen.screen_text();
    screen.send_keys({"IC"});
    wait_text("Insert ON");
    tmux_capture before = screen.capture();
    auto back = [&] {
        return screen.wait_for([&](const tmux_capture& c) { return same_cells(c, before); });
    };

    screen.send_keys({"M-F5"});
    wait_text("Pitch for Musical Sounds:");
    screen.send_keys({"Space"});
    ASSERT_TRUE(back()) << screen.screen_text();
    screen.send_keys({"M-F7"});
    wait_text("Adjust monitor dials so that every");
    screen.send_keys({"Space"});
    ASSERT_TRUE(back()) << screen.screen_text();
    screen.send_keys({"M-F10"});
    wait_text("Volume of folder");
    screen.send_keys({"F1"}); // an extended key ends the report whole
    ASSERT_TRUE(back()) << screen.screen_text();

    screen.send_keys({"Enter"});
    wait_text("Hit [SpaceBar] to continue ...");
    screen.send_keys({"Space"});
    wait_text("Enter General Information");
    auto cursor_row = [&](int want) {
        return screen.wait_for([&](const tmux_capture&) {
            int col, row;
            screen.cursor(&col, &row);
            return row == want;
        });
    };
    ASSERT_TRUE(cursor_row(6));
    screen.send_keys({"C-End"});
    wait_text("[Enter] or [\u2191]:");
    ASSERT_TRUE(cursor_row(23));
    screen.send_keys({"PPage"});
    ASSERT_TRUE(cursor_row(6)) << screen.screen_text();
    screen.send_keys({"Down", "Down"});
    ASSERT_TRUE(cursor_row(8));
    screen.send_keys({"C-Home"});
    ASSERT_TRUE(cursor_row(6));
    screen.send_keys({"NPage"});
    ASSERT_TRUE(cursor_row(23));
    screen.send_keys({"Enter"});
    ASSERT_TRUE(screen.wait_for(menu_opened)) << screen.screen_text();
    EXPECT_TRUE(fs::exists(profiles / "ZABCD.PRO"));
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
}
