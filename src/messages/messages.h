// Messages and pop-ups: the error line, the warning box, the terminal-error
// screen and the key legends at the bottom of the form screens.
#pragma once

#include <cstdint>

// ---- lib_misc.cpp ----

void err_line(const char* message);
void warning_box(const char* line1, const char* line2);
[[noreturn]] void terminal_error(const char* message);
void put_bottom(int16_t kind);
// Makes the screen kit report its own failures on the error line and the
// terminal-error screen (error_line_report, terminal_error_report in
// screen/screen.h). Every program calls it before it draws anything.
void attach_messages();
