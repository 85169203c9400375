// The drills of mixed numbers, 262 and 263: a mixed number written as a
// fraction, and a fraction written as a mixed number, both answered in lowest
// terms. For each, the problems of its levels, the typical wrong values and
// the hint, filled with the problem's own numbers.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <numeric>

namespace {

// The bottoms and the wholes of a level: 1 bottoms 2-4, 2 to 10 with wholes
// to 9, 3 to 12 with wholes to 20; 263's level 4 to 12 with wholes to 9.
struct mixed_level {
    int32_t top_bottom, top_whole;
};
const mixed_level mixed_levels[] = {{4, 5}, {10, 9}, {12, 20}, {12, 9}};

// 262: the mixed number a b/c (a the whole, b the top, c the bottom), its
// fraction proper and in lowest terms.
void make_to_fraction(drill_problem& p, drill_rng& r) {
    const mixed_level& l = mixed_levels[p.level - 1];
    p.c = rand_between(r, 2, l.top_bottom);
    do
        p.b = rand_between(r, 1, p.c - 1);
    while (std::gcd(p.b, p.c) != 1);
    p.a = rand_between(r, 1, l.top_whole);
    p.form = form_fraction;
    add_line(p, "%d %d/%d = __", p.a, p.b, p.c);
    add_exact(p, exact_value(static_cast<int64_t>(p.a) * p.c + p.b, p.c));
}

// 263: the fraction a/b, more than one and never whole; in lowest terms save
// at level 4, where it always needs simplifying.
void make_to_mixed(drill_problem& p, drill_rng& r) {
    const mixed_level& l = mixed_levels[p.level - 1];
    for (;;) {
        p.b = rand_between(r, 2, l.top_bottom);
        p.a = p.b * rand_between(r, 1, l.top_whole) + rand_between(r, 1, p.b - 1);
        bool lowest = std::gcd(p.a, p.b) == 1;
        if (lowest == (p.level < 4)) break;
    }
    p.form = form_mixed;
    add_line(p, "%d/%d = __", p.a, p.b);
    add_exact(p, exact_value(p.a, p.b));
}

} // namespace

void make_mixed_number(drill_problem& p, const drill_info& d, drill_rng& r) {
    if (d.family == fam_mixed_to_fraction)
        make_to_fraction(p, r);
    else
        make_to_mixed(p, r);
}

void mixed_number_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    if (find_drill(p.module)->family == fam_mixed_to_fraction) {
        // The whole times the top, and the bottom added: 2 3/4 -> 10/4; the
        // whole only added: 5/4. Each as typed, over the bottom.
        add_candidate(c, {p.a * p.b + p.c, 0, p.c, 1});
        add_candidate(c, {p.a + p.b, 0, p.c, 1});
        return;
    }
    // What is left put over the top in place of the bottom: 11/4 -> 2 3/11.
    int32_t wholes = p.a / p.b, left = p.a % p.b;
    add_candidate(c, {wholes * p.a + left, 0, p.a, 2});
}

void mixed_number_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                       int size) {
    if (equal_not_lowest(p, f, typed)) {
        say_text(out, size, "Equal, but not in lowest terms.");
        return;
    }
    if (find_drill(p.module)->family == fam_mixed_to_fraction) {
        say_text(out, size,
                 "Whole x bottom + top is the new top; the bottom stays: %d x %d + %d.", p.a, p.c,
                 p.b);
        return;
    }
    if (p.level < 4)
        say_text(out, size, "How many %ds in %d? That many wholes; what is left stays over %d.",
                 p.b, p.a, p.b);
    else
        say_text(out, size,
                 "How many %ds in %d? That many wholes; what is left stays over %d, then "
                 "simplify.",
                 p.b, p.a, p.b);
}
