// The short line that names a problem in the list of missed problems, for
// every module and level over many sets: it fits its column and holds every
// number of the problem whole, read here from the lines the child saw; a few
// problems named as a parent reads them.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

std::string text_of(const drill_problem& p) {
    char out[drill_line_size];
    problem_text(p, out, sizeof out);
    return out;
}

// The numbers of the problem as the child saw it: the question itself, not
// the lines of a table above it nor the steps a sum is done in.
std::vector<long> problem_numbers(const drill_problem& p) {
    const drill_info& d = *find_drill(p.module);
    std::string first = p.line[0];
    switch (d.family) {
    case fam_how_many: {
        long stars = 0;
        for (int i = 0; i < p.lines; i++)
            stars +=
                static_cast<long>(std::count(p.line[i], p.line[i] + std::strlen(p.line[i]), '*'));
        return {stars};
    }
    case fam_count_on:
    case fam_count_back:
        return numbers_in(first.substr(first.find(':')));
    case fam_place:
        return {numbers_in(first).at(0)};
    case fam_tree: {
        std::vector<long> n = numbers_in(first);
        for (long x : numbers_in(p.line[2]))
            n.push_back(x);
        return n;
    }
    case fam_two_step_add:
    case fam_two_step_sub:
    case fam_three_step:
        return numbers_in(first);
    case fam_column_add:
    case fam_column_sub:
    case fam_column_times: {
        // The numbers one under the other, their digits 4 columns apart.
        std::vector<long> n;
        for (int i = 1; i < p.lines - 2; i++) {
            std::string digits;
            for (char c : std::string(p.line[i]))
                if (c >= '0' && c <= '9') digits += c;
            n.push_back(std::stol(digits));
        }
        return n;
    }
    case fam_order_three:
        return numbers_in(first);
    case fam_set_both:
    case fam_set_either: {
        std::vector<long> n;
        for (int i = 0; i < p.lines - 1; i++)
            for (long x : numbers_in(p.line[i]))
                n.push_back(x);
        return n;
    }
    case fam_long_times: {
        std::vector<long> n = numbers_in(first);
        n.push_back(numbers_in(p.line[1]).at(0));
        return n;
    }
    default:
        return numbers_in(p.line[p.field_line[0]]);
    }
}

TEST(ProblemText, EveryProblemWholeInItsColumn) {
    for_every_level([](const drill_info& d, int16_t level) {
        for (uint64_t seed = 1; seed <= 6; seed++) {
            drill_rng rng;
            seed_rng(rng, seed * 7919 + static_cast<uint64_t>(d.module) * 31 + level);
            drill_problem set[drill_max_set];
            ASSERT_EQ(make_set(d.module, level, drill_max_set, rng, set), drill_max_set);
            for (const drill_problem& p : set) {
                std::string text = text_of(p), lines = joined(p);
                SCOPED_TRACE("module " + std::to_string(d.module) + " level " +
                             std::to_string(level) + lines + "named \"" + text + "\"");
                ASSERT_FALSE(text.empty());
                // A problem of sets alone is longer: the summary breaks it.
                if (p.form != form_set) {
                    ASSERT_LE(static_cast<int>(text.size()), problem_text_width);
                }
                std::vector<long> own = problem_numbers(p);
                ASSERT_FALSE(own.empty());
                for (long n : own)
                    ASSERT_TRUE(holds_number(text, n)) << n;
                // Nothing but the problem's numbers: the step of a count, the
                // places of a number split into them.
                std::set<long> allowed(own.begin(), own.end());
                if (d.family == fam_count_on || d.family == fam_count_back) allowed.insert(p.b);
                if (d.family == fam_place)
                    for (long n : numbers_in(p.line[0]))
                        allowed.insert(n);
                for (long n : numbers_in(text))
                    ASSERT_TRUE(allowed.count(n)) << n;
                // A blank inside the question stays a blank where it stands.
                std::string asked = p.line[p.field_line[0]];
                size_t blank = asked.find("__");
                bool inner = blank != std::string::npos && blank + 2 < asked.size();
                if (inner && d.family != fam_place && d.family != fam_order_three) {
                    ASSERT_NE(text.find("__"), std::string::npos);
                }
            }
        }
    });
}

struct named_case {
    int16_t module, level;
    const char* shown;
    const char* text;
};

const named_case named_cases[] = {
    {1, 2, "* * * * *   * *      How many? __", "7 stars: how many?"},
    {3, 4, "What comes just before 190?  __", "What comes just before 190?"},
    {4, 4, "<--600---700---__---900---1,000-->", "Line: 600, 700, __, 900, 1,000"},
    {5, 2, "Count on: 97, 98, __, __, __", "Count on: 97, 98, __"},
    {26, 3, "Count back by 10s: 1,000, 990, __, __, __", "Back by 10s: 1,000, 990, __"},
    {27, 3, "Count by 100s: 2,655, 2,755, __, __, __", "Count by 100s: 2,655, 2,755, __"},
    {28, 3, "Count back by 100s: 10,000, 9,900, __, __, __", "Back by 100s: 10,000, 9,900, __"},
    {7, 3, "1,099 -> __", "Counter: 1,099 -> __"},
    {8, 4, "4,050 = 4,000 + 0 + 50 + __", "4,050 = 4,000 + 0 + 50 + __"},
    {11, 2, "      8\n     / \\\n    5   __", "Tree: 8 = 5 + __"},
    {11, 3, "     __\n     / \\\n    5   8", "Tree: __ = 5 + 8"},
    {22, 2, "* * * * X X X\n7 - 3 = __", "7 - 3"},
    {24, 2, "3 / 3 = 1\n6 / 3 = __", "6 / 3"},
    {23, 2, "3 x 3 = 9\n4 x 3 = __", "4 x 3"},
    {70, 2, "38 + 45\n38 + 40 = __\nthen 78 + 5 = __", "38 + 45 in two steps"},
    {123, 4, "__ x 2 = 14", "__ x 2 = 14"},
    {152, 2, "34 x 6\n30 x 6 = __\n4 x 6 = __\n180 + 24 = __", "34 x 6 in three steps"},
    {153, 2, "        47\nx       36", "47 x 36 in columns"},
    {167, 4, "23 / 7 = __", "23 / 7"},
    {301, 2, "78 = __", "Prime factors of 78"},
};

TEST(ProblemText, NamedAsAParentReadsThem) {
    for (const named_case& c : named_cases) {
        SCOPED_TRACE(c.shown);
        drill_problem p;
        ASSERT_TRUE(find_problem(c.module, c.level, c.shown, p));
        EXPECT_EQ(text_of(p), c.text);
    }
    // A place of a six-digit number, too many to find one by its digits.
    drill_rng rng;
    seed_rng(rng, 1);
    drill_problem p;
    ASSERT_EQ(make_set(9, 5, 1, rng, &p), 1);
    ASSERT_GE(p.a, 100000);
    EXPECT_EQ(text_of(p), std::string("Tens portion of ") + comma_text(p.a).s) << joined(p);
}

} // namespace
