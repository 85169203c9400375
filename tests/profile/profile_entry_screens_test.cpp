// The profile entry screens driven by keys: the file name (upper case, the
// characters it refuses, the empty name, the keys other than Enter, F10), the
// general-information screen (its fields, Up on the first field, the confirm
// stage and its keys, F9 and F10), and the general-information screen as the
// student sees it.
#include "profile_support.h"

#include "../support/error_line_watch.h"
#include "../support/golden_screen.h"
#include "../support/scripted_keys.h"

#include "entry/entry.h"
#include "menu/menu.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace keys;

using messages = std::vector<std::string>;

class EntryScreens : public in_fresh_folder {
  protected:
    void SetUp() override {
        in_fresh_folder::SetUp();
        select_theme(6);
        scr_2ptr(theme_body);
        watch_error_line();
        insert_on = 1;
    }

    // A fresh start for the next case of a table.
    void again() {
        reset_system();
        display_setup();
        select_theme(6);
        watch_error_line();
    }

    // The cells of a row from column, as text.
    std::string cells(int row, int column, int count) {
        return fake_row(row).substr(static_cast<size_t>(column), static_cast<size_t>(count));
    }
};

// Runs the file-name entry to its end: true when it returned.
bool name_entered() {
    try {
        enter_file_name();
        return true;
    } catch (const fake_no_key&) {
        return false;
    }
}

} // namespace

TEST_F(EntryScreens, FileNameBecomesUpperCaseWithItsFile) {
    press(typed("john") + key_list{enter});
    ASSERT_TRUE(name_entered());
    EXPECT_STREQ(profile_name, "JOHN");
    EXPECT_STREQ(profile_path, "JOHN.PRO");
    EXPECT_TRUE(error_messages().empty());
    // The prompt "Your File :" and the field are gone.
    EXPECT_EQ(cells(10, 48, 30), std::string(30, ' '));
    for (int c = 48; c < 78; c++)
        EXPECT_EQ(fake_attr(10, c), theme_body >> 8);
    EXPECT_FALSE(fs::exists("JOHN.PRO"));
}

TEST_F(EntryScreens, FileNameWithDigitsAndUnderscore) {
    press(typed("a_1Zz9") + key_list{enter});
    ASSERT_TRUE(name_entered());
    EXPECT_STREQ(profile_name, "A_1ZZ9");
    EXPECT_STREQ(profile_path, "A_1ZZ9.PRO");
}

TEST_F(EntryScreens, FileNamePrompt) {
    EXPECT_FALSE(name_entered());
    const struct {
        int row;
        const char* text;
    } lines[] = {
        {6, "Enter an existing file name "},  {7, "or INVENT a name for your   "},
        {8, "new file.                   "},  {10, "Your File :"},
        {12, "Do NOT hit the [SpaceBar].  "}, {14, "Use ONLY letters, numbers,  "},
        {15, "  and the '_' key.          "},
    };
    for (auto line : lines) {
        EXPECT_EQ(cells(line.row, 48, static_cast<int>(std::strlen(line.text))), line.text);
        EXPECT_EQ(fake_attr(line.row, 48), theme_body >> 8);
    }
    // The field: 8 cells at column 61, in the editing colour while edited.
    for (int c = 61; c < 69; c++)
        EXPECT_EQ(fake_attr(10, c), col_e1 >> 8);
    int16_t row, col;
    bios_get_cursor(&row, &col);
    EXPECT_EQ(row, 10);
    EXPECT_EQ(col, 61);
}

TEST_F(EntryScreens, FileNameWithABlankIsCorrectedInPlace) {
    press(typed("jo hn") + key_list{enter});
    EXPECT_FALSE(name_entered());
    EXPECT_EQ(error_messages(), messages{"Invalid Character in File Name"});
    // The characters before the blank were upper-cased; editing goes on.
    EXPECT_EQ(cells(10, 61, 8), "JO hn   ");
    EXPECT_EQ(profile_name[0], '\0');

    // Corrected: Home, two to the right, Del, Enter.
    again();
    press(typed("jo hn") +
          key_list{enter, ext(scan_home), ext(scan_right), ext(scan_right), ext(scan_del), enter});
    ASSERT_TRUE(name_entered());
    EXPECT_STREQ(profile_name, "JOHN");
}

TEST_F(EntryScreens, FileNameRefusals) {
    const struct {
        const char* what;
        key_list keys;
        messages shown;
    } cases[] = {
        {"an empty name", {enter}, {"Not a Valid File Name"}},
        {"Esc then Enter", typed("ab") + key_list{esc, enter}, {"Not a Valid File Name"}},
        {"Down", {down}, {"ERROR: Only [Enter] and [F10] are valid keys"}},
        {"F9", typed("ab") + key_list{f9}, {"ERROR: Only [Enter] and [F10] are valid keys"}},
        {"Up", typed("ab") + key_list{up}, {"ERROR: Only [Enter] and [F10] are valid keys"}},
        {"a ninth character",
         typed("abcdefghi"),
         {"ERROR: maximum # of characters has been reached"}},
        {"a dot", typed("ab.c") + key_list{enter}, {"Invalid Character in File Name"}},
        {"a slash", typed("../x") + key_list{enter}, {"Invalid Character in File Name"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        press(c.keys);
        EXPECT_FALSE(name_entered());
        EXPECT_EQ(error_messages(), c.shown);
        EXPECT_EQ(profile_name[0], '\0');
    }
    // After Up (a key other than Enter), the text stays as typed.
    again();
    press(typed("ab") + key_list{up, enter});
    ASSERT_TRUE(name_entered());
    EXPECT_STREQ(profile_name, "AB");
}

TEST_F(EntryScreens, F10OnTheFileNameEndsTheProgram) {
    press(typed("jo") + key_list{f10});
    try {
        enter_file_name();
        ADD_FAILURE() << "returned";
    } catch (const fake_exit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(profile_name[0], '\0');
    EXPECT_TRUE(fs::is_empty("."));
}

// ---- the general-information screen ----

class GeneralInfo : public EntryScreens {
  protected:
    void SetUp() override {
        EntryScreens::SetUp();
        std::snprintf(profile_name, sizeof profile_name, "%s", "JOHN");
        new_profile();
        copy_to_work();
    }
    // A new record again, for the next case of a table.
    void again_new() {
        again();
        new_profile();
        copy_to_work();
    }
    std::string field(int k) {
        return k == 1   ? student_name(work_rec).text
               : k == 2 ? comment_1(work_rec).text
                        : comment_2(work_rec).text;
    }
    // Runs the screen: its result, or -100 when it waits for a key, -200 when
    // it ended the program.
    int run() {
        try {
            return enter_general_info();
        } catch (const fake_no_key&) {
            return -100;
        } catch (const fake_exit& e) {
            EXPECT_EQ(e.status, 0);
            return -200;
        }
    }
    // The row of the field being edited: where the cursor is.
    int cursor_row() {
        int16_t row, col;
        bios_get_cursor(&row, &col);
        return row;
    }
};

TEST_F(GeneralInfo, AsShown) {
    EXPECT_EQ(run(), -100);
    expect_golden_screen("profile/golden/general_info.txt",
                         "the general-information screen, the name field being edited");
}

TEST_F(GeneralInfo, ConfirmStageAsShown) {
    press({pgdn});
    EXPECT_EQ(run(), -100);
    expect_golden_screen("profile/golden/general_info_confirm.txt",
                         "the general-information screen in the confirm stage");
}

TEST_F(GeneralInfo, EnterThroughTheFieldsAndConfirm) {
    press(typed("John Smith") + key_list{enter} + typed("likes sums") + key_list{down, enter} +
          key_list{enter});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(field(1), "John Smith");
    EXPECT_EQ(field(2), "likes sums");
    EXPECT_EQ(field(3), "");
    EXPECT_TRUE(error_messages().empty());
    // The fields are shown in the theme's field colour when left.
    EXPECT_EQ(fake_row(6).substr(20, 10), "John Smith");
    EXPECT_EQ(fake_attr(6, 20), theme_field >> 8);
    EXPECT_EQ(fake_attr(8, 69), theme_field >> 8);
}

TEST_F(GeneralInfo, AllFieldsEmpty) {
    press({enter, enter, enter, enter});
    EXPECT_EQ(run(), 0);
    for (int k = 1; k <= 3; k++)
        EXPECT_EQ(field(k), "") << k;
}

TEST_F(GeneralInfo, UpOnTheFirstFieldRingsTheBell) {
    press({up});
    EXPECT_EQ(run(), -100);
    ASSERT_EQ(fake_tones().size(), 1u);
    EXPECT_EQ(cursor_row(), 6);
    EXPECT_TRUE(error_messages().empty());
    // ... and the first field is edited again.
    again_new();
    press(key_list{up} + typed("Ann") + key_list{pgdn, enter});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(field(1), "Ann");
}

TEST_F(GeneralInfo, MovingBetweenTheFields) {
    const struct {
        const char* what;
        key_list keys;
        int row; // the field edited next
    } cases[] = {
        {"Enter", {enter}, 7},
        {"Down", {down}, 7},
        {"Down twice", {down, down}, 8},
        {"Up from the second", {down, up}, 6},
        {"PgUp from the third", {down, down, pgup}, 6},
        {"Ctrl+Home from the third", {down, down, ctrl_home}, 6},
        {"confirm stage, Up", {pgdn, up}, 8},
        {"confirm stage, PgUp", {ctrl_end, pgup}, 6},
        {"confirm stage, Ctrl+Home", {enter, enter, enter, ctrl_home}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        again_new();
        press(c.keys);
        EXPECT_EQ(run(), -100);
        EXPECT_EQ(cursor_row(), c.row);
    }
}

TEST_F(GeneralInfo, ConfirmStageKeys) {
    const struct {
        const char* what;
        key_list keys;
        int result;
    } cases[] = {
        {"Enter", {pgdn, enter}, 0},       {"Down", {pgdn, down}, scan_down},
        {"PgDn", {pgdn, pgdn}, scan_pgdn}, {"Ctrl+End", {pgdn, ctrl_end}, scan_ctrl_end},
        {"F9", {pgdn, f9}, -200},          {"F10", {pgdn, f10}, -200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        again_new();
        press(c.keys);
        EXPECT_EQ(run(), c.result);
    }
}

TEST_F(GeneralInfo, ConfirmStageRefusesOtherKeys) {
    press({pgdn, 'A', f8, enter});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(error_messages(),
              (messages{"ERROR:  Not A Valid Response Key", "ERROR:  Not A Valid Response Key"}));
    // The confirm stage parks the cursor at row 23, column 76.
    again_new();
    press({pgdn});
    EXPECT_EQ(run(), -100);
    int16_t row, col;
    bios_get_cursor(&row, &col);
    EXPECT_EQ(row, 23);
    EXPECT_EQ(col, 76);
}

TEST_F(GeneralInfo, F9AndF10InAFieldEndTheProgram) {
    for (int key : {f9, f10}) {
        again_new();
        press(typed("Jo") + key_list{key});
        EXPECT_EQ(run(), -200);
    }
    EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(GeneralInfo, SelectsThemeThreeAndLeavesIt) {
    uint16_t six_body = theme_body;
    select_theme(3);
    uint16_t three_body = theme_body;
    select_theme(6);
    ASSERT_NE(six_body, three_body);
    press({enter, enter, enter, enter});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(theme_body, three_body);
}
