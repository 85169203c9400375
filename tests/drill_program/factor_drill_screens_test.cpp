// The screens of the drills of factors as golden files: a number's prime
// factors after a factor that is not prime was typed, its split on the hint
// row; and the end of a set of greatest common factors, the missed problem
// named whole. F1 says how the factors form is typed.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

namespace {

const int enter = key_enter;

class FactorDrillScreens : public sibling_run {};

TEST_F(FactorDrillScreens, PrimeFactorsAfterAFactorThatIsNotPrime) {
    saved_settings(301, 2, 10);
    std::vector<drill_problem> set = first_set(301, 2, 10);
    // The number itself typed back: it is no prime.
    press(typed(std::to_string(set[0].a).c_str()) + key_list{enter});
    run_waiting(301);
    expect_golden_screen("drill_program/golden/prime_factors.txt",
                         "Prime Factors after the number itself was typed");
}

TEST_F(FactorDrillScreens, EndOfASetOfGreatestCommonFactorsWithAMiss) {
    saved_settings(303, 2, 3);
    std::vector<drill_problem> set = first_set(303, 2, 3);
    press(typed("1") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_waiting(303);
    expect_golden_screen("drill_program/golden/summary_gcf.txt",
                         "the end of a set of 3 greatest common factors, one missed");
}

TEST_F(FactorDrillScreens, HelpPageSaysHowFactorsAreTyped) {
    open_help_page(301, 2, 10);
    EXPECT_TRUE(rows_show("Like this: 60 = 2 x 2 x 3 x 5, or 2^2 x 3 x 5 with a power;", 9, 13)) << fake_row(9) << "\n" << fake_row(10);
}

} // namespace
