// Inside the drill engine: the pieces that the check of a try, the typical
// mistakes and the hints share. Nothing outside src/drills/ includes it.
#pragma once

#include "drills/drills.h"

#include <cstdint>

// ---- answer_forms.cpp: the pieces of the readers ----

bool is_digit(char c);
// The text between first and last with the outer blanks left off.
void trim(const char*& first, const char*& last);
// Commas group the thousands: 1 to 3 digits before the first, exactly 3
// between two commas and after the last (1,200 and 12,000, never 3,00 or
// 1,2000).
bool commas_group_thousands(const char* first, const char* last);
// The outer blanks left off [first, last) and a leading minus read: whether
// there was one.
bool read_minus(const char*& first, const char*& last);
// A whole number in [first, last): an optional leading minus, digits, and
// commas where they group the thousands. 0 with the value, 1 when the text is
// empty or a lone minus, -1 when it is not a number, -2 when it has more than
// nine digits after the leading zeros, -3 when a comma stands where no
// thousands end.
int read_whole(const char* first, const char* last, int32_t& value);
// What the error line says of a text a reader refused with result (-2 too
// long, -3 a comma misplaced): else the form's own message.
const char* read_message(int result, const char* form_message);

// ---- drill_problems.cpp: the pieces of a problem ----

// Heads or tails: 0 or 1.
int coin(drill_rng& r);
// A line of the problem, written as printf writes it.
void add_line(drill_problem& p, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The answer of the next field: a whole number (with its remainder), or any
// exact value.
void add_answer(drill_problem& p, int32_t value, int32_t remainder = 0);
void add_exact(drill_problem& p, const drill_answer& value);

// ---- try_check.cpp: the pieces of a try ----

// What the child is told, written into out as snprintf writes it.
void say_text(char* out, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// 1 when the typed value and remainder are field f's own answer: the right
// value is never a mistake.
bool is_right(const drill_problem& p, int f, const drill_answer& typed);
// A remainder as big as the divisor, or bigger: one more of it fits.
bool remainder_too_big(const drill_problem& p, const drill_answer& typed);

// ---- drill_mistakes.cpp: the typical wrong values ----

// Up to 12 values a child typically types for a field instead of its answer.
struct candidates {
    int32_t value[12];
    int count;
    int32_t below[12]; // a value that is not whole is value / below, as in drill_answer
};

// A typical wrong value that need not be whole; one that is.
void add_candidate(candidates& c, const drill_answer& v);
inline void add_whole(candidates& c, int64_t v) {
    add_candidate(c, {static_cast<int32_t>(v), 0, 0, 0});
}

// The typical wrong values of field f, in the family's own terms.
candidates mistakes_of(const drill_problem& p, int f);
// The number shown before field f of a count: the start's neighbour for the
// first field, else the field before.
int32_t count_before(const drill_problem& p, int f);

// ---- family_parts.cpp: the families of their own files ----

// What a family that lives in a file of its own brings: its maker, its
// typical wrong values and its hint.
struct family_parts {
    void (*make)(drill_problem& p, const drill_info& d, drill_rng& r);
    void (*mistakes)(const drill_problem& p, int f, candidates& c);
    void (*hint)(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
};

// The parts of such a family, or nullptr for a family of the files of
// groups 1 to 9.
const family_parts* parts_of_family(int16_t family);

// ---- larger_number_problems.cpp: 201 to 209 ----

void make_larger_number(drill_problem& p, const drill_info& d, drill_rng& r);
void larger_number_mistakes(const drill_problem& p, int f, candidates& c);
void larger_number_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                        int size);

// ---- percent_problems.cpp: 210 to 212 ----

void make_percent(drill_problem& p, const drill_info& d, drill_rng& r);
void percent_mistakes(const drill_problem& p, int f, candidates& c);
void percent_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);

// ---- money_problems.cpp: 221 to 224 ----

void make_money(drill_problem& p, const drill_info& d, drill_rng& r);
void money_mistakes(const drill_problem& p, int f, candidates& c);
void money_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// 221 and 222 in one short line: the pieces, the words of the check.
void money_problem_text(const drill_problem& p, char* out, int size);

// ---- measure_problems.cpp: 241 to 246 ----

void make_measure(drill_problem& p, const drill_info& d, drill_rng& r);
void measure_mistakes(const drill_problem& p, int f, candidates& c);
void measure_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);

// ---- fraction_decimal_problems.cpp: 341 to 347 ----

// An exact fraction top / bottom, the bottom above 0, and its arithmetic,
// for the drills of fractions (a quotient's bottom is kept above 0).
struct exact_ratio {
    int64_t top, bottom;
};
exact_ratio ratio_plus(exact_ratio x, exact_ratio y);
exact_ratio ratio_minus(exact_ratio x, exact_ratio y);
exact_ratio ratio_times(exact_ratio x, exact_ratio y);
exact_ratio ratio_divided(exact_ratio x, exact_ratio y);
bool ratio_whole(exact_ratio x);


void make_fraction_decimal(drill_problem& p, const drill_info& d, drill_rng& r);
void fraction_decimal_mistakes(const drill_problem& p, int f, candidates& c);
void fraction_decimal_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                           int size);
// ---- formula_problems.cpp: 261 and 264 ----

void make_formula_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void formula_problem_mistakes(const drill_problem& p, int f, candidates& c);
void formula_problem_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                          int size);
// "a=3, b=4: a + 2 x b", "6 x (10 + 7) in parts", "12 + 18 = __ x (2 + 3)".
void formula_problem_text(const drill_problem& p, char* out, int size);

// ---- the shared arithmetic of the drills of larger numbers ----

// 10 to the n, n 0..18.
int64_t pow10_of(int n);
// n / d rounded to the whole number, a half away from 0 (d > 0).
int64_t round_half_up(int64_t n, int64_t d);

// ---- drill_problems.cpp: the digits of a whole number ----

int digit_count(int32_t n);
int32_t power_of_ten(int exponent);

// ---- column_problems.cpp: 181 to 186 ----

void make_column_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void column_mistakes(const drill_problem& p, int f, candidates& c);
void column_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// A key typed into a cell of column work (0 for a Space), as check_cell.
int16_t check_column_cell(const drill_problem& p, int cell, int16_t digit, int16_t try_number,
                          char* say, int size);
// The lines of column work from its numbers (a, b and c, or a long
// problem's rows): the row of the carries, the numbers with the sign before
// the last, the rule and the answer's field.
void write_column_lines(drill_problem& p, char sign);

// ---- compare_and_set_problems.cpp: 187 to 191 ----

void make_compare_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void compare_mistakes(const drill_problem& p, int f, candidates& c);
void compare_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
bool same_set_problem(const drill_problem& x, const drill_problem& y);
// A set answered by one of the sets shown, or by none: no skill asked.
bool set_trivial(const drill_problem& p);
// Whether the level asks the numbers compared too.
bool compare_within_level(const drill_problem& p, int level);
// A set typed into the field of a problem of sets, as check_try.
int16_t check_set_try(const drill_problem& p, const char* text, int16_t try_number, char* say,
                      int size);
// The hint of a problem of sets for a set typed (its repeated number named).
void set_hint(const drill_problem& p, const typed_set& typed, char* out, int size);

// ---- negative_problems.cpp: 192 to 199 ----

void make_signed_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void signed_mistakes(const drill_problem& p, int f, candidates& c);
void signed_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// An answer of 0, or one of the problem's numbers with or without its sign.
bool signed_trivial(const drill_problem& p);
// Whether the level asks the problem too: its numbers within the level's
// ranges, in the same kind of count or of operation.
bool signed_within_level(const drill_problem& p, int level);

// ---- fraction_forms.cpp: a value equal to the answer, not simplified ----

// A value of a fraction form typed in other terms than the lowest and equal
// to field f's answer: the check's "equal, but not in lowest terms".
bool equal_not_lowest(const drill_problem& p, int f, const drill_answer& typed);

// ---- mixed_number_problems.cpp: 262, 263 ----

void make_mixed_number(drill_problem& p, const drill_info& d, drill_rng& r);
void mixed_number_mistakes(const drill_problem& p, int f, candidates& c);
void mixed_number_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                       int size);
// ---- shape_problems.cpp: 281 to 289 ----

void make_shape(drill_problem& p, const drill_info& d, drill_rng& r);
void shape_mistakes(const drill_problem& p, int f, candidates& c);
void shape_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// A problem of shapes in one short line: "Cylinder r 2, h 5: volume".
void shape_problem_text(const drill_problem& p, char* out, int size);
// ---- factor_problems.cpp: 301 to 303 ----

void make_factor_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void factor_mistakes(const drill_problem& p, int f, candidates& c);
void factor_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// A list of factors with one that is not prime: a wrong try with the hint.
bool factor_not_prime(const drill_problem& p, const drill_answer& typed);

// ---- fraction_problems.cpp: 321 to 327 ----

void make_fraction_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void fraction_problem_mistakes(const drill_problem& p, int f, candidates& c);
void fraction_problem_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                           int size);

// ---- long_column_problems.cpp: 265, 266 ----

void make_long_column(drill_problem& p, const drill_info& d, drill_rng& r);
void long_column_mistakes(const drill_problem& p, int f, candidates& c);
// The numbers of a long column in a row, every digit: "12 + 345 + 67 in
// columns", "<30 digits> + <30 digits>"; longer than problem_text_width
// where they must be, broken at the blanks by the list of misses.
void long_column_text(const drill_problem& p, char* out, int size);
// The answer's digits as the cells take them, the first digit first.
void long_answer_text(const drill_problem& p, char* out, int size);
// Two long columns of the same numbers, in any order for a sum.
bool same_long_column(const drill_problem& x, const drill_problem& y);

// ---- radical_problems.cpp: 304, 305 and 361 to 363 ----

void make_radical_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void radical_mistakes(const drill_problem& p, int f, candidates& c);
void radical_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// A radical typed that is the right value not simplified, or a typical
// wrong one of the module: a wrong try with the hint.
bool radical_mistake(const drill_problem& p, int f, const drill_answer& typed);
// The problem's line up to its equals sign: "√(72)", "6 / √(3)".
void radical_problem_text(const drill_problem& p, char* out, int size);
