// The drills of shapes and solids, every module at every level over many
// seeds and with two values of the student's pi: each answer worked out here
// from the line the child sees alone (exact fractions, 128-bit), the ranges
// of each level, the answers with pi within a hundredth, and the hints.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>
#include <string>

namespace {

using big = __int128;

// An exact fraction with the sign on n and d always above zero, so that two equal values have the
// same n and d once reduced. The default is 0/1, a usable zero.
struct frac {
    big n = 0, d = 1;
};

// Euclid's remainder loop. Only a may come in negative, because every denominator here is
// positive. For a zero numerator it returns b, so reduce turns 0/10 into 0/1 and does not divide
// by zero.
big gcd_of(big a, big b) {
    if (a < 0) a = -a;
    while (b != 0) {
        big t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Lowest terms matter beyond keeping the numbers small: the big test compares n and d one by one
// with the value and below of the program's answer, so 150/20 has to become 15/2 first.
frac reduce(frac f) {
    big g = gcd_of(f.n, f.d);
    return {f.n / g, f.d / g};
}

frac times(frac x, frac y) { return reduce({x.n * y.n, x.d * y.d}); }

// "7", "7.5", "3.14159" as an exact fraction.
frac decimal(const std::string& text) {
    // Takes digits and at most one point, with no sign or space, which the patterns below make
    // sure of. For "7.5", n goes 7 then 75 and d becomes 10, which reduces to 15/2.
    frac f{0, 1};
    bool after = false;
    for (char c : text) {
        if (c == '.') {
            after = true;
            continue;
        }
        f.n = f.n * 10 + (c - '0');
        if (after) f.d *= 10;
    }
    return reduce(f);
}

// A positive fraction rounded half up to hundredths, as an answer.
frac hundredths(frac f) { return reduce({(f.n * 200 + f.d) / (2 * f.d), 100}); }

// What work_out expects of one problem: answers holds one fraction for each field, in the order of
// the fields, and form is the kind of answer the problem should declare.
struct worked {
    std::vector<frac> answers;
    int16_t form;
};

// Takes at most one decimal, and only when a digit follows the point, so the full stop in "side 7.
// Perimeter" stays out of the number and 7 is read.
const std::regex num_re(R"((\d+(?:\.\d)?))");

// The whole line has to match, so the wording and the double spaces are tested too. A mismatch is
// recorded but does not stop the caller, which then reads empty groups. The match returned points
// into line, so the caller's string must outlive it; a temporary passed here would leave it
// dangling.
std::smatch must(const std::string& line, const std::string& pattern) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, std::regex(pattern))) << line;
    return m;
}

// The same number as num_re, kept as text to be joined into longer patterns. Each use adds one
// capture group, which is why the question is group 2 for a square but group 3 for a rectangle.
const std::string n_ = R"((\d+(?:\.\d)?))";

// The answer of each field from the lines shown.
worked work_out(const drill_problem& p, const std::string& pi_shown) {
    // Held in a named string because the matches taken below keep pointing into it.
    std::string l0 = p.line[0];
    worked w;
    switch (p.module) {
    case 281:
    case 282: {
        std::smatch m = p.module == 281
                            ? must(l0, "Square, side " + n_ + "\\.  (Perimeter|Area) = __")
                            : must(l0, "Rectangle " + n_ + " by " + n_ + "\\.  (Perimeter|Area) = __");
        // A square is treated as a rectangle with equal sides, so one pair of formulas serves both
        // modules.
        frac a = decimal(m[1]), b = p.module == 281 ? a : decimal(m[2]);
        std::string ask = m[p.module == 281 ? 2 : 3];
        // The sum of two fractions over a common denominator, doubled. For 7.5 by 3, that is 15/2
        // and 3/1: 2 x (15 x 1 + 3 x 2) = 42 over 2, so 21.
        frac perim = reduce({2 * (a.n * b.d + b.n * a.d), a.d * b.d});
        frac area = times(a, b);
        w.answers.push_back(ask == "Area" ? area : perim);
        // A second line is a second field. Its answer has to be pushed after the first line's,
        // since the test pairs answers with fields by index.
        if (p.lines == 2) {
            EXPECT_EQ(std::string(p.line[1]), "Area = __");
            w.answers.push_back(area);
        }
        w.form = form_decimal;
        return w;
    }
    case 283:
    case 284: {
        std::smatch m = p.module == 283
                            ? must(l0, R"(Cube, edge (\d+)\.  (Volume|Surface) = __)")
                            : must(l0, R"(Box (\d+) by (\d+) by (\d+)\.  (Volume|Surface) = __)");
        big a = std::stoi(m[1]);
        big b = p.module == 283 ? a : std::stoi(m[2]);
        big c = p.module == 283 ? a : std::stoi(m[3]);
        std::string ask = m[p.module == 283 ? 2 : 4];
        // A cube is a box with three equal edges. Edge 4 gives 64 and 2 x (16 + 16 + 16) = 96; a
        // box 5 by 3 by 2 gives 30 and 2 x (15 + 6 + 10) = 62. With d at 1 these need no reducing.
        frac vol{a * b * c, 1}, surf{2 * (a * b + b * c + a * c), 1};
        w.answers.push_back(ask == "Volume" ? vol : surf);
        if (p.lines == 2) {
            EXPECT_EQ(std::string(p.line[1]), "Surface = __");
            w.answers.push_back(surf);
        }
        w.form = form_whole;
        return w;
    }
    case 285: {
        std::smatch m;
        // The isosceles wording is tried quietly first, and only the other wording goes through
        // must, so a line that fits neither is reported once. The halving is in whole numbers and
        // exact only for an even top angle, which check_ranges demands at level 4: 40 gives 70.
        if (std::regex_match(l0, m, std::regex(R"(Isosceles, top angle (\d+) degrees\.  Base angle = __)")))
            w.answers.push_back({(180 - std::stoi(m[1])) / 2, 1});
        else {
            m = must(l0, R"(Angles (\d+) and (\d+) degrees\.  Third angle = __)");
            w.answers.push_back({180 - std::stoi(m[1]) - std::stoi(m[2]), 1});
        }
        w.form = form_whole;
        return w;
    }
    case 286: {
        std::smatch m = must(l0, "Base " + n_ + ", height " + n_ + "\\.  Area = __");
        // Half of base times height, kept exact: 5 by 3 gives 15/2, not 7.
        frac f = times(times(decimal(m[1]), decimal(m[2])), {1, 2});
        w.answers.push_back(f);
        w.form = form_decimal;
        return w;
    }
    default: {
        // Pi is read from the digits on the screen, not from the double given to set_drill_pi, so
        // the answer is the one a child would get from the line.
        frac pi = decimal(pi_shown);
        std::smatch m;
        frac radius, value;
        if (p.module == 287) {
            m = must(l0, R"((Radius|Diameter) (\d+)\.  (Circumference|Area) = __   \(pi = ([\d.]+)\))");
            radius = decimal(m[2]);
            // A diameter is halved as a fraction, so 7 becomes 7/2 and nothing is lost before
            // squaring.
            if (m[1] == "Diameter") radius = times(radius, {1, 2});
            value = m[3] == "Area" ? times(pi, times(radius, radius)) : times(pi, times(radius, {2, 1}));
            EXPECT_EQ(std::string(m[4]), pi_shown);
        } else {
            m = must(l0, "(Radius|Diameter) " + n_ + ", height " + n_ +
                             R"(\.  Volume = __   \(pi = ([\d.]+)\))");
            radius = decimal(m[2]);
            if (m[1] == "Diameter") radius = times(radius, {1, 2});
            value = times(times(pi, times(radius, radius)), decimal(m[3]));
            // The cone is a third of the cylinder just worked out: radius 3 and height 4 with 3.14
            // give 113.04, then 37.68.
            if (p.module == 289) value = times(value, {1, 3});
            EXPECT_EQ(std::string(m[4]), pi_shown);
        }
        w.answers.push_back(hundredths(value));
        // Rounding comes once, at the very end; rounding a step earlier could move the last digit.
        // With pi 3.145 and radius 5 the value is 629/8, and (629 x 200 + 8) / 16 = 7863
        // hundredths, or 78.63.
        w.form = form_near_hundredth;
        return w;
    }
    }
}

// The numbers of the first line, each within the level's range.
void check_ranges(const drill_problem& p) {
    std::string l0 = p.line[0];
    std::vector<double> nums;
    // Cut before the pi note, or its digits would be checked as if they were a size. Without a
    // note, find gives npos and the whole line stays.
    std::string shown = l0.substr(0, l0.find("(pi"));
    for (std::sregex_iterator i(shown.begin(), shown.end(), num_re), end; i != end; ++i)
        nums.push_back(std::stod(i->str()));
    // A point counts as tenths only with a digit on both sides; the full stop after a number is
    // followed by a space and does not.
    bool tenths = shown.find('.') != std::string::npos && shown.find('.') != shown.size() - 1 &&
                  std::regex_search(shown, std::regex(R"(\d\.\d)"));
    for (double v : nums) EXPECT_GT(v, 0) << l0;
    switch (p.module) {
    case 281:
    case 282:
        // An equality, so it binds both ways: level 4 must show a number with tenths, and no other
        // level may.
        EXPECT_EQ(tenths, p.level == 4) << l0;
        for (double v : nums) EXPECT_LE(v, 20) << l0;
        EXPECT_EQ(p.fields, p.level == 3 ? 2 : 1) << l0;
        if (p.level == 1) { EXPECT_NE(l0.find("Perimeter"), std::string::npos); }
        if (p.level == 2) { EXPECT_NE(l0.find("Area"), std::string::npos); }
        break;
    case 283:
    case 284:
        for (double v : nums) EXPECT_LE(v, p.level == 1 ? 5 : 10) << l0;
        EXPECT_EQ(p.fields, p.level == 4 ? 2 : 1) << l0;
        // Level 4 asks for the surface as well, but on its second line, so the first line names it
        // at level 3 alone.
        EXPECT_EQ(l0.find("Surface") != std::string::npos, p.level == 3) << l0;
        break;
    case 285:
        if (p.level == 1) for (double v : nums) { EXPECT_EQ(static_cast<int>(v) % 10, 0) << l0; }
        if (p.level == 3) { EXPECT_EQ(nums[0], 90) << l0; }
        // An even top angle keeps the base angle whole, which the halving in work_out relies on.
        if (p.level == 4) { EXPECT_EQ(static_cast<int>(nums[0]) % 2, 0) << l0; }
        EXPECT_EQ(l0.find("Isosceles") != std::string::npos, p.level == 4) << l0;
        // Keeps the two angles shown below 180 together.
        EXPECT_GT(p.answer[0].value, 0) << l0;
        break;
    case 286:
        EXPECT_EQ(tenths, p.level == 3) << l0;
        // An even base makes half of base times height a whole number at level 1.
        if (p.level == 1) { EXPECT_EQ(static_cast<int>(nums[0]) % 2, 0) << l0; }
        for (double v : nums) EXPECT_LE(v, 20) << l0;
        break;
    case 287:
        EXPECT_LE(nums[0], 20) << l0;
        EXPECT_EQ(l0.find("Diameter") != std::string::npos, p.level == 1 || p.level == 4) << l0;
        EXPECT_EQ(l0.find("Area") != std::string::npos, p.level >= 3) << l0;
        break;
    default:
        EXPECT_EQ(tenths, p.level == 4) << l0;
        EXPECT_EQ(l0.find("Diameter") != std::string::npos, p.level == 3) << l0;
        if (p.level == 1) {
            EXPECT_LE(nums[0], 3) << l0;
            EXPECT_LE(nums[1], 5) << l0;
        }
        // Level 3 shows a diameter, so a limit of 20 there still means a radius of at most 10. The
        // same limit covers the height.
        for (double v : nums) EXPECT_LE(v, p.level == 3 ? 20 : 10) << l0;
        break;
    }
}

// Every loop over modules below runs on this list. The default branches of work_out and
// check_ranges take whatever has no case of its own, so a module added here needs its own case
// unless it fits those formulas.
const int16_t shape_modules[] = {281, 282, 283, 284, 285, 286, 287, 288, 289};

// The number handed to set_drill_pi and the text the screen must then show. The shown text is also
// what the expected answers are computed from.
struct pi_case {
    double value;
    const char* shown;
};
const pi_case pis[] = {{3.14, "3.14"},
                       {3.14159, "3.14159"},
                       {3.1416, "3.1416"},
                       {3.14159265358979, "3.1415926536"}}; // kept to ten places, rounded

TEST(ShapeProblems, AnswersWorkedOutFromTheScreenWithEachPi) {
    for (const pi_case& pc : pis) {
        // Has to come before make_set, because the problem's line and answer are made with the pi
        // in force. The setting outlasts the loop, so the test puts 3.14 back at its end.
        set_drill_pi(pc.value);
        for (int16_t module : shape_modules) {
            const drill_info* d = find_drill(module);
            ASSERT_NE(d, nullptr) << module;
            for (int16_t level = 1; level <= d->levels; level++)
                for (uint64_t seed = 1; seed <= 12; seed++) {
                    SCOPED_TRACE(std::to_string(module) + " L" + std::to_string(level) + " pi " +
                                 pc.shown);
                    drill_rng rng;
                    seed_rng(rng, seed);
                    drill_problem set[drill_max_set];
                    ASSERT_EQ(make_set(module, level, 10, rng, set), 10);
                    for (int i = 0; i < 10; i++) {
                        const drill_problem& p = set[i];
                        worked w = work_out(p, pc.shown);
                        check_ranges(p);
                        EXPECT_EQ(p.form, w.form) << p.line[0];
                        // Stops the test on a mismatch, since the loop below indexes w.answers by
                        // field.
                        ASSERT_EQ(static_cast<size_t>(p.fields), w.answers.size()) << p.line[0];
                        for (int f = 0; f < p.fields; f++) {
                            frac want = w.answers[static_cast<size_t>(f)];
                            EXPECT_EQ(p.answer[f].value, static_cast<long long>(want.n)) << p.line[0];
                            // A whole answer is stored with below at 0 rather than 1. So 78.5 is
                            // expected as value 157 and below 2, and 75 as value 75 and below 0.
                            EXPECT_EQ(p.answer[f].below, want.d == 1 ? 0 : static_cast<long long>(want.d))
                                << p.line[0];
                            char typed[answer_text_size], say[hint_size];
                            format_answer(p.form, p.answer[f], typed, sizeof typed);
                            // A round trip: the program's own text for the answer, typed back at
                            // the first try, must be accepted in each form.
                            EXPECT_EQ(check_try(p, f, typed, 1, say, sizeof say), try_right) << typed;
                        }
                        char text[80];
                        problem_text(p, text, sizeof text);
                        EXPECT_LE(std::strlen(text), static_cast<size_t>(problem_text_width)) << text;
                    }
                }
        }
    }
    set_drill_pi(3.14);
}

// A problem of 287 with a known answer: radius 5 with pi 3.14 is 78.5.
drill_problem circle_of_radius_5() {
    // The search compares the whole line, pi included, so pi has to be set first. It stays at 3.14
    // for the caller.
    set_drill_pi(3.14);
    for (uint64_t seed = 1; seed < 2000; seed++) {
        drill_rng rng;
        seed_rng(rng, seed);
        drill_problem set[1];
        make_set(287, 3, 1, rng, set);
        if (std::string(set[0].line[0]) == "Radius 5.  Area = __   (pi = 3.14)") return set[0];
    }
    // Reports the failed search and hands back an empty problem, so the checks of the caller still
    // run.
    ADD_FAILURE() << "no radius 5";
    return {};
}

TEST(ShapeProblems, AnswersWithPiCountWithinAHundredth) {
    drill_problem p = circle_of_radius_5();
    const struct {
        const char* typed;
        int16_t result;
    } cases[] = {
        {"78.5", try_right},  {"78.50", try_right}, {" 78.49 ", try_right}, {"78.51", try_right},
        {"078.5", try_right}, {"78.48", try_wrong}, {"78.52", try_wrong},   {"79", try_wrong},
        {"-78.5", try_wrong}, {"78.505", try_none}, {"", try_none},         {"-", try_none},
        {"78.5 cm", try_none}, {"abc", try_none},
    };
    for (const auto& c : cases) {
        char say[hint_size];
        EXPECT_EQ(check_try(p, 0, c.typed, 1, say, sizeof say), c.result) << c.typed;
        // An empty field and a lone minus sign are exempt from needing a message; other text that
        // cannot be taken must get one.
        if (c.result == try_none && c.typed[0] != '\0' && std::string(c.typed) != "-") {
            EXPECT_NE(say[0], '\0') << c.typed;
        }
    }
    char say[hint_size];
    check_try(p, 0, "78.505", 1, say, sizeof say);
    EXPECT_STREQ(say, "Round to 2 places.");
}

TEST(ShapeProblems, PiKeptExactlyAndShownWithoutTrailingZeros) {
    // A pi of 0 must act as 3.14. The answers are rounded to hundredths: 3.14159 x 25 = 78.53975
    // shows as 78.54, and 3.145 x 25 = 78.625 goes up to 78.63.
    const struct {
        double pi;
        const char* shown;
        const char* answer; // radius 5, area
    } cases[] = {{3.14, "3.14", "78.5"}, {3.14159, "3.14159", "78.54"}, {3.0, "3", "75"},
                 {0.0, "3.14", "78.5"},  {3.145, "3.145", "78.63"}};
    for (const auto& c : cases) {
        set_drill_pi(c.pi);
        bool found = false;
        for (uint64_t seed = 1; seed < 3000 && !found; seed++) {
            drill_rng rng;
            seed_rng(rng, seed);
            drill_problem set[1];
            make_set(287, 3, 1, rng, set);
            // Only the start of the line is matched, so a wrongly shown pi fails the comparison
            // below instead of making the search pass over the problem.
            if (std::string(set[0].line[0]).rfind("Radius 5.", 0) != 0) continue;
            found = true;
            EXPECT_EQ(std::string(set[0].line[0]),
                      std::string("Radius 5.  Area = __   (pi = ") + c.shown + ")");
            char text[answer_text_size];
            format_answer(set[0].form, set[0].answer[0], text, sizeof text);
            EXPECT_STREQ(text, c.answer) << c.pi;
        }
        // Without this, a search that finds nothing would pass with nothing compared.
        EXPECT_TRUE(found);
    }
    set_drill_pi(3.14);
}

TEST(ShapeProblems, TypicalMistakesGetTheHintWhichNeverGivesTheAnswer) {
    // The module's own example of its mistake, and its hint.
    const struct {
        int16_t module, level;
        const char* line;
        // Each is a real slip worked through: 49 is the area of side 7, 16 one face of the cube,
        // 110 the sum of the two angles, 31.4 is pi x 2 x 5 with the radius not squared, 113.04
        // the full cylinder, and 62.8 takes the diameter 10 for the radius.
        const char* mistake;
        const char* hint;
    } cases[] = {
        {281, 1, "Square, side 7.  Perimeter = __", "49", "Perimeter: all 4 sides. Area: side x side."},
        {282, 2, "Rectangle 8 by 3.  Area = __", "11", "Area = length x width. Perimeter = 2 x (length + width)."},
        {282, 2, "Rectangle 8 by 3.  Area = __", "22", "Area = length x width. Perimeter = 2 x (length + width)."},
        {283, 1, "Cube, edge 4.  Volume = __", "12", "Volume = edge x edge x edge. Surface = 6 faces."},
        {283, 1, "Cube, edge 4.  Volume = __", "16", "Volume = edge x edge x edge. Surface = 6 faces."},
        {284, 1, "Box 5 by 3 by 2.  Volume = __", "10", "Volume = length x width x height."},
        {284, 1, "Box 5 by 3 by 2.  Volume = __", "15", "Volume = length x width x height."},
        {285, 1, "Angles 50 and 60 degrees.  Third angle = __", "110", "The three angles make 180: 180 - 50 - 60."},
        {286, 1, "Base 10, height 6.  Area = __", "60", "Area = base x height / 2."},
        {288, 2, "Radius 2, height 5.  Volume = __   (pi = 3.14)", "31.4", "V = pi x r x r x h."},
        {289, 2, "Radius 3, height 4.  Volume = __   (pi = 3.14)", "113.04", "A cone is 1/3 of its cylinder: pi x r x r x h / 3."},
        {287, 1, "Diameter 10.  Circumference = __   (pi = 3.14)", "62.8", "r = half of d. C = pi x d. A = pi x r x r."},
    };
    set_drill_pi(3.14);
    for (const auto& c : cases) {
        bool found = false;
        for (uint64_t seed = 1; seed < 20000 && !found; seed++) {
            drill_rng rng;
            seed_rng(rng, seed);
            drill_problem set[1];
            make_set(c.module, c.level, 1, rng, set);
            // The hint may carry the problem's own numbers, as in "180 - 50 - 60", so the exact
            // line is needed, not just any problem of the level.
            if (std::string(set[0].line[0]) != c.line) continue;
            found = true;
            char say[hint_size];
            EXPECT_EQ(check_try(set[0], 0, c.mistake, 1, say, sizeof say), try_wrong);
            EXPECT_STREQ(say, c.hint) << c.line;
        }
        EXPECT_TRUE(found) << c.line;
    }
    // Over many problems: the second try's hint never holds the answer.
    for (int16_t module : shape_modules)
        for (int16_t level = 1; level <= find_drill(module)->levels; level++)
            for (uint64_t seed = 1; seed <= 30; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[1];
                make_set(module, level, 1, rng, set);
                for (int f = 0; f < set[0].fields; f++) {
                    char answer[answer_text_size], say[hint_size];
                    format_answer(set[0].form, set[0].answer[f], answer, sizeof answer);
                    // Wrong for every problem here: within the limits of check_ranges the largest
                    // answer is a cylinder of radius 10 and height 20, about 6283.
                    check_try(set[0], f, "99999", 2, say, sizeof say);
                    // The answer as a number by itself: 6 is not found inside 60 or 6.5. The point
                    // is escaped, or 7.5 would also match 715.
                    std::regex whole("(^|[^\\d.])" + std::regex_replace(std::string(answer), std::regex("\\."), "\\.") + "($|[^\\d.])");
                    // A number of the problem itself may equal the answer.
                    if (std::regex_search(set[0].line[0], whole)) continue;
                    // Problems whose first line already holds the answer were passed over: angles
                    // of 50 and 80 leave 50, and a hint that repeats the given angles would hold
                    // it without giving anything away.
                    EXPECT_FALSE(std::regex_search(say, whole)) << set[0].line[0] << " / " << say;
                }
            }
}

// A set of ten asks ten different problems, or every problem its level has.
TEST(ShapeProblems, NoProblemTwiceInASet) {
    set_drill_pi(3.14);
    for (int16_t module : shape_modules)
        for (int16_t level = 1; level <= find_drill(module)->levels; level++) {
            // The different problems seen in 40 sets, which stand for all a level has when it has
            // fewer than ten. Were one missed there, the count expected below would be too low.
            std::set<std::string> level_has;
            for (uint64_t seed = 100; seed < 140; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[drill_max_set];
                int16_t made = make_set(module, level, 10, rng, set);
                // Both lines make the key, so problems that differ only in their second question
                // count as different.
                for (int i = 0; i < made; i++)
                    level_has.insert(std::string(set[i].line[0]) + set[i].line[1]);
            }
            for (uint64_t seed = 1; seed <= 5; seed++) {
                drill_rng rng;
                seed_rng(rng, seed);
                drill_problem set[drill_max_set];
                int16_t made = make_set(module, level, 10, rng, set);
                std::set<std::string> seen;
                for (int i = 0; i < made; i++)
                    seen.insert(std::string(set[i].line[0]) + set[i].line[1]);
                EXPECT_EQ(made, 10);
                // A small level must still fill the set, so repeats are allowed once its problems
                // run out. Cubes at level 1 have whole edges of 1 to 5 and ask only the volume: at
                // most five problems, so ten are made and no more than five differ.
                EXPECT_EQ(seen.size(), std::min<size_t>(10, level_has.size())) << module << " L" << level;
            }
        }
}

} // namespace
