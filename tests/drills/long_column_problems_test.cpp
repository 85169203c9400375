// The long columns of modules 265 and 266 at every level, read from the
// lines a child sees: the count of numbers and of their digits, the first
// digit never 0, the multiplier in its range, and every digit and carry of
// the cells against schoolbook arithmetic on decimal strings done here; no
// fact twice in a set, and a kept fact made again from its seed. Then the
// typical mistakes: a carry of 2 or more typed as 1, and a carry lost where
// a column of 9 takes one more, each with its hint's numbers true for the
// column and never the digit to type.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The numbers of column work as their rows show them, the top first, each
// as its digits; and the sign before the last.
struct column_shown {
    std::vector<std::string> numbers;
    char sign = ' ';
};

column_shown read_column(const drill_problem& p) {
    column_shown out;
    for (int i = 1; i < p.lines - 2; i++) {
        std::string digits;
        for (const char* c = p.line[i]; *c; c++) {
            if (*c >= '0' && *c <= '9') digits += *c;
            if (*c == '+' || *c == 'x') out.sign = *c;
        }
        out.numbers.push_back(digits);
    }
    return out;
}

int digit_of(const std::string& n, int column) {
    int at = static_cast<int>(n.size()) - 1 - column;
    return at >= 0 ? n[static_cast<size_t>(at)] - '0' : 0;
}

// Schoolbook arithmetic on decimal strings: the answer, and the carry into
// each column (carry[0] = 0, carry[columns] the last).
struct worked {
    std::string answer;
    std::vector<int> carry;
};

worked work_out(const column_shown& c) {
    size_t columns = 0;
    for (const std::string& n : c.numbers)
        columns = std::max(columns, n.size());
    worked w;
    w.carry.assign(columns + 1, 0);
    std::string reversed;
    for (size_t i = 0; i < columns; i++) {
        int total = w.carry[i];
        if (c.sign == 'x')
            total += digit_of(c.numbers[0], static_cast<int>(i)) * (c.numbers[1][0] - '0');
        else
            for (const std::string& n : c.numbers)
                total += digit_of(n, static_cast<int>(i));
        reversed += static_cast<char>('0' + total % 10);
        w.carry[i + 1] = total / 10;
    }
    for (int rest = w.carry[columns]; rest > 0; rest /= 10)
        reversed += static_cast<char>('0' + rest % 10);
    w.answer.assign(reversed.rbegin(), reversed.rend());
    return w;
}

struct level_shape {
    int16_t module, level;
    int rows, digits;        // the numbers, and the digits of each
    int by_lo, by_hi;        // a product's one-digit multiplier; 0 for a sum
};

const level_shape shapes[] = {
    {265, 1, 4, 1, 0, 0},  {265, 2, 4, 2, 0, 0},  {265, 3, 5, 3, 0, 0},  {265, 4, 6, 4, 0, 0},
    {266, 1, 2, 10, 0, 0}, {266, 2, 2, 20, 0, 0}, {266, 3, 2, 30, 0, 0}, {266, 4, 2, 30, 2, 5},
    {266, 5, 2, 30, 6, 9},
};

// The cells as the child types them, from the right: each digit, then the
// carry of the next column while the numbers have one; a last carry is the
// answer's first digit.
std::vector<int> cells_expected(const worked& w, size_t columns) {
    std::vector<int> out;
    for (size_t i = 0; i < w.answer.size(); i++) {
        out.push_back(w.answer[w.answer.size() - 1 - i] - '0');
        if (i + 1 < columns) out.push_back(w.carry[i + 1]);
    }
    return out;
}

// A sum's numbers in any order are one fact; a product's in its order.
std::vector<std::string> fact_of(const column_shown& c) {
    std::vector<std::string> f = c.numbers;
    if (c.sign != 'x') std::sort(f.begin(), f.end());
    return f;
}

TEST(LongColumns, EveryLevelShowsItsNumbersAndEveryCellIsWorkedOutOnPaper) {
    for (const level_shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.module) + " L" + std::to_string(s.level));
        for (uint64_t seed = 1; seed <= 12; seed++) {
            drill_rng rng;
            seed_rng(rng, seed * 7919 + static_cast<uint64_t>(s.module));
            drill_problem set[20];
            ASSERT_EQ(make_set(s.module, s.level, 20, rng, set), 20);
            std::vector<std::vector<std::string>> facts;
            for (const drill_problem& p : set) {
                column_shown c = read_column(p);
                ASSERT_EQ(static_cast<int>(c.numbers.size()), s.rows);
                EXPECT_EQ(c.sign, s.by_lo ? 'x' : '+');
                for (size_t i = 0; i < c.numbers.size(); i++) {
                    const std::string& n = c.numbers[i];
                    bool by = s.by_lo && i == 1;
                    ASSERT_EQ(static_cast<int>(n.size()), by ? 1 : s.digits) << n;
                    EXPECT_NE(n[0], '0') << n;
                    if (by) {
                        EXPECT_TRUE(n[0] - '0' >= s.by_lo && n[0] - '0' <= s.by_hi) << n;
                    }
                }
                worked w = work_out(c);
                std::vector<int> cells = cells_expected(w, static_cast<size_t>(s.digits));
                ASSERT_EQ(digit_cells(p, 0), static_cast<int>(cells.size()));
                for (size_t k = 0; k < cells.size(); k++)
                    ASSERT_EQ(cell_digit(p, 0, static_cast<int>(k)), cells[k]) << "cell " << k;
                char answer[answer_text_size];
                format_field_answer(p, 0, answer, sizeof answer);
                EXPECT_EQ(answer, w.answer);
                // The line of the answer's field ends under the ones.
                std::string field = p.line[p.lines - 1];
                EXPECT_EQ(field.size(), std::string(p.line[1]).size());
                EXPECT_EQ(field.substr(field.size() - 2), "__");
                // The same problem again from its seed, as a kept fact.
                drill_problem again{};
                ASSERT_EQ(make_fact(s.module, s.level, p.seed, again), 1);
                EXPECT_EQ(read_column(again).numbers, c.numbers);
                EXPECT_EQ(same_drill_fact(again, p), 1);
                facts.push_back(fact_of(c));
            }
            std::sort(facts.begin(), facts.end());
            EXPECT_EQ(std::adjacent_find(facts.begin(), facts.end()), facts.end())
                << "a fact asked twice";
        }
    }
}

TEST(LongColumns, LevelsOfTheCatalogue) {
    const struct {
        int16_t module, levels, start;
        const char* level_2;
    } catalogue[] = {{265, 4, 2, "Level 2: 4 of 2 digits"}, {266, 5, 2, "Level 2: 20 + 20 digits"}};
    for (const auto& c : catalogue) {
        const drill_info* d = find_drill(c.module);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->levels, c.levels);
        EXPECT_EQ(d->default_level, c.start);
        char text[64];
        drill_level_text(c.module, 2, text, sizeof text);
        EXPECT_STREQ(text, c.level_2);
        EXPECT_EQ(drill_keeps_facts(c.module), 1);
    }
}

// The numbers of a text, each whole.
std::vector<long> numbers_of(const std::string& text) {
    static const std::regex number(R"(\d+)");
    std::vector<long> out;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i)
        out.push_back(std::stol(i->str()));
    return out;
}

// A column as a child adds it: the carry into it and its digits.
std::vector<long> column_terms(const column_shown& c, const worked& w, int column) {
    std::vector<long> t;
    for (const std::string& n : c.numbers)
        if (column < static_cast<int>(n.size()) || c.sign == 'x')
            t.push_back(c.sign == 'x' && &n == &c.numbers[1] ? n[0] - '0' : digit_of(n, column));
    if (w.carry[static_cast<size_t>(column)] > 0) t.push_back(w.carry[static_cast<size_t>(column)]);
    std::sort(t.begin(), t.end());
    return t;
}

// The cell of a column's digit, or of the carry into a column.
int cell_of(const drill_problem& p, int column, bool carry) {
    for (int k = 0; k < digit_cells(p, 0); k++) {
        column_cell c = column_cell_at(p, k);
        if (c.column == column && (c.carry != 0) == carry) return k;
    }
    return -1;
}

// A set of 20 of the module at the level from the seed.
std::vector<drill_problem> set_of(int16_t module, int16_t level, uint64_t seed) {
    drill_rng rng;
    seed_rng(rng, seed);
    std::vector<drill_problem> set(20);
    EXPECT_EQ(make_set(module, level, 20, rng, set.data()), 20);
    return set;
}

std::string first_try(const drill_problem& p, int cell, int digit) {
    char say[hint_size];
    int16_t result = check_cell(p, 0, cell, static_cast<int16_t>(digit), 1, say, sizeof say);
    return result == try_wrong ? say : "(not wrong)";
}

TEST(LongColumns, ACarryOfTwoOrMoreTypedAsOneGetsTheHintOfItsColumn) {
    int seen = 0;
    for (int16_t level = 2; level <= 4; level++) {
        for (const drill_problem& p : set_of(265, level, 265u + static_cast<uint64_t>(level))) {
            column_shown c = read_column(p);
            worked w = work_out(c);
            int columns = static_cast<int>(c.numbers[0].size());
            for (int i = 1; i < columns; i++) {
                int carry = w.carry[static_cast<size_t>(i)];
                if (carry < 2) continue;
                SCOPED_TRACE(std::string(p.line[1]) + " column " + std::to_string(i));
                int cell = cell_of(p, i, true);
                ASSERT_GE(cell, 0);
                for (int typed : {1, 0}) {
                    std::string hint = first_try(p, cell, typed);
                    static const std::regex told(
                        R"(^[A-Z][a-z ]+: ([\d +]+)\. Carry every ten of the column sum, not just one\.$)");
                    std::smatch m;
                    ASSERT_TRUE(std::regex_match(hint, m, told)) << hint;
                    // Exactly the column before, carry and digits: no other
                    // number, so never the carry to type.
                    std::vector<long> terms = numbers_of(m[1]);
                    std::sort(terms.begin(), terms.end());
                    EXPECT_EQ(terms, column_terms(c, w, i - 1)) << hint;
                    long total = 0;
                    for (long t : terms)
                        total += t;
                    EXPECT_EQ(total / 10, carry);
                }
                seen++;
            }
        }
    }
    EXPECT_GT(seen, 20);
}

TEST(LongColumns, ACarryLostThroughAColumnOfNineGetsCarryAgain) {
    int seen_sum = 0, seen_product = 0;
    std::set<uint32_t> sums_with_a_run; // two 9s or more after a carry
    for (int round = 0; round < 20; round++) {
        int16_t level = static_cast<int16_t>(1 + round % 5);
        for (const drill_problem& p : set_of(266, level, 266u + static_cast<uint64_t>(round))) {
            column_shown c = read_column(p);
            worked w = work_out(c);
            int columns = static_cast<int>(c.numbers[0].size());
            for (int i = 1; i < columns; i++) {
                std::vector<long> terms = column_terms(c, w, i);
                long without = c.sign == 'x' ? digit_of(c.numbers[0], i) * (c.numbers[1][0] - '0')
                                             : digit_of(c.numbers[0], i) + digit_of(c.numbers[1], i);
                if (without != 9 || w.carry[static_cast<size_t>(i)] != 1) continue;
                if (c.sign == '+' && i + 1 < columns && w.carry[static_cast<size_t>(i) + 1] == 1 &&
                    digit_of(c.numbers[0], i + 1) + digit_of(c.numbers[1], i + 1) == 9)
                    sums_with_a_run.insert(p.seed);
                SCOPED_TRACE(std::string(p.line[1]) + "\n" + p.line[2] + " column " +
                             std::to_string(i));
                // The 9 written, the carry into it lost; then no carry typed on.
                std::vector<std::string> hints = {first_try(p, cell_of(p, i, false), 9)};
                if (i + 1 < columns) hints.push_back(first_try(p, cell_of(p, i + 1, true), 0));
                for (const std::string& hint : hints) {
                    static const std::regex told(R"(^([\d +x]+) = 10: carry again\.$)");
                    std::smatch m;
                    ASSERT_TRUE(std::regex_match(hint, m, told)) << hint;
                    std::string shown = m[1];
                    EXPECT_EQ(shown.substr(shown.size() - 4), " + 1") << "the carry last";
                    std::vector<long> said = numbers_of(shown);
                    std::sort(said.begin(), said.end());
                    EXPECT_EQ(said, terms) << hint;
                    // Beyond the column's own numbers only its sum: never
                    // the digit 0 nor the carry 1 as an answer.
                    EXPECT_EQ(numbers_of(hint).size(), terms.size() + 1) << hint;
                }
                (c.sign == 'x' ? seen_product : seen_sum)++;
            }
        }
    }
    EXPECT_GT(seen_sum, 50);
    EXPECT_GT(seen_product, 0);
    // Every sum has its run: 12 rounds of the 3 levels of sums, 20 a set.
    EXPECT_EQ(sums_with_a_run.size(), 12u * 20u);
}

// A right digit is right at once; a wrong one that is no typical mistake is
// "Not yet"; the third wrong try shows the cell's digit or carry.
TEST(LongColumns, TheTriesOfACell) {
    drill_rng rng;
    seed_rng(rng, 9);
    drill_problem set[5];
    ASSERT_EQ(make_set(266, 3, 5, rng, set), 5);
    const drill_problem& p = set[0];
    worked w = work_out(read_column(p));
    char say[hint_size];
    int last = digit_cells(p, 0) - 1;
    int16_t first = static_cast<int16_t>(w.answer[0] - '0');
    EXPECT_EQ(check_cell(p, 0, last, first, 1, say, sizeof say), try_right);
    int16_t wrong = static_cast<int16_t>((first + 5) % 10);
    EXPECT_EQ(check_cell(p, 0, last, wrong, 3, say, sizeof say), try_wrong);
    EXPECT_EQ(std::string(say), "The digit is " + std::to_string(first) + ". Type it to go on.");
    EXPECT_EQ(check_cell(p, 0, last + 1, first, 1, say, sizeof say), try_none);
}

} // namespace

namespace {

// What the cell in hand asks names its column: the places up to the
// hundred thousands, then the columns by their count from the right.
TEST(LongColumns, TheGuideNamesEveryColumnOfALongNumber) {
    const struct {
        int column;
        const char* name;
    } names[] = {{0, "Ones"},         {5, "Hundred thousands"}, {6, "7th column"},
                 {10, "11th column"}, {11, "12th column"},      {12, "13th column"},
                 {20, "21st column"}, {21, "22nd column"},      {22, "23rd column"},
                 {29, "30th column"}};
    std::vector<drill_problem> set = set_of(266, 3, 31);
    const drill_problem& p = set[0];
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        char guide[hint_size];
        column_guide(p, cell_of(p, n.column, false), guide, sizeof guide);
        EXPECT_EQ(std::string(guide).rfind(std::string(n.name) + ": ", 0), 0u) << guide;
        if (n.column == 0) continue;
        column_guide(p, cell_of(p, n.column, true), guide, sizeof guide);
        std::string lower = n.name;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        EXPECT_EQ(std::string(guide).rfind("The carry for the " + lower + ": ", 0), 0u) << guide;
    }
}

} // namespace
