// The missed problems of the drills of larger numbers, percent, money and
// measures on the summary: each problem whole, word by word on as many rows
// of its column as it needs, every number the child saw in it (the pieces
// of money by their labels, a check by its words), the right answer in its
// own column.
#include "../support/screen_rows.h"
#include "../support/sibling_run.h"

#include "screen/screen.h"

#include <regex>

namespace {

class UpperSummaryRows : public sibling_run {
  protected:
    void SetUp() override {
        sibling_run::SetUp();
        display_setup();
    }
};

constexpr int problem_col = 5, problem_width = 31, answer_col = 60, answer_width = 20;
constexpr int16_t first_row = 9, last_row = 18;

std::vector<std::string> tokens(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (std::sregex_iterator i(text.begin(), text.end(), pattern), end; i != end; ++i)
        out.push_back(i->str());
    return out;
}

// What of the problem the child saw must be named: the numbers of its lines,
// the labels of its coins and bills, the words of its check.
std::vector<std::string> seen_on_screen(const drill_problem& p) {
    std::string all;
    for (int i = 0; i < p.lines; i++)
        all += std::string(p.line[i]) + "\n";
    if (p.module == 221) {
        // Each kind with how many of it: "2 x 25c", "$5".
        std::vector<std::string> labels = tokens(all, std::regex(R"(\$\d+|\d+c)")), kinds;
        for (size_t i = 0; i < labels.size();) {
            size_t j = i;
            while (j < labels.size() && labels[j] == labels[i])
                j++;
            kinds.push_back(j - i == 1 ? labels[i] : std::to_string(j - i) + " x " + labels[i]);
            i = j;
        }
        return kinds;
    }
    if (p.module == 222) {
        std::smatch m;
        std::regex_search(all, m, std::regex(R"([A-Z][a-z -]+ and \d\d/100)"));
        return {m.str()};
    }
    return tokens(p.line[0], std::regex(R"(\$?-?[\d,]*\.?\d+(?:/\d+)?%?)"));
}

const int16_t upper_modules[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211,
                                 212, 221, 222, 223, 224, 241, 242, 243, 244, 245, 246};

TEST_F(UpperSummaryRows, EveryMissedProblemWholeWordByWord) {
    for (int16_t module : upper_modules) {
        const drill_info* d = find_drill(module);
        for (int16_t level = 1; level <= d->levels; level++) {
            drill_rng rng;
            seed_rng(rng, 17u * static_cast<uint64_t>(module) + static_cast<uint64_t>(level));
            drill_problem set[drill_max_set];
            ASSERT_EQ(make_set(module, level, 20, rng, set), 20);
            for (int i = 0; i < 20; i++) {
                const drill_problem& p = set[i];
                char typed[max_tries][answer_text_size] = {"1000", "", ""};
                blank_rows(first_row, last_row);
                int16_t used = draw_missed_row(p, typed, first_row, last_row);
                char text[drill_line_size];
                problem_text(p, text, sizeof text);
                SCOPED_TRACE(std::to_string(module) + " L" + std::to_string(level) + ": " + text);
                ASSERT_GE(used, 1);
                // The rows of the problem column read back as its words.
                std::string column;
                for (int r = first_row; r < first_row + used; r++) {
                    std::string part = trim_right(fake_row(r).substr(problem_col, problem_width));
                    if (part.empty()) continue;
                    column += (column.empty() ? "" : " ") + part;
                }
                std::string words = std::regex_replace(std::string(text), std::regex(" +"), " ");
                EXPECT_EQ(column, words);
                std::string named = " " + words + " ";
                // A kind of money stands as a word of its own: "25c" is not "2 x 25c".
                std::string before = p.module == 221 ? " " : "";
                for (const std::string& seen : seen_on_screen(p))
                    EXPECT_NE(named.find(before + seen), std::string::npos) << seen;
                char answer[answer_text_size];
                format_answer(p.form, p.answer[0], answer, sizeof answer);
                EXPECT_EQ(trim_right(fake_row(first_row).substr(answer_col, answer_width))
                              .substr(0, std::strlen(answer)),
                          answer);
            }
        }
    }
}

} // namespace
