// Messages and pop-ups: the error line, the warning box, the terminal-error
// screen and the key legends at the bottom of the form screens; the help and
// hot-key screens of the field editor.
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

// ---- lib_pop.cpp ----

// Kind 1: the three help pages on the editing keys (F1); kind 3: the table of
// musical pitches (Alt/F5). Saves the screen, waits for a key on each page and
// puts the screen back.
void help_screen(int16_t kind);
// The colour grid for adjusting the monitor (Alt/F7); the screen comes back.
void monitor_dials();
