// The problems of every drill of groups 1 to 9, level by level, with fixed
// seeds: each problem is read back from the lines the child sees, its answers
// are worked out here from those lines alone, and its numbers are checked
// against the ranges of its level.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Drops the commas, so "1,000" gives 1000. std::stol throws on text without digits, so callers
// must sort out a "__" before they call this.
long to_long(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    return std::stol(digits);
}

// The numbers in a text, commas between thousands read as part of a number.
std::vector<long> numbers_in(const std::string& text) {
    // The form with commas has to stand first: with \d+ in front, "1,234" would come out as 1 and
    // 234. "__" and signs are not matched, so a field adds nothing to the list and the numbers are
    // never below 0.
    static const std::regex number(R"(\d{1,3}(?:,\d{3})+|\d+)");
    std::vector<long> out;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i)
        out.push_back(to_long(i->str()));
    return out;
}

int count_of(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

// One field's answer as worked out from the screen, compared value by value with the problem's own
// answer. The remainder stays 0 unless the problem is of the remainder form.
struct expected {
    long value;
    long remainder;
};

// "A op B = C" with one of A, B, C typed ("__"), an optional "then " before it.
struct equation {
    // While this is false the strings are empty, and to_long would throw on them, so callers look
    // at it first.
    bool ok = false;
    std::string left, op, right, result;
};

// The whole line has to fit the form, so a line with anything before or after the equation comes
// back with ok false. Commas stay in the strings until to_long takes them out.
equation read_equation(const std::string& line) {
    static const std::regex form(
        R"(^(?:then )?(__|[0-9,]+) ([-+x/]) (__|[0-9,]+) = (__|[0-9,]+)$)");
    std::smatch m;
    equation e;
    if (!std::regex_match(line, m, form)) return e;
    e.ok = true;
    e.left = m[1];
    e.op = m[2];
    e.right = m[3];
    e.result = m[4];
    return e;
}

// Either the result is asked and the operator is applied, or a factor is asked and the product is
// divided by the other one: "__ x 7 = 56" gives 56 / 7 = 8. The known factor must not be 0, nor
// the divisor of a quotient.
expected solve(const equation& e, bool remainders) {
    if (e.result == "__") {
        long a = to_long(e.left), b = to_long(e.right);
        if (e.op == "+") return {a + b, 0};
        if (e.op == "-") return {a - b, 0};
        if (e.op == "x") return {a * b, 0};
        // 17 / 5 becomes 3 with remainder 2. Without the flag only the quotient is kept, and
        // whether it is whole is for the module's own checks to say.
        if (remainders) return {a / b, a % b};
        return {a / b, 0};
    }
    long c = to_long(e.result);
    long known = to_long(e.left == "__" ? e.right : e.left);
    // Only the missing factor of a product is asked.
    return {c / known, 0};
}

std::string joined(const drill_problem& p) {
    std::string all;
    for (int i = 0; i < p.lines; i++)
        all += std::string(p.line[i]) + "\n";
    return all;
}

// Gathers answers and faults for one problem. It keeps a reference, so the problem must outlive
// it, and it is filled by braces in member order. Faults are collected instead of asserted, so a
// problem reports everything wrong with it at once.
struct checker {
    const drill_problem& p;
    std::vector<expected> answers; // worked out from the lines
    std::vector<std::string> faults;

    void fault(const std::string& what) { faults.push_back(what); }
    void need(bool ok, const std::string& what) {
        if (!ok) fault(what);
    }
    // Past the last line this gives an empty text, so a problem with too few lines fails a check
    // and the line array is not read beyond its count.
    std::string line(int i) const { return i < p.lines ? p.line[i] : ""; }
    // Each line holding a field is an equation.
    void equations(bool remainders = false) {
        // Answers are appended from top to bottom, the order in which the test later compares them
        // with the fields. Lines without a field, such as the filled lines of a table, are passed
        // over. A line that can't be read ends the work, leaving the answers short.
        for (int i = 0; i < p.lines; i++) {
            std::string l = line(i);
            if (l.find("__") == std::string::npos) continue;
            equation e = read_equation(l);
            if (!e.ok) {
                fault("not an equation: " + l);
                return;
            }
            answers.push_back(solve(e, remainders));
        }
    }
    std::vector<long> shown(int i) const { return numbers_in(line(i)); }
};

// Works out the answers of p from its lines and checks its level's ranges.
void check_problem(checker& c) {
    // Modules with a layout of their own are taken apart by hand in the first branches; the last
    // branch reads equations and then checks ranges by module. Each branch must leave one answer
    // per field, in reading order, because the caller compares the count.
    const drill_problem& p = c.p;
    int m = p.module, level = p.level;
    const std::string first = c.line(0);
    // Both ends belong to the range. A value outside is only noted and the checks go on, so code
    // after it can't rely on the range.
    auto within = [&](long v, long lo, long hi, const char* what) {
        c.need(v >= lo && v <= hi, std::string(what) + " " + std::to_string(v) + " outside " +
                                       std::to_string(lo) + ".." + std::to_string(hi));
    };
    if (m == 1) {
        int stars = count_of(joined(p), '*');
        c.answers.push_back({stars, 0});
        // Here and below, such arrays hold one entry per level, read at level - 1. A module that
        // gains a level needs another entry in each of its arrays.
        const long lo[] = {1, 1, 1, 20, 50}, hi[] = {5, 10, 20, 50, 100};
        within(stars, lo[level - 1], hi[level - 1], "stars");
    } else if (m == 2 || m == 3) {
        // at() throws when the line shows no number, where [] would read past the end.
        long n = c.shown(0).at(0);
        c.answers.push_back({m == 2 ? n + 1 : n - 1, 0});
        const long tops[] = {10, 20, 100, 1000, 10000};
        // Both the shown and the asked number are held to the range. In module 3 a shown 0 is
        // therefore refused, as its answer would be -1.
        within(m == 2 ? n + 1 : n, 0, tops[level - 1], "number");
        within(m == 2 ? n : n - 1, 0, tops[level - 1], "number");
    } else if (m == 4) {
        // Three characters are cut from each end, so that the text starts and ends with a mark and
        // splits cleanly at each "---".
        std::string items = first.substr(3, first.size() - 6);
        std::vector<std::string> parts;
        for (size_t at = 0;;) {
            size_t next = items.find("---", at);
            // On the last mark next is npos; substr then stops at the end of the text, and the
            // loop ends only after that mark has been stored.
            parts.push_back(items.substr(at, next - at));
            if (next == std::string::npos) break;
            at = next + 3;
        }
        c.need(parts.size() == 5, "five marks on the line");
        int missing = -1;
        std::vector<long> value(parts.size(), 0);
        for (size_t i = 0; i < parts.size(); i++) {
            if (parts[i] == "__")
                missing = static_cast<int>(i);
            else
                value[i] = to_long(parts[i]);
        }
        c.need(missing >= 1 && missing <= 3, "an inner mark is missing");
        // The missing mark holds 0 in value, so the step must come from two others. For 10, 12,
        // __, 16, 18 missing is 2, the pair is 16 and 18, the step is 2 and the answer is 10 + 2 *
        // 2 = 14. Only a missing mark 3 spoils that pair, and then the first two serve.
        int known = missing == 3 ? 0 : 3; // two known marks side by side
        long step = value[known + 1] - value[known];
        c.answers.push_back({value[0] + missing * step, 0});
        const long tops[] = {20, 100, 100, 1000};
        within(value[4], 0, tops[level - 1], "last mark");
        if (level <= 2) c.need(step == 1, "step 1");
        if (level == 3) c.need(step == 2 || step == 5 || step == 10, "step 2, 5 or 10");
        if (level == 4) c.need(step == 10 || step == 100, "step 10 or 100");
    } else if (m == 5 || m == 6 || (m >= 25 && m <= 28)) {
        // Only the text from the colon on is read, so digits in the words before it are not taken
        // for part of the count.
        std::vector<long> n = numbers_in(first.substr(first.find(':')));
        c.need(n.size() == 2, "two numbers shown");
        long step = n[1] - n[0];
        // Ones for modules 5 and 6, tens for 25 and 26, hundreds for 27 and 28. Modules 6, 26 and
        // 28 count down, so their step is negative.
        long want = (m == 5 || m == 6) ? 1 : (m <= 26 ? 10 : 100);
        bool back = m == 6 || m == 26 || m == 28;
        c.need(step == (back ? -want : want), "step of the count");
        // The two shown numbers carry on for three fields: 30, 40 gives 50, 60, 70, and 500, 400
        // gives 300, 200, 100.
        for (int i = 1; i <= 3; i++)
            c.answers.push_back({n[1] + i * step, 0});
        long last = n[1] + 3 * step, top = 0, start = n[0];
        if (m == 5 || m == 6) {
            const long tops[] = {20, 120, 1000, 10000};
            top = tops[level - 1];
        } else if (m <= 26) {
            top = level == 3 ? 1000 : 100;
            if (level == 1) c.need(start % 10 == 0, "starts at a ten");
        } else {
            // A count ends four steps after its start, so one that starts at 1000 reaches 1000 +
            // 400.
            top = level == 3 ? 10000 : 1000 + 400;
            if (level == 1) c.need(start % 100 == 0 && start <= 1000, "starts at a hundred");
            if (level == 2) within(start, 100, 999, "3-digit start");
        }
        // The step is constant, so the two ends bound all five numbers. Taking the larger and the
        // smaller of them serves counts up and down alike.
        within(std::max(start, last), 0, top, "count");
        within(std::min(start, last), 0, top, "count");
    } else if (m == 7) {
        long s = c.shown(0).at(0);
        c.answers.push_back({s + 1, 0});
        // A stop at 39 makes the next number 40, so the answer always crosses into a new ten;
        // level 3 does the same for hundreds, as from 199 to 200.
        if (level <= 2) c.need(s % 10 == 9, "stops at _9");
        if (level == 3) c.need(s % 100 == 99, "stops at _99");
        within(s + 1, 1, level == 1 ? 120 : 1111, "next number");
    } else if (m >= 8 && m <= 10) {
        std::string left = first.substr(0, first.find(" = "));
        std::string right = first.substr(first.find(" = ") + 3);
        long n = to_long(left);
        // The shown terms are added and the gap to n is the answer: 352 = 300 + __ + 2 shows 302,
        // which leaves 50.
        long sum = 0;
        std::vector<long> terms = numbers_in(right);
        for (long t : terms)
            sum += t;
        c.answers.push_back({n - sum, 0});
        long place = m == 8 ? 1 : m == 9 ? 10 : 100;
        // Makes sure the gap is the place this module asks for. For 352 and place 10, 352 / 10 %
        // 10 * 10 is 50; had the ones been left out, the gap would be 2.
        c.need(n - sum == n / place % 10 * place, "the asked place's value");
        int digits = static_cast<int>(std::to_string(n).size());
        // Just one place is missing, and a zero place must be written out too: 405 has two other
        // terms when its ones are asked, 400 and 0.
        c.need(static_cast<int>(terms.size()) == digits - 1, "every place shown");
        // Module 10 asks for hundreds, so its levels start at three digits and there is one fewer
        // of them. That is also why its level with a zero digit is 3 and not 4.
        const int want_89[] = {2, 3, 4, 4, 6}, want_10[] = {3, 4, 4, 6};
        c.need(digits == (m == 10 ? want_10 : want_89)[level - 1], "digits of the level");
        bool zero_level = m == 10 ? level == 3 : level == 4;
        if (zero_level)
            c.need(std::to_string(n).substr(1).find('0') != std::string::npos, "a zero digit");
    } else if (m == 11) {
        std::string top = c.line(0), branches = c.line(2);
        c.need(c.line(1) == "     / \\", "branches drawn");
        std::regex two(R"(^\s*(__|[0-9,]+)   (__|[0-9,]+)$)");
        std::smatch b;
        c.need(std::regex_match(branches, b, two), "two branches: " + branches);
        std::string t = top.substr(top.find_first_not_of(' '));
        // -1 stands for the asked number; it can't clash with a shown one, since those are not
        // below 0.
        long whole = t == "__" ? -1 : to_long(t);
        long left = b[1] == "__" ? -1 : to_long(b[1]), right = b[2] == "__" ? -1 : to_long(b[2]);
        // An asked whole is the sum of its branches, an asked branch is the whole less the other
        // one: 10 over 4 and __ gives 6.
        long answer = whole < 0 ? left + right : whole - (left < 0 ? right : left);
        c.answers.push_back({answer, 0});
        long w = whole < 0 ? answer : whole;
        const long tops[] = {5, 10, 20, 100};
        within(w, 2, tops[level - 1], "whole");
        if (level <= 2) c.need(whole >= 0, "a branch is asked");
        // Testing the whole and the left branch is enough: if both are tens, the right branch,
        // their difference, is one too.
        if (level == 4) c.need(w % 10 == 0 && (left < 0 ? answer : left) % 10 == 0, "tens");
    } else if (m == 153) {
        long n = to_long(c.shown(0).at(0) ? std::to_string(c.shown(0).at(0)) : "0");
        long f = c.shown(1).at(0);
        std::string digits = std::to_string(f);
        // A multiplier of several digits asks for one partial product per digit, from the ones
        // upwards, and then the full product. 23 x 45 gives 23 * 5 = 115, 23 * 40 = 920 and 1035.
        // With one digit the partial product would be the full one, so it is not asked twice.
        if (digits.size() > 1)
            for (size_t i = 0; i < digits.size(); i++) {
                long d = digits[digits.size() - 1 - i] - '0';
                long place = 1;
                for (size_t j = 0; j < i; j++)
                    place *= 10;
                c.answers.push_back({n * d * place, 0});
            }
        c.answers.push_back({n * f, 0});
        const size_t top_digits[] = {2, 2, 3, 3}, bottom_digits[] = {1, 2, 2, 3};
        c.need(std::to_string(n).size() == top_digits[level - 1], "top digits");
        c.need(digits.size() == bottom_digits[level - 1], "bottom digits");
        c.need(c.line(1)[0] == 'x', "times sign");
    } else {
        // Every other drill is a line of arithmetic per field.
        bool remainders = p.form == form_remainder;
        // The form is taken from the problem because read_equation gives the same result with or
        // without a remainder.
        c.equations(remainders);
        equation e;
        // The first line that reads as an equation supplies a and b for the checks below. A
        // picture above it is skipped, and the modules that show tables or several steps take
        // their numbers from the lines again.
        for (int i = 0; i < p.lines && !e.ok; i++)
            e = read_equation(c.line(i));
        if (!e.ok) return;
        // -1 marks a field here as well; only the missing factor problems have one on the left or
        // right.
        long a = e.left == "__" ? -1 : to_long(e.left);
        long b = e.right == "__" ? -1 : to_long(e.right);
        long k = 0;
        // Modules 41 and 42 both add 2, to even and to odd starts. From 43 to 45 the number is m -
        // 40, giving 3 to 5; module 46 adds 5 again, to starts ending in 0 or 5, so from there it
        // is m - 41, up to 9 for module 50.
        if (m >= 41 && m <= 50) k = m == 41 || m == 42 ? 2 : m <= 45 ? m - 40 : m - 41;
        if (m >= 61 && m <= 69) k = 10 * (m - 60);
        // The same pattern for taking away: 81 to 84 give 2 to 5, 85 repeats 5, and 86 to 89 give
        // 6 to 9.
        if (m >= 81 && m <= 89) k = m <= 84 ? m - 79 : m - 80;
        if (m >= 101 && m <= 109) k = 10 * (m - 100);
        if (m == 21) {
            c.need(count_of(first, '*') == a + b, "stars for both parts");
            const long tops[] = {5, 10, 20};
            within(a + b, 2, tops[level - 1], "sum");
        } else if (m == 22) {
            // Crossed out stars are drawn as X and no longer count as stars: 7 - 3 shows 4 stars
            // and 3 X.
            c.need(count_of(first, '*') == a - b && count_of(first, 'X') == b, "crossed out");
            const long tops[] = {5, 10, 20};
            within(a, 2, tops[level - 1], "start");
        } else if (m == 23 || m == 24) {
            // The last line is the one being asked. Its second number is the table, both as a
            // factor and as a divisor.
            std::vector<long> t = numbers_in(c.line(p.lines - 1));
            long table = m == 23 ? t[1] : t[1];
            const std::vector<std::vector<long>> tables = {
                {2, 5, 10}, {3, 4}, {6, 7}, {8, 9}, {11, 12}};
            const auto& allowed = tables[level - 1];
            c.need(std::find(allowed.begin(), allowed.end(), table) != allowed.end(), "table");
            // The lines above are the table's earlier lines, filled in right.
            for (int i = 0; i + 1 < p.lines; i++) {
                // Line i belongs to the multiplier i + 1. In the table of 7 the third line must be
                // 3 x 7 = 21 in module 23, or 21 / 7 = 3 in module 24.
                std::vector<long> n = numbers_in(c.line(i));
                if (m == 23)
                    c.need(n[0] == i + 1 && n[2] == n[0] * n[1], "earlier line " + c.line(i));
                else
                    c.need(n[0] == (i + 1) * n[1] && n[2] == i + 1, "earlier line " + c.line(i));
            }
        } else if (m >= 41 && m <= 50) {
            c.need(e.op == "+" && b == k, "adds the module's number");
            if (m == 41) c.need(a % 2 == 0, "even start");
            if (m == 42) c.need(a % 2 == 1, "odd start");
            if (m == 46) {
                c.need(a % 5 == 0, "start ends in 0 or 5");
                const long tops[] = {20, 100, 1000};
                within(a, 0, tops[level - 1], "start");
            } else {
                if (level == 1) within(a, 0, 10, "start");
                // The leading 0 is a filler that keeps the indexing by level - 1, since level 1
                // limits the start and not the sum.
                const long sums[] = {0, 20, 100, 1000};
                if (level > 1) within(a + b, 0, sums[level - 1], "sum");
            }
        } else if (m >= 61 && m <= 69) {
            c.need(e.op == "+" && b == k, "adds the module's tens");
            if (level == 1) within(a, 0, 9, "start");
            if (level == 2) within(a + b, 0, 99, "sum");
            if (level == 3) {
                // Together the two ranges force the sum over the hundred from a start below it, as
                // in 70 + 60 = 130.
                within(a + b, 100, 199, "sum");
                within(a, 0, 99, "start");
            }
            if (level == 4) within(a, 0, 999, "start");
        } else if (m == 70 || m == 110) {
            std::vector<long> whole = c.shown(0);
            long x = whole[0], y = whole[1];
            c.need(c.answers.size() == 2 && c.answers[1].value == (m == 70 ? x + y : x - y),
                   "the two steps make the whole sum");
            // The first step uses only the tens of y, which y / 10 * 10 yields by dropping the
            // ones: 47 + 25 goes by 47 + 20 = 67 to 72.
            c.need(c.answers[0].value == (m == 70 ? x + y / 10 * 10 : x - y / 10 * 10),
                   "the tens first");
            within(y, 11, 99, "second number");
            if (level <= 2) within(x, 10, 99, "first number");
            if (level == 3) within(x, 100, 999, "first number");
            if (m == 70 && level == 1) c.need(x % 10 + y % 10 < 10 && x + y < 100, "no carry");
            if (m == 70 && level == 2) c.need(x % 10 + y % 10 >= 10, "a carry");
            if (m == 110) c.need(x >= y, "no answer below 0");
            // Ones are compared alone: 58 - 27 needs no regrouping because 8 >= 7, while 52 - 27
            // belongs to level 2 because 2 < 7.
            if (m == 110 && level == 1) c.need(x % 10 >= y % 10, "no regrouping");
            if (m == 110 && level == 2) c.need(x % 10 < y % 10, "regrouping");
        } else if (m >= 81 && m <= 89) {
            c.need(e.op == "-" && b == k && a >= k, "takes the module's number, not below 0");
            if (m == 85) {
                c.need(a % 5 == 0, "start ends in 0 or 5");
                const long tops[] = {20, 100, 1000};
                within(a, 5, tops[level - 1], "start");
            } else {
                const long tops[] = {10, 20, 100, 1000};
                within(a, k, tops[level - 1], "start");
            }
        } else if (m >= 101 && m <= 109) {
            c.need(e.op == "-" && b == k && a >= k, "takes the module's tens, not below 0");
            // The limit k + 90 keeps the answer at 90 or less: taking 30 may start at 120 at most.
            if (level == 1) c.need(a % 10 == 0 && a <= k + 90, "start a ten");
            if (level == 2) within(a, k, 99, "start");
            if (level == 3) within(a, 100, 199, "start");
            if (level == 4) within(a, k, 999, "start");
        } else if (m >= 121 && m <= 131) {
            long f = m - 121;
            c.need(e.op == "x", "a product");
            // Module 121 could not ask for a factor, since 0 x __ = 0 fits every number and solve
            // would divide by 0. Modules 121 and 122 keep to the check of the other factor
            // instead.
            if (level == 4 && m >= 123) {
                c.need(e.left == "__" || e.right == "__", "a missing factor");
                c.need((e.left == "__" ? b : a) == f, "the module's factor shown");
                within(c.answers.at(0).value, 1, 10, "missing factor");
            } else {
                c.need(a == f || b == f, "the module's factor");
                // The module's factor may stand on either side; in 7 x 7 both are the same and
                // either choice is right.
                long other = a == f ? b : a;
                const long tops3[] = {10, 100, 1000}, tops4[] = {5, 10, 12};
                within(other, 0, (m <= 122 ? tops3 : tops4)[level - 1], "other factor");
            }
        } else if (m == 132) {
            const long lo[] = {0, 0, 0, 6}, hi[] = {5, 10, 12, 9};
            within(a, lo[level - 1], hi[level - 1], "factor");
            within(b, lo[level - 1], hi[level - 1], "factor");
        } else if (m >= 141 && m <= 150) {
            c.need(b == (m == 150 ? 100 : 10 * (m - 140)), "times the module's tens");
            const long lo[] = {1, 10, 10, 100}, hi[] = {9, 20, 99, 999};
            within(a, lo[level - 1], hi[level - 1], "n");
        } else if (m == 151) {
            // Each number is split into its unit and a single digit: at level 3, 300 x 40 has
            // units 100 and 10 and rests on the fact 3 x 4.
            long ua = level >= 3 ? 100 : 10, ub = level == 4 ? 100 : 10;
            long top = level == 1 ? 5 : 9;
            c.need(a % ua == 0 && b % ub == 0, "n0 and n00");
            within(a / ua, 1, top, "first fact");
            within(b / ub, 1, top, "second fact");
        } else if (m == 152) {
            std::vector<long> whole = c.shown(0);
            long n = whole[0], f = whole[1];
            c.need(c.answers.size() == 3 && c.answers[2].value == n * f, "the parts make it");
            // How the product is split is left open; only the total counts. For 14 x 6 the parts
            // 60 and 24 pass because they make 84.
            c.need(c.answers[0].value + c.answers[1].value == n * f, "two parts");
            within(n, 11, 99, "2-digit number");
            if (level <= 2) within(f, 2, level == 1 ? 5 : 9, "multiplier");
            if (level == 3) within(f, 11, 99, "2-digit multiplier");
        } else if (m >= 161 && m <= 170) {
            long divisor = m - 160;
            c.need(e.op == "/" && b == divisor, "divides by the module's number");
            long q = c.answers.at(0).value;
            if (m == 161) {
                const long tops[] = {10, 100, 1000};
                within(a, 0, tops[level - 1], "dividend");
            } else if (level == 4) {
                c.need(p.form == form_remainder, "remainder form");
                // A remainder of 0 is allowed here, unlike at level 4 of module 172, where it must
                // be at least 1.
                within(c.answers.at(0).remainder, 0, divisor - 1, "remainder");
            } else {
                c.need(a % divisor == 0, "a whole quotient");
                const long tops[] = {5, 10, 12};
                within(q, 0, tops[level - 1], "quotient");
            }
        } else if (m == 171) {
            const long lo[] = {1, 1, 1, 6}, hi[] = {5, 10, 12, 9};
            within(b, lo[level - 1], hi[level - 1], "divisor");
            c.need(a % b == 0, "a whole quotient");
        } else if (m == 172) {
            c.need(b % 10 == 0 && b > 0, "divides by a ten");
            if (level == 1) c.need(b == 10 && a % 10 == 0, "n0 / 10");
            // 240 / 60 is the fact 24 / 6 with a zero on both sides, so the quotient is one digit;
            // at level 3, 2400 / 60 gives 40, a whole ten.
            if (level == 2) c.need(a % b == 0 && a / b <= 9, "(fact x 10) / n0");
            if (level == 3) c.need(a % b == 0 && (a / b) % 10 == 0, "(fact x 100) / n0");
            if (level == 4) {
                c.need(p.form == form_remainder, "remainder form");
                within(c.answers.at(0).remainder, 1, b - 1, "remainder");
            }
        }
    }
}

// Kept by hand for groups 1 to 9. The next test compares its length with the counts per group, so
// a new module has to be entered in both places.
const int16_t all_modules[] = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  21,  22,  23,  24,  25,  26,  27,  28,
    41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  61,  62,  63,  64,  65,  66,  67,  68,  69,
    70,  81,  82,  83,  84,  85,  86,  87,  88,  89,  101, 102, 103, 104, 105, 106, 107, 108, 109,
    110, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 141, 142, 143, 144, 145, 146,
    147, 148, 149, 150, 151, 152, 153, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172};

TEST(DrillProblems, EveryModuleOfGroupsOneToTenIsADrill) {
    // Exactly the modules of groups 1 to 10 that the catalogue holds; those
    // of group 10 (181 to 199) have their own test of their problems.
    const int counts[] = {11, 8, 10, 10, 9, 10, 12, 13, 12, 19};
    int found = 0;
    for (int m = 1; m <= 200; m++) {
        // Each group owns twenty numbers: 41 to 60 are group index 2, at positions 1 to 20, and
        // only the first counts[2] of them exist.
        int group = (m - 1) / 20, position = m - 20 * group;
        bool exists = group < 10 && position <= counts[group];
        EXPECT_EQ(find_drill(static_cast<int16_t>(m)) != nullptr, exists) << m;
        found += exists;
    }
    EXPECT_EQ(found, static_cast<int>(std::size(all_modules)) + counts[9]);
    EXPECT_EQ(find_drill(0), nullptr);
    EXPECT_NE(find_drill(201), nullptr);
    EXPECT_EQ(find_drill(267), nullptr);
}

TEST(DrillProblems, AnswersWorkedOutFromTheScreenAndRangesOfEveryLevel) {
    for (int16_t m : all_modules) {
        const drill_info* d = find_drill(m);
        ASSERT_NE(d, nullptr) << m;
        for (int16_t level = 1; level <= d->levels; level++) {
            for (int seed = 0; seed < 4; seed++) {
                drill_rng rng;
                // Module, level and seed each have their own digits, so no two sets share a seed:
                // module 43, level 2, seed 3 gives 43023. The values are fixed, so a failure comes
                // back on every run.
                seed_rng(rng, 1000u * m + 10u * level + seed);
                drill_problem set[drill_max_set];
                ASSERT_EQ(make_set(m, level, drill_max_set, rng, set), drill_max_set);
                for (const drill_problem& p : set) {
                    SCOPED_TRACE("module " + std::to_string(m) + " level " + std::to_string(level) +
                                 "\n" + joined(p));
                    ASSERT_EQ(p.module, m);
                    ASSERT_EQ(p.level, level);
                    // A new checker for each problem, since answers and faults only ever grow.
                    checker c{p, {}, {}};
                    check_problem(c);
                    for (const std::string& f : c.faults)
                        ADD_FAILURE() << f;
                    // This has to stop the test, because the loop below reads an answer for every
                    // field.
                    ASSERT_EQ(static_cast<int>(c.answers.size()), p.fields);
                    for (int f = 0; f < p.fields; f++) {
                        EXPECT_EQ(p.answer[f].value, c.answers[f].value) << "field " << f;
                        EXPECT_EQ(p.answer[f].remainder, c.answers[f].remainder) << "field " << f;
                    }
                    // Stops at the first bad problem; one cause would otherwise repeat its message
                    // through many sets.
                    if (!c.faults.empty() || testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

TEST(DrillProblems, FieldsAreTheMarksOfTheLinesInReadingOrder) {
    drill_rng rng;
    seed_rng(rng, 7);
    drill_problem set[3];
    ASSERT_EQ(make_set(152, 2, 3, rng, set), 3);
    for (const drill_problem& p : set) {
        ASSERT_EQ(p.fields, 3);
        EXPECT_EQ(p.lines, 4);
        EXPECT_EQ(p.field_line[0], 1);
        EXPECT_EQ(p.field_line[1], 2);
        EXPECT_EQ(p.field_line[2], 3);
    }
    ASSERT_EQ(make_set(5, 2, 1, rng, set), 1);
    EXPECT_EQ(set[0].fields, 3);
    EXPECT_EQ(set[0].field_line[2], 0); // three fields on one line
}

TEST(DrillProblems, NoRepeatUntilTheLevelHasNoNewProblem) {
    // Multiply by 2 at level 2: 0..10 beside the 2, on either side, one fact
    // whichever side (7 x 2 is 2 x 7): 11 facts, of which 0 x 2 and 1 x 2 are
    // trivial and asked at most 6 times in 30. The 9 others come first, each
    // once, and again only after all of them.
    drill_rng rng;
    seed_rng(rng, 11);
    drill_problem set[30];
    ASSERT_EQ(make_set(123, 2, 30, rng, set), 30);
    auto other = [](const drill_problem& p) { return p.a; };
    std::vector<long> facts;
    int trivial = 0;
    for (const drill_problem& p : set) {
        if (other(p) <= 1)
            trivial++;
        else
            facts.push_back(other(p));
    }
    EXPECT_LE(trivial, 6);
    // At most 6 trivial ones in 30 leave 24, enough for two rounds of 9. The check must stop the
    // test, or the iterators below could run past the end.
    ASSERT_GE(facts.size(), 18u);
    // Nine different values among the first nine mean that no fact came twice before all had been
    // asked; the second nine are held to the same rule.
    std::set<long> first(facts.begin(), facts.begin() + 9);
    EXPECT_EQ(first.size(), 9u);
    std::set<long> second(facts.begin() + 9, facts.begin() + 18);
    EXPECT_EQ(second.size(), 9u);
}

TEST(DrillProblems, TablesGoLineByLineAndALongerSetTakesAnotherTable) {
    drill_rng rng;
    seed_rng(rng, 5);
    drill_problem set[20];
    ASSERT_EQ(make_set(23, 1, 20, rng, set), 20);
    for (int i = 0; i < 20; i++) {
        std::vector<long> n = numbers_in(set[i].line[set[i].lines - 1]);
        // Problem i asks line i % 10 + 1 and shows the lines before it. After ten problems the
        // table is done and the count starts over, so problem 10 opens another table.
        EXPECT_EQ(n[0], i % 10 + 1) << set[i].line[set[i].lines - 1];
        EXPECT_EQ(set[i].lines, i % 10 + 1);
    }
    EXPECT_NE(numbers_in(set[0].line[0])[1], numbers_in(set[10].line[0])[1]);
}

TEST(DrillProblems, WatchStopsRiseThroughTheRange) {
    drill_rng rng;
    seed_rng(rng, 3);
    drill_problem set[15];
    ASSERT_EQ(make_set(7, 2, 15, rng, set), 15);
    // Neighbours may be equal, so the check after the loop asks for a real rise from first to
    // last; a set of equal stops would pass the loop alone.
    for (int i = 1; i < 15; i++)
        EXPECT_LE(set[i - 1].a, set[i].a);
    EXPECT_LT(set[0].a, set[14].a);
}

TEST(DrillProblems, SameSeedSameSetAndRefusals) {
    drill_rng one, two;
    seed_rng(one, 42);
    seed_rng(two, 42);
    drill_problem a[10], b[10];
    ASSERT_EQ(make_set(43, 3, 10, one, a), 10);
    ASSERT_EQ(make_set(43, 3, 10, two, b), 10);
    for (int i = 0; i < 10; i++)
        EXPECT_STREQ(a[i].line[0], b[i].line[0]);
    EXPECT_EQ(make_set(12, 1, 10, one, a), 0); // no such module
    EXPECT_EQ(make_set(43, 5, 10, one, a), 0); // no such level
    EXPECT_EQ(make_set(43, 0, 10, one, a), 0);
}

TEST(DrillLevels, SavedLevelDefaultsAndSetSizes) {
    // Level 0 yields the module's default, as do a negative level and one the module lacks; a
    // level it does have is kept.
    EXPECT_EQ(drill_start_level(123, 0), 2);
    EXPECT_EQ(drill_start_level(123, 4), 4);
    EXPECT_EQ(drill_start_level(123, 5), 2); // not a level of the module
    EXPECT_EQ(drill_start_level(142, 0), 1);
    EXPECT_EQ(drill_start_level(10, 0), 1);
    EXPECT_EQ(drill_start_level(23, -3), 1);
    char text[64];
    drill_level_text(123, 2, text, sizeof text);
    EXPECT_STREQ(text, "Level 2: 0-10");
    // The buffer still holds the text from the call before, so an unknown level must overwrite it
    // with an empty one.
    drill_level_text(123, 5, text, sizeof text);
    EXPECT_STREQ(text, "");
    // Sizes from 3 to 50 are kept and others become 10; both edges are tried from either side.
    EXPECT_EQ(drill_set_size(0), 10);
    EXPECT_EQ(drill_set_size(2), 10);
    EXPECT_EQ(drill_set_size(3), 3);
    EXPECT_EQ(drill_set_size(50), 50);
    EXPECT_EQ(drill_set_size(51), 10);
    for (int16_t m : all_modules) {
        const drill_info* d = find_drill(m);
        for (int level = 1; level <= d->levels; level++) {
            ASSERT_NE(d->level_name[level - 1], nullptr) << m;
            // Strictly less, which leaves room for the closing null in a buffer of that size.
            EXPECT_LT(std::string(d->level_name[level - 1]).size(),
                      static_cast<size_t>(drill_level_name_size))
                << m;
        }
        EXPECT_TRUE(d->default_level >= 1 && d->default_level <= d->levels) << m;
    }
}

} // namespace
