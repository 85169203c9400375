// A paste into a field, through the test double: the field takes what it
// accepts of the paste, up to its length, as if each character were typed;
// what it refuses costs one error line at most, told after the paste; the
// keys typed after the paste are read, not swallowed by that error line, and
// F10 after a paste of 10,000 characters ends the program at once.
#include "../screen/screen_support.h"
#include "../support/error_line_watch.h"
#include "../support/scripted_keys.h"

#include "entry/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace keys;

constexpr int16_t field_row = 10;
constexpr int16_t field_col = 20;
constexpr int32_t paste_at = 1000;
// The three tones of one error line.
constexpr size_t error_line_tones = 3;

const char* const full = "ERROR: maximum # of characters has been reached";
const char* const invalid = "Error - Invalid Numeric Entry";
const char* const decimals = "ERROR - Too Many #s After Decimal";

using messages = std::vector<std::string>;

// count characters: text repeated and cut.
std::string repeated(const std::string& text, size_t count) {
    std::string s;
    while (s.size() < count)
        s += text;
    s.resize(count);
    return s;
}

class FieldPaste : public testing::Test {
  protected:
    void SetUp() override {
        fresh_screen();
        watch_error_line();
        insert_on = 1;
    }
    void TearDown() override { insert_on = 1; }
};

} // namespace

// Every kind of field: a name, a file name, numbers with and without
// decimals; a paste that fits; a paste in front of a text; and the keys typed
// right after a paste, which edit the field once the one error line is over.
TEST_F(FieldPaste, TakesWhatItAcceptsWithOneErrorLineAtMost) {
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
TEST_F(FieldPaste, F10AfterALongPasteEndsTheProgramAtOnce) {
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

// A program that tells refusals elsewhere (a drill's answer field) is told
// once, after the paste, with the first refusal's message.
namespace {
namespace told {
messages seen;
void tell(const char* message) {
    seen.push_back(message);
}
} // namespace told
} // namespace

TEST_F(FieldPaste, RefusalToldOnceWhereTheProgramAsks) {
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
