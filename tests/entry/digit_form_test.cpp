// The digit form: significant digits, decimal point position and sign of a
// double, for ordinary, tiny, huge and non-finite values.
#include "entry/entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct digit_case {
    double value;
    int16_t count;
    int16_t result;
    const char* digits;
    int16_t decpt;
    int16_t negative;
};

const double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const digit_case digit_cases[] = {
    {0.0,                     15,  0, "000000000000000",    0, 0},
    {-0.0,                    15,  0, "000000000000000",    0, 0},
    {0.05,                    15,  0, "500000000000000",   -1, 0},
    {-0.05,                   15,  0, "500000000000000",   -1, 1},
    {0.5,                     15,  0, "500000000000000",    0, 0},
    {1.0,                     15,  0, "100000000000000",    1, 0},
    {-1.0,                    15,  0, "100000000000000",    1, 1},
    {123.456,                 15,  0, "123456000000000",    3, 0},
    {-1234.5,                 15,  0, "123450000000000",    4, 1},
    {999999999999999.0,       15,  0, "999999999999999",   15, 0},
    {1e15,                    15,  0, "100000000000000",   16, 0},
    // Rounded to 15 digits, half up, with a carry into a new digit.
    {1234567890123456.0,      15,  0, "123456789012346",   16, 0},
    {9999999999999998.0,      15,  0, "100000000000000",   17, 0},
    {0.1 + 0.2,               15,  0, "300000000000000",    0, 0},
    {2.0 / 3.0,               15,  0, "666666666666667",    0, 0},
    {1e-5,                    15,  0, "100000000000000",   -4, 0},
    {1e-300,                  15,  0, "100000000000000", -299, 0},
    {5e-324,                  15,  0, "494065645841247", -323, 0},
    {-1.7976931348623157e308, 15,  0, "179769313486232",  309, 1},
    // Twenty digits show the binary value beyond the decimal one.
    {0.05,                    20,  0, "50000000000000002776", -1, 0},
    {0.123456789,             20,  0, "12345678899999999734",  0, 0},
    {0.96,                     1,  0, "1",                  1, 0},
    // No digit form: all zeros, not negative.
    {nan_value,               15, -1, "000000000000000",    0, 0},
    {-nan_value,              15, -1, "000000000000000",    0, 0},
    {inf,                     15, -1, "000000000000000",    0, 0},
    {-inf,                    15, -1, "000000000000000",    0, 0},
};
// clang-format on

} // namespace

TEST(DigitForm, Table) {
    for (const digit_case& c : digit_cases) {
        digit_form form;
        std::memset(&form, 'x', sizeof form); // nothing may be left over
        EXPECT_EQ(make_digit_form(c.value, c.count, &form), c.result) << c.value;
        EXPECT_STREQ(form.digits, c.digits) << c.value;
        EXPECT_EQ(form.decpt, c.decpt) << c.value;
        EXPECT_EQ(form.negative, c.negative) << c.value;
    }
}

TEST(DigitForm, CountIsKeptWithinTheBuffer) {
    digit_form form;
    EXPECT_EQ(make_digit_form(1.0 / 3.0, 40, &form), 0);
    EXPECT_STREQ(form.digits, "33333333333333331483");
    EXPECT_EQ(make_digit_form(7.0, 0, &form), 0);
    EXPECT_STREQ(form.digits, "7");
    EXPECT_EQ(form.decpt, 1);
}
