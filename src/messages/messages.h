// Messages and pop-ups: the error line, the warning box, the terminal-error
// screen and the key legends at the bottom of the form screens; the help and
// hot-key screens of the field editor.
#pragma once

#include <cstdint>

// ---- error_line.cpp: the error line ----

// A recoverable error or hint on row 23, with the error tones and a pause;
// the screen comes back.
void err_line(const char* message);
// The same line and tones, but its pause ends early at the first key, which
// stays for the screen to read: told once after a paste for what a field
// refused of it, and for a slip in a drill's settings, so that the keys typed
// after it are never swallowed.
void err_line_until_key(const char* message);
// The three tones of the error line, which the terminal-error screen sounds too.
void error_tones();
// Makes the screen kit report its own failures on the error line and the
// terminal-error screen (error_line_report, terminal_error_report in
// screen/screen.h). Every program calls it before it draws anything.
void attach_messages();

// ---- warning_box.cpp: the warning box ----

void warning_box(const char* line1, const char* line2);

// ---- terminal_error.cpp: the terminal-error screen ----

[[noreturn]] void terminal_error(const char* message);

// ---- key_legends.cpp: the key legends of the form screens ----

void put_bottom(int16_t kind);

// ---- help_pages.cpp: the help pages, and what every pop-up page shares ----

// Kind 1: the three help pages on the editing keys (F1); kind 3: the table of
// musical pitches (Alt/F5). Saves the screen, waits for a key on each page and
// puts the screen back.
void help_screen(int16_t kind);
constexpr int16_t help_keys = 1;
constexpr int16_t help_pitches = 3;
// A whole-screen page in col_1f with its frame.
void pop_page_frame();
// Moves the cursor and waits for any key; an extended key is read whole.
void pop_key_wait(int16_t row, int16_t column);

// ---- pitch_table.cpp: the table of musical pitches ----

// Draws the table over the whole screen and waits for a key.
void pitch_table();

// ---- monitor_dials.cpp: the monitor grid ----

// The colour grid for adjusting the monitor (Alt/F7); the screen comes back.
void monitor_dials();
