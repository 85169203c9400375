// The reference terminal of the pc/ tests: libvterm as a terminal of any size
// that shows the PC screen somewhere on it, and what it must show for each PC
// cell, stated apart from the renderer: the glyph of code page 437, the colours
// (the terminal's 16, or the VGA palette in truecolor), and the monochrome
// adapter's bold, underline, reverse and blink. The renderer's tests feed it
// frames of their own; the frame check of a session feeds it everything a
// program sends to its terminal.
#pragma once

#include "pc/pc_parts.h"

#include <vterm.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace vterm_screen {

constexpr int rows = screen_rows;
constexpr int cols = screen_cols;

inline uint16_t cell(int code, int attr) {
    return static_cast<uint16_t>((attr << 8) | code);
}

// PC colour number to the terminal's 16-colour index (red and blue swap
// places, and so do cyan and brown/yellow).
inline constexpr int terminal_index[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
inline constexpr uint32_t vga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                     0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                     0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// What the emulator shows for a character of the VT100's line-drawing set
// (0x60-0x7E; libvterm draws <= and >= slanted); other characters show as
// themselves.
inline uint32_t line_drawing_picture(char c) {
    static const uint32_t pictures[] = {
        0x25C6, 0x2592, 0x2409, 0x240C, 0x240D, 0x240A, 0x00B0, 0x00B1, 0x2424, 0x240B, 0x2518,
        0x2510, 0x250C, 0x2514, 0x253C, 0x23BA, 0x23BB, 0x2500, 0x23BC, 0x23BD, 0x251C, 0x2524,
        0x2534, 0x252C, 0x2502, 0x2A7D, 0x2A7E, 0x03C0, 0x2260, 0x00A3, 0x00B7,
    };
    if (c < 0x60 || c > 0x7E) return static_cast<unsigned char>(c);
    return pictures[c - 0x60];
}

// The character the terminal shows for a code in the style.
inline uint32_t shown_char(int code, render_style style) {
    if (style.ascii == nullptr) return cp437_to_unicode(static_cast<uint8_t>(code));
    ascii_glyph g = style.ascii->glyph[code];
    return g.alternate ? line_drawing_picture(g.ch) : static_cast<unsigned char>(g.ch);
}

struct look {
    uint32_t ch;
    int fg, bg; // PC colour numbers; -1 the terminal's default
    bool bold, underline, blink, reverse;
};

inline look expected_look(uint16_t c, render_style style) {
    int code = c & 0xFF, attr = c >> 8;
    look l{};
    l.ch = shown_char(code, style);
    if (style.mono) {
        l.fg = l.bg = -1;
        if ((attr & 0x77) == 0) { // black on black: nothing at all
            l.ch = ' ';
            return l;
        }
        l.bold = (attr & 0x08) != 0;
        l.underline = (attr & 0x77) == 0x01;
        l.reverse = ((attr >> 4) & 7) == 7;
        l.blink = style.blink && (attr & 0x80);
        return l;
    }
    l.fg = attr & 0x0F;
    l.bg = (attr >> 4) & 0x07;
    if (attr & 0x80) {
        if (style.blink)
            l.blink = true;
        else
            l.bg += 8;
    }
    return l;
}

// libvterm with the screen's cells at (origin_row, origin_col), counting what
// it is asked to do outside them and every line it scrolls off.
struct emulator {
    VTerm* vt;
    VTermScreen* screen;
    VTermState* vstate;
    int term_rows, term_cols;
    int origin_row = 0, origin_col = 0;
    bool watch_outside = false; // damage outside the screen area is a fault
    int outside_damage = 0;
    int scrolled = 0;

    emulator(int r, int c, bool utf8 = true) : term_rows(r), term_cols(c) {
        vt = vterm_new(r, c);
        vterm_set_utf8(vt, utf8);
        screen = vterm_obtain_screen(vt);
        vstate = vterm_obtain_state(vt);
        static const VTermScreenCallbacks callbacks = {damage,  nullptr, nullptr,  nullptr,
                                                       nullptr, nullptr, pushline, nullptr};
        vterm_screen_set_callbacks(screen, &callbacks, this);
        vterm_screen_set_damage_merge(screen, VTERM_DAMAGE_CELL);
        // A program takes the alternate screen, as on xterm.
        vterm_screen_enable_altscreen(screen, 1);
        vterm_screen_reset(screen, 1);
    }
    ~emulator() { vterm_free(vt); }
    emulator(const emulator&) = delete;
    emulator& operator=(const emulator&) = delete;

    static int damage(VTermRect rect, void* user) {
        auto* e = static_cast<emulator*>(user);
        if (!e->watch_outside) return 1;
        if (rect.start_row < e->origin_row || rect.end_row > e->origin_row + rows ||
            rect.start_col < e->origin_col || rect.end_col > e->origin_col + cols) {
            e->outside_damage++;
        }
        return 1;
    }
    static int pushline(int, const VTermScreenCell*, void* user) {
        static_cast<emulator*>(user)->scrolled++;
        return 1;
    }

    void feed(const char* bytes, size_t count) {
        vterm_input_write(vt, bytes, count);
        vterm_screen_flush_damage(screen);
    }
    void feed(const std::string& bytes) { feed(bytes.data(), bytes.size()); }

    // A cell of the screen area.
    VTermScreenCell at(int r, int c) const {
        VTermScreenCell out;
        vterm_screen_get_cell(screen, VTermPos{origin_row + r, origin_col + c}, &out);
        return out;
    }
    // Where the cursor is, in screen coordinates.
    VTermPos cursor() const {
        VTermPos pos;
        vterm_state_get_cursorpos(vstate, &pos);
        return {pos.row - origin_row, pos.col - origin_col};
    }
    // The characters of a row of the screen area, a blank for an empty cell
    // and '?' for any beyond ASCII.
    std::string row_text(int r) const {
        std::string text;
        for (int c = 0; c < cols; c++) {
            uint32_t ch = at(r, c).chars[0];
            text += ch == 0 ? ' ' : ch < 0x80 ? static_cast<char>(ch) : '?';
        }
        return text;
    }
};

inline std::string colour_text(const VTermColor& c) {
    char buf[64];
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return "default";
    if (VTERM_COLOR_IS_INDEXED(&c)) {
        std::snprintf(buf, sizeof buf, "index %d", c.indexed.idx);
    } else {
        std::snprintf(buf, sizeof buf, "rgb %02X%02X%02X", c.rgb.red, c.rgb.green, c.rgb.blue);
    }
    return buf;
}

// The colour the renderer means for PC colour pc (-1 the default), as text to
// compare with what the emulator holds.
inline std::string wanted_colour_text(int pc, render_style style) {
    char buf[64];
    if (pc < 0) return "default";
    if (style.truecolor) {
        std::snprintf(buf, sizeof buf, "rgb %06X", vga[pc]);
    } else {
        std::snprintf(buf, sizeof buf, "index %d", terminal_index[pc]);
    }
    return buf;
}

// Whether the emulator's colour is the one the renderer means for PC colour
// pc: the terminal's default for -1, else the 16-colour index or, in
// truecolor, the VGA RGB value.
inline bool colour_is(const VTermColor& c, int pc, render_style style) {
    bool is_default = VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c);
    if (pc < 0) return is_default;
    if (is_default) return false;
    if (style.truecolor) {
        return VTERM_COLOR_IS_RGB(&c) &&
               uint32_t(c.rgb.red << 16 | c.rgb.green << 8 | c.rgb.blue) == vga[pc];
    }
    return VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == terminal_index[pc];
}

// Every cell of the screen area and the cursor as the PC shows them; returns
// the number of differences, the first few described in *report (a line each).
inline int differences(const emulator& e, const uint16_t* wanted, int cursor_row, int cursor_col,
                       render_style style, std::string* report) {
    int faults = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            look want = expected_look(wanted[r * cols + c], style);
            VTermScreenCell got = e.at(r, c);
            uint32_t ch = got.chars[0] == 0 ? ' ' : got.chars[0];
            bool same = ch == want.ch && colour_is(got.fg, want.fg, style) &&
                        colour_is(got.bg, want.bg, style) && got.attrs.bold == want.bold &&
                        (got.attrs.underline == 1) == want.underline &&
                        got.attrs.blink == want.blink && got.attrs.reverse == want.reverse;
            if (same || faults++ >= 5) continue;
            char line[400];
            std::snprintf(line, sizeof line,
                          "cell (%d,%d) 0x%04x: got U+%04X fg %s bg %s bold %d ul %d blink %d "
                          "rev %d; want U+%04X fg %s bg %s bold %d ul %d blink %d rev %d\n",
                          r, c, wanted[r * cols + c], static_cast<unsigned>(ch),
                          colour_text(got.fg).c_str(), colour_text(got.bg).c_str(), got.attrs.bold,
                          got.attrs.underline, got.attrs.blink, got.attrs.reverse,
                          static_cast<unsigned>(want.ch),
                          wanted_colour_text(want.fg, style).c_str(),
                          wanted_colour_text(want.bg, style).c_str(), want.bold, want.underline,
                          want.blink, want.reverse);
            *report += line;
        }
    }
    VTermPos pos = e.cursor();
    if (pos.row != cursor_row || pos.col != cursor_col) {
        faults++;
        *report += "cursor at (" + std::to_string(pos.row) + "," + std::to_string(pos.col) +
                   "), want (" + std::to_string(cursor_row) + "," + std::to_string(cursor_col) +
                   ")\n";
    }
    return faults;
}

} // namespace vterm_screen
