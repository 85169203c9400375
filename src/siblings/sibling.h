// The three module programs elm_q17.exe, upr_q17.exe and hlp_q17.exe: what
// they share (the command line tv_sums starts them with, the profile, the way
// back to tv_sums, the hot keys of the drills) and the screens of each. The
// drill engine that draws nothing is in drills.h.
#pragma once

#include "siblings/drills.h"

#include <cstdint>

// ---- sibling_kit.cpp: start and end of a module program ----

// The command line: <program> <name> <module> <run-code> <flag>.
extern int16_t sibling_module;
extern int16_t sibling_run_code;
extern int16_t sibling_flag;

// Which modules a program runs.
enum sibling_kind : int16_t {
    sibling_elm = 0, // drill modules 1..200
    sibling_upr = 1, // drill modules 201..379
    sibling_hlp = 2, // utilities 384, 386, 388, 390
};

// 1 when the program of this kind runs module m.
int16_t sibling_runs(int16_t kind, int16_t module);
// 1 while a pre-program runs (run code 9001..9015).
int16_t in_pre_program();

// Sets up the display and the theme, reads the command line and the profile
// it names. A missing profile gets the driver's warning and tv_sums starts
// afresh; a damaged one ends the program with the driver's messages. A module
// this program does not run goes back to the menu with a warning. Returns only
// when the module is this program's.
void sibling_begin(int16_t kind, int argc, char** argv);

// Starts tv_sums <name> <module> <run-code> <flag>, after saving the profile
// when save is 1. A run code of 8888 goes back as 0, so that the menu can open.
[[noreturn]] void back_to_driver(int16_t flag, int16_t save);

// "123 Multiply by 2 (x 2)": module m's number and catalogue name, the
// blanks that align the name in the menu made one.
void module_text(int16_t module, char* out, int size);
// The name alone, the same way, cut or filled with blanks to width.
void module_name_text(int16_t module, int width, char* out, int size);

// The notes of the tune of a 100% set that are played and that the tune
// editor accepts: a pitch of 20..20,000 hertz and a length of 1..300
// hundredths of a second.
constexpr int32_t tune_lowest_pitch = 20, tune_highest_pitch = 20000, tune_longest_note = 300;
inline bool tune_note_fits(int32_t hertz, int32_t length) {
    return hertz >= tune_lowest_pitch && hertz <= tune_highest_pitch && length >= 1 &&
           length <= tune_longest_note;
}

// The program's main after dos_start: never returns.
[[noreturn]] void sibling_main(int16_t kind, int argc, char** argv);

// ---- run_drill.cpp: one drill, from the settings to the summary ----

// The seed of the problems: 0 (the default) takes one from the clock; a test
// sets its own to know the problems it will be asked.
extern uint64_t drill_fixed_seed;

// The drill of module sibling_module, set after set, until the student goes
// back to the menu (or the pre-program goes on). Never returns.
[[noreturn]] void run_drill();

// ---- sibling_pops.cpp: pop-ups the drills open from a field ----

// The prime numbers below 4,000, a page at a time; the screen comes back.
void prime_table();

// ---- helpers.cpp: the utilities of hlp_q17.exe ----

// Utility 384, 386, 388 or 390 (sibling_module). Never returns.
[[noreturn]] void run_utility();
