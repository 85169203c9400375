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

// The insert/overwrite switch shared by all fields: 1 insert, 0 overwrite. It
// starts at 1 and keeps its value from field to field.
extern int16_t insert_on;
