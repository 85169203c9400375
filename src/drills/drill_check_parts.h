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
