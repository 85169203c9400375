// The text screen kit: cells, texts, fills and frames in the video buffer, the
// two full-screen save buffers, the display set-up and its colour roles, the
// screen themes of the form screens, the standard screen layouts and
// off-screen fills, timed pauses and tones, how the kit reports its own
// failures, the end of the program, and the reset of the kit's state.
#pragma once

#include "pc/pc.h"
#include "screen/program_state.h"

#include <cstdint>

// ---- primitives.cpp: cells, texts, fills, frames, the cursor, save buffers ----

extern uint16_t saved_screen[screen_cells];   // pop-ups
extern uint16_t saved_screen_2[screen_cells]; // score screens; the title canvas

void put_cell(uint8_t character, uint16_t attribute, int16_t row, int16_t column);
void put_text(const char* text, uint16_t attribute, int16_t row, int16_t column);
void put_repeat(int16_t count, uint8_t character, uint16_t attribute, int16_t row,
                int16_t column);
int16_t fill_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute);
int16_t frame_box(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute);
int16_t set_cursor(int16_t row, int16_t column);
void scr_save();
void scr_restore();
void scr_save_2();
void scr_restore_2();
// Both save buffers cleared, as at program start.
void reset_save_buffers();

// ---- display.cpp: display set-up and colour roles ----

// Colour roles: attribute x 256, set once by the colour scheme (col_07 also
// by every theme selection).
extern uint16_t col_07, col_7f, col_7f_2, col_cf, col_e1, col_e1_2, col_a0, col_8b, col_0b,
    col_0e, col_0f, col_1b, col_5f, col_5e, col_5d, col_8d, col_1e_2, col_1f_2, col_1b_2,
    col_de, col_df, col_6f, col_6e, col_6b, col_1e, col_1f;

// Every colour role once, in the order of their declaration: its name, the
// role itself and its attribute in the bright, colour and mono schemes. The
// schemes fill the roles from it; whatever names or clears every role walks it.
struct colour_role {
    const char* name;
    uint16_t* role;
    uint8_t bright;
    uint8_t colour;
    uint8_t mono;
};
constexpr int colour_role_count = 26;
extern const colour_role colour_role_table[colour_role_count];

// Three 30-byte text work buffers for number entry and display.
constexpr int work_str_size = 30;
extern char* work_str[3];

void display_setup();
// The colour roles back to 0 and the work buffers back to none, as at program
// start, before display_setup.
void reset_display_state();
void col_scheme_bright();
void col_scheme_colour();
void col_scheme_mono();
void blink_off();
void blink_on();

// ---- themes.cpp: the screen themes ----

// The current theme: body text, entry fields, notes (0 until the first
// selection); the title colour goes into col_07.
extern uint16_t theme_body;
extern uint16_t theme_field;
extern uint16_t theme_note;

// Copies theme 3 or 6 from the colour roles in force; returns the title
// colour. Any other number changes nothing.
uint16_t select_theme(int16_t number);
// No theme selected, as at program start.
void reset_themes();

// ---- layouts.cpp: standard screen layouts and off-screen fills ----

void scr_2ptr(uint16_t work_attribute);
void cls_sq(uint16_t attribute);
int16_t fan_sq(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t background,
               int16_t foreground, uint16_t character);

// ---- keys.cpp: one key read whole ----

// A key as one code: an ordinary key is its character code (1..255); an
// extended key is extended_key(scan), above 255, whatever the scan code.
constexpr int extended_key(int16_t scan) {
    return 256 + scan;
}
constexpr bool is_extended_key(int key) {
    return key >= 256;
}
constexpr int16_t scan_of(int key) {
    return static_cast<int16_t>(key - 256);
}
// Waits for a key and reads it whole (kb_read once, or twice for an extended key).
int read_key();

// ---- timing.cpp: the interval timer, timed pauses and tones ----

void timer_start(int32_t duration);
int16_t timer_done();
void timed_wait(int32_t duration);
void timed_pause(int32_t duration);
void tone(uint16_t hertz, int32_t duration);
// The time of day in milliseconds, in 64 bits, for whatever paces itself by
// the clock or counts time past the interval timer's reach.
int64_t time_of_day_ms();
// The interval timer as at program start: no interval started.
void reset_timer();

// ---- reports.cpp: the screen kit's own failures ----

// The error line and the terminal-error screen that the kit reports through;
// the messages layer sets them (attach_messages, called by every program
// first). While they are null, a report is one line on standard error, and a
// terminal error then ends the program with status 1.
extern void (*error_line_report)(const char* message);
extern void (*terminal_error_report)(const char* message);
void report_error_line(const char* message);
[[noreturn]] void report_terminal_error(const char* message);
// Neither report attached, as at program start.
void reset_reports();

// ---- program_end.cpp: the end of the program ----

// Restores the display (blink on, the video mode of the start) and ends the
// program with status 0.
[[noreturn]] void exit_program();
// The same with another status: a terminal error ends with 1.
[[noreturn]] void end_program(int status);

// ---- screen_state.cpp: the screen kit's state as at program start ----

// Every global of the screen kit back to its value at program start: the
// colour roles and work buffers, the save buffers, the themes, the interval
// timer, the reports (detached) and the program-wide switches of
// program_state.h (run code 0, insert on).
void reset_screen_state();
