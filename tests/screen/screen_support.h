// Helpers shared by the screen kit and message tests: a known pattern in the
// video buffer, a copy of it to compare with, and the expected cells of a run.
#pragma once

#include "pc/fake/pc_fake.h"
#include "screen/screen.h"

#include "../support/screen_rows.h"
#include "../support/system_reset.h"

#include <array>
#include <string>

using cells = std::array<uint16_t, screen_cells>;

// A fresh system on a fake PC (VGA in mode 3), the display set up on it, and
// every cell holding a pattern that no painter writes (so any change shows).
inline void fresh_screen() {
    reset_system();
    display_setup();
    for (int i = 0; i < screen_cells; i++)
        video_ptr[i] = static_cast<uint16_t>(0x2A00 | ('a' + i % 26));
}

inline cells screen_copy() {
    cells copy;
    for (int i = 0; i < screen_cells; i++)
        copy[i] = video_ptr[i];
    return copy;
}

inline int cell_index(int row, int column) {
    return row * screen_cols + column;
}

// A string of `length` characters: 'A'..'Z' repeating.
inline std::string letters(int length) {
    std::string text;
    for (int i = 0; i < length; i++)
        text += static_cast<char>('A' + i % 26);
    return text;
}
