// What more than one screen of a drill draws: blank rows, a time in minutes
// and seconds, and the level's text on the title row between the module's
// title and the text at the right.
#include "drill_program/drill_program.h"

#include "screen/screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void blank_rows(int16_t first, int16_t last) {
    for (int16_t row = first; row <= last; row++)
        put_repeat(screen_cols, ' ', theme_body, row, 0);
}

void minutes_text(int32_t seconds, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%d min %02d s", seconds / 60, seconds % 60);
}

void put_level(const char* title, const char* level, int right_column) {
    constexpr int level_column = 36;
    int first = 1 + static_cast<int>(std::strlen(title)) + 1;
    int room = right_column - 1 - first;
    if (room <= 0) return;
    int length = static_cast<int>(std::strlen(level));
    if (length > room) length = room;
    int column = std::min(level_column, right_column - 1 - length);
    char shown[48];
    std::snprintf(shown, sizeof shown, "%.*s", length, level);
    put_text(shown, theme_body, title_row, static_cast<int16_t>(column));
}
