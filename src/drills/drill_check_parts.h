// Inside the drill engine: the pieces that the check of a try, the typical
// mistakes and the hints share. Nothing outside src/drills/ includes it.
#pragma once

#include "drills/drills.h"

#include <cstdint>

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
};

// The typical wrong values of field f, in the family's own terms.
candidates mistakes_of(const drill_problem& p, int f);
// The number shown before field f of a count: the start's neighbour for the
// first field, else the field before.
int32_t count_before(const drill_problem& p, int f);

// ---- drill_problems.cpp: the pieces every maker of a problem uses ----

// A line of the problem, as printf writes it.
void add_line(drill_problem& p, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The answer of the next field.
void add_answer(drill_problem& p, int32_t value, int32_t remainder = 0);
int digit_count(int32_t n);
int32_t power_of_ten(int exponent);

// ---- drill_mistakes.cpp: a typical wrong value kept ----

void add_candidate(candidates& c, int32_t v);

// ---- column_problems.cpp: 181 to 186 ----

void make_column_problem(drill_problem& p, const drill_info& d, drill_rng& r);
void column_mistakes(const drill_problem& p, int f, candidates& c);
void column_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
// A key typed into a cell of column work (0 for a Space), as check_cell.
int16_t check_column_cell(const drill_problem& p, int cell, int16_t digit, int16_t try_number,
                          char* say, int size);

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
