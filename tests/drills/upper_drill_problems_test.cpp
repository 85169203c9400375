// The drills of larger numbers, percent, money and measures, every module at
// every level over many seeds: each problem is read back from the lines the
// child sees, its answers worked out here from those lines alone (exactly, as
// fractions), and its numbers checked against the ranges of its level.
#include "../support/exact_fraction.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- exact numbers ----

frac add(frac x, frac y) {
    // Cross-multiplying needs no common denominator first: 1/2 + 1/4 hands 6 and 8 to frac_of.
    // Later checks read d == 1 as "a whole number", so they count on frac_of giving lowest terms.
    return frac_of(x.n * y.d + y.n * x.d, x.d * y.d);
}
frac sub(frac x, frac y) {
    return frac_of(x.n * y.d - y.n * x.d, x.d * y.d);
}
frac mul(frac x, frac y) {
    return frac_of(x.n * y.n, x.d * y.d);
}
bool less(frac x, frac y) {
    // Comparing the cross products keeps the test exact, with no division, but it holds only while
    // both denominators are positive.
    return x.n * y.d < y.n * x.d;
}

// n / d rounded to `places` places, a half away from 0.
frac rounded(long long n, long long d, int places) {
    // Works on the size of n alone and puts the sign back last, so that halves go away from 0 on
    // both sides. For -1/8 to 2 places, top is 100, q is 12 with 4 left over, and 2 x 4 >= 8 lifts
    // q to 13: the result is -13/100. d must be positive.
    long long scale = 1;
    for (int i = 0; i < places; i++)
        scale *= 10;
    long long top = (n < 0 ? -n : n) * scale;
    long long q = top / d;
    if (2 * (top % d) >= d) q++;
    return frac_of(n < 0 ? -q : q, scale);
}

// Takes out the thousands commas and nothing else; a sign or a decimal point stays for the caller
// to deal with.
std::string digits_only(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ',') out += c;
    return out;
}

// "12.5", "-0.45", "1,234" as a fraction; the places of its decimals.
frac decimal_of(const std::string& text, int* places = nullptr) {
    std::string s = digits_only(text);
    // The sign is set aside and applied to the finished fraction, because in "-0.45" the whole
    // part is 0 and could not carry it.
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s = s.substr(1);
    size_t point = s.find('.');
    std::string whole = point == std::string::npos ? s : s.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : s.substr(point + 1);
    // The whole part starts n, and each decimal then shifts it one place: "12.5" goes from 12/1 to
    // 125/10. A text that starts with the point counts as 0 before it.
    long long d = 1, n = whole.empty() ? 0 : std::stoll(whole);
    for (char c : decimals) {
        n = n * 10 + (c - '0');
        d *= 10;
    }
    // Counts the decimals as written, so "2.50" has 2 places even though its value needs one. The
    // level checks are about what the child sees, which the fraction no longer tells.
    if (places) *places = static_cast<int>(decimals.size());
    return frac_of(negative ? -n : n, d);
}

// "3/4" or a decimal.
frac number_of(const std::string& text) {
    size_t slash = text.find('/');
    if (slash == std::string::npos) return decimal_of(text);
    // Top and bottom go straight to stoll, without the comma handling that decimal_of gives plain
    // numbers.
    return frac_of(std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1)));
}

long long cents_of(const std::string& money) {
    // Skips the dollar sign, then scales to cents: "$4.35" becomes 435. The integer division is
    // exact for amounts of up to two decimals and would cut off further ones.
    frac f = decimal_of(money.substr(1));
    return f.n * 100 / f.d;
}

// ---- what a problem shows and what it asks ----

struct worked {
    // One answer per field of the problem, in the order of the fields. The remainders stay empty
    // except for division with remainders, and the caller reads an empty list as 0.
    std::vector<frac> answers;
    std::vector<long long> remainders;
    int16_t form = form_whole;
    int16_t round_places = 0;
    bool fraction_shown = false; // the answer of as shown is written as a fraction
};

// The line matched against the form; the match holds on to a copy of the
// line until the next call.
std::smatch must_match(const std::string& line, const std::regex& form) {
    // A std::smatch keeps iterators into the string it matched, so the string has to outlive this
    // call. Being static it does, but the next call overwrites it: take what is needed from one
    // match before asking for another.
    static std::string kept;
    kept = line;
    std::smatch m;
    // EXPECT rather than ASSERT, since ASSERT works only in functions returning void. After a
    // failed match the groups are empty, and a caller that passes one to stoll ends in an
    // exception, which the test also reports as a failure.
    EXPECT_TRUE(std::regex_match(kept, m, form)) << "line: \"" << kept << "\"";
    return m;
}

int digit_count(long long n) {
    int d = 1;
    // Drops the sign first and starts the count at 1, so 0 has one digit and -45 has two.
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        d++;
    return d;
}

bool between(long long v, long long lo, long long hi) {
    return v >= lo && v <= hi;
}

// Group 1 is the first number, group 2 the sign between them, group 3 the second number. The
// spaces around the sign are what tell a minus from the sign of a negative number.
const std::regex two_numbers(R"((-?[\d,.]+) ([-+x/]) (-?[\d,.]+) = __)");

worked add_or_take(const drill_problem& p, bool take) {
    std::smatch m = must_match(p.line[0], two_numbers);
    int px = 0, py = 0;
    // The places are collected along with the values because level 4 is judged by how many
    // decimals are written, not by the value.
    frac x = decimal_of(m[1], &px), y = decimal_of(m[3], &py);
    EXPECT_EQ(m[2].str(), take ? "-" : "+");
    worked w;
    w.answers = {take ? sub(x, y) : add(x, y)};
    if (p.level == 4) {
        w.form = form_decimal;
        // Decimals of different places: 1 and 2.
        EXPECT_EQ(std::set<int>({px, py}), (std::set<int>{1, 2})) << p.line[0];
        if (take) {
            // The difference has to stay above 0, even where the number taken away has more
            // decimals.
            EXPECT_TRUE(less(y, x)) << p.line[0];
        }
        return w;
    }
    // Below level 4 both numbers are meant to be whole, with d equal to 1, so the tops alone are
    // the numbers.
    long long a = x.n, b = y.n;
    // A row for each of levels 1 to 3: the digits of the first number, then of the second. Level 3
    // adds a four-digit number to a five-digit one.
    static const int add_digits[3][2] = {{3, 3}, {4, 4}, {5, 4}};
    if (!take) {
        EXPECT_EQ(digit_count(a), add_digits[p.level - 1][0]) << p.line[0];
        EXPECT_EQ(digit_count(b), add_digits[p.level - 1][1]) << p.line[0];
    } else {
        EXPECT_EQ(digit_count(a), p.level == 1 ? 3 : p.level == 2 ? 4 : 5) << p.line[0];
        // Keeps the answer above 0. The size of the second number is not tied to the level beyond
        // this.
        EXPECT_LT(b, a);
        if (p.level == 2) {
            // Level 2 needs a 0 in the tens or the hundreds of the first number, so there is a
            // zero to borrow across: 4,052 passes by its hundreds, 4,152 would fail.
            EXPECT_TRUE(a / 10 % 10 == 0 || a / 100 % 10 == 0) << p.line[0];
        }
    }
    return w;
}

worked times(const drill_problem& p) {
    std::smatch m = must_match(p.line[0], two_numbers);
    int px = 0, py = 0;
    frac x = decimal_of(m[1], &px), y = decimal_of(m[3], &py);
    worked w;
    w.answers = {mul(x, y)};
    if (p.level >= 4) {
        w.form = form_decimal;
        EXPECT_EQ(px, 1) << p.line[0];
        // Both decimal levels have one decimal in the first factor; level 4 multiplies it by a
        // whole number, level 5 by another number with one decimal.
        EXPECT_EQ(py, p.level == 4 ? 0 : 1) << p.line[0];
        if (p.level == 4) {
            EXPECT_TRUE(between(y.n, 2, 9)) << p.line[0];
        }
        return w;
    }
    // Digits of the two factors at levels 1 to 3, the longer or equal one first: 47 x 6, 47 x 36,
    // 147 x 36.
    static const int digits[3][2] = {{2, 1}, {2, 2}, {3, 2}};
    EXPECT_EQ(digit_count(x.n), digits[p.level - 1][0]) << p.line[0];
    EXPECT_EQ(digit_count(y.n), digits[p.level - 1][1]) << p.line[0];
    return w;
}

worked divide(const drill_problem& p) {
    worked w;
    if (p.level == 4) {
        // Level 4 has its own line form, because the wording tells the child how far to carry the
        // quotient, so two_numbers would not match it.
        static const std::regex form(R"(([\d,]+) / (\d+) = __   to 2 places)");
        std::smatch m = must_match(p.line[0], form);
        long long a = std::stoll(digits_only(m[1])), b = std::stoll(m[2]);
        w.form = form_decimal;
        w.round_places = 2;
        w.answers = {rounded(a, b, 2)};
        // A remainder here means the quotient goes on past two places. 15 / 4 = 3.75 leaves 1500 %
        // 4 = 0 and would fail; 15 / 7 leaves 2 and passes.
        EXPECT_NE(a * 100 % b, 0) << p.line[0]; // a quotient to round
        return w;
    }
    std::smatch m = must_match(p.line[0], two_numbers);
    long long a = std::stoll(digits_only(m[1])), b = std::stoll(digits_only(m[3]));
    w.form = form_remainder;
    // Quotient and remainder are kept apart: 137 / 5 gives 27 and 2. A division that comes out
    // even still stores its remainder, as 0.
    w.answers = {frac_of(a / b, 1)};
    w.remainders = {a % b};
    EXPECT_EQ(digit_count(a), p.level == 1 ? 3 : 4) << p.line[0];
    EXPECT_EQ(digit_count(b), p.level == 3 ? 2 : 1) << p.line[0];
    return w;
}

worked compare(const drill_problem& p, bool greater) {
    // The two numbers are taken as any text without spaces, since they may be whole, negative,
    // decimal or a fraction depending on the level; number_of sorts that out.
    static const std::regex form(R"(Which is (greater|less)\?   (\S+)    (\S+)    __)");
    std::smatch m = must_match(p.line[0], form);
    EXPECT_EQ(m[1].str(), greater ? "greater" : "less");
    std::string xs = m[2], ys = m[3];
    frac x = number_of(xs), y = number_of(ys);
    // Equal values have no right answer to type. The test is on values, so 1/2 beside 0.5 fails as
    // well.
    EXPECT_TRUE(less(x, y) || less(y, x)) << "no equal pair: " << p.line[0];
    bool x_wins = greater ? less(y, x) : less(x, y);
    worked w;
    w.form = form_as_shown;
    w.answers = {x_wins ? x : y};
    // The answer has to be given back in the form of the winning number, so this looks at its
    // text; the value alone cannot tell 1/2 from 0.5.
    w.fraction_shown = (x_wins ? xs : ys).find('/') != std::string::npos;
    bool fx = xs.find('/') != std::string::npos, fy = ys.find('/') != std::string::npos;
    bool dx = xs.find('.') != std::string::npos, dy = ys.find('.') != std::string::npos;
    switch (p.level) {
    case 1:
        EXPECT_TRUE(!fx && !fy && !dx && !dy && x.n > 0 && y.n > 0 && x.n <= 1000000 &&
                    y.n <= 1000000)
            << p.line[0];
        break;
    case 2:
        EXPECT_TRUE(dx && dy && !fx && !fy) << p.line[0];
        break;
    case 3:
        EXPECT_TRUE(fx && fy && less(x, frac_of(1, 1)) && less(y, frac_of(1, 1))) << p.line[0];
        break;
    case 4:
        EXPECT_TRUE(!fx && !fy && !dx && !dy && (x.n < 0 || y.n < 0)) << p.line[0];
        break;
    default:
        // Exactly one of the two has a slash and exactly one has a decimal point, so a fraction
        // beside a whole number does not pass.
        EXPECT_TRUE(fx != fy && dx != dy) << p.line[0];
        break;
    }
    return w;
}

worked expanded(const drill_problem& p) {
    worked w;
    // Level 5 runs the other way round: the parts are shown and the child types the number they
    // add up to, so there is one answer instead of one per digit.
    if (p.level == 5) {
        static const std::regex form(R"((.*) = __)");
        std::smatch m = must_match(p.line[0], form);
        std::string parts = m[1];
        long long sum = 0;
        std::set<int> places;
        static const std::regex part(R"([\d,]+)");
        for (std::sregex_iterator i(parts.begin(), parts.end(), part), end; i != end; ++i) {
            long long v = std::stoll(digits_only(i->str()));
            sum += v;
            // place grows to the largest power of ten within v, so v % place is what follows the
            // leading digit. 4,000 leaves 0; 450 has place 100, leaves 50 and fails.
            long long place = 1;
            while (v / place >= 10)
                place *= 10;
            EXPECT_EQ(v % place, 0) << "one digit a part: " << p.line[0];
            // insert reports false for a digit count already seen, which catches two parts in the
            // same place, such as 400 and 300. The order of the parts is left free.
            EXPECT_TRUE(places.insert(digit_count(v)).second) << p.line[0];
        }
        w.answers = {frac_of(sum, 1)};
        // With one part per place, fewer parts than digits means a 0 in the sum: 4,000 + 50 + 3 is
        // 4,053, three parts for four digits.
        EXPECT_LT(static_cast<int>(places.size()), digit_count(sum)) << "a 0 place: " << p.line[0];
        return w;
    }
    // The pattern accepts one blank or more; whether their number is right comes out later, when
    // p.fields is compared with the number of answers.
    static const std::regex form(R"(([\d,.]+) =( __)( \+ __)*)");
    std::smatch m = must_match(p.line[0], form);
    int places = 0;
    frac n = decimal_of(m[1], &places);
    std::string digits = digits_only(m[1].str());
    int whole_digits = static_cast<int>(digits.find('.') == std::string::npos ? digits.size()
                                                                               : digits.find('.'));
    for (size_t i = 0; i < digits.size(); i++) {
        // A 0 digit gets no blank, so it must add no answer, or the later answers would be matched
        // to the wrong fields.
        if (digits[i] == '.' || digits[i] == '0') continue;
        // at is the power of ten of this digit. In "40.52" whole_digits is 2, so the 4 gets 1. The
        // point takes up an index of its own, so the 5 at index 3 gets -1 and the 2 at index 4
        // gets -2: the answers are 40, 5/10 and 2/100.
        int at = static_cast<int>(i) < whole_digits ? whole_digits - 1 - static_cast<int>(i)
                                                    : whole_digits - static_cast<int>(i);
        long long num = digits[i] - '0', den = 1;
        for (int k = 0; k < at; k++)
            num *= 10;
        for (int k = 0; k > at; k--)
            den *= 10;
        w.answers.push_back(frac_of(num, den));
    }
    if (p.level == 4) w.form = form_decimal;
    bool zero = digits.find('0') != std::string::npos;
    switch (p.level) {
    case 1:
        EXPECT_EQ(digits.size(), 3u) << p.line[0];
        break;
    case 2:
        EXPECT_TRUE(digits.size() == 4 && zero) << p.line[0];
        break;
    case 3:
        EXPECT_TRUE(digits.size() == 6 && zero) << p.line[0];
        break;
    default:
        EXPECT_TRUE(places >= 1) << p.line[0];
        break;
    }
    (void)n;
    return w;
}

worked rounding(const drill_problem& p) {
    static const std::regex form(R"(Round ([\d,.]+) to the nearest (\w+): __)");
    std::smatch m = must_match(p.line[0], form);
    int places = 0;
    frac n = decimal_of(m[1], &places);
    // Places to keep, counted from the decimal point: positive to its right, negative to its left.
    // A word that is not here makes at() throw.
    static const std::map<std::string, int> to = {
        {"ten", -1}, {"hundred", -2}, {"thousand", -3}, {"tenth", 1}, {"hundredth", 2}};
    int keep = to.at(m[2]);
    worked w;
    if (keep > 0) {
        w.form = form_decimal;
        w.round_places = static_cast<int16_t>(keep);
        w.answers = {rounded(n.n, n.d, keep)};
        // More decimals have to be written than are kept, so that there is something to round off.
        EXPECT_TRUE(p.level == 4 && places > keep) << p.line[0];
        return w;
    }
    long long unit = keep == -1 ? 10 : keep == -2 ? 100 : 1000;
    // Rounds the count of units, then scales back. 2,547 to the nearest hundred is 25 hundreds
    // with 47 left, so 2,500; 2,550 has 50 left, a half, and goes up to 2,600.
    w.answers = {frac_of(rounded(n.n, unit, 0).n * unit, 1)};
    EXPECT_NE(n.n % unit, 0) << "not round already: " << p.line[0];
    if (p.level == 1) {
        EXPECT_TRUE(unit == 10 && digit_count(n.n) == 2) << p.line[0];
    }
    if (p.level == 2) {
        EXPECT_TRUE(unit <= 100 && between(digit_count(n.n), 3, 4)) << p.line[0];
    }
    if (p.level == 3) {
        EXPECT_TRUE(unit == 1000 && between(digit_count(n.n), 4, 6)) << p.line[0];
    }
    return w;
}

worked powers(const drill_problem& p) {
    static const std::regex form(R"((\d+)\^(\d+) = __)");
    std::smatch m = must_match(p.line[0], form);
    long long base = std::stoll(m[1]), e = std::stoll(m[2]), v = 1;
    for (long long i = 0; i < e; i++)
        v *= base;
    worked w;
    w.answers = {frac_of(v, 1)};
    switch (p.level) {
    case 1:
        EXPECT_TRUE(e == 2 && between(base, 2, 12)) << p.line[0];
        break;
    case 2:
        // Level 2 takes three families: cubes of 2 to 10, powers of 2 up to 2^10, and powers of
        // ten from 10^2 to 10^6.
        EXPECT_TRUE((e == 3 && between(base, 2, 10)) || (base == 2 && between(e, 2, 10)) ||
                    (base == 10 && between(e, 2, 6)))
            << p.line[0];
        break;
    case 3:
        EXPECT_TRUE(between(base, 2, 9) && e >= 2 && v <= 100000) << p.line[0];
        break;
    default:
        // Unlike level 3 this sets no lower limit on the exponent, so 7^1 and 7^0 pass. For an
        // exponent of 0 the loop above does not run and v stays 1.
        EXPECT_TRUE(between(base, 2, 9) && v <= 100000) << p.line[0];
        break;
    }
    return w;
}

worked percent_of(const drill_problem& p) {
    static const std::regex form(R"((\d+)% of ([\d,]+) = __)");
    std::smatch m = must_match(p.line[0], form);
    long long pct = std::stoll(m[1]), n = std::stoll(digits_only(m[2]));
    worked w;
    w.form = form_decimal;
    w.answers = {frac_of(pct * n, 100)};
    // Whole or not is read from the denominator in lowest terms: 15% of 60 is 900/100, which is 9,
    // while 25% of 30 is 15/2. Levels 1 and 2 need a whole answer, level 3 needs one that is not,
    // and level 4 takes both.
    bool whole = w.answers[0].d == 1;
    if (p.level == 1) {
        EXPECT_TRUE((pct == 10 || pct == 25 || pct == 50) && whole) << p.line[0];
    }
    if (p.level == 2) {
        EXPECT_TRUE(pct % 5 == 0 && pct < 100 && whole) << p.line[0];
    }
    if (p.level == 3) {
        EXPECT_TRUE(between(pct, 1, 99) && !whole) << p.line[0];
    }
    if (p.level == 4) {
        EXPECT_GT(pct, 100) << p.line[0];
    }
    return w;
}

worked to_percent(const drill_problem& p) {
    static const std::regex form(R"((\d+)/(\d+) = __ %)");
    std::smatch m = must_match(p.line[0], form);
    long long a = std::stoll(m[1]), b = std::stoll(m[2]);
    worked w;
    w.form = form_percent;
    EXPECT_LT(a, b);
    // The denominators of levels 1 to 4. Those of the first three give percents that end, such as
    // 3/8 = 37.5; thirds and sixths mostly do not, hence the rounding at level 4.
    static const std::vector<std::set<long long>> bottoms = {
        {2, 4, 10}, {5, 20, 25, 50}, {8}, {3, 6}};
    EXPECT_EQ(bottoms[p.level - 1].count(b), 1u) << p.line[0];
    if (p.level == 4) {
        w.round_places = 1;
        // 1/6 becomes 100/6: 1000 / 6 is 166 with 4 left, which rounds up to 167, so the answer is
        // 16.7.
        w.answers = {rounded(a * 100, b, 1)};
    } else {
        w.answers = {frac_of(a * 100, b)};
    }
    return w;
}

worked change(const drill_problem& p) {
    static const std::regex form(R"(Was ([\d,]+), now ([\d,]+)\. Change = __ %)");
    std::smatch m = must_match(p.line[0], form);
    long long was = std::stoll(digits_only(m[1])), now = std::stoll(digits_only(m[2]));
    worked w;
    w.form = form_percent;
    if (p.level == 3) {
        w.round_places = 1;
        // The change is measured against the old value and is negative for a fall. From 30 to 40
        // is 1000/30, rounded to 33.3.
        w.answers = {rounded((now - was) * 100, was, 1)};
        EXPECT_NE((now - was) * 100 % was, 0) << p.line[0];
    } else {
        w.answers = {frac_of((now - was) * 100, was)};
        // Levels 1 and 2 come out in whole percents: from 80 to 60 is -2000/80 = -25.
        EXPECT_EQ(w.answers[0].d, 1) << p.line[0];
    }
    if (p.level == 1) {
        EXPECT_GT(now, was) << p.line[0];
    }
    EXPECT_NE(now, was);
    return w;
}

// The labels of the boxes, in the order drawn: "$5", "25c".
std::vector<std::string> box_labels(const drill_problem& p) {
    std::vector<std::string> labels;
    // A match uses up both of its bars, and the search goes on after the second one. Boxes side by
    // side therefore need bars of their own; with one shared bar the second label would be missed.
    static const std::regex label(R"([|]\s*(\$\d+|\d+c)\s*[|])");
    for (int i = 0; i < p.lines; i++) {
        // The iterator points into this string, so it must be a named copy that lives through the
        // inner loop.
        std::string line = p.line[i];
        for (std::sregex_iterator it(line.begin(), line.end(), label), end; it != end; ++it)
            labels.push_back((*it)[1]);
    }
    return labels;
}

long long label_cents(const std::string& label) {
    // "$5" is 500 and "25c" is 25. Labels from box_labels have one of these two forms, so whatever
    // does not start with a dollar sign ends in c.
    if (label[0] == '$') return std::stoll(label.substr(1)) * 100;
    return std::stoll(label.substr(0, label.size() - 1));
}

worked money_count(const drill_problem& p) {
    std::vector<std::string> labels = box_labels(p);
    // last starts above the largest label allowed, $20 or 2000 cents, so the first box passes the
    // order check.
    long long total = 0, last = 1000000;
    std::set<long long> kinds;
    for (const std::string& l : labels) {
        long long c = label_cents(l);
        EXPECT_LE(c, last) << "grouped by kind, the biggest first";
        last = c;
        total += c;
        kinds.insert(c);
    }
    EXPECT_EQ(std::string(p.line[p.lines - 1]), "Total: __");
    EXPECT_TRUE(between(static_cast<long long>(labels.size()), 3, 9));
    // The labels allowed at each level, in cents. The checks further down also ask for at least
    // one kind that the level brings in, so that a level 4 set cannot look like level 3.
    static const std::vector<std::set<long long>> allowed = {
        {1, 5, 10}, {1, 5, 10, 25}, {1, 5, 10, 25, 100, 500},
        {1, 5, 10, 25, 50, 100, 500, 1000, 2000}};
    for (long long k : kinds)
        EXPECT_EQ(allowed[p.level - 1].count(k), 1u) << k << " at level " << p.level;
    if (p.level == 1) {
        EXPECT_LT(total, 100);
    }
    if (p.level == 2) {
        EXPECT_TRUE(total < 200 && kinds.count(25));
    }
    if (p.level == 3) {
        EXPECT_TRUE(kinds.count(100) || kinds.count(500));
    }
    if (p.level == 4) {
        EXPECT_TRUE(kinds.count(50) || kinds.count(1000) || kinds.count(2000));
    }
    worked w;
    w.form = form_money;
    // Money answers are in dollars: 135 cents is 135/100.
    w.answers = {frac_of(total, 100)};
    return w;
}

// "Two thousand five hundred forty-five" as a number.
long long words_value(const std::string& words) {
    static const std::map<std::string, int> small = {
        {"one", 1},       {"two", 2},        {"three", 3},    {"four", 4},      {"five", 5},
        {"six", 6},       {"seven", 7},      {"eight", 8},    {"nine", 9},      {"ten", 10},
        {"eleven", 11},   {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
        {"sixteen", 16},  {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
        {"thirty", 30},   {"forty", 40},     {"fifty", 50},   {"sixty", 60},    {"seventy", 70},
        {"eighty", 80},   {"ninety", 90}};
    // now gathers the group being read and total the thousands already closed. "Two thousand five
    // hundred forty-five": 2 moves to total as 2000, then 5 becomes 500, and 40 and 5 make it 545,
    // together 2545.
    long long total = 0, now = 0;
    std::string word;
    // A word is looked up when a space or hyphen ends it; the added space does that for the last
    // word.
    std::string text = words + " ";
    for (char c : text) {
        if (c != ' ' && c != '-') {
            word += static_cast<char>(std::tolower(c));
            continue;
        }
        if (word == "thousand") {
            total += now * 1000;
            now = 0;
        } else if (word == "hundred") {
            now *= 100;
        } else if (!word.empty()) {
            // An unknown word fails here with its text shown, before at() below throws for it.
            EXPECT_EQ(small.count(word), 1u) << word;
            now += small.at(word);
        }
        word.clear();
    }
    return total + now;
}

worked check(const drill_problem& p) {
    // The amount line of the check: the dollars in words, the cents as two digits over 100, then
    // dashes up to the printed DOLLARS.
    static const std::regex words_line(R"([|]  ([A-Z][a-z -]+) and (\d\d)/100 -+ DOLLARS  [|])");
    std::smatch m;
    bool found = false;
    for (int i = 0; i < p.lines && !found; i++) {
        std::string line = p.line[i];
        // m points into line, which is gone at the end of this pass of the loop, so the groups are
        // read and the result returned within the same pass.
        found = std::regex_match(line, m, words_line);
        if (found) {
            long long dollars = words_value(m[1]), cents = std::stoll(m[2]);
            static const long long tops[] = {20, 100, 1000, 10000};
            EXPECT_LT(dollars, tops[p.level - 1]);
            if (p.level == 1) {
                EXPECT_EQ(cents, 0);
            }
            if (p.level >= 3) {
                // From level 3 on the amount starts where the level before stops: 100 to 999
                // dollars, then 1,000 to 9,999.
                EXPECT_GE(dollars, tops[p.level - 2]);
            }
            worked w;
            w.form = form_money;
            w.answers = {frac_of(dollars * 100 + cents, 100)};
            EXPECT_EQ(std::string(p.line[p.lines - 1]), "Write the amount in figures:  $ __");
            // The amount in words varies in length, so its line is compared with the top line to
            // show that the dashes fill it out and the right edge stays straight.
            EXPECT_EQ(std::string(p.line[0]).size(), std::string(line).size()) << line;
            return w;
        }
    }
    ADD_FAILURE() << "no amount in words";
    // Without answers the result cannot match the fields of the problem, so the ASSERT on their
    // number stops the test.
    return {};
}

worked make_change(const drill_problem& p) {
    static const std::regex form(R"(Price (\$[\d,.]+)   You pay (\$[\d,.]+)   Change: __)");
    std::smatch m = must_match(p.line[0], form);
    long long price = cents_of(m[1]), paid = cents_of(m[2]);
    // The amounts handed over at each level, in cents: $1, then $5, then $10 or $20, then $50 or
    // $100.
    static const std::vector<std::set<long long>> pays = {{100}, {500}, {1000, 2000}, {5000, 10000}};
    EXPECT_EQ(pays[p.level - 1].count(paid), 1u) << p.line[0];
    // The price is below what is paid and has odd cents, so the change is above 0 and not in whole
    // dollars.
    EXPECT_TRUE(price < paid && price % 100 != 0) << p.line[0];
    worked w;
    w.form = form_money;
    w.answers = {frac_of(paid - price, 100)};
    return w;
}

worked sales_tax(const drill_problem& p) {
    static const std::regex form(R"(Price (\$[\d,.]+)   Tax ([\d.]+)%   Total: __)");
    std::smatch m = must_match(p.line[0], form);
    long long price = cents_of(m[1]);
    frac rate = decimal_of(m[2]);
    // The tax in cents: price x rate / 100, half a cent up.
    frac tax = rounded(price * rate.n, 100 * rate.d, 0);
    worked w;
    w.form = form_money;
    // The tax was rounded to 0 places, so its top is a whole number of cents. $19.99 at 8.25% is
    // 164.9175 cents of tax, so 165, and the total is $21.64.
    w.answers = {frac_of(price + tax.n, 100)};
    static const std::vector<std::set<std::string>> rates = {
        {"10"}, {"5"}, {"5", "6", "7", "8"}, {"6.5", "8.25"}};
    // Rates are compared as text, so the way they are written counts too: "6.50" would fail where
    // "6.5" passes.
    EXPECT_EQ(rates[p.level - 1].count(m[2]), 1u) << p.line[0];
    if (p.level <= 2) {
        EXPECT_EQ(price % 100, 0) << p.line[0];
    }
    return w;
}

// The measures of each module: every unit's size in the unit of the answer.
const std::map<int, std::map<std::string, long long>> unit_sizes = {
    {241, {{"hr", 3600}, {"min", 60}, {"sec", 1}}},
    {242, {{"day", 1440}, {"days", 1440}, {"hr", 60}, {"min", 1}}},
    {243, {{"lb", 16}, {"oz", 1}}},
    {244, {{"ton", 2000}, {"tons", 2000}, {"lb", 1}}},
    {245, {{"qt", 32}, {"pt", 16}, {"cup", 8}, {"cups", 8}, {"oz", 1}}},
};

worked measure(const drill_problem& p) {
    // Each part includes the space after its unit, and the part pattern below needs that space as
    // well. At least one part has to match, so a line that fits leaves seen with a first entry.
    static const std::regex form(R"(((?:[\d,]+ [a-z]+ )+)= __ ([a-z]+))");
    std::smatch m = must_match(p.line[0], form);
    std::string answer_unit = m[2], parts = m[1];
    static const std::map<int, std::string> target = {
        {241, "sec"}, {242, "min"}, {243, "oz"}, {244, "lb"}, {245, "oz"}};
    EXPECT_EQ(answer_unit, target.at(p.module));
    static const std::regex part(R"(([\d,]+) ([a-z]+) )");
    long long total = 0;
    std::vector<std::pair<long long, std::string>> seen;
    for (std::sregex_iterator i(parts.begin(), parts.end(), part), end; i != end; ++i) {
        long long n = std::stoll(digits_only((*i)[1]));
        std::string u = (*i)[2];
        // Looked up within the module, so a unit belonging to another module throws instead of
        // being counted at the wrong size.
        long long size = unit_sizes.at(p.module).at(u);
        if (u == "ton" || u == "cup" || u == "day") {
            EXPECT_EQ(n, 1) << p.line[0];
        }
        if (u == "tons" || u == "cups" || u == "days") {
            EXPECT_NE(n, 1) << p.line[0];
        }
        // Adds up in the unit of the answer: 2 lb 5 oz is 2 x 16 + 5 = 37 oz.
        total += n * size;
        seen.push_back({n, u});
    }
    // The smaller units stay below one of the next larger.
    for (size_t i = 1; i < seen.size(); i++) {
        // The order of these cases matters: ounces stop at 16 in pounds but at 8 in cups, so
        // module 243 is asked about before the unit "oz". What is left at the end are pints and
        // cups, two to the next larger unit. The first part has nothing larger before it, so the
        // loop starts at 1.
        long long limit = seen[i].second == "sec" || seen[i].second == "min" ? 60
                          : seen[i].second == "hr"                          ? 24
                          : p.module == 243                                 ? 16
                          : p.module == 244                                 ? 2000
                          : seen[i].second == "oz"                          ? 8
                                                                            : 2;
        EXPECT_LT(seen[i].first, limit) << p.line[0];
    }
    long long first = seen[0].first;
    bool whole = seen.size() == 1;
    switch (p.level) {
    case 1:
        EXPECT_TRUE(whole && between(first, 2, 10)) << p.line[0];
        break;
    case 2:
        EXPECT_TRUE(!whole && between(first, 1, 10)) << p.line[0];
        break;
    case 3:
        if (p.module == 245) {
            EXPECT_EQ(seen[0].second, "qt") << p.line[0];
        } else {
            // The largest first number at level 3: 60 for module 241, 24 for 242 and 50 for 243
            // and 244. Module 245 is judged by starting with quarts instead.
            long long top = p.module == 241 ? 60 : p.module == 242 ? 24 : 50;
            EXPECT_TRUE(!whole && between(first, 11, top)) << p.line[0];
        }
        break;
    default:
        // Level 4 exists for modules 241 and 242 alone, which is why hours and days are the units
        // accepted here.
        EXPECT_TRUE(seen[0].second == "hr" || seen[0].second == "day" || seen[0].second == "days")
            << p.line[0];
        break;
    }
    worked w;
    w.answers = {frac_of(total, 1)};
    return w;
}

worked metric(const drill_problem& p) {
    static const std::regex form(R"(([\d,]+) (km|cm|mm)(?: ([\d,]+) m)? = __ m)");
    std::smatch m = must_match(p.line[0], form);
    long long n = std::stoll(digits_only(m[1]));
    std::string u = m[2];
    worked w;
    // The second part is optional in the pattern, so matched tells "3 km 45 m", which is 3,045 m,
    // from a line with a single unit.
    if (m[3].matched) {
        EXPECT_EQ(p.level, 4);
        long long metres = std::stoll(digits_only(m[3]));
        EXPECT_TRUE(u == "km" && between(metres, 1, 999));
        w.answers = {frac_of(n * 1000 + metres, 1)};
        return w;
    }
    // Kilometres multiply the top, while centimetres and millimetres go into the bottom, so no
    // precision is lost: 250 cm is 250/100, or 5/2.
    w.answers = {frac_of(n * (u == "km" ? 1000 : 1), u == "cm" ? 100 : u == "mm" ? 1000 : 1)};
    if (p.level == 1) {
        EXPECT_EQ(u, "km");
    }
    if (p.level == 2) {
        // Centimetres here have to make whole metres, as 300 cm does; level 3 asks for the
        // opposite, a length that needs decimals.
        EXPECT_TRUE(u == "cm" && w.answers[0].d == 1) << p.line[0];
    }
    if (p.level == 3) {
        w.form = form_decimal;
        EXPECT_TRUE((u == "cm" || u == "mm") && w.answers[0].d != 1) << p.line[0];
    }
    return w;
}

// Picks the reader by module number. Modules 241 to 245 share measure through the default, so a
// new module needs its own case here, or entries in the tables measure uses.
worked work_out(const drill_problem& p) {
    switch (p.module) {
    case 201:
    case 202:
        return add_or_take(p, p.module == 202);
    case 203:
        return times(p);
    case 204:
        return divide(p);
    case 205:
    case 206:
        return compare(p, p.module == 205);
    case 207:
        return expanded(p);
    case 208:
        return rounding(p);
    case 209:
        return powers(p);
    case 210:
        return percent_of(p);
    case 211:
        return to_percent(p);
    case 212:
        return change(p);
    case 221:
        return money_count(p);
    case 222:
        return check(p);
    case 223:
        return make_change(p);
    case 224:
        return sales_tax(p);
    case 246:
        return metric(p);
    default:
        return measure(p);
    }
}

// Both tests that make sets walk this list; a module left out of it is not checked by them.
const int16_t upper_modules[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211,
                                 212, 221, 222, 223, 224, 241, 242, 243, 244, 245, 246};

TEST(UpperDrillProblems, AnswersWorkedOutFromTheScreenAndRangesOfEveryLevel) {
    // check_page is shared state outside the problems, so it is filled in before the first set is
    // made.
    std::snprintf(check_page.payee, sizeof check_page.payee, "Ann Lee");
    std::snprintf(check_page.date, sizeof check_page.date, "12/31/2026");
    for (int16_t module : upper_modules) {
        const drill_info* d = find_drill(module);
        ASSERT_NE(d, nullptr) << module;
        for (int16_t level = 1; level <= d->levels; level++) {
            for (uint64_t seed = 1; seed <= 15; seed++) {
                // The sets depend on the seed, so a failure that names module, level and seed can
                // be made again.
                SCOPED_TRACE("module " + std::to_string(module) + " level " +
                             std::to_string(level) + " seed " + std::to_string(seed));
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[drill_max_set];
                // ASSERT, because the loop below reads all 20 problems.
                ASSERT_EQ(make_set(module, level, 20, rng, set), 20);
                for (int i = 0; i < 20; i++) {
                    const drill_problem& p = set[i];
                    worked w = work_out(p);
                    // Stops before the field loop, which indexes w.answers by field and would run
                    // past its end if the counts differed.
                    ASSERT_EQ(static_cast<size_t>(p.fields), w.answers.size()) << p.line[0];
                    EXPECT_EQ(p.form, w.form) << p.line[0];
                    EXPECT_EQ(p.round_places, w.round_places) << p.line[0];
                    for (int f = 0; f < p.fields; f++) {
                        frac want = w.answers[static_cast<size_t>(f)];
                        EXPECT_EQ(p.answer[f].value, want.n) << p.line[0] << " field " << f;
                        // A whole answer is stored with below as 0, not 1, so a denominator of 1
                        // is translated before comparing.
                        EXPECT_EQ(p.answer[f].below, want.d == 1 ? 0 : want.d)
                            << p.line[0] << " field " << f;
                        long long rem = w.remainders.empty() ? 0 : w.remainders[0];
                        EXPECT_EQ(p.answer[f].remainder, rem) << p.line[0];
                        if (p.form == form_as_shown) {
                            EXPECT_EQ(p.answer[f].written == 1, w.fraction_shown) << p.line[0];
                        }
                        // The answer as the child would type it is right.
                        char typed[answer_text_size], say[hint_size];
                        // Closes the circle: the stored answer is written out in its own form,
                        // then given to check_try as a first try, so the formatting and the
                        // reading of answers have to agree for each form.
                        format_answer(p.form, p.answer[f], typed, sizeof typed);
                        EXPECT_EQ(check_try(p, f, typed, 1, say, sizeof say), try_right) << typed;
                    }
                }
            }
        }
    }
}

TEST(UpperDrillProblems, EveryModuleIsADrillWithItsLevels) {
    // Module, number of levels, and the level a child starts at. Changing the levels of a drill
    // means changing its row here.
    const struct {
        int16_t module, levels, start;
    } levels[] = {{201, 4, 2}, {202, 4, 2}, {203, 5, 2}, {204, 4, 2}, {205, 5, 2}, {206, 5, 2},
                  {207, 5, 2}, {208, 4, 2}, {209, 4, 2}, {210, 4, 2}, {211, 4, 2}, {212, 3, 2},
                  {221, 4, 2}, {222, 4, 2}, {223, 4, 2}, {224, 4, 2}, {241, 4, 2}, {242, 4, 2},
                  {243, 3, 2}, {244, 3, 2}, {245, 3, 2}, {246, 4, 2}};
    for (const auto& l : levels) {
        const drill_info* d = find_drill(l.module);
        ASSERT_NE(d, nullptr) << l.module;
        EXPECT_EQ(d->levels, l.levels) << l.module;
        EXPECT_EQ(d->default_level, l.start) << l.module;
        for (int16_t level = 1; level <= d->levels; level++) {
            char text[64];
            drill_level_text(l.module, level, text, sizeof text);
            EXPECT_NE(text[0], '\0') << l.module;
        }
    }
    // Numbers in the gaps between the groups and beyond the last one must not be found.
    for (int16_t m : {213, 220, 225, 240, 247, 267})
        EXPECT_EQ(find_drill(m), nullptr) << m;
}

// A set asks no problem twice while its level has others to ask: a set of
// ten has ten different problems, or every problem the level has. A sum, a
// product and a comparison are the same problem with their numbers the
// other way round.
std::string lines_of(const drill_problem& p) {
    std::string all;
    for (int k = 0; k < p.lines; k++)
        all += std::string(p.line[k]) + "\n";
    // Subtraction and division are left out, since swapping their numbers gives a different
    // problem.
    bool either_order = p.module == 201 || p.module == 203 || p.module == 205 || p.module == 206;
    if (!either_order) return all;
    static const std::regex number(R"(-?[\d,]*\.?\d+(?:/\d+)?)");
    // A multiset sorts the numbers and keeps repeats, so 47 x 36 and 36 x 47 both give "36 47 "
    // while 12 x 12 keeps both its numbers. The words and signs drop out, which does no harm
    // because keys are compared within one module and level.
    std::multiset<std::string> numbers;
    for (std::sregex_iterator i(all.begin(), all.end(), number), end; i != end; ++i)
        numbers.insert(i->str());
    std::string key;
    for (const std::string& n : numbers)
        key += n + " ";
    return key;
}

TEST(UpperDrillProblems, NoProblemTwiceInASet) {
    for (int16_t module : upper_modules) {
        const drill_info* d = find_drill(module);
        for (int16_t level = 1; level <= d->levels; level++) {
            SCOPED_TRACE(std::to_string(module) + " L" + std::to_string(level));
            // What the level can ask is estimated from 40 sets made with other seeds than those
            // tested below, up to 400 problems.
            std::set<std::string> level_has;
            drill_problem set[drill_max_set];
            for (uint64_t seed = 100; seed < 140; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                // The count that make_set returns is used rather than 10, so a level with few
                // problems may give a shorter set.
                int16_t made = make_set(module, level, 10, rng, set);
                for (int i = 0; i < made; i++)
                    level_has.insert(lines_of(set[i]));
            }
            for (uint64_t seed = 1; seed <= 5; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                int16_t made = make_set(module, level, 10, rng, set);
                std::set<std::string> seen;
                for (int i = 0; i < made; i++)
                    seen.insert(lines_of(set[i]));
                // A level found to have 7 different problems must show all 7; one with ten or more
                // must show ten different ones.
                EXPECT_EQ(seen.size(), std::min<size_t>(10, level_has.size()));
            }
        }
    }
}

} // namespace
