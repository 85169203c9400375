// The settings of a drill through the test double: the chosen level marked
// by a pointer as well as by its colour, a setting's value replaced whole by
// the first digit typed (mended when an editing key comes first), and every
// refusal saying what the setting takes.
#include "../support/error_line_watch.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

using DrillSettings = sibling_run;

const int enter = key_enter;
constexpr char pointer = '\x10'; // code page 437's right-pointing triangle

TEST_F(DrillSettings, ChosenLevelIsMarkedByAPointer) {
    // Multiply by 2 starts at level 2 (row 8); Down moves the pointer with
    // the colour to level 3, Up twice to level 1.
    const struct {
        key_list keys;
        int chosen_row;
    } cases[] = {{{}, 8}, {{ext(scan_down)}, 9}, {{ext(scan_down), ext(scan_up), ext(scan_up)}, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen_row);
        reset_keys();
        press(c.keys);
        ASSERT_EQ(run(sibling_elm, {"john", "123", "0", "0"}).how, waiting_for_key);
        for (int row = 7; row <= 10; row++) {
            EXPECT_EQ(fake_char(row, 10), row == c.chosen_row ? pointer : ' ') << row;
            EXPECT_EQ(fake_attr(row, 10), (row == c.chosen_row ? theme_field : theme_body) >> 8)
                << row;
            EXPECT_EQ(fake_char(row, 12), 'L') << row;
        }
    }
}

// Keys typed into the settings of Multiply by 2 (10 problems, no time): what
// the fields then hold, and what the error line said.
TEST_F(DrillSettings, FirstDigitReplacesTheValueAndRefusalsSayWhatTheFieldTakes) {
    const char* count_takes = "The set has 3 to 50 problems.";
    const char* timer_takes = "Type 1 to show the time, 0 not to.";
    const struct {
        const char* what;
        key_list keys;
        const char* count; // rows 14 and 16 from column 40, two cells
        const char* timer;
        std::vector<std::string> said;
    } cases[] = {
        {"a new count", typed("5"), "5 ", "0 ", {}},
        {"two digits", typed("25"), "25", "0 ", {}},
        {"the count mended", {key_backspace, '5'}, "15", "0 ", {}},
        {"moved first, then mended", {ext(scan_home), ext(scan_del), '2'}, "20", "0 ", {}},
        {"no room to insert", {ext(scan_left), '5'}, "10", "0 ", {count_takes}},
        {"a letter", typed("a"), "10", "0 ", {count_takes}},
        {"a letter, then a digit", typed("a4"), "4 ", "0 ", {count_takes}},
        {"three digits", typed("123"), "12", "0 ", {count_takes}},
        {"a leading zero", typed("05"), "0 ", "0 ", {count_takes}},
        {"too few", typed("2") + key_list{enter}, "2 ", "0 ", {count_takes}},
        {"the time shown", key_list{enter} + typed("1"), "10", "1 ", {}},
        {"no such answer",
         key_list{enter} + typed("3") + key_list{enter},
         "10",
         "3 ",
         {timer_takes}},
        {"two digits", key_list{enter} + typed("10") + key_list{enter}, "10", "10", {timer_takes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_keys();
        watch_error_line();
        press(c.keys);
        ASSERT_EQ(run(sibling_elm, {"john", "123", "0", "0"}).how, waiting_for_key);
        EXPECT_EQ(error_messages(), c.said);
        EXPECT_EQ(row_text(14, 40, 2), c.count);
        EXPECT_EQ(row_text(16, 40, 2), c.timer);
    }
}

// Keys typed ahead of a refusal's message are the settings' own: a count
// of 2 and a time of 3, each mended at once, give an untimed set of 20.
// (The error line of a form screen would eat the keys pressed while it
// shows; a drill's settings never lose one.)
TEST_F(DrillSettings, KeysTypedAheadOfARefusalAreNotLost) {
    for (int k : typed("2") + key_list{enter, key_backspace} + typed("20") + key_list{enter} +
                     typed("3") + key_list{enter, key_backspace} + typed("0") +
                     key_list{enter, ext(scan_f10)}) {
        if (k >= ext(0))
            fake_key_ext(0, static_cast<uint8_t>(k - ext(0)));
        else
            fake_key(0, static_cast<uint8_t>(k));
    }
    watch_error_line();
    ASSERT_EQ(run(sibling_elm, {"john", "123", "0", "0"}).how, ended);
    EXPECT_EQ(error_messages(), (std::vector<std::string>{"The set has 3 to 50 problems.",
                                                          "Type 1 to show the time, 0 not to."}));
    EXPECT_NE(row_text(2).find("Problem 1 of 20"), std::string::npos) << row_text(2);
    EXPECT_EQ(row_text(20).find("Time"), std::string::npos) << row_text(20);
}

// The values taken: a count typed over the old one and the time switched on
// give a timed set of five.
TEST_F(DrillSettings, ReplacedValuesAreTheSets) {
    // A timed problem waits for its key however long it takes: F10 ends the
    // run there.
    press(typed("5") + key_list{enter} + typed("1") + key_list{enter, ext(scan_f10)});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "0", "0"}).how, ended);
    EXPECT_NE(row_text(2).find("Problem 1 of 5"), std::string::npos) << row_text(2);
    EXPECT_NE(row_text(20).find("Time 0 min"), std::string::npos) << row_text(20);
}

} // namespace
