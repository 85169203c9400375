// The rows of the missed problems on the summary: for every problem of every
// module and level, the problem whole in its column, the tries typed and the
// right answers whole in theirs, a blank between the columns; a column too
// long for its width goes on in the rows below, and the list stops where the
// page ends. And the table drills' missed line named by its own numbers, as a
// set played through shows it.
#include "../drills/drill_examples.h"
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include "screen/screen.h"

namespace {

// The module programs' fixture, with the display set up for rows drawn
// without a program.
class SummaryRows : public sibling_run {
  protected:
    void SetUp() override {
        sibling_run::SetUp();
        display_setup();
    }
};

constexpr int problem_col = 5, problem_width = 31, typed_col = 38, typed_width = 20,
              answer_col = 60, answer_width = 19;
constexpr int16_t first_row = 9, last_row = 18;

// The items of a column as it stands on the rows drawn, each row's text split
// at the blanks that part them: "  " between tries, ", " between answers.
std::vector<std::string> column_items(int16_t row, int rows, int col, int width,
                                      const std::string& sep) {
    std::vector<std::string> items;
    for (int r = row; r < row + rows; r++) {
        std::string text = trim_right(fake_row(r).substr(col, width));
        for (size_t at = 0; !text.empty() && at <= text.size();) {
            size_t next = text.find(sep, at);
            std::string item = text.substr(at, next == std::string::npos ? next : next - at);
            if (!item.empty() && item.back() == ',') item.pop_back(); // the row breaks here
            items.push_back(item);
            if (next == std::string::npos) break;
            at = next + sep.size();
        }
    }
    return items;
}

// Three wrong tries as long as the answer field takes them.
void long_tries(const drill_problem& p, char (&typed)[max_tries][answer_text_size]) {
    const char* whole[] = {"1,000", "2,345,678", "999999999"};
    const char* remainder[] = {"1,234 R 567", "99 R 99", "7"};
    const char* digit[] = {"7", "", "3"};
    const char* const* tries = p.form == form_remainder ? remainder
                               : p.form == form_digits  ? digit
                                                        : whole;
    for (int t = 0; t < max_tries; t++)
        std::snprintf(typed[t], answer_text_size, "%s", tries[t]);
}

TEST_F(SummaryRows, EveryMissedProblemStandsWholeInItsColumns) {
    for_every_level([](const drill_info& d, int16_t level) {
        for (uint64_t s = 1; s <= 3; s++) {
            drill_rng rng;
            seed_rng(rng, s * 104729 + static_cast<uint64_t>(d.module) * 17 + level);
            drill_problem set[drill_max_set];
            ASSERT_EQ(make_set(d.module, level, drill_max_set, rng, set), drill_max_set);
            for (const drill_problem& p : set) {
                char typed[max_tries][answer_text_size];
                long_tries(p, typed);
                blank_rows(first_row, last_row);
                int16_t used = draw_missed_row(p, typed, first_row, last_row);
                char text[drill_line_size];
                problem_text(p, text, sizeof text);
                SCOPED_TRACE("module " + std::to_string(d.module) + " level " +
                             std::to_string(level) + joined(p) + fake_row(9) + "\n" + fake_row(10) +
                             "\n" + fake_row(11));
                ASSERT_GE(used, 1);
                // The problem on its first row, whole; a problem of sets, too
                // long for one, goes on in the rows below, broken at a blank.
                std::string shown = trim_right(fake_row(first_row).substr(problem_col, problem_width));
                if (p.form == form_set) {
                    ASSERT_LE(used, 4);
                    for (int r = first_row + 1; r < first_row + used; r++) {
                        std::string more = trim_right(fake_row(r).substr(problem_col, problem_width));
                        if (!more.empty()) shown += " " + more;
                    }
                } else {
                    ASSERT_LE(used, 2);
                }
                ASSERT_EQ(shown, text);
                for (int r = first_row; r < first_row + used; r++) {
                    std::string row = fake_row(r);
                    ASSERT_EQ(row.substr(problem_col + problem_width, 2), "  ") << "row " << r;
                    ASSERT_EQ(row.substr(typed_col + typed_width, 2), "  ") << "row " << r;
                    if (r > first_row && p.form != form_set) {
                        ASSERT_EQ(trim_right(row.substr(problem_col, problem_width)), "");
                    }
                }
                ASSERT_EQ(row_text(first_row + used), "");
                // The tries and the answers whole, in order.
                std::vector<std::string> tries;
                for (const auto& t : typed)
                    if (t[0] != '\0') tries.push_back(t);
                ASSERT_EQ(column_items(first_row, used, typed_col, typed_width, "  "), tries);
                std::vector<std::string> answers;
                for (int f = 0; f < p.fields; f++) {
                    char answer[answer_text_size];
                    format_field_answer(p, f, answer, sizeof answer);
                    answers.push_back(answer);
                }
                if (p.form == form_set) {
                    // One set, its own commas kept: the rows of the column joined.
                    std::string set;
                    for (int r = first_row; r < first_row + used; r++) {
                        std::string more = trim_right(fake_row(r).substr(answer_col, answer_width));
                        if (!more.empty()) set += (set.empty() ? "" : " ") + more;
                    }
                    ASSERT_EQ(set, answers.at(0));
                } else {
                    ASSERT_EQ(column_items(first_row, used, answer_col, answer_width, ", "),
                              answers);
                }
            }
        }
    });
}

TEST_F(SummaryRows, AWrappedRowMovesTheNextDownAndTheListStopsAtThePageEnd) {
    // Complex multiplication, 3 x 3 digits: four answers need two rows.
    drill_rng rng;
    seed_rng(rng, 5);
    drill_problem set[8];
    ASSERT_EQ(make_set(153, 4, 8, rng, set), 8);
    char typed[max_tries][answer_text_size] = {"4", "", ""};
    blank_rows(first_row, last_row);
    int16_t row = first_row;
    int shown = 0;
    for (const drill_problem& p : set) {
        int16_t used = draw_missed_row(p, typed, row, last_row);
        if (used == 0) break;
        EXPECT_EQ(used, 2);
        char text[drill_line_size];
        problem_text(p, text, sizeof text);
        EXPECT_EQ(trim_right(fake_row(row).substr(problem_col, problem_width)), text);
        row = static_cast<int16_t>(row + used);
        shown++;
    }
    EXPECT_EQ(shown, 5); // rows 9 to 18
    EXPECT_EQ(row, last_row + 1);
    // A problem that would need a row past the last is not begun.
    blank_rows(first_row, last_row);
    EXPECT_EQ(draw_missed_row(set[0], typed, last_row, last_row), 0);
    EXPECT_EQ(row_text(last_row), "");
}

// A set of long products, each missed: the four answers of each take two
// rows, and the next problem stands below them.
TEST_F(SummaryRows, ASetOfLongProductsListsEachMissOnTwoRows) {
    saved_settings(153, 4, 3);
    std::vector<drill_problem> set = first_set(153, 4, 3);
    for (const drill_problem& q : set)
        for (int f = 0; f < q.fields; f++)
            for (int cell = 0; cell < digit_cells(q, f); cell++) {
                int16_t right = cell_digit(q, f, cell);
                if (f == 0 && cell == 0) press({'0' + (right + 1) % 10});
                press({'0' + right});
            }
    ASSERT_EQ(run(sibling_elm, {"john", "153", "8888", "0"}).how, waiting_for_key);
    for (int i = 0; i < 3; i++) {
        int16_t row = static_cast<int16_t>(first_row + 2 * i);
        char text[drill_line_size];
        problem_text(set[i], text, sizeof text);
        SCOPED_TRACE(text);
        EXPECT_EQ(trim_right(fake_row(row).substr(problem_col, problem_width)), text);
        EXPECT_EQ(trim_right(fake_row(row + 1).substr(problem_col, problem_width)), "");
        std::string answers = trim_right(fake_row(row).substr(answer_col)) + " " +
                              trim_right(fake_row(row + 1).substr(answer_col));
        std::string all;
        for (int f = 0; f < set[i].fields; f++) {
            char answer[answer_text_size];
            format_answer(set[i].form, set[i].answer[f], answer, sizeof answer);
            all += std::string(f > 0 ? ", " : "") + answer;
        }
        EXPECT_EQ(answers, all);
    }
    EXPECT_EQ(row_text(first_row + 6), "");
}

// The second line of a table missed: the row names that line, not the one
// above it.
TEST_F(SummaryRows, AMissedTableLineIsNamedByItsOwnNumbers) {
    for (int16_t m : {23, 24}) {
        SCOPED_TRACE(m);
        reset_keys();
        write_bytes("JOHN.PRO", fixture_profile());
        saved_settings(m, 2, 3);
        std::vector<drill_problem> set = first_set(m, 2, 3);
        press(typed(answer_of(set[0]).c_str()) + key_list{key_enter});
        press(typed("1000") + key_list{key_enter} + typed(answer_of(set[1]).c_str()) +
              key_list{key_enter});
        press(typed(answer_of(set[2]).c_str()) + key_list{key_enter});
        ASSERT_EQ(run(sibling_elm, {"john", std::to_string(m), "8888", "0"}).how, waiting_for_key);
        int32_t t = set[1].b;
        std::string line = m == 23 ? "2 x " + std::to_string(t)
                                   : std::to_string(2 * t) + " / " + std::to_string(t);
        EXPECT_EQ(trim_right(fake_row(first_row).substr(problem_col, problem_width)), line)
            << fake_row(first_row);
        EXPECT_EQ(trim_right(fake_row(first_row).substr(typed_col, typed_width)), "1000");
        EXPECT_EQ(trim_right(fake_row(first_row).substr(answer_col)),
                  std::to_string(m == 23 ? 2 * t : 2));
    }
}

} // namespace
