// The title screen: the version page and its large letters, the picture
// composed out of sight, the three passes of the reveal and what each leaves
// on the screen, the greeting, and how long it all takes on the clock.
#include "../screen/screen_support.h"
#include "../support/golden_screen.h"

#include "pc/pc_parts.h"
#include "title/title.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

constexpr uint16_t dark_block = 0x28DB;  // full block, dark grey on green
constexpr uint16_t light_block = 0x27DB; // full block, light grey on green

class Title : public testing::Test {
  protected:
    void SetUp() override { fresh_screen(); }
};

// The title screen run up to its n-th pause (0: the version page's, 1 and 2:
// the reveal's, 3: the greeting's), where F8 freezes it with no key to
// follow: the screen is left as that pause shows it.
void stop_in_pause(int pause) {
    for (int i = 0; i < pause; i++)
        fake_key(0, key_space);
    fake_key_ext(0, scan_f8);
    EXPECT_THROW(title_screen(), fake_no_key);
}

cells version_page() {
    fresh_screen();
    version_screen();
    cells page = screen_copy();
    fresh_screen();
    return page;
}

// The picture as the title composes it: border and band two rows high and
// four columns wide, dark grey field inside.
uint16_t picture_cell(int row, int column) {
    if (row >= 4 && row <= 20 && column >= 8 && column <= 71) return dark_block;
    if (row >= 2 && row <= 22 && column >= 4 && column <= 75) return light_block;
    return dark_block;
}

TEST_F(Title, VersionPageAsShown) {
    stop_in_pause(0);
    expect_golden_screen("title/golden/version_page.txt", "the version page");
}

TEST_F(Title, FinishedPictureAsShown) {
    stop_in_pause(3);
    expect_golden_screen("title/golden/title_finished.txt",
                         "the title picture revealed, with the greeting");
}

// The large letters are closed outlines in the double-line box characters:
// every line that leaves a cell meets a line coming into the next one.
TEST_F(Title, LettersAreClosedOutlines) {
    version_screen();
    struct link {
        uint8_t code;
        bool left, right, up, down;
    };
    const link links[] = {
        {0xC9, false, true, false, true},  {0xBB, true, false, false, true},
        {0xC8, false, true, true, false},  {0xBC, true, false, true, false},
        {0xCD, true, true, false, false},  {0xBA, false, false, true, true},
        {' ', false, false, false, false},
    };
    auto find = [&](int row, int column) -> const link* {
        if (column < 2 || column > 76) return &links[6];
        for (const link& l : links)
            if (fake_char(row, column) == l.code) return &l;
        return nullptr;
    };
    struct band {
        int first, last;
        uint16_t attribute;
    };
    int drawn = 0;
    for (band b : {band{3, 8, col_df}, band{11, 18, col_de}}) {
        for (int row = b.first; row <= b.last; row++)
            for (int column = 2; column <= 76; column++) {
                const link* here = find(row, column);
                ASSERT_NE(here, nullptr)
                    << row << "," << column << " holds " << int(fake_char(row, column));
                EXPECT_EQ(fake_attr(row, column), b.attribute >> 8) << row << "," << column;
                if (here->code != ' ') drawn++;
                const link* right = find(row, column + 1);
                const link* below = row < b.last ? find(row + 1, column) : &links[6];
                ASSERT_TRUE(right && below);
                EXPECT_EQ(here->right, right->left) << row << "," << column;
                EXPECT_EQ(here->down, below->up) << row << "," << column;
                if (row == b.first) {
                    EXPECT_FALSE(here->up) << row << "," << column;
                }
                if (column == 2) {
                    EXPECT_FALSE(here->left) << row << "," << column;
                }
            }
    }
    EXPECT_GT(drawn, 400);
    EXPECT_EQ(row_text(19, 74, 4), "- TM");
    EXPECT_EQ(row_text(21, 19, 39), " Tavorin Sums  - tm      Version 2.2   ");
    EXPECT_EQ(fake_attr(21, 19), col_df >> 8);
}

TEST_F(Title, PictureComposedOutOfSight) {
    cells before = screen_copy();
    title_picture();
    EXPECT_EQ(screen_copy(), before);
    for (int row = 0; row < screen_rows; row++)
        for (int column = 0; column < screen_cols; column++)
            ASSERT_EQ(saved_screen_2[cell_index(row, column)], picture_cell(row, column))
                << row << "," << column;
}

// After the first pass the even rows show the picture, after the second the
// even columns too; the rest still shows the version page.
TEST_F(Title, EachPassLeavesItsLines) {
    const cells page = version_page();
    for (int pass = 1; pass <= 2; pass++) {
        SCOPED_TRACE(pass);
        fresh_screen();
        stop_in_pause(pass);
        for (int row = 0; row < screen_rows; row++)
            for (int column = 0; column < screen_cols; column++) {
                bool revealed = row % 2 == 0 || (pass == 2 && column % 2 == 0);
                uint16_t expected =
                    revealed ? picture_cell(row, column) : page[cell_index(row, column)];
                ASSERT_EQ(video_ptr[cell_index(row, column)], expected) << row << "," << column;
            }
    }
}

// The greeting, as the positions of each glyph in its 39 columns from column
// 20, row by row from row 7: "first[-last] glyph", comma-separated.
TEST_F(Title, GreetingOverThePicture) {
    stop_in_pause(3);
    const char* const rows[] = {
        "2 ╔, 3-5 ═, 6 ╗, 12 ╔, 13-15 ═, 16 ╗, 32 ╔, 33-35 ═, 36 ╗",
        "2 ║, 4 ▓, 6 ║, 12 ║, 14 ▓, 16 ║, 32 ║, 34 █, 36 ║",
        "2 ║, 4 ▓, 6 ║, 12 ║, 14 ▓, 16 ║, 22 ╔, 23-25 ═, 26 ╗, 32 ║, 34 █, 36 ║",
        "2 ║, 4 ▓, 6 ║, 12 ║, 14 ▓, 16 ║, 22 ║, 24 ▓, 26 ║, 32 ║, 34 █, 36 ║",
        "2 ║, 4 ▓, 6 ╚, 7-11 ═, 12 ╝, 14 ▓, 16 ║, 22 ╚, 23-25 ═, 26 ╝, 32 ║, 34 █, 36 ║",
        "2 ║, 4-14 ▓, 16 ║, 22 ╔, 23-25 ═, 26 ╗, 32 ║, 34 █, 36 ║",
        "2 ║, 4 ▓, 6 ╔, 7-11 ═, 12 ╗, 14 ▓, 16 ║, 22 ║, 24 ▓, 26 ║, 32 ║, 34 █, 36 ║",
        "2 ║, 4 ▓, 6 ║, 12 ║, 14 ▓, 16 ║, 22 ║, 24 ▓, 26 ║, 32 ╚, 33-35 ═, 36 ╝",
        "2 ║, 4 ▓, 6 ║, 12 ║, 14 ▓, 16 ║, 22 ║, 24 ▓, 26 ║, 32 ╔, 33-35 ═, 36 ╗",
        "2 ║, 4 ▓, 6 ║, 12 ║, 14 ▓, 16 ║, 22 ║, 24 ▓, 26 ║, 32 ║, 34 █, 36 ║",
        "2 ╚, 3-5 ═, 6 ╝, 12 ╚, 13-15 ═, 16 ╝, 22 ╚, 23-25 ═, 26 ╝, 32 ╚, 33-35 ═, 36 ╝",
    };
    for (int i = 0; i < 11; i++) {
        std::string expected(39, ' ');
        std::istringstream items(rows[i]);
        for (std::string item; std::getline(items, item, ',');) {
            int first = 0, last = 0;
            char glyph[8] = {};
            int n = std::sscanf(item.c_str(), " %d-%d %7s", &first, &last, glyph);
            if (n != 3) {
                n = std::sscanf(item.c_str(), " %d %7s", &first, glyph);
                last = first;
                ASSERT_EQ(n, 2) << item;
            }
            // The three bytes of a box or block character in UTF-8.
            char32_t code = (glyph[0] & 0x0F) << 12 | (glyph[1] & 0x3F) << 6 | (glyph[2] & 0x3F);
            for (int p = first; p <= last; p++)
                expected[p] = static_cast<char>(unicode_to_cp437(code));
        }
        EXPECT_EQ(row_text(7 + i, 20, 39), expected) << "row " << 7 + i;
        for (int column = 20; column <= 58; column++)
            EXPECT_EQ(fake_attr(7 + i, column), col_8b >> 8) << 7 + i << "," << column;
    }
    // Everything else is the picture.
    for (int row = 0; row < screen_rows; row++)
        for (int column = 0; column < screen_cols; column++) {
            if (row >= 7 && row <= 17 && column >= 20 && column <= 58) continue;
            ASSERT_EQ(video_ptr[cell_index(row, column)], picture_cell(row, column))
                << row << "," << column;
        }
}

// The reveal is paced by the clock: its three passes take between one and
// three seconds of it, with the pauses between them cut short by the space
// bar, which the passes themselves never read.
TEST_F(Title, RevealTakesItsTimeOnTheClock) {
    version_screen();
    title_picture();
    fake_key(0, key_space);
    fake_key(0, key_space);
    int64_t start = fake_now_ms();
    title_reveal();
    int64_t passes = fake_now_ms() - start;
    EXPECT_GE(passes, 1000);
    EXPECT_LE(passes, 3000);
    EXPECT_EQ(fake_keys_left(), 0);
    for (int i = 0; i < screen_cells; i++)
        ASSERT_EQ(video_ptr[i], saved_screen_2[i]) << i;

    // Without keys each of the two pauses adds its second (less the few
    // milliseconds that the pauses cut short by the keys took above).
    fresh_screen();
    version_screen();
    title_picture();
    start = fake_now_ms();
    title_reveal();
    EXPECT_GE(fake_now_ms() - start, passes + 2000 - 10);
    EXPECT_LE(fake_now_ms() - start, passes + 2100);
}

// The whole title: 7.5 seconds of pauses and the reveal, or the reveal alone
// when the space bar cuts every pause short; the keys scripted after those
// are left for the next screen.
TEST_F(Title, SpaceCutsThePausesShort) {
    int64_t start = fake_now_ms();
    title_screen();
    int64_t whole = fake_now_ms() - start;
    EXPECT_GE(whole, 7500 + 1000);
    EXPECT_LE(whole, 7500 + 3000 + 100);

    fresh_screen();
    for (int i = 0; i < 4; i++)
        fake_key(0, key_space);
    fake_key(0, 'n');
    start = fake_now_ms();
    title_screen();
    EXPECT_LE(fake_now_ms() - start, whole - 7500 + 50);
    EXPECT_EQ(fake_keys_left(), 1);
}

} // namespace
