// The screens of the drills of mixed numbers as golden files: a fraction to
// write as a mixed number after an answer equal to it but not simplified,
// and the end of a set of mixed numbers to write as fractions, each missed
// problem named whole; the help page's way of typing each fraction form.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include <numeric>

namespace {

const int enter = key_enter;

class FractionDrillScreens : public sibling_run {};

// The first problem's answer with its fraction doubled: 2 3/4 as 2 6/8.
std::string doubled_terms(const drill_problem& p) {
    int top = 0, bottom = 0;
    std::sscanf(p.line[0], "%d/%d", &top, &bottom);
    int g = std::gcd(top, bottom);
    return std::to_string(top / bottom) + " " + std::to_string(top % bottom / g * 2) + "/" +
           std::to_string(bottom / g * 2);
}

TEST_F(FractionDrillScreens, MixedNumberEqualButNotInLowestTerms) {
    saved_settings(263, 2, 10);
    std::vector<drill_problem> set = first_set(263, 2, 10);
    press(typed(doubled_terms(set[0]).c_str()) + key_list{enter});
    run_waiting(263);
    expect_golden_screen("drill_program/golden/mixed_not_lowest.txt",
                         "a fraction to a mixed number, typed in other terms");
    EXPECT_NE(fake_row(21).find("Equal, but not in lowest terms."), std::string::npos)
        << fake_row(21);
}

TEST_F(FractionDrillScreens, EndOfASetOfMixedNumbersWithAMiss) {
    saved_settings(262, 2, 3);
    std::vector<drill_problem> set = first_set(262, 2, 3);
    press(typed("1/2") + key_list{enter} + typed(answer_of(set[0]).c_str()) + key_list{enter});
    press(typed(answer_of(set[1]).c_str()) + key_list{enter});
    press(typed(answer_of(set[2]).c_str()) + key_list{enter});
    run_waiting(262);
    expect_golden_screen("drill_program/golden/summary_mixed_numbers.txt",
                         "the end of a set of 3 mixed numbers, one missed");
}

TEST_F(FractionDrillScreens, HelpPageExplainsEachFractionForm) {
    const struct {
        int16_t module, level;
        const char* line;
    } forms[] = {
        {262, 2, "5/12 or -1/2. Give it in lowest terms: 5/12, not 10/24; a whole one"},
        {263, 2, "1 1/2 or -1 1/2. Give it in lowest terms: 2 1/2, not 2 2/4; a whole"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.module);
        reset_keys();
        open_help_page(f.module, f.level, 10);
        EXPECT_TRUE(rows_show(f.line, 9, 13)) << fake_row(9) << "\n" << fake_row(10);
    }
}

} // namespace
