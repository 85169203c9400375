// The program driver: start-up, the command line and run codes, the main loop,
// the utilities the driver carries out itself, the hand-over to the sibling
// programs. (The end of the program is the screen kit's, exit_program; the
// run code itself is in screen/program_state.h.)
#pragma once

#include "menu/menu.h"
#include "screen/program_state.h"

#include <cstdint>

// ---- start_up.cpp: start-up, the command line and the start decision ----

// Run codes, the driver's modes (the third command-line argument). Any other
// value means nothing to the driver and is handed on unchanged (the error line
// reads one of them, run_slow_messages in screen/program_state.h).
constexpr int16_t run_show_arguments = 2686;     // the module, run code and flag shown at start
constexpr int16_t run_diagnostic_listing = 5353; // the environment listed before each hand-over
// 8888 and 9000..9015, which the module programs read too, are in
// screen/program_state.h.

extern int16_t current_module;
extern int16_t menu_flag;
extern int16_t module_given; // 1 when the command line named a module that exists
extern int16_t file_loaded;  // 1 when the profile named on the command line was read
extern int16_t valid_modules[valid_modules_size];

// The driver's state as at program start: the module, the flag, module_given
// and file_loaded 0, valid_modules all 0, and the hand-over's state
// (reset_hand_over_state). The run code is the screen kit's.
void reset_driver_state();

// The command line (argument 1 the profile, 2 the module, 3 the run code, 4
// the flag), read into the driver's state with its warnings.
void read_command_line(int argc, char** argv);
// What the driver does after reading the command line: title screen,
// create-or-retrieve screen, direct start or main loop. Does not return.
[[noreturn]] void start_decision();
// The driver's main: never returns; the program ends through exit_program,
// terminal_error or its replacement by a sibling. It starts as every program
// of the chain does (chain_start), then sets up its own state.
int tv_main(int argc, char** argv);

// ---- menu_loop.cpp: the main loop, the menu's choices and the driver's own utilities ----

// Moves the cursor to row 24, column 77 and waits for one key: the character
// of an ordinary key; for an extended key -3 (F3), -4 (F4), -5 (F5), -6 (F9),
// -2 (F10) or 0 (any other).
int16_t wait_key();
// The main loop: pre-program steps and main-menu choices. Does not return.
[[noreturn]] void main_loop();
// A main-menu choice m (1..400) that names a module or a utility becomes
// current_module; any other number ends the program with a terminal error.
void accept_menu_choice(int16_t m);
// Carries out main-menu choice current_module (utilities 381, 382, 383, 385,
// 387 and 389 here, everything else handed over).
void dispatch_module();

// ---- hand_over.cpp: the hand-over to a module program ----

// The argument vector handed to a sibling: program, profile name, module,
// run code, flag, null (a command line of the chain, fill_chain_line); the
// three numbers in buffers of the driver's own.
extern char* arg_vector[chain_line_size];

// Empties the buffers of the three numbers of the argument vector.
void clear_number_texts();
// The hand-over's state as at program start: every entry of arg_vector null,
// the program's name and the three numbers empty.
void reset_hand_over_state();
// Fills entries 1..5 of arg_vector for module m, with run_code and menu_flag.
void fill_arg_vector(int16_t m);
// Saves the profile and replaces the driver by the sibling that runs m.
[[noreturn]] void hand_over(int16_t m);
// Run code run_diagnostic_listing: the environment and the argument vector on screen.
void diagnostic_listing();

// ---- hand_over_notice.cpp: the notice of a hand-over ----

// The full-screen notice shown before every start of a sibling.
void hand_over_notice();

// ---- customize_pi.cpp: utility 385 ----

// The student's own value of pi, edited with 6 decimals on the screen
// " [ PI 00 ] " and kept in profile_rec until the next save.
void customize_pi();

// ---- preprogram.cpp: the pre-program runner ----

// One step of the pre-program runner while run_code is run_preprogram_start..
// run_preprogram_last: the next set's module handed over, or the pre-program
// ended with its notice (run_code 0, current_module the set's module).
void preprogram_step();

// ---- create_or_retrieve.cpp: the create-or-retrieve screen ----

// For a start without a readable profile: the student names the profile,
// which is then read, or made new after the general-information screen and
// written at once.
void create_or_retrieve();

// ---- report.cpp: the report of the lifetime scores (tv_sums --report) ----

// The report that the options ask for, on standard output: for the profile
// options.report_name, or with options.report_all for every profile of the
// current folder in byte order of their names, each module with answers: its
// number, name, right and wrong answers, per cent right, grade, the level last
// used and the date it was last played (the newest set of it among the last
// 15; blank when none is there). A plain table under a line with the profile
// and the student's name, or with options.csv one heading and one row per
// student and module (profile,student,module,name,right,wrong,per cent,grade,
// level,last played). A profile that is missing, damaged or unreadable, or a
// name that is a path, is told on standard error and left out. Returns the
// exit status: 0, or 1 when any profile was left out. Touches no screen and
// writes no file.
int print_report(const program_options& options);

