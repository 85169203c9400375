// The radical boxes as a child meets them, through the test double: Tab,
// Shift+Tab, Left and Right go from box to box, Backspace and Esc edit, Enter
// checks every box as one answer; a box that holds no whole number is told
// on the hint rows and costs no try; a paste fills the box in hand and is
// told once; a wrong try clears the boxes; F5 shows the answer in the
// boxes' form; the summary names the missed problem whole. The screens of
// 304 and 361 as golden files, while typed and after a wrong try.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

const int enter = key_enter;
const int tab = key_tab;
const int bs = key_backspace;
const int esc = key_escape;

class RadicalBoxes : public sibling_run {
  protected:
    // The program started afresh, on keys of its own.
    void start_again() {
        reset_keys();
        reset_module_programs();
        drill_fixed_seed = seed;
    }
};

// The text in box b of the problem in hand.
std::string box_text(int b) {
    const field_place& at = drill.place[b];
    return trim_right(row_text(at.row, at.column, at.length));
}

std::string number_or_blank(int32_t n) { return n == 1 ? "" : std::to_string(n); }

// The keys that type answer a into the boxes, Tab between them, a 1 left blank.
key_list boxes_of(const drill_answer& a, bool bottom = true) {
    key_list keys = typed(number_or_blank(a.value).c_str()) + key_list{tab} +
                    typed(number_or_blank(a.remainder).c_str());
    if (bottom) keys = keys + key_list{tab} + typed(number_or_blank(a.below).c_str());
    return keys;
}

TEST_F(RadicalBoxes, KeysGoFromBoxToBoxAndEditTheBoxInHand) {
    saved_settings(361, 1, 3);
    // Shift+Tab from the first box goes round to the last.
    press(typed("12") + key_list{tab} + typed("34") + key_list{ext(scan_right)} + typed("56") +
          key_list{ext(scan_left), bs, '7', ext(scan_shift_tab), ext(scan_shift_tab), bs, '9',
                   ext(scan_left), '8'});
    run_waiting(361);
    EXPECT_EQ(box_text(0), "12");
    EXPECT_EQ(box_text(1), "378");
    EXPECT_EQ(box_text(2), "59");
    EXPECT_EQ(row_text(20), " Try 1 of 3");
}

TEST_F(RadicalBoxes, EscClearsEveryBoxAndCostsNoTry) {
    saved_settings(361, 1, 3);
    press(typed("2") + key_list{tab} + typed("3") + key_list{esc, '5', enter});
    run_waiting(361);
    // After Esc the first box is in hand again; 5 alone is a wrong try.
    EXPECT_EQ(row_text(20), " Try 2 of 3");
    for (int b = 0; b < 3; b++)
        EXPECT_EQ(box_text(b), "") << b;
    start_again();
    press(typed("2") + key_list{tab} + typed("3") + key_list{esc});
    run_waiting(361);
    for (int b = 0; b < 3; b++)
        EXPECT_EQ(box_text(b), "") << b;
    EXPECT_EQ(row_text(20), " Try 1 of 3");
}

TEST_F(RadicalBoxes, ABoxNotOfTheFormIsToldAndKeptAndCostsNoTry) {
    saved_settings(361, 1, 3);
    struct refused_case {
        key_list keys;
        const char* told;
    };
    const refused_case cases[] = {
        {typed("a") + key_list{tab} + typed("2") + key_list{enter},
         " Type a whole number in each box, or leave it blank."},
        {typed("1") + key_list{tab} + typed("2") + key_list{tab} + typed("0") + key_list{enter},
         " The bottom must be a whole number above 0."},
        {typed("1") + key_list{tab} + typed("-2") + key_list{enter},
         " Under the root goes a whole number above 0."},
        {typed("12345"), " This box is full: Tab goes to the next box."},
    };
    for (const refused_case& c : cases) {
        start_again();
        press(c.keys);
        run_waiting(361);
        EXPECT_EQ(row_text(21), c.told);
        EXPECT_EQ(row_text(20), " Try 1 of 3");
        EXPECT_NE(box_text(0), "");
    }
    // Enter with every box blank: nothing said, no try.
    start_again();
    press({enter});
    run_waiting(361);
    EXPECT_EQ(row_text(21), "");
    EXPECT_EQ(row_text(20), " Try 1 of 3");
}

TEST_F(RadicalBoxes, APasteFillsTheBoxInHandAndIsToldOnce) {
    saved_settings(361, 1, 3);
    fake_paste(1000, "123456789");
    fake_paste(1500, "99");
    fake_key(2000, key_tab);
    fake_key(2100, '7');
    run_waiting(361);
    EXPECT_EQ(box_text(0), "1234");
    EXPECT_EQ(box_text(1), "7");
    EXPECT_EQ(row_text(21), " This box is full: Tab goes to the next box.");
    EXPECT_EQ(row_text(20), " Try 1 of 3");
}

TEST_F(RadicalBoxes, TheRightAnswerGoesOnAndAWrongTryClearsTheBoxes) {
    saved_settings(361, 1, 3);
    std::vector<drill_problem> set = first_set(361, 1, 3);
    drill_answer a = set[0].answer[0];
    drill_answer wrong = {a.value + 1, a.remainder, a.below, 0};
    press(boxes_of(wrong) + key_list{enter});
    run_waiting(361);
    EXPECT_EQ(row_text(20), " Try 2 of 3");
    for (int b = 0; b < 3; b++)
        EXPECT_EQ(box_text(b), "") << b;
    EXPECT_EQ(row_text(21), " Not yet - look again.");
    start_again();
    press(boxes_of(wrong) + key_list{enter} + boxes_of(a) + key_list{enter});
    run_waiting(361);
    EXPECT_NE(row_text(2).find("Problem 2 of 3"), std::string::npos) << row_text(2);
    EXPECT_EQ(drill.missed, 1);
}

TEST_F(RadicalBoxes, F5ShowsTheAnswerInTheBoxesForm) {
    saved_settings(304, 2, 3);
    std::vector<drill_problem> set = first_set(304, 2, 3);
    press({ext(scan_f5)});
    run_waiting(304);
    EXPECT_EQ(row_text(21), " The answer is " + answer_of(set[0]) + ". Type it to go on.");
    start_again();
    press(key_list{ext(scan_f5)} + boxes_of(set[0].answer[0], false) + key_list{enter});
    run_waiting(304);
    EXPECT_NE(row_text(2).find("Problem 2 of 3"), std::string::npos) << row_text(2);
    EXPECT_EQ(drill.right, 0);
}

TEST_F(RadicalBoxes, TheSummaryNamesTheMissedProblemWhole) {
    saved_settings(362, 1, 3);
    std::vector<drill_problem> set = first_set(362, 1, 3);
    drill_answer a = set[0].answer[0];
    press(boxes_of({a.value + 1, a.remainder, a.below, 0}) + key_list{enter} + boxes_of(a) +
          key_list{enter});
    press(boxes_of(set[1].answer[0]) + key_list{enter});
    press(boxes_of(set[2].answer[0]) + key_list{enter});
    run_waiting(362);
    char problem[64];
    problem_text(set[0], problem, sizeof problem);
    char typed_wrong[answer_text_size];
    format_answer(set[0].form, {a.value + 1, a.remainder, a.below, 0}, typed_wrong,
                  sizeof typed_wrong);
    bool found = false;
    for (int row = 8; row <= 20 && !found; row++) {
        std::string r = fake_row(row);
        found = r.find(problem) != std::string::npos && r.find(typed_wrong) != std::string::npos &&
                r.find(answer_of(set[0])) != std::string::npos;
    }
    EXPECT_TRUE(found) << problem << " | " << typed_wrong << " | " << answer_of(set[0]);
}

TEST_F(RadicalBoxes, HelpPageSaysHowTheBoxesAreTyped) {
    struct help_case {
        int16_t module;
        const char* line;
    };
    const help_case cases[] = {
        {361, "Enter. Like this: \xFB(18) / 6 = 1 \xFB(2) / 2. A blank box counts as 1."},
        {305, "Enter. Like this: cbrt(54) = 3 cbrt(2). A blank box counts as 1."},
    };
    for (const help_case& c : cases) {
        start_again();
        open_help_page(c.module, 2, 3);
        EXPECT_TRUE(rows_show(c.line, 9, 13)) << fake_row(9) << "\n" << fake_row(10);
    }
}

TEST_F(RadicalBoxes, GoldenScreensWhileTypedAndAfterAWrongTry) {
    struct golden_case {
        int16_t module;
        bool wrong;
        const char* file;
        const char* what;
    };
    const golden_case cases[] = {
        {304, false, "drill_program/golden/radical_304_typed.txt",
         "Square Root Factoring, the outside box typed"},
        {304, true, "drill_program/golden/radical_304_wrong.txt",
         "Square Root Factoring after the root typed back unfactored"},
        {361, false, "drill_program/golden/radical_361_typed.txt",
         "Simplify a root over a number, two boxes typed"},
        {361, true, "drill_program/golden/radical_361_wrong.txt",
         "Simplify a root over a number after a wrong try"},
    };
    for (const golden_case& c : cases) {
        SCOPED_TRACE(c.file);
        start_again();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(c.module, 2, 10);
        std::vector<drill_problem> set = first_set(c.module, 2, 10);
        drill_answer a = set[0].answer[0];
        // 304: the number under the root typed back, the right value not
        // simplified; 361: a value twice the answer.
        drill_answer wrong = c.module == 304 ? drill_answer{1, set[0].a, 1, 0}
                                             : drill_answer{a.value, a.remainder * 4, a.below, 0};
        if (c.wrong)
            press(boxes_of(wrong, c.module == 361) + key_list{enter});
        else
            press(typed(std::to_string(a.value).c_str()) + key_list{tab} + typed("1"));
        run_waiting(c.module);
        expect_golden_screen(c.file, c.what);
    }
}

} // namespace
