// Every hint of every drill held to what it says, over many generated
// problems of every module and level: for each field, each typical mistake
// of the engine (and any other wrong value at the second try, and a
// remainder too big) gets a hint, and the hint
// - never states the answer of the field, nor of a field still to come, as a
//   number a child would read (unless the number is one of the problem's own
//   on the screen, as the 9 of 9 x 1), nor as the result of a sum it works;
// - works only true sums ("38 + 2 = 40", "20 = 2 x 10", "20 is 10 + 10", "40
//   is 4 tens", "1,005 is 10 hundreds and 5"), and a sum with a blank has the
//   answer for the blank;
// - says of its problem only what is so, each wording checked against the
//   numbers of the problem read from its lines (a ten made or landed on
//   exactly, a count crossing a ten, hundred or thousand, the tens staying,
//   the groups of a product read as it stands, a division cut down by a 0);
// - names no number that is neither the problem's own, nor a small count (0
//   to 10), nor part of a sum or a wording so checked.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- the problem as the child sees it at field f ----

struct equation {
    // While this is false the other members keep their defaults. A wording that compares a number
    // named in the hint with x, y or z then fails, because those numbers are not negative and -1
    // is.
    bool ok = false;
    long x = -1, y = -1, z = -1; // -1 for the blank
    char op = 0;
};

// "A op B = C" in a line, an optional "then " before it, one of the three a
// blank.
equation read_equation(const std::string& line) {
    // The first sum found in the line is taken. "then 43 + 7 = __" gives x = 43, op '+', y = 7 and
    // z = -1. The expression is static, so it is compiled once for the many lines read.
    static const std::regex form(R"((?:then )?(__|[0-9,]+) ([-+x/]) (__|[0-9,]+) = (__|[0-9,]+))");
    std::smatch m;
    equation e;
    if (!std::regex_search(line, m, form)) return e;
    // Numbers go through numbers_in so that one written with commas, such as 1,005, is read whole.
    // The blank is caught first, since it holds no digit for at(0) to return.
    auto value = [](const std::string& s) { return s == "__" ? -1L : numbers_in(s).at(0); };
    e.ok = true;
    e.x = value(m[1]);
    e.op = m[2].str()[0];
    e.y = value(m[3]);
    e.z = value(m[4]);
    return e;
}

// What the wordings are judged against. It keeps a reference to the problem, so the problem must
// outlive the view. view_of fills the members by position, so a new or moved member means changing
// that initializer too.
struct field_view {
    const drill_problem& p;
    int f;
    // Read by one wording, the one that says the remainder must be less than the divisor. That
    // hint is true of what was typed, not of the problem alone.
    drill_answer typed;
    int family;
    int32_t k;               // the module's own number
    std::set<long> shown;    // numbers on the screen when field f is asked
    std::vector<long> ahead; // the answer of field f: its value, and its remainder
    long v;                  // the answer of field f
    equation eq;             // the line of field f, where it is a sum
    long start = -1;         // the number the field's step starts from
    long second = -1;        // the number added, taken, multiplied by
    std::vector<long> count; // a count's five numbers
};

// Both families write their line as a title, a colon and then the numbers, which is the form
// view_of cuts at the colon.
bool is_count(int family) {
    return family == fam_count_on || family == fam_count_back;
}

// Gathers what is on the screen at field f, the answer to keep back, and the numbers the step
// works with. The module must be one that find_drill knows, because its result is used without a
// test.
field_view view_of(const drill_problem& p, int f, const drill_answer& typed) {
    const drill_info& d = *find_drill(p.module);
    // The values follow the order of the members: the empty sets and lists are filled below, v is
    // taken at once, and start and second stay -1 where the line gives no such number.
    field_view w{p, f, typed, d.family, d.k, {}, {}, p.answer[f].value, {}, -1, -1, {}};
    for (int i = 0; i <= p.field_line[f]; i++)
        for (long n : numbers_in(p.line[i]))
            w.shown.insert(n);
    // Fields are answered in order, so the answers before f already stand on the screen and a hint
    // may name them. The answer of f itself is left out of shown unless a line happens to carry
    // the same number.
    for (int g = 0; g < f; g++)
        w.shown.insert(p.answer[g].value);
    w.ahead.push_back(p.answer[f].value);
    // A remainder of 0 is left out, or any plain 0 in a hint could be taken for giving the answer
    // away.
    if (p.form == form_remainder && p.answer[f].remainder != 0)
        w.ahead.push_back(p.answer[f].remainder);
    std::string line = p.line[p.field_line[f]];
    w.eq = read_equation(line);
    std::vector<long> n = numbers_in(line);
    if (is_count(d.family)) {
        // Reading starts at the colon so that the step in the title is not taken for a number of
        // the count. "Count by 10s: 13, 23, __, __, __" gives 13 and 23, not the 10. A count line
        // without a colon would throw here.
        std::vector<long> s = numbers_in(line.substr(line.find(':')));
        w.count = {s.at(0), s.at(1)};
        // The blanks are filled with their right answers, so wordings that speak of the whole
        // count can look at its later steps too.
        for (int g = 0; g < p.fields; g++)
            w.count.push_back(p.answer[g].value);
        // Two numbers are given before the first blank, so the number before field f sits at index
        // f + 1. In 13, 23, __ field 0 starts from 23, and field 1 from the answer of field 0.
        w.start = w.count[static_cast<size_t>(f) + 1];
    } else if (w.eq.ok) {
        // A blank in the first or second place leaves -1 here, and the wordings that compare a
        // named number with it do not hold.
        w.start = w.eq.x;
        w.second = w.eq.y;
    } else if (!n.empty()) {
        // With no sum and no count the step starts from the first number of the line, as the 7 of
        // "What comes after 7?".
        w.start = n[0];
    }
    return w;
}

// The problem's number of stars, its tree, its parts.
long stars_of(const drill_problem& p) {
    long n = 0;
    for (int i = 0; i < p.lines; i++)
        for (const char* c = p.line[i]; *c; c++)
            n += *c == '*';
    return n;
}

// With unit 10, 23 and 33 pass, but 95 and 105 do not: they differ by 10, yet 95 / 100 is 0 and
// 105 / 100 is 1, so the hundreds digit changed as well.
bool same_but(long a, long b, long unit) {
    // a and b differ by one unit, in that digit alone.
    return std::labs(a - b) == unit && a / (unit * 10) == b / (unit * 10) && a % unit == b % unit;
}

// No step of the count crosses a multiple of unit.
bool count_stays_within(const field_view& w, long unit) {
    // Compares neighbours, the given numbers included. The count 1,861, 1,961, 2,061 fails for
    // unit 1000 because the thousands go from 1 to 2. An empty count passes, so the wordings that
    // call this also test the field's own step.
    for (size_t i = 1; i < w.count.size(); i++)
        if (w.count[i - 1] / unit != w.count[i] / unit) return false;
    return true;
}

// Column work: whether some column has the bottom digit y under a top
// digit that is x, or that became x when a ten was taken from it (a 0 is
// 9 once a ten went through it).
bool column_pair(const field_view& w, long x, long y) {
    const drill_problem& p = w.p;
    // A problem that is not column work has no pair of digits one under the other, so a wording
    // that depends on one fails there.
    if (p.columns == 0 || p.lines < 3) return false;
    // Each entry read from these two lines is treated as one digit of a number written in columns.
    std::vector<long> top = numbers_in(p.line[1]), bottom = numbers_in(p.line[2]);
    for (size_t i = 0; i < bottom.size(); i++) {
        // The two numbers are lined up at their ones: a shorter bottom number starts further right
        // under the top one. This relies on the bottom having no more digits than the top.
        long t = top[top.size() - bottom.size() + i], b = bottom[i];
        // In 403 - 158 the pair 3 and 1 passes in the hundreds, since 4 gave one away. The pair 9
        // and 5 passes in the tens, where the 0 became 9. Without these two cases true hints after
        // a regrouping would be refused.
        if (b == y && (t == x || t - 1 == x || (t == 0 && x == 9))) return true;
    }
    return false;
}

// ---- what a hint may say ----

// A wording and when it is true: the numbers it names (its groups, -1 for a
// group that is no number) and the field it is said of.
struct wording {
    const char* key; // a piece of the text that the wording always has
    const char* pattern;
    // Gets the groups of the pattern in order, the first at n[0]. A group that matched words such
    // as "gets" or ", then the rest" arrives as -2, and one that took no part in the match as -1,
    // so optional pieces can be told apart.
    std::function<bool(const field_view&, const std::vector<long>&)> holds;
};

// One capturing group, so each N in a pattern adds one entry to the list that holds receives. The
// form with commas is tried first; otherwise a pattern ending in a number could stop at the 1 of
// 1,005.
#define N "([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)"

// One hint can be judged by several entries, and each that matches must hold. "After 9 ones comes
// a new ten" is tested by its own entry and by the shorter "comes a new ten". A new wording must
// therefore also be true under the broader entries it happens to match.
const std::vector<wording>& wordings() {
    static const std::vector<wording> table = {
        // Counting one on and one back.
        {"after 9 ones comes a new ten", "the ones go up by 1; after 9 ones comes a new ten",
         [](const field_view& w, auto&) { return w.start % 10 == 9; }},
        {"the ones go up by 1.", "the ones go up by 1\\.",
         [](const field_view& w, auto&) { return w.v == w.start + 1 && w.start % 10 != 9; }},
        {"the ones go up by 1; the tens stay", "the ones go up by 1; the tens stay",
         [](const field_view& w, auto&) {
             // Below 10 there are no tens to stay, so a step such as 7 to 8 must not be told this
             // way.
             return w.v == w.start + 1 && w.start % 10 != 9 && w.start >= 10;
         }},
        {"the ones go down by 1; back from 0 ones",
         "the ones go down by 1; back from 0 ones, the tens go down by 1",
         [](const field_view& w, auto&) { return w.start % 10 == 0 && w.start % 100 != 0; }},
        {"the ones go down by 1; the tens stay", "the ones go down by 1; the tens stay",
         [](const field_view& w, auto&) {
             // From a number ending in 0, as 30 to 29, the tens do change, so a start with 0 ones
             // is refused.
             return w.v == w.start - 1 && w.start % 10 != 0 && w.start >= 10;
         }},
        {"after 9 ones and 9 tens comes a new hundred",
         "after 9 ones and 9 tens comes a new hundred",
         [](const field_view& w, auto&) { return w.start % 100 == 99 && w.v == w.start + 1; }},
        {"comes a new thousand", "after 9 ones, 9 tens and 9 hundreds comes a new thousand",
         [](const field_view& w, auto&) { return w.start % 1000 == 999; }},
        {"Count up to", "Count up to " N " and stop one number before it",
         [](const field_view& w, auto& n) { return n[0] == w.start && w.v == n[0] - 1; }},
        {"the hundreds go down by 1", "from 0 ones and 0 tens, the hundreds go down by 1",
         [](const field_view& w, auto&) {
             // Holds for 300 but not for 3,000, where the step back also changes the thousands and
             // has its own wording.
             return w.start % 100 == 0 && w.start % 1000 != 0;
         }},
        {"the thousands go down by 1", "the thousands go down by 1",
         [](const field_view& w, auto&) { return w.start % 1000 == 0; }},
        {"after ", "after " N " comes a new (ten|hundred|thousand)",
         [](const field_view& w, auto& n) { return n[0] == w.start && w.v == w.start + 1; }},
        {"comes a new ten", "comes a new ten",
         [](const field_view& w, auto&) { return w.v % 10 == 0; }},
        {"comes a new hundred", "comes a new hundred",
         [](const field_view& w, auto&) { return w.v % 100 == 0; }},
        {"comes a new thousand", "comes a new thousand",
         [](const field_view& w, auto&) { return w.v % 1000 == 0; }},
        {"one more than", "one more than " N,
         [](const field_view& w, auto& n) { return n[0] == w.start && w.v == w.start + 1; }},
        {"one less than", "one less than " N,
         [](const field_view& w, auto& n) { return n[0] == w.start && w.v == w.start - 1; }},
        {"a hundred and one has 3 digits", "a hundred and one has 3 digits",
         [](const field_view& w, auto&) { return w.v >= 100 && w.v <= 101; }},
        {": 3 digits, a 0 for the tens",
         "(\\d) hundreds? and (\\d) ones?: 3 digits, a 0 for the tens",
         [](const field_view& w, auto& n) {
             // 205 is "2 hundreds and 5 ones": 2 * 100 + 5. The ones must not be 0, and the number
             // must stay under 1000 for "3 digits" to be true.
             return n[0] * 100 + n[1] == w.v && n[1] > 0 && w.v < 1000;
         }},
        {"Count back one from 10", "Count back one from 10",
         [](const field_view& w, auto&) { return w.start == 10; }},
        {"Back across the ten", "Back across the ten",
         [](const field_view& w, auto&) { return w.start % 10 == 0 && w.start % 100 != 0; }},
        {"Back across the hundred", "Back across the hundred",
         [](const field_view& w, auto&) { return w.start % 100 == 0 && w.start % 1000 != 0; }},
        {"Back across the thousand", "Back across the thousand",
         [](const field_view& w, auto&) { return w.start % 1000 == 0; }},
        // Counting by 10s and 100s.
        {"Only the tens digit grows", "Only the tens digit grows, by 1 each time",
         [](const field_view& w, auto&) {
             // "Each time" speaks of the whole count, so besides this step no other step may cross
             // a hundred. The wording with "here" needs just the step of this field.
             return same_but(w.v, w.start, 10) && count_stays_within(w, 100);
         }},
        {"Only the tens digit grows", "Only the tens digit grows, by 1 here",
         [](const field_view& w, auto&) { return same_but(w.v, w.start, 10); }},
        {"only the tens digit goes down", "each time: only the tens digit goes down",
         [](const field_view& w, auto&) {
             return same_but(w.v, w.start, 10) && count_stays_within(w, 100);
         }},
        {"only the tens digit goes down", "here only the tens digit goes down",
         [](const field_view& w, auto&) { return same_but(w.v, w.start, 10); }},
        {"the ones stay", "the ones stay " N,
         [](const field_view& w, auto& n) {
             // The named digit must be the ones digit of both the number before and the answer, as
             // the 3 of 23 and 33.
             return n[0] == w.v % 10 && w.v % 10 == w.start % 10;
         }},
        {"Only the hundreds digit grows", "Only the hundreds digit grows, by 1 each time",
         [](const field_view& w, auto&) {
             // The count 1,861, 1,961, 2,061 is refused: its thousands digit changes, so "each
             // time" is not so.
             return same_but(w.v, w.start, 100) && count_stays_within(w, 1000);
         }},
        {"Only the hundreds digit grows", "Only the hundreds digit grows, by 1 here",
         [](const field_view& w, auto&) { return same_but(w.v, w.start, 100); }},
        {" stays", "the " N " stays",
         [](const field_view& w, auto& n) { return n[0] == w.start % 100 && n[0] == w.v % 100; }},
        {"the tens and ones stay 0", "the tens and ones stay 0",
         [](const field_view& w, auto&) { return w.start % 100 == 0 && w.v % 100 == 0; }},
        {"makes a new hundred", "one more ten after " N " makes a new hundred",
         [](const field_view& w, auto& n) {
             // 195 to 205 passes, as the hundreds go from 1 to 2. 185 to 195 fails, since no
             // hundred is completed.
             return n[0] == w.start && w.v == w.start + 10 && w.v / 100 != w.start / 100;
         }},
        {"makes a new thousand", "one more hundred after " N " makes a new thousand",
         [](const field_view& w, auto& n) {
             // The same test one place up: 1,961 to 2,061 passes, while 1,861 to 1,961 stays in
             // the same thousand and fails.
             return n[0] == w.start && w.v == w.start + 100 && w.v / 1000 != w.start / 1000;
         }},
        {"take one hundred away",
         N " is (?:\\d+ hundreds|one hundred)(?: and \\d+| and some more)?: take one hundred away",
         [](const field_view& w, auto& n) { return n[0] == w.start && w.v == w.start - 100; }},
        {"take one ten away", N " is \\d+ tens(?: and \\d+)?[:;] take one ten away",
         [](const field_view& w, auto& n) { return n[0] == w.start && w.v == w.start - 10; }},
        // Numbers taken apart: "40 is 4 tens", "1,005 is 10 hundreds and 5",
        // "20 is 10 + 10", "8 is 7 + 1".
        {" tens", N " is " N " tens?\\b(?: and " N ")?",
         [](const field_view&, auto& n) { return n[0] == 10 * n[1] + (n[2] < 0 ? 0 : n[2]); }},
        {" hundred", N " is " N " hundreds?\\b(?: and " N ")?(?! and)",
         [](const field_view&, auto& n) { return n[0] == 100 * n[1] + (n[2] < 0 ? 0 : n[2]); }},
        {"and some more", N " is (?:(" N ") hundreds|one hundred) and some more",
         [](const field_view&, auto& n) {
             // "134 is one hundred and some more" leaves the count group unmatched, so 1 is used:
             // 134 / 100 is 1 and 34 is left over. A number with nothing left over, such as 200,
             // fails. The pattern has parentheses around N as well, so the count comes twice, in
             // n[1] and n[2].
             return n[0] / 100 == (n[1] < 0 ? 1 : n[1]) && n[0] % 100 != 0;
         }},
        {"is one hundred", N " is one hundred[:]", [](const field_view&, auto& n) {
             return n[0] == 100;
         }},
        {" is ", N " is " N " \\+ " N,
         [](const field_view&, auto& n) { return n[0] == n[1] + n[2]; }},
        // Column work: a column's digits regrouped ("2 - 7: not enough ones.
        // Regroup a ten: 12 - 7"), read from the numbers one under the other.
        {"not enough", N " - " N ": not enough (?:ones|tens|hundreds|thousands)[^:]*: " N " - " N,
         [](const field_view& w, auto& n) {
             // "2 - 7: not enough ones. Regroup a ten: 12 - 7" gives 2, 7, 12, 7. The first three
             // tests check the arithmetic. column_pair then checks that the digits really stand in
             // one column of this problem.
             return n[0] < n[1] && n[2] == n[0] + 10 && n[3] == n[1] && column_pair(w, n[0], n[1]);
         }},
        // Adding and taking away by the ones.
        {"Make a ten", "Make a ten: " N " \\+ " N " = " N ", then (?:1 more|add the " N " left)",
         [](const field_view& w, auto& n) {
             // The ending "then 1 more" names no number, so its group is -1 and the rest is 1.
             long rest = n[3] < 0 ? 1 : n[3];
             // For 38 + 3 the hint says 38 + 2 = 40, then 1 more: 2 + 1 is the 3 to add, and 8 + 3
             // passes 10. For 4 + 6 the ones land on 10 exactly and nothing is left to add, so the
             // wording is refused. Whether the sum itself is true is left to check_sums.
             return n[0] == w.start && n[1] + rest == w.second && w.start % 10 + w.second > 10 &&
                    rest >= 1;
         }},
        {"make exactly one ten", N " and " N " make exactly one ten",
         [](const field_view& w, auto& n) {
             // For 43 + 7 these are the 3 ones of 43 and the whole 7, not 43 and 7.
             return n[0] == w.start % 10 && n[1] == w.second && n[0] + n[1] == 10;
         }},
        {"go up by 1, and no ones", "the tens of " N " go up by 1, and no ones are left",
         [](const field_view& w, auto& n) {
             // 43 + 7 is 50, so no ones are left. A start under 10 has no tens that could go up.
             return n[0] == w.start && (w.start + w.second) % 10 == 0 && w.start >= 10;
         }},
        {"to the ones; the tens stay", "Add " N " to the ones; the tens stay",
         [](const field_view& w, auto& n) {
             // For 34 + 5 the ones become 9 and the tens stay. With 34 + 6 they reach 10 and the
             // tens change, so the sum of the ones must stay below 10.
             return n[0] == w.second && w.start >= 10 && w.start % 10 + n[0] < 10;
         }},
        {"from the ones; the tens stay", "Take " N " from the ones; the tens stay",
         [](const field_view& w, auto& n) {
             // Taking all the ones is allowed: 37 - 7 leaves 30, still with 3 tens. 37 - 8 would
             // need a ten, so it fails.
             return n[0] == w.second && w.start >= 10 && w.start % 10 >= n[0];
         }},
        {"the bigger number", "Start at the bigger number, " N ", and count on " N " more",
         [](const field_view& w, auto& n) {
             // The two numbers of an addition may be taken in either order, so larger and smaller
             // are compared, not first and second. Equal numbers have no bigger one and are
             // refused.
             return n[0] == std::max(w.start, w.second) && n[1] == std::min(w.start, w.second) &&
                    w.start != w.second;
         }},
        {"and count on", "Start at " N " and count on " N,
         [](const field_view& w, auto& n) {
             // Counting on from the first number is accepted when the whole sum stays below 10, or
             // when both numbers are equal, as in 6 + 6, where neither is the better start.
             return n[0] == w.start && n[1] == w.second &&
                    ((w.start < 10 && w.start + w.second < 10) || w.start == w.second);
         }},
        {"and count back", "Start at " N " and count back " N,
         [](const field_view& w, auto& n) {
             return n[0] == w.start && n[1] == w.second && w.start < 10;
         }},
        {"Count back ", "Count back " N " from " N,
         [](const field_view& w, auto& n) { return n[0] == w.second && n[1] == w.start; }},
        {"Back to the ten", "Back to the ten: " N " - " N " = " N ", then " N " more back",
         [](const field_view& w, auto& n) {
             // 43 - 7 goes back 3 to 40, then 4 more, and 3 + 4 is 7. The first part must be
             // smaller than the number taken: 43 - 3 lands on the ten and leaves nothing for
             // "then".
             return n[0] == w.start && n[1] == w.start % 10 && n[1] > 0 && n[1] < w.second &&
                    n[1] + n[3] == w.second;
         }},
        {"itself: ", "Do not count " N " itself: " N " is one",
         [](const field_view& w, auto& n) { return n[0] == w.start && n[1] == w.start + 1; }},
        {"do not count", "Count back 2 from " N ": do not count " N " itself",
         [](const field_view& w, auto& n) {
             // Counting back 2 this way must not cross a ten, so at least 2 ones are needed: 12
             // goes to 10, but 11 would end at 9.
             return n[0] == w.start && n[1] == w.start && w.second == 2 && w.start % 10 >= 2;
         }},
        {"Evens go 2 at a time", "Evens go 2 at a time",
         [](const field_view& w, auto&) { return w.start % 2 == 0 && w.second == 2; }},
        {"Odd + 2", "Odd \\+ 2 is the next odd number",
         [](const field_view& w, auto&) { return w.start % 2 == 1 && w.second == 2; }},
        {"Two 5s make a new ten", "Two 5s make a new ten",
         [](const field_view& w, auto&) { return w.start % 10 == 5 && w.second == 5; }},
        {"A double: 8 + 8", "A double: 8 \\+ 8",
         [](const field_view& w, auto&) { return w.start == 8 && w.second == 8; }},
        {"Near double", "so " N " \\+ 8 is double " N " and 1 more",
         [](const field_view& w, auto& n) {
             // Holds for 7 + 8 and 9 + 8. The smaller number is doubled: 7 + 8 is double 7 and 1
             // more, while 9 + 8 is double 8 and 1 more.
             return n[0] == w.start && std::min(w.start, 8L) == n[1] &&
                    std::abs(w.start - 8) == 1;
         }},
        {"+9 is +10 then -1", "\\+9 is \\+10 then -1: " N " \\+ 10",
         [](const field_view& w, auto& n) { return n[0] == w.start && w.second == 9; }},
        {"-9 is -10 then +1", "-9 is -10 then \\+1: " N " - 10",
         [](const field_view& w, auto& n) { return n[0] == w.start && w.second == 9; }},
        {"Take all 5 away", "Take all 5 away",
         [](const field_view& w, auto&) { return w.start == 5 && w.second == 5; }},
        {"..5 goes to ..0", "Back one 5",
         [](const field_view& w, auto&) { return w.start % 5 == 0 && w.second == 5; }},
        // Tens.
        {" tens: ", N " is " N " tens: (add|take) " N " tens (to|from) the " N " tens?; the ones stay",
         [](const field_view& w, auto& n) {
             // For 34 + 20 the hint must say 20 is 2 tens, and 2 tens go to the 3 tens. The words
             // add or take and to or from fill n[2] and n[4], which is why the numbers are at 0,
             // 1, 3 and 5.
             return n[0] == w.second && n[1] * 10 == n[0] && n[3] == n[1] &&
                    n[5] == w.start / 10 && w.start % 10 == w.v % 10;
         }},
        {"the tens digit goes up by 1", "10 is one ten: the tens digit goes up by 1",
         [](const field_view& w, auto&) { return w.second == 10 && w.start % 100 < 90; }},
        {"the tens digit goes down by 1", "10 is one ten: the tens digit goes down by 1",
         [](const field_view& w, auto&) { return w.second == 10 && w.start % 100 >= 10; }},
        {"one more ten makes", "one more ten makes " N " tens",
         [](const field_view& w, auto& n) {
             // 95 + 10 makes 10 tens: 95 / 10 + 1. From 90 on in a hundred the tens digit cannot
             // just go up by 1, so this wording and the earlier one divide the cases.
             return n[0] == w.start / 10 + 1 && w.start % 100 >= 90;
         }},
        {" first: ", N " is " N " tens?, so " N " (gets|loses) " N " (more )?tens?",
         [](const field_view& w, auto& n) {
             // The whole task stands on the first line. start and second describe just the line of
             // this field, which may be a later step.
             std::vector<long> whole = numbers_in(w.p.line[0]);
             // For 33 + 17 the tens part of 17 is 17 / 10 * 10 = 10, that is 1 ten, and 33 gets 1
             // ten. The groups are 10, 1, 33, the word, and 1.
             return n[0] == whole.at(1) / 10 * 10 && n[1] * 10 == n[0] && n[2] == whole.at(0) &&
                    n[4] == n[1];
         }},
        // Products.
        {"groups of nothing", N " groups of nothing",
         [](const field_view& w, auto& n) { return w.eq.x == n[0] && w.eq.y == 0; }},
        {"No groups of", "No groups of " N,
         [](const field_view& w, auto& n) { return w.eq.x == 0 && w.eq.y == n[0]; }},
        {"No groups at all", "No groups at all",
         [](const field_view& w, auto&) { return w.eq.x == 0 && w.eq.y == 0; }},
        {"1 group of", "1 group of " N ":",
         [](const field_view& w, auto& n) { return w.eq.x == 1 && w.eq.y == n[0]; }},
        {"groups of 1", N " groups of 1:",
         [](const field_view& w, auto& n) { return w.eq.x == n[0] && w.eq.y == 1; }},
        {"is a double", "x 2 is a double: " N " \\+ " N,
         [](const field_view& w, auto& n) {
             // The 2 may stand on either side of the product, as in 7 x 2 or 2 x 7. The number
             // written twice must be the other factor.
             return n[0] == n[1] && ((w.eq.x == n[0] && w.eq.y == 2) ||
                                     (w.eq.y == n[0] && w.eq.x == 2));
         }},
        {"A double: 5 + 5", "A double: 5 \\+ 5",
         [](const field_view& w, auto&) { return w.eq.x * w.eq.y == 10; }},
        {"Double ", "Double " N ", add one more " N ": " N " \\+ " N,
         [](const field_view& w, auto& n) {
             // "Double 6, add one more 6: 12 + 6" gives 6, 6, 12, 6. The 12 must be twice 6 and
             // the product three times 6, which is 18.
             return n[0] == n[1] && n[1] == n[3] && n[2] == 2 * n[0] &&
                    w.eq.x * w.eq.y == 3 * n[0];
         }},
        {"double, then double again", "double " N ", then double that",
         [](const field_view& w, auto& n) { return w.eq.x * w.eq.y == 4 * n[0]; }},
        {"double 3 times", "double " N ", double that, double again",
         [](const field_view& w, auto& n) { return w.eq.x * w.eq.y == 8 * n[0]; }},
        {"Half of ", "Half of " N " x 10: half of " N,
         [](const field_view& w, auto& n) {
             // "Half of 6 x 10: half of 60" is true for a product of 30, five times 6, whichever
             // factor comes first.
             return n[1] == 10 * n[0] && w.eq.x * w.eq.y == 5 * n[0];
         }},
        {"then add one more", "5 x " N " = " N ", then add one more " N,
         [](const field_view& w, auto& n) { return n[0] == n[2] && w.eq.x * w.eq.y == 6 * n[0]; }},
        {": add them", "5 x " N " = " N ", plus 2 x " N " = " N ": add them",
         [](const field_view& w, auto& n) { return n[0] == n[2] && w.eq.x * w.eq.y == 7 * n[0]; }},
        {"then take away one", N " x 10 = " N ", then take away one " N,
         [](const field_view& w, auto& n) { return n[0] == n[2] && w.eq.x * w.eq.y == 9 * n[0]; }},
        {"Build it", "Build it: " N " x 5 = " N ", plus " N " x " N " = " N,
         [](const field_view& w, auto& n) {
             // "Build it: 7 x 5 = 35, plus 7 x 3 = 21" must rebuild the product: 7 * (5 + 3) is
             // 56. The two smaller products are checked as sums by check_sums.
             return n[0] == n[2] && w.eq.x * w.eq.y == n[0] * (5 + n[3]);
         }},
        {"table up to", "Say the " N "s table up to " N ": how many " N "s make it",
         [](const field_view& w, auto& n) {
             // The table named is that of the module's number, and the number to reach must be
             // that number times the answer: 6 times 7 for 42.
             return n[0] == w.k && n[2] == w.k && n[1] == w.eq.z && w.eq.z == w.v * w.k;
         }},
        {"Each line is", "Each line is " N " more: " N " \\+ " N,
         [](const field_view& w, auto& n) {
             // For 3 x 4 the line before is 2 x 4, so the hint reads "4 more: 8 + 4", where 8 is
             // (3 - 1) * 4.
             return n[0] == w.eq.y && n[2] == w.eq.y && n[1] == (w.eq.x - 1) * w.eq.y;
         }},
        {"is just one", "1 x " N " is just one " N,
         [](const field_view& w, auto& n) {
             return w.eq.x == 1 && n[0] == w.eq.y && n[1] == w.eq.y;
         }},
        {"work out", N " = " N " x 10: work out " N " x " N ", then x 10",
         [](const field_view& w, auto& n) {
             // For 4 x 30 the hint is "30 = 3 x 10: work out 4 x 3, then x 10". Here the numbers
             // are tied to the problem; that 30 is 3 x 10 is checked by check_sums.
             return n[0] == w.eq.y && n[2] == w.eq.x && n[3] == n[1];
         }},
        {"keep the 0 of", N " x 5 = " N ", then x 10: keep the 0 of " N,
         [](const field_view& w, auto& n) {
             // 6 x 50 starts from 6 x 5 = 30, which has a 0 of its own besides the one that x 10
             // brings. A product such as 7 x 5 = 35 has none to keep, so the wording fails.
             return n[0] == w.eq.x && w.eq.y == 50 && n[2] == n[1] && n[1] % 10 == 0;
         }},
        {"one 0 for each 0", N " x " N " = " N ", then one 0 for each 0",
         [](const field_view& w, auto& n) {
             // Both factors lose the zeros at their ends before the comparison: 40 x 600 must be
             // told as 4 x 6.
             long x = w.eq.x, y = w.eq.y;
             while (x % 10 == 0) x /= 10;
             while (y % 10 == 0) y /= 10;
             return n[0] == x && n[1] == y;
         }},
        {"Multiply both parts by", "Multiply both parts by " N,
         [](const field_view& w, auto& n) {
             std::vector<long> whole = numbers_in(w.p.line[0]);
             // Names the factor that is not split. In 4 x 23 the 23 is split, so it is 4. In 23 x
             // 4 the second factor is below 10, so it is again 4.
             return n[0] == (whole[1] >= 10 ? whole[0] : whole[1]);
         }},
        {"by both parts of", "Multiply " N " by both parts of " N ": " N " and " N,
         [](const field_view& w, auto& n) {
             std::vector<long> whole = numbers_in(w.p.line[0]);
             // 4 x 23 gives 4, 23, 20 and 3: the parts must add up to 23, the first being whole
             // tens and the second a single digit.
             return n[0] == whole[0] && n[1] == whole[1] && n[2] + n[3] == n[1] &&
                    n[2] % 10 == 0 && n[3] < 10;
         }},
        {"This row is", "This row is " N " x " N,
         [](const field_view& w, auto& n) {
             // Field 0 is the row of the ones, field 1 that of the tens, so place becomes 10 to
             // the power f.
             long place = 1;
             for (int i = 0; i < w.f; i++) place *= 10;
             // The second number is the value of one digit, not the digit alone: with 34 in p.b
             // and f = 1, 34 / 10 % 10 * 10 is 30.
             return n[0] == w.p.a && n[1] == w.p.b / place % 10 * place;
         }},
        {"Multiply each digit of", "Multiply each digit of " N " by " N,
         [](const field_view& w, auto& n) {
             // With more than one field the work is split into rows, so a hint that multiplies by
             // the whole number would not describe a single field.
             return n[0] == w.p.a && n[1] == w.p.b && w.p.fields == 1;
         }},
        // Dividing.
        {"The remainder must be less than", "The remainder must be less than " N ": one more " N,
         [](const field_view& w, auto& n) {
             // True just when the typed remainder really is as big as the divisor or bigger.
             // hints_of types such a remainder on purpose to bring this hint.
             return n[0] == w.eq.y && n[1] == w.eq.y && w.typed.remainder >= w.eq.y;
         }},
        {"fit in", "How many " N "s fit in " N "\\?",
         [](const field_view& w, auto& n) {
             // "Fit in" is kept for divisions that ask for a remainder. The next wording, "make",
             // says the groups give the number exactly.
             return n[0] == w.eq.y && n[1] == w.eq.x && w.p.form == form_remainder;
         }},
        {"How many ", "How many " N "s make " N "\\? Say the " N "s table up to " N,
         [](const field_view& w, auto& n) {
             return n[0] == w.eq.y && n[1] == w.eq.x && n[2] == w.eq.y && n[3] == w.eq.x;
         }},
        {"Share ", "Share " N " into 1 group",
         [](const field_view& w, auto& n) { return n[0] == w.eq.x && w.eq.y == 1; }},
        {"shared into", N " shared into " N " groups",
         [](const field_view& w, auto& n) { return n[0] == 0 && w.eq.x == 0 && n[1] == w.eq.y; }},
        {"what doubles to", "Half of " N ": what doubles to " N,
         [](const field_view& w, auto& n) {
             return n[0] == w.eq.x && n[1] == w.eq.x && w.eq.y == 2;
         }},
        {"Count by 5s to", "Count by 5s to " N,
         [](const field_view& w, auto& n) { return n[0] == w.eq.x && w.eq.y == 5; }},
        {"how many tens are in", "/ 10: how many tens are in " N,
         [](const field_view& w, auto& n) { return n[0] == w.eq.x && w.eq.y == 10; }},
        {"then divide", "Take one 0 off " N " and off " N ", then divide",
         [](const field_view& w, auto& n) {
             // Refused where a remainder is asked: 230 / 50 is 4 with 30 left, but 23 / 5 is 4
             // with 3 left. The quotient survives the cut and the remainder does not.
             return n[0] == w.eq.x && n[1] == w.eq.y && w.eq.x % 10 == 0 && w.eq.y % 10 == 0 &&
                    w.p.form != form_remainder;
         }},
        {"Take one 0 off both", "Take one 0 off both: " N " / " N,
         [](const field_view& w, auto& n) {
             // Here the hint shows the numbers already cut, so they are compared with a tenth of
             // the problem's own. 234 / 50 fails at once because 234 does not end in 0.
             return w.eq.x % 10 == 0 && w.eq.y % 10 == 0 && n[0] == w.eq.x / 10 &&
                    n[1] == w.eq.y / 10 && w.p.form != form_remainder;
         }},
        // Counting, places and trees.
        {"Touch each star once", "Touch each star once",
         [](const field_view& w, auto&) { return stars_of(w.p) <= 5; }},
        {"groups of 5 by 5s", "Count the groups of 5 by 5s(, then the rest)?\\.",
         [](const field_view& w, auto& n) {
             long s = stars_of(w.p);
             // ", then the rest" arrives as -2 and must go with stars left over: 13 stars need it,
             // 15 must not have it.
             return s > 5 && (n[0] == -2 ? s % 5 != 0 : s % 5 == 0) && s <= 20;
         }},
        {"full rows by 10s", "Count the full rows by 10s(, then the rest)?\\.",
         [](const field_view& w, auto& n) {
             long s = stars_of(w.p);
             // The same rule by tens: 20 stars are full rows with no rest, 23 have one.
             return s >= 20 && (n[0] == -2 ? s % 10 != 0 : s % 10 == 0);
         }},
        {"Look at the", "Look at the (tens|hundreds) digit of " N,
         [](const field_view& w, auto& n) { return n[1] == w.p.a && w.v == 0; }},
        {"write a 0 after it", "write a 0 after it",
         [](const field_view& w, auto&) { return w.v != 0 && w.v % 10 == 0; }},
        {"with 0 tens and 0 ones", "with 0 tens and 0 ones",
         [](const field_view& w, auto&) { return w.v != 0 && w.v % 100 == 0; }},
        {"make the top", "The branches make the top: " N " and __ make " N,
         [](const field_view& w, auto& n) {
             return n[1] == w.p.a && (n[0] == w.p.b || n[0] == w.p.c) && w.p.d != 0;
         }},
        {"branches make together", "the branches make together: " N " and " N,
         [](const field_view& w, auto& n) {
             return n[0] == w.p.b && n[1] == w.p.c && w.p.d == 0;
         }},
        {"Ten ones make", "Ten ones make a new? ten",
         [](const field_view& w, auto&) { return w.v == 10; }},
        {"10 ones make a new ten", "10 ones make a new ten",
         [](const field_view& w, auto&) { return w.v % 10 == 0; }},
        {"10 tens make a new hundred", "10 tens (make )?a new hundred",
         [](const field_view& w, auto&) { return w.v % 100 == 0; }},
        {"10 hundreds a new thousand", "10 hundreds a new thousand",
         [](const field_view& w, auto&) { return w.v % 1000 == 0; }},
    };
    return table;
}

#undef N

// A fault of the hint, or "".
struct hint_check {
    // All faults are gathered instead of stopping at the first, so one run shows everything wrong
    // with a hint. An empty list means the hint passed.
    std::vector<std::string> faults;
    void fault(const std::string& what) { faults.push_back(what); }
};

// Gives -1 for text with no number, and also for text with more than one, so callers can use a
// negative result to mean "not a number".
long number_of(const std::string& text) {
    std::vector<long> n = numbers_in(text);
    return n.size() == 1 ? n[0] : -1;
}

// The sums a hint works: "a op b = c" and "c = a op b", each number whole or
// (one of them) a blank.
void check_sums(const field_view& w, const std::string& hint, std::set<long>& named,
                hint_check& out) {
    // The piece before the first number keeps a match from starting inside a longer one: in "1,005
    // + 5 = 1,010" it may not begin at the 5 of 1,005.
    static const std::regex sum(
        R"((?:^|[^0-9,])((?:__|[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)) ([-+x/]) ((?:__|[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)) = ((?:__|[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)))");
    // The turned form, as "20 = 2 x 10". It takes plain digits without commas, which is what lets
    // std::stol read the groups below.
    static const std::regex product_named(R"(([0-9]+) = ([0-9]+) x ([0-9]+))");
    auto works = [](long a, char op, long b) -> long {
        switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case 'x':
            return a * b;
        default:
            // A division that does not come out even, or one by 0, gives -99. No number in a hint
            // is negative, so such a sum is reported as false.
            return b != 0 && a % b == 0 ? a / b : -99;
        }
    };
    for (std::sregex_iterator i(hint.begin(), hint.end(), sum), end; i != end; ++i) {
        const std::smatch& m = *i;
        // The blank becomes -1, so "all three are 0 or more" below means that the sum is complete.
        long a = m[1] == "__" ? -1 : number_of(m[1]), b = m[3] == "__" ? -1 : number_of(m[3]),
             c = m[4] == "__" ? -1 : number_of(m[4]);
        char op = m[2].str()[0];
        std::string text = m.str();
        if (a >= 0 && b >= 0 && c >= 0) {
            if (works(a, op, b) != c) out.fault("a false sum: " + text);
            // No exception is made here for numbers on the screen. For 0 x 6 the hint "5 x 0 = 0"
            // is a fault, since its result is the answer 0, although a 0 stands in the problem.
            for (long x : w.ahead)
                if (c == x) out.fault("a sum that works out the answer: " + text);
        } else {
            // A blank: the answer of the field goes in it.
            long blank = a < 0 ? (op == '+' ? c - b : c / std::max(b, 1L))
                               : (op == '+' ? c - a : c / std::max(a, 1L));
            // In "38 + __ = 40" the blank is 40 - 38 = 2 and must be the answer. For a product the
            // rest is tested too, since whole-number division would let "__ x 6 = 43" pass for 7.
            if (blank != w.v || (op == 'x' && c % std::max(a < 0 ? b : a, 1L) != 0))
                out.fault("a blank that is not the answer: " + text);
        }
        // Numbers of a sum are accounted for from here on, so the last step of check_hint does not
        // report them a second time.
        for (long x : {a, b, c})
            if (x >= 0) named.insert(x);
    }
    for (std::sregex_iterator i(hint.begin(), hint.end(), product_named), end; i != end; ++i) {
        long c = std::stol((*i)[1]), a = std::stol((*i)[2]), b = std::stol((*i)[3]);
        if (a * b != c) out.fault("a false product: " + i->str());
        named.insert({a, b, c});
    }
}

// A division cut down in a hint keeps the problem's quotient and remainder:
// x / y stated for a / b only where x * b = a * y and both were cut alike.
void check_quotients(const field_view& w, const std::string& hint, std::set<long>& named,
                     hint_check& out) {
    // Without a division on the field's line there is nothing to compare a quotient with.
    if (!w.eq.ok || w.eq.op != '/') return;
    static const std::regex fraction(R"(([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+) / ([0-9]+))");
    for (std::sregex_iterator i(hint.begin(), hint.end(), fraction), end; i != end; ++i) {
        long x = number_of((*i)[1]), y = std::stol((*i)[2]);
        // Compares by cross products to avoid fractions. For 240 / 50 told as 24 / 5, 24 * 50 and
        // 240 * 5 are both 1,200. For 234 / 50 told as 23 / 5 they are 1,150 and 1,170, so it is a
        // fault.
        if (x * w.eq.y != w.eq.x * y || w.eq.x % (w.eq.y / std::max(y, 1L)) != 0)
            out.fault("a division that is not the problem's: " + i->str());
        named.insert({x, y});
    }
}

// Runs all checks on one hint. The checks on sums, quotients and wordings each add the numbers
// they account for to named, so the loop that looks for unexplained numbers has to come last.
hint_check check_hint(const field_view& w, const std::string& hint) {
    hint_check out;
    // A copy, because it grows during the checks while w.shown must keep meaning what is on the
    // screen.
    std::set<long> named = w.shown;
    for (long n = 0; n <= 10; n++)
        named.insert(n);
    // The answer is not given.
    for (long n : numbers_in(hint))
        for (long x : w.ahead)
            if (n == x && !w.shown.count(n)) out.fault("states the answer " + std::to_string(x));
    check_sums(w, hint, named, out);
    check_quotients(w, hint, named, out);
    // Each wording true of the problem.
    static const std::vector<std::regex> patterns = [] {
        // Compiled once and in the order of the table, so patterns[r] belongs to wordings()[r] in
        // the loop below.
        std::vector<std::regex> out;
        for (const wording& t : wordings())
            out.emplace_back(t.pattern);
        return out;
    }();
    for (size_t r = 0; r < wordings().size(); r++) {
        const wording& t = wordings()[r];
        // A quick text search spares most of the slow pattern searches. The key may stand outside
        // the piece the pattern matches, as "Near double" does. A key missing from a hint leaves
        // the pattern untried, so change the two together.
        if (hint.find(t.key) == std::string::npos) continue;
        for (std::sregex_iterator i(hint.begin(), hint.end(), patterns[r]), end; i != end; ++i) {
            std::vector<long> n;
            // Group 0 is the whole match and is skipped, so the first group of a pattern becomes
            // n[0].
            for (size_t g = 1; g < i->size(); g++) {
                std::string s = (*i)[g].str();
                // -1 for a group not matched, -2 for words matched.
                n.push_back(!(*i)[g].matched ? -1
                            : number_of(s) >= 0 &&
                                    s.find_first_not_of("0123456789,") == std::string::npos
                                ? number_of(s)
                                : -2);
            }
            // A wording that does not hold adds nothing to named, so its numbers may be reported
            // again below as unchecked.
            if (!t.holds(w, n))
                out.fault("not so of this problem: \"" + i->str() + "\"");
            else
                for (long x : n)
                    if (x >= 0) named.insert(x);
        }
    }
    // Nothing named that is not the problem's, a small count or checked.
    for (long n : numbers_in(hint))
        if (!named.count(n)) out.fault("names " + std::to_string(n) + ", which nothing checks");
    return out;
}

// ---- the hints of a field ----

// What the child is told after typing text at try `number`, when it is a hint.
std::string hint_after(const drill_problem& p, int f, const std::string& text, int16_t number) {
    char say[hint_size];
    // A right answer, or text that does not count as a try, brings no hint to check.
    if (check_try(p, f, text.c_str(), number, say, sizeof say) != try_wrong) return "";
    std::string s = say;
    // These words are the general reply to a first miss and carry no claim about the problem, so
    // they count as no hint.
    return s == "Not yet - look again." ? "" : s;
}

// Every hint field f can bring, with the value typed for it.
std::map<std::string, drill_answer> hints_of(const drill_problem& p, int f) {
    // Keyed by the words of the hint, so the same hint from several typed values is checked once,
    // with the value that brought it first.
    std::map<std::string, drill_answer> out;
    // Types the answer as text and sends it through check_try, so the hint is the one the child
    // would get.
    auto add = [&](const drill_answer& typed, int16_t number) {
        char text[answer_text_size];
        format_answer(p.form == form_digits ? int16_t{form_whole} : p.form, typed, text,
                      sizeof text);
        std::string hint = hint_after(p, f, text, number);
        if (!hint.empty()) out.emplace(hint, typed);
    };
    if (p.form == form_digits) {
        // A cell missed twice: the hint of its field.
        char say[hint_size];
        // Any digit but the right one will do: one more, with 9 turning to 0. It goes in as a
        // second miss, because that is when the hint comes.
        int16_t right = cell_digit(p, f, 0);
        check_cell(p, f, 0, static_cast<int16_t>((right + 1) % 10), 2, say, sizeof say);
        out.emplace(say, drill_answer{p.answer[f].value + 1, 0, 0, 0});
        return out;
    }
    int32_t values[16];
    // typical_values is told the room in the array and returns how many it wrote. These go in at
    // the first try, where a known mistake already brings its own hint.
    int16_t n = typical_values(p, f, values, 16);
    for (int i = 0; i < n; i++)
        if (values[i] >= 0) add({values[i], 0, 0, 0}, 1);
    // A value far from the answer stands for any other wrong number. At the first try it would get
    // the general reply, so it goes in at the second.
    add({p.answer[f].value + 1000, 0, 0, 0}, 2);
    // The quotient is right and the remainder alone is wrong, to bring the hint about a remainder
    // that is too big.
    if (p.form == form_remainder) add({p.answer[f].value, p.b + 1, 0, 0}, 1);
    return out;
}

TEST(HintTruth, EveryHintOfEveryModuleHoldsItsNumbersTrueAndNeverStatesTheAnswer) {
    for_every_level([&](const drill_info& d, int16_t level) {
        // Starts empty for each module and level, so a fault seen at one level is still reported
        // at the next.
        std::set<std::string> reported;
        int checked = 0;
        for (uint64_t s = 1; s <= 6; s++) {
            drill_rng rng;
            // The seed depends on the round, the module and the level alone, so a failure comes
            // back on the next run with the same problems. Module 47, level 2, round 1 gives 6151
            // + 4747 + 2 = 10900.
            seed_rng(rng, s * 6151 + static_cast<uint64_t>(d.module) * 101 + level);
            drill_problem set[drill_max_set];
            // A set that is not full would leave problems unfilled for the loops below. The
            // assertion leaves this lambda only, so the other levels are still tested.
            ASSERT_EQ(make_set(d.module, level, drill_max_set, rng, set), drill_max_set);
            for (const drill_problem& p : set)
                for (int f = 0; f < p.fields; f++)
                    for (const auto& [hint, typed] : hints_of(p, f)) {
                        checked++;
                        hint_check c = check_hint(view_of(p, f, typed), hint);
                        for (const std::string& fault : c.faults) {
                            std::string key = fault + " | " + hint;
                            // The same fault often returns in many problems of a level. One report
                            // with its problem and hint is enough, and the rest are skipped.
                            if (!reported.insert(fault).second) continue;
                            ADD_FAILURE()
                                << "module " << d.module << " level " << level << ", field " << f
                                << joined(p) << "hint: " << hint << "\n"
                                << fault;
                        }
                    }
        }
        // Every level has hints, and every one was held to its words.
        EXPECT_GT(checked, drill_max_set) << "module " << d.module << " level " << level;
    });
}

// The checker itself: hints that say what is not so of their problem, each
// caught.
struct false_hint {
    int16_t module, level;
    // The lines of the problem as shown, with a line break between them. find_problem must find
    // this problem at the module and level given.
    const char* shown;
    int field;
    const char* hint;
};

// Each entry breaks a rule of the checker. 4 + 6 lands on ten with nothing left; the count from
// 1,861 crosses 2,000; 38 + 2 is not 41; double 6 is 12, not 11; 34 has 3 tens, not 4; and after
// 13, 23 the number 33 is the answer itself. When a rule is added to the checker, add a hint here
// that breaks it.
const false_hint false_hints[] = {
    {47, 1, "4 + 6 = __", 0, "Make a ten: 4 + 6 = 10, then add the 0 left."},
    {70, 2, "33 + 17\n33 + 10 = __\nthen 43 + 7 = __", 1,
     "Make a ten: 43 + 7 = 50, then add the 0 left."},
    {27, 3, "Count by 100s: 1,861, 1,961, __, __, __", 0,
     "Only the hundreds digit grows, by 1 each time; the 61 stays."},
    {172, 4, "234 / 50 = __", 0, "Take one 0 off both: 23 / 5."},
    {5, 2, "Count on: 45, 46, __, __, __", 0,
     "10 ones make a ten, 10 tens a hundred; a hundred and one has 3 digits."},
    {47, 2, "3 + 6 = __", 0, "Add 6 to the ones; the tens stay."},
    {121, 2, "0 x 68 = __", 0, "68 groups of nothing: how many in all?"},
    {2, 1, "What comes after 7?  __", 0,
     "Count on one: the ones go up by 1; after 9 ones comes a new ten."},
    {127, 1, "0 x 6 = __", 0, "5 x 0 = 0, then add one more 0."},
    {43, 3, "38 + 3 = __", 0, "Make a ten: 38 + 2 = 41, then 1 more."},
    {124, 2, "6 x 3 = __", 0, "Double 6, add one more 6: 11 + 6."},
    {62, 2, "34 + 20 = __", 0, "20 is 2 tens: add 2 tens to the 4 tens; the ones stay."},
    {61, 3, "95 + 10 = __", 0, "10 is one ten: the tens digit goes up by 1."},
    {25, 2, "Count by 10s: 13, 23, __, __, __", 0, "Start from 33 and keep 3 ones."},
};

TEST(HintTruth, TheCheckerCatchesHintsThatAreNotSo) {
    for (const false_hint& h : false_hints) {
        // Adds the hint to the message of a failure inside the loop, which would otherwise not
        // tell which entry it was.
        SCOPED_TRACE(h.hint);
        drill_problem p;
        ASSERT_TRUE(find_problem(h.module, h.level, h.shown, p));
        // One fault of any kind is enough; which rule caught the hint is not tested. The typed
        // answer is all zeros, since none of these hints speaks of what was typed.
        EXPECT_FALSE(check_hint(view_of(p, h.field, {0, 0, 0, 0}), h.hint).faults.empty());
    }
}

} // namespace
