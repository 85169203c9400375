// The screens of the drills of formulas and of distributing as golden files:
// a formula after it was worked left to right, the hint showing the numbers
// put in; a product taken part by part with its first two boxes done; and
// the end of a set of them, the missed problem named whole.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include <regex>

namespace {

const int enter = key_enter;

class FormulaDrillScreens : public sibling_run {};

TEST_F(FormulaDrillScreens, FormulaWorkedLeftToRight) {
    saved_settings(261, 2, 10);
    // A seed whose first formula is a + K x b, taken as (a + K) x b.
    static const std::regex shape(R"(^a = (\d+), b = (\d+):   a \+ (\d+) x b = __$)");
    std::cmatch m;
    long long v = 0;
    for (uint64_t s = 1; s < 1000 && v == 0; s++) {
        drill_rng rng;
        seed_rng(rng, s);
        drill_problem first[10];
        ASSERT_EQ(make_set(261, 2, 10, rng, first), 10);
        if (!std::regex_match(first[0].line[0], m, shape)) continue;
        drill_fixed_seed = s;
        v = (std::stoll(m[1]) + std::stoll(m[3])) * std::stoll(m[2]);
    }
    ASSERT_NE(v, 0);
    press(typed(std::to_string(v).c_str()) + key_list{enter});
    run_waiting(261);
    expect_golden_screen("drill_program/golden/formula_left_to_right.txt",
                         "Substitute into Formula after the signs were taken in order");
}

TEST_F(FormulaDrillScreens, ProductInPartsWithTwoBoxesDone) {
    saved_settings(264, 2, 10);
    std::vector<drill_problem> set = first_set(264, 2, 10);
    press(typed(answer_of(set[0], 0).c_str()) + key_list{enter});
    press(typed(answer_of(set[0], 1).c_str()) + key_list{enter});
    run_waiting(264);
    expect_golden_screen("drill_program/golden/distribute_two_done.txt",
                         "Distributive Property, the two products typed");
}

TEST_F(FormulaDrillScreens, EndOfASetWithAMissedFactor) {
    saved_settings(264, 4, 3);
    std::vector<drill_problem> set = first_set(264, 4, 3);
    press(typed("1") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_waiting(264);
    expect_golden_screen("drill_program/golden/summary_factor_out.txt",
                         "the end of a set of 3 factors, one missed");
}

// F1 in a problem: the first page says what the drill asks.
TEST_F(FormulaDrillScreens, HelpPageSaysWhatTheDrillAsks) {
    const struct {
        int16_t module, level;
        const char* line;
    } tasks[] = {
        {261, 2, "Put the numbers in for the letters, then work the formula out: x and /"},
        {264, 4, "products. Or find the number both parts of a sum are times."},
    };
    for (const auto& t : tasks) {
        SCOPED_TRACE(t.module);
        reset_keys();
        open_help_page(t.module, t.level, 10);
        EXPECT_TRUE(rows_show(t.line, 2, 20)) << fake_row(4) << "\n" << fake_row(5);
    }
}

} // namespace
