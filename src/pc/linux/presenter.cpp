// The presenter: shows the video buffer (the one video_ptr points at, the
// colour memory while it is null) on the terminal through the renderer, with
// the cursor at the BIOS cursor. Only changed cells are sent, one write a
// frame; the screen is centred on a larger terminal, a smaller one is asked to
// grow, and a resize repaints everything. Nothing is sent to a terminal that
// cannot show a screen. A program that replaced another starts from the
// picture the other left on the terminal, so its first frame changes only
// the cells that differ, with no blank screen in between.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The presenter's least interval between frames while the program polls.
constexpr int64_t tick_ms = 10;

render_state state;
int geometry_known; // 0: the terminal's size must be asked again
int too_small;      // 1: the terminal is smaller than the screen
int message_shown;  // 1: the enlarge message is on the terminal
int64_t last_tick_ms = -1000;
std::string frame;
int first_geometry = 1;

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

} // namespace

void presenter_show() {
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
    render_frame(&state, cells, row, col, style, &frame);
    if (!frame.empty()) terminal_write(frame.data(), frame.size());
}

void presenter_tick() {
    int64_t now = clock_ms();
    if (now - last_tick_ms < tick_ms) return;
    last_tick_ms = now;
    presenter_show();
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
