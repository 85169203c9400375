// The drill program of elm_q17.exe and upr_q17.exe: one drill, from the
// settings to the summary, set after set, on the drill engine of
// drills/drills.h.
#pragma once

#include "drills/drills.h"

#include <cstdint>

// ---- drill_run.cpp: one drill, from the settings to the summary ----

// The seed of the problems: 0 (the default) takes one from the clock; a test
// sets its own to know the problems it will be asked.
extern uint64_t drill_fixed_seed;

// The drill of module sibling_module, set after set, until the student goes
// back to the menu (or the pre-program goes on). Never returns.
[[noreturn]] void run_drill();

// ---- primes_table.cpp: the prime numbers a drill shows on Alt+F6 ----

// The prime numbers below 4,000, a page at a time; the screen comes back.
void prime_table();
