// The lines a problem shows, written by the drills' own formatting of
// numbers and lines: the first problems of a set of every module and level,
// made from one seed, against the golden file that holds them (the same
// seed gives the same problems, word for word); and the line writer beside
// the C library's printf, which it must match to the byte, cut short where
// a line ends.
#include "drills/drill_check_parts.h"
#include "drills/drills.h"

#include "../support/golden_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int problems_per_level = 3;

std::string seeded_sets() {
    std::string out;
    for (int16_t m = 1; m <= 363; m++) {
        const drill_info* d = find_drill(m);
        if (d == nullptr) continue;
        for (int16_t level = 1; level <= d->levels; level++) {
            drill_rng rng;
            seed_rng(rng, 20261231u + static_cast<uint64_t>(m) * 7 + static_cast<uint64_t>(level));
            drill_problem set[problems_per_level];
            int16_t made = make_set(m, level, problems_per_level, rng, set);
            for (int i = 0; i < made; i++) {
                const drill_problem& p = set[i];
                out += std::to_string(m) + "." + std::to_string(level) + "." +
                       std::to_string(i) + ":";
                for (int f = 0; f < p.fields; f++)
                    out += " " + std::to_string(p.answer[f].value) + "/" +
                           std::to_string(p.answer[f].remainder);
                out += "\n";
                for (int l = 0; l < p.lines; l++)
                    out += "  |" + std::string(p.line[l]) + "|\n";
            }
        }
    }
    return out;
}

TEST(ProblemLines, TheSameSeedGivesTheSameProblems) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(TV_TESTS_DIR) / "drills/golden/seeded_sets.txt";
    // The engine as no drill program has set it: no check's payee or date,
    // the pi of a new profile.
    check_page = check_details{};
    set_drill_pi(3.14);
    const std::string actual = seeded_sets();
    const char* update = std::getenv("TV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        golden::write_file(file, "the first problems of a set of every module and level", actual);
        return;
    }
    std::string expected;
    ASSERT_TRUE(golden::read_file(file, &expected)) << "no golden file " << file;
    EXPECT_EQ(expected == actual, true) << golden::differences(expected, actual);
}

// Each line as the C library writes it (each format takes its text, then its
// number): numbers of every size and sign,
// texts long enough to be cut where a line ends, and a conversion the writer
// leaves to printf.
TEST(ProblemLines, LinesAreWrittenAsPrintfWritesThem) {
    const std::string long_text(100, 'x');
    const std::string near_end(drill_line_size - 3, 'y');
    struct line_case {
        const char* format;
        const char* s;
        int d;
    };
    const line_case cases[] = {
        {"%s + %d = __", "12", 7},
        {"%s%d", "", 0},
        {"%s / %d = __", "1,000", -305},
        {"%s: %d", "a", -2147483647 - 1},
        {"%s%d", near_end.c_str(), 12345},
        {"%s %d", long_text.c_str(), 9},
        {"no numbers %s", "at all", 0},
        {"%5s|%d", "ab", 42},
    };
    for (const line_case& c : cases) {
        drill_problem p{};
        add_line(p, c.format, c.s, c.d);
        char expected[drill_line_size];
        std::snprintf(expected, sizeof expected, c.format, c.s, c.d);
        EXPECT_STREQ(p.line[0], expected) << c.format;
        EXPECT_EQ(p.lines, 1);
    }
    drill_problem full{};
    for (int i = 0; i <= drill_max_lines; i++)
        add_line(full, "%d", i);
    EXPECT_EQ(full.lines, drill_max_lines);
    EXPECT_STREQ(full.line[drill_max_lines - 1], std::to_string(drill_max_lines - 1).c_str());
}

TEST(ProblemLines, NumbersTakeTheirCommas) {
    struct comma_case {
        int32_t n;
        int size;
        const char* text;
    };
    const comma_case cases[] = {
        {0, 16, "0"},           {7, 16, "7"},
        {999, 16, "999"},       {1000, 16, "1,000"},
        {-1000, 16, "-1,000"},  {123456, 16, "123,456"},
        {1234567, 16, "1,234,567"}, {-2147483647 - 1, 16, "-2,147,483,648"},
        {1234567, 5, "1,23"},   {-5, 2, "-"},
    };
    for (const comma_case& c : cases) {
        char out[24];
        std::memset(out, '?', sizeof out);
        format_commas(c.n, out, c.size);
        EXPECT_STREQ(out, c.text) << c.n << " in " << c.size;
    }
    char untouched[2] = {'?', '?'};
    format_commas(12, untouched, 0);
    EXPECT_EQ(untouched[0], '?');
}

} // namespace
