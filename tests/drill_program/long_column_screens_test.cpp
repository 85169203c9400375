// The long columns of 265 and 266 on the screen as golden files, each in
// the middle of its cells: six numbers of four digits after a carry of 2
// typed as 1; two numbers of 30 digits added, and one multiplied by a digit,
// 2 columns apart so that the carries, the numbers, the rule and the 31
// cells of the answer fit 80 columns. Then the summary: a missed long
// problem named whole, every digit of its numbers and of its answer.
#include "../support/golden_screen.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include "screen/screen.h"

namespace {

class LongColumnScreens : public sibling_run {
  protected:
    // The keys of the first cells of a problem typed right: a digit, or a
    // Space for no carry.
    static key_list right_cells(const drill_problem& p, int cells) {
        key_list keys;
        for (int k = 0; k < cells; k++) {
            int16_t v = cell_digit(p, 0, k);
            keys.push_back(column_cell_at(p, k).carry && v == 0 ? key_space : '0' + v);
        }
        return keys;
    }
    // The first seed whose first problem passes the test, set for the run.
    template <typename F> drill_problem first_with(int16_t m, int16_t level, F wanted) {
        for (uint64_t s = 1; s < 2000; s++) {
            drill_rng rng;
            seed_rng(rng, s);
            drill_problem set[10];
            make_set(m, level, 10, rng, set);
            if (!wanted(set[0])) continue;
            drill_fixed_seed = s;
            return set[0];
        }
        ADD_FAILURE() << "no such problem";
        return {};
    }
};

TEST_F(LongColumnScreens, SixNumbersAfterACarryOfTwoTypedAsOne) {
    saved_settings(265, 4, 10);
    // The carry into the tens, the second cell, is 2.
    drill_problem p = first_with(265, 4, [](const drill_problem& q) { return cell_digit(q, 0, 1) == 2; });
    press(right_cells(p, 1) + key_list{'1'});
    run_waiting(265);
    expect_golden_screen("drill_program/golden/column_six_numbers.txt",
                         "Column Addition, 6 of 4 digits, a carry of 2 typed as 1");
    EXPECT_NE(fake_row(21).find("Carry every ten of the column sum, not just one."),
              std::string::npos)
        << fake_row(21);
}

TEST_F(LongColumnScreens, ThirtyDigitSumMidway) {
    saved_settings(266, 3, 10);
    drill_problem p = first_with(266, 3, [](const drill_problem& q) { return digit_cells(q, 0) == 60; });
    press(right_cells(p, 9));
    run_waiting(266);
    expect_golden_screen("drill_program/golden/long_sum_midway.txt",
                         "30 + 30 digits, the first five columns typed");
}

TEST_F(LongColumnScreens, ThirtyDigitProductMidwayAfterAWrongDigit) {
    saved_settings(266, 5, 10);
    drill_problem p = first_with(266, 5, [](const drill_problem&) { return true; });
    int16_t wrong = static_cast<int16_t>((cell_digit(p, 0, 4) + 5) % 10);
    press(right_cells(p, 4) + key_list{static_cast<int>('0' + wrong)});
    run_waiting(266);
    expect_golden_screen("drill_program/golden/long_product_midway.txt",
                         "30 digits x 6-9, two columns typed, then a wrong digit");
}

// The end of a set of three 30-digit sums, the first missed at its first
// cell: the miss named whole over the rows of its columns.
TEST_F(LongColumnScreens, EndOfASetWithALongSumMissed) {
    saved_settings(266, 3, 3);
    std::vector<drill_problem> set = first_set(266, 3, 3);
    int16_t wrong = static_cast<int16_t>((cell_digit(set[0], 0, 0) + 1) % 10);
    press(key_list{static_cast<int>('0' + wrong)});
    for (const drill_problem& p : set)
        press(right_cells(p, digit_cells(p, 0)));
    run_waiting(266);
    expect_golden_screen("drill_program/golden/summary_long_sum.txt",
                         "the end of a set of 3 sums of 30 digits, one missed");
}

// F1 in a cell: what the drill asks, then how its cells are typed.
TEST_F(LongColumnScreens, HelpPageSaysWhatTheLongColumnsAsk) {
    const struct {
        int16_t module;
        const char* task;
    } pages[] = {
        {265, "Add the column of numbers from the right. A column's sum may carry 2"},
        {266, "Add or multiply the long numbers digit by digit, from the right, with"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.module);
        reset_keys();
        open_help_page(page.module, 2, 10);
        EXPECT_TRUE(rows_show(page.task, 1, 23));
        EXPECT_TRUE(rows_show("digit type the carry for the next column, or "
                              "Space when there is none.",
                              1, 23));
    }
}

// Screen columns of a missed problem's row on the summary.
constexpr int problem_col = 5, problem_width = 31, answer_col = 60, answer_width = 19;
constexpr int16_t first_row = 9, last_row = 18;

// The text of a column of the summary, row after row, blanks left out.
std::string column_read(int col, int width, int rows) {
    std::string all;
    for (int r = first_row; r < first_row + rows; r++)
        for (char c : fake_row(r).substr(static_cast<size_t>(col), static_cast<size_t>(width)))
            if (c != ' ') all += c;
    return all;
}

class LongColumnSummary : public sibling_run {
  protected:
    void SetUp() override {
        sibling_run::SetUp();
        display_setup();
    }
};

TEST_F(LongColumnSummary, AMissedLongProblemIsNamedWholeWithItsWholeAnswer) {
    const struct {
        int16_t module, level;
        char sign;
    } cases[] = {{266, 1, '+'}, {266, 2, '+'}, {266, 3, '+'}, {266, 4, 'x'}, {266, 5, 'x'},
                 {265, 4, '+'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.module) + " L" + std::to_string(c.level));
        drill_rng rng;
        seed_rng(rng, 5);
        drill_problem set[10];
        ASSERT_EQ(make_set(c.module, c.level, 10, rng, set), 10);
        for (const drill_problem& p : set) {
            char typed[max_tries][answer_text_size] = {"4", "carry 1", ""};
            blank_rows(first_row, last_row);
            int16_t used = draw_missed_row(p, typed, first_row, last_row);
            ASSERT_GE(used, 1);
            // The numbers as their rows show them, read without blanks.
            std::string numbers;
            for (int i = 1; i < p.lines - 2; i++) {
                if (i > 1) numbers += c.sign;
                for (const char* ch = p.line[i]; *ch; ch++)
                    if (*ch >= '0' && *ch <= '9') numbers += *ch;
            }
            std::string named = column_read(problem_col, problem_width, used);
            std::string bare;
            for (char ch : named)
                if (ch != ',') bare += ch;
            if (c.module == 265) {
                EXPECT_EQ(bare, numbers + "incolumns");
            } else {
                EXPECT_EQ(bare, numbers);
            }
            // The answer, every digit, on as many rows as it takes.
            std::string answer;
            for (int k = digit_cells(p, 0) - 1; k >= 0; k--)
                if (!column_cell_at(p, k).carry) answer += static_cast<char>('0' + cell_digit(p, 0, k));
            EXPECT_EQ(column_read(answer_col, answer_width, used), answer);
        }
    }
}

} // namespace
