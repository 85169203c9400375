// The program-wide switches that code low in the system reads and code high
// up sets: the driver's run code (the error line lengthens its pause for one
// of them) and the field editor's insert switch (the key legends show it).
// They live here, below every layer that reads them.
#pragma once

#include <cstdint>

// The run code of this start of the program (0 an ordinary start); the driver
// reads it from its command line and names its codes in driver/driver.h.
extern int16_t run_code;
// The run code under which every message on the error line stays up longer.
constexpr int16_t run_slow_messages = 9999;
// The run codes that the driver and the module programs both read.
constexpr int16_t run_start_used_module = 8888; // the given module started at once
constexpr int16_t run_preprogram_start = 9000;  // title screen, then the pre-program from set 1
constexpr int16_t run_preprogram_last = 9015;   // 9000 + k: set k was the last one started

// The insert/overwrite switch shared by all fields: 1 insert, 0 overwrite. It
// starts at 1 and keeps its value from field to field.
extern int16_t insert_on;

// Both switches back to their values at program start: run code 0, insert on.
void reset_program_state();
