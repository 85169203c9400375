// The main menu and the lifetime score pages end to end: the real tv_sums in
// tmux at 80x25 with a profile made by the test. The menu moved through, a
// list opened and left, a module chosen and handed to the sibling; the way
// back from a drill onto the module; utility 387 paged through, also after a
// sibling saved the scores of its drill; F10 leaving the terminal as it was.
// What the terminal shows is checked against the same screens painted on the
// test double.
#include "driver_e2e.h"

#include "menu/menu.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The display the tmux pane stands for (a VGA, bright backgrounds).
void fake_vga() {
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
}

// main_menu(module) on the test double after the keys, as it waits for the
// next key.
std::vector<uint16_t> fake_menu(int16_t module, const std::vector<int>& keys) {
    fake_vga();
    for (int key : keys) {
        if (key >= 256)
            fake_key_ext(0, static_cast<uint8_t>(key - 256));
        else
            fake_key(0, static_cast<uint8_t>(key));
    }
    try {
        main_menu(module, 0);
    } catch (const fake_no_key&) {
    }
    return std::vector<uint16_t>(video_ptr, video_ptr + screen_cells);
}

// Score page `page` of the profile bytes on the test double.
std::vector<uint16_t> fake_score_page(const bytes& profile, int page) {
    fake_vga();
    std::memcpy(profile_rec.bytes, profile.data(), profile_size);
    std::strcpy(profile_name, "john");
    for (int i = 1; i < page; i++)
        fake_key(0, ' ');
    try {
        score_screen(9);
    } catch (const fake_no_key&) {
    }
    return std::vector<uint16_t>(video_ptr, video_ptr + screen_cells);
}

// A profile with lifetime scores on the first and the last page.
bytes scored_profile() {
    return changed_profile([](profile_record& r) {
        set_life_right(r, 1, 9);
        set_life_wrong(r, 1, 1);
        set_life_right(r, 123, 59);
        set_life_wrong(r, 123, 41);
        set_life_right(r, 363, 12);
    });
}

constexpr int ext_key = 256;

// Utility 387 chosen from the menu's group list, then its 19 pages, each left
// with a key (the space bar or F5, in turn); check(page, capture) reads each
// page as it shows.
template <class Check> void page_through_387(tmux_screen& screen, Check check) {
    screen.send_keys({"End", "Enter", "Down", "Down", "Down", "Down", "Down", "Down"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return label_shows(c, menu_label("Module #", 387));
    })) << screen.screen_text();
    screen.send_keys({"Enter"});
    for (int page = 1; page <= 19; page++) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            return score_page_shows(c, page);
        })) << screen.screen_text();
        check(page, screen.capture());
        screen.send_keys({page % 2 ? "Space" : "F5"});
    }
}

void expect_cursor_at(tmux_screen& screen, int row, int col) {
    int shown_col, shown_row;
    screen.cursor(&shown_col, &shown_row);
    EXPECT_EQ(shown_row, row);
    EXPECT_EQ(shown_col, col);
}

} // namespace

TEST_F(DriverEndToEnd, MenuMovedThroughAndMultiplyBy2Chosen) {
    install_siblings();
    start({"john"});
    pass_title(screen);
    // Nothing selected: group 1, exactly as the test double paints it.
    expect_menu(1);
    {
        tmux_capture c = screen.capture();
        std::vector<uint16_t> wanted = fake_menu(0, {});
        EXPECT_EQ(glyph_differences(c, wanted.data()), "");
        EXPECT_TRUE(cell_in_colours(c, 3, 4, col_e1_2 >> 8)); // the highlight
        EXPECT_TRUE(cell_in_colours(c, 4, 4, col_7f >> 8));
        EXPECT_TRUE(cell_in_colours(c, 3, 47, col_8b >> 8));
        expect_cursor_at(screen, 24, 77);
    }
    // Through the groups, round the end and back.
    screen.send_keys({"Down", "Down", "Down"});
    expect_menu(4);
    screen.send_keys({"Up", "Up", "Up", "Up"});
    expect_menu(20);
    EXPECT_EQ(row_text(screen.capture(), 22, 35, 5), "◄═══╝");
    screen.send_keys({"Home", "Down", "Down", "Down"});
    expect_menu(4);
    // Left does nothing in the group list but say so on the error line; the
    // space bar ends the message and the screen is as it was.
    tmux_capture group_4 = screen.capture();
    screen.send_keys({"Left"});
    ASSERT_TRUE(screen.wait_for([](const tmux_capture& c) {
        return row_text(c, 23, 2, 12) == "Invalid Key ";
    })) << screen.screen_text();
    EXPECT_TRUE(cell_in_colours(screen.capture(), 23, 2, col_cf >> 8));
    screen.send_keys({"Space"});
    std::vector<uint16_t> wanted_4 = fake_menu(61, {}); // group 4 highlighted
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
        return glyph_differences(c, wanted_4.data()) == "" &&
               cell_in_colours(c, 23, 2, col_7f >> 8);
    })) << screen.screen_text();
    EXPECT_EQ(glyph_differences(group_4, wanted_4.data()), "");
    // Group 4's list opened and left.
    screen.send_keys({"Enter"});
    expect_label("Module #", 61);
    screen.send_keys({"Down"});
    expect_label("Module #", 62);
    screen.send_keys({"Left"});
    expect_menu(4);
    // Group 7, and "Multiply by 2" in its list.
    screen.send_keys({"Down", "Down", "Down"});
    expect_menu(7);
    {
        tmux_capture c = screen.capture();
        std::vector<uint16_t> wanted =
            fake_menu(0, {ext_key + scan_down, ext_key + scan_down, ext_key + scan_down, key_enter,
                          ext_key + scan_down, ext_key + scan_left, ext_key + scan_down,
                          ext_key + scan_down, ext_key + scan_down});
        EXPECT_EQ(glyph_differences(c, wanted.data()), "");
        EXPECT_EQ(row_text(c, 5, 47, 29), " Multiply by 2        (x 2)  ");
        EXPECT_EQ(row_text(c, 9, 35, 5), "◄═══╝");
    }
    screen.send_keys({"Right", "Down", "Down"});
    expect_label("Module #", 123);
    {
        tmux_capture c = screen.capture();
        EXPECT_TRUE(cell_in_colours(c, 5, 47, col_e1_2 >> 8));
        EXPECT_TRUE(cell_in_colours(c, 4, 47, col_8b >> 8));
    }
    screen.send_keys({"Enter"});
    ASSERT_TRUE(wait_for_record(1)) << screen.screen_text();
    EXPECT_EQ(record_argv(1), (std::vector<std::string>{"elm_q17.exe", "john", "123", "0", "0"}));
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(read_bytes(records / "run1.pro"), fixture_profile());
}

// A sibling's way back: the menu opens on the module's group, without the
// title screen, and the module's list opens on it.
TEST_F(DriverEndToEnd, BackFromADrillOnTheModule) {
    record_output = true;
    start({"john", "123", "0", "1"});
    expect_menu(7);
    {
        tmux_capture c = screen.capture();
        std::vector<uint16_t> wanted = fake_menu(123, {});
        EXPECT_EQ(glyph_differences(c, wanted.data()), "");
    }
    screen.send_keys({"Space"});
    expect_label("Module #", 123);
    EXPECT_TRUE(cell_in_colours(screen.capture(), 5, 47, col_e1_2 >> 8));
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    // Nothing of the title screen's version page was ever sent.
    std::string output = screen.read_file("output");
    EXPECT_NE(output.find("M A I N    M E N U"), std::string::npos);
    EXPECT_EQ(output.find("Version 2.2"), std::string::npos);
}

// Utility 387: all 19 pages, a key each, then the menu again with nothing
// selected.
TEST_F(DriverEndToEnd, LifeScoresPagedThrough) {
    bytes profile = scored_profile();
    write_bytes(profiles / "JOHN.PRO", profile);
    start({"john"});
    pass_title(screen);
    expect_menu(1);
    page_through_387(screen, [&](int page, const tmux_capture& c) {
        if (page != 1 && page != 7 && page != 19) return;
        std::vector<uint16_t> wanted = fake_score_page(profile, page);
        EXPECT_EQ(glyph_differences(c, wanted.data()), "");
        EXPECT_TRUE(cell_in_colours(c, 4, 71, col_1b_2 >> 8));
        EXPECT_TRUE(cell_in_colours(c, 0, 62, col_7f >> 8));
        expect_cursor_at(screen, 0, 77);
    });
    if (HasFatalFailure()) return;
    expect_menu(1);
    {
        tmux_capture c = screen.capture();
        std::vector<uint16_t> wanted = fake_menu(0, {});
        EXPECT_EQ(glyph_differences(c, wanted.data()), "");
    }
    // Only read: the profile on disk is as it was.
    screen.send_keys({"F10"});
    EXPECT_EQ(screen.wait_exit(), 0);
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), profile);
}

// A child's work made visible: the sibling that ran module 123 saves its
// scores, mark and count into JOHN.PRO and comes back with the menu flag; the
// lifetime scores (387) show them on module 123's page.
TEST_F(DriverEndToEnd, ScoresASiblingSavedShownBy387) {
    install_siblings();
    start({"john", "123"}, "john 123 0 1",
          {{"TV_TEST_SET", "life_right 123 7; life_wrong 123 2; module_mark 123 1; "
                           "module_count 123 10"}});
    pass_title(screen);
    expect_menu(7);
    ASSERT_TRUE(wait_for_record(1));
    EXPECT_EQ(record_argv(1), (std::vector<std::string>{"elm_q17.exe", "john", "123", "0", "0"}));
    EXPECT_EQ(read_bytes(records / "run1.pro"), fixture_profile());

    // The whole record on the disk as the sibling left it.
    bytes changed = changed_profile([](profile_record& r) {
        set_life_right(r, 123, 7);
        set_life_wrong(r, 123, 2);
        set_module_mark(r, 123, 1);
        set_module_count(r, 123, 10);
    });
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), changed);

    page_through_387(screen, [&](int page, const tmux_capture& c) {
        if (page != 7) return;
        std::vector<uint16_t> wanted = fake_score_page(changed, 7);
        EXPECT_EQ(glyph_differences(c, wanted.data()), "");
        // The page differs from the one of the profile before the drill.
        std::vector<uint16_t> before = fake_score_page(fixture_profile(), 7);
        EXPECT_NE(glyph_differences(c, before.data()), "");
    });
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(quit_from_menu(screen));
    EXPECT_EQ(read_bytes(profiles / "JOHN.PRO"), changed);
    EXPECT_FALSE(fs::exists(records / "run2.argv"));
}

TEST_F(DriverEndToEnd, F10InTheMenuPutsTheTerminalBack) {
    for (const char* where : {"groups", "list"}) {
        SCOPED_TRACE(where);
        tmux_screen one;
        write_bytes(fs::path(one.folder()) / "JOHN.PRO", fixture_profile());
        start_on(one, {"john"});
        pass_title(one);
        ASSERT_TRUE(one.wait_for([](const tmux_capture& c) { return menu_shows(c, 1); }))
            << one.screen_text();
        ASSERT_EQ(one.format("#{alternate_on}"), "1");
        one.send_keys({"Down", "Down"});
        if (std::string(where) == "list") one.send_keys({"Enter", "Down"});
        const std::string label =
            std::string(where) == "list" ? menu_label("Module #", 42) : menu_label("Group  #", 3);
        ASSERT_TRUE(one.wait_for([&](const tmux_capture& c) { return label_shows(c, label); }))
            << one.screen_text();
        one.send_keys({"F10"});
        EXPECT_EQ(one.wait_exit(), 0);
        std::string before = one.read_file("stty_before");
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(one.read_file("stty_after"), before);
        EXPECT_EQ(one.format("#{alternate_on}"), "0");
        EXPECT_EQ(one.format("#{cursor_flag}"), "1");
        EXPECT_EQ(read_bytes(fs::path(one.folder()) / "JOHN.PRO"), fixture_profile());
    }
}
