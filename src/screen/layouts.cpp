// The standard screen layouts (the framed layout of
// the driver and profile screens, a whole-screen clear) and the filled
// rectangles of the off-screen canvas saved_screen_2 on which a picture is
// composed out of sight. Its messages name it 'lib_vid'.
#include "screen/screen.h"

namespace {

void layout_fill(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute) {
    if (fill_rect(top, left, bottom, right, attribute) != 0)
        report_terminal_error(" scr_2ptr()  in 'lib_vid'");
}

} // namespace

// Title bar, bands, a work area with one-column margins, bottom bar.
void scr_2ptr(uint16_t work_attribute) {
    layout_fill(0, 0, 0, last_column, col_7f);
    layout_fill(1, 0, 3, last_column, col_07);
    layout_fill(4, 0, 20, 0, col_07);
    layout_fill(4, last_column, 20, last_column, col_07);
    layout_fill(4, 1, 20, last_column - 1, work_attribute);
    layout_fill(21, 0, 23, last_column, col_07);
    layout_fill(last_row, 0, last_row, last_column, col_7f_2);
}

void cls_sq(uint16_t attribute) {
    if (fill_rect(0, 0, last_row, last_column, attribute) != 0)
        report_terminal_error(" cls_sq()  in 'lib_vid'");
}

int16_t fan_sq(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t background,
               int16_t foreground, uint16_t character) {
    if (top < 0 || left < 0 || bottom > last_row || right > last_column || bottom < top ||
        right < left)
        return -1;
    // Unsigned, so that negative colours fail the same check.
    if (static_cast<uint16_t>(background) > 15 || static_cast<uint16_t>(foreground) > 15)
        report_terminal_error("'fan_sq() in 'lib_vid'");
    uint16_t cell = static_cast<uint16_t>(background << 12 | foreground << 8 | character);
    for (int r = top; r <= bottom; r++)
        for (int c = left; c <= right; c++)
            saved_screen_2[r * screen_cols + c] = cell;
    return 0;
}
