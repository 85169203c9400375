// The screen themes: the three theme words and the title colour in col_07,
// copied from the colour roles of the scheme in force at the moment of the
// selection; a theme selection draws nothing.
#include "screen_support.h"

#include <gtest/gtest.h>

namespace {

struct theme_case {
    const char* name;
    void (*scheme)();
    int16_t theme;
    uint16_t body, field, note, title;
};

// clang-format off
const theme_case theme_cases[] = {
    {"bright, theme 6", col_scheme_bright, 6, 0x0F00, 0x0B00, 0x0E00, 0x1B00},
    {"bright, theme 3", col_scheme_bright, 3, 0x5F00, 0x5E00, 0x5D00, 0x8D00},
    {"colour, theme 6", col_scheme_colour, 6, 0x0F00, 0x0B00, 0x0E00, 0x1700},
    {"colour, theme 3", col_scheme_colour, 3, 0x5F00, 0x5E00, 0x5D00, 0x1B00},
    {"mono, theme 6",   col_scheme_mono,   6, 0x0F00, 0x0700, 0x0F00, 0x0700},
    {"mono, theme 3",   col_scheme_mono,   3, 0x0700, 0x0F00, 0x0700, 0x0F00},
};
// clang-format on

TEST(SelectTheme, FollowsTheColourScheme) {
    for (const theme_case& tc : theme_cases) {
        SCOPED_TRACE(tc.name);
        fresh_screen();
        tc.scheme();
        cells before = screen_copy();
        EXPECT_EQ(select_theme(tc.theme), tc.title);
        EXPECT_EQ(theme_body, tc.body);
        EXPECT_EQ(theme_field, tc.field);
        EXPECT_EQ(theme_note, tc.note);
        EXPECT_EQ(col_07, tc.title);
        EXPECT_EQ(screen_copy(), before); // draws nothing
    }
}

TEST(SelectTheme, ThemesNotInUseLeaveEverythingAsItIs) {
    for (int16_t number : {int16_t{0}, int16_t{1}, int16_t{4}, int16_t{7}, int16_t{-3}}) {
        SCOPED_TRACE(number);
        fresh_screen();
        select_theme(3);
        EXPECT_EQ(select_theme(number), 0x8D00);
        EXPECT_EQ(theme_body, 0x5F00);
        EXPECT_EQ(theme_field, 0x5E00);
        EXPECT_EQ(theme_note, 0x5D00);
        EXPECT_EQ(col_07, 0x8D00);
    }
}

TEST(SelectTheme, KeepsTheRolesOfTheSchemeAtTheCall) {
    fresh_screen();
    col_scheme_bright();
    select_theme(3);
    col_scheme_mono(); // the roles change; the theme keeps the bright values
    EXPECT_EQ(theme_body, 0x5F00);
    EXPECT_EQ(theme_field, 0x5E00);
    EXPECT_EQ(theme_note, 0x5D00);
    EXPECT_EQ(col_07, 0x0700); // the scheme set col_07 again
}

} // namespace
