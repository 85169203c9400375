// The drills of formulas and of distributing, every level over many seeds:
// each problem is read back from the line the child sees and its answers
// worked out here from that line alone (a formula by a reader of its own,
// the operators on a stack), its numbers checked against the ranges of its
// level; the typical mistake gets the hint, whose numbers are true and which
// never gives the answer away; a set asks no problem twice.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- a formula worked out with an operator stack ----

int rank(char op) {
    // The caller tests for "(" before asking for a rank, so only the signs are compared here.
    return op == 'x' ? 2 : 1;
}

// x is the operand on the left and y the one on the right, which matters for the minus. Whatever
// is neither + nor - multiplies.
long long apply(long long x, char op, long long y) {
    return op == '+' ? x + y : op == '-' ? x - y : x * y;
}

// Numbers (a negative one only just after "("), + - x, parentheses and ^2.
// in_order: every sign as it comes, whatever its rank.
long long evaluate(const std::string& text, bool in_order = false) {
    // A sign waits in ops until its right side is complete; its left operand is already in values.
    // The text must be well formed, since neither stack is checked before it is popped.
    std::vector<long long> values;
    std::vector<char> ops;
    // The right operand lies on top, so it comes off first; the result then takes the place of the
    // left one.
    auto reduce = [&]() {
        long long y = values.back();
        values.pop_back();
        values.back() = apply(values.back(), ops.back(), y);
        ops.pop_back();
    };
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (c == ' ') continue;
        // A minus is part of a number only at the start or straight after "(". In 3 - (-4) the
        // first minus is an operator and the second belongs to the 4.
        bool negative = c == '-' && (values.empty() || (i > 0 && text[i - 1] == '('));
        if (std::isdigit(static_cast<unsigned char>(c)) || negative) {
            size_t used = 0;
            values.push_back(std::stoll(text.substr(i), &used));
            // One less than the characters read, because the loop's own i++ steps over the last.
            i += used - 1;
        } else if (c == '(') {
            ops.push_back('(');
        } else if (c == ')') {
            // Parentheses hold even with in_order: everything inside is worked out before the sign
            // in front of them sees the value.
            while (ops.back() != '(')
                reduce();
            ops.pop_back();
        } else if (c == '^') {
            // The square is taken at once from the value on top, so it binds tighter than x in
            // both modes: 2 x 3^2 is 18. After ")" the top is the whole group, so (-3)^2 is 9.
            values.back() *= values.back();
            i++; // the 2
        } else {
            // Equal ranks are worked out too (>=, not >), which keeps 10 - 4 + 3 at 9 instead of
            // 3. With in_order the rank is ignored: 2 + 3 x 4 gives 20, otherwise the + waits and
            // the result is 14.
            while (!ops.empty() && ops.back() != '(' && (in_order || rank(ops.back()) >= rank(c)))
                reduce();
            ops.push_back(c);
        }
    }
    // What still waits here is worked out from the top down: for 2 + 3 x 4 first 12, then 14.
    while (!ops.empty())
        reduce();
    return values.back();
}

// The formula with the letters' numbers put in, a negative in parentheses.
std::string put_in(const std::string& formula, long long a, long long b) {
    std::string out;
    for (char c : formula) {
        if (c == 'a' || c == 'b') {
            long long v = c == 'a' ? a : b;
            // The parentheses let evaluate() read the minus as a sign, and make a square take the
            // negative number as a whole.
            out += v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
        } else {
            out += c;
        }
    }
    return out;
}

// letters is 1 or 2 after a good read and stays 0 when the line did not match. With one letter b
// is 0 and means nothing.
struct formula_line {
    long long a = 0, b = 0;
    int letters = 0;
    std::string formula;
};

formula_line read_formula(const std::string& line) {
    static const std::regex shape(R"(^a = (-?\d+)(?:, b = (-?\d+))?:   (.+) = __$)");
    std::smatch m;
    formula_line f;
    EXPECT_TRUE(std::regex_match(line, m, shape)) << line;
    // EXPECT_TRUE records the failure but goes on; without this return std::stoll would throw on
    // an empty group.
    if (m.empty()) return f;
    f.a = std::stoll(m[1]);
    f.letters = m[2].matched ? 2 : 1;
    f.b = m[2].matched ? std::stoll(m[2]) : 0;
    f.formula = m[3];
    return f;
}

// A minus counts as a sign only when it touches the digits: "30 - 2" gives 30 and 2, "(-2)" gives
// -2. The 2 of "^2" is listed as a number as well.
std::vector<long long> numbers_in(const std::string& text) {
    static const std::regex number(R"(-?\d+)");
    std::vector<long long> out;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i)
        out.push_back(std::stoll(i->str()));
    return out;
}

// Compares whole numbers, not digits, so 12 is not found in "120".
bool has_number(const std::string& text, long long n) {
    for (long long v : numbers_in(text))
        if (v == n) return true;
    return false;
}

// ---- the problems of a set ----

std::vector<drill_problem> problems(int16_t module, int16_t level, uint64_t seed, int count) {
    drill_rng rng;
    seed_rng(rng, seed);
    // make_set() fills a plain array, so there is room for the largest set first and the rest is
    // cut off afterwards. count must not exceed drill_max_set.
    std::vector<drill_problem> set(drill_max_set);
    EXPECT_EQ(make_set(module, level, static_cast<int16_t>(count), rng, set.data()), count);
    set.resize(static_cast<size_t>(count));
    return set;
}

// Gives back the text check_try() wrote for a wrong value. Each call also expects the value to be
// counted as wrong, so a right one passed by mistake fails the test.
std::string hint_of(const drill_problem& p, int f, long long wrong, int try_number) {
    char typed[answer_text_size], say[hint_size];
    std::snprintf(typed, sizeof typed, "%lld", wrong);
    EXPECT_EQ(check_try(p, f, typed, static_cast<int16_t>(try_number), say, sizeof say),
              try_wrong);
    return say;
}

TEST(FormulaDrills, EveryLevelWorkedOutFromTheScreenWithinItsRange) {
    const drill_info* d = find_drill(261);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->levels, 5);
    EXPECT_EQ(d->default_level, 2);
    for (int16_t level = 1; level <= 5; level++)
        for (uint64_t seed = 1; seed <= 20; seed++)
            for (const drill_problem& p : problems(261, level, seed, 20)) {
                SCOPED_TRACE(p.line[0]);
                formula_line f = read_formula(p.line[0]);
                ASSERT_EQ(p.fields, 1);
                EXPECT_EQ(p.form, form_whole);
                // Worked out from the text of the line alone; the stored answer is only compared
                // with it.
                long long want = evaluate(put_in(f.formula, f.a, f.b));
                EXPECT_EQ(p.answer[0].value, want);
                EXPECT_NE(want, 0);
                // x is always a sign, a letter always stands alone.
                EXPECT_EQ(std::regex_search(f.formula, std::regex(R"(\d[ab]|[ab]\d)")), false);
                if (level != 4) {
                    EXPECT_EQ(f.letters, level == 1 ? 1 : 2);
                }
                // Looked for in the formula with its letters, because put_in() adds parentheses of
                // its own around negative numbers.
                bool parentheses = f.formula.find('(') != std::string::npos;
                bool square = f.formula.find("^2") != std::string::npos;
                // Among levels 1 to 4 parentheses belong to level 3 alone and the square to level
                // 4 alone; level 5 may have either.
                if (level != 5) {
                    EXPECT_EQ(parentheses, level == 3);
                }
                if (level != 5) {
                    EXPECT_EQ(square, level == 4);
                }
                std::vector<long long> letters = {f.a};
                // b is added only when the line shows it, else its 0 would fail the check against
                // zero below.
                if (f.letters == 2) letters.push_back(f.b);
                bool negative = false;
                for (long long v : letters) {
                    negative = negative || v < 0;
                    // Sizes go up to 12 through level 3 and up to 9 from level 4 on. Below level 5
                    // the smallest is 2; at level 5 a 1 or -1 may come.
                    EXPECT_LE(v < 0 ? -v : v, level >= 4 ? 9 : 12);
                    if (level < 5) {
                        EXPECT_GE(v, 2);
                    }
                    EXPECT_NE(v, 0);
                    EXPECT_NE(want, v); // no letter's number typed back
                }
                // One negative letter is enough at level 5, and there must be one; the other
                // levels have none.
                EXPECT_EQ(negative, level == 5);
                if (level < 5) {
                    EXPECT_GT(want, 0);
                }
                char typed[answer_text_size], say[hint_size];
                format_answer(p.form, p.answer[0], typed, sizeof typed);
                EXPECT_EQ(check_try(p, 0, typed, 1, say, sizeof say), try_right) << typed;
            }
}

TEST(FormulaDrills, WorkedLeftToRightGetsTheHintWithTheNumbersPutIn) {
    int seen = 0;
    for (int16_t level = 1; level <= 5; level++)
        for (uint64_t seed = 1; seed <= 10; seed++)
            for (const drill_problem& p : problems(261, level, seed, 10)) {
                SCOPED_TRACE(p.line[0]);
                formula_line f = read_formula(p.line[0]);
                std::string numbers = put_in(f.formula, f.a, f.b);
                long long right = p.answer[0].value;
                // The mistake: the signs taken as they come, or for a square
                // the number times 2.
                std::string doubled = std::regex_replace(numbers, std::regex(R"(\^2)"), " x 2");
                // For 3 + 4 x 2 this gives 14 instead of 11.
                long long wrong = evaluate(numbers, true);
                // With 3^2 + 1 the order changes nothing, so the square is doubled instead: 3 x 2
                // + 1 = 7, not 10.
                if (wrong == right) wrong = evaluate(doubled);
                // Some problems give no wrong value either way, such as 2^2 + 1, where 2 x 2 is
                // also 4. They are left out and not counted in seen.
                if (wrong == right) continue;
                seen++;
                std::string hint = hint_of(p, 0, wrong, 1);
                // rfind from position 0 matches only at the start of the hint.
                EXPECT_EQ(hint.rfind("Put in the numbers: ", 0), 0u) << hint;
                // The numbers put in are the problem's own: they work out to
                // the answer, which the hint never states.
                size_t end = hint.find(". ");
                ASSERT_NE(end, std::string::npos) << hint;
                // 20 is the length of "Put in the numbers: "; the formula runs from there to the
                // first full stop with a space after it.
                std::string shown = hint.substr(20, end - 20);
                EXPECT_EQ(shown, numbers);
                EXPECT_EQ(evaluate(shown), right);
                // A number already on the line may be repeated by the hint, so the check holds
                // only when the answer is not shown there.
                if (!has_number(p.line[0], right)) {
                    EXPECT_FALSE(has_number(hint, right)) << hint;
                }
                // Any other wrong value at the second try: the same hint.
                EXPECT_EQ(hint_of(p, 0, right + 1000, 2), hint);
                EXPECT_EQ(hint_of(p, 0, right + 1000, 1), "Not yet - look again.");
            }
    // Guards against the skip above emptying the test: of the 500 problems more than 100 must have
    // shown the mistake.
    EXPECT_GT(seen, 100);
}

// ---- 264 ----

TEST(DistributeDrills, TheProductsAndTheirTotalWorkedOutFromTheScreen) {
    const drill_info* d = find_drill(264);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->levels, 4);
    EXPECT_EQ(d->default_level, 2);
    // Level 2 reads like 6 x 47 = 6 x (40 + 7) = 6 x 40 + 6 x 7 = __ + __ = __. Groups 1 and 2 are
    // the optional start, 3 to 6 the parentheses, 7 to 11 the two products, 12 the sign between
    // the fields.
    static const std::regex parts(
        R"(^(?:(\d) x (\d\d) = )?(\d) x \((\d+) ([+-]) (\d)\) = (\d) x (\d+) ([+-]) (\d) x (\d) = __ ([+-]) __ = __$)");
    static const std::regex factor_out(R"(^(\d+) \+ (\d+) = __ x \((\d) \+ (\d)\)$)");
    for (int16_t level = 1; level <= 4; level++)
        for (uint64_t seed = 1; seed <= 20; seed++)
            for (const drill_problem& p : problems(264, level, seed, 10)) {
                std::string line = p.line[0];
                SCOPED_TRACE(line);
                EXPECT_EQ(p.form, form_whole);
                std::smatch m;
                if (level == 4) {
                    ASSERT_TRUE(std::regex_match(line, m, factor_out));
                    long long x = std::stoll(m[1]), y = std::stoll(m[2]);
                    long long u = std::stoll(m[3]), v = std::stoll(m[4]);
                    ASSERT_EQ(p.fields, 1);
                    ASSERT_EQ(x % u, 0);
                    long long k = x / u;
                    EXPECT_EQ(y, k * v);
                    // 12 + 18 = __ x (2 + 3) asks for 6; with (4 + 6) the answer would be 3 and a
                    // factor of 2 would be left inside.
                    EXPECT_EQ(std::gcd(u, v), 1); // the parentheses leave no factor
                    EXPECT_GE(k, 2);
                    EXPECT_EQ(p.answer[0].value, k);
                    continue;
                }
                ASSERT_TRUE(std::regex_match(line, m, parts));
                long long a = std::stoll(m[3]), b = std::stoll(m[4]), c = std::stoll(m[6]);
                char sign = m[5].str()[0];
                EXPECT_EQ(m[1].matched, level == 2);
                if (level == 2) {
                    EXPECT_EQ(std::stoll(m[1]), a);
                    EXPECT_EQ(std::stoll(m[2]), b + c);
                }
                EXPECT_EQ(sign, level == 3 ? '-' : '+');
                EXPECT_EQ(m[9].str()[0], sign);
                EXPECT_EQ(m[12].str()[0], sign);
                EXPECT_EQ(std::stoll(m[7]), a);
                EXPECT_EQ(std::stoll(m[8]), b);
                EXPECT_EQ(std::stoll(m[10]), a);
                EXPECT_EQ(std::stoll(m[11]), c);
                EXPECT_GE(a, 2);
                EXPECT_EQ(b % 10, 0);
                EXPECT_LE(b, 90);
                EXPECT_GE(c, 1);
                ASSERT_EQ(p.fields, 3);
                EXPECT_EQ(p.answer[0].value, a * b);
                EXPECT_EQ(p.answer[1].value, a * c);
                // The third field is the total: 4 x (30 - 2) has 120, 8 and 112.
                EXPECT_EQ(p.answer[2].value, sign == '-' ? a * (b - c) : a * (b + c));
            }
}

TEST(DistributeDrills, OnlyOnePartMultipliedGetsTheHint) {
    for (int16_t level = 1; level <= 4; level++)
        for (const drill_problem& p : problems(264, level, 7, 10)) {
            SCOPED_TRACE(p.line[0]);
            std::vector<long long> n = numbers_in(p.line[0]);
            if (level == 4) {
                // 12 + 18 = __ x (2 + 3): the first number typed for the factor.
                std::string hint = hint_of(p, 0, n[0], 1);
                EXPECT_EQ(hint, std::to_string(n[0]) + " = __ x " + std::to_string(n[2]) +
                                    " and " + std::to_string(n[1]) + " = __ x " +
                                    std::to_string(n[3]) + ": the same number both times.");
                // The factor can be on the line already, as in 4 + 6 = __ x (2 + 3), where it is
                // 2; the hint then shows it too.
                if (!has_number(p.line[0], p.answer[0].value)) {
                    EXPECT_FALSE(has_number(hint, p.answer[0].value)) << hint;
                }
                continue;
            }
            // A level 2 line starts with the undivided product, whose two numbers are stepped
            // over.
            size_t at = level == 2 ? 2 : 0;
            long long a = n[at], b = n[at + 1], c = n[at + 2];
            // Only the first part is multiplied: 6 x 40 + 7 = 247 instead of 282.
            long long wrong = level == 3 ? a * b - c : a * b + c;
            std::string hint = "The " + std::to_string(a) + " multiplies BOTH parts.";
            EXPECT_EQ(hint_of(p, 2, wrong, 1), hint);
            // The same mistake in the second product: c typed bare, 7 instead of 42. As a is at
            // least 2, this is never the right value.
            EXPECT_EQ(hint_of(p, 1, c, 1), hint);
        }
}

TEST(FormulaDrills, NoProblemTwiceInASetAndAShortLineForTheSummary) {
    for (int16_t module : {261, 264}) {
        const drill_info* d = find_drill(module);
        for (int16_t level = 1; level <= d->levels; level++)
            for (uint64_t seed = 1; seed <= 5; seed++) {
                std::set<std::string> seen;
                for (const drill_problem& p : problems(module, level, seed, 10)) {
                    seen.insert(p.line[0]);
                    char text[80];
                    problem_text(p, text, sizeof text);
                    EXPECT_LE(std::strlen(text), static_cast<size_t>(problem_text_width)) << text;
                    EXPECT_NE(text[0], '\0');
                }
                // Equal lines fall together in the set, so 10 means that no two were the same.
                EXPECT_EQ(seen.size(), 10u) << module << " L" << level;
            }
    }
}

} // namespace
