// The drills of fractions answered in lowest terms, 321 to 327: a fraction to
// simplify, a sum or a difference over one bottom, and the four operations
// on two fractions, whole numbers and mixed numbers among them. The answer
// is typed as a fraction or a mixed number; a value equal to it in other
// terms is a wrong try. For each: the problems of its levels, the typical
// wrong values, the hints with the problem's own numbers, and the parts of
// a problem as it is drawn stacked. The arithmetic is done on exact
// fractions (exact_ratio), never on doubles.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace {

using ratio = exact_ratio;

ratio flipped(ratio x) {
    return x.top < 0 ? ratio{-x.bottom, -x.top} : ratio{x.bottom, x.top};
}
bool same_value(ratio x, ratio y) {
    return x.top * y.bottom == y.top * x.bottom;
}

bool lowest_terms_family(int16_t family) {
    switch (family) {
    case fam_simplify:
    case fam_simplify_sum_top:
    case fam_simplify_diff_top:
    case fam_simplify_add:
    case fam_simplify_sub:
    case fam_simplify_times:
    case fam_simplify_divide:
        return true;
    default:
        return false;
    }
}

int16_t family_of(const drill_problem& p) {
    return find_drill(p.module)->family;
}

// The level at which the two numbers are mixed numbers: 5 of the adding and
// taking away, 4 of the multiplying and dividing.
bool mixed_level(const drill_problem& p) {
    int16_t family = family_of(p);
    if (family == fam_simplify_add || family == fam_simplify_sub) return p.level == 5;
    if (family == fam_simplify_times || family == fam_simplify_divide) return p.level == 4;
    return false;
}

// A proper fraction in lowest terms with the bottom from lo to hi.
ratio proper_lowest(drill_rng& r, int32_t lo, int32_t hi) {
    int32_t bottom = rand_between(r, lo, hi);
    for (;;) {
        int32_t top = rand_between(r, 1, bottom - 1);
        if (std::gcd(top, bottom) == 1) return {top, bottom};
    }
}

// 321's fraction of a level, never in lowest terms: its value's bottom
// times k. 1 values of halves to tenths, k 2 to 5; 2 terms to 50, not of
// level 1; 3 bottoms 51 to 144; 4 improper, bottoms to 50, never whole.
ratio level_fraction(drill_rng& r, int level) {
    for (;;) {
        int32_t bottom = 0, top = 0, k = 0;
        if (level == 1) {
            bottom = rand_between(r, 2, 10);
            top = rand_between(r, 1, bottom - 1);
            k = rand_between(r, 2, 5);
        } else if (level == 2) {
            bottom = rand_between(r, 2, 25);
            top = rand_between(r, 1, bottom - 1);
            k = rand_between(r, 2, 50 / bottom);
            if (bottom <= 10 && k <= 5) continue;
        } else if (level == 3) {
            bottom = rand_between(r, 2, 72);
            top = rand_between(r, 1, bottom - 1);
            k = rand_between(r, 2, 144 / bottom);
            if (bottom * k <= 50) continue;
        } else {
            bottom = rand_between(r, 2, 12);
            top = rand_between(r, bottom + 1, 3 * bottom - 1);
            k = rand_between(r, 2, 50 / bottom);
        }
        if (top % bottom == 0 || std::gcd(top, bottom) != 1) continue;
        return {top * k, bottom * k};
    }
}

// 321: the fraction alone.
void make_simplify(drill_problem& p, drill_rng& r) {
    ratio x = level_fraction(r, p.level);
    p.a = static_cast<int32_t>(x.top);
    p.b = static_cast<int32_t>(x.bottom);
}

// 322: (a + b)/c, a no more than b so that (4 + 8)/18 and (8 + 4)/18 are one
// fact; 323: (a - b)/c, the result 323's fraction of the level, negative at
// level 5 (a level-2 fraction below 0).
void make_top_pair(drill_problem& p, int16_t family, drill_rng& r) {
    ratio x = level_fraction(r, p.level == 5 ? 2 : p.level);
    int32_t top = static_cast<int32_t>(x.top);
    p.c = static_cast<int32_t>(x.bottom);
    if (family == fam_simplify_sum_top) {
        p.a = rand_between(r, 1, top / 2);
        p.b = top - p.a;
    } else if (p.level < 5) {
        p.b = rand_between(r, 1, p.c);
        p.a = top + p.b;
    } else {
        p.a = rand_between(r, 1, p.c);
        p.b = top + p.a;
    }
}

// The two bottoms of a sum or a difference: 1 the same; 2 one a multiple of
// the other; 3 to 10 with no common factor; 4 to 12, neither a multiple of
// the other, sharing a factor or one of them 11 or 12; 5 any to 10.
void sum_bottoms(drill_rng& r, int level, int32_t& b, int32_t& d) {
    for (;;) {
        if (level == 1) {
            b = d = rand_between(r, 2, 12);
            return;
        }
        if (level == 2) {
            b = rand_between(r, 2, 6);
            d = b * rand_between(r, 2, 12 / b);
            if (coin(r)) std::swap(b, d);
            return;
        }
        int32_t most = level == 4 ? 12 : 10;
        b = rand_between(r, 2, most);
        d = rand_between(r, 2, most);
        if (level == 5) return;
        if (b % d == 0 || d % b == 0) continue;
        bool coprime_to_10 = std::gcd(b, d) == 1 && b <= 10 && d <= 10;
        if (coprime_to_10 == (level == 3)) return;
    }
}

// A top over the bottom: any proper one at level 1 (1/6 + 3/6), else in
// lowest terms; a mixed number of 1 to 3 wholes at the mixed level, kept as
// its improper top.
int32_t sum_top(drill_rng& r, const drill_problem& p, int32_t bottom) {
    if (p.level == 1) return rand_between(r, 1, bottom - 1);
    ratio x = proper_lowest(r, bottom, bottom);
    int32_t wholes = mixed_level(p) ? rand_between(r, 1, 3) : 0;
    return static_cast<int32_t>(wholes * bottom + x.top);
}

// A number of a product or a quotient: a proper fraction in lowest terms
// (bottoms 2..most), or a mixed number at the mixed level.
ratio times_number(drill_rng& r, const drill_problem& p, int32_t most) {
    ratio x = proper_lowest(r, 2, most);
    if (mixed_level(p)) x.top += rand_between(r, 1, 3) * x.bottom;
    return x;
}

ratio first_of(const drill_problem& p) {
    return {p.a, p.b};
}
ratio second_of(const drill_problem& p) {
    return {p.c, p.d};
}

// The problem's value, exact.
ratio value_of(const drill_problem& p) {
    switch (family_of(p)) {
    case fam_simplify_sum_top:
        return {static_cast<int64_t>(p.a) + p.b, p.c};
    case fam_simplify_diff_top:
        return {static_cast<int64_t>(p.a) - p.b, p.c};
    case fam_simplify_add:
        return ratio_plus(first_of(p), second_of(p));
    case fam_simplify_sub:
        return ratio_minus(first_of(p), second_of(p));
    case fam_simplify_times:
        return ratio_times(first_of(p), second_of(p));
    case fam_simplify_divide:
        return ratio_divided(first_of(p), second_of(p));
    default:
        return first_of(p);
    }
}

// The smaller pair first, so that x + y and y + x are one fact.
bool in_order(const drill_problem& p) {
    return p.a < p.c || (p.a == p.c && p.b <= p.d);
}

// 324 and 325: never a whole result; a difference above 0 save at 325's
// mixed level (below 0 too there, never 0), and never equal to the number
// taken away (1/2 - 1/4), which the hint names.
void make_sum(drill_problem& p, int16_t family, drill_rng& r) {
    for (;;) {
        sum_bottoms(r, p.level, p.b, p.d);
        p.a = sum_top(r, p, p.b);
        p.c = sum_top(r, p, p.d);
        ratio v = value_of(p);
        if (ratio_whole(v)) continue;
        if (family == fam_simplify_add && !in_order(p)) continue;
        if (family == fam_simplify_sub) {
            if (v.top < 0 && !mixed_level(p)) continue;
            if (same_value(v, second_of(p))) continue;
            // Nor the fraction of a mixed number shown (2 1/2 - 1 3/4).
            if (mixed_level(p) && (same_value(v, {p.a % p.b, p.b}) ||
                                   same_value(v, {p.c % p.d, p.d})))
                continue;
        }
        return;
    }
}

// 326 and 327: level 1 a whole number of 2 to 10 and a fraction (326 the
// whole first; 327 either first); 2 bottoms to 10; 3 to 12, one of them 11
// or 12; 4 mixed numbers, bottoms to 8. A whole number is a top over 1.
// Never a product the whole's own fraction bottom cancels to a top shown
// (6 x 5/6), never a quotient of 1.
void make_product(drill_problem& p, int16_t family, drill_rng& r) {
    for (;;) {
        ratio x{}, y{};
        if (p.level == 1) {
            x = {rand_between(r, 2, 10), 1};
            y = proper_lowest(r, 2, 10);
            if (x.top == y.bottom) continue;
            if (family == fam_simplify_divide && coin(r)) std::swap(x, y);
        } else {
            int32_t most = p.level == 3 ? 12 : p.level == 4 ? 8 : 10;
            x = times_number(r, p, most);
            y = times_number(r, p, most);
            if (p.level == 3 && x.bottom < 11 && y.bottom < 11) continue;
        }
        p.a = static_cast<int32_t>(x.top);
        p.b = static_cast<int32_t>(x.bottom);
        p.c = static_cast<int32_t>(y.top);
        p.d = static_cast<int32_t>(y.bottom);
        if (family == fam_simplify_times && p.level > 1 && !in_order(p)) continue;
        if (family == fam_simplify_divide && same_value(x, y)) continue;
        return;
    }
}

// One number as the line shows it: 3, 5/6, or 1 1/2 at the mixed level.
void number_text(const drill_problem& p, ratio x, char* out, int size) {
    int top = static_cast<int>(x.top), bottom = static_cast<int>(x.bottom);
    if (bottom == 1)
        say_text(out, size, "%d", top);
    else if (mixed_level(p) && top > bottom)
        say_text(out, size, "%d %d/%d", top / bottom, top % bottom, bottom);
    else
        say_text(out, size, "%d/%d", top, bottom);
}

char sign_of(int16_t family) {
    switch (family) {
    case fam_simplify_add:
        return '+';
    case fam_simplify_sub:
        return '-';
    case fam_simplify_times:
        return 'x';
    default:
        return '/';
    }
}

void write_problem(drill_problem& p, int16_t family) {
    if (family == fam_simplify) {
        add_line(p, "%d/%d = __", p.a, p.b);
    } else if (family == fam_simplify_sum_top || family == fam_simplify_diff_top) {
        add_line(p, "(%d %c %d)/%d = __", p.a, family == fam_simplify_sum_top ? '+' : '-', p.b,
                 p.c);
    } else {
        char x[40], y[40];
        number_text(p, first_of(p), x, sizeof x);
        number_text(p, second_of(p), y, sizeof y);
        add_line(p, "%s %c %s = __", x, sign_of(family), y);
    }
}

// A typical wrong value top / bottom: as it would be typed unsimplified
// (10/24, 3/1), and in lowest terms.
void add_fraction(candidates& c, int64_t top, int64_t bottom) {
    if (bottom == 0) return;
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    drill_answer lowest = exact_value(top, bottom);
    int64_t below = lowest.below == 0 ? 1 : lowest.below;
    if (below != bottom) add_candidate(c, {static_cast<int32_t>(top), 0, static_cast<int32_t>(bottom), 1});
    add_candidate(c, lowest);
}
void add_ratio(candidates& c, ratio x) {
    add_fraction(c, x.top, x.bottom);
}

// 322 and 323: one top cancelled with the bottom before the tops were
// worked out ((4 + 8)/18 as (4 + 4)/9); the first top taken whole and only
// the second over the bottom (4 + 8/18).
void top_pair_mistakes(const drill_problem& p, int16_t family, candidates& c) {
    int64_t sign = family == fam_simplify_sum_top ? 1 : -1;
    int64_t g = std::gcd(p.a, p.c);
    if (g > 1) add_fraction(c, p.a / g + sign * p.b, p.c / g);
    g = std::gcd(p.b, p.c);
    if (g > 1) add_fraction(c, p.a + sign * (p.b / g), p.c / g);
    add_ratio(c, ratio_plus({p.a, 1}, {sign * p.b, p.c}));
}

// A mixed number's wholes and fractions worked apart, the fractions
// straight across: 1 1/2 + 2 1/3 as 3 2/5.
void apart_across(const drill_problem& p, int64_t sign, candidates& c) {
    int64_t wholes = p.a / p.b + sign * (p.c / p.d);
    int64_t tops = p.a % p.b + sign * (p.c % p.d), bottoms = p.b + sign * p.d;
    if (bottoms != 0) add_ratio(c, ratio_plus({wholes, 1}, {tops, bottoms}));
}

// The typical wrong values of 321 to 327; a value equal to the answer in
// other terms is a mistake of its own (equal_not_lowest).
void mistakes_of_family(const drill_problem& p, candidates& c) {
    int16_t family = family_of(p);
    ratio v = value_of(p);
    switch (family) {
    case fam_simplify: // the bottom over the top
        add_ratio(c, flipped(first_of(p)));
        break;
    case fam_simplify_sum_top:
    case fam_simplify_diff_top:
        top_pair_mistakes(p, family, c);
        break;
    case fam_simplify_add: // tops and bottoms added straight across
        if (mixed_level(p))
            apart_across(p, 1, c);
        else
            add_fraction(c, static_cast<int64_t>(p.a) + p.c, static_cast<int64_t>(p.b) + p.d);
        break;
    case fam_simplify_sub: // straight across; the smaller taken from the larger
        if (mixed_level(p))
            apart_across(p, -1, c);
        else
            add_fraction(c, static_cast<int64_t>(p.a) - p.c, static_cast<int64_t>(p.b) - p.d);
        break;
    case fam_simplify_times:
        if (p.level == 1) // the whole times the bottom too: 3 x 2/5 as 6/15
            add_fraction(c, static_cast<int64_t>(p.a) * p.c, static_cast<int64_t>(p.a) * p.d);
        else // the straight product left unsimplified (6/12)
            add_fraction(c, static_cast<int64_t>(p.a) * p.c, static_cast<int64_t>(p.b) * p.d);
        if (mixed_level(p)) { // wholes times wholes, fractions times fractions
            ratio parts = ratio_times({p.a % p.b, p.b}, {p.c % p.d, p.d});
            add_ratio(c, ratio_plus({static_cast<int64_t>(p.a / p.b) * (p.c / p.d), 1}, parts));
        }
        break;
    default: // multiplied without the flip; the first flipped in place of the second
        add_ratio(c, ratio_times(first_of(p), second_of(p)));
        add_ratio(c, ratio_times(flipped(first_of(p)), second_of(p)));
        break;
    }
    if (v.top < 0) add_ratio(c, {-v.top, v.bottom}); // the sign slipped
}

// A typed value is the row's own mistake, as typed (10/24) or simplified.
bool row_mistake(const drill_problem& p, const drill_answer& typed) {
    candidates c{};
    mistakes_of_family(p, c);
    for (int i = 0; i < c.count; i++)
        if (c.value[i] == typed.value && c.below[i] == typed.below) return true;
    return false;
}

// 321 after a value equal to the answer in other terms: the typed top and
// bottom (of a mixed number's fraction) and the factor they still share.
void still_divides(const drill_answer& typed, char* out, int size) {
    int64_t top = std::llabs(static_cast<int64_t>(typed.value));
    if (typed.written == 2 && typed.below > 0) top %= typed.below;
    int64_t g = std::gcd(top, static_cast<int64_t>(typed.below));
    if (top == 0 || typed.below < 2 || g < 2) {
        say_text(out, size, "Equal, but not in lowest terms.");
        return;
    }
    say_text(out, size, "Equal, but %lld and %d can still both be divided by %lld.",
             static_cast<long long>(top), typed.below, static_cast<long long>(g));
}

// "a/b = x/l" for each number of a sum or difference whose bottom is not
// the common one, l the lowest common bottom.
void same_bottoms_text(const drill_problem& p, char* out, int size) {
    int64_t l = std::lcm(static_cast<int64_t>(p.b), static_cast<int64_t>(p.d));
    char parts[2][96] = {}; // room for four numbers of any size
    int n = 0;
    const ratio numbers[2] = {first_of(p), second_of(p)};
    for (ratio x : numbers)
        if (x.bottom != l)
            std::snprintf(parts[n++], sizeof parts[0], "%lld/%lld = %lld/%lld",
                          static_cast<long long>(x.top), static_cast<long long>(x.bottom),
                          static_cast<long long>(x.top * (l / x.bottom)),
                          static_cast<long long>(l));
    if (n == 2)
        say_text(out, size, "Same bottoms first: %s, %s.", parts[0], parts[1]);
    else
        say_text(out, size, "Same bottoms first: %s.", parts[0]);
}

// 325: both numbers over the lowest common bottom, "5/6 - 2/6".
void over_common_text(const drill_problem& p, char* out, int size) {
    int64_t l = std::lcm(static_cast<int64_t>(p.b), static_cast<int64_t>(p.d));
    say_text(out, size, "Same bottoms first: %lld/%lld - %lld/%lld.",
             static_cast<long long>(p.a * (l / p.b)), static_cast<long long>(l),
             static_cast<long long>(p.c * (l / p.d)), static_cast<long long>(l));
}

// The mixed numbers of the problem as fractions: "1 1/2 = 3/2, 2 1/3 = 7/3".
void as_fractions_text(const drill_problem& p, char* out, int size) {
    char x[40], y[40];
    number_text(p, first_of(p), x, sizeof x);
    number_text(p, second_of(p), y, sizeof y);
    std::snprintf(out, static_cast<size_t>(size), "%s = %d/%d, %s = %d/%d", x, p.a, p.b, y, p.c,
                  p.d);
}

void sum_hint(const drill_problem& p, int16_t family, char* out, int size) {
    char sign = family == fam_simplify_add ? '+' : '-';
    if (mixed_level(p)) {
        char parts[100];
        as_fractions_text(p, parts, sizeof parts);
        say_text(out, size, "Make each a fraction first: %s; then same bottoms.", parts);
    } else if (p.b == p.d) {
        say_text(out, size, "The bottoms are the same: work out the tops, %d %c %d, and keep the %d.",
                 p.a, sign, p.c, p.b);
    } else if (family == fam_simplify_add) {
        same_bottoms_text(p, out, size);
    } else {
        over_common_text(p, out, size);
    }
}

// The second number of a quotient turned over: "2/1", "1/5" for the whole 5.
void flipped_text(const drill_problem& p, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%d/%d", p.d, p.c);
}

void divide_hint(const drill_problem& p, char* out, int size) {
    char x[40], y[40];
    flipped_text(p, y, sizeof y);
    if (mixed_level(p)) {
        say_text(out, size,
                 "Make each a fraction first; keep the first, flip the second, multiply: %d/%d "
                 "x %s.",
                 p.a, p.b, y);
        return;
    }
    number_text(p, first_of(p), x, sizeof x);
    say_text(out, size, "Keep the first, flip the second, multiply: %s x %s.", x, y);
}

void times_hint(const drill_problem& p, char* out, int size) {
    if (p.level == 1) {
        say_text(out, size, "Multiply the top by %d; the bottom stays. Then simplify.", p.a);
    } else if (mixed_level(p)) {
        char parts[100];
        as_fractions_text(p, parts, sizeof parts);
        say_text(out, size, "Make each a fraction first: %s; then top x top, bottom x bottom.",
                 parts);
    } else {
        say_text(out, size, "Top x top, bottom x bottom, then simplify.");
    }
}

} // namespace

void make_fraction_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    p.form = form_fraction_or_mixed;
    switch (d.family) {
    case fam_simplify:
        make_simplify(p, r);
        break;
    case fam_simplify_sum_top:
    case fam_simplify_diff_top:
        make_top_pair(p, d.family, r);
        break;
    case fam_simplify_add:
    case fam_simplify_sub:
        make_sum(p, d.family, r);
        break;
    default:
        make_product(p, d.family, r);
        break;
    }
    write_problem(p, d.family);
    ratio v = value_of(p);
    add_exact(p, exact_value(v.top, v.bottom));
}

void fraction_problem_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    mistakes_of_family(p, c);
}

void fraction_problem_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                           int size) {
    int16_t family = family_of(p);
    bool equal = equal_not_lowest(p, f, typed);
    if (family == fam_simplify) {
        if (equal)
            still_divides(typed, out, size);
        else
            say_text(out, size, "Divide %d and %d by a number that goes into both; again until "
                                "none is left.",
                     p.a, p.b);
        return;
    }
    if (equal && !row_mistake(p, typed)) {
        say_text(out, size, "Equal, but not in lowest terms.");
        return;
    }
    switch (family) {
    case fam_simplify_sum_top:
        say_text(out, size, "Add the top first: %d/%d, then simplify.", p.a + p.b, p.c);
        return;
    case fam_simplify_diff_top:
        say_text(out, size, "Subtract the top first: %d/%d, then simplify.", p.a - p.b, p.c);
        return;
    case fam_simplify_add:
    case fam_simplify_sub:
        sum_hint(p, family, out, size);
        return;
    case fam_simplify_times:
        times_hint(p, out, size);
        return;
    default:
        divide_hint(p, out, size);
        return;
    }
}

int16_t stacked_parts(const drill_problem& p, stacked_problem& s) {
    s = {};
    const drill_info* d = find_drill(p.module);
    if (d == nullptr || !lowest_terms_family(d->family)) return 0;
    stacked_number& first = s.number[0];
    if (d->family == fam_simplify) {
        s.numbers = 1;
        std::snprintf(first.top, sizeof first.top, "%d", p.a);
        first.bottom = p.b;
        return 1;
    }
    if (d->family == fam_simplify_sum_top || d->family == fam_simplify_diff_top) {
        s.numbers = 1;
        std::snprintf(first.top, sizeof first.top, "%d %c %d", p.a,
                      d->family == fam_simplify_sum_top ? '+' : '-', p.b);
        first.bottom = p.c;
        return 1;
    }
    s.numbers = 2;
    s.sign = sign_of(d->family);
    const ratio numbers[2] = {first_of(p), second_of(p)};
    for (int i = 0; i < 2; i++) {
        stacked_number& n = s.number[i];
        ratio x = numbers[i];
        if (x.bottom == 1) {
            n.has_whole = 1;
            n.whole = static_cast<int32_t>(x.top);
            continue;
        }
        if (mixed_level(p) && x.top > x.bottom) {
            n.has_whole = 1;
            n.whole = static_cast<int32_t>(x.top / x.bottom);
            x.top %= x.bottom;
        }
        std::snprintf(n.top, sizeof n.top, "%lld", static_cast<long long>(x.top));
        n.bottom = static_cast<int32_t>(x.bottom);
    }
    return 1;
}
