// Screen primitives: every cell the system shows is stored here, straight into
// the video buffer that video_ptr points at. Owns the text advance rule, the
// bounds of the rectangle painters, the hardware cursor call and the two
// full-screen save buffers.
#include "screen/screen.h"

uint16_t saved_screen[screen_cells];
uint16_t saved_screen_2[screen_cells];

// Cell = character code (zero-extended) OR attribute word.
void put_cell(uint8_t character, uint16_t attribute, int16_t row, int16_t column) {
    video_ptr[row * screen_cols + column] = static_cast<uint16_t>(character | attribute);
}

namespace {

// After each character of a run: one column on; past column 78 the run goes
// on at column 1 of the next row (columns 79 and 0 hold the frame of most
// screens), and it never wraps into row 24. Returns 0 when the run must stop.
int advance(int* row, int* column) {
    *column += 1;
    if (*column >= screen_cols - 1) {
        *column = 1;
        *row += 1;
        if (*row >= screen_rows - 1) return 0;
    }
    return 1;
}

} // namespace

void put_text(const char* text, uint16_t attribute, int16_t row, int16_t column) {
    int r = row;
    int c = column;
    for (const char* p = text; *p; p++) {
        put_cell(static_cast<uint8_t>(*p), attribute, static_cast<int16_t>(r),
                 static_cast<int16_t>(c));
        if (!advance(&r, &c)) return;
    }
}

void put_repeat(int16_t count, uint8_t character, uint16_t attribute, int16_t row, int16_t column) {
    int r = row;
    int c = column;
    for (int i = 0; i < count; i++) {
        put_cell(character, attribute, static_cast<int16_t>(r), static_cast<int16_t>(c));
        if (!advance(&r, &c)) return;
    }
}

int16_t fill_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute) {
    if (top < 0 || left < 0 || bottom > last_row || right > last_column || bottom < top ||
        right < left)
        return -1;
    for (int r = top; r <= bottom; r++)
        for (int c = left; c <= right; c++)
            video_ptr[r * screen_cols + c] = attribute;
    return 0;
}

int16_t frame_box(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute) {
    if (top < 0 || left < 0 || bottom > last_row || right > last_column || top + 1 >= bottom ||
        left + 1 >= right)
        return -1;
    put_cell(201, attribute, top, left);
    put_cell(187, attribute, top, right);
    put_cell(200, attribute, bottom, left);
    put_cell(188, attribute, bottom, right);
    for (int c = left + 1; c <= right - 1; c++) {
        put_cell(205, attribute, top, static_cast<int16_t>(c));
        put_cell(205, attribute, bottom, static_cast<int16_t>(c));
    }
    for (int r = top + 1; r <= bottom - 1; r++) {
        put_cell(186, attribute, static_cast<int16_t>(r), left);
        put_cell(186, attribute, static_cast<int16_t>(r), right);
    }
    return 0;
}

int16_t set_cursor(int16_t row, int16_t column) {
    if (row < 0 || column < 0 || row > last_row || column > last_column) return -1;
    bios_set_cursor(row, column);
    return 0;
}

namespace {

void copy_cells(uint16_t* to, const uint16_t* from) {
    for (int i = 0; i < screen_cells; i++)
        to[i] = from[i];
}

} // namespace

void scr_save() {
    copy_cells(saved_screen, video_ptr);
}
void scr_restore() {
    copy_cells(video_ptr, saved_screen);
}
void scr_save_2() {
    copy_cells(saved_screen_2, video_ptr);
}
void scr_restore_2() {
    copy_cells(video_ptr, saved_screen_2);
}

void reset_save_buffers() {
    for (int i = 0; i < screen_cells; i++) {
        saved_screen[i] = 0;
        saved_screen_2[i] = 0;
    }
}
