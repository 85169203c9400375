// Every hot key in the inputs of the entry layer: a text field, a number
// field and a stored number typed in its field, each answered by the one
// handler the drills' inputs use too (the same table runs there).
#include "../screen/screen_support.h"
#include "../support/hot_key_table.h"

#include "entry/entry.h"
#include "menu/menu.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t field_row = 10, field_col = 20;

// A score screen of the test's own, as a program points Alt+F9 at one.
void test_scores() {
    scr_save();
    put_text("The lifetime scores of the test", col_07, 5, 5);
    read_key();
    scr_restore();
}

std::vector<hot_key_case> entry_rows() {
    std::vector<hot_key_case> rows = common_hot_keys("The lifetime scores of the test");
    // Without a program's own answer F5 is refused, Alt+F6 and Alt+F8 do nothing.
    rows.push_back({"F5", scan_f5, nullptr, "The [F5] key is not active"});
    rows.push_back({"Alt+F6", scan_alt_f6, nullptr, nullptr});
    rows.push_back({"Alt+F8", scan_alt_f8, nullptr, nullptr});
    return rows;
}

void prepare() {
    fresh_screen();
    hot_key_scores = test_scores;
}

TEST(HotKeys, TextField) {
    for (const hot_key_case& c : entry_rows())
        expect_hot_key(c, prepare, [] {
            char text[field_text_size] = "AB";
            l2r_get_ch(text, field_row, field_col, 8, kind_text);
        });
}

TEST(HotKeys, NumberField) {
    for (const hot_key_case& c : entry_rows())
        expect_hot_key(c, prepare, [] {
            char text[field_text_size] = "12.5";
            l2r_get_ch(text, field_row, field_col, 14, 2);
        });
}

TEST(HotKeys, StoredNumber) {
    for (const hot_key_case& c : entry_rows())
        expect_hot_key(c, prepare, [] {
            double value = 3.25;
            go_double(&value, field_row, field_col, 2, col_07);
        });
}

// A program's own answer comes first, and only for the keys it takes.
TEST(HotKeys, ProgramAnswersFirst) {
    static int answered;
    answered = 0;
    auto program = [](int16_t scan) -> int16_t {
        if (scan != scan_alt_f6) return 0;
        answered++;
        put_text("The program's own answer", col_07, 3, 3);
        read_key();
        return 1;
    };
    for (const hot_key_case& c : entry_rows()) {
        bool own = c.scan == scan_alt_f6;
        hot_key_case expected = own ? hot_key_case{"Alt+F6", scan_alt_f6, "The program's own answer",
                                                   nullptr}
                                    : c;
        expect_hot_key(
            expected,
            [&] {
                prepare();
                hot_key_program = program;
            },
            [] {
                char text[field_text_size] = "AB";
                l2r_get_ch(text, field_row, field_col, 8, kind_text);
            });
    }
    EXPECT_EQ(answered, 1);
}

} // namespace
