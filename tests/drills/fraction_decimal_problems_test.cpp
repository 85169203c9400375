// The drills of fractions answered as decimals, 341 to 347, every level over
// many seeds: each problem is read back from its lines on the screen, its
// value worked out here as an exact fraction and turned into the decimal a
// child types (exact within 3 places, else rounded half up to 3), and its
// numbers checked against the bottoms and the kind of fraction of its level.
// Then the hints for the typical mistakes, and the typed texts the form
// takes and refuses.
#include "../support/exact_fraction.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <regex>
#include <set>
#include <string>

namespace {

// Whether n / d ends within 3 places: its bottom in lowest terms divides 1000.
bool ends_within_three(frac v) {
    return 1000 % v.d == 0;
}

// The decimal a child types for v, as a fraction.
frac typed_decimal(frac v) {
    if (ends_within_three(v)) return v;
    long long top = (v.n < 0 ? -v.n : v.n) * 1000;
    long long q = top / v.d;
    if (2 * (top % v.d) >= v.d) q++;
    return frac_of(v.n < 0 ? -q : q, 1000);
}

struct shown {
    frac value;
    bool rounding_line;
    std::string problem; // the line with the field
};

bool bottom_of_level(long long b, int level) {
    if (level == 1) return b == 2 || b == 4 || b == 5 || b == 10;
    if (level == 2) return b == 8 || b == 20 || b == 25 || b == 50;
    return b >= 2 && b <= 12;
}

// A fraction of the level: proper below 4, improper and not whole at 4.
void expect_fraction_of_level(long long top, long long bottom, int level, const std::string& line) {
    EXPECT_TRUE(bottom_of_level(bottom, level)) << line;
    if (level < 4) {
        EXPECT_TRUE(top >= 1 && top < bottom) << line;
    } else {
        EXPECT_TRUE(top > bottom && top % bottom != 0) << line;
    }
}

shown read_problem(const drill_problem& p) {
    shown s{};
    int at = 0;
    if (p.lines == 2) {
        EXPECT_STREQ(p.line[0], "Round the answer to 3 places.");
        s.rounding_line = true;
        at = 1;
    }
    s.problem = p.line[at];
    std::smatch m;
    static const std::regex one(R"((\d+)/(\d+) = __)");
    static const std::regex tops(R"(\((\d+) ([-+]) (\d+)\)/(\d+) = __)");
    static const std::regex two(R"((\d+)/(\d+) ([-+x/]) (\d+)/(\d+) = __)");
    const std::string& line = s.problem;
    switch (p.module) {
    case 341: {
        EXPECT_TRUE(std::regex_match(line, m, one)) << line;
        if (m.empty()) return s;
        long long a = std::stoll(m[1]), b = std::stoll(m[2]);
        expect_fraction_of_level(a, b, p.level, line);
        s.value = frac_of(a, b);
        return s;
    }
    case 342:
    case 343: {
        EXPECT_TRUE(std::regex_match(line, m, tops)) << line;
        if (m.empty()) return s;
        long long a = std::stoll(m[1]), b = std::stoll(m[3]), c = std::stoll(m[4]);
        EXPECT_EQ(m[2].str(), p.module == 342 ? "+" : "-") << line;
        long long top = p.module == 342 ? a + b : a - b;
        EXPECT_TRUE(a >= 1 && b >= 1) << line;
        expect_fraction_of_level(top, c, p.level, line);
        s.value = frac_of(top, c);
        return s;
    }
    default: {
        EXPECT_TRUE(std::regex_match(line, m, two)) << line;
        if (m.empty()) return s;
        long long a = std::stoll(m[1]), b = std::stoll(m[2]);
        long long c = std::stoll(m[4]), d = std::stoll(m[5]);
        static const char* const signs[] = {"+", "-", "x", "/"};
        EXPECT_EQ(m[3].str(), signs[p.module - 344]) << line;
        expect_fraction_of_level(a, b, p.level, line);
        expect_fraction_of_level(c, d, p.level, line);
        if (p.module == 344) s.value = frac_of(a * d + c * b, b * d);
        if (p.module == 345) s.value = frac_of(a * d - c * b, b * d);
        if (p.module == 346) s.value = frac_of(a * c, b * d);
        if (p.module == 347) s.value = frac_of(a * d, b * c);
        EXPECT_GT(s.value.n, 0) << line;
        EXPECT_NE(s.value.d, 1) << line; // never a whole answer
        return s;
    }
    }
}

const int16_t fraction_modules[] = {341, 342, 343, 344, 345, 346, 347};

TEST(FractionDecimalProblems, AnswersWorkedOutFromTheScreenAtEveryLevel) {
    for (int16_t module : fraction_modules) {
        const drill_info* d = find_drill(module);
        ASSERT_NE(d, nullptr) << module;
        EXPECT_EQ(d->levels, 4);
        EXPECT_EQ(d->default_level, 2);
        for (int16_t level = 1; level <= d->levels; level++) {
            for (uint64_t seed = 1; seed <= 20; seed++) {
                SCOPED_TRACE(std::to_string(module) + " L" + std::to_string(level) + " seed " +
                             std::to_string(seed));
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[drill_max_set];
                ASSERT_EQ(make_set(module, level, 10, rng, set), 10);
                for (int i = 0; i < 10; i++) {
                    const drill_problem& p = set[i];
                    shown s = read_problem(p);
                    ASSERT_EQ(p.fields, 1);
                    EXPECT_EQ(p.form, form_decimal);
                    bool rounds = !ends_within_three(s.value);
                    EXPECT_EQ(s.rounding_line, rounds) << s.problem;
                    EXPECT_EQ(p.round_places, rounds ? 3 : 0) << s.problem;
                    frac want = typed_decimal(s.value);
                    EXPECT_EQ(p.answer[0].value, want.n) << s.problem;
                    EXPECT_EQ(p.answer[0].below, want.d == 1 ? 0 : want.d) << s.problem;
                    char typed[answer_text_size], say[hint_size];
                    format_answer(p.form, p.answer[0], typed, sizeof typed);
                    EXPECT_EQ(check_try(p, 0, typed, 1, say, sizeof say), try_right) << typed;
                }
            }
        }
    }
}

TEST(FractionDecimalProblems, NoProblemTwiceInASetAndASumEitherWayRoundIsOneProblem) {
    for (int16_t module : fraction_modules) {
        for (int16_t level = 1; level <= 4; level++) {
            for (uint64_t seed = 1; seed <= 10; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[drill_max_set];
                int16_t made = make_set(module, level, 10, rng, set);
                std::set<std::string> seen;
                for (int i = 0; i < made; i++) {
                    std::string line = set[i].line[set[i].lines - 1];
                    static const std::regex pair(R"(\((\d+) \+ (\d+)\)(.*))");
                    std::smatch m;
                    // (3 + 4)/8 and (4 + 3)/8 ask one fact.
                    if (std::regex_match(line, m, pair)) {
                        long long x = std::stoll(m[1]), y = std::stoll(m[2]);
                        line = std::to_string(std::min(x, y)) + "+" +
                               std::to_string(std::max(x, y)) + m[3].str();
                    }
                    EXPECT_TRUE(seen.insert(line).second)
                        << module << " L" << level << ": " << line << " twice";
                }
            }
        }
    }
}

// A problem of the module made by hand, as the engine would make it: the
// first seed whose first problem shows the line.
drill_problem problem_showing(int16_t module, int16_t level, const char* line) {
    for (uint32_t seed = 1; seed < 200000; seed++) {
        drill_problem p{};
        if (make_fact(module, level, seed, p) != 1) break;
        if (std::strcmp(p.line[p.lines - 1], line) == 0) return p;
    }
    ADD_FAILURE() << "no problem " << line;
    return drill_problem{};
}

// The typical mistake of each module gets its hint at the first try, filled
// with the problem's own numbers; any other wrong value gets "Not yet".
TEST(FractionDecimalProblems, TheTypicalMistakeGetsItsHint) {
    const struct {
        int16_t module, level;
        const char* line;
        const char* typed;
        const char* hint;
    } cases[] = {
        {341, 2, "3/8 = __", "3.8", "Top divided by bottom: 3 / 8."},
        {341, 2, "3/8 = __", "0.38", "Top divided by bottom: 3 / 8."},
        {341, 3, "3/8 = __", "2.667", "Top divided by bottom: 3 / 8."},
        {342, 2, "(3 + 4)/8 = __", "3.5", "Add the top first: 7 / 8."},
        {343, 2, "(9 - 3)/8 = __", "8.625", "Subtract the top first: 6 / 8."},
        {344, 1, "1/4 + 1/5 = __", "0.222", "Each to a decimal, then add: 0.25 + 0.2."},
        {344, 3, "1/3 + 1/4 = __", "0.286",
         "Each to a decimal, then add: 0.3333... + 0.25."},
        {345, 1, "3/4 - 1/5 = __", "-2", "Each to a decimal, then subtract: 0.75 - 0.2."},
        {346, 1, "1/2 x 3/4 = __", "3.75",
         "Top x top, bottom x bottom, then divide the new top by the new bottom."},
        {347, 1, "3/4 / 1/2 = __", "0.375", "Dividing by 1/2 is multiplying by 2."},
        {347, 3, "1/2 / 3/4 = __", "0.375", "Dividing by 3/4 is multiplying by 4/3."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        drill_problem p = problem_showing(c.module, c.level, c.line);
        char say[hint_size];
        EXPECT_EQ(check_try(p, 0, c.typed, 1, say, sizeof say), try_wrong);
        EXPECT_STREQ(say, c.hint);
        EXPECT_EQ(check_try(p, 0, "0.001", 1, say, sizeof say), try_wrong);
        EXPECT_STREQ(say, "Not yet - look again.");
        EXPECT_EQ(check_try(p, 0, "0.001", 2, say, sizeof say), try_wrong);
        EXPECT_STREQ(say, c.hint);
    }
}

// What the decimal field takes for 3/8 = 0.375 (exact) and for 2/3 (to be
// rounded to 0.667), and what it refuses without costing a try.
TEST(FractionDecimalProblems, TypedTextsTakenAndRefused) {
    drill_problem exact = problem_showing(341, 2, "3/8 = __");
    drill_problem round = problem_showing(341, 3, "2/3 = __");
    EXPECT_EQ(round.lines, 2);
    const struct {
        const drill_problem* p;
        const char* typed;
        int16_t result;
        const char* say;
    } cases[] = {
        {&exact, "0.375", try_right, ""},
        {&exact, " .375 ", try_right, ""},
        {&exact, "0.3750", try_right, ""},
        {&exact, "00.375", try_right, ""},
        {&exact, "0.38", try_wrong, nullptr},
        {&exact, "", try_none, ""},
        {&exact, "-", try_none, ""},
        {&round, "0.667", try_right, ""},
        {&round, ".667", try_right, ""},
        {&round, "0.666", try_wrong, nullptr},
        {&round, "0.67", try_wrong, nullptr},
        {&round, "0.6667", try_none, "Round to 3 places."},
        {&round, "0.66670", try_none, "Round to 3 places."},
        {&round, "0.6670", try_right, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        char say[hint_size];
        EXPECT_EQ(check_try(*c.p, 0, c.typed, 1, say, sizeof say), c.result);
        if (c.say != nullptr) {
            EXPECT_STREQ(say, c.say);
        }
    }
    char say[hint_size];
    EXPECT_EQ(check_try(exact, 0, "3/8", 1, say, sizeof say), try_none);
    EXPECT_NE(say[0], '\0'); // a fraction is not a decimal: a message, no try
}

// Over every level and many seeds: the hint never states the answer, and the
// decimals it names for the two fractions are theirs (exact, or their first
// 4 places followed by "...").
TEST(FractionDecimalProblems, HintsNeverStateTheAnswerAndNameTrueDecimals) {
    static const std::regex number(R"(-?\d+(?:\.\d+)?(?:\.\.\.)?)");
    static const std::regex each(R"(Each to a decimal, then (?:add|subtract): (\d+(?:\.\d+)?)(\.\.\.)? [-+] (\d+(?:\.\d+)?)(\.\.\.)?\.)");
    for (int16_t module : fraction_modules) {
        for (int16_t level = 1; level <= 4; level++) {
            for (uint64_t seed = 1; seed <= 10; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[drill_max_set];
                int16_t made = make_set(module, level, 10, rng, set);
                for (int i = 0; i < made; i++) {
                    const drill_problem& p = set[i];
                    char hint[hint_size], answer[answer_text_size];
                    drill_hint(p, 0, drill_answer{}, hint, sizeof hint);
                    format_answer(p.form, p.answer[0], answer, sizeof answer);
                    std::string h = hint;
                    for (std::sregex_iterator k(h.begin(), h.end(), number), end; k != end; ++k)
                        EXPECT_NE(k->str(), answer) << p.line[p.lines - 1] << ": " << h;
                    std::smatch m;
                    if (module != 344 && module != 345) continue;
                    ASSERT_TRUE(std::regex_match(h, m, each)) << h;
                    const frac sides[2] = {frac_of(p.a, p.b), frac_of(p.c, p.d)};
                    for (int side = 0; side < 2; side++) {
                        frac v = sides[side];
                        std::string shown_text = m[1 + 2 * side];
                        bool cut = m[2 + 2 * side].matched;
                        long long rest = v.d;
                        while (rest % 2 == 0)
                            rest /= 2;
                        while (rest % 5 == 0)
                            rest /= 5;
                        EXPECT_EQ(cut, rest != 1) << h; // cut only where it never ends
                        // The shown digits are v, or v cut after 4 places.
                        size_t point = shown_text.find('.');
                        std::string decimals =
                            point == std::string::npos ? "" : shown_text.substr(point + 1);
                        long long scale = 1;
                        for (size_t k = 0; k < decimals.size(); k++)
                            scale *= 10;
                        long long whole = std::stoll(shown_text.substr(0, point));
                        long long digits = decimals.empty() ? 0 : std::stoll(decimals);
                        long long shown_scaled = whole * scale + digits;
                        EXPECT_EQ(shown_scaled, v.n * scale / v.d) << h;
                        if (!cut) {
                            EXPECT_EQ(v.n * scale % v.d, 0) << h;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
