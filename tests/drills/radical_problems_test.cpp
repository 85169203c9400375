// The drills of roots in the radical boxes, every module at every level over
// many seeds: each problem read back from the line the child sees, its
// answer worked out here from that line alone (the largest square or cube
// found by trying every number), its numbers checked against its level;
// the reader of the radical text and of the boxes, with tables of accepted
// and refused texts; a right value in a form not simplified is a wrong try
// with the hint; the hints, true for the problem and never its answer.
#include "../support/drill_tries.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::string root = "\xFB";

// outside root(under) / bottom, in lowest terms as worked out here.
struct radical {
    long long outside, under, bottom;
    bool operator==(const radical&) const = default;
};

// The root (power 2 or 3) of top/bottom in its simplest form, by trying every
// k for the largest k^power dividing what is under the one root.
radical simplest(long long top, long long bottom, int power) {
    long long g = std::gcd(top, bottom);
    top /= g;
    bottom /= g;
    // root(top / bottom) = root(top * bottom^(power-1)) / bottom
    long long under = top * (power == 3 ? bottom * bottom : bottom);
    long long k = 1;
    for (long long j = 1; j * j * (power == 3 ? j : 1) <= under; j++)
        if (under % (j * j * (power == 3 ? j : 1)) == 0) k = j;
    under /= k * k * (power == 3 ? k : 1);
    long long h = std::gcd(k, bottom);
    return {k / h, under, bottom / h};
}

std::string text_of(const radical& r, const std::string& sign = root) {
    return std::to_string(r.outside) + " " + sign + "(" + std::to_string(r.under) + ") / " +
           std::to_string(r.bottom);
}

// What a line asks: the numbers shown and the value of the problem squared
// (cubed) as a fraction.
struct read_back {
    long long a, b, c; // under the root, the bottom, the number before the root
    long long top, bottom;
    int power;
};

long long number(const std::ssub_match& m, long long none) {
    return m.matched ? std::stoll(m.str()) : none;
}

read_back read_problem(const drill_problem& p) {
    std::string line = p.line[0];
    std::smatch m;
    read_back out{0, 1, 1, 1, 1, 2};
    const std::string boxes = " = __ " + root + "\\(__\\) / __";
    if (p.module == 304) {
        EXPECT_TRUE(std::regex_match(line, m, std::regex(root + R"(\((\d+)\) = __ )" + root +
                                                          R"(\(__\))")))
            << line;
        out.a = number(m[1], 0);
        out.top = out.a;
    } else if (p.module == 305) {
        EXPECT_TRUE(std::regex_match(line, m, std::regex(R"(cbrt\((\d+)\) = __ cbrt\(__\))")))
            << line;
        EXPECT_STREQ(p.line[2], "cbrt = cube root");
        out.a = number(m[1], 0);
        out.top = out.a;
        out.power = 3;
    } else if (p.module == 361) {
        EXPECT_TRUE(std::regex_match(line, m, std::regex(R"((?:(\d+) )?)" + root +
                                                          R"(\((\d+)\) / (\d+))" + boxes)))
            << line;
        out.c = number(m[1], 1);
        out.a = number(m[2], 0);
        out.b = number(m[3], 0);
        out.top = out.c * out.c * out.a;
        out.bottom = out.b * out.b;
    } else if (p.module == 362) {
        EXPECT_TRUE(std::regex_match(line, m, std::regex(R"((\d+) / (?:\((\d+) )?)" + root +
                                                          R"(\((\d+)\)\)?)" + boxes)))
            << line;
        out.a = number(m[1], 0);
        out.c = number(m[2], 1);
        out.b = number(m[3], 0);
        out.top = out.a * out.a;
        out.bottom = out.c * out.c * out.b;
    } else {
        EXPECT_TRUE(std::regex_match(line, m, std::regex(R"((?:(\d+) )?)" + root + R"(\((\d+)\) / )" +
                                                          root + R"(\((\d+)\))" + boxes)))
            << line;
        out.c = number(m[1], 1);
        out.a = number(m[2], 0);
        out.b = number(m[3], 0);
        out.top = out.c * out.c * out.a;
        out.bottom = out.b;
    }
    return out;
}

bool square_free(long long n) {
    for (long long j = 2; j * j <= n; j++)
        if (n % (j * j) == 0) return false;
    return true;
}

bool square(long long n) {
    long long j = 1;
    while (j * j < n)
        j++;
    return j * j == n;
}

// The ranges of each level, as the level names say them, and the work each
// problem asks.
void expect_in_level(const drill_problem& p, const read_back& b, const radical& answer) {
    std::string line = p.line[0];
    int at = p.level - 1;
    if (p.module == 304 || p.module == 305) {
        static const long long square_tops[4] = {144, 100, 300, 1000};
        static const long long cube_tops[4] = {1000, 250, 1000, 5000};
        EXPECT_LE(b.a, (p.module == 304 ? square_tops : cube_tops)[at]) << line;
        // Level 1: a perfect square (cube), nothing left under the root;
        // beyond it something comes out and something stays.
        EXPECT_EQ(answer.under == 1, p.level == 1) << line;
        EXPECT_GE(answer.outside, 2) << line;
        if (p.level >= 3) {
            EXPECT_GT(b.a, (p.module == 304 ? square_tops : cube_tops)[at - 1]) << line;
        }
    } else if (p.module == 361) {
        static const long long tops[4] = {50, 100, 300, 100};
        EXPECT_LE(b.a, tops[at]) << line;
        EXPECT_EQ(b.c != 1, p.level == 4) << line;
        // The root comes apart, and what comes out shares a factor with the
        // bottom: two steps, neither of them the answer.
        radical root_alone = simplest(b.a, 1, 2);
        EXPECT_GE(root_alone.outside, 2) << line;
        EXPECT_GE(root_alone.under, 2) << line;
        EXPECT_GE(std::gcd(b.c * root_alone.outside, b.b), 2) << line;
    } else if (p.module == 362) {
        EXPECT_EQ(b.c != 1, p.level == 4) << line;
        if (p.level == 1) {
            EXPECT_TRUE(b.b == 2 || b.b == 3 || b.b == 5) << line;
        }
        if (p.level == 2) {
            EXPECT_TRUE(b.b <= 20 && square_free(b.b)) << line;
        }
        if (p.level == 3) {
            EXPECT_TRUE(!square_free(b.b) && !square(b.b)) << line;
        }
        EXPECT_FALSE(square(b.b)) << line;
    } else {
        EXPECT_EQ(b.c != 1, p.level == 4) << line;
        if (p.level == 1) {
            EXPECT_EQ(answer.under, 1) << line; // a rational result
        } else {
            static const long long tops[4] = {0, 20, 100, 20};
            EXPECT_LE(std::max(b.a, b.b), tops[at]) << line;
            EXPECT_GE(std::gcd(b.a, b.b), 2) << line; // the fraction inside simplifies
        }
        if (p.level == 3) {
            EXPECT_GT(std::max(b.a, b.b), 20) << line;
        }
        EXPECT_FALSE(square(b.b)) << line;
    }
}

TEST(RadicalProblems, EveryModuleAndLevelAsksItsRangeAndTakesItsOwnAnswer) {
    for (int16_t module : {304, 305, 361, 362, 363}) {
        const drill_info* d = find_drill(module);
        ASSERT_NE(d, nullptr) << module;
        for (int16_t level = 1; level <= d->levels; level++) {
            for (uint64_t seed = 1; seed <= 30; seed++) {
                drill_rng rng;
                seed_rng(rng, seed * 6007 + static_cast<uint64_t>(module));
                drill_problem set[10];
                ASSERT_EQ(make_set(module, level, 10, rng, set), 10);
                for (int i = 0; i < 10; i++) {
                    const drill_problem& p = set[i];
                    read_back b = read_problem(p);
                    radical answer = simplest(b.top, b.bottom, b.power);
                    expect_in_level(p, b, answer);
                    std::string sign = module == 305 ? "cbrt" : root;
                    EXPECT_EQ(try_text(p, " " + text_of(answer, sign) + " ").result, try_right)
                        << p.line[0] << " with " << text_of(answer, sign);
                    // The boxes as the child types them: a 1 left blank.
                    std::string outside = answer.outside == 1 ? "" : std::to_string(answer.outside);
                    std::string under = answer.under == 1 ? "" : std::to_string(answer.under);
                    std::string bottom = answer.bottom == 1 ? "" : std::to_string(answer.bottom);
                    const char* const boxes[radical_boxes] = {outside.c_str(), under.c_str(),
                                                              bottom.c_str()};
                    char typed[answer_text_size];
                    const char* message = nullptr;
                    ASSERT_EQ(radical_boxes_text(p.form, boxes, typed, sizeof typed, message), 0);
                    EXPECT_EQ(try_text(p, typed).result, try_right) << p.line[0] << " " << typed;
                    // Never 1, which the boxes left blank could not type.
                    EXPECT_FALSE(outside.empty() && under.empty() && bottom.empty()) << p.line[0];
                    // Every number fits its box.
                    for (const std::string& s : {outside, under, bottom})
                        EXPECT_LE(s.size(), 4u) << p.line[0];
                    // The answer the child is shown reads back as right.
                    char shown[answer_text_size];
                    format_field_answer(p, 0, shown, sizeof shown);
                    EXPECT_EQ(try_text(p, shown).result, try_right) << p.line[0] << " " << shown;
                    // No fact twice until the level's are all asked: the
                    // perfect cubes of 2 to 10 are nine.
                    int facts = module == 305 && level == 1 ? 9 : 10;
                    for (int j = 0; j < i && i < facts; j++)
                        EXPECT_STRNE(set[j].line[0], p.line[0]);
                }
            }
        }
    }
}

drill_problem problem_with(int16_t module, int16_t level, const std::string& line) {
    for (uint64_t seed = 1; seed < 40000; seed++) {
        drill_rng rng;
        seed_rng(rng, seed);
        drill_problem set[1];
        EXPECT_EQ(make_set(module, level, 1, rng, set), 1);
        if (line == set[0].line[0]) return set[0];
    }
    ADD_FAILURE() << "no problem " << line;
    return {};
}

struct try_case {
    const char* text;
    int16_t result;
};

TEST(RadicalProblems, TheRadicalTextTakesBlanksAsOneAndAnyEqualSpelling) {
    drill_problem p = problem_with(361, 1, root + "(18) / 6 = __ " + root + "(__) / __");
    const try_case cases[] = {
        {"\xFB(2) / 2", try_right},      {"1 \xFB(2) / 2", try_right}, {"sqrt(2)/2", try_right},
        {" 1 sqrt( 2 ) / 2 ", try_right}, {"001 \xFB(02) / 002", try_right},
        {"\xFB" "2 / 2", try_right},
        // The right value, not simplified: a wrong try.
        {"3 \xFB(2) / 6", try_wrong},    {"\xFB(18) / 6", try_wrong},  {"\xFB(8) / 4", try_wrong},
        {"\xFB(3)", try_wrong},          {"\xFB(2)", try_wrong},       {"-1 \xFB(2) / 2", try_wrong},
        {"0 \xFB(2) / 2", try_wrong},    {"1 / 2", try_wrong},         {"-0 \xFB(2) / 2", try_wrong},
    };
    for (const try_case& c : cases)
        EXPECT_EQ(try_text(p, c.text).result, c.result) << '"' << c.text << '"';
    const char* const refused[] = {"",         "   ",        "-",           "x \xFB(2) / 2",
                                   "\xFB(2) / 0", "\xFB(2) / -2", "\xFB(-2) / 2", "\xFB(0)",
                                   "\xFB(2) /",  "\xFB(2) / 2 / 2", "\xFB(2", "cbrt(2) / 2",
                                   "1.5 \xFB(2)", "\xFB() / 2", "1234567890 \xFB(2)"};
    for (const char* text : refused) {
        tries t = try_text(p, text);
        EXPECT_EQ(t.result, try_none) << '"' << text << '"';
        // Only an empty text and a lone minus pass without a word.
        std::string s = text;
        bool silent = s.find_first_not_of(' ') == std::string::npos || s == "-";
        EXPECT_EQ(t.say.empty(), silent) << '"' << text << "\" says " << t.say;
    }
    // What is read is written back as the child would type it, and reads
    // again to the same value.
    for (const try_case& c : cases) {
        drill_answer value{}, again{};
        const char* message = nullptr;
        ASSERT_EQ(parse_answer(p.form, c.text, value, message), 0) << c.text;
        char written[answer_text_size];
        format_answer(p.form, value, written, sizeof written);
        ASSERT_EQ(parse_answer(p.form, written, again, message), 0) << written;
        EXPECT_EQ(again.value, value.value) << written;
        EXPECT_EQ(again.remainder, value.remainder) << written;
        EXPECT_EQ(again.below, value.below) << written;
    }
    // The bottom's own message for a bottom of 0.
    EXPECT_EQ(try_text(p, "\xFB(2) / 0").say, "The bottom must be a whole number above 0.");
}

TEST(RadicalProblems, TheCubeFormReadsCbrtOnly) {
    drill_problem p = problem_with(305, 2, "cbrt(54) = __ cbrt(__)");
    const try_case cases[] = {
        {"3 cbrt(2)", try_right}, {" 3cbrt(2) ", try_right}, {"3 cbrt(2) / 1", try_right},
        {"3 cbrt(6)", try_wrong}, {"cbrt(54)", try_wrong},   {"27 cbrt(2)", try_wrong},
    };
    for (const try_case& c : cases)
        EXPECT_EQ(try_text(p, c.text).result, c.result) << '"' << c.text << '"';
    EXPECT_EQ(try_text(p, "3 \xFB(2)").result, try_none);
    EXPECT_EQ(try_text(p, "3 sqrt(2)").result, try_none);
    char shown[answer_text_size];
    format_field_answer(p, 0, shown, sizeof shown);
    EXPECT_STREQ(shown, "3 cbrt(2)");
}

TEST(RadicalProblems, TheBoxesMakeOneTextOrSayWhatIsWrong) {
    struct box_case {
        const char* box[radical_boxes];
        int16_t result;
        const char* text;
    };
    const box_case cases[] = {
        {{"3", "2", "2"}, 0, "3 \xFB(2) / 2"},
        {{"", "2", "2"}, 0, "\xFB(2) / 2"},
        {{" 007 ", "2", ""}, 0, "7 \xFB(2)"},
        {{"2", "", "3"}, 0, "2 / 3"},
        {{"2", "1", "3"}, 0, "2 \xFB(1) / 3"},
        {{"", "", "3"}, 0, "1 / 3"},
        {{"5", "", ""}, 0, "5"},
        {{"-0", "2", ""}, 0, "0 \xFB(2)"},
        {{"", "", ""}, -1, ""},
        {{"  ", " ", ""}, -1, ""},
        {{"a", "2", "2"}, -1, "Type a whole number in each box, or leave it blank."},
        {{"-", "2", "2"}, -1, "Type a whole number in each box, or leave it blank."},
        {{"2", "2", "0"}, -1, "The bottom must be a whole number above 0."},
        {{"2", "2", "-3"}, -1, "The bottom must be a whole number above 0."},
        {{"2", "-2", ""}, -1, "Under the root goes a whole number above 0."},
        {{"2", "0", ""}, -1, "Under the root goes a whole number above 0."},
        {{"1.5", "2", ""}, -1, "Type a whole number in each box, or leave it blank."},
    };
    for (const box_case& c : cases) {
        char text[answer_text_size];
        const char* message = nullptr;
        int16_t result = radical_boxes_text(form_square_radical, c.box, text, sizeof text, message);
        EXPECT_EQ(result, c.result) << c.box[0] << "|" << c.box[1] << "|" << c.box[2];
        EXPECT_EQ(std::string(result == 0 ? text : message != nullptr ? message : ""), c.text)
            << c.box[0] << "|" << c.box[1] << "|" << c.box[2];
    }
    char text[answer_text_size];
    const char* message = nullptr;
    const char* const cube[radical_boxes] = {"3", "2", ""};
    ASSERT_EQ(radical_boxes_text(form_cube_radical, cube, text, sizeof text, message), 0);
    EXPECT_STREQ(text, "3 cbrt(2)");
}

// The right value in another form, and each module's typical mistake: a
// wrong try, with the hint at once.
TEST(RadicalProblems, AWrongFormOfTheRightValueIsAWrongTryWithTheHint) {
    struct mistake_case {
        int16_t module, level;
        std::string line;
        const char* typed;
        const char* hint;
    };
    const std::string b = " = __ " + root + "(__) / __";
    const mistake_case cases[] = {
        {304, 2, root + "(72) = __ " + root + "(__)", "2 \xFB(18)",
         "Find the largest square dividing 72 (4, 9, 16, 25, 36 ...); its root goes outside."},
        {304, 2, root + "(72) = __ " + root + "(__)", "36 \xFB(2)",
         "Find the largest square dividing 72 (4, 9, 16, 25, 36 ...); its root goes outside."},
        {304, 2, root + "(12) = __ " + root + "(__)", "4 \xFB(3)",
         "Find the largest square dividing 12 (4, 9, 16, 25, 36 ...); its root goes outside."},
        {305, 2, "cbrt(54) = __ cbrt(__)", "3 cbrt(6)",
         "A cube root needs 3 equal factors: split 54 into primes; each triple comes out as one."},
        {361, 1, root + "(18) / 6" + b, "\xFB(3)",
         "Simplify the root first: 3 \xFB(2) / 6, then 3/6."},
        {361, 1, root + "(18) / 6" + b, "3 \xFB(2) / 6",
         "Simplify the root first: 3 \xFB(2) / 6, then 3/6."},
        {362, 1, "6 / " + root + "(3)" + b, "2", "Multiply top and bottom by \xFB(3)."},
        {362, 1, "6 / " + root + "(3)" + b, "6 \xFB(3) / 3", "Multiply top and bottom by \xFB(3)."},
        {363, 1, root + "(8) / " + root + "(18)" + b, "4 / 9",
         "Put both under one root, simplify the fraction inside, then root top and bottom."},
        {363, 1, root + "(8) / " + root + "(18)" + b, "4 / 6",
         "Put both under one root, simplify the fraction inside, then root top and bottom."},
    };
    for (const mistake_case& c : cases) {
        drill_problem p = problem_with(c.module, c.level, c.line);
        tries t = try_text(p, c.typed, 1);
        EXPECT_EQ(t.result, try_wrong) << c.line << " " << c.typed;
        EXPECT_EQ(t.say, c.hint) << c.line << " " << c.typed;
    }
    // Another wrong value: not yet; then the hint; then the answer shown.
    drill_problem p = problem_with(362, 1, "6 / " + root + "(3)" + b);
    EXPECT_EQ(try_text(p, "5 \xFB(3)", 1).say, "Not yet - look again.");
    EXPECT_EQ(try_text(p, "5 \xFB(3)", 2).say, "Multiply top and bottom by \xFB(3).");
    EXPECT_EQ(try_text(p, "5 \xFB(3)", 3).say, "The answer is 2 \xFB(3). Type it to go on.");
    drill_problem q = problem_with(363, 1, root + "(8) / " + root + "(18)" + b);
    EXPECT_EQ(try_text(q, "1 / 3", 3).say, "The answer is 2 / 3. Type it to go on.");
    EXPECT_EQ(try_text(q, "2 \xFB(1) / 3").result, try_right);
}

// Every hint over many problems: the numbers it names are the problem's
// own, and what it works out is true and never the answer.
TEST(RadicalProblems, HintsAreTrueForTheProblemAndNeverItsAnswer) {
    for (int16_t module : {304, 305, 361, 362, 363})
        for (int16_t level = 1; level <= 4; level++)
            for (uint64_t seed = 1; seed <= 80; seed++) {
                drill_rng rng;
                seed_rng(rng, seed * 31 + static_cast<uint64_t>(module));
                drill_problem set[1];
                ASSERT_EQ(make_set(module, level, 1, rng, set), 1);
                const drill_problem& p = set[0];
                read_back b = read_problem(p);
                radical answer = simplest(b.top, b.bottom, b.power);
                std::string wrong = std::to_string(answer.outside + 1);
                std::string hint = try_text(p, wrong, 2).say;
                std::smatch m;
                if (module == 304 || module == 305) {
                    EXPECT_NE(hint.find(" " + std::to_string(b.a) + " "), std::string::npos)
                        << p.line[0] << ": " << hint;
                } else if (module == 361) {
                    ASSERT_TRUE(std::regex_match(hint, m, std::regex("Simplify the root first: (\\d+) " +
                                                                     root + "\\((\\d+)\\) / (\\d+), then (\\d+)/(\\d+)\\.")))
                        << hint;
                    long long x = std::stoll(m[1]), y = std::stoll(m[2]), z = std::stoll(m[3]);
                    // The root simplified, the bottom as shown.
                    EXPECT_EQ(x * x * y * b.bottom, b.top * z * z) << p.line[0] << ": " << hint;
                    EXPECT_EQ(z, b.b) << hint;
                    EXPECT_TRUE(square_free(y)) << hint;
                    EXPECT_EQ(std::stoll(m[4]), x);
                    EXPECT_EQ(std::stoll(m[5]), z);
                    EXPECT_FALSE((radical{x, y, z} == answer)) << p.line[0] << ": " << hint;
                } else if (module == 362) {
                    EXPECT_EQ(hint, "Multiply top and bottom by " + root + "(" +
                                        std::to_string(b.b) + ").");
                } else {
                    EXPECT_EQ(hint, "Put both under one root, simplify the fraction inside, then "
                                    "root top and bottom.");
                }
                EXPECT_EQ(hint.find(text_of(answer)), std::string::npos) << hint;
            }
}

TEST(RadicalProblems, TheSummaryNamesTheProblemWhole) {
    const std::string b = " = __ " + root + "(__) / __";
    struct text_case {
        int16_t module, level;
        std::string line, text;
    };
    const text_case cases[] = {
        {304, 2, root + "(72) = __ " + root + "(__)", root + "(72)"},
        {305, 2, "cbrt(54) = __ cbrt(__)", "cbrt(54)"},
        {362, 1, "6 / " + root + "(3)" + b, "6 / " + root + "(3)"},
        {363, 1, root + "(8) / " + root + "(18)" + b, root + "(8) / " + root + "(18)"},
    };
    for (const text_case& c : cases) {
        drill_problem p = problem_with(c.module, c.level, c.line);
        char text[64];
        problem_text(p, text, sizeof text);
        EXPECT_EQ(std::string(text), c.text);
    }
}

} // namespace
