// The screens of the drills of fractions in lowest terms as golden files,
// each fraction drawn stacked: a sum after the try added straight across,
// a sum over one bottom typed equal but not simplified, a product of mixed
// numbers after its second try, a whole number divided by a fraction, and the end of a set of differences of
// mixed numbers with a miss, the missed problem named whole; the help page's
// task of each drill.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include <cstring>
#include <numeric>

namespace {

const int enter = key_enter;

class StackedFractionScreens : public sibling_run {
  protected:
    // The first seed whose set of count at the level asks line as problem
    // number at; the program is set to make its sets from it.
    std::vector<drill_problem> set_asking(int16_t m, int16_t level, int16_t count, int at,
                                          const char* line) {
        for (uint64_t s = 1; s < 200000; s++) {
            drill_rng rng;
            seed_rng(rng, s);
            std::vector<drill_problem> set(static_cast<size_t>(count));
            make_set(m, level, count, rng, set.data());
            if (std::strcmp(set[static_cast<size_t>(at)].line[0], line) == 0) {
                drill_fixed_seed = s;
                return set;
            }
        }
        ADD_FAILURE() << "no set asks " << line;
        return {};
    }
};

// Problem 7 of 10, one missed before it: 1/4 + 1/6 after 2/10.
TEST_F(StackedFractionScreens, SumAfterTheTryAddedStraightAcross) {
    saved_settings(324, 4, 10);
    std::vector<drill_problem> set = set_asking(324, 4, 10, 6, "1/4 + 1/6 = __");
    ASSERT_EQ(set.size(), 10u);
    press(typed("99/100") + key_list{enter});
    for (int i = 0; i < 6; i++)
        press(typed(answer_of(set[static_cast<size_t>(i)]).c_str()) + key_list{enter});
    press(typed("2/10") + key_list{enter});
    run_waiting(324);
    expect_golden_screen("drill_program/golden/stacked_sum.txt",
                         "1/4 + 1/6 drawn stacked after the try 2/10");
    EXPECT_EQ(fake_row(21).substr(0, 44), " Same bottoms first: 1/4 = 3/12, 1/6 = 2/12.");
}

// (a + b)/c typed as its sum over the bottom, not simplified.
TEST_F(StackedFractionScreens, SumOverOneBottomEqualButNotInLowestTerms) {
    saved_settings(322, 2, 10);
    std::vector<drill_problem> set = first_set(322, 2, 10);
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(std::sscanf(set[0].line[0], "(%d + %d)/%d", &a, &b, &c), 3) << set[0].line[0];
    press(typed((std::to_string(a + b) + "/" + std::to_string(c)).c_str()) + key_list{enter});
    run_waiting(322);
    expect_golden_screen("drill_program/golden/stacked_top_sum.txt",
                         "(a + b)/c drawn stacked, typed unsimplified");
    EXPECT_NE(fake_row(21).find("Equal, but not in lowest terms."), std::string::npos)
        << fake_row(21);
}

// Mixed numbers: each whole beside its stacked fraction; the hint after a
// second wrong try.
TEST_F(StackedFractionScreens, ProductOfMixedNumbersAfterTwoTries) {
    saved_settings(326, 4, 10);
    press(typed("1/100") + key_list{enter} + typed("1/99") + key_list{enter});
    run_waiting(326);
    expect_golden_screen("drill_program/golden/stacked_mixed_product.txt",
                         "a product of mixed numbers drawn stacked, after two wrong tries");
    EXPECT_NE(fake_row(21).find("Make each a fraction first:"), std::string::npos)
        << fake_row(21);
}

// A whole number on the middle row, beside the fraction it is divided by.
TEST_F(StackedFractionScreens, WholeDividedByAFractionAfterMultiplyingInstead) {
    saved_settings(327, 1, 10);
    set_asking(327, 1, 10, 0, "3 / 3/4 = __");
    press(typed("9/4") + key_list{enter});
    run_waiting(327);
    expect_golden_screen("drill_program/golden/stacked_whole_quotient.txt",
                         "3 / 3/4 drawn stacked after the product 9/4");
    EXPECT_EQ(fake_row(21).substr(0, 52), " Keep the first, flip the second, multiply: 3 x 4/3.");
}

TEST_F(StackedFractionScreens, EndOfASetOfMixedDifferencesWithAMiss) {
    saved_settings(325, 5, 3);
    std::vector<drill_problem> set = first_set(325, 5, 3);
    press(typed("1/100") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_waiting(325);
    expect_golden_screen("drill_program/golden/summary_stacked_fractions.txt",
                         "the end of a set of 3 differences of mixed numbers, one missed");
    char whole[40];
    problem_text(set[0], whole, sizeof whole);
    bool named = false;
    for (int row = 5; row <= 18 && !named; row++)
        named = fake_row(row).find(whole) != std::string::npos;
    EXPECT_TRUE(named) << whole;
}

// F1 in a problem: what each drill asks, and how the answer is typed.
TEST_F(StackedFractionScreens, HelpPageSaysWhatTheDrillAsks) {
    const struct {
        int16_t module;
        const char* task;
    } tasks[] = {
        {321, "Simplify the fraction: divide the top and the bottom by the same"},
        {323, "Subtract the top first, then simplify the fraction."},
        {325, "Take the second number from the first: same bottoms first; give the"},
        {327, "Divide: keep the first, flip the second and multiply; give the"},
    };
    for (const auto& t : tasks) {
        SCOPED_TRACE(t.module);
        reset_keys();
        open_help_page(t.module, 2, 10);
        EXPECT_TRUE(rows_show(t.task, 3, 20) && rows_show("7/4 and 1 3/4 both count.", 3, 20)) << fake_row(5) << "\n" << fake_row(9);
    }
}

} // namespace
