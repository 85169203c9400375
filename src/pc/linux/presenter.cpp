// The presenter: shows the video buffer (the one video_ptr points at, the
// colour memory while it is null) on the terminal through the renderer, with
// the cursor at the BIOS cursor. Only changed cells are sent, one write a
// frame; the screen is centred on a larger terminal, a smaller one is asked to
// grow, and a resize repaints everything. Nothing is sent to a terminal that
// cannot show a screen. A program that replaced another starts from the
// picture the other left on the terminal, so its first frame changes only
// the cells that differ, with no blank screen in between.
// Frames are sent when the program waits: at once before a wait for a key,
// and, while it polls or sleeps through a timed wait, at most one frame a
// display refresh, the last change always among them (the keyboard wakes for
// it). The first frame after a key goes at once, so that what the key did
// shows without waiting for the refresh. While a timed wait changes cells
// under a cursor that stays put, the cursor is not moved back after each
// frame, only once the cells stand still. A program that has not yet waited
// has sent no frame, so the first one shows a whole screen.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

render_state state;
int geometry_known; // 0: the terminal's size must be asked again
int too_small;      // 1: the terminal is smaller than the screen
int message_shown;  // 1: the enlarge message is on the terminal
int64_t last_frame_ms = -1000; // clock_ms() of the last frame sent
std::string frame;
int first_geometry = 1;
// The BIOS cursor the last frame that parked the terminal's cursor put it at;
// -1 when none has.
int parked_row = -1, parked_col = -1;

void read_geometry(int changed) {
    int rows = 0, cols = 0;
    terminal_size(&rows, &cols);
    if (rows == 0 || cols == 0) { // not a size we can ask: take the screen's
        rows = screen_rows;
        cols = screen_cols;
    }
    render_invalidate(&state);
    too_small = rows < screen_rows || cols < screen_cols;
    message_shown = 0;
    if (!too_small) {
        state.origin_row = (rows - screen_rows) / 2;
        state.origin_col = (cols - screen_cols) / 2;
    }
    geometry_known = 1;
    // The picture the replaced program left holds while the terminal has
    // kept its size.
    const hand_over_record* inherited = chain_inherited();
    if (first_geometry && !changed && !too_small && inherited != nullptr &&
        inherited->screen.valid && inherited->screen.origin_row == state.origin_row &&
        inherited->screen.origin_col == state.origin_col)
        state = inherited->screen;
    first_geometry = 0;
}

void show_enlarge_message() {
    int rows = 0, cols = 0;
    terminal_size(&rows, &cols);
    char text[160];
    std::snprintf(text, sizeof text,
                  "\033[0m\033[H\033[2J\033[?25h"
                  "Please enlarge this window to at least %d x %d\r\n(it is %d x %d now).",
                  screen_cols, screen_rows, cols, rows);
    terminal_write(text, std::strlen(text));
    message_shown = 1;
}

// The BIOS cursor as a frame puts it: always on the screen.
int clamped(int value, int size) {
    return value < 0 ? 0 : value >= size ? size - 1 : value;
}

// 1 when the terminal does not show what video memory and the cursor hold
// now (or its size or picture changed), so that a frame is still to come.
int picture_outdated() {
    if (!geometry_known || terminal_change_pending()) return 1;
    if (too_small) return !message_shown;
    if (!state.valid) return 1;
    int16_t row, col;
    bios_get_cursor(&row, &col);
    if (clamped(row, screen_rows) != state.cursor_row ||
        clamped(col, screen_cols) != state.cursor_col)
        return 1;
    return std::memcmp(state.cells, shown_video(), sizeof state.cells) != 0;
}

// A frame. A timed one that changes cells while the BIOS cursor stays where
// the last frame parked the terminal's leaves the cursor after the last cell
// written: the frame after it, with nothing left to draw, or the wait for a
// key parks it, so the cursor is where the BIOS says whenever the picture
// stands still.
void show(int timed) {
    const video_hardware* hardware = terminal_hardware();
    if (hardware->mode == video_mode_unknown) return;
    terminal_take();
    int changed = terminal_changed();
    if (changed || !geometry_known) read_geometry(changed);
    if (too_small) {
        if (!message_shown) show_enlarge_message();
        return;
    }

    const uint16_t* cells = shown_video();
    int16_t row, col;
    bios_get_cursor(&row, &col);
    render_style style = {hardware->mono, bios_blink(), hardware->truecolor,
                          terminal_ascii_charset()};
    // The renderer sends nothing for a picture the terminal already shows.
    frame.clear();
    int r = clamped(row, screen_rows), c = clamped(col, screen_cols);
    if (timed && state.valid && r == parked_row && c == parked_col &&
        std::memcmp(state.cells, cells, sizeof state.cells) != 0) {
        render_cells(&state, cells, style, &frame);
    } else {
        render_frame(&state, cells, row, col, style, &frame);
        parked_row = r;
        parked_col = c;
    }
    if (frame.empty()) return;
    terminal_write(frame.data(), frame.size());
    last_frame_ms = clock_ms();
}

} // namespace

void presenter_show() {
    show(0);
}

void presenter_tick() {
    if (clock_ms() - last_frame_ms < frame_interval_ms) return;
    show(1);
}

void presenter_key_taken() {
    last_frame_ms = -1000;
}

int64_t presenter_due_ms() {
    if (!terminal_is_raw() || terminal_hardware()->mode == video_mode_unknown) return -1;
    if (!picture_outdated()) return -1;
    int64_t due = last_frame_ms + frame_interval_ms;
    return due < 0 ? 0 : due;
}

void presenter_invalidate() {
    geometry_known = 0;
}

void presenter_hand_over(render_state* screen) {
    presenter_show();
    *screen = state;
    if (!geometry_known || too_small) screen->valid = 0;
}

int presenter_screen_hidden() {
    return too_small;
}
