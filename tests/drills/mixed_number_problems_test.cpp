// The drills of mixed numbers, 262 and 263, every level over many seeds: each
// problem read back from its line, its answer worked out here from that line
// alone, its numbers checked against the ranges of its level; and the tries a
// child makes at them: the typical mistake, a value equal but not simplified,
// a text of the other form.
#include "../support/drill_tries.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <numeric>
#include <set>
#include <string>

namespace {

// Both directions between mixed numbers and improper fractions are checked by parsing the printed
// line instead of trusting the values stored in the problem. The first test walks the range table:
// expected_answer turns each line into the text a child should type, and that text must satisfy
// check_try and equal what format_field_answer prints. The second test plays a table of typed
// answers through try_of_case and compares result and message. The last makes single problems with
// make_fact and compares drill_hint with the numbers read from the line.
struct level_range {
    int16_t module, level;
    int bottom_most, whole_most;
};

// The row {262, 1, 4, 5} allows bottoms from 2 to 4 and wholes from 1 to 5. The first test visits
// just the levels listed here, so a new level needs its own row to be range-checked.
const level_range ranges[] = {
    {262, 1, 4, 5},  {262, 2, 10, 9}, {262, 3, 12, 20}, {263, 1, 4, 5},
    {263, 2, 10, 9}, {263, 3, 12, 20}, {263, 4, 12, 9},
};

// The answer as the child types it, worked out from the numbers on screen.
std::string expected_answer(const drill_problem& p, const level_range& r) {
    // Three ints of at most 11 characters, two separators and the ending null need 36 bytes, so
    // nothing is cut.
    char out[40];
    if (r.module == 262) {
        int whole = 0, top = 0, bottom = 0;
        EXPECT_EQ(std::sscanf(p.line[0], "%d %d/%d = __", &whole, &top, &bottom), 3) << p.line[0];
        EXPECT_GE(whole, 1);
        EXPECT_LE(whole, r.whole_most);
        EXPECT_GE(bottom, 2);
        EXPECT_LE(bottom, r.bottom_most);
        EXPECT_LT(top, bottom);
        // This also rules out a top of 0: gcd(0, 4) is 4, not 1.
        EXPECT_EQ(std::gcd(top, bottom), 1) << p.line[0];
        // For 2 3/4 this gives 2 * 4 + 3 = 11, so "11/4". Adding whole bottoms leaves the gcd at
        // 1, so the result needs no reducing.
        std::snprintf(out, sizeof out, "%d/%d", whole * bottom + top, bottom);
        return out;
    }
    int top = 0, bottom = 0;
    EXPECT_EQ(std::sscanf(p.line[0], "%d/%d = __", &top, &bottom), 2) << p.line[0];
    EXPECT_GE(bottom, 2);
    EXPECT_LE(bottom, r.bottom_most);
    EXPECT_GT(top % bottom, 0) << "never whole: " << p.line[0];
    EXPECT_GE(top / bottom, 1);
    EXPECT_LE(top / bottom, r.whole_most);
    // The gcd of top and bottom also divides the remainder, so both divisions by g below are
    // exact. For 14/4, g is 2, the whole is 3 and the remainder 2 over 4 becomes 1 over 2: "3
    // 1/2".
    int g = std::gcd(top, bottom);
    EXPECT_EQ(g > 1, r.level == 4) << "only level 4 simplifies: " << p.line[0];
    int left = top % bottom / g, below = bottom / g;
    std::snprintf(out, sizeof out, "%d %d/%d", top / bottom, left, below);
    return out;
}

TEST(MixedNumberProblems, EveryLevelAsksInRangeWithTheRightAnswer) {
    for (const level_range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.module << " L" << r.level);
        for (uint64_t seed = 1; seed <= 40; seed++) {
            drill_rng rng;
            seed_rng(rng, seed);
            drill_problem set[10];
            // The assertion stops the test on a short set, because the loop below reads all ten
            // entries.
            ASSERT_EQ(make_set(r.module, r.level, 10, rng, set), 10);
            // Made anew for each seed, so a repeat counts only within one set; different seeds may
            // ask the same problem.
            std::set<std::string> asked;
            for (const drill_problem& p : set) {
                std::string want = expected_answer(p, r);
                EXPECT_TRUE(asked.insert(p.line[0]).second) << "asked twice: " << p.line[0];
                char say[hint_size];
                EXPECT_EQ(check_try(p, 0, want.c_str(), 1, say, sizeof say), try_right)
                    << p.line[0] << " typed " << want << ": " << say;
                char shown[answer_text_size];
                format_field_answer(p, 0, shown, sizeof shown);
                // Compares the characters, not the value, so the displayed answer must have the
                // same spacing and lowest terms as the one worked out here.
                EXPECT_EQ(want, shown);
            }
        }
    }
}

// A part of what the child is told.
const line_try try_cases[] = {
    {262, 2, "2 3/4 = __", "10/4", 1, try_wrong,
     "Whole x bottom + top is the new top; the bottom stays: 2 x 4 + 3."},
    {262, 2, "2 3/4 = __", "5/4", 1, try_wrong, "the bottom stays: 2 x 4 + 3."},
    {262, 2, "2 3/4 = __", "9/4", 1, try_wrong, "Not yet - look again."},
    {262, 2, "2 3/4 = __", "9/4", 2, try_wrong, "the bottom stays: 2 x 4 + 3."},
    {262, 2, "2 3/4 = __", "22/8", 1, try_wrong, "Equal, but not in lowest terms."},
    {262, 2, "2 3/4 = __", "2 3/4", 1, try_none, "Type a fraction"},
    {262, 2, "2 3/4 = __", "11/0", 1, try_none, "cannot be 0"},
    {262, 2, "2 3/4 = __", "9/4", 3, try_wrong, "The answer is 11/4. Type it to go on."},
    {263, 2, "11/4 = __", "2 3/11", 1, try_wrong,
     "How many 4s in 11? That many wholes; what is left stays over 4."},
    {263, 2, "11/4 = __", "2 6/8", 1, try_wrong, "Equal, but not in lowest terms."},
    {263, 2, "11/4 = __", "11/4", 1, try_none, "Type a mixed number"},
    {263, 2, "11/4 = __", "3 3/4", 1, try_wrong, "Not yet - look again."},
    {263, 4, "14/4 = __", "3 2/4", 1, try_wrong, "Equal, but not in lowest terms."},
    {263, 4, "14/4 = __", "3 1/4", 2, try_wrong, "stays over 4, then simplify."},
    {263, 4, "14/4 = __", "3 1/2", 1, try_right, ""},
};

TEST(MixedNumberProblems, TriesAreToldWhatTheyAre) {
    for (const line_try& c : try_cases) {
        SCOPED_TRACE(testing::Message() << c.line << " typed \"" << c.typed << "\" try "
                                        << c.try_number);
        tries t;
        ASSERT_TRUE(try_of_case(c, t, 200000));
        EXPECT_EQ(t.result, c.result) << t.say;
        // A substring search, so a row may give just a telling piece of the message, such as
        // "cannot be 0".
        EXPECT_NE(std::strstr(t.say.c_str(), c.say), nullptr) << t.say;
    }
}

// The hint is true for its problem and never states the answer, whatever was
// typed.
TEST(MixedNumberProblems, HintsNameTheProblemsOwnNumbersNotTheAnswer) {
    for (int16_t module : {262, 263}) {
        for (int16_t level = 1; level <= (module == 262 ? 3 : 4); level++) {
            for (uint32_t seed = 1; seed <= 300; seed++) {
                drill_problem p{};
                ASSERT_TRUE(make_fact(module, level, seed, p));
                char hint[hint_size], answer[answer_text_size];
                drill_hint(p, 0, {0, 0, 0, 0}, hint, sizeof hint);
                format_field_answer(p, 0, answer, sizeof answer);
                // Looks for the complete answer text. For 2 3/4 the hint may show 2, 4 and 3, but
                // not "11/4".
                EXPECT_EQ(std::strstr(hint, answer), nullptr) << p.line[0] << ": " << hint;
                int whole = 0, top = 0, bottom = 0;
                if (module == 262)
                    std::sscanf(p.line[0], "%d %d/%d", &whole, &top, &bottom);
                else
                    std::sscanf(p.line[0], "%d/%d", &top, &bottom);
                char from_line[64];
                // The characters after the numbers matter: the full stop keeps a top of 3 from
                // matching the start of 35, as "s" and "?" do in the other form.
                if (module == 262)
                    std::snprintf(from_line, sizeof from_line, "%d x %d + %d.", whole, bottom, top);
                else
                    std::snprintf(from_line, sizeof from_line, "How many %ds in %d?", bottom, top);
                EXPECT_NE(std::strstr(hint, from_line), nullptr) << p.line[0] << ": " << hint;
            }
        }
    }
}

} // namespace
