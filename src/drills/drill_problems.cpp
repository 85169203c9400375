// The problems of the drills of groups 1 to 10: one maker per family (those
// of group 10 in files of their own, named for what they make), drawing
// its numbers from the student's level, writing the lines the child sees and
// the answers of its fields; and the set, which asks no fact twice until the
// level has no new one left, few trivial answers, mostly what is new at its
// level, and ones digits spread. Each problem of a set is made from a seed of
// its own, so that a fact kept for review is made again from its seed; the
// review facts given to a set are mixed in among the new problems, in an
// order drawn for the set.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// 1 when format converts nothing but %s and %d.
bool plain_format(const char* format) {
    for (const char* f = format; *f != '\0'; f++) {
        if (*f != '%') continue;
        if (f[1] != 's' && f[1] != 'd') return false;
        f++;
    }
    return true;
}

// A line of %s and %d written by hand, cut where vsnprintf cuts it: a set
// makes hundreds of candidates to choose from, and printf's machinery was
// most of their cost.
void write_plain(char* out, const char* format, va_list args) {
    int at = 0;
    auto put = [&](char c) {
        if (at < drill_line_size - 1) out[at++] = c;
    };
    for (const char* f = format; *f != '\0'; f++) {
        if (*f != '%') {
            put(*f);
        } else if (*++f == 's') {
            for (const char* s = va_arg(args, const char*); *s != '\0'; s++)
                put(*s);
        } else {
            int64_t n = va_arg(args, int);
            if (n < 0) put('-');
            char digits[12];
            int count = 0;
            for (int64_t m = n < 0 ? -n : n; count == 0 || m > 0; m /= 10)
                digits[count++] = static_cast<char>('0' + m % 10);
            while (count > 0)
                put(digits[--count]);
        }
    }
    out[at] = '\0';
}

// 1 while a set weighs its candidates. A candidate is judged by its numbers
// alone, so its lines are only counted, not written; the one the set keeps
// is made again whole from its seed.
int drafting = 0;

} // namespace

void add_line(drill_problem& p, const char* format, ...) {
    if (p.lines >= drill_max_lines) return;
    if (drafting) {
        p.lines++;
        return;
    }
    va_list args;
    va_start(args, format);
    if (plain_format(format))
        write_plain(p.line[p.lines], format, args);
    else
        std::vsnprintf(p.line[p.lines], drill_line_size, format, args);
    va_end(args);
    p.lines++;
}

int coin(drill_rng& r) {
    return rand_between(r, 0, 1);
}

void add_answer(drill_problem& p, int32_t value, int32_t remainder) {
    add_exact(p, {value, remainder, 0, 0});
}

void add_exact(drill_problem& p, const drill_answer& value) {
    if (p.fields >= drill_max_fields) return;
    p.answer[p.fields] = value;
    p.fields++;
}

int32_t power_of_ten(int exponent) {
    int32_t p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

int digit_count(int32_t n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        d++;
    }
    return d;
}

namespace {

// Ties each field to the line whose "__" it is, in reading order.
void place_fields(drill_problem& p) {
    int field = 0;
    for (int line = 0; line < p.lines; line++) {
        for (const char* at = std::strstr(p.line[line], "__"); at != nullptr;
             at = std::strstr(at + 2, "__")) {
            if (field < drill_max_fields) p.field_line[field] = static_cast<int16_t>(line);
            field++;
        }
    }
}

// n stars, a blank between them and three between groups of five.
void stars(int n, char mark, char* out, int size) {
    int at = 0;
    for (int i = 0; i < n && at < size - 5; i++) {
        if (i > 0) {
            out[at++] = ' ';
            if (i % 5 == 0) {
                out[at++] = ' ';
                out[at++] = ' ';
            }
        }
        out[at++] = mark;
    }
    out[at] = '\0';
}

// A number in lo..hi that is a multiple of step.
int32_t rand_multiple(drill_rng& r, int32_t lo, int32_t hi, int32_t step) {
    return step * rand_between(r, (lo + step - 1) / step, hi / step);
}

// ---- the ranges of the levels, level 1 first ----

const int32_t stars_lo[] = {1, 1, 1, 20, 50}, stars_hi[] = {5, 10, 20, 50, 100};
const int32_t number_tops[] = {10, 20, 100, 1000, 10000};
const int32_t tree_tops[] = {5, 10, 20, 100};
// 21 and 22.
const int32_t counting_tops[] = {5, 10, 20};
// 41 to 50 from level 2; 46 and 85 count by fives.
const int32_t add_sums[] = {0, 20, 100, 1000};
const int32_t fives_tops[] = {20, 100, 1000};
const int32_t sub_tops[] = {10, 20, 100, 1000};
// x 0, x 1 and / 1; the other factor of the tables' levels 1 to 3.
const int32_t by_zero_one_tops[] = {10, 100, 1000};
const int32_t fact_tops[] = {5, 10, 12};
// 132 and 171.
const int32_t test_lo[] = {0, 0, 0, 6}, test_hi[] = {5, 10, 12, 9};
const int32_t divisor_lo[] = {1, 1, 1, 6}, divisor_hi[] = {5, 10, 12, 9};
// 141 to 150.
const int32_t by_tens_lo[] = {1, 10, 10, 100}, by_tens_hi[] = {9, 20, 99, 999};

// ---- group 1 and 2: counting ----

void make_how_many(drill_problem& p, drill_rng& r) {
    int32_t n = rand_between(r, stars_lo[p.level - 1], stars_hi[p.level - 1]);
    p.a = n;
    char row[drill_line_size];
    if (p.level <= 3) {
        stars(n, '*', row, sizeof row);
        add_line(p, "%s      How many? __", row);
    } else {
        for (int32_t done = 0; done < n; done += 10) {
            stars(std::min<int32_t>(10, n - done), '*', row, sizeof row);
            add_line(p, "%s", row);
        }
        add_line(p, "How many? __");
    }
    add_answer(p, n);
}

void make_after(drill_problem& p, drill_rng& r) {
    int32_t top = number_tops[p.level - 1];
    int32_t n = (top >= 20 && coin(r)) ? 10 * rand_between(r, 0, top / 10 - 1) + 9
                                       : rand_between(r, 1, top - 1);
    p.a = n;
    add_line(p, "What comes after %s?  __", comma_text(n).s);
    add_answer(p, n + 1);
}

void make_before(drill_problem& p, drill_rng& r) {
    int32_t top = number_tops[p.level - 1];
    int32_t n =
        (top >= 20 && coin(r)) ? 10 * rand_between(r, 1, top / 10) : rand_between(r, 1, top);
    p.a = n;
    add_line(p, "What comes just before %s?  __", comma_text(n).s);
    add_answer(p, n - 1);
}

void make_number_line(drill_problem& p, drill_rng& r) {
    int32_t step = 1, top = 20;
    if (p.level == 2) top = 100;
    if (p.level == 3) {
        static const int32_t steps[] = {2, 5, 10};
        step = steps[rand_between(r, 0, 2)];
        top = 100;
    }
    if (p.level == 4) {
        step = coin(r) ? 10 : 100;
        top = 1000;
    }
    int32_t start = rand_multiple(r, 0, top - 4 * step, step);
    int32_t missing = rand_between(r, 1, 3);
    p.a = start;
    p.b = step;
    p.c = missing;
    char text[drill_line_size] = "<--";
    for (int i = 0; i < 5; i++) {
        if (i > 0) std::strcat(text, "---");
        if (i == missing)
            std::strcat(text, "__");
        else
            std::strcat(text, comma_text(start + i * step).s);
    }
    std::strcat(text, "-->");
    add_line(p, "%s", text);
    add_answer(p, start + missing * step);
}

// Where a count may start: from lo to hi, a multiple of mult.
struct count_range {
    int32_t lo, hi, mult;
};

count_range count_start(int16_t module, int16_t level) {
    switch (module) {
    case 5: {
        static const int32_t tops[] = {20, 120, 1000, 10000};
        return {0, tops[level - 1] - 4, 1};
    }
    case 6: {
        static const int32_t tops[] = {20, 120, 1000, 10000};
        return {4, tops[level - 1], 1};
    }
    case 25:
        return level == 1 ? count_range{0, 60, 10} : count_range{0, level == 2 ? 60 : 960, 1};
    case 26:
        return level == 1 ? count_range{40, 100, 10} : count_range{40, level == 2 ? 100 : 1000, 1};
    case 27:
        if (level == 1) return {0, 600, 100};
        return level == 2 ? count_range{100, 999, 1} : count_range{0, 9600, 1};
    default: // 28
        if (level == 1) return {400, 1000, 100};
        return level == 2 ? count_range{400, 999, 1} : count_range{400, 10000, 1};
    }
}

// Counts by step (the module's own number), forwards (direction 1) or back
// (-1): two numbers shown, three to type. Half of the counts cross a ten (a
// hundred, a thousand) among the typed numbers.
void make_count(drill_problem& p, const drill_info& d, drill_rng& r, int direction) {
    int32_t step = d.k;
    count_range range = count_start(p.module, p.level);
    int32_t start = rand_multiple(r, range.lo, range.hi, range.mult);
    if (coin(r)) {
        int32_t big = step * 10;
        int32_t boundary = big * rand_between(r, 1, std::max<int32_t>(1, range.hi / big));
        int32_t try_start = direction > 0 ? boundary - step * rand_between(r, 2, 4)
                                          : boundary + step * rand_between(r, 1, 3);
        if (range.mult == 1 && step > 1) try_start += rand_between(r, 0, step - 1);
        try_start -= try_start % range.mult;
        if (try_start >= range.lo && try_start <= range.hi) start = try_start;
    }
    p.a = start;
    p.b = step;
    static const char* const names[] = {"Count on",   "Count by 10s",      "Count by 100s",
                                        "Count back", "Count back by 10s", "Count back by 100s"};
    int name = (step == 1 ? 0 : step == 10 ? 1 : 2) + (direction < 0 ? 3 : 0);
    add_line(p, "%s: %s, %s, __, __, __", names[name], comma_text(start).s,
             comma_text(start + direction * step).s);
    for (int i = 2; i <= 4; i++)
        add_answer(p, start + direction * i * step);
}

void make_watch(drill_problem& p, drill_rng& r) {
    int32_t stop;
    if (p.level == 1)
        stop = 10 * rand_between(r, 0, 11) + 9;
    else if (p.level == 2)
        stop = 10 * rand_between(r, 0, 110) + 9;
    else
        stop = 100 * rand_between(r, 0, 10) + 99;
    p.a = stop;
    add_line(p, "%s -> __", comma_text(stop).s);
    add_answer(p, stop + 1);
}

void make_place(drill_problem& p, const drill_info& d, drill_rng& r) {
    // Levels of 8 and 9: 2, 3, 4 digits, 4 with zeros, 6; of 10: 3, 4, zeros, 6.
    static const int digits_89[] = {2, 3, 4, 4, 6}, digits_10[] = {3, 4, 4, 6};
    bool zeros = (d.k == 100) ? p.level == 3 : p.level == 4;
    int digits = (d.k == 100) ? digits_10[p.level - 1] : digits_89[p.level - 1];
    int32_t n = 0;
    for (;;) {
        n = rand_between(r, 1, 9);
        int zero_count = 0;
        for (int i = 1; i < digits; i++) {
            int digit = zeros ? rand_between(r, 0, 9) : rand_between(r, 1, 9);
            if (zeros && digit != 0 && coin(r)) digit = 0;
            zero_count += digit == 0;
            n = n * 10 + digit;
        }
        if (!zeros || zero_count > 0) break;
    }
    p.a = n;
    p.b = d.k;
    char text[drill_line_size];
    std::snprintf(text, sizeof text, "%s =", comma_text(n).s);
    for (int i = digits - 1; i >= 0; i--) {
        int32_t place = power_of_ten(i);
        std::strcat(text, i == digits - 1 ? " " : " + ");
        if (place == d.k)
            std::strcat(text, "__");
        else
            std::strcat(text, comma_text(n / place % 10 * place).s);
    }
    add_line(p, "%s", text);
    add_answer(p, n / d.k % 10 * d.k);
}

void make_tree(drill_problem& p, drill_rng& r) {
    int32_t unit = p.level == 4 ? 10 : 1;
    int32_t whole = unit * rand_between(r, 2, tree_tops[p.level - 1] / unit);
    int32_t left = unit * rand_between(r, 1, whole / unit - 1);
    int32_t right = whole - left;
    int32_t missing = rand_between(r, p.level >= 3 ? 0 : 1, 2);
    p.a = whole;
    p.b = left;
    p.c = right;
    p.d = missing;
    char top[16], l[16], rt[16];
    std::snprintf(top, sizeof top, "%s", missing == 0 ? "__" : comma_text(whole).s);
    std::snprintf(l, sizeof l, "%s", missing == 1 ? "__" : comma_text(left).s);
    std::snprintf(rt, sizeof rt, "%s", missing == 2 ? "__" : comma_text(right).s);
    add_line(p, "%7s", top);
    add_line(p, "     / \\");
    add_line(p, "%5s   %s", l, rt);
    add_answer(p, missing == 0 ? whole : missing == 1 ? left : right);
}

void make_add_count(drill_problem& p, drill_rng& r) {
    int32_t sum = rand_between(r, 2, counting_tops[p.level - 1]);
    int32_t a = rand_between(r, 1, sum - 1);
    p.a = a;
    p.b = sum - a;
    char sa[drill_line_size], sb[drill_line_size];
    stars(p.a, '*', sa, sizeof sa);
    stars(p.b, '*', sb, sizeof sb);
    add_line(p, "%s   +   %s", sa, sb);
    add_line(p, "%d + %d = __", p.a, p.b);
    add_answer(p, sum);
}

void make_sub_count(drill_problem& p, drill_rng& r) {
    int32_t a = rand_between(r, 2, counting_tops[p.level - 1]);
    int32_t b = rand_between(r, 1, a - 1);
    p.a = a;
    p.b = b;
    char text[drill_line_size] = "";
    for (int32_t i = 0; i < a; i++) {
        if (i > 0) std::strcat(text, " ");
        std::strcat(text, i < a - b ? "*" : "X");
    }
    add_line(p, "%s", text);
    add_line(p, "%d - %d = __", a, b);
    add_answer(p, a - b);
}

// Line `line` (1..10) of table t, the lines before it shown filled in.
void make_table_line(drill_problem& p, const drill_info& d, int32_t t, int32_t line) {
    p.a = line;
    p.b = t;
    for (int32_t j = 1; j <= line; j++) {
        bool times = d.family == fam_table_times;
        char left[32];
        if (times)
            std::snprintf(left, sizeof left, "%d x %d", j, t);
        else
            std::snprintf(left, sizeof left, "%d / %d", j * t, t);
        if (j < line)
            add_line(p, "%s = %d", left, times ? j * t : j);
        else
            add_line(p, "%s = __", left);
    }
    add_answer(p, d.family == fam_table_times ? line * t : line);
}

// ---- groups 3 to 6: adding and taking away ----

bool crosses_up(int32_t a, int32_t k) {
    return a % 10 + k % 10 >= 10;
}

void make_add_k(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t k = d.k, lo = 1, hi;
    if (p.module == 46)
        hi = fives_tops[p.level - 1];
    else
        hi = p.level == 1 ? 10 : add_sums[p.level - 1] - k;
    bool want_cross = k >= 3 && p.module != 46 && coin(r);
    int32_t a = 0;
    for (int attempt = 0; attempt < 30; attempt++) {
        if (p.module == 41)
            a = rand_multiple(r, 2, hi, 2);
        else if (p.module == 42)
            a = 2 * rand_between(r, 0, (hi - 1) / 2) + 1;
        else if (p.module == 46)
            a = rand_multiple(r, 5, hi, 5);
        else
            a = rand_between(r, lo, hi);
        if (!want_cross || crosses_up(a, k)) break;
    }
    p.a = a;
    p.b = k;
    add_line(p, "%s + %d = __", comma_text(a).s, k);
    add_answer(p, a + k);
}

void make_add_tens(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t k = d.k;
    int32_t a;
    if (p.level == 1)
        a = rand_between(r, 0, 9);
    else if (p.level == 2)
        a = rand_between(r, 1, 99 - k);
    else if (p.level == 3)
        a = rand_between(r, 100 - k, 99);
    else
        a = rand_between(r, 100, 999);
    p.a = a;
    p.b = k;
    add_line(p, "%s + %d = __", comma_text(a).s, k);
    add_answer(p, a + k);
}

void make_two_step_add(drill_problem& p, drill_rng& r) {
    int32_t a, b;
    if (p.level == 1) {
        int32_t at = rand_between(r, 1, 8), ao = rand_between(r, 0, 8);
        int32_t bt = rand_between(r, 1, 9 - at), bo = rand_between(r, 1, 9 - ao);
        a = 10 * at + ao;
        b = 10 * bt + bo;
    } else if (p.level == 2) {
        int32_t at = rand_between(r, 1, 7), ao = rand_between(r, 1, 9);
        int32_t bt = rand_between(r, 1, 8 - at), bo = rand_between(r, 10 - ao, 9);
        a = 10 * at + ao;
        b = 10 * bt + bo;
    } else {
        a = rand_between(r, 100, 899);
        b = 10 * rand_between(r, 1, 9) + rand_between(r, 1, 9);
    }
    p.a = a;
    p.b = b;
    int32_t tens = b - b % 10;
    add_line(p, "%s + %s", comma_text(a).s, comma_text(b).s);
    add_line(p, "%s + %d = __", comma_text(a).s, tens);
    add_line(p, "then %s + %d = __", comma_text(a + tens).s, b % 10);
    add_answer(p, a + tens);
    add_answer(p, a + b);
}

void make_sub_k(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t k = d.k;
    int32_t a = 0;
    if (p.module == 85) {
        a = rand_multiple(r, 5, fives_tops[p.level - 1], 5);
    } else {
        bool want_cross = coin(r);
        for (int attempt = 0; attempt < 30; attempt++) {
            a = rand_between(r, k, sub_tops[p.level - 1]);
            if (!want_cross || a % 10 < k) break;
        }
    }
    p.a = a;
    p.b = k;
    add_line(p, "%s - %d = __", comma_text(a).s, k);
    add_answer(p, a - k);
}

void make_sub_tens(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t k = d.k;
    int32_t a;
    if (p.level == 1)
        a = rand_multiple(r, k, k + 90, 10);
    else if (p.level == 2)
        a = rand_between(r, k, 99);
    else if (p.level == 3)
        a = rand_between(r, 100, 199);
    else
        a = rand_between(r, k, 999);
    p.a = a;
    p.b = k;
    add_line(p, "%s - %d = __", comma_text(a).s, k);
    add_answer(p, a - k);
}

void make_two_step_sub(drill_problem& p, drill_rng& r) {
    int32_t a, b;
    if (p.level == 1) {
        int32_t at = rand_between(r, 2, 9), ao = rand_between(r, 1, 9);
        int32_t bt = rand_between(r, 1, at - 1), bo = rand_between(r, 1, ao);
        a = 10 * at + ao;
        b = 10 * bt + bo;
    } else if (p.level == 2) {
        int32_t at = rand_between(r, 2, 9), ao = rand_between(r, 0, 8);
        int32_t bt = rand_between(r, 1, at - 1), bo = rand_between(r, ao + 1, 9);
        a = 10 * at + ao;
        b = 10 * bt + bo;
    } else {
        a = rand_between(r, 100, 999);
        b = 10 * rand_between(r, 1, 9) + rand_between(r, 1, 9);
    }
    p.a = a;
    p.b = b;
    int32_t tens = b - b % 10;
    add_line(p, "%s - %s", comma_text(a).s, comma_text(b).s);
    add_line(p, "%s - %d = __", comma_text(a).s, tens);
    add_line(p, "then %s - %d = __", comma_text(a - tens).s, b % 10);
    add_answer(p, a - tens);
    add_answer(p, a - b);
}

// ---- groups 7 to 9: multiplying and dividing ----

void make_times_k(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t k = d.k, other;
    bool missing = false;
    if (d.levels == 3) {
        other = rand_between(r, 0, by_zero_one_tops[p.level - 1]);
    } else {
        missing = p.level == 4;
        other = missing ? rand_between(r, 1, 10) : rand_between(r, 0, fact_tops[p.level - 1]);
    }
    p.a = other;
    p.b = k;
    p.c = other == k ? 0 : coin(r); // 2 x 2 reads the same both ways
    p.d = missing;
    int32_t product = other * k;
    if (missing) {
        if (p.c == 0)
            add_line(p, "__ x %d = %s", k, comma_text(product).s);
        else
            add_line(p, "%d x __ = %s", k, comma_text(product).s);
        add_answer(p, other);
    } else {
        if (p.c == 0)
            add_line(p, "%s x %d = __", comma_text(other).s, k);
        else
            add_line(p, "%d x %s = __", k, comma_text(other).s);
        add_answer(p, product);
    }
}

void make_times_test(drill_problem& p, drill_rng& r) {
    p.a = rand_between(r, test_lo[p.level - 1], test_hi[p.level - 1]);
    p.b = rand_between(r, test_lo[p.level - 1], test_hi[p.level - 1]);
    add_line(p, "%d x %d = __", p.a, p.b);
    add_answer(p, p.a * p.b);
}

void make_times_tens(drill_problem& p, const drill_info& d, drill_rng& r) {
    p.a = rand_between(r, by_tens_lo[p.level - 1], by_tens_hi[p.level - 1]);
    p.b = d.k;
    add_line(p, "%s x %d = __", comma_text(p.a).s, d.k);
    add_answer(p, p.a * d.k);
}

void make_n0_by_n0(drill_problem& p, drill_rng& r) {
    int32_t top = p.level == 1 ? 5 : 9;
    p.a = rand_between(r, 1, top) * (p.level >= 3 ? 100 : 10);
    p.b = rand_between(r, 1, top) * (p.level == 4 ? 100 : 10);
    add_line(p, "%s x %s = __", comma_text(p.a).s, comma_text(p.b).s);
    add_answer(p, p.a * p.b);
}

void make_three_step(drill_problem& p, drill_rng& r) {
    int32_t n = 10 * rand_between(r, 1, 9) + rand_between(r, 1, 9);
    int32_t m;
    if (p.level == 3)
        m = 10 * rand_between(r, 1, 9) + rand_between(r, 1, 9);
    else
        m = rand_between(r, 2, p.level == 1 ? 5 : 9);
    p.a = n;
    p.b = m;
    add_line(p, "%d x %d", n, m);
    int32_t first, second;
    if (p.level == 3) {
        add_line(p, "%d x %d = __", n, m - m % 10);
        add_line(p, "%d x %d = __", n, m % 10);
        first = n * (m - m % 10);
        second = n * (m % 10);
    } else {
        add_line(p, "%d x %d = __", n - n % 10, m);
        add_line(p, "%d x %d = __", n % 10, m);
        first = (n - n % 10) * m;
        second = n % 10 * m;
    }
    add_line(p, "%s + %s = __", comma_text(first).s, comma_text(second).s);
    add_answer(p, first);
    add_answer(p, second);
    add_answer(p, first + second);
}

// A number of the given digits none of which is 0.
int32_t nonzero_digits(drill_rng& r, int digits) {
    int32_t n = 0;
    for (int i = 0; i < digits; i++)
        n = n * 10 + rand_between(r, 1, 9);
    return n;
}

void make_long_times(drill_problem& p, drill_rng& r) {
    static const int top_digits[] = {2, 2, 3, 3}, bottom_digits[] = {1, 2, 2, 3};
    int32_t n = power_of_ten(top_digits[p.level - 1] - 1) +
                rand_between(r, 0, 9 * power_of_ten(top_digits[p.level - 1] - 1) - 1);
    int32_t m = nonzero_digits(r, bottom_digits[p.level - 1]);
    if (m == 1) m = 2;
    p.a = n;
    p.b = m;
    p.form = form_digits;
    const int width = 10;
    add_line(p, "%*s", width, comma_text(n).s);
    add_line(p, "x%*s", width - 1, comma_text(m).s);
    add_line(p, "%.*s", width, "----------");
    int rows = digit_count(m);
    if (rows > 1) {
        for (int i = 0; i < rows; i++) {
            add_line(p, "%*s", width, "__");
            add_answer(p, n * (m / power_of_ten(i) % 10) * power_of_ten(i));
        }
        add_line(p, "%.*s", width, "----------");
    }
    add_line(p, "%*s", width, "__");
    add_answer(p, n * m);
}

void make_divide_k(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t k = d.k, quotient, remainder = 0;
    if (k == 1) {
        quotient = rand_between(r, 0, by_zero_one_tops[p.level - 1]);
    } else if (p.level == 4) {
        quotient = rand_between(r, 1, 10);
        remainder = rand_between(r, 0, k - 1);
        p.form = form_remainder;
    } else {
        quotient = rand_between(r, 0, fact_tops[p.level - 1]);
    }
    p.a = quotient * k + remainder;
    p.b = k;
    add_line(p, "%s / %d = __", comma_text(p.a).s, k);
    add_answer(p, quotient, remainder);
}

void make_divide_test(drill_problem& p, drill_rng& r) {
    int32_t divisor = rand_between(r, divisor_lo[p.level - 1], divisor_hi[p.level - 1]);
    int32_t quotient = rand_between(r, 0, p.level == 3 ? 12 : 10);
    p.a = divisor * quotient;
    p.b = divisor;
    add_line(p, "%s / %d = __", comma_text(p.a).s, divisor);
    add_answer(p, quotient);
}

void make_divide_n0(drill_problem& p, drill_rng& r) {
    int32_t divisor, quotient, remainder = 0;
    if (p.level == 1) {
        divisor = 10;
        quotient = rand_between(r, 1, 99);
    } else {
        divisor = 10 * rand_between(r, 2, 9);
        quotient = rand_between(r, 1, 9) * (p.level == 3 ? 10 : 1);
        if (p.level == 4) {
            remainder = rand_between(r, 1, divisor - 1);
            p.form = form_remainder;
        }
    }
    p.a = divisor * quotient + remainder;
    p.b = divisor;
    add_line(p, "%s / %d = __", comma_text(p.a).s, divisor);
    add_answer(p, quotient, remainder);
}

// A problem cleared for its maker. A draft's lines are neither written nor
// read, so a draft clears all but them.
void clear_problem(drill_problem& p) {
    if (!drafting) {
        std::memset(&p, 0, sizeof p);
        return;
    }
    constexpr size_t lines_at = offsetof(drill_problem, line);
    constexpr size_t lines_end = lines_at + sizeof p.line;
    std::memset(&p, 0, lines_at);
    std::memset(reinterpret_cast<char*>(&p) + lines_end, 0, sizeof p - lines_end);
}

void make_problem(const drill_info& d, int16_t level, drill_rng& r, drill_problem& p) {
    clear_problem(p);
    p.module = d.module;
    p.level = level;
    p.form = form_whole;
    switch (d.family) {
    case fam_how_many:
        make_how_many(p, r);
        break;
    case fam_after:
        make_after(p, r);
        break;
    case fam_before:
        make_before(p, r);
        break;
    case fam_number_line:
        make_number_line(p, r);
        break;
    case fam_count_on:
        make_count(p, d, r, 1);
        break;
    case fam_count_back:
        make_count(p, d, r, -1);
        break;
    case fam_watch:
        make_watch(p, r);
        break;
    case fam_place:
        make_place(p, d, r);
        break;
    case fam_tree:
        make_tree(p, r);
        break;
    case fam_add_count:
        make_add_count(p, r);
        break;
    case fam_sub_count:
        make_sub_count(p, r);
        break;
    case fam_add_k:
        make_add_k(p, d, r);
        break;
    case fam_add_tens:
        make_add_tens(p, d, r);
        break;
    case fam_two_step_add:
        make_two_step_add(p, r);
        break;
    case fam_sub_k:
        make_sub_k(p, d, r);
        break;
    case fam_sub_tens:
        make_sub_tens(p, d, r);
        break;
    case fam_two_step_sub:
        make_two_step_sub(p, r);
        break;
    case fam_times_k:
        make_times_k(p, d, r);
        break;
    case fam_times_test:
        make_times_test(p, r);
        break;
    case fam_times_tens:
        make_times_tens(p, d, r);
        break;
    case fam_n0_by_n0:
        make_n0_by_n0(p, r);
        break;
    case fam_three_step:
        make_three_step(p, r);
        break;
    case fam_long_times:
        make_long_times(p, r);
        break;
    case fam_divide_k:
        make_divide_k(p, d, r);
        break;
    case fam_divide_test:
        make_divide_test(p, r);
        break;
    case fam_divide_n0:
        make_divide_n0(p, r);
        break;
    case fam_column_add:
    case fam_column_sub:
    case fam_column_times:
    case fam_column_divide:
        make_column_problem(p, d, r);
        break;
    case fam_compare:
    case fam_order_three:
    case fam_set_both:
    case fam_set_either:
        make_compare_problem(p, d, r);
        break;
    case fam_side_by_side:
    case fam_count_signed:
    case fam_add_signed:
    case fam_sub_signed:
    case fam_times_signed:
    case fam_divide_signed:
        make_signed_problem(p, d, r);
        break;
    default:
        if (const family_parts* parts = parts_of_family(d.family)) parts->make(p, d, r);
        break;
    }
    if (!drafting) place_fields(p);
}

// ---- what a set asks ----

// The same fact, reversed included: 3 + 4 and 4 + 3, 7 x 2 and 2 x 7,
// 6 x __ = 30 and __ x 6 = 30.
bool same_fact(const drill_info& d, const drill_problem& x, const drill_problem& y) {
    switch (d.family) {
    case fam_add_count:
    case fam_two_step_add:
    case fam_times_test:
    case fam_n0_by_n0:
    case fam_three_step:
    case fam_long_times:
        return std::min(x.a, x.b) == std::min(y.a, y.b) && std::max(x.a, x.b) == std::max(y.a, y.b);
    case fam_big_add: // the numbers a and b with their places c and d, in either order
    case fam_big_times:
        return (x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d) ||
               (x.a == y.b && x.b == y.a && x.c == y.d && x.d == y.c);
    case fam_greater: // the numbers a / b and c / d, in either order
    case fam_less:
        return (x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d) ||
               (x.a == y.c && x.b == y.d && x.c == y.a && x.d == y.b);
    case fam_times_k: // p.c is only the side the module's factor stands on
        return x.a == y.a && x.d == y.d;
    case fam_compare: // 47 or 74 is 74 or 47
        return std::min(x.a, x.b) == std::min(y.a, y.b) && std::max(x.a, x.b) == std::max(y.a, y.b);
    case fam_set_both:
    case fam_set_either:
        return same_set_problem(x, y);
    case fam_tree: // 5 and __ make 8 is __ and 5 make 8
        if (x.a != y.a || (x.d == 0) != (y.d == 0)) return false;
        if (x.d == 0) return std::min(x.b, x.c) == std::min(y.b, y.c);
        return (x.d == 1 ? x.c : x.b) == (y.d == 1 ? y.c : y.b);
    case fam_frac_sum_top: // (3 + 4)/8 is (4 + 3)/8
        return x.c == y.c && std::min(x.a, x.b) == std::min(y.a, y.b) &&
               std::max(x.a, x.b) == std::max(y.a, y.b);
    case fam_column_many: // the numbers of a long column, in any order for a sum
    case fam_long_digits:
        return same_long_column(x, y);
    default:
        return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
    }
}

// The drills whose every answer is 0 or the other factor: x 0, x 1, / 1.
bool trivial_is_the_drill(const drill_info& d) {
    return (d.family == fam_times_k && d.k <= 1) || (d.family == fam_divide_k && d.k == 1);
}

// A problem whose answer a child gets without the skill: 0, or one of the
// problem's own numbers typed back (7 x 1, 4 - 2, 10 x 1, 9 / 3).
bool trivial_problem(const drill_info& d, const drill_problem& p) {
    if (p.fields != 1) return false;
    int32_t v = p.answer[0].value;
    if (p.answer[0].remainder != 0) return false;
    switch (d.family) {
    case fam_place:
        return v == 0;
    case fam_tree: // the parts shown
        return (p.d != 1 && v == p.b) || (p.d != 2 && v == p.c) || (p.d != 0 && v == p.a);
    case fam_add_count:
    case fam_sub_count:
    case fam_add_k:
    case fam_add_tens:
    case fam_sub_k:
    case fam_sub_tens:
    case fam_times_k:
    case fam_times_test:
    case fam_times_tens:
    case fam_n0_by_n0:
    case fam_divide_k:
    case fam_divide_test:
    case fam_divide_n0:
    case fam_column_divide:
        return v == 0 || (v == p.a && !(d.family == fam_times_k && p.d)) || v == p.b;
    case fam_set_both:
    case fam_set_either:
        return set_trivial(p);
    case fam_add_signed:
    case fam_sub_signed:
    case fam_times_signed:
    case fam_divide_signed:
        return signed_trivial(p);
    default:
        return false;
    }
}

// Whether level `level` of the drill asks problem p too: the ranges of its
// numbers, level by level, as the makers above draw them.
bool within_level(const drill_info& d, const drill_problem& p, int level) {
    int at = level - 1;
    switch (d.family) {
    case fam_how_many:
        return p.a >= stars_lo[at] && p.a <= stars_hi[at];
    case fam_after:
        return p.a + 1 <= number_tops[at];
    case fam_before:
        return p.a <= number_tops[at];
    case fam_number_line: {
        int32_t last = p.a + 4 * p.b;
        if (level <= 2) return p.b == 1 && last <= (level == 1 ? 20 : 100);
        if (level == 3) return p.b != 1 && p.b != 100 && last <= 100;
        return (p.b == 10 || p.b == 100) && last <= 1000;
    }
    case fam_count_on:
    case fam_count_back: {
        count_range range = count_start(p.module, static_cast<int16_t>(level));
        return p.a >= range.lo && p.a <= range.hi && p.a % range.mult == 0;
    }
    case fam_watch:
        return level == 3 ? p.a % 100 == 99 : p.a <= (level == 1 ? 119 : 1109);
    case fam_tree:
        return p.a <= tree_tops[at] && (level >= 3 || p.d != 0) &&
               (level < 4 || (p.a % 10 == 0 && p.b % 10 == 0));
    case fam_add_count:
        return p.a + p.b <= counting_tops[at];
    case fam_sub_count:
        return p.a <= counting_tops[at];
    case fam_add_k:
        if (p.module == 46) return p.a <= fives_tops[at];
        return level == 1 ? p.a <= 10 : p.a + p.b <= add_sums[at];
    case fam_add_tens:
        if (level == 1) return p.a <= 9;
        if (level == 2) return p.a >= 1 && p.a + p.b <= 99;
        if (level == 3) return p.a <= 99 && p.a + p.b >= 100;
        return p.a >= 100;
    case fam_sub_k:
        return p.a <= (p.module == 85 ? fives_tops[at] : sub_tops[at]);
    case fam_sub_tens:
        if (level == 1) return p.a % 10 == 0 && p.a <= p.b + 90;
        if (level == 2) return p.a <= 99;
        return level == 4 || (p.a >= 100 && p.a <= 199);
    case fam_times_k:
        if (p.d || level == 4) return p.d && level == 4;
        return p.a <= (d.levels == 3 ? by_zero_one_tops[at] : fact_tops[at]);
    case fam_times_test:
        return p.a >= test_lo[at] && p.a <= test_hi[at] && p.b >= test_lo[at] && p.b <= test_hi[at];
    case fam_times_tens:
        return p.a >= by_tens_lo[at] && p.a <= by_tens_hi[at];
    case fam_n0_by_n0: {
        int32_t a_unit = level >= 3 ? 100 : 10, b_unit = level == 4 ? 100 : 10;
        int32_t top = level == 1 ? 5 : 9;
        return p.a % a_unit == 0 && p.b % b_unit == 0 && p.a <= top * a_unit && p.b <= top * b_unit;
    }
    case fam_three_step:
        return level == 3 ? p.b >= 10 : p.b <= (level == 1 ? 5 : 9);
    case fam_divide_k:
        if (d.k == 1) return p.a <= by_zero_one_tops[at];
        if (level == 4) return p.answer[0].value >= 1 && p.answer[0].value <= 10;
        return p.answer[0].remainder == 0 && p.answer[0].value <= fact_tops[at];
    case fam_divide_test:
        return p.b >= divisor_lo[at] && p.b <= divisor_hi[at] &&
               p.answer[0].value <= (level == 3 ? 12 : 10);
    case fam_compare:
    case fam_order_three:
        return compare_within_level(p, level);
    case fam_side_by_side:
    case fam_count_signed:
    case fam_add_signed:
    case fam_sub_signed:
    case fam_times_signed:
    case fam_divide_signed:
        return signed_within_level(p, level);
    default: // the places, the tables, the steps, the long product, the tens
        return false;
    }
}

// A level that drills a part of the one before it (the stops at _99, the
// tables 6 to 9, the divisors 6 to 9): new by what it chooses.
bool drills_a_part(const drill_info& d, int level) {
    return (d.family == fam_watch && level == 3) ||
           ((d.family == fam_times_test || d.family == fam_divide_test) && level == 4);
}

// A problem that a level below asks too: each level asks mostly what is new
// at it.
bool asked_a_level_below(const drill_info& d, const drill_problem& p) {
    if (drills_a_part(d, p.level)) return false;
    for (int level = 1; level < p.level; level++)
        if (within_level(d, p, level)) return true;
    return false;
}

// The number whose ones digit a set spreads: the start of an addition or a
// taking away of 2 to 9, where the ones make the fact (38 + 3 is 8 + 3); -1
// for the other drills.
int32_t spread_number(const drill_info& d, const drill_problem& p) {
    return d.family == fam_add_k || d.family == fam_sub_k ? p.a : -1;
}

// How a set under way stands: what it has asked so far.
struct set_tally {
    int16_t count;
    int trivial, below;
    int ones[10];
};

// How far a candidate is from what a set asks: 0 when it is all a set
// wants; more for a problem that the level below asks too (much more beyond
// a quarter of the set), and for each time its ones digit is asked beyond an
// even share. -1 for a problem the set must not take: a trivial one beyond a
// fifth of the set.
int candidate_cost(const drill_info& d, const drill_problem& p, const set_tally& t) {
    if (trivial_problem(d, p) && !trivial_is_the_drill(d) && t.trivial >= t.count / 5) return -1;
    int cost = 0;
    if (asked_a_level_below(d, p)) cost += t.below >= t.count / 4 ? 100 : 2;
    int32_t n = spread_number(d, p);
    if (n >= 0) {
        int share = 1 + t.count / 10;
        int used = t.ones[n % 10];
        if (used >= share) cost += 1 + used - share;
    }
    return cost;
}

void count_in(const drill_info& d, const drill_problem& p, set_tally& t) {
    t.trivial += trivial_problem(d, p);
    t.below += asked_a_level_below(d, p);
    int32_t n = spread_number(d, p);
    if (n >= 0) t.ones[n % 10]++;
}

// The tables of a table level: 2, 5, 10 / 3, 4 / 6, 7 / 8, 9 / 11, 12.
int32_t pick_table(int16_t level, drill_rng& r, int32_t last) {
    static const int32_t tables[5][3] = {{2, 5, 10}, {3, 4, 0}, {6, 7, 0}, {8, 9, 0}, {11, 12, 0}};
    int count = level == 1 ? 3 : 2;
    for (;;) {
        int32_t t = tables[level - 1][rand_between(r, 0, count - 1)];
        if (t != last) return t;
    }
}

// A problem from a seed of its own, so that the seed alone makes it again.
void make_seeded(const drill_info& d, int16_t level, uint32_t seed, drill_problem& p) {
    drill_rng own;
    seed_rng(own, seed);
    make_problem(d, level, own, p);
    p.seed = seed;
}

bool is_table(const drill_info& d) {
    return d.family == fam_table_times || d.family == fam_table_divide;
}

// Problems first..last-1 of a set in an order drawn from rng, so that neither
// the new facts of a level nor the review facts come at a place a child can
// foresee.
void shuffle_part(drill_problem* set, int first, int last, drill_rng& rng) {
    for (int i = last - 1; i > first; i--)
        std::swap(set[i], set[rand_between(rng, first, i)]);
}

} // namespace

int16_t make_set(int16_t module, int16_t level, int16_t count, drill_rng& rng, drill_problem* set) {
    return make_review_set(module, level, count, nullptr, 0, rng, set);
}

int16_t make_review_set(int16_t module, int16_t level, int16_t count, const drill_problem* reviews,
                        int16_t review_count, drill_rng& rng, drill_problem* set) {
    const drill_info* d = find_drill(module);
    if (d == nullptr || level < 1 || level > d->levels || count < 1) return 0;
    if (count > drill_max_set) count = drill_max_set;
    bool table = is_table(*d);
    int32_t table_now = 0;
    int fresh_from = 0; // problems from here on are not asked again
    set_tally tally{count, 0, 0, {}};
    // The review facts first, to be mixed in by the shuffle below; each
    // counts as asked, so the new problems do not ask it again.
    int review = table ? 0 : std::min<int>({review_count, reviews_per_set, count / 3});
    for (int i = 0; i < review; i++) {
        set[i] = reviews[i];
        set[i].review = 1;
        count_in(*d, set[i], tally);
    }
    for (int i = review; i < count; i++) {
        if (table) {
            if (i % 10 == 0) table_now = pick_table(level, rng, table_now);
            std::memset(&set[i], 0, sizeof set[i]);
            set[i].module = module;
            set[i].level = level;
            make_table_line(set[i], *d, table_now, i % 10 + 1);
            place_fields(set[i]);
            continue;
        }
        // The best of many candidates: a fact not yet asked, as near as may be
        // to what a set wants (a few more tries once one is found). When no
        // new fact is left the level's facts are asked again; a trivial one is
        // not asked beyond its share.
        drill_problem candidate;
        int best = -1;
        uint32_t kept = 0;
        drafting = 1;
        for (int round = 0; round < 2 && best < 0; round++) {
            if (round == 1) { // every fact of the level was asked
                shuffle_part(set, fresh_from, i, rng);
                fresh_from = i;
            }
            int tries = 400;
            for (int attempt = 0; attempt < tries && best != 0; attempt++) {
                make_seeded(*d, level, rand_seed(rng), candidate);
                bool fresh = true;
                for (int j = fresh_from; j < i && fresh; j++)
                    fresh = !same_fact(*d, candidate, set[j]);
                int cost = fresh ? candidate_cost(*d, candidate, tally) : -1;
                if (cost < 0 || (best >= 0 && cost >= best)) continue;
                if (best < 0) tries = std::min(tries, attempt + (cost >= 100 ? 400 : 60));
                best = cost;
                kept = candidate.seed;
            }
        }
        drafting = 0;
        // The last candidate when nothing else is left to ask.
        make_seeded(*d, level, best < 0 ? candidate.seed : kept, set[i]);
        count_in(*d, set[i], tally);
    }
    if (d->family == fam_watch)
        std::stable_sort(set, set + count,
                         [](const drill_problem& x, const drill_problem& y) { return x.a < y.a; });
    else if (!table) // each round of the level's facts on its own
        shuffle_part(set, fresh_from, count, rng);
    return count;
}

int16_t drill_keeps_facts(int16_t module) {
    const drill_info* d = find_drill(module);
    return d != nullptr && !is_table(*d);
}

int16_t make_fact(int16_t module, int16_t level, uint32_t seed, drill_problem& p) {
    const drill_info* d = find_drill(module);
    if (!drill_keeps_facts(module) || level < 1 || level > d->levels) return 0;
    make_seeded(*d, level, seed, p);
    return 1;
}

int16_t same_drill_fact(const drill_problem& x, const drill_problem& y) {
    const drill_info* d = find_drill(x.module);
    return d != nullptr && x.module == y.module && same_fact(*d, x, y);
}
