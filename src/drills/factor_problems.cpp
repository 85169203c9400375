// The drills of factors, 301 to 303: a number split into its prime factors,
// the lowest common denominator of two or three fractions and the greatest
// common factor of two or three numbers. For each, the problems of its
// levels, the typical wrong values and the hint, filled with the problem's own
// numbers; and the factors form, in which 301 is answered.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

int32_t gcd_of(int32_t x, int32_t y) {
    while (y != 0) {
        int32_t t = x % y;
        x = y;
        y = t;
    }
    return x;
}

int32_t lcm_of(int32_t x, int32_t y) { return x / gcd_of(x, y) * y; }

// The smallest prime that divides n (n itself when n is prime; n >= 2).
int32_t smallest_prime_of(int32_t n) {
    for (int32_t d = 2; static_cast<int64_t>(d) * d <= n; d++)
        if (n % d == 0) return d;
    return n;
}

bool is_prime(int32_t n) { return n >= 2 && smallest_prime_of(n) == n; }

// The numbers of a problem of 302 or 303 in rising order: a, b and c (0
// when there are two).
void sort_numbers(drill_problem& p) {
    int32_t n[3] = {p.a, p.b, p.c};
    int count = p.c != 0 ? 3 : 2;
    std::sort(n, n + count);
    p.a = n[0];
    p.b = n[1];
    p.c = count == 3 ? n[2] : 0;
}

// ---- 301: the prime factors of a, which is never prime ----

void make_prime_factors(drill_problem& p, drill_rng& r) {
    static const int32_t lows[4] = {4, 31, 101, 501};
    static const int32_t tops[4] = {30, 100, 500, 4000};
    do
        p.a = rand_between(r, lows[p.level - 1], tops[p.level - 1]);
    while (is_prime(p.a));
    p.form = form_factors;
    add_line(p, "%s = __", comma_text(p.a).s);
    add_answer(p, p.a);
}

// ---- 302: the LCD of fractions; their bottoms in a, b, c ----

// A top for a fraction of the given bottom: below it, with no common factor.
int32_t top_for(int32_t bottom, drill_rng& r) {
    for (;;) {
        int32_t top = rand_between(r, 1, bottom - 1);
        if (gcd_of(top, bottom) == 1) return top;
    }
}

void make_lcd(drill_problem& p, drill_rng& r) {
    for (;;) {
        p.c = 0;
        if (p.level == 1) {
            p.a = rand_between(r, 2, 6);
            p.b = p.a * rand_between(r, 2, 12 / p.a < 2 ? 2 : 12 / p.a);
        } else if (p.level == 4) {
            p.a = rand_between(r, 2, 12);
            p.b = rand_between(r, 2, 12);
            p.c = rand_between(r, 2, 12);
            if (p.a == p.b || p.b == p.c || p.a == p.c) continue;
        } else {
            int32_t top = p.level == 2 ? 10 : 20;
            p.a = rand_between(r, 2, top);
            p.b = rand_between(r, 2, top);
            // Neither a multiple of the other: that is the first level's.
            if (p.a % p.b == 0 || p.b % p.a == 0) continue;
            if (p.level == 3 && std::max(p.a, p.b) <= 10) continue;
        }
        break;
    }
    sort_numbers(p);
    p.form = form_whole;
    int32_t lcd = lcm_of(p.a, p.b);
    if (p.c != 0) {
        lcd = lcm_of(lcd, p.c);
        int32_t ta = top_for(p.a, r), tb = top_for(p.b, r), tc = top_for(p.c, r);
        add_line(p, "%d/%d, %d/%d and %d/%d:  LCD = __", ta, p.a, tb, p.b, tc, p.c);
    } else {
        int32_t ta = top_for(p.a, r), tb = top_for(p.b, r);
        add_line(p, "%d/%d and %d/%d:  LCD = __", ta, p.a, tb, p.b);
    }
    add_answer(p, lcd);
}

// ---- 303: the GCF of a, b (and c) ----

void make_gcf(drill_problem& p, drill_rng& r) {
    static const int32_t tops[4] = {20, 50, 100, 100};
    static const int32_t lows[4] = {4, 21, 51, 4};
    int32_t top = tops[p.level - 1];
    for (;;) {
        p.a = rand_between(r, 4, top);
        p.b = rand_between(r, 4, top);
        p.c = p.level == 4 ? rand_between(r, 4, top) : 0;
        sort_numbers(p);
        int32_t largest = p.c != 0 ? p.c : p.b;
        if (largest < lows[p.level - 1]) continue;
        if (p.a == p.b || (p.c != 0 && p.b == p.c)) continue;
        int32_t gcf = gcd_of(gcd_of(p.a, p.b), p.c);
        // A GCF of 1, or the smallest number itself, asks no search.
        if (gcf < 2 || gcf == p.a) continue;
        break;
    }
    p.form = form_whole;
    if (p.c != 0)
        add_line(p, "GCF of %d, %d and %d = __", p.a, p.b, p.c);
    else
        add_line(p, "GCF of %d and %d = __", p.a, p.b);
    add_answer(p, gcd_of(gcd_of(p.a, p.b), p.c));
}

// The first split of n into two factors: its smallest prime and the rest.
void split_text(int32_t n, char* out, int size) {
    int32_t prime = smallest_prime_of(n);
    say_text(out, size, "%s = %d x %s", comma_text(n).s, prime, comma_text(n / prime).s);
}

void prime_factor_hint(const drill_problem& p, const drill_answer& typed, char* out, int size) {
    char split[48];
    int32_t bad = typed.remainder;
    if (bad >= 4) {
        split_text(bad, split, sizeof split);
        say_text(out, size, "%s is not prime: %s. Split until every factor is prime.",
                 comma_text(bad).s, split);
        return;
    }
    split_text(p.a, split, sizeof split);
    if (bad != 0)
        say_text(out, size, "%d is not prime. Split %s, until every factor is prime.",
                 bad == factor_zero ? 0 : bad, split);
    else
        say_text(out, size, "The factors must multiply to %s: split %s, until every factor is "
                 "prime.", comma_text(p.a).s, split);
}

// The hint speaks to what was typed: a common multiple that is not the
// lowest works, so it is named as working; a number one of the bottoms does
// not divide is named with that bottom.
void lcd_hint(const drill_problem& p, const drill_answer& typed, char* out, int size) {
    int32_t largest = p.c != 0 ? p.c : p.b;
    int64_t product = static_cast<int64_t>(p.a) * p.b * (p.c != 0 ? p.c : 1);
    char others[32];
    if (p.c != 0)
        say_text(others, sizeof others, "%d and %d divide", p.a, p.b);
    else
        say_text(others, sizeof others, "%d divides", p.a);
    const int32_t bottoms[] = {p.a, p.b, p.c};
    int32_t not_dividing = 0;
    for (int32_t bottom : bottoms)
        if (bottom != 0 && not_dividing == 0 && typed.value % bottom != 0) not_dividing = bottom;
    if (typed.value > 0 && not_dividing != 0)
        say_text(out, size, "%d is not a multiple of %d: count in %ds to the first that %s.",
                 typed.value, not_dividing, largest, others);
    else if (typed.value > p.answer[0].value)
        say_text(out, size, "%d works, but maybe a smaller one too: count in %ds to the first "
                 "that %s.", typed.value, largest, others);
    // The product is the LCD itself where the bottoms share no factor: then
    // naming it would give the answer away.
    else if (product != p.answer[0].value)
        say_text(out, size, "%lld works, but maybe a smaller one too: count in %ds to the first "
                 "that %s.", static_cast<long long>(product), largest, others);
    else
        say_text(out, size, "Count in %ds to the first that %s.", largest, others);
}

void gcf_hint(const drill_problem& p, char* out, int size) {
    if (p.c != 0)
        say_text(out, size, "The GCF divides all three: list the factors of %d, %d and %d; take "
                 "the biggest in all three.", p.a, p.b, p.c);
    else
        say_text(out, size, "The GCF divides both: list the factors of %d and of %d; take the "
                 "biggest in both.", p.a, p.b);
}

} // namespace

void make_factor_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    if (d.family == fam_prime_factors)
        make_prime_factors(p, r);
    else if (d.family == fam_lcd)
        make_lcd(p, r);
    else
        make_gcf(p, r);
}

void factor_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    switch (find_drill(p.module)->family) {
    case fam_lcd: // the product of the bottoms
        add_whole(c, static_cast<int64_t>(p.a) * p.b * (p.c != 0 ? p.c : 1));
        break;
    case fam_gcf: { // a common factor, not the greatest; or the LCM
        int32_t gcf = p.answer[0].value;
        for (int32_t d = 2; d < gcf; d++)
            if (gcf % d == 0) add_whole(c, d);
        int64_t lcm = lcm_of(p.a, p.b);
        if (p.c != 0) lcm = lcm_of(static_cast<int32_t>(lcm), p.c);
        add_whole(c, lcm);
        break;
    }
    default: // the factors form marks a factor that is not prime itself
        break;
    }
}

void factor_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    switch (find_drill(p.module)->family) {
    case fam_prime_factors:
        prime_factor_hint(p, typed, out, size);
        return;
    case fam_lcd:
        lcd_hint(p, typed, out, size);
        return;
    default:
        gcf_hint(p, out, size);
        return;
    }
}

bool factor_not_prime(const drill_problem& p, const drill_answer& typed) {
    return p.form == form_factors && typed.remainder != 0;
}

// ---- the factors form: 2 x 2 x 3 x 5, 2^2 x 3 x 5 ----

namespace {

const char* factors_message = "Type prime factors with x between them: 2 x 2 x 3.";
const char* power_message = "Type a power as 2^3, the factor, ^ and how many times.";

bool is_times(char ch) { return ch == 'x' || ch == 'X' || ch == '*'; }

// One factor of [first, last): digits, or digits ^ digits. 0 with the base
// and the power, else the result of read_whole or -1.
int read_factor(const char* first, const char* last, int32_t& base, int32_t& power) {
    trim(first, last);
    const char* hat = first;
    while (hat < last && *hat != '^')
        hat++;
    power = 1;
    for (const char* at = first; at < last; at++)
        if (!is_digit(*at) && *at != '^' && *at != ' ') return -1;
    int result = read_whole(first, hat, base);
    if (result != 0) return result == 1 ? -1 : result;
    if (hat == last) return 0;
    result = read_whole(hat + 1, last, power);
    if (result != 0 || power < 1 || power > 40) return -4;
    return 0;
}

} // namespace

int16_t parse_factors(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    const char* first = text;
    const char* last = text + std::strlen(text);
    trim(first, last);
    if (first == last || (last - first == 1 && *first == '-')) return -1;
    int64_t product = 1;
    int32_t bad = 0;
    for (const char* start = first; start <= last;) {
        const char* end = start;
        while (end < last && !is_times(*end))
            end++;
        int32_t base = 0, power = 1;
        int result = read_factor(start, end, base, power);
        if (result == -4) return message = power_message, -1;
        if (result != 0) return message = read_message(result, factors_message), -1;
        if (bad == 0 && !is_prime(base)) bad = base == 0 ? factor_zero : base;
        for (int i = 0; i < power; i++)
            product = std::min<int64_t>(product * base, answer_limit + 1LL);
        start = end + 1;
    }
    // A product past nine digits is a number too long, as a whole number is.
    if (product > answer_limit) return message = read_message(-2, factors_message), -1;
    value = {static_cast<int32_t>(product), bad, 0, 0};
    return 0;
}

void format_factors(int32_t n, char* out, int size) {
    out[0] = '\0';
    char plain[96] = "", powers[96] = "";
    int32_t rest = n;
    while (rest >= 2) {
        int32_t prime = smallest_prime_of(rest);
        int times = 0;
        while (rest % prime == 0) {
            rest /= prime;
            times++;
            std::snprintf(plain + std::strlen(plain), sizeof plain - std::strlen(plain), "%s%d",
                          plain[0] ? " x " : "", prime);
        }
        std::snprintf(powers + std::strlen(powers), sizeof powers - std::strlen(powers),
                      times > 1 ? "%s%d^%d" : "%s%d", powers[0] ? " x " : "", prime, times);
    }
    // Many equal factors are written as a power, where the plain list would
    // not fit the field.
    const char* shown = static_cast<int>(std::strlen(plain)) < factor_text_width ? plain : powers;
    std::snprintf(out, static_cast<size_t>(size), "%s", shown);
}
