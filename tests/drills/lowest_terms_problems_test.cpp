// The drills of fractions answered in lowest terms, 321 to 327, every level
// over many seeds: each problem read back from its line, its answer worked
// out here from that line alone with exact fractions, its numbers checked
// against the ranges of its level, no fact twice in a set; the tries a child
// makes at them (the typical mistakes, values equal but not simplified,
// texts of no form); and the hints, true for the problem and never the
// answer.
#include "drills/drills.h"

#include "../support/drill_tries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <regex>
#include <set>
#include <string>

namespace {

// An exact value of the test's own, top / bottom, the bottom above 0.
struct exact {
    // Zero is 0/1 here, the same form lowest gives it, so a test on the bottom alone can tell a
    // whole value.
    long long top = 0, bottom = 1;
};

// The sign moves to the top and the greatest common divisor is taken out, so equal values end as
// equal pairs: -9/27 becomes -1/3. For a top of 0 the divisor is the bottom itself, which gives
// 0/1. The bottom passed in must not be 0.
exact lowest(long long top, long long bottom) {
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    long long g = std::gcd(top < 0 ? -top : top, bottom);
    return {top / g, bottom / g};
}

// One number of a line: "3", "5/6" or "1 1/2".
struct shown_number {
    // The defaults let value() use one formula for all three forms: 3 is 3 * 1 + 0 over 1, 5/6 is
    // 0 * 6 + 5 over 6, and 1 1/2 is 1 * 2 + 1 over 2, that is 3/2.
    long long whole = 0, top = 0, bottom = 1;
    // The form as written is kept beside the numbers, because the ranges of some levels depend on
    // it. With both flags false the number is a plain fraction.
    bool mixed = false, whole_alone = false;
    exact value() const {
        return lowest(whole * bottom + top, bottom);
    }
};

shown_number read_number(const std::string& text) {
    shown_number n;
    // regex_match must cover the whole text, so "1 1/2" cannot pass as the fraction 1/2. The
    // patterns are static because this runs for thousands of lines and building a regex is slow.
    static const std::regex mixed(R"((\d+) (\d+)/(\d+))"), fraction(R"((\d+)/(\d+))"),
        whole(R"((\d+))");
    std::smatch m;
    if (std::regex_match(text, m, mixed)) {
        n = {std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[3]), true, false};
    } else if (std::regex_match(text, m, fraction)) {
        n = {0, std::stoll(m[1]), std::stoll(m[2]), false, false};
    } else if (std::regex_match(text, m, whole)) {
        n = {std::stoll(m[1]), 0, 1, false, true};
    } else {
        // This records a failure without leaving the function, so the caller goes on with the
        // default, which is 0.
        ADD_FAILURE() << "no number: " << text;
    }
    return n;
}

// A problem as its line shows it.
struct read_problem {
    int16_t module = 0;
    shown_number x, y;   // 321: x alone; 324 to 327: x sign y
    long long a = 0, b = 0, c = 0; // 322, 323: (a sign b)/c
    char sign = 0;
    exact value;
};

// Reads the numbers just as the line shows them, unsimplified, because the range checks need the
// terms on show; only value is reduced. The sign is checked against the module, so a row that asks
// the wrong operation fails here.
read_problem read_line(int16_t module, const std::string& line) {
    read_problem r;
    r.module = module;
    std::smatch m;
    // In the last pattern the sign needs a space on both sides. That is what splits "3/4 / 1/2" at
    // the middle slash and not inside a fraction, and "1 1/2 / 2 1/3" after the whole mixed
    // number.
    static const std::regex one(R"((\d+)/(\d+) = __)"),
        top_pair(R"(\((\d+) ([-+]) (\d+)\)/(\d+) = __)"),
        two(R"(([\d/ ]+?) ([-+x/]) ([\d/ ]+?) = __)");
    if (module == 321) {
        // EXPECT is used here and below because an ASSERT returns without a value, which a
        // function returning a read_problem cannot do.
        EXPECT_TRUE(std::regex_match(line, m, one)) << line;
        r.x = {0, std::stoll(m[1]), std::stoll(m[2])};
        r.value = r.x.value();
    } else if (module == 322 || module == 323) {
        EXPECT_TRUE(std::regex_match(line, m, top_pair)) << line;
        r.a = std::stoll(m[1]);
        r.sign = m[2].str()[0];
        r.b = std::stoll(m[3]);
        r.c = std::stoll(m[4]);
        EXPECT_EQ(r.sign, module == 322 ? '+' : '-') << line;
        // The top may come out below 0, as at level 5 of 323: (15 - 24)/27 is -9/27, kept as -1/3.
        r.value = lowest(r.sign == '+' ? r.a + r.b : r.a - r.b, r.c);
    } else {
        EXPECT_TRUE(std::regex_match(line, m, two)) << line;
        r.x = read_number(m[1]);
        r.sign = m[2].str()[0];
        r.y = read_number(m[3]);
        // The signs stand in the order of the modules from 324 on, so 326 reads index 2, the x.
        // Another module in this branch would need its sign added here.
        const char signs[] = "+-x/";
        EXPECT_EQ(r.sign, signs[module - 324]) << line;
        exact x = r.x.value(), y = r.y.value();
        switch (r.sign) {
        case '+':
            // The bottoms are simply multiplied, and lowest does the rest: 1/4 + 1/6 is (6 +
            // 4)/24, then 5/12.
            r.value = lowest(x.top * y.bottom + y.top * x.bottom, x.bottom * y.bottom);
            break;
        case '-':
            r.value = lowest(x.top * y.bottom - y.top * x.bottom, x.bottom * y.bottom);
            break;
        case 'x':
            r.value = lowest(x.top * y.top, x.bottom * y.bottom);
            break;
        default:
            // Division multiplies by the second number turned over: 3/4 / 1/2 is 6/4, then 3/2.
            // The second number must not be 0, or the bottom would be 0.
            r.value = lowest(x.top * y.bottom, x.bottom * y.top);
            break;
        }
    }
    return r;
}

// The answer as typed in lowest terms: "3", "-2/3", "1 3/4"; and as an
// improper fraction ("7/4"), which counts too.
std::string mixed_text(exact v) {
    // The sign is taken off first because / and % on a negative top would both give a negative
    // result: -13/12 has to read "-1 1/12", with one minus in front.
    long long top = std::llabs(v.top);
    std::string sign = v.top < 0 ? "-" : "";
    if (v.bottom == 1) return sign + std::to_string(top);
    // Top and bottom cannot be equal here, since a reduced value of 1 is 1/1 and has already left
    // as a whole number. For the same reason the remainder below is never 0.
    if (top < v.bottom) return sign + std::to_string(top) + "/" + std::to_string(v.bottom);
    return sign + std::to_string(top / v.bottom) + " " + std::to_string(top % v.bottom) + "/" +
           std::to_string(v.bottom);
}
std::string improper_text(exact v) {
    if (v.bottom == 1) return std::to_string(v.top);
    return std::to_string(v.top) + "/" + std::to_string(v.bottom);
}

// A top of at least 1 and below the bottom also means the bottom is 2 or more, which the checks on
// pairs of bottoms rely on.
bool lowest_proper(const shown_number& n) {
    return !n.mixed && !n.whole_alone && n.top >= 1 && n.top < n.bottom &&
           std::gcd(n.top, n.bottom) == 1;
}
bool lowest_mixed(const shown_number& n) {
    return n.mixed && n.whole >= 1 && n.whole <= 3 && n.top >= 1 && n.top < n.bottom &&
           std::gcd(n.top, n.bottom) == 1;
}

// 321's fraction top / bottom at the level: never in lowest terms; 1 values
// of halves to tenths times 2 to 5; 2 terms to 50 beyond level 1; 3 bottoms
// 51 to 144; 4 improper, bottoms to 50, never whole.
void check_simplify_range(long long top, long long bottom, int level, const std::string& line) {
    // The pair comes in as the child sees it, or as the top works out for 322 and 323. The reduced
    // value and the factor k between the two bottoms decide the level: 12/18 is 2/3 with k = 6.
    exact v = lowest(top, bottom);
    long long k = bottom / v.bottom;
    EXPECT_GE(k, 2) << "not simplified yet: " << line;
    EXPECT_GE(top, 1) << line;
    if (level < 4) {
        EXPECT_LT(top, bottom) << line;
    }
    // Level 2 demands that this is false, so no fraction belongs to both levels. 12/18 has a
    // reduced bottom of 3, but its factor 6 is above 5, so it is level 2; 8/12, with factor 4, is
    // level 1.
    bool level_one = v.bottom <= 10 && k <= 5;
    switch (level) {
    case 1:
        EXPECT_TRUE(level_one) << line;
        break;
    case 2:
        EXPECT_LE(bottom, 50) << line;
        EXPECT_FALSE(level_one) << line;
        break;
    case 3:
        EXPECT_GT(bottom, 50) << line;
        EXPECT_LE(bottom, 144) << line;
        break;
    default:
        EXPECT_GT(top, bottom) << line;
        EXPECT_NE(v.bottom, 1) << "never whole: " << line;
        EXPECT_LE(bottom, 50) << line;
        break;
    }
}

void check_sum_range(const read_problem& r, int level, const std::string& line) {
    long long b = r.x.bottom, d = r.y.bottom;
    // This also rules out an answer of 0, because 0 is reduced to 0/1.
    EXPECT_NE(r.value.bottom, 1) << "never whole: " << line;
    // Level 5 returns before the check that a difference is above 0, since negative answers are
    // allowed there: 1 1/4 - 2 1/3 is -13/12.
    if (level == 5) {
        EXPECT_TRUE(lowest_mixed(r.x) && lowest_mixed(r.y)) << line;
        EXPECT_LE(std::max(b, d), 10) << line;
        EXPECT_NE(r.value.top, 0) << line;
        return;
    }
    if (r.module == 325) {
        EXPECT_GT(r.value.top, 0) << line;
    }
    // Level 1 returns before the lowest terms check, because its fractions may be unsimplified: in
    // 1/6 + 3/6 the second is 3/6. Only proper fractions over one shared bottom are asked for.
    if (level == 1) {
        EXPECT_EQ(b, d) << line;
        EXPECT_LE(b, 12) << line;
        EXPECT_TRUE(r.x.top >= 1 && r.x.top < b && r.y.top >= 1 && r.y.top < d) << line;
        return;
    }
    EXPECT_TRUE(lowest_proper(r.x) && lowest_proper(r.y)) << line;
    // One bottom goes into the other and they differ, as 3 and 6 do, so only one of the fractions
    // has to be changed.
    bool multiple = b != d && (b % d == 0 || d % b == 0);
    if (level == 2) {
        EXPECT_TRUE(multiple) << line;
        EXPECT_LE(std::max(b, d), 12) << line;
    } else if (level == 3) {
        // Both bottoms are at least 2 by now, so having no common factor also rules out equal
        // bottoms and multiples.
        EXPECT_EQ(std::gcd(b, d), 1) << line;
        EXPECT_LE(std::max(b, d), 10) << line;
    } else {
        // Level 4 takes the pairs the levels before it do not: 4 and 6 share a factor but neither
        // goes into the other. The last check keeps out level 3's pairs, so bottoms with no common
        // factor need one above 10, such as 5 and 11.
        EXPECT_FALSE(multiple || b == d) << line;
        EXPECT_LE(std::max(b, d), 12) << line;
        EXPECT_TRUE(std::gcd(b, d) > 1 || std::max(b, d) > 10) << line;
    }
}

void check_product_range(const read_problem& r, int level, const std::string& line) {
    long long b = r.x.bottom, d = r.y.bottom;
    if (level == 1) {
        // The whole number may stand on either side in a division, as in 3 / 3/4. If neither side
        // is whole, the second number is picked and the check just below fails.
        const shown_number& whole = r.x.whole_alone ? r.x : r.y;
        const shown_number& fraction = r.x.whole_alone ? r.y : r.x;
        EXPECT_TRUE(whole.whole_alone) << line;
        if (r.module == 326) {
            EXPECT_TRUE(r.x.whole_alone) << "the whole first: " << line;
        }
        EXPECT_GE(whole.whole, 2) << line;
        EXPECT_LE(whole.whole, 10) << line;
        EXPECT_TRUE(lowest_proper(fraction)) << line;
        EXPECT_LE(fraction.bottom, 10) << line;
    } else if (level == 4) {
        EXPECT_TRUE(lowest_mixed(r.x) && lowest_mixed(r.y)) << line;
        EXPECT_LE(std::max(b, d), 8) << line;
    } else {
        EXPECT_TRUE(lowest_proper(r.x) && lowest_proper(r.y)) << line;
        EXPECT_LE(std::max(b, d), level == 2 ? 10 : 12) << line;
        // The larger bottom must be 11 or 12 here, while level 2 stops at 10, so the two levels
        // share no problem.
        if (level == 3) {
            EXPECT_GE(std::max(b, d), 11) << line;
        }
    }
    // A division may come out whole, as 3 / 3/4 = 4 does, but not as exactly 1, which is what a
    // number divided by itself would give.
    if (r.module == 327) {
        EXPECT_FALSE(r.value.top == 1 && r.value.bottom == 1) << line;
    }
}

void check_range(const read_problem& r, int level, const std::string& line) {
    switch (r.module) {
    case 321:
        check_simplify_range(r.x.top, r.x.bottom, level, line);
        break;
    case 322:
        EXPECT_LE(r.a, r.b) << "the smaller top first: " << line;
        EXPECT_GE(r.a, 1) << line;
        // The sum over the bottom has to meet the same limits as a fraction of 321 at this level:
        // (4 + 8)/18 is checked as 12/18.
        check_simplify_range(r.a + r.b, r.c, level, line);
        break;
    case 323:
        EXPECT_GE(r.a, 1) << line;
        EXPECT_GE(r.b, 1) << line;
        if (level < 5) {
            EXPECT_LE(r.b, r.c) << line;
            // The top must be at least 1 in that check, so below level 5 the first number is
            // larger than the second.
            check_simplify_range(r.a - r.b, r.c, level, line);
        } else {
            EXPECT_LE(r.a, r.c) << line;
            // The difference is turned round so that the checks see a positive top, and level 2's
            // limits apply: (15 - 24)/27 is checked as 9/27, which has factor 9 and so is not
            // level 1.
            check_simplify_range(r.b - r.a, r.c, 2, line);
        }
        break;
    case 324:
    case 325:
        check_sum_range(r, level, line);
        break;
    default:
        check_product_range(r, level, line);
        break;
    }
}

// The fact a problem asks: its numbers, in either order where the order
// does not matter.
std::string fact_of(const read_problem& r, const std::string& line) {
    // Numbers are written by their terms and not by their value, so 1/2 and 2/4 would be different
    // facts. A whole 3 becomes "3 0/1".
    auto text = [](const shown_number& n) {
        return std::to_string(n.whole) + " " + std::to_string(n.top) + "/" +
               std::to_string(n.bottom);
    };
    if (r.module == 321) return line;
    if (r.module == 322)
        return std::to_string(std::min(r.a, r.b)) + "+" + std::to_string(std::max(r.a, r.b)) +
               "/" + std::to_string(r.c);
    if (r.module == 323) return line;
    std::string x = text(r.x), y = text(r.y);
    // The order is that of the texts, not of the values; it only has to be the same for both ways
    // round. 1/4 + 1/6 and 1/6 + 1/4 both give "0 1/4+0 1/6". Subtraction and division keep their
    // order, since turning them round asks something else.
    if ((r.sign == '+' || r.sign == 'x') && y < x) std::swap(x, y);
    return x + r.sign + y;
}

// Each pair is a module and its number of levels, and three of the tests loop over it. A level
// added to a drill must be added here too, and the range checks and expected_part, which name
// levels by number, must know it.
const int16_t level_counts[][2] = {{321, 4}, {322, 4}, {323, 5}, {324, 5},
                                   {325, 5}, {326, 4}, {327, 4}};

// Each set is made from its own freshly seeded generator, so a set depends only on module, level
// and seed, and a failure comes back on the next run.
TEST(LowestTermsProblems, EveryLevelAsksInRangeWithTheRightAnswer) {
    for (const auto& mc : level_counts) {
        int16_t module = mc[0];
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_NE(find_drill(module), nullptr) << module;
        EXPECT_EQ(find_drill(module)->levels, mc[1]) << module;
        for (int16_t level = 1; level <= mc[1]; level++) {
            SCOPED_TRACE(testing::Message() << module << " L" << level);
            for (uint64_t seed = 1; seed <= 40; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[12];
                // All twelve problems are read below, so a shorter set has to stop the test here.
                ASSERT_EQ(make_set(module, level, 12, rng, set), 12);
                std::set<std::string> asked;
                for (const drill_problem& p : set) {
                    std::string line = p.line[0];
                    read_problem r = read_line(module, line);
                    check_range(r, level, line);
                    // insert reports false in second when the fact is already in the set. The set
                    // starts empty for every seed, so a fact may come back in another set.
                    EXPECT_TRUE(asked.insert(fact_of(r, line)).second) << "asked twice: " << line;
                    char say[hint_size], shown[answer_text_size];
                    format_field_answer(p, 0, shown, sizeof shown);
                    // The program's own text must match the mixed form exactly, so 3/2 has to be
                    // shown as "1 1/2", although both forms are accepted when typed.
                    EXPECT_EQ(mixed_text(r.value), shown) << line;
                    for (const std::string& typed : {mixed_text(r.value), improper_text(r.value)})
                        EXPECT_EQ(check_try(p, 0, typed.c_str(), 1, say, sizeof say), try_right)
                            << line << " typed " << typed << ": " << say;
                }
            }
        }
    }
}

// What the child is told, whole.
const line_try try_cases[] = {
    {321, 2, "12/18 = __", "6/9", 1, try_wrong, "Equal, but 6 and 9 can still both be divided by 3."},
    {321, 2, "12/18 = __", "12/18", 1, try_wrong,
     "Equal, but 12 and 18 can still both be divided by 6."},
    {321, 2, "12/18 = __", "4/5", 1, try_wrong, "Not yet - look again."},
    {321, 2, "12/18 = __", "4/5", 2, try_wrong,
     "Divide 12 and 18 by a number that goes into both; again until none is left."},
    {321, 2, "12/18 = __", " 2/3 ", 1, try_right, ""},
    {321, 2, "12/18 = __", "02/003", 1, try_right, ""},
    {321, 2, "12/18 = __", "2/0", 1, try_none, "The bottom of a fraction cannot be 0."},
    {321, 2, "12/18 = __", "2.3", 1, try_none,
     "Type a fraction like 3/5 or a mixed number like 1 2/3."},
    {321, 2, "12/18 = __", "-", 1, try_none, ""},
    {321, 2, "12/18 = __", "   ", 1, try_none, ""},
    {321, 2, "12/18 = __", "4/5", 3, try_wrong, "The answer is 2/3. Type it to go on."},
    {321, 4, "18/12 = __", "3/2", 1, try_right, ""},
    {321, 4, "18/12 = __", "1 1/2", 1, try_right, ""},
    {321, 4, "18/12 = __", "1 2/4", 1, try_wrong,
     "Equal, but 2 and 4 can still both be divided by 2."},
    {321, 4, "18/12 = __", "9/6", 1, try_wrong, "Equal, but 9 and 6 can still both be divided by 3."},
    {321, 4, "18/12 = __", "-3/2", 1, try_wrong, "Not yet - look again."},
    {322, 2, "(4 + 8)/18 = __", "8/9", 1, try_wrong, "Add the top first: 12/18, then simplify."},
    {322, 2, "(4 + 8)/18 = __", "12/18", 1, try_wrong, "Equal, but not in lowest terms."},
    {322, 2, "(4 + 8)/18 = __", "2/3", 1, try_right, ""},
    {323, 1, "(15 - 3)/16 = __", "14 13/16", 1, try_wrong,
     "Subtract the top first: 12/16, then simplify."},
    {323, 1, "(15 - 3)/16 = __", "6/8", 1, try_wrong, "Equal, but not in lowest terms."},
    {323, 1, "(15 - 3)/16 = __", "3/4", 1, try_right, ""},
    {323, 5, "(15 - 24)/27 = __", "1/3", 1, try_wrong,
     "Subtract the top first: -9/27, then simplify."},
    {323, 5, "(15 - 24)/27 = __", "-1/3", 1, try_right, ""},
    {323, 5, "(15 - 24)/27 = __", "-3/9", 1, try_wrong, "Equal, but not in lowest terms."},
    {323, 5, "(15 - 24)/27 = __", "-0", 1, try_wrong, "Not yet - look again."},
    {324, 4, "1/4 + 1/6 = __", "2/10", 1, try_wrong, "Same bottoms first: 1/4 = 3/12, 1/6 = 2/12."},
    {324, 4, "1/4 + 1/6 = __", "1/5", 1, try_wrong, "Same bottoms first: 1/4 = 3/12, 1/6 = 2/12."},
    {324, 4, "1/4 + 1/6 = __", "10/24", 1, try_wrong, "Equal, but not in lowest terms."},
    {324, 4, "1/4 + 1/6 = __", "5/12", 1, try_right, ""},
    {324, 2, "1/3 + 1/6 = __", "2/9", 1, try_wrong, "Same bottoms first: 1/3 = 2/6."},
    {324, 1, "1/6 + 3/6 = __", "4/12", 1, try_wrong,
     "The bottoms are the same: work out the tops, 1 + 3, and keep the 6."},
    {324, 5, "1 1/2 + 2 1/3 = __", "3 2/5", 1, try_wrong,
     "Make each a fraction first: 1 1/2 = 3/2, 2 1/3 = 7/3; then same bottoms."},
    {324, 5, "1 1/2 + 2 1/3 = __", "23/6", 1, try_right, ""},
    {325, 2, "5/6 - 1/3 = __", "4/3", 1, try_wrong, "Same bottoms first: 5/6 - 2/6."},
    {325, 2, "5/6 - 1/3 = __", "1 1/3", 1, try_wrong, "Same bottoms first: 5/6 - 2/6."},
    {325, 2, "5/6 - 1/3 = __", "3/6", 1, try_wrong, "Equal, but not in lowest terms."},
    {325, 2, "5/6 - 1/3 = __", "1/2", 1, try_right, ""},
    {325, 5, "1 1/4 - 2 1/3 = __", "1 1/12", 1, try_wrong,
     "Make each a fraction first: 1 1/4 = 5/4, 2 1/3 = 7/3; then same bottoms."},
    {325, 5, "1 1/4 - 2 1/3 = __", "-13/12", 1, try_right, ""},
    {325, 5, "1 1/4 - 2 1/3 = __", "-1 1/12", 1, try_right, ""},
    {326, 2, "2/3 x 3/4 = __", "6/12", 1, try_wrong, "Top x top, bottom x bottom, then simplify."},
    {326, 2, "2/3 x 3/4 = __", "3/6", 1, try_wrong, "Equal, but not in lowest terms."},
    {326, 2, "2/3 x 3/4 = __", "1/2", 1, try_right, ""},
    {326, 1, "3 x 2/5 = __", "6/15", 1, try_wrong,
     "Multiply the top by 3; the bottom stays. Then simplify."},
    {326, 1, "3 x 2/5 = __", "2/5", 1, try_wrong,
     "Multiply the top by 3; the bottom stays. Then simplify."},
    {326, 1, "3 x 2/5 = __", "6/5", 1, try_right, ""},
    {326, 1, "4 x 1/2 = __", "4/2", 1, try_wrong, "Equal, but not in lowest terms."},
    {326, 1, "4 x 1/2 = __", "2", 1, try_right, ""},
    {326, 4, "1 1/3 x 2 1/2 = __", "2 1/6", 1, try_wrong,
     "Make each a fraction first: 1 1/3 = 4/3, 2 1/2 = 5/2; then top x top, bottom x bottom."},
    {326, 4, "1 1/3 x 2 1/2 = __", "3 1/3", 1, try_right, ""},
    {327, 2, "3/4 / 1/2 = __", "3/8", 1, try_wrong,
     "Keep the first, flip the second, multiply: 3/4 x 2/1."},
    {327, 2, "3/4 / 1/2 = __", "6/4", 1, try_wrong, "Equal, but not in lowest terms."},
    {327, 2, "3/4 / 1/2 = __", "3/2", 1, try_right, ""},
    {327, 2, "3/4 / 1/2 = __", "1 1/2", 1, try_right, ""},
    {327, 2, "3/4 / 1/2 = __", "3/8", 3, try_wrong, "The answer is 1 1/2. Type it to go on."},
    {327, 1, "3 / 3/4 = __", "9/4", 1, try_wrong,
     "Keep the first, flip the second, multiply: 3 x 4/3."},
    {327, 1, "3 / 3/4 = __", "4/1", 1, try_wrong, "Equal, but not in lowest terms."},
    {327, 1, "3 / 3/4 = __", "4", 1, try_right, ""},
    {327, 4, "1 1/2 / 2 1/3 = __", "9/14", 1, try_right, ""},
    {327, 4, "1 1/2 / 2 1/3 = __", "7/2", 2, try_wrong,
     "Make each a fraction first; keep the first, flip the second, multiply: 3/2 x 3/7."},
};

// Each row is compared on the result and on the whole message, so a change of wording in a hint
// must be made in the table too. The trace names the row, because the checks themselves do not say
// which one failed.
TEST(LowestTermsProblems, TriesAreToldWhatTheyAre) {
    for (const line_try& c : try_cases) {
        SCOPED_TRACE(testing::Message() << c.line << " typed \"" << c.typed << "\" try "
                                        << c.try_number);
        tries t;
        ASSERT_TRUE(try_of_case(c, t));
        EXPECT_EQ(t.result, c.result) << t.say;
        EXPECT_STREQ(t.say.c_str(), c.say);
    }
}

// Whether text holds the answer as a number of its own: not a part of a
// longer number or fraction (the 4 of 4/3 is not the answer 4).
bool holds_answer(const std::string& text, const std::string& answer) {
    // The search goes on one character after each find, so a match inside a longer number does not
    // hide a true one later in the text.
    for (size_t at = text.find(answer); at != std::string::npos; at = text.find(answer, at + 1)) {
        // A space is not counted as part of a number, so the answer 1/2 is held by "1 1/2" as
        // well. This errs on the strict side.
        auto part = [](char c) { return (c >= '0' && c <= '9') || c == '/'; };
        // A minus right before makes it another value: "-1/3" does not hold the answer 1/3. An
        // answer that is negative itself carries its minus in the text searched for.
        bool before = at > 0 && (part(text[at - 1]) || text[at - 1] == '-');
        size_t end = at + answer.size();
        bool after = end < text.size() && part(text[end]);
        if (!before && !after) return true;
    }
    return false;
}

// The parts of the hint worked out here from the line: the tops worked out,
// the numbers over their lowest common bottom, the second turned over, the
// mixed numbers as fractions.
std::string expected_part(const read_problem& r, int level) {
    // value() reduces, but this changes nothing for a mixed number in lowest terms: 2 1/3 becomes
    // 7/3, and 7 and 3 share no factor.
    auto over = [](const shown_number& n) {
        exact v = n.value();
        return std::to_string(v.top) + "/" + std::to_string(v.bottom);
    };
    auto shown = [](const shown_number& n) {
        if (n.whole_alone) return std::to_string(n.whole);
        std::string f = std::to_string(n.top) + "/" + std::to_string(n.bottom);
        return n.mixed ? std::to_string(n.whole) + " " + f : f;
    };
    switch (r.module) {
    case 321:
        // The space at the end closes the last number, so "18" cannot match the start of "180".
        // The comma, full stop or semicolon that ends most parts below does the same.
        return "Divide " + std::to_string(r.x.top) + " and " + std::to_string(r.x.bottom) + " ";
    case 322:
        return "Add the top first: " + std::to_string(r.a + r.b) + "/" + std::to_string(r.c) + ",";
    case 323:
        return "Subtract the top first: " + std::to_string(r.a - r.b) + "/" + std::to_string(r.c) +
               ",";
    default:
        break;
    }
    bool mixed = (r.module <= 325 && level == 5) || (r.module >= 326 && level == 4);
    // 327 goes on to the switch below even with mixed numbers, because its hint is the flipped
    // product and not the two conversions.
    if (mixed && r.module != 327)
        return shown(r.x) + " = " + over(r.x) + ", " + shown(r.y) + " = " + over(r.y) + ";";
    long long b = r.x.bottom, d = r.y.bottom, l = std::lcm(b, d);
    switch (r.module) {
    case 324:
        if (b == d) return std::to_string(r.x.top) + " + " + std::to_string(r.y.top) + ", and keep the " + std::to_string(b) + ".";
        // Only one conversion is looked for, the first number's if its bottom changes, else the
        // second's. For 1/3 + 1/6 that is "1/3 = 2/6"; for 1/4 + 1/6 it is "1/4 = 3/12", and the
        // second one is not checked here.
        return (b != l ? std::to_string(r.x.top) + "/" + std::to_string(b) + " = " + std::to_string(r.x.top * (l / b)) + "/" + std::to_string(l) : std::to_string(r.y.top) + "/" + std::to_string(d) + " = " + std::to_string(r.y.top * (l / d)) + "/" + std::to_string(l));
    case 325:
        if (b == d) return std::to_string(r.x.top) + " - " + std::to_string(r.y.top) + ", and keep the " + std::to_string(b) + ".";
        // Both numbers are written over the common bottom, changed or not: 5/6 - 1/3 gives "5/6 -
        // 2/6."
        return std::to_string(r.x.top * (l / b)) + "/" + std::to_string(l) + " - " +
               std::to_string(r.y.top * (l / d)) + "/" + std::to_string(l) + ".";
    case 326:
        if (level == 1) return "Multiply the top by " + std::to_string(r.x.whole) + ";";
        return "Top x top, bottom x bottom, then simplify.";
    default: {
        exact y = r.y.value();
        // Going through the value lets one line flip all forms: a whole 2 is 2/1 and turns to 1/2,
        // and 2 1/3 is 7/3 and turns to 3/7.
        std::string flip = std::to_string(y.bottom) + "/" + std::to_string(y.top);
        // A whole first number stays as the line shows it, "3" and not "3/1"; only a mixed one is
        // turned into a fraction.
        return (mixed ? over(r.x) : shown(r.x)) + " x " + flip + ".";
    }
    }
}

// The hint is true for its problem and never states the answer, whatever was
// typed: nothing, a wrong value, a value equal but in other terms.
TEST(LowestTermsProblems, HintsNameTheProblemsOwnNumbersNotTheAnswer) {
    for (const auto& mc : level_counts) {
        int16_t module = mc[0];
        for (int16_t level = 1; level <= mc[1]; level++) {
            for (uint32_t seed = 1; seed <= 300; seed++) {
                drill_problem p{};
                ASSERT_TRUE(make_fact(module, level, seed, p));
                std::string line = p.line[0];
                read_problem r = read_line(module, line);
                char answer[answer_text_size];
                format_field_answer(p, 0, answer, sizeof answer);
                exact v = r.value;
                // Two tries are given to the hint: one of zeros, and the right value with top and
                // bottom doubled, so that a hint that depends on what was typed is tried as well.
                const drill_answer typed[] = {
                    {0, 0, 0, 0},
                    {static_cast<int32_t>(v.top * 2), 1, static_cast<int32_t>(v.bottom * 2), 1},
                };
                for (const drill_answer& t : typed) {
                    char hint[hint_size];
                    drill_hint(p, 0, t, hint, sizeof hint);
                    // Both forms are looked for, since a hint that says 3/2 gives away 1 1/2 just
                    // as much.
                    EXPECT_FALSE(holds_answer(hint, answer)) << line << ": " << hint;
                    EXPECT_FALSE(holds_answer(hint, improper_text(v))) << line << ": " << hint;
                }
                char hint[hint_size];
                drill_hint(p, 0, {0, 0, 0, 0}, hint, sizeof hint);
                // Only the part with the problem's own numbers is compared here; the full wording
                // is held by the table of tries.
                std::string want = expected_part(r, level);
                EXPECT_NE(std::string(hint).find(want), std::string::npos)
                    << line << ": " << hint << " (wanted " << want << ")";
            }
        }
    }
}

// Every answer typed with its top and bottom doubled, and a whole answer
// typed over 1, is equal but not in lowest terms: a wrong try, never right.
TEST(LowestTermsProblems, AnEqualValueInOtherTermsIsAWrongTry) {
    for (const auto& mc : level_counts) {
        for (int16_t level = 1; level <= mc[1]; level++) {
            for (uint32_t seed = 1; seed <= 200; seed++) {
                drill_problem p{};
                ASSERT_TRUE(make_fact(mc[0], level, seed, p));
                exact v = read_line(mc[0], p.line[0]).value;
                std::string typed = std::to_string(v.top * 2) + "/" + std::to_string(v.bottom * 2);
                // In the ranges checked above only 326 and 327 can have a whole answer. It is
                // typed over 1, so 4 becomes "4/1" and not "8/2".
                if (v.bottom == 1) typed = std::to_string(v.top) + "/1";
                char say[hint_size];
                EXPECT_EQ(check_try(p, 0, typed.c_str(), 1, say, sizeof say), try_wrong)
                    << p.line[0] << " typed " << typed;
                // The hint at once: "Equal, but ..." or the row's own hint.
                EXPECT_EQ(std::strstr(say, "Not yet"), nullptr) << p.line[0] << ": " << say;
                // Searching backwards from position 0 can match only at the start, so this asks
                // that the message begins with these words.
                if (mc[0] == 321) {
                    EXPECT_EQ(std::string(say).rfind("Equal, but ", 0), 0u) << say;
                }
            }
        }
    }
}

// The summary names a missed problem whole, in one line.
TEST(LowestTermsProblems, ProblemTextIsTheProblemWhole) {
    // The text expected is the line without its " = __"; the brackets of 322 and the spaces round
    // the sign stay.
    const struct {
        int16_t module, level;
        const char* line;
        const char* text;
    } cases[] = {
        {321, 2, "12/18 = __", "12/18"},
        {322, 2, "(4 + 8)/18 = __", "(4 + 8)/18"},
        {324, 4, "1/4 + 1/6 = __", "1/4 + 1/6"},
        {325, 5, "1 1/4 - 2 1/3 = __", "1 1/4 - 2 1/3"},
        {327, 1, "3 / 3/4 = __", "3 / 3/4"},
    };
    for (const auto& c : cases) {
        drill_problem p{};
        ASSERT_TRUE(find_problem(c.module, c.level, c.line, p)) << c.line;
        char text[80];
        problem_text(p, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

} // namespace
