// The program driver: start-up, the command line and run codes, the main loop,
// the utilities the driver carries out itself, the hand-over to the sibling
// programs, and the end of the program.
#pragma once

#include <cstdint>

// ---- math.cpp ----

extern int16_t current_module;
extern int16_t run_code;
extern int16_t menu_flag;

// Restores the display and ends the program with status 0.
[[noreturn]] void exit_program();
// The same with another status: a terminal error ends with 1.
[[noreturn]] void end_program(int status);

// The driver's main: never returns; the program ends through exit_program,
// terminal_error or its replacement by a sibling.
int tv_main(int argc, char** argv);
