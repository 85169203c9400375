// The field editor as tables: each row a starting text, kind, mode, field
// length and keys, and what comes back (the caller's text, the exit code, the
// messages of the error line in order, the cursor) and what the field shows;
// the rules of a typed number character one by one; the exit keys; the hot
// keys, each coming back to the field with video memory as it was; Ins; F10;
// pastes; and the drawing routines.
#include "../screen/screen_support.h"
#include "../support/error_line_watch.h"
#include "../support/scripted_keys.h"
#include "../support/text_parts.h"

#include "entry/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace keys;

constexpr int16_t field_row = 10;
constexpr int16_t field_col = 20;

// A key: an ordinary code, or an extended key as ext(its scan code).

const char* const full = "ERROR: maximum # of characters has been reached";
const char* const invalid = "Error - Invalid Numeric Entry";
const char* const minus = "Error - Would give imbedded minus sign";
const char* const zero_minus = "ERROR - can't begin with a zero, if # = 0, hit [Esc] then [Enter]";
const char* const zero = "Error - can't begin with a zero, if # = 0, hit [Esc] then [Enter]";
const char* const decimals = "ERROR - Too Many #s After Decimal";
const char* const two_points = "ERROR - Two or more decimal points";
const char* const f5_inactive = "The [F5] key is not active";
const char* const inactive = "Error - This Key is Not Active";

// A paste arrives at this time; one error line sounds three tones.
constexpr int32_t paste_at = 1000;
constexpr size_t error_line_tones = 3;

using messages = std::vector<std::string>;

struct editor_case {
    const char* what;
    const char* start;
    int16_t kind;
    int16_t insert; // insert_on at the start
    int16_t length;
    key_list keys;    // ending with an exit key
    const char* text; // the caller's buffer afterwards
    int16_t code;
    messages shown;    // the error line's messages, in order
    int16_t cursor;    // the cursor's text position (1-based) at the exit key
    const char* field; // what the field's cells show; nullptr: the same as text
};

// One row a line, as a table reads.
// clang-format off
const editor_case editor_cases[] = {
    // The edge cases of the editor.
    {"Enter at once", "ABC", -1, 1, 8, {enter}, "ABC", 0, {}, 1, nullptr},
    {"Esc then Enter, text", "ABC", -1, 1, 8, {esc, enter}, "", 0, {}, 1, nullptr},
    {"Esc then Enter, number", "12.5", 2, 1, 14, {esc, enter}, "", 0, {}, 1, nullptr},
    {"insert X before AB", "AB", -1, 1, 8, typed("X") + key_list{enter}, "XAB", 0, {}, 2,
     nullptr},
    {"overwrite X on AB", "AB", -1, 0, 8, typed("X") + key_list{enter}, "XB", 0, {}, 2,
     nullptr},
    {"full field, insert", "ABCDEFGH", -1, 1, 8, {'Z', enter}, "ABCDEFGH", 0, {full}, 1, nullptr},
    {"full field, overwrite on the third", "ABCDEFGH", -1, 0, 8, {right, right, 'Z', enter},
     "ABZDEFGH", 0, {}, 4, nullptr},
    {"full field, overwrite after the last", "ABCDEFGH", -1, 0, 8, {end, 'Z', enter}, "ABCDEFGH", 0,
     {full}, 9, nullptr},
    // The buffer holds more than the field: it is only replaced (by the
    // field's 8 characters) when something changed.
    {"Backspace at position 1 is no change", "ABCDEFGHIJ", -1, 1, 8, {bs, enter}, "ABCDEFGHIJ", 0,
     {}, 1, "ABCDEFGH"},
    {"Del after the last is no change", "ABCDEFGHIJ", -1, 1, 8, {end, del, enter}, "ABCDEFGHIJ", 0,
     {}, 9, "ABCDEFGH"},
    {"Del on a character is a change", "ABCDEFGHIJ", -1, 1, 8, {end, left, del, enter}, "ABCDEFG",
     0, {}, 8, nullptr},
    {"Backspace after the last", "ABC", -1, 1, 8, {end, bs, enter}, "AB", 0, {}, 3, nullptr},
    {"Backspace inside", "ABC", -1, 1, 8, {right, right, bs, enter}, "AC", 0, {}, 2, nullptr},
    {"Del inside, cursor stays", "ABC", -1, 1, 8, {right, del, enter}, "AC", 0, {}, 2, nullptr},
    {"RightArrow stops after the last", "AB", -1, 1, 8, {right, right, right, right, enter}, "AB",
     0, {}, 3, nullptr},
    {"LeftArrow stops at the first", "AB", -1, 1, 8, {right, left, left, left, enter}, "AB", 0, {},
     1, nullptr},
    {"Home and End", "ABCD", -1, 1, 8, {end, 'x', home, 'y', enter}, "yABCDx", 0, {}, 2, nullptr},
    {"End does nothing in an empty field", "", -1, 1, 8, {end, right, enter}, "", 0, {}, 1, nullptr},
    {"Home does nothing in an empty field", "", -1, 1, 8, {home, 'a', enter}, "a", 0, {}, 2,
     nullptr},
    {"kind 2: 12.345 stops at the 5", "", 2, 1, 14, typed("12.345") + key_list{enter},
     "12.34", 0, {decimals}, 6, nullptr},
    // 9 in front of 12.34 moves the point to 4: deleting the character at 4
    // then removes the point, and a new point is taken.
    {"kind 2: 9 before 12.34 moves the point", "12.34", 2, 1, 14,
     {'9', right, right, del, end, '.', enter}, "91234.", 0, {}, 7, nullptr},
    {"kind 2: overwriting the point of 1.5", "1.5", 2, 0, 14, {right, '2', end, '.', enter}, "125.",
     0, {}, 5, nullptr},
    // Backspace and Del keep the point's position: each row ends by removing
    // the point and typing a new one, which is only taken when the editor
    // knew where the point was.
    {"Backspace before the point moves it", "12.5", 2, 1, 14, {right, right, bs, del, end, '.', enter},
     "15.", 0, {}, 4, nullptr},
    {"Backspace on the point removes it", "1.5", 2, 1, 14, {right, right, bs, end, '.', enter},
     "15.", 0, {}, 4, nullptr},
    {"Del before the point moves it", "12.5", 2, 1, 14, {del, right, del, end, '.', enter}, "25.",
     0, {}, 4, nullptr},
    {"two points", "", 2, 1, 14, typed("..") + key_list{enter}, ".", 0, {two_points}, 2,
     nullptr},
    {"kind 0: no point", "", 0, 1, 14, typed(".") + key_list{enter}, "", 0, {invalid}, 1,
     nullptr},
    {"kind 0: no minus at position 2", "", 0, 1, 14, typed("1-") + key_list{enter}, "1", 0,
     {invalid}, 2, nullptr},
    {"0 then 5", "", 2, 1, 14, typed("05") + key_list{enter}, "0", 0, {zero}, 2, nullptr},
    {"minus then 0", "", 2, 1, 14, typed("-0") + key_list{enter}, "-", 0, {zero}, 2,
     nullptr},
    {"digit before a minus, insert", "-5", 2, 1, 14, {'3', enter}, "-5", 0, {minus}, 1, nullptr},
    {"digit on a minus, overwrite", "-5", 2, 0, 14, {'3', enter}, "-5", 0, {minus}, 1, nullptr},
    {"Tab in a number field is ignored", "1", 2, 1, 14, {end, tab, enter}, "1", 0, {}, 2, nullptr},
    {"Tab in a text field is stored", "1", -1, 1, 14, {end, tab, enter}, "1\t", 0, {}, 3, nullptr},
    {"F5, F2 and Shift+F1", "A", -1, 1, 8,
     {ext(scan_f5), ext(scan_f2), ext(scan_shift_f1), enter}, "A", 0,
     {f5_inactive, inactive, inactive}, 1, nullptr},
    {"F3, F4, F6, F7, F8 and Ctrl+Left", "A", -1, 1, 8,
     {ext(scan_f3), ext(scan_f4), ext(scan_f6), ext(scan_f7), ext(scan_f8),
      ext(scan_ctrl_left), enter},
     "A", 0, {inactive, inactive, inactive, inactive, inactive, inactive}, 1, nullptr},
    {"Alt+F6 and Alt+F8 change nothing", "A", -1, 1, 8,
     {ext(scan_alt_f6), ext(scan_alt_f8), 'b', enter}, "bA", 0, {}, 2, nullptr},
    {"ABC then F9 leaves the buffer empty", "", -1, 1, 8, typed("ABC") + key_list{f9}, "",
     -6, {}, 4, "ABC"},
    {"F9 leaves the buffer as it was", "XY", -1, 1, 8, typed("AB") + key_list{f9}, "XY", -6,
     {}, 3, "ABXY"},
    {"Esc then F9 leaves it empty", "XY", -1, 1, 8, {esc, 'A', f9}, "", -6, {}, 2, "A"},
    {"Esc clears the field and editing goes on", "12.5", 2, 1, 14, {esc, '.', '5', enter}, ".5", 0,
     {}, 3, nullptr},

    // A typed character in a number field, the rules in their order.
    {"1: control codes and 128 up are ignored", "1", 2, 1, 14, {1, 200, 31, enter}, "1", 0, {}, 1,
     nullptr},
    {"1: not in a text field", "", -1, 1, 8, {1, 200, enter}, "\x01\xC8", 0, {}, 3, nullptr},
    {"2: a full number field, insert", "1234", 2, 1, 4, {end, '5', enter}, "1234", 0, {full}, 5,
     nullptr},
    {"2: a full number field, overwrite on a digit", "1234", 2, 0, 4, {right, '5', enter}, "1534",
     0, {}, 3, nullptr},
    {"3: a letter", "", 2, 1, 14, {'a', enter}, "", 0, {invalid}, 1, nullptr},
    // The buffer holds more than the field: a character refused by the rules
    // of number fields still counts as a change.
    {"4: a change before the number rules", "-1234567", 2, 0, 5, {'3', enter}, "-1234", 0, {minus},
     1, nullptr},
    {"6: imbedded minus", "-1", 2, 1, 14, {'-', enter}, "-1", 0, {minus}, 1, nullptr},
    {"7: a minus before a zero", "0", 2, 1, 14, {'-', enter}, "0", 0, {zero_minus}, 1, nullptr},
    {"7: a digit before a zero is taken", "0", 2, 1, 14, {'5', enter}, "50", 0, {}, 2, nullptr},
    {"8: a zero after a minus", "-", 2, 1, 14, {end, '0', enter}, "-", 0, {zero}, 2, nullptr},
    {"9: after a leading zero", "0", 2, 1, 14, {end, '.', enter}, "0", 0, {zero}, 2, nullptr},
    {"10: after a minus and a zero", "-0", 2, 1, 14, {end, '5', enter}, "-0", 0, {zero}, 3, nullptr},
    {"11: the point overwritten", "1.5", 2, 0, 14, {right, '7', enter}, "175", 0, {}, 3, nullptr},
    {"12: too many at the end", "12.34", 2, 1, 14, {end, '5', enter}, "12.34", 0, {decimals}, 6,
     nullptr},
    {"12: as many as allowed at the end", "12.3", 2, 1, 14, {end, '5', enter}, "12.35", 0, {}, 6,
     nullptr},
    {"13: too many inserted behind the point", "12.34", 2, 1, 14, {end, left, '5', enter}, "12.34",
     0, {decimals}, 5, nullptr},
    {"13: overwrite behind the point", "12.34", 2, 0, 14, {end, left, '5', enter}, "12.35", 0, {},
     6, nullptr},
    {"14: inserted before the point", "1.25", 2, 1, 14, {'9', end, '.', enter}, "91.25", 0,
     {two_points}, 6, nullptr},
    {"15: a digit", "12", 0, 1, 14, {end, '3', enter}, "123", 0, {}, 4, nullptr},
    {"16: a second point", "1.5", 2, 1, 14, {end, '.', enter}, "1.5", 0, {two_points}, 4, nullptr},
    {"17: a point with too many behind, insert", "12345", 2, 1, 14, {'.', enter}, "12345", 0,
     {decimals}, 1, nullptr},
    {"17: a point with as many behind, insert", "12345", 2, 1, 14, {right, right, right, '.', enter},
     "123.45", 0, {}, 5, nullptr},
    {"17: a point overwriting, overwrite", "12345", 2, 0, 14, {right, right, '.', enter}, "12.45", 0,
     {}, 4, nullptr},
    {"18: the point is known afterwards", "", 3, 1, 14, typed("1.") + key_list{'.', enter},
     "1.", 0, {two_points}, 3, nullptr},
};
// clang-format on

class FieldEditor : public testing::Test {
  protected:
    void SetUp() override {
        fresh_screen();
        watch_error_line();
        insert_on = 1;
    }
    void TearDown() override { insert_on = 1; }

    // The field's cells as text, code 0 shown as a blank.
    std::string field_cells(int16_t length) {
        return fake_row(field_row).substr(field_col, static_cast<size_t>(length));
    }
};

std::string padded(const char* text, int16_t length) {
    std::string s = text;
    s.resize(static_cast<size_t>(length), ' ');
    return s;
}

bool screen_shows_text(const std::string& text) {
    for (int r = 0; r < screen_rows; r++)
        if (fake_row(r).find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(FieldEditor, Table) {
    for (const editor_case& c : editor_cases) {
        SCOPED_TRACE(c.what);
        fresh_screen();
        watch_error_line();
        insert_on = c.insert;
        char buffer[field_text_size + 8] = {};
        std::strcpy(buffer, c.start);
        press(c.keys);
        // Shown the way its callers show it, then edited; a text longer than
        // the field shows its first characters.
        reshow_field(buffer, field_row, field_col, c.length, col_e1);
        int16_t code = l2r_get_ch(buffer, field_row, field_col, c.length, c.kind);
        EXPECT_EQ(code, c.code);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(error_messages(), c.shown);
        int16_t row, col;
        bios_get_cursor(&row, &col);
        EXPECT_EQ(row, field_row);
        EXPECT_EQ(col - field_col + 1, c.cursor);
        // The field's cells: the text (code 0 after it, shown as a blank)
        // in the editing colour.
        std::string expected = padded(c.field ? c.field : c.text, c.length);
        for (int i = 0; i < c.length; i++) {
            uint8_t shown = fake_char(field_row, field_col + i);
            EXPECT_EQ(shown == 0 ? ' ' : static_cast<char>(shown), expected[i])
                << "cell " << i << " of " << field_cells(c.length);
            EXPECT_EQ(fake_attr(field_row, field_col + i), col_e1 >> 8) << "cell " << i;
        }
        // Nothing beyond the field was touched.
        EXPECT_EQ(fake_char(field_row, field_col + c.length),
                  'a' + (field_row * 80 + field_col + c.length) % 26);
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

// The options a program may start a call with: the cursor after the text,
// the text replaced by the first character typed before any editing key,
// and a refused character told to the program instead of the error line.
// The editor's own messages stay the same; with no options (the table above)
// every call starts as it always has.
namespace told {
messages seen;
void tell(const char* message) {
    seen.push_back(message);
}
} // namespace told

TEST_F(FieldEditor, OptionsTable) {
    struct option_case {
        const char* what;
        const char* start;
        int16_t kind, length, starts;
        bool tell; // refusals told to told::tell
        key_list keys;
        const char* text;
        int16_t code;
        messages shown, said_to_caller;
        int16_t cursor;
    };
    // clang-format off
    const option_case cases[] = {
        {"at the end: a character goes after the text", "12", -1, 8, start_at_end, false,
         {'3', enter}, "123", 0, {}, {}, 4},
        {"at the end: Backspace takes the last", "12", -1, 8, start_at_end, false, {bs, enter},
         "1", 0, {}, {}, 2},
        {"at the end: Home still goes to the first", "12", -1, 8, start_at_end, false,
         {home, 'x', enter}, "x12", 0, {}, {}, 2},
        {"at the end of an empty field", "", -1, 8, start_at_end, false, {'a', enter}, "a", 0,
         {}, {}, 2},
        {"at the end: nothing typed, the cursor after the text", "123", 0, 8, start_at_end, false,
         {enter}, "123", 0, {}, {}, 4},
        {"replacing: a digit takes the value's place", "10", 0, 2, start_replacing, false,
         {'5', enter}, "5", 0, {}, {}, 2},
        {"replacing: then the next digit follows", "10", 0, 2, start_replacing, false,
         {'2', '5', enter}, "25", 0, {}, {}, 3},
        {"replacing: nothing typed keeps the value", "10", 0, 2, start_replacing, false,
         {enter}, "10", 0, {}, {}, 3},
        {"replacing: Backspace first mends the value", "10", 0, 2, start_replacing, false,
         {bs, '5', enter}, "15", 0, {}, {}, 3},
        {"replacing: Home and Del first mend it", "10", 0, 2, start_replacing, false,
         {home, del, '2', enter}, "20", 0, {}, {}, 2},
        {"replacing: Left first, then the field is full", "10", 0, 2, start_replacing, false,
         {left, '5', enter}, "10", 0, {full}, {}, 2},
        {"replacing: Ins keeps the offer", "10", 0, 2, start_replacing, false,
         {ins, '5', enter}, "5", 0, {}, {}, 2},
        {"replacing: Esc, then typing", "10", 0, 2, start_replacing, false, {esc, '5', enter},
         "5", 0, {}, {}, 2},
        {"replacing: a letter keeps the value and the offer", "10", 0, 2, start_replacing, false,
         {'a', '7', enter}, "7", 0, {invalid}, {}, 2},
        {"replacing: F9 keeps the caller's value", "10", 0, 2, start_replacing, false,
         {'5', f9}, "10", -6, {}, {}, 2},
        {"replacing a text", "AB", -1, 8, start_replacing, false, {'x', 'y', enter}, "xy", 0,
         {}, {}, 3},
        {"refusals told: the field full", "12345678", -1, 8, start_at_first, true,
         {'Z', enter}, "12345678", 0, {}, {full}, 1},
        {"refusals told: a number's rules", "", 0, 8, start_at_end, true,
         {'.', '0', '5', enter}, "0", 0, {}, {invalid, zero}, 2},
        {"refusals told: while replacing", "10", 0, 2, start_replacing, true,
         {'a', enter}, "10", 0, {}, {invalid}, 3},
    };
    // clang-format on
    for (const option_case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_screen();
        watch_error_line();
        insert_on = 1;
        told::seen.clear();
        char buffer[field_text_size] = {};
        std::strcpy(buffer, c.start);
        press(c.keys);
        show_field(buffer, field_row, field_col, c.length);
        field_options options = {c.starts, c.tell ? told::tell : nullptr};
        EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, c.length, c.kind, options), c.code);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(error_messages(), c.shown);
        EXPECT_EQ(told::seen, c.said_to_caller);
        int16_t row, col;
        bios_get_cursor(&row, &col);
        EXPECT_EQ(col - field_col + 1, c.cursor);
        // The field shows what it holds (after F9, what was typed).
        if (c.code == 0) {
            std::string expected = padded(c.text, c.length);
            for (int i = 0; i < c.length; i++) {
                uint8_t shown = fake_char(field_row, field_col + i);
                EXPECT_EQ(shown == 0 ? ' ' : static_cast<char>(shown), expected[i]) << "cell " << i;
            }
        }
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

// Every exit key with its code; each but F9 copies the edited text back.
TEST_F(FieldEditor, ExitKeys) {
    const struct {
        int key;
        int16_t code;
    } exits[] = {{enter, 0}, {up, 1},   {ctrl_end, 2}, {ctrl_home, 3},
                 {pgdn, 4},  {pgup, 5}, {down, 7},     {f9, -6}};
    for (auto e : exits) {
        SCOPED_TRACE(e.code);
        fresh_screen();
        char buffer[field_text_size] = "AB";
        press({'x', e.key});
        EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, 8, -1), e.code);
        EXPECT_STREQ(buffer, e.code == -6 ? "AB" : "xAB");
    }
}

TEST_F(FieldEditor, InsertKeyTogglesAndTheModeHoldsForTheNextField) {
    char buffer[field_text_size] = "AB";
    press({ins});
    press({ext(scan_f8)}); // stop here: no key after it
    EXPECT_THROW(l2r_get_ch(buffer, field_row, field_col, 8, -1), fake_no_key);
    EXPECT_EQ(insert_on, 0);
    EXPECT_EQ(fake_row(22).substr(68, 10), "Insert OFF");
    EXPECT_EQ(fake_attr(22, 68), col_07 >> 8);

    press({'X', enter}); // overwrite still, in the next field
    EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, 8, -1), 0);
    EXPECT_STREQ(buffer, "XB");

    press({ins, 'Y', enter});
    EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, 8, -1), 0);
    EXPECT_EQ(insert_on, 1);
    EXPECT_EQ(fake_row(22).substr(68, 10), "Insert ON ");
    EXPECT_STREQ(buffer, "YXB");
}

TEST_F(FieldEditor, F10EndsTheProgramFromAnyField) {
    for (int16_t kind : {-1, 0, 6}) {
        fresh_screen();
        char buffer[field_text_size] = "1";
        press({'2', ext(scan_f10), enter});
        try {
            l2r_get_ch(buffer, field_row, field_col, 8, kind);
            ADD_FAILURE() << "returned";
        } catch (const fake_exit& e) {
            EXPECT_EQ(e.status, 0);
        }
        EXPECT_STREQ(buffer, "1");
        EXPECT_EQ(fake_keys_left(), 1);
    }
}

// Each hot key opens its screen and comes back to the field: video memory
// byte for byte as it was, and editing goes on where it was.
TEST_F(FieldEditor, HotKeysComeBackWithTheScreenAsItWas) {
    static int scores_opened;
    scores_opened = 0;
    // A score screen of the test's own, as a program points Alt+F9 at one.
    auto scores = [] {
        scores_opened++;
        scr_save();
        fill_rect(0, 0, 24, 79, col_1f);
        if (kb_read() == 0) kb_read();
        scr_restore();
    };
    const struct {
        const char* what;
        key_list keys; // the hot key and the keys its screen reads
    } hot[] = {
        {"F1", {ext(scan_f1), ' ', ' ', ' '}},
        {"Alt+F5", {ext(scan_alt_f5), ' '}},
        {"Alt+F7", {ext(scan_alt_f7), ' '}},
        {"Alt+F9", {ext(scan_alt_f9), ' '}},
        {"Alt+F10", {ext(scan_alt_f10), ext(scan_f1)}},
    };
    for (const auto& h : hot) {
        SCOPED_TRACE(h.what);
        fresh_screen();
        char buffer[field_text_size] = "AB";
        press({right});
        reshow_field(buffer, field_row, field_col, 8, col_e1);
        // Stop right before the hot key to take the screen as it was.
        EXPECT_THROW(l2r_get_ch(buffer, field_row, field_col, 8, -1), fake_no_key);
        cells before = screen_copy();
        // The same again, now with the hot key and more typing.
        fresh_screen();
        hot_key_scores = scores;
        reshow_field(buffer, field_row, field_col, 8, col_e1);
        press(key_list{right} + h.keys);
        press({ext(scan_f8)}); // a key no screen reads: the editor stops at it
        EXPECT_THROW(l2r_get_ch(buffer, field_row, field_col, 8, -1), fake_no_key);
        EXPECT_EQ(fake_keys_left(), 0);
        // F8 was read by the editor as an inactive key, whose message is
        // gone again: the screen is the one from before the hot key.
        EXPECT_TRUE(screen_copy() == before);
        int16_t row, col;
        bios_get_cursor(&row, &col);
        EXPECT_EQ(col, field_col + 1);
    }
    EXPECT_EQ(scores_opened, 1);
    // The disk check ran the two DOS commands.
}

// The disk check shows the report and waits; an extended key ends it whole.
TEST_F(FieldEditor, DiskCheckShowsTheReport) {
    char buffer[field_text_size] = "AB";
    press({ext(scan_alt_f10)});
    EXPECT_THROW(l2r_get_ch(buffer, field_row, field_col, 8, -1), fake_no_key);
    EXPECT_EQ(fake_commands(), (std::vector<std::string>{"cls", "chkdsk"}));
    EXPECT_TRUE(screen_shows_text("Volume of folder"));
    EXPECT_EQ(fake_row(field_row).substr(field_col, 2), "  ");
}

TEST_F(FieldEditor, AltF9WithoutAScoreScreenIsNotActive) {
    hot_key_scores = nullptr;
    char buffer[field_text_size] = "AB";
    press({ext(scan_alt_f9), enter});
    EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, 8, -1), 0);
    EXPECT_EQ(error_messages(), messages{inactive});
}

TEST_F(FieldEditor, GoTextShowsEditsAndShowsAgain) {
    char buffer[field_text_size] = "AB";
    press({end, 'C', enter});
    EXPECT_EQ(go_text(buffer, field_row, field_col, 8, 0x3000), 0);
    EXPECT_STREQ(buffer, "ABC");
    EXPECT_EQ(field_cells(8), "ABC     ");
    for (int c = field_col; c < field_col + 8; c++)
        EXPECT_EQ(fake_attr(field_row, c), 0x30);
    // While editing, the field was in the editing colour: the same start,
    // stopped at its first key.
    fresh_screen();
    EXPECT_THROW(go_text(buffer, field_row, field_col, 8, 0x3000), fake_no_key);
    EXPECT_EQ(field_cells(8), "ABC     ");
    for (int c = field_col; c < field_col + 8; c++)
        EXPECT_EQ(fake_attr(field_row, c), col_e1 >> 8);
}

TEST_F(FieldEditor, GoTextCutsATextLongerThanItsField) {
    char buffer[field_text_size] = "ABCDEFGHIJ";
    press({enter});
    EXPECT_EQ(go_text(buffer, field_row, field_col, 8, 0x3000), 0);
    EXPECT_STREQ(buffer, "ABCDEFGH");
    EXPECT_EQ(fake_char(field_row, field_col + 8), 'a' + (field_row * 80 + field_col + 8) % 26);
}

TEST_F(FieldEditor, ShowFieldRefusesATextLongerThanTheField) {
    cells before = screen_copy();
    EXPECT_EQ(show_field("ABCDEFGHI", field_row, field_col, 8), -1);
    EXPECT_TRUE(screen_copy() == before);
    EXPECT_EQ(show_field("ABC", field_row, field_col, 8), 0);
    EXPECT_EQ(field_cells(8), "ABC     ");
    EXPECT_EQ(fake_char(field_row, field_col + 3), 0);
    EXPECT_EQ(fake_attr(field_row, field_col + 7), col_e1 >> 8);
}

// A paste, in every kind of field (a name, a file name, numbers with and
// without decimals), one that fits, one in front of a text, and the keys
// typed right after a paste, which edit the field once the one error line is
// over: the field takes what it accepts of the paste, up to its length, as
// if each character were typed, and what it refuses costs one error line at
// most, told after the paste.
TEST_F(FieldEditor, PasteTakesWhatItAcceptsWithOneErrorLineAtMost) {
    const std::string letters = repeated("abcdefghij", 10000);
    struct paste_case {
        const char* what;
        const char* start;
        int16_t kind, length;
        std::string paste;
        key_list after; // typed at once after the paste, ending with an exit key
        std::string text;
        messages shown;
    };
    const paste_case cases[] = {
        {"a name field", "", kind_text, 50, letters, {enter}, letters.substr(0, 50), {full}},
        {"a file name field", "", kind_text, 8, letters, {enter}, "abcdefgh", {full}},
        {"a number with decimals", "", 2, 14, "12.345" + repeated("6", 9994), {enter}, "12.34",
         {decimals}},
        {"a whole number, letters among the digits", "", 0, 14, repeated("12a34", 10000), {enter},
         "12341234123412", {invalid}},
        {"a paste that fits", "", kind_text, 8, "abc", {enter}, "abc", {}},
        {"a paste in front of a text, in insert mode", "AB", kind_text, 8, "xy", {enter}, "xyAB",
         {}},
        {"keys typed after the paste", "", kind_text, 8, letters,
         {bs, 'Z', enter}, "abcdefgZ", {full}},
        {"Enter, Esc and Backspace in a paste are characters of it", "", kind_text, 8,
         "a\rb\x1b" "c\x08", {enter}, "a\rb\x1b" "c\x08", {}},
    };
    for (const paste_case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_screen();
        watch_error_line();
        char buffer[field_text_size] = {};
        std::strcpy(buffer, c.start);
        fake_paste(paste_at, c.paste);
        press_keys(c.after, paste_at);
        show_field(buffer, field_row, field_col, c.length);
        EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, c.length, c.kind), exit_enter);
        EXPECT_EQ(std::string(buffer), c.text);
        EXPECT_EQ(error_messages(), c.shown);
        EXPECT_EQ(fake_tones().size(), c.shown.size() * error_line_tones);
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

// F10 right after a paste of 10,000 characters into each kind of field ends
// the program as soon as the one error line has sounded its tones: its pause
// gives way to the key.
TEST_F(FieldEditor, F10AfterALongPasteEndsTheProgramAtOnce) {
    struct f10_case {
        const char* what;
        int16_t kind, length;
        std::string paste;
    };
    const f10_case cases[] = {
        {"a name field", kind_text, 50, repeated("John Smith ", 10000)},
        {"a number field", 6, 14, repeated("1 ", 10000)},
    };
    for (const f10_case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_screen();
        watch_error_line();
        char buffer[field_text_size] = {};
        fake_paste(paste_at, c.paste);
        press_keys({f10}, paste_at);
        show_field(buffer, field_row, field_col, c.length);
        EXPECT_THROW(l2r_get_ch(buffer, field_row, field_col, c.length, c.kind), fake_exit);
        EXPECT_EQ(error_messages().size(), 1u);
        EXPECT_EQ(fake_tones().size(), error_line_tones);
        // The tones last 0.95 s; the pause of 6.5 s after them never came.
        EXPECT_LT(fake_now_ms() - paste_at, 1500);
    }
}

// A paste that arrives in pieces, during its error line and after it, with
// no key typed between them, is one paste: one error line. A paste after a
// typed key is another.
TEST_F(FieldEditor, PasteInPiecesIsOnePaste) {
    const std::string letters = repeated("abcdefghij", 3000);
    char buffer[field_text_size] = {};
    fake_paste(paste_at, letters);
    fake_paste(paste_at + 500, letters);  // while the error line sounds
    fake_paste(paste_at + 9000, letters); // after its pause
    press_keys({bs}, paste_at + 10000);
    fake_paste(paste_at + 11000, "xy");
    press_keys({enter}, paste_at + 12000);
    show_field(buffer, field_row, field_col, 8);
    EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, 8, kind_text), exit_enter);
    EXPECT_STREQ(buffer, "abcdefgx");
    EXPECT_EQ(error_messages(), (messages{full, full}));
    EXPECT_EQ(fake_tones().size(), 2 * error_line_tones);
}

// A program that tells refusals elsewhere (a drill's answer field) is told
// once, after the paste, with the first refusal's message.
TEST_F(FieldEditor, PastesRefusalToldOnceWhereTheProgramAsks) {
    told::seen.clear();
    char buffer[field_text_size] = {};
    fake_paste(paste_at, repeated("1 ", 10000));
    press_keys({enter}, paste_at);
    show_field(buffer, field_row, field_col, 9);
    const field_options options = {start_at_first, told::tell};
    EXPECT_EQ(l2r_get_ch(buffer, field_row, field_col, 9, kind_text, options), exit_enter);
    EXPECT_STREQ(buffer, "1 1 1 1 1");
    EXPECT_EQ(told::seen, messages{full});
    EXPECT_EQ(error_messages(), messages{});
    EXPECT_EQ(fake_tones().size(), 0u);
}

TEST(CharAllowed, ByKindAndPosition) {
    const struct {
        uint8_t c;
        int16_t kind, position, allowed;
    } cases[] = {
        {'a', -1, 1, 1}, {'-', -1, 5, 1}, {200, -1, 2, 1}, {'5', 0, 1, 1}, {'-', 0, 1, 1},
        {'-', 0, 2, 0},  {'.', 0, 1, 0},  {'.', 0, 3, 0},  {'9', 0, 9, 1}, {'.', 1, 1, 1},
        {'-', 6, 1, 1},  {'-', 6, 2, 0},  {'.', 6, 4, 1},  {'a', 2, 1, 0}, {'+', 2, 1, 0},
        {0, 2, 1, 0},    {' ', 0, 1, 0},
    };
    for (auto c : cases)
        EXPECT_EQ(char_allowed(c.c, c.kind, c.position), c.allowed)
            << c.c << " kind " << c.kind << " at " << c.position;
}
