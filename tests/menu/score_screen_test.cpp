// The lifetime score screens: the grade at each threshold, the 19 pages and
// what each holds, the first and last page of a crafted profile as golden
// screens, what the screen is left as for each caller, and show_module.
#include "../screen/screen_support.h"
#include "../support/golden_screen.h"
#include "../support/menu_keys.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct score {
    int module;
    double right, wrong;
};

// Group 1 holds the grade thresholds, group 19 its three modules; a reserved
// slot and a utility carry scores that must never show.
// clang-format off
const score crafted[] = {
    {1, 10, 0},          // 1.0: A+
    {2, 9, 1},           // 0.9: A
    {3, 2, 1},           // 0.66667: T H
    {4, 6, 4},           // exactly 0.6: T H
    {5, 59, 41},         // 0.59: D Q
    {6, 0, 0},           // never tried: no grade
    {7, 8, 2},           // 0.8: B
    {8, 7, 3},           // 0.7: C
    {9, 899996, 100004}, // 0.899996 rounds to 0.9: A; counts held at 65,535
    {10, 0, 5},          // 0.0: D Q
    {11, 1234.75, 0.5},  // cut to whole numbers
    {12, 50, 50},        // a reserved slot
    {361, 3, 1},
    {362, 19, 1},
    {363, 1, 0},
    {387, 5, 5},         // a utility
};
// clang-format on

void crafted_profile() {
    new_profile();
    std::strcpy(profile_name, "JOHN");
    for (const score& s : crafted) {
        set_life_right(profile_rec, s.module, s.right);
        set_life_wrong(profile_rec, s.module, s.wrong);
    }
}

// score_screen(9) on the crafted profile, stopped while page `page` waits for
// its key.
void show_page(int page) {
    fresh_screen();
    crafted_profile();
    press_keys(std::vector<int>(static_cast<size_t>(page - 1), ' '));
    EXPECT_THROW(score_screen(9), fake_no_key);
}

TEST(Grade, Thresholds) {
    struct {
        double right, wrong;
        const char* grade;
    } cases[] = {
        // clang-format off
        {10, 0, "  A+ "},
        {9, 1, "  A  "},
        {2, 1, " T H "},           // 0.66667
        {6, 4, " T H "},           // exactly 0.6
        {59, 41, " D Q "},
        {0, 0, "     "},           // never tried
        {8, 2, "  B  "},
        {7, 3, "  C  "},
        {0, 5, " D Q "},
        {1, 0, "  A+ "},
        {999999, 1, "  A+ "},      // 0.999999 rounds to 1.0
        {99999, 1, "  A  "},       // 0.99999 stays below it
        {89999, 10001, "  B  "},   // 0.89999
        {799995, 200005, "  B  "}, // 0.799995 rounds up to 0.8
        {69, 31, " T H "},
        {7, 10, " D Q "},
        // clang-format on
    };
    for (auto& c : cases) {
        double total = c.right + c.wrong;
        double fraction = total != 0.0 ? round_decimals(c.right / total, 5) : 0.0;
        EXPECT_STREQ(grade_text(fraction, total), c.grade) << c.right << "/" << c.wrong;
    }
    // A never-tried module has no grade, whatever the fraction says.
    EXPECT_STREQ(grade_text(1.0, 0.0), "     ");
}

TEST(ScoreScreen, FirstPage) {
    show_page(1);
    expect_golden_screen("menu/golden/scores_page_1.txt",
                         "score_screen, page 1 (group 1) of a crafted profile JOHN");
}

TEST(ScoreScreen, LastPage) {
    show_page(19);
    expect_golden_screen("menu/golden/scores_page_19.txt",
                         "score_screen, page 19 (group 19) of a crafted profile JOHN");
}

// A score row as the layout places it: the number right-aligned in columns
// 1..6, the name from column 10, the counts right-aligned in 45..50 and
// 53..58, the percentage in 61..67 with its sign in 68, the grade in 71..75.
std::string score_row(const char* number, int module, const char* right, const char* wrong,
                      const char* percent, const char* grade) {
    std::string row(80, ' ');
    auto place = [&](int column, const std::string& text) {
        row.replace(column, text.size(), text);
    };
    auto right_aligned = [&](int column, int width, const std::string& text) {
        place(column + width - static_cast<int>(text.size()), text);
    };
    right_aligned(1, 6, number);
    place(10, std::string(module_name(static_cast<int16_t>(module)), 30));
    right_aligned(45, 6, right);
    right_aligned(53, 6, wrong);
    right_aligned(61, 8, percent);
    place(71, grade);
    return row;
}

// The rows of the first page, field by field.
TEST(ScoreScreen, RowsOfTheFirstPage) {
    show_page(1);
    struct {
        int row;
        std::string text;
    } rows[] = {
        {4, score_row("1", 1, "10", "0", "100.000%", "  A+ ")},
        {5, score_row("2", 2, "9", "1", "90.000%", "  A  ")},
        {6, score_row("3", 3, "2", "1", "66.667%", " T H ")},
        {7, score_row("4", 4, "6", "4", "60.000%", " T H ")},
        {8, score_row("5", 5, "59", "41", "59.000%", " D Q ")},
        {9, score_row("6", 6, "0", "0", ".000%", "     ")},
        {10, score_row("7", 7, "8", "2", "80.000%", "  B  ")},
        {11, score_row("8", 8, "7", "3", "70.000%", "  C  ")},
        {12, score_row("9", 9, "65,535", "65,535", "90.000%", "  A  ")},
        {13, score_row("10", 10, "0", "5", ".000%", " D Q ")},
        {14, score_row("11", 11, "1,234", "0", "99.960%", "  A  ")},
    };
    for (auto& r : rows)
        EXPECT_EQ(fake_row(r.row), r.text) << r.row;
    // The reserved slots stay empty.
    for (int row = 15; row <= 23; row++)
        EXPECT_EQ(fake_row(row), std::string(80, ' ')) << row;
    // Each field in its colour role.
    struct {
        int column;
        uint16_t role;
    } colours[] = {{1, col_1e_2},  {6, col_1e_2},  {10, col_1f_2}, {39, col_1f_2}, {45, col_1e_2},
                   {58, col_1e_2}, {61, col_1e_2}, {68, col_1e_2}, {71, col_1b_2}, {75, col_1b_2}};
    for (auto& c : colours)
        EXPECT_EQ(fake_attr(4, c.column), c.role >> 8) << c.column;
}

// Each page is one group: position p on row p + 3, only the modules that
// exist, and then nothing.
TEST(ScoreScreen, NineteenPages) {
    for (int page = 1; page <= 19; page++) {
        SCOPED_TRACE(page);
        show_page(page);
        int count = group_counts[page - 1];
        for (int p = 1; p <= 20; p++) {
            int row = p + 3;
            if (p <= count) {
                char number[8];
                std::snprintf(number, sizeof number, "%6d", 20 * (page - 1) + p);
                EXPECT_EQ(fake_row(row).substr(1, 6), number) << row;
                EXPECT_EQ(fake_row(row).substr(10, 30),
                          std::string(module_names + 630 * (page - 1) + 30 * (p - 1), 30));
            } else {
                EXPECT_EQ(fake_row(row), std::string(80, ' ')) << row;
            }
        }
        EXPECT_EQ(fake_row(0).substr(62, 14), "Hit Any Key  :");
        int16_t row, col;
        bios_get_cursor(&row, &col);
        EXPECT_EQ(row, 0);
        EXPECT_EQ(col, 77);
    }
}

// Always 19 pages, one key each (an extended key's two codes are one key);
// no page of utilities.
TEST(ScoreScreen, NineteenKeysAndNoMore) {
    fresh_screen();
    crafted_profile();
    press_keys(std::vector<int>(19, ext(scan_f9)));
    fake_key(0, 'z');
    score_screen(9);
    EXPECT_EQ(fake_keys_left(), 1);
    EXPECT_EQ(fake_row(4).substr(1, 6), "   361"); // the last page stays
}

// Over a screen that must come back (the field editor's hot key): every cell
// and the cursor as they were. The profile is only read.
TEST(ScoreScreen, OtherCallersGetTheirScreenBack) {
    fresh_screen();
    crafted_profile();
    set_cursor(7, 33);
    cells before = screen_copy();
    profile_record record = profile_rec;
    press_keys(std::vector<int>(19, ' '));
    score_screen(1);
    EXPECT_EQ(screen_copy(), before);
    int16_t row, col;
    bios_get_cursor(&row, &col);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, 33);
    EXPECT_EQ(std::memcmp(record.bytes, profile_rec.bytes, profile_size), 0);
    EXPECT_EQ(fake_keys_left(), 0);
    // It used the second save buffer only: a pop-up's save stays as it was.
    EXPECT_EQ(std::memcmp(saved_screen_2, before.data(), sizeof saved_screen_2), 0);
}

TEST(ScoreScreen, NoProfileNameStillShowsThePages) {
    fresh_screen();
    new_profile();
    profile_name[0] = '\0';
    EXPECT_THROW(score_screen(9), fake_no_key);
    EXPECT_EQ(fake_row(0).substr(25, 14), "File Name :   ");
    EXPECT_EQ(fake_row(4), score_row("1", 1, "0", "0", ".000%", "     "));
}

TEST(ShowModule, WritesAllThirtyCharacters) {
    fresh_screen();
    cells before = screen_copy();
    show_module(387, 5, 10, 0x1F00);
    EXPECT_EQ(row_text(5, 10, 30), " See Life Scores - All Modules");
    for (int i = 0; i < screen_cells; i++) {
        bool written = i >= cell_index(5, 10) && i < cell_index(5, 40);
        if (written) {
            EXPECT_EQ(video_ptr[i] & 0xFF00, 0x1F00) << i;
        } else {
            EXPECT_EQ(video_ptr[i], before[i]) << i;
        }
    }
}

TEST(ShowModule, AdvancesAsPutTextDoes) {
    fresh_screen();
    show_module(1, 5, 70, 0x1F00); // " How Many" and 21 blanks
    EXPECT_EQ(row_text(5, 70, 9), " How Many");
    EXPECT_EQ(row_text(6, 1, 21), std::string(21, ' '));
    EXPECT_EQ(fake_attr(6, 21), 0x1F);
    EXPECT_NE(fake_attr(6, 22), 0x1F);
    EXPECT_NE(fake_attr(5, 79), 0x1F);
    EXPECT_NE(fake_attr(6, 0), 0x1F);

    fresh_screen();
    cells before = screen_copy();
    show_module(1, 23, 70, 0x1F00); // stops before row 24
    EXPECT_EQ(row_text(23, 70, 9), " How Many");
    for (int c = 0; c < 80; c++)
        EXPECT_EQ(video_ptr[cell_index(24, c)], before[cell_index(24, c)]) << c;
}

TEST(ShowModule, ModuleZeroWritesNothing) {
    fresh_screen();
    cells before = screen_copy();
    show_module(0, 5, 10, 0x1F00);
    EXPECT_EQ(screen_copy(), before);
}

TEST(ShowModule, ModuleOutsideTheCatalogueIsATerminalError) {
    for (int16_t module : {int16_t(401), int16_t(-1), int16_t(32767), int16_t(-32768)}) {
        fresh_screen();
        fake_key(0, ' ');
        int status = -1;
        try {
            show_module(module, 5, 10, 0x1F00);
        } catch (const fake_exit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 1) << module;
        EXPECT_EQ(row_text(19, 2, 43), "TERMINAL: Invalid module # in show_module()") << module;
    }
    // The last slot of the catalogue is still a name.
    fresh_screen();
    show_module(400, 5, 10, 0x1F00);
    EXPECT_EQ(row_text(5, 10, 30), std::string(module_names + 630 * 19 + 30 * 19, 30));
}

} // namespace
