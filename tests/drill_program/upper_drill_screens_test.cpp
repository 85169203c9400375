// The screens of the drills of larger numbers, money and measures as golden
// files: coins and bills to count, with an amount that cannot be read told on
// the hint row; a check to cash, after its typical mistake; a sum of
// decimals after a wrong try; and the end of a set of checks, each missed
// check named whole in its words.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

const int enter = key_enter;

class UpperDrillScreens : public sibling_run {};

TEST_F(UpperDrillScreens, CoinsAndBillsWithAnAmountThatCannotBeRead) {
    saved_settings(221, 3, 10);
    press(typed("$4.3") + key_list{enter});
    run_waiting(221);
    expect_golden_screen("drill_program/golden/money_coins.txt",
                         "How Much Money: coins and bills, $4.3 refused");
}

TEST_F(UpperDrillScreens, CheckAfterItsTypicalMistake) {
    saved_settings(222, 3, 10);
    profile_record named = saved();
    set_student_name(named, "Ann Lee");
    write_bytes("JOHN.PRO", bytes_of(named));
    // A seed whose first check has cents below 10, which the typical
    // mistake reads as tens.
    std::string answer;
    for (uint64_t s = 1; s < 1000; s++) {
        drill_rng rng;
        seed_rng(rng, s);
        drill_problem first[10];
        ASSERT_EQ(make_set(222, 3, 10, rng, first), 10);
        answer = answer_of(first[0]);
        drill_fixed_seed = s;
        if (answer[answer.size() - 2] == '0' && answer[answer.size() - 1] != '0') break;
    }
    ASSERT_EQ(answer[answer.size() - 2], '0') << answer;
    std::string wrong = answer.substr(0, answer.size() - 2) + answer.substr(answer.size() - 1) + "0";
    press(typed(wrong.c_str()) + key_list{enter});
    run_waiting(222);
    expect_golden_screen("drill_program/golden/check.txt", "Cash a Check after a wrong try");
    EXPECT_NE(fake_row(9).find("Pay to the order of  Ann Lee "), std::string::npos) << fake_row(9);
}

// A student who gave no name of their own: the check is made out to the
// profile's name.
TEST_F(UpperDrillScreens, CheckToTheProfileNameWhereTheStudentGaveNone) {
    saved_settings(222, 3, 10);
    profile_record unnamed = saved();
    set_student_name(unnamed, "");
    write_bytes("JOHN.PRO", bytes_of(unnamed));
    run_waiting(222);
    EXPECT_NE(fake_row(9).find("Pay to the order of  john "), std::string::npos) << fake_row(9);
}

TEST_F(UpperDrillScreens, DecimalsAfterTheirTypicalMistake) {
    saved_settings(201, 4, 10);
    // The digits added lined up at the right, not at the points.
    std::vector<drill_problem> set = first_set(201, 4, 10);
    long long digits[2] = {0, 0};
    int at = 0;
    for (const char* c = set[0].line[0]; *c && at < 2; c++) {
        if (*c >= '0' && *c <= '9') digits[at] = digits[at] * 10 + (*c - '0');
        if (*c == ' ' && digits[at] > 0) at++;
    }
    long long sum = digits[0] + digits[1];
    std::string misplaced = std::to_string(sum / 100) + "." + std::to_string(sum % 100 / 10) +
                            std::to_string(sum % 10);
    press(typed(misplaced.c_str()) + key_list{enter});
    run_waiting(201);
    expect_golden_screen("drill_program/golden/decimal_problem.txt",
                         "Addition of decimals after the points were not lined up");
}

TEST_F(UpperDrillScreens, EndOfASetOfChecksWithAMiss) {
    saved_settings(222, 4, 3);
    std::vector<drill_problem> set = first_set(222, 4, 3);
    press(typed("$1.00") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_waiting(222);
    expect_golden_screen("drill_program/golden/summary_checks.txt",
                         "the end of a set of 3 checks, one missed");
}

// F1 in a problem: the first page says how an answer of the drill's own
// form is typed, with examples of it.
TEST_F(UpperDrillScreens, HelpPageExplainsEachAnswerFormWithAnExample) {
    const struct {
        int16_t module, level;
        const char* line;
    } forms[] = {
        {201, 4, "Like this: 0.375 or .375, -2.5, or 30 for a whole number."},
        {211, 2, "Like this: 75 or 75%, 12.5, or -20 for a decrease."},
        {223, 2, "left out. Like this: $4.35 or 4.35, $2,005.40, or 89 for $89.00."},
        {205, 3, "Like this: 0.5, 3/4 or -7. The same value in another way counts too:"},
        {241, 2, "Like this: 1200, or 1,200 with its comma."},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.module);
        reset_keys();
        open_help_page(f.module, f.level, 10);
        EXPECT_TRUE(rows_show(f.line, 9, 13)) << fake_row(9) << "\n" << fake_row(10);
    }
}

} // namespace
