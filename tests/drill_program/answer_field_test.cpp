// A problem's answer field as a child meets it, through the test double: a
// text that cannot be read is told at once on the hint rows, costs no try
// and stays with the cursor after it; the remainder form's field shows its R
// from the start and asks for a remainder left out; digit cells and the
// field editor's own refusals are told on the hint rows too; hints broken
// into two rows after a phrase; and the first page of F1.
#include "../support/error_line_watch.h"
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"
#include "../support/text_parts.h"

#include <algorithm>

namespace {

using AnswerField = sibling_run;

constexpr int16_t hint_row = 21;
const int enter = key_enter;
const int bs = key_backspace;

// Keys pressed quickly, step_ms apart from at_ms on: far less than the pause
// of the error line, which would swallow them.
int32_t quick(const key_list& keys, int32_t at_ms, int32_t step_ms = 100) {
    for (int k : keys) {
        if (k >= ext(0))
            fake_key_ext(at_ms, static_cast<uint8_t>(k - ext(0)));
        else
            fake_key(at_ms, static_cast<uint8_t>(k));
        at_ms += step_ms;
    }
    return at_ms;
}

// What the hint row said, each new text once, and the error line's messages,
// while the program waited.
namespace hint_watch {
std::vector<std::string> seen;
void look() {
    error_line_watch::look();
    std::string now = trim_right(fake_row(hint_row));
    if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
}
} // namespace hint_watch

void watch_hints() {
    watch_error_line();
    hint_watch::seen.clear();
    fake_set_wait_hook(hint_watch::look);
}

// The text in the answer field of the problem in hand, and where it begins.
std::string field_text(int field = 0) {
    const field_place& at = drill.place[field];
    return trim_right(row_text(at.row, at.column, at.length));
}

TEST_F(AnswerField, TextThatCannotBeReadIsToldAtOnceAndKeptToBeMended) {
    saved_settings(2, 2, 3);
    std::vector<drill_problem> set = first_set(2, 2, 3);
    watch_hints();
    // "1a", Enter, and a 5 at once: no key lost, the 5 after the text.
    quick(typed("1a") + key_list{enter, '5'}, 1000);
    run_result r = run(sibling_elm, {"john", "2", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(row_text(hint_row), " Type a whole number, like 1200 or 1,200.");
    EXPECT_EQ(field_text(), "1a5");
    expect_cursor(drill.place[0].row, drill.place[0].column + 3);
    EXPECT_EQ(row_text(20), " Try 1 of 3");
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
    EXPECT_LT(fake_now_ms(), 2000) << "a pause after the message";
    EXPECT_EQ(fake_tones().size(), 0u);

    // Mended at its end and checked: right at the first try, as nothing
    // before it was a try.
    reset_keys();
    watch_hints();
    int32_t at = quick(typed("1a") + key_list{enter, bs, bs}, 1000);
    quick(typed(answer_of(set[0]).c_str()) + key_list{enter}, at);
    r = run(sibling_elm, {"john", "2", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_NE(row_text(2).find("Problem 2 of 3"), std::string::npos) << row_text(2);
    EXPECT_NE(row_text(3).find("Right 1   Missed 0"), std::string::npos) << row_text(3);
    ASSERT_EQ(hint_watch::seen.size(), 2u); // the message, then the praise
    EXPECT_EQ(hint_watch::seen[0], " Type a whole number, like 1200 or 1,200.");
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
}

// What the field editor refuses in an answer field (a tenth character in a
// field of nine) is told on the hint rows as well, and the next key counts.
TEST_F(AnswerField, FieldEditorsRefusalIsToldOnTheHintRows) {
    saved_settings(123, 2, 3);
    watch_hints();
    quick(typed("1234567890") + key_list{bs}, 1000);
    run_result r = run(sibling_elm, {"john", "123", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(row_text(hint_row), " ERROR: maximum # of characters has been reached");
    EXPECT_EQ(field_text(), "12345678");
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
}

TEST_F(AnswerField, LetterInADigitCellIsToldOnTheHintRows) {
    saved_settings(153, 2, 3);
    std::vector<drill_problem> set = first_set(153, 2, 3);
    watch_hints();
    quick({'x', '0' + cell_digit(set[0], 0, 0)}, 1000);
    run_result r = run(sibling_elm, {"john", "153", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(hint_watch::seen,
              (std::vector<std::string>{" Type one digit: the cells fill from the right."}));
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
    // The digit after the letter went into the ones cell, at the first try.
    const field_place& at = drill.place[0];
    EXPECT_EQ(fake_char(at.row, at.column + at.length - 1), '0' + cell_digit(set[0], 0, 0));
    EXPECT_EQ(row_text(20), " Try 1 of 3");
}

// A paste of 10,000 characters into an answer field: the field takes what it
// holds, its refusal is told once on the hint rows, and F10 right after the
// paste ends the program at once.
TEST_F(AnswerField, LongPasteIsToldOnceAndF10EndsTheProgram) {
    saved_settings(123, 2, 3);
    watch_hints();
    const std::string paste = repeated("1 ", 10000);
    fake_paste(1000, paste);
    quick({ext(scan_f10)}, 1000);
    run_result r = run(sibling_elm, {"john", "123", "8888", "0"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(field_text(), paste.substr(0, static_cast<size_t>(drill.place[0].length)));
    EXPECT_EQ(hint_watch::seen,
              (std::vector<std::string>{" ERROR: maximum # of characters has been reached"}));
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
    EXPECT_EQ(fake_tones().size(), 0u);
    EXPECT_LT(fake_now_ms(), 1500);
}

// A digit cell holds one digit: it takes the paste's first character as if it
// were typed, and the rest of the paste goes without a try or a message, also
// a piece of it that comes later; the key typed after the paste goes to the
// next cell.
TEST_F(AnswerField, PasteIntoADigitCellTakesItsFirstCharacter) {
    saved_settings(153, 2, 3);
    std::vector<drill_problem> set = first_set(153, 2, 3);
    const char ones = static_cast<char>('0' + cell_digit(set[0], 0, 0));
    const char tens = static_cast<char>('0' + cell_digit(set[0], 0, 1));
    watch_hints();
    const char wrong = ones == '9' ? '0' : '9';
    fake_paste(1000, ones + std::string(9999, wrong));
    fake_paste(1500, std::string(100, wrong));
    quick({tens}, 2000);
    run_result r = run(sibling_elm, {"john", "153", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    const field_place& at = drill.place[0];
    EXPECT_EQ(fake_char(at.row, at.column + at.length - 1), ones);
    EXPECT_EQ(fake_char(at.row, at.column + at.length - 2), tens);
    EXPECT_EQ(hint_watch::seen, std::vector<std::string>{});
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
    EXPECT_EQ(drill.first_try, 1) << "a pasted digit counted as a wrong try";
}

// Module 162 at level 4, its first set of 10; the problems whose answer has
// a remainder and those whose has none.
struct remainder_set {
    std::vector<drill_problem> problems;
    std::vector<size_t> with, without;
};

remainder_set level_4_set(std::vector<drill_problem> problems) {
    remainder_set s{problems, {}, {}};
    for (size_t i = 0; i < problems.size(); i++)
        (problems[i].answer[0].remainder != 0 ? s.with : s.without).push_back(i);
    return s;
}

TEST_F(AnswerField, RemainderFieldShowsItsRFromTheStart) {
    saved_settings(162, 4, 10);
    remainder_set s = level_4_set(first_set(162, 4, 10));
    ASSERT_EQ(s.problems[0].form, form_remainder);
    run_result r = run(sibling_elm, {"john", "162", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(row_text(drill.place[0].row, drill.place[0].column, 3), " R ");
    expect_cursor(drill.place[0].row, drill.place[0].column);
    expect_golden_screen("drill_program/golden/remainder_field.txt",
                         "Division by 2 at level 4: the remainder field at the start");
}

// Each problem of the set answered as a child may: the quotient alone, told
// "and the remainder?" at no cost, then the remainder after the R; the
// quotient, R and remainder typed whole before the field's own R; the
// quotient alone where there is no remainder. Every one is right at the
// first try, and the summary shows the answers as the check read them.
TEST_F(AnswerField, QuotientAloneAsksForTheRemainderAndCostsNoTry) {
    // A set of 12: the level's own problems with a remainder first, then two
    // of the level below, without one.
    saved_settings(162, 4, 12);
    remainder_set s = level_4_set(first_set(162, 4, 12));
    ASSERT_GE(s.with.size(), 2u);
    ASSERT_GE(s.without.size(), 1u);
    watch_hints();
    int32_t at = 1000;
    size_t asked = 0;
    for (size_t i = 0; i < s.problems.size(); i++) {
        const drill_answer& a = s.problems[i].answer[0];
        std::string quotient = std::to_string(a.value), remainder = std::to_string(a.remainder);
        if (a.remainder == 0) {
            at = quick(typed(quotient.c_str()) + key_list{enter}, at);
        } else if (i == s.with.back()) {
            at = quick(typed((quotient + " r " + remainder).c_str()) + key_list{enter}, at);
        } else {
            at = quick(typed(quotient.c_str()) + key_list{enter} + typed(remainder.c_str()) +
                           key_list{enter},
                       at);
            asked++;
        }
        at += 1000; // the praise
    }
    run_result r = run(sibling_elm, {"john", "162", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_NE(row_text(4).find("12 of 12"), std::string::npos) << row_text(4);
    EXPECT_EQ(life_right(saved(), 162), 12.0);
    EXPECT_EQ(life_wrong(saved(), 162), 0.0);
    EXPECT_EQ(std::count(hint_watch::seen.begin(), hint_watch::seen.end(),
                         std::string(" and the remainder?")),
              static_cast<long>(asked));
    EXPECT_EQ(error_messages(), std::vector<std::string>{});
}

// Wrong tries in the remainder form: a quotient alone that is wrong, where
// there is no remainder, is a wrong try kept as typed (the field's own R left
// off); a quotient alone that is wrong where there is one is asked for it,
// and the try after it, wrong, counts; each wrong try brings the R back, the
// cursor before it.
TEST_F(AnswerField, WrongTryBringsTheRBack) {
    // A set of 12: the level's own problems with a remainder first, then two
    // of the level below, without one.
    saved_settings(162, 4, 12);
    remainder_set s = level_4_set(first_set(162, 4, 12));
    ASSERT_EQ(s.with.front(), 0u) << "the first problem has a remainder";
    ASSERT_FALSE(s.without.empty());
    // The first problem: a wrong quotient alone is asked for its remainder,
    // and the try after it counts.
    const drill_answer& a = s.problems[0].answer[0];
    std::string wrong = std::to_string(a.value + 1);
    watch_hints();
    quick(typed(wrong.c_str()) + key_list{enter} + typed("1") + key_list{enter}, 1000);
    run_result r = run(sibling_elm, {"john", "162", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    ASSERT_GE(hint_watch::seen.size(), 2u);
    EXPECT_EQ(hint_watch::seen[hint_watch::seen.size() - 2], " and the remainder?");
    EXPECT_EQ(row_text(20), " Try 2 of 3");
    EXPECT_EQ(row_text(drill.place[0].row, drill.place[0].column, 3), " R ");
    expect_cursor(drill.place[0].row, drill.place[0].column);
    EXPECT_EQ(std::string(drill.typed[0][0]), wrong + " R 1");

    // The first problem without a remainder, after the others answered
    // right: a wrong quotient alone is a wrong try, kept as typed.
    reset_keys();
    size_t plain = s.without.front();
    int32_t at = 1000;
    for (size_t i = 0; i < plain; i++)
        at = quick(typed(answer_of(s.problems[i]).c_str()) + key_list{enter}, at) + 1000;
    std::string wrong_plain = std::to_string(s.problems[plain].answer[0].value + 1);
    quick(typed(wrong_plain.c_str()) + key_list{enter}, at);
    r = run(sibling_elm, {"john", "162", "8888", "0"});
    ASSERT_EQ(r.how, waiting_for_key);
    EXPECT_EQ(drill.current, static_cast<int16_t>(plain));
    EXPECT_EQ(std::string(drill.typed[plain][0]), wrong_plain);
    EXPECT_EQ(row_text(20), " Try 2 of 3");
    EXPECT_EQ(row_text(drill.place[0].row, drill.place[0].column, 3), " R ");
}

// Esc empties the remainder field; Enter on the empty field is no try, and
// the field gets its R back. A right answer shows, while the praise stands,
// as it was read: the quotient alone where there is no remainder.
TEST_F(AnswerField, EmptiedRemainderFieldGetsItsRBack) {
    saved_settings(162, 4, 12);
    remainder_set s = level_4_set(first_set(162, 4, 12));
    ASSERT_FALSE(s.without.empty());
    quick({key_escape, enter}, 1000);
    ASSERT_EQ(run(sibling_elm, {"john", "162", "8888", "0"}).how, waiting_for_key);
    EXPECT_EQ(row_text(drill.place[0].row, drill.place[0].column, 3), " R ");
    expect_cursor(drill.place[0].row, drill.place[0].column);
    EXPECT_EQ(row_text(20), " Try 1 of 3");

    reset_keys();
    static std::string shown; // the field while the praise of the plain problem stands
    static int16_t plain;
    shown.clear();
    plain = static_cast<int16_t>(s.without.front());
    fake_set_wait_hook([] {
        if (drill.current == plain && shown.empty() && !trim_right(fake_row(hint_row)).empty())
            shown = row_text(drill.place[0].row, drill.place[0].column, drill.place[0].length);
    });
    int32_t at = 1000;
    for (int16_t i = 0; i < plain; i++)
        at = quick(typed(answer_of(s.problems[i]).c_str()) + key_list{enter}, at) + 1000;
    quick(typed(std::to_string(s.problems[plain].answer[0].value).c_str()) + key_list{enter}, at);
    ASSERT_EQ(run(sibling_elm, {"john", "162", "8888", "0"}).how, waiting_for_key);
    EXPECT_EQ(trim_right(shown), std::to_string(s.problems[plain].answer[0].value));
}

// A hint too long for one row breaks after a phrase, so that no number is
// parted from its words.
TEST_F(AnswerField, LongHintBreaksAfterAPhrase) {
    const struct {
        int16_t module;
        const char* hint;
        const char* row_1;
        const char* row_2;
    } cases[] = {
        {3, "Count back one: the ones go down by 1; back from 0 ones, the tens go down by 1.",
         " Count back one: the ones go down by 1; back from 0 ones,", " the tens go down by 1."},
        {9, "Write the value, not the digit: the tens digit counts tens, so write a 0 after it.",
         " Write the value, not the digit: the tens digit counts tens,", " so write a 0 after it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(c.module, 2, 3);
        // A seed whose first problem has the long hint.
        drill_problem p{};
        char hint[hint_size] = "";
        for (uint64_t s = 1; s < 200 && std::strcmp(hint, c.hint) != 0; s++) {
            drill_rng rng;
            seed_rng(rng, s);
            drill_problem set[3];
            ASSERT_EQ(make_set(c.module, 2, 3, rng, set), 3);
            p = set[0];
            drill_hint(p, 0, {p.answer[0].value + 5, 0, 0, 0}, hint, sizeof hint);
            drill_fixed_seed = s;
        }
        ASSERT_STREQ(hint, c.hint);
        std::string wrong = std::to_string(p.answer[0].value + 5);
        std::string wrong_2 = std::to_string(p.answer[0].value + 6);
        press(typed(wrong.c_str()) + key_list{enter} + typed(wrong_2.c_str()) + key_list{enter});
        ASSERT_EQ(run(sibling_elm, {"john", std::to_string(c.module), "8888", "0"}).how,
                  waiting_for_key);
        EXPECT_EQ(row_text(20), " Try 3 of 3");
        EXPECT_EQ(row_text(21), c.row_1);
        EXPECT_EQ(row_text(22), c.row_2);
    }
}

// F1 in a problem: the drill's own page first, with the module, what it asks
// and how its answer form is typed; then the pages of the keys; then the
// problem as it was.
TEST_F(AnswerField, F1ShowsWhatTheDrillAsksBeforeTheKeys) {
    const struct {
        int16_t module, level;
        const char* asks;
        const char* example;
        bool in_turn; // more than one box
    } cases[] = {
        {162, 4, "   Divide: how many times does the second number fit into the first?",
         "   Like this: 15 / 2 = 7 R 1. The field shows its R from the start: type", false},
        {123, 2, "   Multiply the two numbers: which number goes in the box?",
         "   Like this: 1200, or 1,200 with its comma.", false},
        {153, 2, "   Multiply in columns: a row for each digit of the bottom number, then",
         "   Like this: for 47 x 3 = 141, type 1, then 4, then 1. Every row of the", true},
        {5, 2, "   Go on counting from the numbers shown: the next three, in turn.",
         "   Like this: 1200, or 1,200 with its comma.", true},
        {70, 2, "   Add in two steps: first the tens, then the ones.",
         "   Like this: 1200, or 1,200 with its comma.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(c.module, c.level, 3);
        ASSERT_EQ(run(sibling_elm, {"john", std::to_string(c.module), "8888", "0"}).how,
                  waiting_for_key);
        std::vector<uint16_t> problem(video_ptr, video_ptr + screen_cells);
        reset_keys();
        press({ext(scan_f1)});
        ASSERT_EQ(run(sibling_elm, {"john", std::to_string(c.module), "8888", "0"}).how,
                  waiting_for_key);
        char title[48];
        module_title(c.module, title, sizeof title);
        EXPECT_EQ(row_text(2, 5, static_cast<int>(std::strlen(title)) + 1),
                  std::string(" ") + title);
        EXPECT_EQ(row_text(5, 5, 75).substr(0, std::strlen(c.asks)), c.asks);
        EXPECT_TRUE(screen_shows(c.example)) << c.example;
        EXPECT_EQ(screen_shows("The boxes are answered in turn"), c.in_turn);
        if (c.module == 162)
            expect_golden_screen("drill_program/golden/drill_help_page.txt",
                                 "F1 in Division by 2 at level 4: what the drill asks");
        // The pages of the keys follow, and then the problem as it was.
        reset_keys();
        press({ext(scan_f1), ' '});
        ASSERT_EQ(run(sibling_elm, {"john", std::to_string(c.module), "8888", "0"}).how,
                  waiting_for_key);
        EXPECT_TRUE(screen_shows("Characters allowed to modify current input FIELD"));
        reset_keys();
        press({ext(scan_f1), ' ', ' ', ' ', ' '});
        ASSERT_EQ(run(sibling_elm, {"john", std::to_string(c.module), "8888", "0"}).how,
                  waiting_for_key);
        EXPECT_TRUE(std::equal(problem.begin(), problem.end(), video_ptr));
    }
}

} // namespace
