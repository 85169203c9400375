// The problems of modules 181 to 199, every level over many sets: each is
// read back from the lines the child sees, its answer worked out here from
// those lines alone (the column work cell by cell, as on paper), and its
// numbers checked against the ranges of its level.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Drops separators and parentheses, so "1,200" gives 1200 and "(-8)" gives -8. The text is taken
// by value, which leaves the caller's string as it was. std::stol throws when no number is left.
long to_number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    text.erase(std::remove(text.begin(), text.end(), '('), text.end());
    text.erase(std::remove(text.begin(), text.end(), ')'), text.end());
    return std::stol(text);
}

// The numbers of a line with their signs: "-5", "(-8)", "1,200".
std::vector<long> signed_numbers(const std::string& line) {
    // The form with commas stands first, because the alternatives are tried in order: with the
    // plain one in front, "1,200" would be read as 1 and 200.
    static const std::regex number(R"(\(?-?\d{1,3}(?:,\d{3})+\)?|\(?-?\d+\)?)");
    std::vector<long> out;
    for (std::sregex_iterator i(line.begin(), line.end(), number), end; i != end; ++i)
        out.push_back(to_number(i->str()));
    return out;
}

// The sign is not counted, and 0 has one digit.
int digits_of(long n) {
    return static_cast<int>(std::to_string(std::labs(n)).size());
}

// Column 0 is the ones, and columns past the left end give 0. The sign is not removed, so this is
// meant for numbers that are not negative, as the rows of column work are.
long digit(long n, int column) {
    for (int i = 0; i < column; i++)
        n /= 10;
    return n % 10;
}

// Collects everything wrong with one problem, so a single run shows all of it. It refers to the
// problem without copying it and must not outlive the set. line() gives an empty string past the
// last line, so a problem with too few lines fails a check on its text.
struct checker {
    const drill_problem& p;
    int level;
    std::vector<std::string> faults;
    void need(bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    }
    std::string line(int i) const { return i < p.lines ? p.line[i] : ""; }
};

// ---- column work ----

// The numbers written one under the other: the digits of each row 4 columns
// apart, the ones under the ones; the sign at the left of the last.
struct column_sum {
    std::vector<long> numbers;
    // Stays blank when no row starts with a sign, and the later check of the sign then fails.
    char sign = ' ';
};

column_sum read_columns(checker& c) {
    column_sum s;
    const drill_problem& p = c.p;
    // The first number's row sets the width. Every other row and the answer's line must match it,
    // because the columns are counted from the right edge.
    size_t width = std::strlen(p.line[1]);
    for (int i = 1; i < p.lines - 2; i++) {
        std::string row = p.line[i];
        c.need(row.size() == width, "rows of different widths");
        std::string digits;
        for (size_t x = 0; x < row.size(); x++) {
            if (row[x] == ' ') continue;
            // A sign is accepted only at the very left of a row; anywhere else it is reported as
            // not being a digit.
            if (x == 0 && std::strchr("+-x", row[x])) {
                s.sign = row[x];
                continue;
            }
            c.need(row[x] >= '0' && row[x] <= '9', "not a digit: " + row);
            // The ones stand on the last character and each further column 4 to the left: in a row
            // 9 wide, digits may stand at 8, 4 and 0.
            c.need((width - 1 - x) % 4 == 0, "a digit off its column: " + row);
            digits += row[x];
        }
        s.numbers.push_back(std::stol(digits));
    }
    c.need(std::string(p.line[p.lines - 2]).find_first_not_of('-') == std::string::npos,
           "no rule under the numbers");
    std::string answer = p.line[p.lines - 1];
    // The width is compared first, so the last two characters are cut out only of a line that has
    // them.
    c.need(answer.size() == width && answer.substr(width - 2) == "__", "the field not under the ones");
    return s;
}

// The cells as a child fills them on paper: the answer's digits from the
// right, after each the carry of the next column while the numbers have one.
std::vector<column_cell> paper_cells(const column_sum& s, long answer, bool carries) {
    std::vector<column_cell> cells;
    // The length of the longest number decides how far carry cells go, not the length of the
    // answer, which can be one digit longer.
    int columns = 0;
    for (long n : s.numbers)
        columns = std::max(columns, digits_of(n));
    long carry = 0;
    for (int i = 0; i < digits_of(answer); i++) {
        cells.push_back({static_cast<int16_t>(i), 0, static_cast<int16_t>(digit(answer, i))});
        long total = carry;
        if (s.sign == 'x')
            total += digit(s.numbers[0], i) * s.numbers[1];
        else
            for (long n : s.numbers)
                total += digit(n, i);
        carry = total / 10;
        // What leaves the leftmost column gets no cell of its own, since it is written as a digit
        // of the answer. 47 x 6 = 282 gives the cells 2, carry 4, 8, 2. A carry of 0 does get its
        // cell.
        if (carries && i + 1 < columns)
            cells.push_back({static_cast<int16_t>(i + 1), 1, static_cast<int16_t>(carry)});
    }
    return cells;
}

// Looks only at carries from one column into the next. What leaves the leftmost column is not
// counted: 72 + 45 = 117 gives false, so callers that care also compare the length of the answer.
bool any_carry(const column_sum& s) {
    long carry = 0;
    int columns = digits_of(s.numbers[0]);
    for (int i = 0; i + 1 < columns; i++) {
        long total = carry;
        if (s.sign == 'x')
            total += digit(s.numbers[0], i) * s.numbers[1];
        else
            for (long n : s.numbers)
                total += digit(n, i);
        carry = total / 10;
        if (carry > 0) return true;
    }
    return false;
}

void check_columns(checker& c) {
    const drill_problem& p = c.p;
    int m = p.module, level = c.level;
    column_sum s = read_columns(c);
    // With a faulty layout the numbers may have been misread, so nothing further is judged from
    // them.
    if (!c.faults.empty()) return;
    long answer = 0;
    if (s.sign == '+')
        for (long n : s.numbers)
            answer += n;
    else if (s.sign == '-')
        answer = s.numbers.at(0) - s.numbers.at(1);
    else
        answer = s.numbers.at(0) * s.numbers.at(1);
    c.need(p.answer[0].value == answer, "answer " + std::to_string(p.answer[0].value));
    c.need(s.sign == (m <= 182 ? '+' : m <= 184 ? '-' : 'x'), "the sign");
    // The cells, their order and their digits.
    bool carries = m == 182 || m == 185;
    std::vector<column_cell> want = paper_cells(s, answer, carries);
    c.need(digit_cells(p, 0) == static_cast<int>(want.size()), "the number of cells");
    // Stops at the shorter of the two lists, so a wrong number of cells is reported once and
    // neither list is read past its end.
    for (size_t i = 0; i < want.size() && i < static_cast<size_t>(digit_cells(p, 0)); i++) {
        column_cell got = column_cell_at(p, static_cast<int>(i));
        c.need(got.column == want[i].column && got.carry == want[i].carry &&
                   got.value == want[i].value,
               "cell " + std::to_string(i));
        // The digit is asked for in two ways, through column_cell_at and through cell_digit, and
        // both must agree with the paper.
        c.need(cell_digit(p, 0, static_cast<int>(i)) == want[i].value, "cell digit");
    }
    // The digits of each level.
    static const int add_top[] = {2, 2, 3, 4, 3}, add_bottom[] = {1, 2, 3, 4, 3};
    // These tables are indexed by level - 1 and belong to 184 alone; 181, 182 and 183 use the pair
    // above, and 185 takes its top number's length from there as well.
    static const int sub_top[] = {2, 2, 3, 3, 4}, sub_bottom[] = {1, 2, 3, 3, 4};
    int top = digits_of(s.numbers[0]), bottom = digits_of(s.numbers.back());
    if (m <= 183) {
        c.need(top == add_top[level - 1] && bottom == add_bottom[level - 1], "digits");
        // Level 5 of 182 is the one place where three numbers are added.
        c.need(s.numbers.size() == (m == 182 && level == 5 ? 3u : 2u), "how many numbers");
    } else if (m == 184) {
        c.need(top == sub_top[level - 1] && bottom == sub_bottom[level - 1], "digits");
    } else {
        c.need(top == add_top[level - 1] && s.numbers[1] >= 2 && s.numbers[1] <= 9, "digits");
    }
    // Both halves are needed: any_carry covers the columns inside, and an answer as long as the
    // top number shows that nothing left the leftmost one.
    if (m == 181) c.need(!any_carry(s) && digits_of(answer) == top, "a carry");
    // A carry out of the leftmost column is enough here, as in 72 + 45 = 117.
    if (m == 182) c.need(any_carry(s) || digits_of(answer) > top, "no carry at all");
    // Level 1 allows a last product of two digits, since nothing is carried between columns: 42 x
    // 4 = 168 has 8 and then 16.
    if (m == 185) c.need(any_carry(s) == (level > 1), "the carries of the level");
    if (m == 183 || m == 184) {
        long a = s.numbers[0], b = s.numbers[1];
        // Comparing the digits as printed is enough. The first regrouping from the right can only
        // start where the top digit is smaller than the one under it: 52 - 38 regroups at 2 and 8,
        // 58 - 23 nowhere.
        bool regroups = false;
        for (int i = 0; i < bottom; i++)
            regroups = regroups || digit(a, i) < digit(b, i);
        c.need(a > b, "the top number the bigger");
        c.need(regroups == (m == 184), "the regrouping of the module");
        // The tens digit is 0 and the ones fall short, so the ten has to come from the hundreds:
        // 402 - 138.
        if (m == 184 && level == 4)
            c.need(digit(a, 1) == 0 && digit(a, 0) < digit(b, 0), "not across a 0");
    }
}

// ---- the other drills ----

void check_divide(checker& c) {
    static const std::regex form(R"(^([0-9,]+) / ([0-9]) = __$)");
    std::smatch m;
    std::string line = c.line(0);
    // The groups of m are filled only by a match, so the function ends here when the line has
    // another form.
    if (!std::regex_match(line, m, form)) return c.need(false, "not a division");
    long a = to_number(m[1]), b = std::stol(m[2]);
    c.need(c.p.form == form_remainder, "the remainder form");
    c.need(c.p.answer[0].value == a / b && c.p.answer[0].remainder == a % b, "answer");
    long q = a / b;
    // Despite its name this ends up true for a 0 in any place of a quotient of two or more digits.
    // The loop covers the tens and above, as in 618 / 6 = 103, and the line after it the ones, as
    // in 120 / 6 = 20.
    bool inner_zero = false;
    for (long n = q / 10; n > 0; n /= 10)
        inner_zero = inner_zero || n % 10 == 0;
    inner_zero = inner_zero || (q >= 10 && q % 10 == 0);
    c.need(b >= 2, "divisor");
    switch (c.level) {
    case 1:
        return c.need(a >= 10 && a <= 99 && a % b == 0, "2 / 1 digits, exact");
    case 2:
        return c.need(a >= 10 && a <= 99 && a % b != 0, "2 / 1 digits, a remainder");
    case 3:
        return c.need(a >= 100 && a <= 999 && !inner_zero, "3 / 1 digits");
    default:
        return c.need(a >= 100 && a <= 999 && inner_zero, "a 0 in the quotient");
    }
}

// The largest number of each level, indexed by level - 1, for 187, 188 and 189. Only 189 has a
// fifth level, where the order is reversed and the top is 1000 again.
const long compare_tops[] = {20, 100, 1000, 100000, 1000};

void check_compare(checker& c) {
    const drill_problem& p = c.p;
    std::string line = c.line(0);
    bool greater = p.module == 187;
    c.need(line.rfind(greater ? "Which is greater?" : "Which is less?", 0) == 0, "question");
    std::vector<long> n = numbers_in(line);
    // Returns before the pair is read, because n[0] and n[1] exist only when two numbers were
    // found.
    if (n.size() != 2) return c.need(false, "two numbers");
    c.need(n[0] != n[1], "an equal pair");
    for (long x : n)
        c.need(x >= 1 && x <= compare_tops[c.level - 1], "range");
    c.need(p.answer[0].value == (greater ? std::max(n[0], n[1]) : std::min(n[0], n[1])), "answer");
}

void check_order(checker& c) {
    const drill_problem& p = c.p;
    std::string line = c.line(0);
    bool greatest = c.level == 5;
    c.need(line.rfind(greatest ? "Greatest first:" : "Least first:", 0) == 0, "question");
    std::vector<long> n = numbers_in(line);
    if (n.size() != 3 || p.fields != 3) return c.need(false, "three numbers, three boxes");
    // A set keeps equal numbers once, so fewer than three left means a repeat, and the order would
    // not be clear.
    std::set<long> distinct(n.begin(), n.end());
    c.need(distinct.size() == 3, "a number twice");
    for (long x : n)
        c.need(x >= 1 && x <= compare_tops[c.level - 1], "range");
    std::sort(n.begin(), n.end());
    if (greatest) std::reverse(n.begin(), n.end());
    // The boxes are filled in the order asked for, so box f holds the number at place f after
    // sorting.
    for (int f = 0; f < 3; f++)
        c.need(p.answer[f].value == n[static_cast<size_t>(f)], "answer " + std::to_string(f));
}

void check_sets(checker& c) {
    const drill_problem& p = c.p;
    struct level_range {
        size_t sets;
        long top;
        size_t least, most;
    };
    // One row for each level: how many sets, the largest number in them, and the fewest and most
    // numbers a set may have. Level 4 has three sets, smaller ones.
    static const level_range levels[] = {{2, 10, 3, 4}, {2, 20, 4, 6}, {2, 50, 5, 8}, {3, 20, 3, 5}};
    const level_range& want = levels[c.level - 1];
    std::vector<std::set<long>> sets;
    // The last line is the question, so it is not read as a set.
    for (int i = 0; i + 1 < p.lines; i++) {
        std::string line = p.line[i];
        c.need(line.substr(0, 5) == std::string(1, static_cast<char>('A' + i)) + " = {" &&
                   line.back() == '}',
               "a set line: " + line);
        std::vector<long> n = numbers_in(line);
        std::set<long> s(n.begin(), n.end());
        // Losing nothing when put into a std::set proves that no number is listed twice; the order
        // is checked on the line as printed.
        c.need(s.size() == n.size() && std::is_sorted(n.begin(), n.end()), "in order, once each");
        c.need(s.size() >= want.least && s.size() <= want.most, "set size");
        for (long x : n)
            c.need(x >= 1 && x <= want.top, "range");
        sets.push_back(s);
    }
    c.need(sets.size() == want.sets, "how many sets");
    bool both = p.module == 190;
    // An intersection has to start from the first set, since starting from nothing would leave
    // nothing. Meeting that set again in the loop changes nothing. A union starts empty.
    std::set<long> answer = both ? sets[0] : std::set<long>{};
    for (const std::set<long>& s : sets) {
        std::set<long> next;
        if (both)
            std::set_intersection(answer.begin(), answer.end(), s.begin(), s.end(),
                                  std::inserter(next, next.end()));
        else
            std::set_union(answer.begin(), answer.end(), s.begin(), s.end(),
                           std::inserter(next, next.end()));
        // Each result goes into a fresh set, because the algorithms must not write into a range
        // they are reading.
        answer = next;
    }
    std::string asked = c.line(p.lines - 1);
    c.need(asked.substr(asked.size() - 4) == ": __", "the question");
    char text[answer_text_size];
    format_field_answer(p, 0, text, sizeof text);
    std::string want_text = "{";
    for (long x : answer)
        want_text += (want_text.size() > 1 ? ", " : "") + std::to_string(x);
    want_text += "}";
    // The texts are compared whole, so the braces, the separators and the ascending order count
    // too. Sets with nothing in common must give "{}".
    c.need(text == want_text, std::string("answer ") + text + " for " + want_text);
    if (!both) c.need(answer.size() <= 9, "a union too long for its field");
}

// The largest size of the first and of the second number at each level, signs aside.
const long side_a[] = {20, 50, 100, 144}, side_b[] = {5, 10, 10, 12};

void check_side_by_side(checker& c) {
    const drill_problem& p = c.p;
    // The order of the signs is the order of the boxes: sum, difference, product, quotient.
    const char ops[] = {'+', '-', 'x', '/'};
    long a0 = 0, b0 = 0;
    c.need(p.fields == 4, "four boxes");
    for (int f = 0; f < 4 && f < p.fields; f++) {
        std::string line = p.line[p.field_line[f]];
        std::vector<long> n = signed_numbers(line);
        c.need(n.size() == 2 && line.find(std::string(" ") + ops[f] + " ") != std::string::npos,
               "box " + std::to_string(f) + ": " + line);
        if (n.size() != 2) return;
        long a = n[0], b = n[1];
        // The pair of the first box is remembered, and the other three must show the same one.
        if (f == 0) {
            a0 = a;
            b0 = b;
        }
        c.need(a == a0 && b == b0, "one pair in every box");
        // A negative second number has to stand in parentheses, as in 12 - (-4), so that two signs
        // never stand side by side.
        c.need(b >= 0 || line.find("(-") != std::string::npos, "a negative second number bare");
        long want = ops[f] == '+' ? a + b : ops[f] == '-' ? a - b : ops[f] == 'x' ? a * b : a / b;
        c.need(p.answer[f].value == want, "answer " + std::to_string(f));
    }
    // The ranges are judged by size. The first number is a larger multiple of the second, which
    // makes the quotient box exact and at least 2 in size.
    long ma = std::labs(a0), mb = std::labs(b0);
    c.need(mb >= 2 && mb <= side_b[c.level - 1] && ma <= side_a[c.level - 1] && ma > mb &&
               ma % mb == 0,
           "the pair of the level");
    // 199 needs a negative in the pair, and 192 must have none.
    c.need((a0 < 0 || b0 < 0) == (p.module == 199), "negatives of the module");
}

void check_count(checker& c) {
    const drill_problem& p = c.p;
    static const long tops[] = {10, 20, 50, 100};
    std::string line = c.line(0);
    bool on = p.module == 193;
    c.need(line.rfind(on ? "Count on" : "Count back", 0) == 0, "name");
    // Only what follows the colon is read; a step named before it, as in "by 5s", would count as a
    // number.
    std::vector<long> n = signed_numbers(line.substr(line.find(':')));
    if (n.size() != 2) return c.need(false, "two numbers shown");
    long step = n[1] - n[0];
    c.need(on ? step > 0 : step < 0, "the direction");
    long size = std::labs(step);
    if (c.level == 3) {
        c.need(size == 2 || size == 5 || size == 10, "a step of 2, 5 or 10");
        c.need(line.find("by " + std::to_string(size) + "s:") != std::string::npos, "step named");
        // This holds below zero as well, because -10 % 5 is 0 in C++.
        c.need(n[0] % size == 0, "counts from a multiple of the step");
    } else {
        c.need(size == 1, "by ones");
    }
    for (int f = 0; f < 3 && f < p.fields; f++) {
        // Two numbers are shown, so box 0 is the third of the row: after 10 and 15 the boxes hold
        // 20, 25 and 30.
        long want = n[0] + (f + 2) * step;
        c.need(p.answer[f].value == want, "answer " + std::to_string(f));
        c.need(std::labs(want) <= tops[c.level - 1], "range");
    }
    c.need(std::labs(n[0]) <= tops[c.level - 1], "range of the start");
}

void check_signed(checker& c) {
    const drill_problem& p = c.p;
    std::string line = c.line(0);
    char op = p.module == 195 ? '+' : p.module == 196 ? '-' : p.module == 197 ? 'x' : '/';
    std::vector<long> n = signed_numbers(line);
    // Level 4 chains three numbers, and the other levels have two.
    size_t count = c.level == 4 ? 3 : 2;
    if (n.size() != count) return c.need(false, "how many numbers: " + line);
    std::string signs;
    for (size_t i = 1; i < count; i++)
        signs += op;
    // Worked from left to right, as the line is read: 40 / (-5) / 2 goes to -8 and then to -4.
    long v = n[0];
    int negatives = 0;
    for (size_t i = 0; i < count; i++) {
        negatives += n[i] < 0;
        c.need(n[i] != 0, "a 0");
        if (i > 0) {
            // The first number may stand bare, but a negative after a sign must be in parentheses.
            c.need(n[i] > 0 || line.find("(" + std::to_string(n[i]) + ")") != std::string::npos,
                   "a negative not in parentheses");
            if (op == '+') v += n[i];
            if (op == '-') v -= n[i];
            if (op == 'x') v *= n[i];
            if (op == '/') {
                // Tested at every step and not only at the end, so a chain never passes through a
                // fraction.
                c.need(v % n[i] == 0, "not exact");
                v /= n[i];
            }
        }
    }
    c.need(line.find(std::string(" ") + op + " ") != std::string::npos, "the sign");
    c.need(p.answer[0].value == v, "answer");
    c.need(negatives >= 1, "no negative");
    // The limits drop again at level 4, where there are three numbers. They apply to sizes, so -20
    // is as far as 20.
    static const long sum_tops[] = {10, 20, 100, 20}, factor_tops[] = {5, 10, 12, 5};
    if (op == '+' || op == '-') {
        for (long x : n)
            c.need(std::labs(x) <= sum_tops[c.level - 1], "range");
        if (c.level == 1) c.need(negatives == 1, "one negative at level 1");
    } else {
        // The factors of 197; the divisors and the quotient of 198.
        std::vector<long> factors(n.begin() + (op == '/' ? 1 : 0), n.end());
        // The dividend is left out and the quotient takes its place: for 40 / (-5) the sizes
        // checked are 5 and 8, not 40.
        if (op == '/') factors.push_back(v);
        for (long x : factors)
            c.need(std::labs(x) <= factor_tops[c.level - 1], "range");
    }
}

// Sends each module to its check. The order of the tests matters: 192 has to be picked out before
// the test for 194 and below, and 199 before the last branch, or they would be read as counting or
// as a single sum.
void check_problem(checker& c) {
    int m = c.p.module;
    if (m <= 185)
        check_columns(c);
    else if (m == 186)
        check_divide(c);
    else if (m <= 188)
        check_compare(c);
    else if (m == 189)
        check_order(c);
    else if (m <= 191)
        check_sets(c);
    else if (m == 192 || m == 199)
        check_side_by_side(c);
    else if (m <= 194)
        check_count(c);
    else
        check_signed(c);
}

TEST(GroupTenProblems, AnswersWorkedOutFromTheScreenAndRangesOfEveryLevel) {
    for (int16_t m = 181; m <= 199; m++) {
        const drill_info* d = find_drill(m);
        ASSERT_NE(d, nullptr) << m;
        for (int16_t level = 1; level <= d->levels; level++)
            for (uint64_t seed = 1; seed <= 8; seed++) {
                drill_rng rng;
                // A fixed seed for each module, level and round, so every run sees the same
                // problems.
                seed_rng(rng, seed * 4099 + static_cast<uint64_t>(m) * 13 + level);
                drill_problem set[drill_max_set];
                ASSERT_EQ(make_set(m, level, drill_max_set, rng, set), drill_max_set);
                for (const drill_problem& p : set) {
                    checker c{p, level, {}};
                    ASSERT_EQ(p.level, level);
                    check_problem(c);
                    for (const std::string& f : c.faults)
                        ADD_FAILURE() << "module " << m << " level " << level << joined(p) << f;
                    // Ends at the first faulty problem, after reporting all its faults.
                    if (!c.faults.empty()) return;
                }
            }
    }
}

// The levels of each module, as the settings offer them, with the level a new
// student starts at.
TEST(GroupTenProblems, LevelsOfEveryModule) {
    struct levels_of {
        int16_t module, count, start;
    };
    const levels_of modules[] = {{181, 4, 2}, {182, 5, 2}, {183, 4, 2}, {184, 5, 2}, {185, 4, 2},
                                 {186, 4, 2}, {187, 4, 2}, {188, 4, 2}, {189, 5, 2}, {190, 4, 2},
                                 {191, 4, 2}, {192, 4, 2}, {193, 4, 2}, {194, 4, 2}, {195, 4, 2},
                                 {196, 4, 2}, {197, 4, 2}, {198, 4, 2}, {199, 4, 2}};
    for (const levels_of& l : modules) {
        const drill_info* d = find_drill(l.module);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->levels, l.count) << l.module;
        EXPECT_EQ(drill_start_level(l.module, 0), l.start) << l.module;
        char text[64];
        // The text is asked for the highest level only, and it must not be empty.
        drill_level_text(l.module, l.count, text, sizeof text);
        EXPECT_NE(std::string(text), "") << l.module;
    }
}

} // namespace
