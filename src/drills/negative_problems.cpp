// The drills of side-by-side operations and of negative numbers, modules
// 192 to 199: one pair under all four operations (192, with negatives 199),
// counting forwards and back across 0, and adding, taking away, multiplying
// and dividing with negatives; their problems, mistakes and hints. A
// negative number after the first stands in parentheses: 5 - (-3).
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A number as it stands in a problem: "-5" first, "(-5)" after a sign.
struct term_text {
    char s[20];
};

term_text term(int32_t n, bool first) {
    term_text t;
    if (n < 0 && !first)
        std::snprintf(t.s, sizeof t.s, "(%s)", comma_text(n).s);
    else
        std::snprintf(t.s, sizeof t.s, "%s", comma_text(n).s);
    return t;
}

int32_t magnitude(int32_t n) {
    return n < 0 ? -n : n;
}

// A number from -top to top that is not 0 (nor 1 or -1 where top allows).
int32_t signed_number(drill_rng& r, int32_t top) {
    int32_t least = top > 3 ? 2 : 1;
    int32_t n = rand_between(r, least, top);
    return rand_between(r, 0, 1) ? -n : n;
}

// ---- 192 and 199: one pair, four operations ----

const int32_t side_a_tops[] = {20, 50, 100, 144}, side_b_tops[] = {5, 10, 10, 12};
const char side_ops[] = {'+', '-', 'x', '/'};

int32_t operate(char op, int32_t a, int32_t b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case 'x':
        return a * b;
    default:
        return a / b;
    }
}

void make_side_by_side(drill_problem& p, const drill_info& d, drill_rng& r) {
    int at = p.level - 1;
    int32_t b = rand_between(r, 2, side_b_tops[at]);
    int32_t a = b * rand_between(r, 2, side_a_tops[at] / b);
    if (d.k == 1) {
        // a negative, b negative, or both
        int signs = rand_between(r, 0, 2);
        if (signs != 1) a = -a;
        if (signs != 0) b = -b;
    }
    p.a = a;
    p.b = b;
    p.shown_whole = 1;
    for (int i = 0; i < 4; i++) {
        if (i > 0) add_line(p, "%s", "");
        add_line(p, "%s %c %s = __", term(a, true).s, side_ops[i], term(b, false).s);
        add_answer(p, operate(side_ops[i], a, b));
    }
}

// ---- 193 and 194: counting across 0 ----

const int32_t count_tops[] = {10, 20, 50, 100};

void make_count_signed(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t top = count_tops[p.level - 1];
    static const int32_t steps[] = {2, 5, 10};
    int32_t step = p.level == 3 ? steps[rand_between(r, 0, 2)] : 1;
    int32_t direction = d.k;
    int32_t move = direction * step;
    // The five numbers stay within -top..top: the first of them from lo to
    // hi. Half of them cross 0, or at levels 2 and 4 a ten (-41, -40, -39).
    int32_t lo = move > 0 ? -top : -top + 4 * step, hi = move > 0 ? top - 4 * step : top;
    int32_t boundary = 0;
    if (p.level == 2) boundary = 10 * rand_between(r, -1, 1);
    if (p.level == 4) boundary = 10 * rand_between(r, -9, 9);
    int32_t start;
    if (rand_between(r, 0, 1) > 0)
        start = boundary - move * rand_between(r, 1, 4);
    else
        start = step * rand_between(r, lo / step, hi / step);
    if (start < lo) start = lo;
    if (start > hi) start = hi;
    p.a = start;
    p.b = move;
    char name[32];
    if (step == 1)
        std::snprintf(name, sizeof name, "%s", direction > 0 ? "Count on" : "Count back");
    else
        std::snprintf(name, sizeof name, "%s by %ds", direction > 0 ? "Count on" : "Count back",
                      step);
    add_line(p, "%s: %s, %s, __, __, __", name, comma_text(start).s, comma_text(start + move).s);
    for (int i = 2; i <= 4; i++)
        add_answer(p, start + i * move);
}

// ---- 195 to 198: the four operations with negatives ----

const int32_t sum_tops[] = {10, 20, 100, 20};
const int32_t factor_tops[] = {5, 10, 12, 5};

// Two or three numbers (three at level 4), none 0, one negative at least;
// at level 1 of adding and taking away exactly one.
void signed_numbers(drill_problem& p, drill_rng& r, const int32_t* tops, int32_t* n) {
    int count = p.level == 4 ? 3 : 2;
    for (int attempt = 0; attempt < 100; attempt++) {
        int negatives = 0;
        for (int i = 0; i < 3; i++) {
            n[i] = i < count ? signed_number(r, tops[p.level - 1]) : 0;
            negatives += n[i] < 0;
        }
        bool one_only = p.level == 1 && tops == sum_tops;
        if (negatives == 0 || (one_only && negatives != 1)) continue;
        break;
    }
    p.d = static_cast<int16_t>(count);
}

// "-5 + 8 + (-3) = __" for the numbers and the sign between them.
void signed_line(drill_problem& p, const int32_t* n, char op) {
    char text[drill_line_size];
    int at = std::snprintf(text, sizeof text, "%s", term(n[0], true).s);
    for (int i = 1; i < p.d; i++)
        at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), " %c %s", op,
                            term(n[i], false).s);
    add_line(p, "%s = __", text);
}

void make_signed_sum(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t n[3];
    bool add = d.family == fam_add_signed;
    for (int attempt = 0; attempt < 50; attempt++) {
        signed_numbers(p, r, sum_tops, n);
        int32_t v = add ? n[0] + n[1] + n[2] : n[0] - n[1] - n[2];
        if (v != 0) break; // 5 + (-5) is asked rarely: not at all
    }
    p.a = n[0];
    p.b = n[1];
    p.c = n[2];
    signed_line(p, n, add ? '+' : '-');
    add_answer(p, add ? n[0] + n[1] + n[2] : n[0] - n[1] - n[2]);
}

void make_signed_product(drill_problem& p, drill_rng& r) {
    int32_t n[3];
    signed_numbers(p, r, factor_tops, n);
    p.a = n[0];
    p.b = n[1];
    p.c = n[2];
    signed_line(p, n, 'x');
    add_answer(p, p.d == 3 ? n[0] * n[1] * n[2] : n[0] * n[1]);
}

// 198: a product of 197's factors divided back: -24 / 6, -48 / 6 / (-2).
void make_signed_quotient(drill_problem& p, drill_rng& r) {
    int32_t n[3];
    signed_numbers(p, r, factor_tops, n);
    int32_t quotient = n[0];
    int32_t dividend = p.d == 3 ? n[0] * n[1] * n[2] : n[0] * n[1];
    int32_t shown[3] = {dividend, n[1], n[2]};
    p.a = dividend;
    p.b = n[1];
    p.c = n[2];
    signed_line(p, shown, '/');
    add_answer(p, quotient);
}

// ---- hints ----

// "move 8 to the right", "then 3 to the left".
int moves_text(const drill_problem& p, bool subtract, char* out, int size) {
    const int32_t n[] = {p.b, p.c};
    int at = 0;
    for (int i = 0; i < p.d - 1 && at < size; i++) {
        int32_t step = subtract ? -n[i] : n[i];
        at += std::snprintf(out + at, static_cast<size_t>(size - at), "%s%d to the %s",
                            i ? ", then " : "move ", magnitude(step), step > 0 ? "right" : "left");
    }
    return at;
}

// How many minus signs, in words: the count is a rule, not a number to type.
const char* const count_words[] = {"No", "One", "Two", "Three"};

void sign_rule_hint(const drill_problem& p, char op, char* out, int size) {
    int32_t n[3] = {p.a, p.b, p.c};
    int minus = 0;
    char sizes[48];
    int at = 0;
    for (int i = 0; i < p.d; i++) {
        minus += n[i] < 0;
        at += std::snprintf(sizes + at, sizeof sizes - static_cast<size_t>(at), "%s%d",
                            i ? (op == 'x' ? " x " : " / ") : "", magnitude(n[i]));
    }
    if (p.d == 2)
        say_text(out, size, "Same signs: +. Different signs: -. Here the signs are %s; then %s.",
                 (n[0] < 0) == (n[1] < 0) ? "the same" : "different", sizes);
    else if (op == '/')
        say_text(out, size,
                 "Same signs: +. Different signs: -. %s minus sign%s: an even count gives +, an "
                 "odd one -; then divide %d by %d, and that by %d.",
                 count_words[minus], minus == 1 ? "" : "s", magnitude(n[0]), magnitude(n[1]), magnitude(n[2]));
    else
        say_text(out, size,
                 "Same signs: +. Different signs: -. %s minus sign%s: an even count gives +, an "
                 "odd one -; then %s.",
                 count_words[minus], minus == 1 ? "" : "s", sizes);
}

void side_hint(const drill_problem& p, int f, char* out, int size) {
    int32_t a = p.a, b = p.b;
    term_text ta = term(a, true), tb = term(b, false);
    const drill_info& d = *find_drill(p.module);
    if (d.k == 0) {
        switch (side_ops[f]) {
        case '+':
            say_text(out, size, "Read each sign first: + adds %d to %d.", b, a);
            return;
        case '-':
            say_text(out, size, "Read each sign first: - takes %d away from %d.", b, a);
            return;
        case 'x':
            say_text(out, size, "Read each sign first: x makes %d groups of %d.", b, a);
            return;
        default:
            say_text(out, size, "Read each sign first: / asks how many %ds make %d.", b, a);
            return;
        }
    }
    char op = side_ops[f];
    if (op == '+' || op == '-') {
        int32_t step = op == '+' ? b : -b;
        say_text(out, size,
                 "Each box on its own; check the sign rule: %s %c %s starts at %s and moves %d to "
                 "the %s.",
                 ta.s, op, tb.s, ta.s, magnitude(step), step > 0 ? "right" : "left");
    } else {
        say_text(out, size,
                 "Each box on its own; check the sign rule: same signs give +, different signs "
                 "give -; then %d %c %d.",
                 magnitude(a), op, magnitude(b));
    }
}

// The step of a count in words, so that a hint's rule is never read as a
// number to type: "one more each time", "zero included".
const char* step_words(int32_t step) {
    switch (step) {
    case 1:
        return "one";
    case 2:
        return "two";
    case 5:
        return "five";
    default:
        return "ten";
    }
}

void count_hint(const drill_problem& p, char* out, int size) {
    const char* step = step_words(magnitude(p.b));
    if (p.b > 0)
        say_text(out, size,
                 "Forward is to the right on the number line: %s more each time, zero included.",
                 step);
    else
        say_text(out, size,
                 "Back is to the left on the number line: %s less each time, past zero too.", step);
}

void sub_hint(const drill_problem& p, char* out, int size) {
    const int32_t n[] = {p.b, p.c};
    bool minus_negative = n[0] < 0 || (p.d == 3 && n[1] < 0);
    if (minus_negative) {
        // The problem again with each "- (-x)" written "+ x".
        char text[drill_line_size];
        int at = std::snprintf(text, sizeof text, "%s", term(p.a, true).s);
        for (int i = 0; i < p.d - 1; i++)
            at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), " %c %s",
                                n[i] < 0 ? '+' : '-', comma_text(magnitude(n[i])).s);
        say_text(out, size, "Minus a negative is plus: %s.", text);
        return;
    }
    char moves[64];
    moves_text(p, true, moves, sizeof moves);
    say_text(out, size, "Taking away is a move to the left: start at %s, %s.", comma_text(p.a).s,
             moves);
}

} // namespace

void make_signed_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    switch (d.family) {
    case fam_side_by_side:
        make_side_by_side(p, d, r);
        break;
    case fam_count_signed:
        make_count_signed(p, d, r);
        break;
    case fam_add_signed:
    case fam_sub_signed:
        make_signed_sum(p, d, r);
        break;
    case fam_times_signed:
        make_signed_product(p, r);
        break;
    default:
        make_signed_quotient(p, r);
        break;
    }
}

void signed_mistakes(const drill_problem& p, int f, candidates& c) {
    const drill_info& d = *find_drill(p.module);
    int32_t v = p.answer[f].value;
    switch (d.family) {
    case fam_side_by_side:
        // The same operation in another box; with negatives, a sign slipped.
        for (int g = 0; g < 4; g++)
            if (g != f) add_whole(c, p.answer[g].value);
        if (d.k == 1) add_whole(c, -v);
        break;
    case fam_count_signed: {
        add_whole(c, p.a - (f + 1) * p.b); // the count turned the wrong way
        if (v == 0) add_whole(c, v + p.b); // 0 skipped
        if (v < 0 && (p.b < 0 || v + p.b <= 0)) add_whole(c, -v); // turned back at 0
        break;
    }
    case fam_add_signed: {
        int32_t sizes = magnitude(p.a) + magnitude(p.b) + magnitude(p.c);
        add_whole(c, -sizes); // every number taken as negative
        add_whole(c, -v);
        break;
    }
    case fam_sub_signed:
        add_whole(c, p.a - magnitude(p.b) - magnitude(p.c)); // minus a negative as minus
        add_whole(c, p.a + p.b + p.c);                       // taking away as adding
        add_whole(c, -v);
        break;
    default: // 197 and 198: the sign rule
        add_whole(c, -v);
        break;
    }
}

void signed_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)typed;
    const drill_info& d = *find_drill(p.module);
    switch (d.family) {
    case fam_side_by_side:
        side_hint(p, f, out, size);
        return;
    case fam_count_signed:
        count_hint(p, out, size);
        return;
    case fam_add_signed: {
        char moves[64];
        moves_text(p, false, moves, sizeof moves);
        say_text(out, size, "Start at %s, %s.", comma_text(p.a).s, moves);
        return;
    }
    case fam_sub_signed:
        sub_hint(p, out, size);
        return;
    case fam_times_signed:
        sign_rule_hint(p, 'x', out, size);
        return;
    default:
        sign_rule_hint(p, '/', out, size);
        return;
    }
}

bool signed_trivial(const drill_problem& p) {
    int32_t v = magnitude(p.answer[0].value);
    return v == 0 || v == magnitude(p.a) || v == magnitude(p.b) ||
           (p.d == 3 && v == magnitude(p.c));
}

bool signed_within_level(const drill_problem& p, int level) {
    const drill_info& d = *find_drill(p.module);
    int at = level - 1;
    int32_t a = magnitude(p.a), b = magnitude(p.b), c = magnitude(p.c);
    switch (d.family) {
    case fam_side_by_side:
        return a <= side_a_tops[at] && b <= side_b_tops[at];
    case fam_count_signed: {
        int32_t top = count_tops[at], last = p.a + 4 * p.b;
        bool by_ones = magnitude(p.b) == 1;
        return by_ones == (level != 3) && a <= top && magnitude(last) <= top;
    }
    case fam_add_signed:
    case fam_sub_signed: {
        if ((p.d == 3) != (level == 4)) return false;
        int negatives = (p.a < 0) + (p.b < 0) + (p.c < 0);
        int32_t top = sum_tops[at];
        return a <= top && b <= top && c <= top && (level != 1 || negatives == 1);
    }
    default: { // 197 and 198: the factors, the quotient the first of them
        if ((p.d == 3) != (level == 4)) return false;
        int32_t top = factor_tops[at];
        int32_t first = magnitude(p.answer[0].value);
        if (d.family == fam_times_signed) first = a;
        return first <= top && b <= top && c <= top;
    }
    }
}
