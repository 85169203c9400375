// The drills of formulas and of distributing, 261 and 264: putting numbers
// for the letters of a formula and working it out in the order of the
// operations, and multiplying a sum (or a difference) part by part, or
// finding the factor a sum has in common. For each, the problems of its
// levels, the typical wrong values and the hint, filled with the problem's
// own numbers.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <numeric>

namespace {

// ---- 261: a formula with letters ----
// a the formula's row in the table, b and c the values of the letters a and
// b, d the constants K and M as K x 1000 + M.

// A formula as written: the letters a and b, the constants K and M, the
// signs + - x, parentheses and ^2 for a square. letters: 1 or 2.
struct formula {
    int16_t level;
    int16_t letters;
    const char* text;
};

const formula formulas[] = {
    {1, 1, "K + M x a"},        {1, 1, "a x K - M"},        {1, 1, "K x a + M"},
    {1, 1, "M + a x K"},        {2, 2, "a + K x b"},        {2, 2, "a x K + b"},
    {2, 2, "a x b - K"},        {2, 2, "K x a - b"},        {2, 2, "a + b x K"},
    {3, 2, "K x (a + b)"},      {3, 2, "(a + K) x b"},      {3, 2, "(a - b) x K"},
    {3, 2, "a x (b + K)"},      {4, 1, "a^2 + K"},          {4, 2, "a^2 + b^2"},
    {4, 1, "K x a^2"},          {4, 2, "a^2 - b"},          {5, 2, "a + K x b"},
    {5, 2, "a x b + K"},        {5, 2, "K x (a + b)"},      {5, 2, "a^2 + K x b"},
};

// How a formula is worked: rightly, left to right whatever the signs,
// with its parentheses left out, or with a square taken as times 2.
enum working : int16_t { work_right, work_left_to_right, work_no_parentheses, work_square_doubled };

struct reader {
    const char* at;
    int16_t how;
};

void skip_blanks(reader& r) {
    while (*r.at == ' ')
        r.at++;
}

int64_t read_sum(reader& r);

// A number, a negative number, or a part in parentheses; then ^2 when it
// is squared.
int64_t read_primary(reader& r) {
    skip_blanks(r);
    int64_t v = 0;
    if (*r.at == '(') {
        r.at++;
        v = read_sum(r);
        skip_blanks(r);
        if (*r.at == ')') r.at++;
    } else {
        bool minus = *r.at == '-';
        if (minus) r.at++;
        while (is_digit(*r.at))
            v = v * 10 + (*r.at++ - '0');
        if (minus) v = -v;
    }
    skip_blanks(r);
    if (r.at[0] == '^' && r.at[1] == '2') {
        r.at += 2;
        v = r.how == work_square_doubled ? v * 2 : v * v;
    }
    return v;
}

int64_t apply(int64_t x, char op, int64_t y) {
    return op == '+' ? x + y : op == '-' ? x - y : x * y;
}

bool next_op(reader& r, const char* ops, char& op) {
    skip_blanks(r);
    if (*r.at == '\0' || std::strchr(ops, *r.at) == nullptr) return false;
    op = *r.at++;
    return true;
}

int64_t read_product(reader& r) {
    int64_t v = read_primary(r);
    char op = 0;
    while (next_op(r, "x", op))
        v = apply(v, op, read_primary(r));
    return v;
}

int64_t read_sum(reader& r) {
    char op = 0;
    if (r.how == work_left_to_right) {
        int64_t v = read_primary(r);
        while (next_op(r, "+-x", op))
            v = apply(v, op, read_primary(r));
        return v;
    }
    int64_t v = read_product(r);
    while (next_op(r, "+-", op))
        v = apply(v, op, read_product(r));
    return v;
}

int64_t work_out(const char* numbers, int16_t how) {
    reader r{numbers, how};
    return read_sum(r);
}

int32_t constant_k(const drill_problem& p) {
    return p.d / 1000;
}
int32_t constant_m(const drill_problem& p) {
    return p.d % 1000;
}

// The formula with its constants in: "a + 2 x b"; without its parentheses
// when they are left out, as a child may read 6 x (a + b) as 6 x a + b.
void formula_text(const drill_problem& p, char* out, int size, bool parentheses = true) {
    int n = 0;
    for (const char* t = formulas[p.a].text; *t && n < size - 8; t++) {
        if (!parentheses && (*t == '(' || *t == ')')) continue;
        if (*t == 'K' || *t == 'M')
            n += std::snprintf(out + n, static_cast<size_t>(size - n), "%d",
                               *t == 'K' ? constant_k(p) : constant_m(p));
        else
            out[n++] = *t;
    }
    out[n] = '\0';
}

// The formula with the numbers put in for its letters, a negative one in
// parentheses: "3 + 2 x (-4)".
void numbers_text(const drill_problem& p, char* out, int size, bool parentheses = true) {
    char with_constants[drill_line_size];
    formula_text(p, with_constants, sizeof with_constants, parentheses);
    int n = 0;
    for (const char* t = with_constants; *t && n < size - 12; t++) {
        if (*t == 'a' || *t == 'b') {
            int32_t v = *t == 'a' ? p.b : p.c;
            n += std::snprintf(out + n, static_cast<size_t>(size - n), v < 0 ? "(%d)" : "%d", v);
        } else {
            out[n++] = *t;
        }
    }
    out[n] = '\0';
}

int64_t formula_value(const drill_problem& p, int16_t how) {
    char numbers[drill_line_size];
    numbers_text(p, numbers, sizeof numbers, how != work_no_parentheses);
    return work_out(numbers, how);
}

// "a = 3, b = 4:" (one letter: "a = 3:").
void letters_text(const drill_problem& p, const char* between, char* out, int size) {
    if (formulas[p.a].letters == 1)
        std::snprintf(out, static_cast<size_t>(size), "a%s%d:", between, p.b);
    else
        std::snprintf(out, static_cast<size_t>(size), "a%s%d, b%s%d:", between, p.b, between, p.c);
}

int32_t letter_value(drill_rng& r, int16_t level) {
    if (level < 5) return rand_between(r, 2, level == 4 ? 9 : 12);
    int32_t v = rand_between(r, 1, 9);
    return coin(r) ? -v : v;
}

void make_formula(drill_problem& p, drill_rng& r) {
    int first = -1, count = 0;
    for (int i = 0; i < static_cast<int>(sizeof formulas / sizeof formulas[0]); i++)
        if (formulas[i].level == p.level) {
            if (first < 0) first = i;
            count++;
        }
    int64_t value = 0;
    for (;;) {
        p.a = first + rand_between(r, 0, count - 1);
        const formula& f = formulas[p.a];
        p.b = letter_value(r, p.level);
        p.c = f.letters == 2 ? letter_value(r, p.level) : 0;
        p.d = rand_between(r, 2, 9) * 1000 + rand_between(r, 2, 20);
        value = formula_value(p, work_right);
        // A negative letter at the level of negatives; an answer that is no
        // number shown and, below that level, more than 0.
        if (p.level == 5 && p.b > 0 && p.c >= 0) continue;
        if (value == p.b || value == p.c || value == constant_k(p) || value == 0) continue;
        if (p.level < 5 && value < 0) continue;
        if (f.letters == 2 && p.b == p.c) continue;
        break;
    }
    char letters[drill_line_size], text[drill_line_size];
    letters_text(p, " = ", letters, sizeof letters);
    formula_text(p, text, sizeof text);
    add_line(p, "%s   %s = __", letters, text);
    add_answer(p, static_cast<int32_t>(value));
}

void formula_mistakes(const drill_problem& p, candidates& c) {
    for (int16_t how : {work_left_to_right, work_no_parentheses, work_square_doubled}) {
        int64_t v = formula_value(p, how);
        if (v != p.answer[0].value) add_whole(c, v);
    }
}

// "Put in the numbers: 3 + 2 x 4; x and / before + and -."
void formula_hint(const drill_problem& p, char* out, int size) {
    char numbers[drill_line_size];
    numbers_text(p, numbers, sizeof numbers);
    const char* text = formulas[p.a].text;
    if (std::strchr(text, '(') != nullptr)
        say_text(out, size, "Put in the numbers: %s. Work the ( ) first.", numbers);
    else if (std::strstr(text, "^2") != nullptr)
        say_text(out, size, "Put in the numbers: %s. ^2 is the number times itself.", numbers);
    else
        say_text(out, size, "Put in the numbers: %s. x and / before + and -.", numbers);
}

// ---- 264: distributing ----
// a the factor; b and c the parts (b a ten at levels 1 to 3); d 1 when the
// parts are taken away (level 3), 2 when the 2-digit number is shown whole
// first (level 2). At level 4 the sum a x b + a x c is shown and a is asked.

constexpr int32_t parts_taken_away = 1, number_shown_whole = 2;

void make_distribute(drill_problem& p, drill_rng& r) {
    p.a = rand_between(r, 2, 9);
    if (p.level == 4) {
        for (;;) {
            p.b = rand_between(r, 2, 8);
            p.c = rand_between(r, p.b + 1, 9);
            if (std::gcd(p.b, p.c) == 1) break;
        }
        add_line(p, "%d + %d = __ x (%d + %d)", p.a * p.b, p.a * p.c, p.b, p.c);
        add_answer(p, p.a);
        return;
    }
    p.b = rand_between(r, p.level == 3 ? 2 : 1, 9) * 10;
    p.c = rand_between(r, 1, 9);
    p.d = p.level == 3 ? parts_taken_away : p.level == 2 ? number_shown_whole : 0;
    char sign = p.d == parts_taken_away ? '-' : '+';
    char whole[24] = "";
    if (p.d == number_shown_whole) std::snprintf(whole, sizeof whole, "%d x %d = ", p.a, p.b + p.c);
    add_line(p, "%s%d x (%d %c %d) = %d x %d %c %d x %d = __ %c __ = __", whole, p.a, p.b, sign, p.c,
             p.a, p.b, sign, p.a, p.c, sign);
    add_answer(p, p.a * p.b);
    add_answer(p, p.a * p.c);
    add_answer(p, p.d == parts_taken_away ? p.a * (p.b - p.c) : p.a * (p.b + p.c));
}

void distribute_mistakes(const drill_problem& p, int f, candidates& c) {
    if (p.level == 4) { // the first number of the sum, a smaller common factor
        add_whole(c, p.a * p.b);
        for (int32_t k = 2; k < p.a; k++)
            if (p.a % k == 0) add_whole(c, k);
        return;
    }
    int32_t sign = p.d == parts_taken_away ? -1 : 1;
    if (f == 0) add_whole(c, p.a + p.b);
    if (f == 1) add_whole(c, p.c);
    if (f == 2) add_whole(c, p.a * p.b + sign * p.c); // only the first part multiplied
}

void distribute_hint(const drill_problem& p, char* out, int size) {
    if (p.level == 4)
        say_text(out, size, "%d = __ x %d and %d = __ x %d: the same number both times.",
                 p.a * p.b, p.b, p.a * p.c, p.c);
    else
        say_text(out, size, "The %d multiplies BOTH parts.", p.a);
}

} // namespace

void make_formula_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    if (d.family == fam_formula)
        make_formula(p, r);
    else
        make_distribute(p, r);
}

void formula_problem_mistakes(const drill_problem& p, int f, candidates& c) {
    if (find_drill(p.module)->family == fam_formula)
        formula_mistakes(p, c);
    else
        distribute_mistakes(p, f, c);
}

void formula_problem_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                          int size) {
    (void)f;
    (void)typed;
    if (find_drill(p.module)->family == fam_formula)
        formula_hint(p, out, size);
    else
        distribute_hint(p, out, size);
}

void formula_problem_text(const drill_problem& p, char* out, int size) {
    if (find_drill(p.module)->family == fam_formula) {
        char letters[drill_line_size], text[drill_line_size];
        letters_text(p, "=", letters, sizeof letters);
        formula_text(p, text, sizeof text);
        std::snprintf(out, static_cast<size_t>(size), "%s %s", letters, text);
        return;
    }
    if (p.level == 4) {
        std::snprintf(out, static_cast<size_t>(size), "%d + %d = __ x (%d + %d)", p.a * p.b,
                      p.a * p.c, p.b, p.c);
        return;
    }
    if (p.d == number_shown_whole)
        std::snprintf(out, static_cast<size_t>(size), "%d x %d in parts", p.a, p.b + p.c);
    else
        std::snprintf(out, static_cast<size_t>(size), "%d x (%d %c %d) in parts", p.a, p.b,
                      p.d == parts_taken_away ? '-' : '+', p.c);
}
