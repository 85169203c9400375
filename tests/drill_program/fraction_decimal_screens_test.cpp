// The screens of the drills of fractions answered as decimals as golden
// files: a sum of two fractions to be rounded, after a wrong try and then a
// text with too many places, which costs no try; and the end of a short set
// with a miss, the missed problem named whole.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

const int enter = key_enter;

class FractionDecimalScreens : public sibling_run {};

TEST_F(FractionDecimalScreens, RoundedSumAfterAWrongTryAndTooManyPlaces) {
    saved_settings(344, 3, 10);
    std::vector<drill_problem> set = first_set(344, 3, 10);
    ASSERT_EQ(set[0].round_places, 3) << set[0].line[1]; // the seed gives one to round
    press(typed("0.001") + key_list{enter} + typed("0.1234") + key_list{enter});
    run_waiting(344);
    expect_golden_screen("drill_program/golden/fraction_decimal_problem.txt",
                         "a sum of fractions to 3 places after a wrong try and 4 places typed");
    EXPECT_NE(fake_row(21).find("Round to 3 places."), std::string::npos) << fake_row(21);
}

TEST_F(FractionDecimalScreens, EndOfASetWithAMissedProblemNamedWhole) {
    saved_settings(342, 4, 3);
    std::vector<drill_problem> set = first_set(342, 4, 3);
    press(typed("0.001") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_waiting(342);
    expect_golden_screen("drill_program/golden/summary_fraction_decimals.txt",
                         "the end of a set of 3 sums over one bottom, one missed");
}

// F1 in a problem: what each drill asks, and how a decimal is typed.
TEST_F(FractionDecimalScreens, HelpPageSaysWhatTheDrillAsksAndHowADecimalIsTyped) {
    const struct {
        int16_t module;
        const char* task;
    } tasks[] = {
        {341, "Write the fraction as a decimal: divide the top by the bottom."},
        {343, "Subtract the top first, then write the fraction as a decimal."},
        {347, "Divide the first fraction by the second; write the answer as a"},
    };
    for (const auto& t : tasks) {
        SCOPED_TRACE(t.module);
        reset_keys();
        open_help_page(t.module, 2, 10);
        EXPECT_TRUE(rows_show(t.task, 3, 20) &&
                    rows_show("Like this: 0.375 or .375, -2.5, or 30", 3, 20)) << fake_row(5) << "\n" << fake_row(9);
    }
}

} // namespace
