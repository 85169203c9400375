// Reading a screen back in tests, the same way for the fake screen and for a
// tmux capture: a row's text with its trailing blanks trimmed, a run of
// cells, whether the screen shows a text anywhere, and the cursor.
#pragma once

#include "pc/fake/pc_fake.h"

#include <gtest/gtest.h>

#include <string>

// The text without its trailing blanks (any of the characters in blanks).
inline std::string trim_right(std::string text, const char* blanks = " ") {
    size_t end = text.find_last_not_of(blanks);
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// ---- the fake screen (the buffer video_ptr shows) ----

// Row `row`, trailing blanks trimmed.
inline std::string row_text(int row) {
    return trim_right(fake_row(row));
}

// `length` cells of row `row` from `column`, as they stand.
inline std::string row_text(int row, int column, int length) {
    return fake_row(row).substr(column, length);
}

// Whether one of rows first..last holds the text.
inline bool rows_show(const std::string& text, int first, int last) {
    for (int r = first; r <= last; r++)
        if (fake_row(r).find(text) != std::string::npos) return true;
    return false;
}

inline bool screen_shows(const std::string& text) {
    return rows_show(text, 0, screen_rows - 1);
}

// The BIOS cursor is at (row, column); a failure names the caller's line.
inline void expect_cursor(int row, int column, const char* file = __builtin_FILE(),
                          int line = __builtin_LINE()) {
    int16_t r, c;
    bios_get_cursor(&r, &c);
    if (r != row || c != column)
        ADD_FAILURE_AT(file, line)
            << "cursor at (" << r << ", " << c << "), expected (" << row << ", " << column << ")";
}

// ---- a tmux capture (tests/terminal/tmux_screen.h: tmux_capture) ----

// Row `row` of the capture in UTF-8, trailing blanks trimmed.
template <class capture> std::string row_text(const capture& c, int row) {
    return trim_right(c.row_text(row));
}

// `length` cells of a captured row from `column`, one glyph a cell (the row's
// UTF-8 text has byte offsets that move after a frame character).
template <class capture> std::string row_text(const capture& c, int row, int column, int length) {
    std::string text;
    for (int i = column; i < column + length && i < c.cols; i++)
        text += c.at(row, i).glyph;
    return text;
}
