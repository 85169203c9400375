// The text screen kit: cells, texts, fills and frames in the video buffer, the
// two full-screen save buffers, the display set-up and its colour roles, the
// standard screen layouts and off-screen fills, timed pauses and tones.
#pragma once

#include "pc/pc.h"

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

// ---- display.cpp: display set-up and colour roles ----

// Colour roles: attribute x 256, set once by the colour scheme (col_07 also
// by every theme selection).
extern uint16_t col_07, col_7f, col_7f_2, col_cf, col_e1, col_e1_2, col_a0, col_8b, col_0b,
    col_0e, col_0f, col_1b, col_5f, col_5e, col_5d, col_8d, col_1e_2, col_1f_2, col_1b_2,
    col_de, col_df, col_6f, col_6e, col_6b, col_1e, col_1f;

// Three 30-byte text work buffers for number entry and display.
constexpr int work_str_size = 30;
extern char* work_str[3];

void display_setup();
void col_scheme_bright();
void col_scheme_colour();
void col_scheme_mono();
void blink_off();
void blink_on();

// ---- lib_vid.cpp: standard screen layouts and off-screen fills ----

void scr_2ptr(uint16_t work_attribute);
void cls_sq(uint16_t attribute);
int16_t fan_sq(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t background,
               int16_t foreground, uint16_t character);

// ---- timing.cpp: the interval timer, timed pauses and tones ----

void timer_start(int32_t duration);
int16_t timer_done();
void timed_wait(int32_t duration);
void timed_pause(int32_t duration);
void tone(uint16_t hertz, int32_t duration);
