// Number display on the screen: each routine blanks its field in the
// attribute, writes the number right-aligned over it and leaves every other
// cell alone; a number too long for its field is reported on the error line
// and leaves the field blank.
#include "../screen/screen_support.h"

#include "entry/entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr int16_t row = 5;
constexpr int16_t column = 20;
constexpr uint16_t attribute = 0x1E00;

using display = std::function<int16_t()>;

struct display_case {
    const char* what;
    display show;
    int field;        // the cells blanked
    const char* text; // the cells written from the first column; nullptr: too long
};

const double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();

display shown_double(double x, int16_t decimals) {
    return [=] { return out_double(x, row, column, decimals, attribute); };
}
display shown_int(int16_t value) {
    return [=] { return out_int(value, row, column, kind_integer, attribute); };
}
display shown_unsign(uint16_t value) {
    return [=] { return out_unsign(value, row, column, kind_unsigned, attribute); };
}
display shown_percent(double fraction) {
    return [=] { return out_percent(fraction, row, column, kind_float, attribute); };
}

// clang-format off
const display_case display_cases[] = {
    {"1234567.5 at 2",   shown_double(1234567.5, 2), 14, "  1,234,567.50"},
    {"-1234.5 at 0",     shown_double(-1234.5, 0),   14, "        -1,234"},
    {"0.05 at 2",        shown_double(0.05, 2),      14, "           .05"},
    {"0.5 at 2",         shown_double(0.5, 2),       14, "           .50"},
    {"0 at 6",           shown_double(0.0, 6),       14, "       .000000"},
    {"0 at 0",           shown_double(0.0, 0),       14, "             0"},
    {"999999.5 at 6",    shown_double(999999.5, 6),  14, "999,999.500000"},
    {"1000000 at 6",     shown_double(1000000.0, 6), 14, nullptr},
    {"12345678 at 6",    shown_double(12345678.0, 6), 14, nullptr},
    {"1e300 at 0",       shown_double(1e300, 0),     14, nullptr},
    {"NaN at 2",         shown_double(nan_value, 2), 14, nullptr},
    {"-Inf at 0",        shown_double(-inf, 0),      14, nullptr},
    {"int 0",            shown_int(0),                7, "      0"},
    {"int 1000",         shown_int(1000),             7, "  1,000"},
    {"int 999",          shown_int(999),              7, "    999"},
    {"int -32768",       shown_int(-32768),           7, "-32,768"},
    {"unsign 12345",     shown_unsign(12345),         6, "12,345"},
    {"unsign 65535",     shown_unsign(65535),         6, "65,535"},
    {"unsign 0",         shown_unsign(0),             6, "     0"},
    {"percent 1.0",      shown_percent(1.0),          7, "100.000%"},
    {"percent 0.5",      shown_percent(0.5),          7, " 50.000%"},
    {"percent 0.0005",   shown_percent(0.0005),       7, "   .050%"},
    {"percent 0",        shown_percent(0.0),          7, "   .000%"},
    {"percent 0.123",    shown_percent(0.123),        7, " 12.300%"},
    {"percent 10.0",     shown_percent(10.0),         7, nullptr},
    {"percent NaN",      shown_percent(nan_value),    7, nullptr},
};
// clang-format on

// The error line's three tones, the mark that err_line has run.
bool error_line_shown() {
    const auto& tones = fake_tones();
    return tones.size() == 3 && tones[0].hertz == 250 && tones[1].hertz == 650 &&
           tones[2].hertz == 250;
}

} // namespace

TEST(NumberDisplay, FieldOnTheScreen) {
    for (const display_case& c : display_cases) {
        fresh_screen();
        cells before = screen_copy();
        int16_t result = c.show();
        int written = c.text ? static_cast<int>(std::string(c.text).size()) : c.field;
        if (c.text) {
            EXPECT_EQ(result, 0) << c.what;
            EXPECT_EQ(row_text(row, column, written), c.text) << c.what;
            EXPECT_TRUE(fake_tones().empty()) << c.what;
        } else {
            EXPECT_EQ(result, -1) << c.what;
            EXPECT_TRUE(error_line_shown()) << c.what;
            for (int i = 0; i < c.field; ++i)
                EXPECT_EQ(fake_char(row, column + i), 0) << c.what << " cell " << i;
        }
        for (int i = 0; i < written; ++i)
            EXPECT_EQ(fake_attr(row, column + i), attribute >> 8) << c.what << " cell " << i;
        // Nothing outside the written cells changes.
        cells after = screen_copy();
        for (int i = 0; i < screen_cells; ++i) {
            if (i >= cell_index(row, column) && i < cell_index(row, column) + written) continue;
            ASSERT_EQ(after[i], before[i]) << c.what << " cell " << i;
        }
    }
}

// A shorter number over a longer one: the old digits do not show through.
TEST(NumberDisplay, NewNumberReplacesTheOld) {
    fresh_screen();
    out_double(1234567.5, row, column, 2, attribute);
    EXPECT_EQ(out_double(7.0, row, column, 0, 0x7000), 0);
    EXPECT_EQ(row_text(row, column, 14), "             7");
    EXPECT_EQ(fake_attr(row, column), 0x70);
    EXPECT_EQ(fake_attr(row, column + 13), 0x70);

    out_int(-32768, row, column, kind_integer, attribute);
    out_int(5, row, column, kind_integer, attribute);
    EXPECT_EQ(row_text(row, column, 7), "      5");
}

// A number that does not fit leaves no trace of the one shown before.
TEST(NumberDisplay, TooLongBlanksTheOldNumber) {
    fresh_screen();
    out_double(42.0, row, column, 2, attribute);
    EXPECT_EQ(out_double(1e12, row, column, 2, 0x4700), -1);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(fake_char(row, column + i), 0) << i;
        EXPECT_EQ(fake_attr(row, column + i), 0x47) << i;
    }
}

// The error line names the fault: seen in the middle of its pause (F8 holds
// it, and the test double stops the program when no key ends the freeze).
TEST(NumberDisplay, TooLongSaysSoOnTheErrorLine) {
    const std::string message = "Error - number too long for field";
    const display too_long[] = {shown_double(1e12, 2), shown_percent(10.0)};
    for (const display& show : too_long) {
        fresh_screen();
        fake_key_ext(0, scan_f8);
        EXPECT_THROW(show(), fake_no_key);
        EXPECT_EQ(row_text(23, 2, 76), message + std::string(76 - message.size(), ' '));
        EXPECT_EQ(fake_attr(23, 2), col_cf >> 8);
    }
}

// The routines build their text in a shared work buffer; each call overwrites it.
TEST(NumberDisplay, TextIsBuiltInAWorkBuffer) {
    fresh_screen();
    out_unsign(65535, row, column, kind_unsigned, attribute);
    bool found = false;
    for (char* buffer : work_str)
        found = found || std::string(buffer) == "65,535";
    EXPECT_TRUE(found);
}
