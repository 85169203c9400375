// The drills of fractions answered as decimals, 341 to 347: one fraction, a
// sum or a difference over one bottom, and the four operations on two
// fractions. Each answer is the exact decimal where it has 3 places or fewer,
// else the value rounded half up to 3 places. The arithmetic is done on exact
// fractions, never on doubles: exact_ratio, whose sums, differences,
// products and quotients this file holds for every drill of fractions.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>

namespace {

constexpr int16_t decimal_round_places = 3;

using ratio = exact_ratio;

// A value as a child types it: the exact decimal where it ends within 3
// places, else rounded half up to 3.
drill_answer as_typed(ratio x) {
    drill_answer exact = exact_value(x.top, x.bottom);
    int16_t places = decimal_places(exact);
    if (places >= 0 && places <= decimal_round_places) return exact;
    return exact_value(round_half_up(x.top * 1000, x.bottom), 1000);
}

// The bottoms of a level: 1 the tenths and halves, 2 the hundredths' parts,
// 3 and 4 any bottom to 12.
int32_t level_bottom(drill_rng& r, int level) {
    static const int32_t easy[] = {2, 4, 5, 10};
    static const int32_t hundredths[] = {8, 20, 25, 50};
    if (level == 1) return easy[rand_between(r, 0, 3)];
    if (level == 2) return hundredths[rand_between(r, 0, 3)];
    return rand_between(r, 2, 12);
}

// A top for the bottom: a proper fraction below level 4, an improper one
// (more than the bottom, not a whole number of it) at level 4.
int32_t level_top(drill_rng& r, int level, int32_t bottom) {
    if (level < 4) return rand_between(r, 1, bottom - 1);
    for (;;) {
        int32_t top = rand_between(r, bottom + 1, 3 * bottom);
        if (top % bottom != 0) return top;
    }
}

ratio first_of(const drill_problem& p) {
    return {p.a, p.b};
}
ratio second_of(const drill_problem& p) {
    return {p.c, p.d};
}

// The value of the problem, exact.
ratio value_of(const drill_problem& p, int16_t family) {
    switch (family) {
    case fam_frac_sum_top:
        return {p.a + p.b, p.c};
    case fam_frac_diff_top:
        return {p.a - p.b, p.c};
    case fam_frac_add:
        return ratio_plus(first_of(p), second_of(p));
    case fam_frac_sub:
        return ratio_minus(first_of(p), second_of(p));
    case fam_frac_times:
        return ratio_times(first_of(p), second_of(p));
    case fam_frac_divide:
        return ratio_divided(first_of(p), second_of(p));
    default:
        return first_of(p);
    }
}

// The tops over one bottom: a + b or a - b within the level's kind of
// result, proper below level 4, improper at level 4, never whole.
void make_top_pair(drill_problem& p, int16_t family, drill_rng& r) {
    for (;;) {
        p.c = level_bottom(r, p.level);
        int32_t result = level_top(r, p.level, p.c);
        if (family == fam_frac_sum_top) {
            if (result < 2) continue;
            p.a = rand_between(r, 1, result - 1);
            p.b = result - p.a;
        } else {
            p.b = rand_between(r, 1, p.level < 4 ? p.c : 2 * p.c);
            p.a = result + p.b;
        }
        return;
    }
}

// Two fractions of the level: the first the larger for a difference, no
// whole answer, no difference equal to the second fraction, and a sum or
// product written the smaller pair first, so that 1/4 + 1/5 and 1/5 + 1/4
// are one fact.
void make_two_fractions(drill_problem& p, int16_t family, drill_rng& r) {
    for (;;) {
        p.b = level_bottom(r, p.level);
        p.a = level_top(r, p.level, p.b);
        p.d = level_bottom(r, p.level);
        p.c = level_top(r, p.level, p.d);
        ratio v = value_of(p, family);
        if (v.top <= 0 || ratio_whole(v)) continue;
        // A difference equal to the fraction taken away (1/2 - 1/4) is
        // named by the hint itself.
        if (family == fam_frac_sub && static_cast<int64_t>(p.a) * p.d == 2LL * p.c * p.b) continue;
        if ((family == fam_frac_add || family == fam_frac_times) &&
            (p.a > p.c || (p.a == p.c && p.b > p.d)))
            continue;
        return;
    }
}

const char* op_sign(int16_t family) {
    switch (family) {
    case fam_frac_add:
        return "+";
    case fam_frac_sub:
        return "-";
    case fam_frac_times:
        return "x";
    default:
        return "/";
    }
}

void write_problem(drill_problem& p, int16_t family) {
    if (p.round_places > 0) add_line(p, "Round the answer to %d places.", p.round_places);
    switch (family) {
    case fam_frac_to_decimal:
        add_line(p, "%d/%d = __", p.a, p.b);
        break;
    case fam_frac_sum_top:
        add_line(p, "(%d + %d)/%d = __", p.a, p.b, p.c);
        break;
    case fam_frac_diff_top:
        add_line(p, "(%d - %d)/%d = __", p.a, p.b, p.c);
        break;
    default:
        add_line(p, "%d/%d %s %d/%d = __", p.a, p.b, op_sign(family), p.c, p.d);
        break;
    }
}

// A fraction's decimal for a hint: exact where it ends, else its first 4
// places and "..." (1/3 -> "0.3333...").
void decimal_text(ratio x, char* out, int size) {
    drill_answer exact = exact_value(x.top, x.bottom);
    int16_t places = decimal_places(exact);
    if (places >= 0) {
        format_decimal(scaled_value(exact, places), places, out, size);
        return;
    }
    char cut[24];
    format_fixed(x.top * 10000 / x.bottom, 4, cut, sizeof cut);
    say_text(out, size, "%s...", cut);
}

// The number to multiply by when dividing by c/d: d/c, or d / c when whole.
void flipped_text(const drill_problem& p, char* out, int size) {
    drill_answer flip = exact_value(p.d, p.c);
    if (flip.below == 0)
        std::snprintf(out, static_cast<size_t>(size), "%d", flip.value);
    else
        std::snprintf(out, static_cast<size_t>(size), "%d/%d", p.d, p.c);
}

// The text "ab" of two numbers read as a decimal, the way a child puts a
// point between them: 3 and 8 as 3.8, or after 0. as 0.38.
void add_joined(candidates& c, const char* format, int32_t x, int32_t y) {
    char text[24];
    std::snprintf(text, sizeof text, format, x, y);
    drill_answer v{};
    const char* message = nullptr;
    if (parse_decimal(text, v, message) == 0) add_candidate(c, v);
}

} // namespace

exact_ratio ratio_plus(exact_ratio x, exact_ratio y) {
    return {x.top * y.bottom + y.top * x.bottom, x.bottom * y.bottom};
}
exact_ratio ratio_minus(exact_ratio x, exact_ratio y) {
    return {x.top * y.bottom - y.top * x.bottom, x.bottom * y.bottom};
}
exact_ratio ratio_times(exact_ratio x, exact_ratio y) {
    return {x.top * y.top, x.bottom * y.bottom};
}
exact_ratio ratio_divided(exact_ratio x, exact_ratio y) {
    exact_ratio r{x.top * y.bottom, x.bottom * y.top};
    if (r.bottom < 0) r = {-r.top, -r.bottom};
    return r;
}
bool ratio_whole(exact_ratio x) {
    return x.bottom != 0 && x.top % x.bottom == 0;
}

void make_fraction_decimal(drill_problem& p, const drill_info& d, drill_rng& r) {
    p.form = form_decimal;
    if (d.family == fam_frac_to_decimal) {
        p.b = level_bottom(r, p.level);
        p.a = level_top(r, p.level, p.b);
    } else if (d.family == fam_frac_sum_top || d.family == fam_frac_diff_top) {
        make_top_pair(p, d.family, r);
    } else {
        make_two_fractions(p, d.family, r);
    }
    ratio v = value_of(p, d.family);
    drill_answer exact = exact_value(v.top, v.bottom);
    int16_t places = decimal_places(exact);
    p.round_places = places >= 0 && places <= decimal_round_places ? 0 : decimal_round_places;
    write_problem(p, d.family);
    add_exact(p, as_typed(v));
}

void fraction_decimal_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    switch (find_drill(p.module)->family) {
    case fam_frac_to_decimal:
        add_joined(c, "%d.%d", p.a, p.b);          // 3/8 as 3.8
        add_joined(c, "0.%d%d", p.a, p.b);         // 3/8 as 0.38
        add_candidate(c, as_typed({p.b, p.a}));   // the bottom by the top
        break;
    case fam_frac_sum_top: // only the second top over the bottom
        add_candidate(c, as_typed(ratio_plus({p.a, 1}, {p.b, p.c})));
        break;
    case fam_frac_diff_top:
        add_candidate(c, as_typed(ratio_minus({p.a, 1}, {p.b, p.c})));
        break;
    case fam_frac_add: // tops and bottoms added straight across
        add_candidate(c, as_typed({p.a + p.c, p.b + p.d}));
        break;
    case fam_frac_sub:
        if (p.b != p.d) add_candidate(c, as_typed(ratio_divided({p.a - p.c, 1}, {p.b - p.d, 1})));
        break;
    case fam_frac_times: { // the point one place off
        ratio v = value_of(p, fam_frac_times);
        add_candidate(c, as_typed({v.top * 10, v.bottom}));
        add_candidate(c, as_typed({v.top, v.bottom * 10}));
        break;
    }
    default: // multiplied instead of divided
        add_candidate(c, as_typed(ratio_times(first_of(p), second_of(p))));
        break;
    }
}

void fraction_decimal_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                           int size) {
    (void)f;
    (void)typed;
    int16_t family = find_drill(p.module)->family;
    char x[24], y[24];
    decimal_text(first_of(p), x, sizeof x);
    decimal_text(second_of(p), y, sizeof y);
    switch (family) {
    case fam_frac_to_decimal:
        say_text(out, size, "Top divided by bottom: %d / %d.", p.a, p.b);
        return;
    case fam_frac_sum_top:
        say_text(out, size, "Add the top first: %d / %d.", p.a + p.b, p.c);
        return;
    case fam_frac_diff_top:
        say_text(out, size, "Subtract the top first: %d / %d.", p.a - p.b, p.c);
        return;
    case fam_frac_add:
        say_text(out, size, "Each to a decimal, then add: %s + %s.", x, y);
        return;
    case fam_frac_sub:
        say_text(out, size, "Each to a decimal, then subtract: %s - %s.", x, y);
        return;
    case fam_frac_times:
        say_text(out, size,
                 "Top x top, bottom x bottom, then divide the new top by the new bottom.");
        return;
    default:
        flipped_text(p, x, sizeof x);
        say_text(out, size, "Dividing by %d/%d is multiplying by %s.", p.c, p.d, x);
        return;
    }
}
