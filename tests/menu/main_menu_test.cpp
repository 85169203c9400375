// The main menu: its screens (whole, as golden files), the key table in both
// lists with the wrap-around moves and the position a list opens on, the
// pauses after a choice, the error line for keys that do nothing, the end of
// the program on F10, and the terminal errors for a group index no key can
// make.
#include "../screen/screen_support.h"
#include "../support/error_line_watch.h"
#include "../support/golden_screen.h"
#include "../support/menu_keys.h"
#include "../support/text_parts.h"

#include "menu/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum menu_end { returned, waiting, ended };

struct menu_run {
    menu_end how;
    int result; // the menu's result when returned, the exit status when ended
};

// main_menu on a fresh PC with the keys pressed at once; stopped when it
// waits for a key that the script does not have.
menu_run run_menu(int16_t module, const std::vector<int>& keys) {
    fresh_screen();
    press_keys(keys);
    try {
        return {returned, main_menu(module, 0)};
    } catch (const fake_no_key&) {
        return {waiting, 0};
    } catch (const fake_exit& e) {
        return {ended, e.status};
    }
}

constexpr int up = ext(scan_up), down = ext(scan_down), left = ext(scan_left),
              right = ext(scan_right), f9 = ext(scan_f9), f10 = ext(scan_f10),
              home = ext(scan_home), end = ext(scan_end), pgup = ext(scan_pgup),
              pgdn = ext(scan_pgdn), ctrl_home = ext(scan_ctrl_home), ctrl_end = ext(scan_ctrl_end),
              ctrl_left = ext(scan_ctrl_left), ctrl_right = ext(scan_ctrl_right), enter = key_enter,
              space = key_space;

std::vector<int> repeat(int key, int times) {
    return std::vector<int>(static_cast<size_t>(times), key);
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct menu_case {
    const char* what;
    int16_t module;
    std::vector<int> keys;
    int result;
};

// clang-format off
const menu_case menu_cases[] = {
    {"0 is taken as 1",                       0,   {enter, enter}, 1},
    {"401 is taken as 1",                     401, {enter, enter}, 1},
    {"-5 is taken as 1",                      -5,  {enter, enter}, 1},
    {"187 opens on its own module",           187, {enter, enter}, 187},
    {"a highlight moved and back",            187, {down, up, enter, enter}, 187},
    {"another group opens on its first",      187, {down, enter, enter}, 201},
    {"and so does its own group afterwards",  187, {down, enter, left, up, enter, enter}, 181},
    {"a reserved slot beyond the count",      30,  {enter, enter}, 21},
    {"the slot after group 10's last",        200, {enter, enter}, 181},
    {"up from group 1 to the utilities",      1,   {up, enter, down, down, down, down, down, down, enter}, 387},
    {"down from group 20 to group 1",         390, {down, enter, enter}, 1},
    {"up from the first module to the last",  361, {enter, up, enter}, 363},
    {"group 19 wraps after three",            361, {enter, down, down, down, enter}, 361},
    {"down through group 19",                 361, {enter, down, down, enter}, 363},
    {"right chooses the group",               187, {right, enter}, 187},
    {"ctrl+right chooses the group",          187, {ctrl_right, enter}, 187},
    {"space chooses in both lists",           187, {space, down, space}, 188},
    {"home: the first group",                 187, {home, enter, enter}, 1},
    {"pgup: the first group",                 187, {pgup, enter, enter}, 1},
    {"ctrl+home: the first group",            187, {ctrl_home, enter, enter}, 1},
    {"end: group 20",                         5,   {end, enter, enter}, 381},
    {"pgdn: group 20",                        5,   {pgdn, enter, enter}, 381},
    {"ctrl+end: group 20",                    5,   {ctrl_end, enter, enter}, 381},
    {"end in a list: its last module",        5,   {enter, end, enter}, 11},
    {"pgdn in a list: its last module",       5,   {enter, pgdn, enter}, 11},
    {"ctrl+end in a list: its last module",   5,   {enter, ctrl_end, enter}, 11},
    {"home in a list: its first module",      5,   {enter, home, enter}, 1},
    {"pgup in a list: its first module",      5,   {enter, pgup, enter}, 1},
    {"ctrl+home in a list: its first module", 5,   {enter, ctrl_home, enter}, 1},
    {"left back to the groups",               187, {enter, left, down, enter, enter}, 201},
    {"ctrl+left back to the groups",          187, {enter, ctrl_left, down, enter, enter}, 201},
    {"f9 back to the groups",                 187, {enter, f9, down, enter, enter}, 201},
    {"f9 in the groups ends the menu",        187, {f9}, -1},
    {"f9 after a list ends the menu",         187, {enter, f9, f9}, -1},
    // A key that does nothing shows the error line; the space bar ends its
    // pause, and nothing has moved.
    {"left in the groups: invalid key",       187, {left, space, enter, enter}, 187},
    {"right in a list: invalid key",          187, {enter, right, space, enter}, 187},
    {"f1 in the groups: invalid key",         187, {ext(scan_f1), space, enter, enter}, 187},
    {"f1 in a list: invalid key",             187, {enter, ext(scan_f1), space, enter}, 187},
    {"a letter in the groups: invalid entry", 187, {'x', space, enter, enter}, 187},
    {"escape in a list: invalid entry",       187, {enter, key_escape, space, enter}, 187},
    {"digits choose nothing",                 187, {'3', space, enter, enter}, 187},
};
// clang-format on

TEST(MainMenu, KeySequences) {
    for (const menu_case& c : menu_cases) {
        SCOPED_TRACE(c.what);
        menu_run r = run_menu(c.module, c.keys);
        ASSERT_EQ(r.how, returned);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

TEST(MainMenu, EveryModuleCanBeChosen) {
    int16_t valid[valid_modules_size];
    fill_valid_modules(valid);
    int chosen = 0;
    for (int16_t m = 1; m <= 400; m++) {
        if (valid[m] == 0) continue;
        menu_run r = run_menu(0, keys_to_choose(m));
        ASSERT_EQ(r.how, returned) << m;
        EXPECT_EQ(r.result, m);
        chosen++;
    }
    EXPECT_EQ(chosen, 183);
}

TEST(MainMenu, F10EndsTheProgramFromEitherList) {
    for (const std::vector<int>& keys : {std::vector<int>{f10}, std::vector<int>{enter, f10},
                                         std::vector<int>{down, enter, down, f10}}) {
        menu_run r = run_menu(187, keys);
        ASSERT_EQ(r.how, ended);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(bios_blink(), 1); // exit_program gave bit 7 back its blink
    }
}

// The screens a student sees while the menu waits for a key.

TEST(MainMenu, FirstPaint) {
    ASSERT_EQ(run_menu(187, {}).how, waiting);
    expect_golden_screen("menu/golden/first_paint_187.txt",
                         "main_menu(187): group 10 highlighted, waiting for a key");
}

TEST(MainMenu, Group20AndItsArrowLine) {
    ASSERT_EQ(run_menu(1, {up}).how, waiting);
    expect_golden_screen("menu/golden/group_20.txt",
                         "main_menu(1) after Up: group 20 highlighted, the arrow from row 22");
}

TEST(MainMenu, ModuleListOpen) {
    ASSERT_EQ(run_menu(187, {enter, down}).how, waiting);
    expect_golden_screen("menu/golden/module_list_188.txt",
                         "main_menu(187) after Enter and Down: module 188 highlighted");
}

TEST(MainMenu, GroupOneAndTwoArrowLines) {
    ASSERT_EQ(run_menu(1, {}).how, waiting);
    // Straight across from the first title to the top of the module box.
    EXPECT_EQ(fake_row(3).substr(35, 10), std::string("\x11") + std::string(8, '\xCD') + "\x10");
    for (int row = 4; row <= 23; row++)
        EXPECT_EQ(fake_row(row).substr(35, 10), std::string(10, ' ')) << row;

    ASSERT_EQ(run_menu(21, {}).how, waiting);
    EXPECT_EQ(fake_row(3).substr(35, 10), std::string("    \xC9\xCD\xCD\xCD\xCD\x10"));
    EXPECT_EQ(fake_row(4).substr(35, 10), std::string("\x11\xCD\xCD\xCD\xBC     "));
    for (int row = 5; row <= 23; row++)
        EXPECT_EQ(fake_row(row).substr(35, 10), std::string(10, ' ')) << row;

    ASSERT_EQ(run_menu(41, {}).how, waiting); // group 3: one upright
    EXPECT_EQ(fake_row(4).substr(35, 10), std::string("    \xBA     "));
    EXPECT_EQ(fake_row(5).substr(35, 10), std::string("\x11\xCD\xCD\xCD\xBC     "));
    for (int row = 3; row <= 23; row++)
        for (int col = 35; col <= 44; col++)
            EXPECT_EQ(fake_attr(row, col), col_0e >> 8) << row << " " << col;
}

// Leaving a list puts the group screen back exactly as it was first drawn,
// and so does a key that only shows the error line.
TEST(MainMenu, BackFromAListAndAfterAnErrorTheSameScreen) {
    ASSERT_EQ(run_menu(187, {}).how, waiting);
    cells first = screen_copy();
    for (const std::vector<int>& keys :
         {std::vector<int>{enter, left}, std::vector<int>{enter, down, down, f9},
          std::vector<int>{left, space}, std::vector<int>{'x', space},
          std::vector<int>{down, enter, left, up}}) {
        ASSERT_EQ(run_menu(187, keys).how, waiting);
        EXPECT_EQ(screen_copy(), first);
        int16_t row, col;
        bios_get_cursor(&row, &col);
        EXPECT_EQ(row, 24);
        EXPECT_EQ(col, 77);
    }
}

TEST(MainMenu, ErrorLineTexts) {
    struct {
        std::vector<int> keys;
        std::string message;
    } cases[] = {
        {{left}, "Invalid Key"},
        {{ext(scan_f1)}, "Invalid Key"},
        {{ext(scan_alt_f9)}, "Invalid Key"},
        {{'a'}, "ERROR:  Invalid Entry"},
        {{key_backspace}, "ERROR:  Invalid Entry"},
        {{enter, right}, "Invalid Key"},
        {{enter, ext(scan_ins)}, "Invalid Key"},
        {{enter, key_tab}, "ERROR:  Invalid Entry"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        // F8 freezes the error line's pause; no key releases it.
        ASSERT_EQ(run_menu(187, c.keys + std::vector<int>{ext(scan_f8)}).how, waiting);
        EXPECT_EQ(fake_row(23).substr(2, 76), c.message + std::string(76 - c.message.size(), ' '));
        EXPECT_EQ(fake_attr(23, 2), col_cf >> 8);
        EXPECT_EQ(fake_tones().size(), 3u);
    }
}

// A paste at the menu, blanks and Enter in it, chooses nothing: one error
// line for it whole, also when it comes in pieces, and the keys after it
// are read (F10 ends the program at once).
TEST(MainMenu, PasteChoosesNothingAndCostsOneErrorLine) {
    fresh_screen();
    watch_error_line();
    fake_paste(1000, repeated("1 \r", 10000));
    fake_paste(1500, repeated("1 \r", 100));
    press_keys({down, f10}, 1600);
    EXPECT_THROW(main_menu(187, 0), fake_exit);
    EXPECT_EQ(error_messages(), std::vector<std::string>{"ERROR:  Invalid Entry"});
    EXPECT_EQ(fake_tones().size(), 3u);
    EXPECT_EQ(fake_row(0).substr(62, 16), "Group  #     11 ") << "Down after the paste";
    EXPECT_LT(fake_now_ms(), 2000);
}

// The label on the title bar: the group number in the group list, the
// module number in a module list.
TEST(MainMenu, LabelOnTheTitleBar) {
    ASSERT_EQ(run_menu(187, {}).how, waiting);
    EXPECT_EQ(fake_row(0).substr(62, 16), "Group  #     10 ");
    ASSERT_EQ(run_menu(187, {enter}).how, waiting);
    EXPECT_EQ(fake_row(0).substr(62, 16), "Module #    187 ");
    ASSERT_EQ(run_menu(1, {up, enter, end}).how, waiting);
    EXPECT_EQ(fake_row(0).substr(62, 16), "Module #    390 ");
    EXPECT_EQ(fake_attr(0, 76), col_7f >> 8);
}

// A choice holds its highlight for 20 hundredths of a second, in both lists,
// and no key ends that wait early.
TEST(MainMenu, ChoicesWaitTwentyHundredths) {
    fresh_screen();
    press_keys({enter});
    EXPECT_THROW(main_menu(187, 0), fake_no_key);
    int64_t one = fake_now_ms();
    EXPECT_GE(one, 200);

    fresh_screen();
    press_keys({enter, enter});
    EXPECT_EQ(main_menu(187, 0), 187);
    EXPECT_GE(fake_now_ms(), 400);
    EXPECT_LT(fake_now_ms(), 400 + 100);

    // A key waiting during the pause stays for the list.
    fresh_screen();
    press_keys({enter, down, down});
    EXPECT_THROW(main_menu(187, 0), fake_no_key);
    EXPECT_EQ(fake_row(0).substr(62, 16), "Module #    189 ");
    EXPECT_EQ(fake_keys_left(), 0);

    // Moves take no time of their own.
    fresh_screen();
    press_keys(repeat(down, 30));
    EXPECT_THROW(main_menu(187, 0), fake_no_key);
    EXPECT_LT(fake_now_ms(), 50);
}

// The chosen highlight is what shows during the pause: the title or the
// name in col_e1_2, the label erased.
TEST(MainMenu, ChosenGroupDuringThePause) {
    ASSERT_EQ(run_menu(187, {enter}).how, waiting);
    EXPECT_EQ(fake_attr(12, 4), col_e1_2 >> 8);
    EXPECT_EQ(fake_attr(12, 31), col_e1_2 >> 8);
    EXPECT_EQ(fake_attr(13, 4), col_7f >> 8);
}

// The module box of a group with many and with few modules; the name is cut
// to 29 characters.
TEST(MainMenu, ModuleBoxSizes) {
    ASSERT_EQ(run_menu(361, {}).how, waiting);
    EXPECT_EQ(fake_char(2, 45), 0xC9);
    EXPECT_EQ(fake_char(6, 45), 0xC8);
    EXPECT_EQ(fake_char(6, 77), 0xBC);
    EXPECT_EQ(fake_attr(7, 50), col_0b >> 8);
    EXPECT_EQ(fake_attr(5, 50), col_8b >> 8);

    ASSERT_EQ(run_menu(181, {}).how, waiting); // group 10: 19 modules
    EXPECT_EQ(fake_char(21, 45), 0xBA);
    EXPECT_EQ(fake_char(22, 45), 0xC8);

    ASSERT_EQ(run_menu(387, {enter}).how, waiting);
    EXPECT_EQ(fake_row(9).substr(47, 30), " See Life Scores - All Module ");
    EXPECT_EQ(fake_attr(9, 47), col_e1_2 >> 8);
    EXPECT_EQ(fake_attr(9, 76), col_8b >> 8); // the box, not the name
}

// No key can make an impossible group index; the two steps that draw and
// run a group's list refuse one with their terminal error.
TEST(MainMenu, ImpossibleGroupIndex) {
    struct {
        int16_t index;
        bool preview;
        const char* message;
        const char* number;
    } cases[] = {
        {20, true, "TERMINAL in 'lib_400'  ", "     21"},
        {-1, true, "TERMINAL in 'lib_400'  ", "      0"},
        {20, false, "TERMINAL in 'lib_400' at end ", "     21"},
        {-2, false, "TERMINAL in 'lib_400' at end ", "     -1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        fresh_screen();
        fake_key(0, ' '); // the key of the terminal error
        int status = -1;
        try {
            if (c.preview)
                group_preview(c.index);
            else
                open_group(c.index, 1);
        } catch (const fake_exit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(fake_row(19).substr(2, std::string(c.message).size()), c.message);
        EXPECT_EQ(fake_row(24).substr(65, 7), c.number);
        EXPECT_EQ(fake_attr(24, 71), col_a0 >> 8);
    }
    // Both edges of the range are drawn without complaint.
    for (int16_t index : {int16_t(0), int16_t(19)}) {
        fresh_screen();
        group_preview(index);
        EXPECT_EQ(fake_char(2, 45), 0xC9) << index;
    }
}

TEST(ModuleList, StartOutsideTheListOpensOnTheFirst) {
    for (int16_t start : {int16_t(0), int16_t(-3), int16_t(4), int16_t(20)}) {
        fresh_screen();
        press_keys({enter});
        EXPECT_EQ(module_list(module_names + 18 * group_block_size, 3, 18, start), 1) << start;
    }
    fresh_screen();
    press_keys({enter});
    EXPECT_EQ(module_list(module_names + 18 * group_block_size, 3, 18, 3), 3);
}

} // namespace
