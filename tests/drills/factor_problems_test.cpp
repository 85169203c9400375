// The drills of factors, every module at every level over many seeds: each
// problem is read back from the line the child sees, its answer worked out
// here from that line alone, its numbers checked against the ranges of its
// level; the factors form's accepted and refused texts; the hints, true for
// the problem and never the answer.
#include "../support/drill_tries.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Trial division, enough up to the square root: a factor above it would pair with one below it
// that was already tried. The bound is inclusive, so 49 is still caught by d = 7. Numbers under 2,
// 1 included, count as not prime.
bool prime(long long n) {
    if (n < 2) return false;
    for (long long d = 2; d * d <= n; d++)
        if (n % d == 0) return false;
    return true;
}

// The prime factors of n, largest first: another order than the program's.
std::vector<long long> factors_down(long long n) {
    std::vector<long long> out;
    // d itself is never tested for being prime: by the time a composite d is reached, its own
    // prime factors are already divided out of n, so it cannot divide what is left. The loop ends
    // when n is down to 1.
    for (long long d = 2; n > 1; d++)
        while (n % d == 0) {
            // Factors are found smallest first, so putting each in front turns the order round: 60
            // gives 2, then 2 2, then 3 2 2, then 5 3 2 2.
            out.insert(out.begin(), d);
            n /= d;
        }
    return out;
}

std::string joined(const std::vector<long long>& f, const char* between) {
    std::string s;
    for (size_t i = 0; i < f.size(); i++)
        s += (i ? between : "") + std::to_string(f[i]);
    return s;
}

// Takes out the thousands commas before std::stoll, which would stop at the first one and read
// 1,234 as 1.
std::string number_of(std::string s) {
    std::string out;
    for (char c : s)
        if (c != ',') out += c;
    return out;
}

// What the line asks and its answer, worked out from the line alone.
struct read_back {
    // In the order shown: the one number of 301, the bottoms of 302, or the two or three numbers
    // of 303. The hint checks lean on this order, above all on which number is last.
    std::vector<long long> numbers;
    // For 301 this is the number to be split, not its factors; for 302 the lowest common multiple
    // of the bottoms, for 303 the greatest common factor.
    long long answer;
};

// The checks in here are EXPECT, as gtest's ASSERT needs a function that returns void. So after a
// mismatch the reading goes on: for 301 std::stoll then throws on the empty match, for 303 no
// numbers are gathered and the answer stays 0.
read_back read_problem(const drill_problem& p) {
    std::string line = p.line[0];
    read_back out{};
    std::smatch m;
    if (p.module == 301) {
        EXPECT_TRUE(std::regex_match(line, m, std::regex(R"(([0-9,]+) = __)"))) << line;
        out.numbers.push_back(std::stoll(number_of(m[1])));
        out.answer = out.numbers[0];
    } else if (p.module == 302) {
        std::regex fraction(R"(([0-9]+)/([0-9]+))");
        EXPECT_NE(line.find(":  LCD = __"), std::string::npos) << line;
        // 1 leaves the first lcm unchanged. With bottoms 4 and 6 the answer goes from 1 to 4 to
        // 12.
        out.answer = 1;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), fraction);
             it != std::sregex_iterator(); ++it) {
            long long top = std::stoll((*it)[1]), bottom = std::stoll((*it)[2]);
            // Each fraction must be below one and in lowest terms, so that the bottoms as shown
            // are the ones that count for the common denominator.
            EXPECT_LT(top, bottom) << line;
            EXPECT_EQ(std::gcd(top, bottom), 1) << line;
            out.numbers.push_back(bottom);
            out.answer = std::lcm(out.answer, bottom);
        }
    } else {
        EXPECT_TRUE(std::regex_match(
            line, m, std::regex(R"(GCF of ([0-9]+)(?:, ([0-9]+))? and ([0-9]+) = __)")))
            << line;
        // The middle group is matched only when three numbers are shown; with two it is skipped,
        // and the numbers still come out in their order on the line.
        for (int i = 1; i <= 3; i++)
            if (m[i].matched) out.numbers.push_back(std::stoll(m[i]));
        // gcd(0, n) is n, so 0 is the start that leaves the first number as it is. For 12 and 18
        // it goes from 0 to 12 to 6.
        out.answer = 0;
        for (long long n : out.numbers)
            out.answer = std::gcd(out.answer, n);
    }
    return out;
}

// The ranges of each level, as the level names say them.
void expect_in_level(const drill_problem& p, const read_back& b) {
    const std::vector<long long>& n = b.numbers;
    long long top = 0;
    for (long long x : n)
        top = std::max(top, x);
    std::string line = p.line[0];
    if (p.module == 301) {
        // Indexed by level - 1: level 2, say, must ask a number from 31 to 100.
        static const long long lows[4] = {4, 31, 101, 501}, tops[4] = {30, 100, 500, 4000};
        EXPECT_GE(n[0], lows[p.level - 1]) << line;
        EXPECT_LE(n[0], tops[p.level - 1]) << line;
        EXPECT_FALSE(prime(n[0])) << line;
    } else if (p.module == 302) {
        // Must come before n[1] is read. A failed ASSERT leaves only this function; the calling
        // test goes on with the problem.
        ASSERT_EQ(n.size(), p.level == 4 ? 3u : 2u) << line;
        bool multiple = n[1] % n[0] == 0 || n[0] % n[1] == 0;
        if (p.level <= 3) {
            // Level 1 is the case where one bottom divides the other, as 4 and 8 do, and the
            // larger is the answer. At levels 2 and 3 neither may divide the other, as with 4 and
            // 6.
            EXPECT_EQ(multiple, p.level == 1) << line;
        }
        if (p.level == 2) {
            EXPECT_LE(top, 10) << line;
        }
        if (p.level == 3) {
            // Only the larger bottom is held to 11 to 20; the other may be smaller.
            EXPECT_TRUE(top > 10 && top <= 20) << line;
        }
        if (p.level == 4) {
            EXPECT_LE(top, 12) << line;
        }
        // The set drops repeats, so equal sizes mean that the bottoms all differ. At level 1 this
        // is what rules out 4 and 4, which pass as multiples of each other.
        EXPECT_EQ(std::set<long long>(n.begin(), n.end()).size(), n.size()) << line;
    } else {
        static const long long lows[4] = {1, 21, 51, 1}, tops[4] = {20, 50, 100, 100};
        ASSERT_EQ(n.size(), p.level == 4 ? 3u : 2u) << line;
        // The level is judged by the largest number alone; the smaller ones may lie below the
        // range.
        EXPECT_GE(top, lows[p.level - 1]) << line;
        EXPECT_LE(top, tops[p.level - 1]) << line;
        // Never 1, never the smallest number itself: the search is the skill.
        EXPECT_GE(b.answer, 2) << line;
        EXPECT_NE(b.answer, n[0]) << line;
    }
}

TEST(FactorProblems, EveryModuleAndLevelAsksItsRangeAndTakesItsOwnAnswer) {
    for (int16_t module : {301, 302, 303}) {
        const drill_info* d = find_drill(module);
        ASSERT_NE(d, nullptr) << module;
        for (int16_t level = 1; level <= d->levels; level++) {
            for (uint64_t seed = 1; seed <= 40; seed++) {
                drill_rng rng;
                // The seed depends on nothing but the loop values, so a failure comes back on
                // every run. The factor keeps the seeds of the three modules apart, since their
                // numbers differ by 2 at most.
                seed_rng(rng, seed * 7919 + static_cast<uint64_t>(module));
                drill_problem set[10];
                ASSERT_EQ(make_set(module, level, 10, rng, set), 10);
                for (int i = 0; i < 10; i++) {
                    const drill_problem& p = set[i];
                    read_back b = read_problem(p);
                    expect_in_level(p, b);
                    // For 301 the factors are typed largest first and with another times sign, 5 *
                    // 3 * 2 * 2 for 60, so this also checks that the order and the sign do not
                    // matter.
                    std::string right = module == 301 ? joined(factors_down(b.answer), " * ")
                                                      : std::to_string(b.answer);
                    EXPECT_EQ(try_text(p, "  " + right + " ").result, try_right)
                        << p.line[0] << " with " << right;
                    // No fact twice: for 302 the bottoms, whatever the tops.
                    for (int j = 0; j < i; j++)
                        EXPECT_NE(read_problem(set[j]).numbers, b.numbers) << p.line[0];
                }
            }
        }
    }
}

// The same module, level and seed give the same problem each time, which lets the tests below
// search through seeds for the numbers they need.
drill_problem problem_of(int16_t module, int16_t level, uint64_t seed) {
    drill_rng rng;
    seed_rng(rng, seed);
    drill_problem set[1];
    EXPECT_EQ(make_set(module, level, 1, rng, set), 1);
    return set[0];
}

// A problem of 301 whose number is n: the first one found.
drill_problem factors_of(long long n) {
    // Levels are tried from the lowest, so a number of a higher level is reached only after all
    // the seeds of the levels before it. For 60, which belongs to level 2, that is 19,999 problems
    // of level 1 first.
    for (int16_t level = 1; level <= 4; level++)
        for (uint64_t seed = 1; seed < 20000; seed++) {
            drill_problem p = problem_of(301, level, seed);
            if (read_problem(p).answer == n) return p;
        }
    ADD_FAILURE() << "no problem of " << n;
    return {};
}

TEST(FactorProblems, TheFactorsFormTakesAnyOrderPowersAndEveryTimesSign) {
    drill_problem p = factors_of(60);
    struct accepted_case {
        const char* text;
        int16_t result;
    };
    // Wrong here means readable, but not the prime factors of 60: either the product is another
    // number, as 2 x 3 x 5 = 30, or it is 60 with a factor that is not prime, as 4 x 15 or an
    // added 1. Leading zeros do no harm.
    const accepted_case cases[] = {
        {"2 x 2 x 3 x 5", try_right}, {"5 X 3 x 2 X 2", try_right}, {"2*2*3*5", try_right},
        {"2^2 x 3 x 5", try_right},   {"3 x 2^2 x 5", try_right},   {" 002 x 2 x 3 x 05 ", try_right},
        {"2 x 3 x 5", try_wrong},     {"2^3 x 3 x 5", try_wrong},   {"2 x 2 x 3 x 5 x 1", try_wrong},
        {"4 x 15", try_wrong},        {"60", try_wrong},            {"2 x 2 x 3 x 5 x 0", try_wrong},
    };
    for (const accepted_case& c : cases)
        EXPECT_EQ(try_text(p, c.text).result, c.result) << '"' << c.text << '"';
    // These give try_none, not try_wrong, as they are not taken as an answer at all. The size
    // limit counts digits: 20421 x 57668 is 1,177,638,228, which has ten, though a 32-bit integer
    // would still hold it.
    const char* const refused[] = {"",       "   ",         "-",         "2 x",     "x 2",
                                   "2 + 30", "2 x 2 x 3.5", "2 x -30",   "2 xx 30", "2^ x 30",
                                   "2^0 x 60", "two x 30",  "1234567890 x 2",
                                   // A product past nine digits.
                                   "20421 x 57668", "2^40"};
    for (const char* text : refused) {
        tries t = try_text(p, text);
        EXPECT_EQ(t.result, try_none) << '"' << text << '"';
        // Only an empty field and a lone minus pass without a word.
        std::string s = text;
        // find_first_not_of gives npos for the empty text as well as for spaces alone, so both
        // count as an empty field. Every other refused text must come with a message.
        bool silent = s.find_first_not_of(' ') == std::string::npos || s == "-";
        EXPECT_EQ(t.say.empty(), silent) << '"' << text << "\" says " << t.say;
    }
}

TEST(FactorProblems, AFactorNotPrimeGetsTheHintAtOnceWithATrueSplit) {
    drill_problem p = factors_of(60);
    struct hint_case {
        const char* text;
        const char* hint;
    };
    // The hint names the first typed factor that is not prime, 4 and not 15 in 4 x 15, and splits
    // off its smallest prime. 1 has no such split, so there the number of the problem is split
    // instead.
    const hint_case cases[] = {
        {"4 x 15", "4 is not prime: 4 = 2 x 2. Split until every factor is prime."},
        {"2 x 2 x 15", "15 is not prime: 15 = 3 x 5. Split until every factor is prime."},
        {"60", "60 is not prime: 60 = 2 x 30. Split until every factor is prime."},
        {"1 x 2 x 2 x 3 x 5", "1 is not prime. Split 60 = 2 x 30, until every factor is prime."},
    };
    for (const hint_case& c : cases) {
        // The last argument is the number of the try: a factor that is not prime is explained at 1
        // already, while a wrong product of primes gets a general message at 1, a hint at 2 and
        // the answer at 3.
        tries t = try_text(p, c.text, 1);
        EXPECT_EQ(t.result, try_wrong) << c.text;
        EXPECT_EQ(t.say, c.hint) << c.text;
    }
    // Prime factors that make another number: not yet, then a hint naming
    // what they must make, but not the factors themselves.
    EXPECT_EQ(try_text(p, "2 x 3 x 5", 1).say, "Not yet - look again.");
    std::string second = try_text(p, "2 x 3 x 5", 2).say;
    EXPECT_NE(second.find("multiply to 60"), std::string::npos) << second;
    EXPECT_EQ(second.find("2 x 2 x 3 x 5"), std::string::npos) << second;
    EXPECT_EQ(try_text(p, "2 x 3 x 5", 3).say, "The answer is 2 x 2 x 3 x 5. Type it to go on.");
}

TEST(FactorProblems, ManyEqualFactorsAreShownAsAPowerThatTheFormTakesBack) {
    char text[answer_text_size];
    format_factors(2048, text, sizeof text);
    EXPECT_STREQ(text, "2^11");
    format_factors(3072, text, sizeof text);
    EXPECT_STREQ(text, "2^10 x 3");
    // Six factors, with 2 three times, are still written out one by one; the powers above stand
    // for eleven factors each.
    format_factors(360, text, sizeof text);
    EXPECT_STREQ(text, "2 x 2 x 2 x 3 x 3 x 5");
    drill_answer value{};
    const char* message = nullptr;
    // 0 means the text was read. ASSERT, because value is worth looking at only then: 1024 x 3 =
    // 3072.
    ASSERT_EQ(parse_factors("2^10 x 3", value, message), 0);
    EXPECT_EQ(value.value, 3072);
    EXPECT_EQ(value.remainder, 0);
}

// Every hint of 302 and 303 over many problems: the numbers it names are the
// problem's own (or their product, or what was typed), and never the answer.
TEST(FactorProblems, HintsOfLcdAndGcfNameTheProblemsNumbersNotTheAnswer) {
    for (int16_t module : {302, 303})
        for (int16_t level = 1; level <= 4; level++)
            for (uint64_t seed = 1; seed <= 60; seed++) {
                drill_problem p = problem_of(module, level, seed);
                read_back b = read_problem(p);
                long long product = 1;
                for (long long n : b.numbers)
                    product *= n;
                // One above the answer is wrong for both modules. For 302 it is also no multiple
                // of any bottom above 1, so the hint cannot say that it works.
                std::string wrong = std::to_string(b.answer + 1);
                std::string hint = try_text(p, wrong, 2).say;
                std::regex number("[0-9]+");
                for (auto it = std::sregex_iterator(hint.begin(), hint.end(), number);
                     it != std::sregex_iterator(); ++it) {
                    long long n = std::stoll(it->str());
                    // The product may be named only while it is not the answer: 4 x 6 = 24 may, as
                    // the answer is 12, but 3 x 5 = 15 may not. The typed number is allowed for
                    // 302, whose hints repeat it.
                    bool own = (n == product && product != b.answer) ||
                               (module == 302 && n == b.answer + 1);
                    for (long long x : b.numbers)
                        own = own || n == x;
                    EXPECT_TRUE(own) << p.line[0] << ": " << hint;
                    // The one exception is an answer that is itself the last number shown. With
                    // bottoms 4 and 8 the answer is 8, and the hint cannot name the 8 to count in
                    // without it.
                    EXPECT_TRUE(n != b.answer || n == b.numbers.back()) << p.line[0] << ": " << hint;
                }
                // The typical mistake gets its hint at the first try: the
                // product works, but it is not the lowest.
                if (module == 302 && product != b.answer) {
                    std::string said = try_text(p, std::to_string(product), 1).say;
                    // rfind with position 0 finds the text only at the very start, so this checks
                    // how the hint begins and leaves its end open.
                    EXPECT_EQ(said.rfind(std::to_string(product) + " works, but maybe a smaller "
                                         "one too: count in ", 0), 0u) << p.line[0] << ": " << said;
                    EXPECT_EQ(said, try_text(p, std::to_string(product), 2).say) << p.line[0];
                }
                // A multiple of every bottom but the last is named with the
                // last; twice the lowest works, and is named as working.
                if (module == 302) {
                    long long all_but_last = 1;
                    // Written as i + 1 < size, since size - 1 would wrap round on an empty list.
                    // For bottoms 4 and 6 the result is 4, which 6 does not divide into, so the
                    // hint must name 6.
                    for (size_t i = 0; i + 1 < b.numbers.size(); i++)
                        all_but_last = std::lcm(all_but_last, b.numbers[i]);
                    if (all_but_last % b.numbers.back() != 0) {
                        std::string said = try_text(p, std::to_string(all_but_last), 2).say;
                        EXPECT_EQ(said.rfind(std::to_string(all_but_last) + " is not a multiple of " +
                                                 std::to_string(b.numbers.back()) + ": ", 0),
                                  0u) << p.line[0] << ": " << said;
                    }
                    std::string twice = std::to_string(2 * b.answer);
                    std::string said = try_text(p, twice, 2).say;
                    EXPECT_EQ(said.rfind(twice + " works, but maybe a smaller one too: ", 0), 0u)
                        << p.line[0] << ": " << said;
                }
                if (module == 303) {
                    long long lcm = 1;
                    for (long long x : b.numbers)
                        lcm = std::lcm(lcm, x);
                    // Typing the lowest common multiple, the opposite of what is asked, brings at
                    // the first try the hint that another wrong number gets at the second.
                    EXPECT_EQ(try_text(p, std::to_string(lcm), 1).say, hint) << p.line[0];
                    // Common factors that are too small get that early hint too: for 12 and 18,
                    // whose answer is 6, these are 2 and 3. 1 is left out.
                    for (long long d = 2; d < b.answer; d++)
                        if (b.answer % d == 0) {
                            EXPECT_EQ(try_text(p, std::to_string(d), 1).say, hint) << p.line[0];
                        }
                }
            }
}

TEST(FactorProblems, TheLcdHintOfBottomsOfOneAnotherAndOfCoprimeBottoms) {
    // 4 and 6: the product works but is not the lowest.
    for (uint64_t seed = 1; seed < 5000; seed++) {
        drill_problem p = problem_of(302, 2, seed);
        read_back b = read_problem(p);
        // The order matters, as the expected texts count in the last bottom: 6 and 4 would not
        // match them.
        if (b.numbers == std::vector<long long>{4, 6}) {
            EXPECT_EQ(try_text(p, "24", 1).say,
                      "24 works, but maybe a smaller one too: count in 6s to the first that 4 "
                      "divides.");
            // What was typed, answered: another common multiple works too; a
            // number a bottom does not divide is named with that bottom.
            const struct {
                const char* typed;
                const char* said;
            } cases[] = {
                {"48", "48 works, but maybe a smaller one too: count in 6s to the first that 4 "
                       "divides."},
                {"18", "18 is not a multiple of 4: count in 6s to the first that 4 divides."},
                {"16", "16 is not a multiple of 6: count in 6s to the first that 4 divides."},
                {"10", "10 is not a multiple of 4: count in 6s to the first that 4 divides."},
            };
            for (const auto& c : cases)
                EXPECT_EQ(try_text(p, c.typed, 2).say, c.said) << c.typed;
            break;
        }
    }
    // 3 and 5 share no factor, so their product 15 is the lowest common multiple and must stay out
    // of the hints.
    for (uint64_t seed = 1; seed < 5000; seed++) {
        drill_problem p = problem_of(302, 2, seed);
        read_back b = read_problem(p);
        if (b.numbers == std::vector<long long>{3, 5}) {
            // The product is the answer here, so no hint names it.
            EXPECT_EQ(try_text(p, "16", 2).say,
                      "16 is not a multiple of 3: count in 5s to the first that 3 divides.");
            EXPECT_EQ(try_text(p, "30", 2).say,
                      "30 works, but maybe a smaller one too: count in 5s to the first that 3 "
                      "divides.");
            // 0 is a multiple of every number but no useful answer, so the hint says neither that
            // it works nor that it is not a multiple.
            EXPECT_EQ(try_text(p, "0", 2).say, "Count in 5s to the first that 3 divides.");
            return;
        }
    }
    // Reached only when no seed gave 3 and 5, as the return above leaves the test once they are
    // checked; without it the test would pass with nothing compared.
    ADD_FAILURE() << "no 3 and 5";
}

} // namespace
