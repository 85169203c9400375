// Video memory and the video BIOS on a terminal: the colour and monochrome
// buffers, video_ptr, the hardware cursor, the blink bit, the equipment word
// and the video configuration, all as the terminal's display gives them. As
// on the PC, video memory, the cursor and the blink bit outlive a program:
// the program that replaced another starts with the picture the other left.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"

uint16_t video_colour_memory[screen_cells];
uint16_t video_mono_memory[screen_cells];
uint16_t* video_ptr;

namespace {

int16_t cursor_row, cursor_col;
int16_t blink_bit = 1; // the PC starts with blink

} // namespace

void bios_set_cursor(int16_t row, int16_t column) {
    cursor_row = row;
    cursor_col = column;
}

void bios_get_cursor(int16_t* row, int16_t* column) {
    *row = cursor_row;
    *column = cursor_col;
}

void bios_set_blink(int16_t blink) {
    blink_bit = blink ? 1 : 0;
}

int16_t bios_blink() {
    return blink_bit;
}

uint16_t bios_equipment_word() {
    return terminal_hardware()->equipment;
}

// The terminal is always in the mode it started in; taking it over is what
// makes it ours to draw on.
void video_reset_mode() {
    terminal_take();
    presenter_invalidate();
}

void video_inherit(const render_state* screen) {
    if (!screen->valid) return;
    for (int i = 0; i < screen_cells; i++)
        video_colour_memory[i] = video_mono_memory[i] = screen->cells[i];
    if (screen->cursor_row >= 0 && screen->cursor_col >= 0)
        bios_set_cursor(static_cast<int16_t>(screen->cursor_row),
                        static_cast<int16_t>(screen->cursor_col));
    blink_bit = screen->style.blink ? 1 : 0;
}

void video_get_config(video_config* config) {
    terminal_take();
    const video_hardware* hardware = terminal_hardware();
    config->mode = hardware->mode;
    config->adapter = hardware->adapter;
}
