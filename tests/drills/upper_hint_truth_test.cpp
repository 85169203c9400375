// The hints of the drills of larger numbers, percent, money and measures,
// played over many generated problems of every module and level. For each
// field, the module's typical mistake, worked out here from what the child
// sees, gets the module's hint at the first try; and every hint, for that
// mistake and for any wrong value at the second try,
// - never states the answer of the field (as a number the child reads in it,
//   in any of its ways of writing: 0.5, 1/2, 50%), unless it is on the screen;
// - works only true sums: every "a op b = c" in it holds, and so does every
//   "x = n/d";
// - says of its problem only what is so: the numbers it names are the
//   problem's own, read from its lines, each check below for its module.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct frac {
    long long n = 0, d = 1;
    bool operator==(const frac& o) const { return n * o.d == o.n * d; }
    bool operator<(const frac& o) const { return n * o.d < o.n * d; }
};

std::string plain(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ',') out += c;
    return out;
}

frac decimal_of(const std::string& text) {
    std::string s = plain(text);
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s = s.substr(1);
    size_t point = s.find('.');
    long long n = 0, d = 1;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '.') continue;
        n = n * 10 + (s[i] - '0');
        if (point != std::string::npos && i > point) d *= 10;
    }
    return {negative ? -n : n, d};
}

// The numbers of a text as a child reads them: 1,205, 0.375, -7, $4.35,
// 3/4; each as a value.
std::vector<frac> numbers_in(const std::string& text) {
    static const std::regex number(R"((-?\d{1,3}(?:,\d{3})+(?:\.\d+)?|-?\d*\.?\d+)(?:/(\d+))?)");
    std::vector<frac> out;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i) {
        frac f = decimal_of((*i)[1]);
        if ((*i)[2].matched) f = {f.n, f.d * std::stoll((*i)[2])};
        out.push_back(f);
        if ((*i)[2].matched) {
            // The top and the bottom are read as numbers of their own too.
            out.push_back(decimal_of((*i)[1]));
            out.push_back({std::stoll((*i)[2]), 1});
        }
    }
    return out;
}

bool holds(const std::vector<frac>& list, frac v) {
    for (const frac& f : list)
        if (f == v) return true;
    return false;
}

frac apply(frac x, char op, frac y) {
    switch (op) {
    case '+':
        return {x.n * y.d + y.n * x.d, x.d * y.d};
    case '-':
        return {x.n * y.d - y.n * x.d, x.d * y.d};
    case 'x':
        return {x.n * y.n, x.d * y.d};
    default:
        return {x.n * y.d, x.d * y.n};
    }
}

// "a op b = c" (a, b, c numbers) in the hint, each as it stands.
std::vector<std::string> false_sums(const std::string& hint) {
    static const std::regex sum(
        R"((-?[\d,]*\.?\d+) ([-+x/]) (-?[\d,]*\.?\d+) = (-?[\d,]*\.?\d+)(?![\d/]))");
    std::vector<std::string> out;
    for (std::sregex_iterator i(hint.begin(), hint.end(), sum), end; i != end; ++i) {
        frac x = decimal_of((*i)[1]), y = decimal_of((*i)[3]), z = decimal_of((*i)[4]);
        if (!(apply(x, (*i)[2].str()[0], y) == z)) out.push_back(i->str());
    }
    static const std::regex same(R"((\d*\.?\d+(?:/\d+)?) = (\d+)/(\d+))");
    for (std::sregex_iterator i(hint.begin(), hint.end(), same), end; i != end; ++i) {
        std::string left = (*i)[1];
        size_t slash = left.find('/');
        frac l = slash == std::string::npos
                     ? decimal_of(left)
                     : frac{std::stoll(left.substr(0, slash)), std::stoll(left.substr(slash + 1))};
        if (!(l == frac{std::stoll((*i)[2]), std::stoll((*i)[3])})) out.push_back(i->str());
    }
    return out;
}

// The terms of "2 x 3,600 + 32 x 60 + 41" added up.
frac sum_of_terms(const std::string& text) {
    frac total{0, 1};
    static const std::regex term(R"((-?[\d,]+)(?: x ([\d,]+))?)");
    for (std::sregex_iterator i(text.begin(), text.end(), term), end; i != end; ++i) {
        frac t = decimal_of((*i)[1]);
        if ((*i)[2].matched) t = apply(t, 'x', decimal_of((*i)[2]));
        total = apply(total, '+', t);
    }
    return total;
}

std::string screen_of(const drill_problem& p) {
    std::string all;
    for (int i = 0; i < p.lines; i++)
        all += std::string(p.line[i]) + "\n";
    return all;
}

frac answer_of(const drill_problem& p, int f) {
    return {p.answer[f].value, p.answer[f].below == 0 ? 1 : p.answer[f].below};
}

// ---- the typical mistake of each module, from the screen ----

long long place_by_place(long long a, long long b, bool take) {
    long long out = 0, place = 1;
    for (; a > 0 || b > 0; a /= 10, b /= 10, place *= 10) {
        long long x = a % 10, y = b % 10;
        out += place * (take ? (x > y ? x - y : y - x) : (x + y) % 10);
    }
    return out;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    static const std::regex word(R"(\S+)");
    for (std::sregex_iterator i(line.begin(), line.end(), word), end; i != end; ++i)
        out.push_back(i->str());
    return out;
}

std::string digits_of(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// What a child typically types for field f, as typed; "" where the problem
// has no such mistake (a mistake that is the answer itself).
std::string typical(const drill_problem& p, int f) {
    std::string line = p.line[0];
    std::vector<std::string> w = words(line);
    char out[64] = "";
    switch (p.module) {
    case 201:
    case 202:
        if (p.level == 4) {
            // The digits lined up at the right: 12.5 + 3.75 as 125 + 375 hundredths.
            long long x = std::stoll(digits_of(w[0])), y = std::stoll(digits_of(w[2]));
            long long v = p.module == 201 ? x + y : x - y;
            std::snprintf(out, sizeof out, "%s%lld.%02lld", v < 0 ? "-" : "", std::llabs(v) / 100,
                          std::llabs(v) % 100);
        } else {
            std::snprintf(out, sizeof out, "%lld",
                          place_by_place(std::stoll(plain(w[0])), std::stoll(plain(w[2])),
                                         p.module == 202));
        }
        break;
    case 203: {
        frac x = decimal_of(w[0]), y = decimal_of(w[2]);
        if (p.level >= 4) {
            frac ten_times = apply(apply(x, 'x', y), 'x', {10, 1});
            std::snprintf(out, sizeof out, "%g", static_cast<double>(ten_times.n) / ten_times.d);
        } else if (p.level == 1) {
            long long a = x.n, b = y.n; // the carry of the ones lost
            std::snprintf(out, sizeof out, "%lld", a / 10 * b * 10 + a % 10 * b % 10);
        } else {
            long long a = x.n, b = y.n; // the tens row not shifted
            std::snprintf(out, sizeof out, "%lld", a * (b % 10) + a * (b / 10));
        }
        break;
    }
    case 204: {
        long long a = std::stoll(plain(w[0])), b = std::stoll(w[2]);
        if (p.level == 4) {
            std::snprintf(out, sizeof out, "%lld.%02lld", a / b, a * 100 / b % 100); // cut off
        } else {
            std::string q = std::to_string(a / b), no_zeros;
            for (char c : q)
                if (c != '0') no_zeros += c;
            if (no_zeros != q) std::snprintf(out, sizeof out, "%s R %lld", no_zeros.c_str(), a % b);
            else if (a / b > 0) std::snprintf(out, sizeof out, "%lld R %lld", a / b - 1, a % b + b);
        }
        break;
    }
    case 205:
    case 206: {
        // The other number: "Which is greater?   0.5    0.45    __".
        std::string xs = w[3], ys = w[4];
        bool x_right = numbers_in(xs)[0] == answer_of(p, 0);
        std::snprintf(out, sizeof out, "%s", x_right ? ys.c_str() : xs.c_str());
        break;
    }
    case 207:
        if (p.level == 5) {
            std::string parts = line.substr(0, line.find(" = "));
            std::string d;
            for (const std::string& part : words(parts))
                if (part != "+") d += std::to_string(std::stoll(plain(part)) /
                                                     static_cast<long long>(std::pow(10, digits_of(part).size() - 1)));
            std::snprintf(out, sizeof out, "%s", d.c_str());
        } else {
            // The digit alone.
            char a[24];
            format_answer(p.form, p.answer[f], a, sizeof a);
            std::string digits = digits_of(a);
            std::string digit(1, digits.find_first_not_of('0') == std::string::npos
                                     ? '0'
                                     : digits[digits.find_first_not_of('0')]);
            std::snprintf(out, sizeof out, "%s", digit.c_str());
        }
        break;
    case 208: {
        // Cut off, where that is not the answer; else rounded up.
        std::string number = w[1];
        std::string place = w[5];
        place = place.substr(0, place.size() - 1);
        frac n = decimal_of(number);
        long long unit_n = 1, unit_d = 1;
        if (place == "ten") unit_n = 10;
        if (place == "hundred") unit_n = 100;
        if (place == "thousand") unit_n = 1000;
        if (place == "tenth") unit_d = 10;
        if (place == "hundredth") unit_d = 100;
        long long cut = n.n * unit_d / (n.d * unit_n);
        frac down{cut * unit_n, unit_d}, up{(cut + 1) * unit_n, unit_d};
        frac wrong = down == answer_of(p, 0) ? up : down;
        if (unit_d == 1)
            std::snprintf(out, sizeof out, "%lld", wrong.n);
        else
            std::snprintf(out, sizeof out, "%lld.%0*lld", wrong.n / unit_d, unit_d == 10 ? 1 : 2,
                          wrong.n % unit_d);
        break;
    }
    case 209: {
        long long base = std::stoll(line.substr(0, line.find('^')));
        long long e = std::stoll(line.substr(line.find('^') + 1));
        std::snprintf(out, sizeof out, "%lld", e == 0 ? 0 : base * e);
        break;
    }
    case 210: {
        long long pct = std::stoll(w[0]), n = std::stoll(plain(w[2]));
        std::snprintf(out, sizeof out, "%lld", n - pct);
        break;
    }
    case 211: {
        std::string a = line.substr(0, line.find('/')), b = line.substr(line.find('/') + 1);
        b = b.substr(0, b.find(' '));
        std::snprintf(out, sizeof out, "%s%s", a.c_str(), b.c_str()); // 3/4 as 34
        break;
    }
    case 212: {
        long long was = std::stoll(plain(w[1])), now = std::stoll(plain(w[3]));
        std::snprintf(out, sizeof out, "%lld", now - was); // the change alone
        break;
    }
    case 221: {
        // The pieces counted as cents.
        int pieces = 0;
        static const std::regex label(R"([|]\s*(\$\d+|\d+c)\s*[|])");
        std::string all = screen_of(p);
        for (std::sregex_iterator it(all.begin(), all.end(), label), end; it != end; ++it)
            pieces++;
        std::snprintf(out, sizeof out, "$0.%02d", pieces);
        break;
    }
    case 222: {
        // The cents below 10 read as tens, else the parts one after another.
        std::string all = screen_of(p);
        static const std::regex cents(R"(and 0(\d)/100)");
        std::smatch m;
        char figures[24];
        format_answer(p.form, p.answer[0], figures, sizeof figures);
        std::string dollars = plain(std::string(figures).substr(1, std::string(figures).find('.') - 1));
        if (std::regex_search(all, m, cents) && m[1] != "0")
            std::snprintf(out, sizeof out, "%s.%s0", dollars.c_str(), m[1].str().c_str());
        else
            return "";
        break;
    }
    case 223: {
        long long price = decimal_of(w[1].substr(1)).n * 100 / decimal_of(w[1].substr(1)).d;
        long long paid = decimal_of(w[4].substr(1)).n * 100 / decimal_of(w[4].substr(1)).d;
        long long v = place_by_place(paid, price, true);
        std::snprintf(out, sizeof out, "%lld.%02lld", v / 100, v % 100);
        break;
    }
    case 224: {
        frac price = decimal_of(w[1].substr(1));
        frac rate = decimal_of(w[3].substr(0, w[3].size() - 1));
        long long top = price.n * 100 * rate.n, bottom = price.d * rate.d * 100;
        long long cents = (2 * top + bottom) / (2 * bottom); // the tax alone, to the cent
        std::snprintf(out, sizeof out, "%lld.%02lld", cents / 100, cents % 100);
        break;
    }
    case 246: {
        long long n = std::stoll(plain(w[0]));
        if (w[1] == "km" && w[3] == "m") std::snprintf(out, sizeof out, "%lld", n * 100 + std::stoll(plain(w[2])));
        else if (w[1] == "km") std::snprintf(out, sizeof out, "%lld", n * 100);
        else if (w[1] == "cm") std::snprintf(out, sizeof out, "%g", n / 10.0);
        else std::snprintf(out, sizeof out, "%g", n / 100.0);
        break;
    }
    default: {
        // The numbers of the measure written together: 3 min 25 sec as 325.
        std::string together;
        for (const std::string& word : words(line.substr(0, line.find(" = "))))
            if (!digits_of(word).empty()) together += plain(word);
        std::snprintf(out, sizeof out, "%s", together.c_str());
        break;
    }
    }
    // A mistake that is the answer is no mistake.
    drill_answer typed{};
    const char* message = nullptr;
    if (parse_answer(p.form, out, typed, message) != 0) return "";
    if (typed.value == p.answer[f].value && typed.below == p.answer[f].below &&
        typed.remainder == p.answer[f].remainder)
        return "";
    return out;
}

// ---- what each module's hint says of its problem ----

// The faults of a hint that names numbers not so for its problem.
std::vector<std::string> untrue(const drill_problem& p, int f, const std::string& hint) {
    std::vector<std::string> faults = false_sums(hint);
    std::string line = p.line[0];
    std::vector<std::string> w = words(line);
    std::vector<frac> shown = numbers_in(screen_of(p));
    auto expect_in_hint = [&](const std::string& text) {
        if (hint.find(text) == std::string::npos) faults.push_back("missing \"" + text + "\"");
    };
    switch (p.module) {
    case 202:
        if (p.level < 4 && hint.find("tens +") != std::string::npos) {
            static const std::regex regroup(R"(([\d,]+) = ([\d,]+) tens \+ (\d+))");
            std::smatch m;
            if (!std::regex_search(hint, m, regroup) || plain(m[1]) != plain(w[0]) ||
                std::stoll(plain(m[2])) * 10 + std::stoll(m[3]) != std::stoll(plain(w[0])))
                faults.push_back("regrouping not so");
        }
        break;
    case 210:
        expect_in_hint(w[0] + " = " + w[0].substr(0, w[0].size() - 1) + "/100: " + w[2] + " x " +
                       w[0].substr(0, w[0].size() - 1) + " / 100.");
        break;
    case 212: {
        long long was = std::stoll(plain(w[1])), now = std::stoll(plain(w[3]));
        expect_in_hint(std::to_string(now - was) + " / " + w[1].substr(0, w[1].size() - 1) +
                       " x 100");
        break;
    }
    case 223: {
        // Counted up: each step above the price, below or at the money paid, rising.
        frac price = decimal_of(w[1].substr(1)), paid = decimal_of(w[4].substr(1));
        frac last = price;
        std::vector<frac> steps = numbers_in(hint.substr(hint.find(':')));
        for (const frac& s : steps) {
            if (!(last < s) || paid < s) faults.push_back("a step out of order");
            last = s;
        }
        if (!(last == paid)) faults.push_back("does not end at the money paid");
        break;
    }
    case 224:
        expect_in_hint("Tax = " + w[1].substr(1) + " x " + w[3].substr(0, w[3].size() - 1) +
                       " / 100");
        break;
    case 241:
    case 242:
    case 243:
    case 244:
    case 245:
    case 246:
        if (hint.find(": ") != std::string::npos && hint.find(" x ") != std::string::npos) {
            std::string terms = hint.substr(hint.find(": ") + 2);
            if (!(sum_of_terms(terms) == answer_of(p, f))) faults.push_back("terms not the answer");
        }
        break;
    default:
        break;
    }
    // The answer itself, in any of its ways of writing, never stated unless shown.
    // The 100 of "x 100" and "/100" is the formula's, said of every problem.
    frac answer = answer_of(p, f);
    std::vector<frac> named =
        numbers_in(std::regex_replace(hint, std::regex(R"(x 100\b|/ ?100\b)"), ""));
    for (const frac& n : named) {
        bool as_percent = p.form == form_percent && n == frac{answer.n, answer.d * 100};
        if ((n == answer || as_percent) && !holds(shown, n) && !(answer.d == 1 && answer.n <= 10))
            faults.push_back("states the answer");
    }
    return faults;
}

const int16_t upper_modules[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211,
                                 212, 221, 222, 223, 224, 241, 242, 243, 244, 245, 246};

TEST(UpperHints, TheTypicalMistakeGetsTheHintWithTrueNumbersAndNeverTheAnswer) {
    std::snprintf(check_page.payee, sizeof check_page.payee, "Ann Lee");
    for (int16_t module : upper_modules) {
        const drill_info* d = find_drill(module);
        int mistakes_seen = 0;
        for (int16_t level = 1; level <= d->levels; level++) {
            for (uint64_t seed = 1; seed <= 6; seed++) {
                drill_rng rng;
                seed_rng(rng, seed * 31);
                drill_problem set[drill_max_set];
                int16_t made = make_set(module, level, 15, rng, set);
                for (int i = 0; i < made; i++) {
                    const drill_problem& p = set[i];
                    for (int f = 0; f < p.fields; f++) {
                        SCOPED_TRACE(screen_of(p) + "field " + std::to_string(f));
                        char say[hint_size], hint[hint_size];
                        std::string mistake = typical(p, f);
                        if (!mistake.empty()) {
                            mistakes_seen++;
                            drill_answer typed{};
                            const char* message = nullptr;
                            ASSERT_EQ(parse_answer(p.form, mistake.c_str(), typed, message), 0)
                                << mistake;
                            EXPECT_EQ(check_try(p, f, mistake.c_str(), 1, say, sizeof say),
                                      try_wrong);
                            drill_hint(p, f, typed, hint, sizeof hint);
                            EXPECT_STRNE(say, "Not yet - look again.") << mistake;
                            EXPECT_STREQ(say, hint) << mistake;
                            for (const std::string& fault : untrue(p, f, say))
                                ADD_FAILURE() << fault << ": " << say;
                        }
                        // Any other wrong value at the second try.
                        char wrong[] = "987654";
                        EXPECT_EQ(check_try(p, f, wrong, 2, say, sizeof say), try_wrong);
                        EXPECT_NE(say[0], '\0');
                        for (const std::string& fault : untrue(p, f, say))
                            ADD_FAILURE() << fault << ": " << say;
                    }
                }
            }
        }
        EXPECT_GT(mistakes_seen, 0) << module;
    }
}

// The checker itself catches a hint that is not so: a false sum, a wrong
// fraction, the answer stated.
TEST(UpperHints, TheCheckerCatchesHintsThatAreNotSo) {
    EXPECT_EQ(false_sums("in the ones, 7 + 4 = 11, write the 1").size(), 0u);
    EXPECT_EQ(false_sums("in the ones, 7 + 4 = 12, write the 2").size(), 1u);
    EXPECT_EQ(false_sums("The tens row ends in 0: 47 x 30 = 1,410.").size(), 0u);
    EXPECT_EQ(false_sums("The tens row ends in 0: 47 x 30 = 1,400.").size(), 1u);
    EXPECT_EQ(false_sums("Make the bottoms the same: 1/3 = 4/12, 3/4 = 9/12.").size(), 0u);
    EXPECT_EQ(false_sums("Make the bottoms the same: 1/3 = 3/12.").size(), 1u);
    EXPECT_EQ(false_sums("Line up: 0.3 = 34/110").size(), 1u);
    drill_rng rng;
    seed_rng(rng, 3);
    drill_problem set[drill_max_set];
    ASSERT_EQ(make_set(241, 2, 5, rng, set), 5);
    char answer[answer_text_size];
    format_answer(set[0].form, set[0].answer[0], answer, sizeof answer);
    EXPECT_FALSE(untrue(set[0], 0, std::string("It is ") + answer + ".").empty());
    EXPECT_FALSE(untrue(set[0], 0, "1 min = 60 sec: 1 x 60 + 1.").empty());
}

} // namespace
