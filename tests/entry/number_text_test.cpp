// The texts of the number display: doubles with 0..6 decimals, 16-bit
// numbers and percentages, right-aligned with commas between thousands, and
// the grouping checked against the C++ library's own.
#include "entry/entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();

struct double_case {
    double value;
    int16_t decimals;
    const char* text; // nullptr: does not fit
};

// clang-format off
const double_case double_cases[] = {
    {1234567.5,          2, "  1,234,567.50"},
    {-1234.5,            0, "        -1,234"}, // cut, not rounded
    {0.05,               2, "           .05"},
    {-0.05,              2, "          -.05"},
    {0.5,                2, "           .50"},
    {999999.5,           6, "999,999.500000"},
    {1000000.0,          6, nullptr},          // 7 digits, 2 commas, 7 for the fraction
    {-999999.5,          6, nullptr},          // the sign makes 15
    {-99999.5,           6, "-99,999.500000"},
    {0.0,                6, "       .000000"},
    {-0.0,               6, "       .000000"},
    {0.0,                0, "             0"},
    {0.5,                0, "             0"},
    {0.05,               0, "             0"},
    {100.0,              0, "           100"},
    {999.0,              0, "           999"},
    {1000.0,             0, "         1,000"},
    {123456.789,         3, "   123,456.789"},
    {3.14159265358979,   6, "      3.141592"}, // cut from the 15 digits
    {2.0 / 3.0,          6, "       .666666"},
    {0.000123,           6, "       .000123"},
    {0.0001234567,       6, "       .000123"},
    {1e-300,             6, "       .000000"},
    {12345678901.0,      0, "12,345,678,901"}, // fills all 14 columns
    {123456789012.0,     0, nullptr},
    {-1234567890.0,      0, "-1,234,567,890"},
    {1e15,               0, nullptr},
    {1e300,              0, nullptr},
    {-1.7976931348623157e308, 2, nullptr},
    {inf,                0, nullptr},
    {-inf,               2, nullptr},
    {nan_value,          0, nullptr},
    {nan_value,          6, nullptr},
    {1.0,               14, nullptr},          // 1 digit and 15 for the fraction
};
// clang-format on

} // namespace

TEST(NumberText, RoundDecimals) {
    struct round_case {
        double value;
        int16_t n;
        double result;
    };
    const round_case cases[] = {
        {2.5, 0, 3.0},    {-2.5, 0, -3.0},     {0.125, 2, 0.13}, {-0.125, 2, -0.13},
        {2.4999, 0, 2.0}, {1.005, 2, 1.0},     {0.0, 3, 0.0},    {3.14159265358979, 6, 3.141593},
        {-1.5, 0, -2.0},  {123.456, 1, 123.5}, {7.0, 0, 7.0},
    };
    for (const round_case& c : cases)
        EXPECT_DOUBLE_EQ(round_decimals(c.value, c.n), c.result) << c.value << " at " << c.n;
    // Not a number stays not a number; it never becomes a digit.
    EXPECT_TRUE(std::isnan(round_decimals(nan_value, 2)));
    EXPECT_EQ(round_decimals(inf, 2), inf);
    // At every count of decimals a double can round to, a third rounds to the
    // double nearest its decimal digits, as the C library prints them.
    for (int16_t n = 0; n <= 15; n++) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.*f", n, 1.0 / 3.0);
        EXPECT_EQ(round_decimals(1.0 / 3.0, n), std::strtod(digits, nullptr)) << n;
        std::snprintf(digits, sizeof digits, "%.*f", n, -2.0 / 3.0);
        EXPECT_EQ(round_decimals(-2.0 / 3.0, n), std::strtod(digits, nullptr)) << n;
    }
}

TEST(NumberText, DoubleTable) {
    for (const double_case& c : double_cases) {
        char text[30];
        std::memset(text, 'x', sizeof text);
        int16_t result = double_text(c.value, c.decimals, text);
        if (c.text == nullptr) {
            EXPECT_EQ(result, -1) << c.value << " at " << c.decimals;
            EXPECT_STREQ(text, "") << c.value;
        } else {
            EXPECT_EQ(result, 0) << c.value << " at " << c.decimals;
            EXPECT_STREQ(text, c.text) << c.value << " at " << c.decimals;
        }
    }
}

TEST(NumberText, IntegerTable) {
    struct int_case {
        int32_t value;
        int16_t width;
        const char* text;
    };
    const int_case cases[] = {
        {0, 7, "      0"},
        {1000, 7, "  1,000"},
        {999, 7, "    999"},
        {-32768, 7, "-32,768"},
        {32767, 7, " 32,767"},
        {-1, 7, "     -1"},
        {-999, 7, "   -999"},
        {12345, 6, "12,345"},
        {65535, 6, "65,535"},
        {0, 6, "     0"},
        {1, 6, "     1"},
        {1000, 6, " 1,000"},
        // Wider than its field: the text grows, the buffer holds it.
        {-2147483647 - 1, 7, "-2,147,483,648"},
    };
    for (const int_case& c : cases) {
        char text[30];
        integer_text(c.value, c.width, text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

TEST(NumberText, PercentTable) {
    struct percent_case {
        double fraction;
        const char* text; // nullptr: does not fit
    };
    const percent_case cases[] = {
        {1.0, "100.000%"},    {0.5, " 50.000%"},     {0.0005, "   .050%"},    {0.0, "   .000%"},
        {-0.0, "   .000%"},   {0.123, " 12.300%"},   {10.0, nullptr},         {-0.5, "-50.000%"},
        {-1.0, nullptr},      {0.99999, " 99.999%"}, {1.0 / 3.0, " 33.333%"}, {0.00001, "   .001%"},
        {1e-9, "   .000%"},   {9.99999, "999.999%"}, {1e308, nullptr},        {inf, nullptr},
        {nan_value, nullptr},
    };
    for (const percent_case& c : cases) {
        char text[30];
        std::memset(text, 'x', sizeof text);
        int16_t result = percent_text(c.fraction, text);
        if (c.text == nullptr) {
            EXPECT_EQ(result, -1) << c.fraction;
            EXPECT_STREQ(text, "") << c.fraction;
        } else {
            EXPECT_EQ(result, 0) << c.fraction;
            EXPECT_STREQ(text, c.text) << c.fraction;
        }
    }
}

// Commas between thousands and a point before the decimals, made here so that
// no locale of the machine is needed.
struct thousands_punct : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    char do_decimal_point() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Values with at most 15 significant digits and exactly the given decimals,
// so that cutting the 15-digit form and the library's rounding agree; the
// C++ library's number output groups the thousands itself.
TEST(NumberText, GroupingAgreesWithTheStandardLibrary) {
    std::ostringstream reference;
    reference.imbue(std::locale(std::locale::classic(), new thousands_punct));
    reference << std::fixed;

    std::mt19937_64 random(20240611);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        int16_t decimals = static_cast<int16_t>(random() % 7);
        bool negative = random() % 2 == 1;
        // The most integer digits that fit 14 columns with these decimals.
        int fraction = decimals >= 1 ? decimals + 1 : 0;
        int most = 0;
        while (most + 1 + most / 3 + fraction + (negative ? 1 : 0) <= 14)
            ++most;
        int digits = static_cast<int>(random() % (most + 1));
        uint64_t whole = 0;
        for (int d = 0; d < digits; ++d)
            whole = whole * 10 + random() % 10;
        uint64_t scale = 1;
        for (int d = 0; d < decimals; ++d)
            scale *= 10;
        uint64_t part = random() % scale;
        uint64_t units = whole * scale + part;
        double value = static_cast<double>(units) / static_cast<double>(scale);
        if (negative && units != 0) value = -value;

        reference.str("");
        reference << std::setprecision(decimals) << value;
        std::string library = reference.str();
        // This display shows no zero before the point, except for 0 alone.
        std::string expected = library;
        size_t zero = expected.find("0.");
        if (zero != std::string::npos && (zero == 0 || expected[zero - 1] == '-'))
            expected.erase(zero, 1);
        expected = std::string(14 - expected.size(), ' ') + expected;

        char text[30];
        ASSERT_EQ(double_text(value, decimals, text), 0) << library;
        ASSERT_EQ(std::string(text), expected) << "value " << library << " decimals " << decimals;
        ++checked;
    }
    EXPECT_EQ(checked, 20000);
}

TEST(CountToUnsign, HeldToTheRangeThatFits) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        double count;
        uint16_t shown;
    } cases[] = {
        {0.0, 0},         {-0.0, 0},        {0.99, 0},        {1.0, 1},       {12.7, 12},
        {65534.9, 65534}, {65535.0, 65535}, {65536.0, 65535}, {1e300, 65535}, {inf, 65535},
        {-1.0, 0},        {-70000.0, 0},    {-inf, 0},        {nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(count_to_unsign(c.count), c.shown) << c.count;
}
