// The tries of the new answer forms: a set typed in any order, a number
// typed twice, a set that cannot be read; and the cells of column work, a
// carry typed as a digit or as a Space for none, each told after the third
// miss what it takes.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string said(const drill_problem& p, const std::string& text, int16_t number,
                 int16_t* result) {
    char say[hint_size];
    *result = check_try(p, 0, text.c_str(), number, say, sizeof say);
    return say;
}

// A problem of a module whose answer satisfies want, from the first sets.
template <typename F> drill_problem first_such(int16_t module, int16_t level, F want) {
    for (uint64_t seed = 1; seed < 200; seed++) {
        drill_rng rng;
        seed_rng(rng, seed);
        drill_problem set[drill_max_set];
        make_set(module, level, drill_max_set, rng, set);
        for (const drill_problem& p : set)
            if (want(p)) return p;
    }
    ADD_FAILURE() << "no such problem of " << module;
    return drill_problem{};
}

TEST(GroupTenTries, ASetInAnyOrderIsRightAndANumberTwiceIsAWrongTry) {
    drill_problem p = first_such(191, 2, [](const drill_problem& q) { return q.answer_size >= 3; });
    std::string backwards, twice;
    for (int i = p.answer_size - 1; i >= 0; i--)
        backwards += std::to_string(p.answer_element[i]) + (i ? ", " : "");
    twice = "{" + backwards + ", " + std::to_string(p.answer_element[1]) + "}";
    int16_t result = 0;
    EXPECT_EQ(said(p, backwards, 1, &result), "");
    EXPECT_EQ(result, try_right);
    EXPECT_EQ(said(p, "{ " + backwards + " }", 1, &result), "");
    EXPECT_EQ(result, try_right);
    EXPECT_EQ(said(p, twice, 1, &result),
              "Every number once: write " + std::to_string(p.answer_element[1]) + " one time.");
    EXPECT_EQ(result, try_wrong);
    // One number left out: not the typical mistake, then the hint, then the answer.
    std::string short_of = backwards.substr(0, backwards.rfind(','));
    EXPECT_EQ(said(p, short_of, 1, &result), "Not yet - look again.");
    EXPECT_EQ(said(p, short_of, 2, &result), "Every number of A and of B, each once.");
    char answer[answer_text_size];
    format_field_answer(p, 0, answer, sizeof answer);
    EXPECT_EQ(said(p, short_of, 3, &result), "The answer is " + std::string(answer) +
                                                 ". Type it to go on.");
    EXPECT_EQ(result, try_wrong);
    // Not a set: no try, and said why; an empty field: no try, nothing said.
    EXPECT_EQ(said(p, "{" + backwards, 1, &result), "Close the set with } as it was opened with {.");
    EXPECT_EQ(result, try_none);
    EXPECT_EQ(said(p, "1 2", 1, &result), "Type a set like {2, 4}: numbers with commas between them.");
    EXPECT_EQ(result, try_none);
    EXPECT_EQ(said(p, "  ", 1, &result), "");
    EXPECT_EQ(result, try_none);
}

TEST(GroupTenTries, TheIntersectionsTypicalMistakeIsTheUnion) {
    drill_problem p = first_such(190, 1, [](const drill_problem& q) { return q.answer_size >= 1; });
    std::vector<long> all;
    for (int i = 0; i < 2; i++)
        for (long x : numbers_in(p.line[i]))
            all.push_back(x);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::string either;
    for (long x : all)
        either += (either.empty() ? "" : ", ") + std::to_string(x);
    int16_t result = 0;
    EXPECT_EQ(said(p, either, 1, &result), "Only numbers in A AND in B.");
    EXPECT_EQ(said(p, "{}", 1, &result), "Not yet - look again.");
    EXPECT_EQ(result, try_wrong);
}

TEST(GroupTenTries, CarryCellsTakeTheirCarryOrASpaceAndSayWhatTheyTake) {
    // A sum whose ones carry and whose tens do not.
    drill_problem p = first_such(182, 3, [](const drill_problem& q) {
        return column_cell_at(q, 1).carry && column_cell_at(q, 1).value == 1 &&
               column_cell_at(q, 3).carry && column_cell_at(q, 3).value == 0;
    });
    char say[hint_size];
    EXPECT_EQ(check_cell(p, 0, 1, 1, 1, say, sizeof say), try_right);
    EXPECT_EQ(check_cell(p, 0, 1, 0, 1, say, sizeof say), try_wrong); // the carry lost
    EXPECT_NE(std::string(say).find("is over 9: write its ones digit, carry the ten."),
              std::string::npos)
        << say;
    EXPECT_EQ(check_cell(p, 0, 1, 2, 3, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "The carry is 1. Type it to go on.");
    EXPECT_EQ(check_cell(p, 0, 3, 0, 1, say, sizeof say), try_right); // a Space
    EXPECT_EQ(check_cell(p, 0, 3, 1, 3, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "No carry here: press Space to go on.");
    int16_t d = column_cell_at(p, 0).value;
    EXPECT_EQ(check_cell(p, 0, 0, static_cast<int16_t>((d + 1) % 10), 3, say, sizeof say),
              try_wrong);
    EXPECT_EQ(std::string(say), "The digit is " + std::to_string(d) + ". Type it to go on.");
    // Past the last cell there is none to type.
    EXPECT_EQ(check_cell(p, 0, digit_cells(p, 0), 0, 1, say, sizeof say), try_none);
}

TEST(GroupTenTries, ASubtractionWritesItsRegroupingAboveTheColumns) {
    // 184 across a 0: 403 - 158 regroups the hundreds into the tens, then a
    // ten into the ones.
    drill_problem p = first_such(184, 4, [](const drill_problem& q) { return q.a == 403; });
    ASSERT_EQ(p.a, 403);
    EXPECT_EQ(regrouped_top(p, 0, -1), -1); // nothing before the ones are worked
    EXPECT_EQ(regrouped_top(p, 0, 0), 13);
    EXPECT_EQ(regrouped_top(p, 1, 0), 9);
    EXPECT_EQ(regrouped_top(p, 2, 0), 3);
    char guide[hint_size];
    column_guide(p, 0, guide, sizeof guide);
    EXPECT_EQ(std::string(guide).rfind("Ones: 3 - ", 0), 0u) << guide;
    column_guide(p, 1, guide, sizeof guide);
    EXPECT_EQ(std::string(guide).rfind("Tens: 9 - ", 0), 0u) << guide;
}

} // namespace
