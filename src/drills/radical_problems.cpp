// The drills of roots answered in the radical boxes: square and cube root
// factoring (304, 305) and the fractions with square roots (361 to 363): a
// root over a number, a number over a root, a root over a root. For each,
// the problems of its levels, each one needing work, the typical wrong
// answers and the hint, filled with the problem's own numbers.
//
// The numbers of a problem: a is under the root (361, 363 above the line;
// 362 the top), b the bottom (362, 363 under the root below the line) and c
// the number before the root, 1 where there is none.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

namespace {

// Whether x and y (y >= 2) have a common factor above 1: x / y is not in
// lowest terms.
bool share_factor(int32_t x, int32_t y) {
    drill_answer lowest = exact_value(x, y);
    return lowest.below != y;
}

bool cube_drill(const drill_problem& p) { return p.form == form_cube_radical; }

// The root of n taken as far as it goes: the number that comes out (value)
// and what stays under the root (remainder).
drill_answer root_of(int16_t form, int32_t n) { return simplest_radical(form, 1, n, 1); }

// A number that needs its root taken apart: a factor comes out, and
// something is left under the root.
bool needs_factoring(int16_t form, int32_t n) {
    drill_answer s = root_of(form, n);
    return s.value >= 2 && s.remainder >= 2;
}

// "√(72)", "3 √(18)" or "cbrt(54)": the root of n with c before it.
void root_text(const drill_problem& p, int32_t c, int32_t n, char* out, int size) {
    const char* sign = cube_drill(p) ? "cbrt" : root_sign_text;
    if (c != 1)
        std::snprintf(out, static_cast<size_t>(size), "%d %s(%d)", c, sign, n);
    else
        std::snprintf(out, static_cast<size_t>(size), "%s(%d)", sign, n);
}

// ---- 304, 305: a root factored ----

void make_root_factoring(drill_problem& p, bool cube, drill_rng& r) {
    static const int32_t square_lows[4] = {4, 8, 101, 301}, square_tops[4] = {144, 100, 300, 1000};
    static const int32_t cube_lows[4] = {8, 16, 251, 1001}, cube_tops[4] = {1000, 250, 1000, 5000};
    p.form = cube ? form_cube_radical : form_square_radical;
    int at = p.level - 1;
    if (p.level == 1) {
        // A perfect square (cube) of 2 or more: the inside is left blank.
        int32_t k = rand_between(r, 2, cube ? 10 : 12);
        p.a = cube ? k * k * k : k * k;
    } else {
        do
            p.a = rand_between(r, cube ? cube_lows[at] : square_lows[at],
                               cube ? cube_tops[at] : square_tops[at]);
        while (!needs_factoring(p.form, p.a));
    }
    p.c = 1;
    char root[32];
    root_text(p, 1, p.a, root, sizeof root);
    add_line(p, "%s = __ %s(__)", root, cube ? "cbrt" : root_sign_text);
    if (cube) {
        add_line(p, "%s", "");
        add_line(p, "%s", "cbrt = cube root");
        p.shown_whole = 1;
    }
    add_exact(p, root_of(p.form, p.a));
}

// ---- 361: (c √a) / b ----

void make_root_over_number(drill_problem& p, drill_rng& r) {
    static const int32_t lows[4] = {8, 51, 101, 8}, tops[4] = {50, 100, 300, 100};
    static const int32_t bottoms[4] = {12, 12, 20, 20};
    int at = p.level - 1;
    for (;;) {
        p.a = rand_between(r, lows[at], tops[at]);
        p.b = rand_between(r, 2, bottoms[at]);
        p.c = p.level == 4 ? rand_between(r, 2, 9) : 1;
        if (!needs_factoring(p.form, p.a)) continue;
        // The number that comes out shares a factor with the bottom: both
        // steps of the work are asked.
        if (share_factor(p.c * root_of(p.form, p.a).value, p.b)) break;
    }
    char root[32];
    root_text(p, p.c, p.a, root, sizeof root);
    add_line(p, "%s / %d = __ %s(__) / __", root, p.b, root_sign_text);
    add_exact(p, simplest_radical(p.form, p.c, p.a, p.b));
}

// ---- 362: a / (c √b) ----

bool square_free(int32_t n) { return root_of(form_square_radical, n).value == 1; }

void make_number_over_root(drill_problem& p, drill_rng& r) {
    static const int32_t firsts[3] = {2, 3, 5};
    static const int32_t tops[4] = {12, 20, 20, 30};
    for (;;) {
        p.a = rand_between(r, 1, tops[p.level - 1]);
        p.c = p.level == 4 ? rand_between(r, 2, 9) : 1;
        if (p.level == 1) {
            p.b = firsts[rand_between(r, 0, 2)];
            break;
        }
        p.b = rand_between(r, 2, p.level == 3 ? 50 : 20);
        // Level 2: the roots that cannot be factored, beyond the first
        // three; level 3: those with a square factor.
        if (p.level == 2 && (!square_free(p.b) || p.b == 2 || p.b == 3 || p.b == 5)) continue;
        if (p.level == 3 && !needs_factoring(p.form, p.b)) continue;
        if (p.level == 4 && !square_free(p.b)) continue;
        break;
    }
    if (p.c != 1)
        add_line(p, "%d / (%d %s(%d)) = __ %s(__) / __", p.a, p.c, root_sign_text, p.b,
                 root_sign_text);
    else
        add_line(p, "%d / %s(%d) = __ %s(__) / __", p.a, root_sign_text, p.b, root_sign_text);
    add_exact(p, simplest_radical(p.form, p.a, p.b, static_cast<int64_t>(p.c) * p.b));
}

// ---- 363: (c √a) / √b ----

bool perfect_square(int32_t n) { return root_of(form_square_radical, n).remainder == 1; }

void make_root_over_root(drill_problem& p, drill_rng& r) {
    static const int32_t lows[4] = {2, 2, 21, 2}, tops[4] = {150, 20, 100, 20};
    int at = p.level - 1;
    for (;;) {
        p.c = p.level == 4 ? rand_between(r, 2, 9) : 1;
        if (p.level == 1) {
            // Two squares over one another, times the same number: the root
            // of the fraction comes out whole.
            int32_t s = rand_between(r, 1, 6), t = rand_between(r, 1, 6);
            int32_t times = rand_between(r, 2, 10);
            if (s == t || (t >= 2 && share_factor(s, t)) || !square_free(times)) continue;
            p.a = s * s * times;
            p.b = t * t * times;
            if (p.a > tops[at] || p.b > tops[at]) continue;
            break;
        }
        p.a = rand_between(r, 2, tops[at]);
        p.b = rand_between(r, 2, tops[at]);
        // The fraction under the one root simplifies: the step the work
        // starts with.
        if (p.a == p.b || perfect_square(p.b) || !share_factor(p.a, p.b)) continue;
        if (p.a < lows[at] && p.b < lows[at]) continue;
        // A number before the root that makes the whole 1 asks nothing.
        if (p.c * p.c * p.a == p.b) continue;
        break;
    }
    char top[32];
    root_text(p, p.c, p.a, top, sizeof top);
    add_line(p, "%s / %s(%d) = __ %s(__) / __", top, root_sign_text, p.b, root_sign_text);
    add_exact(p, simplest_radical(p.form, p.c, static_cast<int64_t>(p.a) * p.b, p.b));
}

// ---- the typical wrong answers ----

struct radical_list {
    drill_answer item[24];
    int count;
};

void add_radical(radical_list& l, int64_t outside, int64_t under, int64_t bottom) {
    if (l.count < 24)
        l.item[l.count++] = {static_cast<int32_t>(outside), static_cast<int32_t>(under),
                             static_cast<int32_t>(bottom), 0};
}

// A factor taken out that is not the largest, or the square (cube) itself
// put outside in place of its root; for a cube root, a pair taken out as if
// it were a triple.
void factoring_mistakes(const drill_problem& p, radical_list& l) {
    int32_t n = p.a;
    for (int32_t j = 2; j * j <= n; j++) {
        int32_t j2 = j * j, j3 = j2 * j;
        if (!cube_drill(p) && n % j2 == 0) {
            add_radical(l, j, n / j2, 1);
            add_radical(l, j2, n / j2, 1);
        }
        if (cube_drill(p) && n % j2 == 0) add_radical(l, j, n / j2, 1);
        if (cube_drill(p) && j3 <= n && n % j3 == 0) {
            add_radical(l, j, n / j3, 1);
            add_radical(l, j3, n / j3, 1);
        }
    }
}

radical_list mistakes_of_radical(const drill_problem& p) {
    radical_list l{};
    switch (find_drill(p.module)->family) {
    case fam_square_root:
    case fam_cube_root:
        factoring_mistakes(p, l);
        break;
    case fam_root_over_number: // the bottom divided into the root: √(18) / 6 as √(3)
        if (p.a % p.b == 0) add_radical(l, p.c, p.a / p.b, 1);
        break;
    case fam_number_over_root: // the top divided by what is under the root
        if (p.a % p.b == 0) add_radical(l, p.a / p.b, 1, p.c);
        break;
    default: { // the fraction simplified but its root not taken
        drill_answer fraction = exact_value(static_cast<int64_t>(p.c) * p.a, p.b);
        add_radical(l, fraction.value, 1, fraction.below == 0 ? 1 : fraction.below);
        break;
    }
    }
    return l;
}

// "Simplify the root first: 3 √(2) / 6, then 3/6."
void root_over_number_hint(const drill_problem& p, char* out, int size) {
    drill_answer root = root_of(p.form, p.a);
    int32_t outside = p.c * root.value;
    say_text(out, size, "Simplify the root first: %d %s(%d) / %d, then %d/%d.", outside,
             root_sign_text, root.remainder, p.b, outside, p.b);
}

} // namespace

void make_radical_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    p.form = form_square_radical;
    switch (d.family) {
    case fam_square_root:
        make_root_factoring(p, false, r);
        break;
    case fam_cube_root:
        make_root_factoring(p, true, r);
        break;
    case fam_root_over_number:
        make_root_over_number(p, r);
        break;
    case fam_number_over_root:
        make_number_over_root(p, r);
        break;
    default:
        make_root_over_root(p, r);
        break;
    }
}

void radical_mistakes(const drill_problem& p, int f, candidates& c) {
    // The radical forms have three numbers to a value: their mistakes are
    // weighed by radical_mistake, not among the candidates of one number.
    (void)p;
    (void)f;
    (void)c;
}

bool radical_mistake(const drill_problem& p, int f, const drill_answer& typed) {
    if (!is_radical_form(p.form) || is_right(p, f, typed)) return false;
    // The right value not in its simplest form: 2 √(18) for √(72), 6 √(3) / 3.
    drill_answer simplest =
        simplest_radical(p.form, typed.value, typed.remainder, typed.below);
    const drill_answer& answer = p.answer[f];
    if (simplest.written == 0 && simplest.value == answer.value &&
        simplest.remainder == answer.remainder && simplest.below == answer.below)
        return true;
    radical_list l = mistakes_of_radical(p);
    for (int i = 0; i < l.count; i++)
        if (l.item[i].value == typed.value && l.item[i].remainder == typed.remainder &&
            l.item[i].below == typed.below)
            return true;
    return false;
}

void radical_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    (void)typed;
    switch (find_drill(p.module)->family) {
    case fam_square_root:
        say_text(out, size, "Find the largest square dividing %d (4, 9, 16, 25, 36 ...); its root "
                 "goes outside.", p.a);
        return;
    case fam_cube_root:
        say_text(out, size, "A cube root needs 3 equal factors: split %d into primes; each triple "
                 "comes out as one.", p.a);
        return;
    case fam_root_over_number:
        root_over_number_hint(p, out, size);
        return;
    case fam_number_over_root:
        say_text(out, size, "Multiply top and bottom by %s(%d).", root_sign_text, p.b);
        return;
    default:
        say_text(out, size, "Put both under one root, simplify the fraction inside, then root "
                 "top and bottom.");
        return;
    }
}

void radical_problem_text(const drill_problem& p, char* out, int size) {
    const char* line = p.line[0];
    const char* equals = std::strstr(line, " = ");
    int length = equals != nullptr ? static_cast<int>(equals - line) : static_cast<int>(std::strlen(line));
    std::snprintf(out, static_cast<size_t>(size), "%.*s", length, line);
}
