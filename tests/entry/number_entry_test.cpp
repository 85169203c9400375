// Typed value entry: the editable text of a stored number, the old-value line,
// and go_double driven by keys (what is stored, what the field shows, the exit
// code, the messages), with the number too long for the field and the count
// of decimals outside 0..6.
#include "../screen/screen_support.h"
#include "../support/error_line_watch.h"
#include "../support/scripted_keys.h"

#include "entry/entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace keys;

// The screen helpers take row and column from 0. The field covers columns 31 to 44, the 14 cells
// counted by double_field.
constexpr int16_t field_row = 8;
constexpr int16_t field_col = 31;
// The attribute sits in the high byte, so the cells are compared with it shifted right by 8, here
// 0x30.
constexpr uint16_t result_attribute = 0x3000;
const double pi = 3.14159265358979323846;

const char* const too_long = "Error - number too long for field";

// The text expected from double_to_field is the one offered for editing, not the right-aligned
// display. It has no commas, no zero before the point and no zeros added at the end; an empty text
// stands for 0 and for a number that cannot be shown.
struct to_field_case {
    double x;
    int16_t decimals;
    const char* text;
};

// The limit is 14 characters with sign and point: 1000000000000. is exactly 14 and stays, while
// 1e13, -1e12 and 1e-14 each need 15 and give an empty text. Below 1 the digits are cut after the
// sixth significant one. The count of decimals does not round here, so 41.7 at 0 keeps its .7.
const to_field_case to_field_cases[] = {
    {0, 6, ""},
    {-0.0, 2, ""},
    {0.05, 2, ".05"},
    {-0.25, 6, "-.25"},
    {0.123456789, 6, ".123456"}, // cut at the sixth significant digit
    {0.99999999, 6, ".999999"},
    {0.5, 0, ".5"},
    {3, 1, "3."},
    {3, 2, "3."},
    {3, 3, "3."},
    {3, 4, "3."},
    {3, 5, "3."},
    {3, 6, "3."},
    {3, 0, "3"},
    {pi, 6, "3.14159265359"},
    {-pi, 6, "-3.14159265359"},
    {123.456, 3, "123.456"},
    {-2.5, 1, "-2.5"},
    {1e11, 6, "100000000000."},
    {999999999999.6, 6, "1000000000000."}, // rounded to 12 digits
    {0.0009765625, 6, ".000976562"},
    {0.0000000001, 6, ".0000000001"},
    // 0 decimals: the point goes only where it ends the text.
    {41.7, 0, "41.7"},
    // Texts that would not fit the 14-column field, and no number at all.
    {1e13, 6, ""},
    {-1e12, 6, ""},
    {1e-14, 6, ""},
    {1e300, 6, ""},
    {std::numeric_limits<double>::quiet_NaN(), 6, ""},
    {std::numeric_limits<double>::infinity(), 6, ""},
};

// SetUp runs once for each test, not for each row of a table, so tests that loop over cases call
// fresh_screen again themselves. insert_on is a global that outlives a test, hence the fixed start
// value.
class TypedValue : public testing::Test {
  protected:
    void SetUp() override {
        fresh_screen();
        watch_error_line();
        insert_on = 1;
    }
};

std::string field_text() {
    return fake_row(field_row).substr(field_col, double_field);
}

} // namespace

TEST(DoubleToField, Table) {
    fresh_screen(); // the work buffers
    for (const to_field_case& c : to_field_cases)
        EXPECT_STREQ(double_to_field(c.x, 1, 2, c.decimals), c.text)
            << c.x << " with " << c.decimals << " decimals";
}

// EXPECT_EQ on char pointers compares addresses, not characters. The returned text is therefore
// the shared buffer itself and lasts only until that buffer is written again.
TEST(DoubleToField, BuildsInTheFirstWorkBuffer) {
    fresh_screen();
    EXPECT_EQ(double_to_field(2.5, 0, 0, 2), work_str[0]);
}

// The field result is what the caller's double holds afterwards, and code is go_double's return
// value, which tells which key ended the entry.
struct go_case {
    const char* what;
    double stored;
    int16_t decimals;
    key_list keys;
    double result;
    int16_t code;
    const char* shown; // the field afterwards, 14 columns
    std::vector<std::string> messages;
};

// Enter returns 0, UpArrow 1, PgDn 4 and F9 -6. What is stored is the text rounded to the
// decimals: pi at 6 becomes 3.141593 and 0.125 at 2 becomes 0.13. 12345678 at 6 needs 8 digits, 2
// commas and 7 places for the fraction, 17 in all, so it is refused and the second Enter stores
// the old value rounded. In both F9 rows the typed 2 has no effect on the result.
const go_case go_cases[] = {
    {"pi, Enter at once", pi, 6, {enter}, 3.141593, 0, "      3.141593", {}},
    {"Esc then Enter stores 0", pi, 6, {esc, enter}, 0, 0, "       .000000", {}},
    {"a number too long for the field, then Enter",
     pi,
     6,
     key_list{esc} + typed("12345678") + key_list{enter, enter},
     3.141593,
     0,
     "      3.141593",
     {too_long}},
    {"pi typed as 3.1416",
     0,
     6,
     typed("3.1416") + key_list{enter},
     3.1416,
     0,
     "      3.141600",
     {}},
    {"a value typed, UpArrow",
     pi,
     2,
     key_list{esc} + typed("-2.5") + key_list{up},
     -2.5,
     1,
     "         -2.50",
     {}},
    {"the entry text rounded to the decimals", 0.125, 2, {pgdn}, 0.13, 4, "           .13", {}},
    {"F9 stores the entry text, rounded", pi, 6, {'2', f9}, 3.141593, -6, "      3.141593", {}},
    {"Esc then F9 stores 0", pi, 6, {esc, '2', f9}, 0, -6, "       .000000", {}},
    {"thousands", 1234567.5, 2, {enter}, 1234567.5, 0, "  1,234,567.50", {}},
    {"0 decimals", 41.7, 0, {enter}, 42, 0, "            42", {}},
};

TEST_F(TypedValue, GoDoubleTable) {
    for (const go_case& c : go_cases) {
        SCOPED_TRACE(c.what);
        fresh_screen();
        watch_error_line();
        double value = c.stored;
        press(c.keys);
        EXPECT_EQ(go_double(&value, field_row, field_col, c.decimals, result_attribute), c.code);
        // Rounding to decimals may leave the last bits different from the literal, so this
        // comparison allows a few units in the last place.
        EXPECT_DOUBLE_EQ(value, c.result);
        EXPECT_EQ(field_text(), c.shown);
        // The blanks left of the number must carry the result attribute too, so all the cells of
        // the field are checked.
        for (int col = field_col; col < field_col + double_field; col++)
            EXPECT_EQ(fake_attr(field_row, col), result_attribute >> 8);
        EXPECT_EQ(error_messages(), c.messages);
        // A key left over would mean that go_double returned before the whole script was played.
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

// With no key queued, the first read throws fake_no_key, which leaves the screen as it stands when
// editing begins: the text left-aligned, in the entry colour and with the cursor on its first
// cell.
TEST_F(TypedValue, TheFieldFirstShowsTheStoredValue) {
    double value = pi;
    EXPECT_THROW(go_double(&value, field_row, field_col, 6, result_attribute), fake_no_key);
    EXPECT_EQ(field_text(), "3.14159265359 ");
    EXPECT_EQ(fake_attr(field_row, field_col), col_e1 >> 8);
    int16_t row, col;
    bios_get_cursor(&row, &col);
    EXPECT_EQ(row, field_row);
    EXPECT_EQ(col, field_col);
}

// After a number too long for the field, the field shows the stored value
// again and editing starts over.
TEST_F(TypedValue, TooLongStartsOverFromTheStoredValue) {
    double value = pi;
    // Only one Enter is queued. It brings the refusal, and the exception then comes from the wait
    // for a key in the second round of editing.
    press(key_list{esc} + typed("12345678") + key_list{enter});
    EXPECT_THROW(go_double(&value, field_row, field_col, 6, result_attribute), fake_no_key);
    EXPECT_EQ(error_messages(), std::vector<std::string>{too_long});
    EXPECT_EQ(field_text(), "3.14159265359 ");
    EXPECT_EQ(value, pi);
}

// The old value is shown with up to 14 significant digits. In these cases the exponent form begins
// below 0.1 and at 1e14, so 0.1 stays as it is but 0.05 becomes 5.E-02.
TEST_F(TypedValue, OldValueLine) {
    const struct {
        double x;
        const char* shown;
    } cases[] = {
        {pi, "3.1415926535898"},
        {3, "3."},
        {0, "0."},
        {-0.25, "-0.25"},
        {0.1, "0.1"},
        {0.05, "5.E-02"},
        {-0.000123, "-1.23E-04"},
        {12345678901234.0, "12345678901234."},
        {1e14, "1.E+14"},
        {1234.5, "1234.5"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.shown);
        fresh_screen();
        double value = c.x;
        EXPECT_THROW(go_double(&value, field_row, field_col, 6, result_attribute), fake_no_key);
        std::string expected = std::string("Old Value: ") + c.shown;
        // The label takes 11 cells and the number 17. Padding with blanks checks that the rest of
        // the number's space is cleared.
        expected.resize(11 + 17, ' ');
        EXPECT_EQ(fake_row(24).substr(2, 11 + 17), expected);
        for (int col = 2; col < 2 + 11 + 17; col++)
            EXPECT_EQ(fake_attr(24, col), col_7f_2 >> 8) << col;
        // The cell just left of the label must still hold the filling pattern of fresh_screen,
        // here an x, since 1921 % 26 is 23.
        EXPECT_EQ(fake_char(24, 1), 'a' + (24 * 80 + 1) % 26);
    }
}

// The values -1 and 7 are the nearest ones outside the range on either side.
TEST_F(TypedValue, DecimalsOutsideZeroToSixEndTheProgram) {
    for (int16_t decimals : {-1, 7}) {
        fresh_screen();
        // One key is queued so that a wait for a key before the exit does not end in fake_no_key
        // instead.
        fake_key(0, ' ');
        double value = pi;
        // A plain try block is used because the exit status inside the exception has to be checked
        // as well.
        try {
            go_double(&value, field_row, field_col, decimals, result_attribute);
            ADD_FAILURE() << "returned";
        } catch (const fake_exit& e) {
            EXPECT_EQ(e.status, 1);
        }
        EXPECT_EQ(fake_row(19).substr(2, 55),
                  "TERMINAL: lib_go (go_double()) double type out of range");
        EXPECT_EQ(value, pi);
    }
}

// F10 leaves through the exit of the program, which the test double turns into fake_exit. The 2
// typed before it must not reach the caller's variable.
TEST_F(TypedValue, F10StoresNothing) {
    double value = pi;
    press(key_list{esc} + typed("2") + key_list{ext(scan_f10)});
    EXPECT_THROW(go_double(&value, field_row, field_col, 6, result_attribute), fake_exit);
    EXPECT_EQ(value, pi);
}
