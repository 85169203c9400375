// The renderer: exact bytes where they matter (moves, SGR changes, nothing
// for nothing, the switches in and out of the alternate set of a terminal
// that takes only ASCII), and single frames from a known picture and long
// random sequences of frames fed into a real terminal emulator (libvterm)
// that must then show every cell, colour, attribute and the cursor exactly
// as the PC would (or as near as ASCII and the line-drawing set come),
// without touching anything outside the screen area.
#include "vterm_screen.h"

#include "pc/pc_parts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using vterm_screen::cell;
using vterm_screen::cols;
using vterm_screen::emulator;
using vterm_screen::rows;

const render_style bright_bg = {0, 0, 0};
const render_style colour_blink = {0, 1, 0};
const render_style mono = {1, 1, 0};
const render_style mono_no_blink = {1, 0, 0};
const render_style truecolor_blink = {0, 1, 1};
const render_style truecolor_bright = {0, 0, 1};

// Every cell of the screen area and the cursor as the PC shows them; returns
// ---- terminals that take only ASCII ----

const char vt100_acsc[] = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

ascii_charset charset(const char* acsc, const char* smacs, const char* rmacs, const char* enacs) {
    ascii_charset set;
    ascii_charset_init(&set, acsc, smacs, rmacs, enacs);
    return set;
}
// The alternate set chosen with ESC ( 0 (xterm), or shifted in with SO once
// ESC ) 0 has made it G1 (screen, the Linux console); none at all.
const ascii_charset xterm_set = charset(vt100_acsc, "\x1b(0", "\x1b(B", nullptr);
const ascii_charset shifted_set = charset(vt100_acsc, "\x0e", "\x0f", "\x1b(B\x1b)0");
const ascii_charset plain_set = charset(nullptr, nullptr, nullptr, nullptr);

const render_style ascii_colour = {0, 1, 0, &xterm_set};
const render_style ascii_shifted = {0, 0, 0, &shifted_set};
const render_style ascii_mono = {1, 1, 0, &xterm_set};
const render_style ascii_plain = {0, 1, 1, &plain_set};


// the number of differences (the first few are reported).
int compare(const emulator& e, const uint16_t* wanted, int cursor_row, int cursor_col,
            render_style style, const char* where) {
    std::string report;
    int faults = vterm_screen::differences(e, wanted, cursor_row, cursor_col, style, &report);
    if (faults > 0) ADD_FAILURE() << where << ":\n" << report;
    return faults;
}

// Bytes below 128 only, and of the control bytes only ESC, the cursor moves
// CR, LF and BS, and those of the charset's switches.
bool only_ascii(const std::string& bytes, const ascii_charset& set) {
    std::string switches = std::string(set.enter) + set.leave;
    for (unsigned char b : bytes) {
        if (b >= 0x7F) return false;
        if (b < 0x20 && b != 0x1B && b != '\r' && b != '\n' && b != '\b' &&
            switches.find(static_cast<char>(b)) == std::string::npos)
            return false;
    }
    return true;
}

// No byte below 0x20 other than ESC and the cursor moves CR, LF and BS, and
// no DEL.
bool only_safe_controls(const std::string& bytes) {
    for (unsigned char b : bytes) {
        if ((b < 0x20 && b != 0x1B && b != '\r' && b != '\n' && b != '\b') || b == 0x7F)
            return false;
    }
    return true;
}

// The text of the output with CSI sequences and the cursor moves CR, LF and
// BS taken out.
std::string without_controls(const std::string& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\b') continue;
        if (bytes[i] == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            i += 2;
            while (i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E))
                i++;
            continue;
        }
        text += bytes[i];
    }
    return text;
}

// ---- exact bytes ----

struct change {
    int row, col;
    uint16_t value;
};

struct byte_case {
    const char* name;
    render_style style;
    int origin_row, origin_col;
    std::vector<change> changes;
    int cursor_row, cursor_col;
    const char* bytes;
};

// A blank light-grey-on-black screen, already on the terminal, cursor at (5, 10).
void start_blank(render_state* state, uint16_t* screen, render_style style, int origin_row,
                 int origin_col) {
    *state = render_state{};
    render_invalidate(state);
    state->origin_row = origin_row;
    state->origin_col = origin_col;
    for (int i = 0; i < rows * cols; i++)
        screen[i] = cell(' ', 0x07);
    std::string out;
    render_frame(state, screen, 5, 10, style, &out);
}

// One case from a blank picture: exactly its bytes, and then the state
// describes the new picture, so that the same frame again is silent.
void expect_bytes(const byte_case& c) {
    render_state state;
    uint16_t screen[rows * cols];
    start_blank(&state, screen, c.style, c.origin_row, c.origin_col);
    for (const change& ch : c.changes)
        screen[ch.row * cols + ch.col] = ch.value;
    std::string out;
    render_frame(&state, screen, c.cursor_row, c.cursor_col, c.style, &out);
    EXPECT_EQ(out, c.bytes) << c.name;
    std::string again;
    render_frame(&state, screen, c.cursor_row, c.cursor_col, c.style, &again);
    EXPECT_EQ(again, "") << c.name;
}

TEST(Renderer, ExactBytes) {
    const byte_case cases[] = {
        {"nothing changed", colour_blink, 0, 0, {}, 5, 10, ""},
        {"cursor right", colour_blink, 0, 0, {}, 5, 15, "\x1b[5C"},
        {"cursor left by backspace", colour_blink, 0, 0, {}, 5, 9, "\b"},
        {"cursor left by three backspaces", colour_blink, 0, 0, {}, 5, 7, "\b\b\b"},
        {"cursor left by four", colour_blink, 0, 0, {}, 5, 6, "\x1b[4D"},
        {"cursor down by line feeds", colour_blink, 0, 0, {}, 7, 10, "\n\n"},
        {"cursor down by four", colour_blink, 0, 0, {}, 9, 10, "\x1b[4B"},
        {"cursor up", colour_blink, 0, 0, {}, 1, 10, "\x1b[4A"},
        {"cursor home", colour_blink, 0, 0, {}, 0, 0, "\x1b[H"},
        {"cursor to line start", colour_blink, 0, 0, {}, 5, 0, "\r"},
        {"cursor far", colour_blink, 0, 0, {}, 20, 60, "\x1b[21;61H"},
        {"one step over an unchanged blank is rewritten", colour_blink, 0, 0, {}, 5, 11, " "},
        {"one cell, same attribute",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x07)}},
         10,
         21,
         "\x1b[11;21HA"},
        {"one cell, new attribute",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x1F)}},
         10,
         21,
         "\x1b[11;21H\x1b[97;44mA"},
        {"unchanged cell between two changed ones is rewritten",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x07)}, {10, 22, cell('B', 0x07)}},
         10,
         23,
         "\x1b[11;21HA B"},
        {"unchanged cell in another pen is jumped",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x1F)}, {10, 22, cell('B', 0x1F)}},
         10,
         23,
         "\x1b[11;21H\x1b[97;44mA\x1b[CB"},
        {"unchanged cell in the next cell's pen is rewritten in it",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x1F)}, {10, 22, cell('B', 0x07)}},
         10,
         23,
         "\x1b[11;21H\x1b[97;44mA\x1b[37;40m B"},
        {"far up to a low row by its absolute number",
         colour_blink,
         0,
         0,
         {{22, 10, cell('A', 0x07)}},
         1,
         11,
         "\x1b[17BA\x1b[2d"},
        {"far left to a low column by its absolute number",
         colour_blink,
         0,
         0,
         {{5, 60, cell('A', 0x07)}},
         5,
         2,
         "\x1b[50CA\x1b[3G"},
        {"a long gap is jumped",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x07)}, {10, 30, cell('B', 0x07)}},
         10,
         31,
         "\x1b[11;21HA\x1b[9CB"},
        {"next row by carriage return and line feed",
         colour_blink,
         0,
         0,
         {{10, 78, cell('A', 0x07)}, {11, 0, cell('B', 0x07)}},
         11,
         1,
         "\x1b[11;79HA\r\nB"},
        {"blink on",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x87)}},
         10,
         21,
         "\x1b[11;21H\x1b[5mA"},
        {"a reset when it is shorter",
         colour_blink,
         0,
         0,
         {{10, 20, cell('A', 0x9E)}, {10, 21, cell('B', 0x07)}},
         10,
         22,
         "\x1b[11;21H\x1b[93;44;5mA\x1b[0;37;40mB"},
        {"bright background",
         bright_bg,
         0,
         0,
         {{10, 20, cell('A', 0xC7)}},
         10,
         21,
         "\x1b[11;21H\x1b[101mA"},
        {"code 0 looks like a space", colour_blink, 0, 0, {{10, 20, cell(0, 0x07)}}, 5, 10, ""},
        {"glyph of a control code",
         colour_blink,
         0,
         0,
         {{10, 20, cell(0x1B, 0x07)}},
         10,
         21,
         "\x1b[11;21H\xe2\x86\x90"},
        {"truecolor",
         truecolor_blink,
         0,
         0,
         {{10, 20, cell('A', 0x1E)}},
         10,
         21,
         "\x1b[11;21H\x1b[38;2;255;255;85;48;2;0;0;170mA"},
        {"mono bold", mono, 0, 0, {{10, 20, cell('A', 0x0F)}}, 10, 21, "\x1b[11;21H\x1b[1mA"},
        {"mono bright underline",
         mono,
         0,
         0,
         {{10, 20, cell('A', 0x09)}},
         10,
         21,
         "\x1b[11;21H\x1b[1;4mA"},
        {"mono underline", mono, 0, 0, {{10, 20, cell('A', 0x01)}}, 10, 21, "\x1b[11;21H\x1b[4mA"},
        {"mono reverse", mono, 0, 0, {{10, 20, cell('A', 0x78)}}, 10, 21, "\x1b[11;21H\x1b[1;7mA"},
        {"mono reverse blinking",
         mono,
         0,
         0,
         {{10, 20, cell('A', 0xF8)}},
         10,
         21,
         "\x1b[11;21H\x1b[1;5;7mA"},
        {"mono black on black shows nothing", mono, 0, 0, {{10, 20, cell('A', 0x00)}}, 5, 10, ""},
        {"mono back to normal by reset",
         mono,
         0,
         0,
         {{10, 20, cell('A', 0x09)}, {10, 21, cell('B', 0x07)}},
         10,
         22,
         "\x1b[11;21H\x1b[1;4mA\x1b[mB"},
        {"origin offset",
         colour_blink,
         2,
         10,
         {{0, 0, cell('A', 0x07)}},
         5,
         10,
         "\x1b[3;11HA\x1b[8;21H"},
        {"bottom-right cell, then an absolute column",
         colour_blink,
         0,
         0,
         {{24, 79, cell('Z', 0x07)}},
         24,
         79,
         "\x1b[25;80HZ\x1b[80G"},
        {"after the last column only absolute column moves",
         colour_blink,
         0,
         0,
         {{10, 79, cell('Z', 0x07)}},
         10,
         78,
         "\x1b[11;80HZ\x1b[79G"},
    };
    for (const byte_case& c : cases)
        expect_bytes(c);
}

TEST(Renderer, InvalidStateClearsThenPaintsEverything) {
    struct {
        render_style style;
        const char* start;
    } cases[] = {
        {colour_blink, "\x1b[0;37;40m\x1b[2J\x1b[H"},
        {bright_bg, "\x1b[0;37;40m\x1b[2J\x1b[H"},
        {mono, "\x1b[m\x1b[2J\x1b[H"},
        {truecolor_blink, "\x1b[0;38;2;170;170;170;48;2;0;0;0m\x1b[2J\x1b[H"},
    };
    for (auto& c : cases) {
        uint16_t screen[rows * cols];
        for (int i = 0; i < rows * cols; i++)
            screen[i] = cell('a' + i % 26, 0x07);
        render_state state{};
        render_invalidate(&state);
        std::string out;
        render_frame(&state, screen, 0, 0, c.style, &out);
        ASSERT_EQ(out.compare(0, std::strlen(c.start), c.start), 0) << out.substr(0, 40);
        // Without its control sequences the output is every cell in order.
        std::string painted;
        for (int i = 0; i < rows * cols; i++)
            painted += static_cast<char>(screen[i] & 0xFF);
        EXPECT_EQ(without_controls(out), painted);

        // After render_invalidate the same picture is painted again.
        render_invalidate(&state);
        std::string again;
        render_frame(&state, screen, 0, 0, c.style, &again);
        EXPECT_EQ(again, out);
    }
}

TEST(Renderer, StyleChangeRepaints) {
    uint16_t screen[rows * cols];
    render_state state;
    start_blank(&state, screen, colour_blink, 0, 0);
    const render_style others[] = {bright_bg, mono, truecolor_blink, colour_blink};
    for (render_style style : others) {
        std::string out;
        render_frame(&state, screen, 5, 10, style, &out);
        EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
        EXPECT_GT(out.size(), size_t(rows * cols));
    }
}

TEST(Renderer, NeverARawControlByte) {
    const render_style styles[] = {bright_bg, colour_blink, mono, mono_no_blink, truecolor_blink};
    for (render_style style : styles) {
        uint16_t screen[rows * cols];
        for (int i = 0; i < rows * cols; i++)
            screen[i] = cell(i % 256, (i * 7) % 256);
        render_state state{};
        render_invalidate(&state);
        std::string out;
        render_frame(&state, screen, 3, 3, style, &out);
        EXPECT_TRUE(only_safe_controls(out));
        // Every code again, each one changing on its own in another attribute.
        for (int code = 0; code < 256; code++) {
            screen[(code * 13) % (rows * cols)] = cell(code, 255 - code);
            out.clear();
            render_frame(&state, screen, code % rows, code % cols, style, &out);
            EXPECT_TRUE(only_safe_controls(out)) << "code " << code;
        }
    }
}

// ---- one frame from a known picture, in a real terminal ----

// Text written into a screen from (row, col) in one attribute.
struct text_at {
    int row, col;
    const char* text;
    int attr;
};

void put_texts(uint16_t* screen, const std::vector<text_at>& texts) {
    for (const text_at& t : texts)
        for (int i = 0; t.text[i] != '\0'; i++)
            screen[t.row * cols + t.col + i] = cell(static_cast<unsigned char>(t.text[i]), t.attr);
}

// The terminal shows the picture before; the frame to after must leave it
// showing after, whatever the frame leaves out as unchanged.
struct frame_case {
    const char* name;
    render_style style;
    int blank_code, blank_attr; // the rest of both screens
    std::vector<text_at> before, after;
    int cursor_row, cursor_col; // after; before it is at (0, 0)
};

TEST(RendererInTerminal, OneFrameFromAKnownPicture) {
    const frame_case cases[] = {
        {"a wrong answer: the try, the clock and the hint in one frame",
         bright_bg,
         ' ',
         0x0F,
         {{20, 1, "Try 1 of 3", 0x0F}, {20, 58, "Time 0 min 02 s", 0x0F}, {11, 39, "1000", 0xE1}},
         {{20, 1, "Try 2 of 3", 0x0F},
          {20, 58, "Time 0 min 03 s", 0x0F},
          {11, 39, "    ", 0xE1},
          {21, 1, "Not yet - look again.", 0x1B}},
         11,
         39},
        {"a hint over cells of code 0, which show as blanks",
         colour_blink,
         0,
         0x0F,
         {{21, 0, " ", 0x0F}},
         {{21, 1, "Make a ten: 9 + 1 ...", 0x1B}},
         11,
         39},
        {"blanks whose background alone changes",
         colour_blink,
         ' ',
         0x0F,
         {},
         {{21, 0, "                    ", 0x1F}, {21, 1, "N", 0x1F}},
         21,
         2},
        {"the last column of a row, then the first cells of the next",
         colour_blink,
         ' ',
         0x0F,
         {},
         {{20, 79, "x", 0x0F}, {21, 0, " N", 0x1B}},
         21,
         2},
        {"monochrome: an attribute that looks the same, and one that does not",
         mono,
         ' ',
         0x07,
         {{21, 1, "Not yet - look again.", 0x07}},
         {{21, 1, "Not yet", 0x03}, {21, 9, "-", 0x0F}},
         21,
         0},
        {"bright backgrounds: blink bit off",
         bright_bg,
         ' ',
         0x07,
         {{21, 1, "Not yet", 0x17}},
         {{21, 1, "Not yet", 0x97}},
         21,
         0},
    };
    for (const frame_case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t before[rows * cols], after[rows * cols];
        for (int i = 0; i < rows * cols; i++)
            before[i] = after[i] = cell(c.blank_code, c.blank_attr);
        put_texts(before, c.before);
        put_texts(after, c.before);
        put_texts(after, c.after);
        emulator e(rows, cols);
        render_state state{};
        render_invalidate(&state);
        std::string out;
        render_frame(&state, before, 0, 0, c.style, &out);
        e.feed(out);
        ASSERT_EQ(compare(e, before, 0, 0, c.style, "before"), 0);
        out.clear();
        render_frame(&state, after, c.cursor_row, c.cursor_col, c.style, &out);
        e.feed(out);
        EXPECT_EQ(compare(e, after, c.cursor_row, c.cursor_col, c.style, "after"), 0);
        EXPECT_EQ(e.scrolled, 0);
    }
}

// ---- random sequences in a real terminal ----

struct geometry {
    int term_rows, term_cols, origin_row, origin_col;
};

struct frame_source {
    std::mt19937 rng;
    uint16_t screen[rows * cols];
    uint16_t saved[rows * cols];
    bool popup_open = false;
    int highlight = 0;
    int cursor_row = 0, cursor_col = 0;
    bool mono_attrs;

    frame_source(unsigned seed, bool mono_attrs) : rng(seed), mono_attrs(mono_attrs) {
        for (auto& c : screen)
            c = cell(' ', 0x07);
    }

    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    int attr() {
        static const int mono_set[] = {0x07, 0x0F, 0x09, 0x78, 0xF8, 0x00, 0x70, 0x01, 0x87};
        if (mono_attrs && pick(4) != 0) return mono_set[pick(9)];
        return pick(256);
    }

    void fill_row(int r, int c0, int c1, int code, int a) {
        for (int c = c0; c <= c1; c++)
            screen[r * cols + c] = cell(code, a);
    }

    void text(int r, int c, const char* s, int a) {
        for (; *s && c < cols; s++, c++)
            screen[r * cols + c] = cell(*s, a);
    }

    // The next frame: one of the kinds of change the system makes.
    void next() {
        switch (pick(8)) {
        case 0: // a whole new random screen
            for (auto& c : screen)
                c = static_cast<uint16_t>(rng());
            break;
        case 1: // a few random cells: a code, an attribute or both
        case 2:
            for (int n = 1 + pick(12); n > 0; n--) {
                uint16_t& c = screen[pick(rows * cols)];
                switch (pick(3)) {
                case 0:
                    c = cell(pick(256), c >> 8);
                    break;
                case 1:
                    c = cell(c & 0xFF, attr());
                    break;
                default:
                    c = cell(pick(256), attr());
                    break;
                }
            }
            break;
        case 3: { // a menu with a moving highlight
            int body = mono_attrs ? 0x07 : 0x1F, bar = mono_attrs ? 0x70 : 0x4E;
            for (int r = 3; r < 21; r++) {
                text(r, 4, "  Adding numbers up to twenty  ", r - 3 == highlight ? bar : body);
            }
            highlight = (highlight + (pick(2) ? 1 : 17)) % 18;
            break;
        }
        case 4: // a pop-up box, or putting back what it covered
            if (popup_open) {
                std::memcpy(screen, saved, sizeof screen);
                popup_open = false;
            } else {
                std::memcpy(saved, screen, sizeof screen);
                popup_open = true;
                int h = 3 + pick(10), w = 10 + pick(40);
                int top = pick(rows - h + 1), left = pick(cols - w + 1);
                int a = attr();
                for (int r = top; r < top + h; r++) {
                    bool edge = r == top || r == top + h - 1;
                    fill_row(r, left, left + w - 1, edge ? 0xCD : ' ', a);
                    if (!edge) {
                        screen[r * cols + left] = cell(0xBA, a);
                        screen[r * cols + left + w - 1] = cell(0xBA, a);
                    }
                }
                screen[top * cols + left] = cell(0xC9, a);
                screen[top * cols + left + w - 1] = cell(0xBB, a);
                screen[(top + h - 1) * cols + left] = cell(0xC8, a);
                screen[(top + h - 1) * cols + left + w - 1] = cell(0xBC, a);
                text(top + 1, left + 2, "Press any key", a);
            }
            break;
        case 5: { // text rewritten in one attribute with a few letters changed
            int r = pick(rows), c = pick(cols - 20), a = attr();
            for (int i = 0; i < 20; i++) {
                if (pick(3) == 0) screen[r * cols + c + i] = cell('a' + pick(26), a);
            }
            break;
        }
        case 6: // the corners and edges of the screen
            screen[rows * cols - 1] = cell(pick(256), attr());
            if (pick(2)) screen[pick(rows) * cols + cols - 1] = cell(pick(256), attr());
            if (pick(2)) screen[(rows - 1) * cols + pick(cols)] = cell(pick(256), attr());
            if (pick(2)) screen[0] = cell(pick(256), attr());
            break;
        default: // only the cursor moves
            break;
        }
        switch (pick(4)) {
        case 0:
            break; // the cursor stays
        case 1:
            cursor_row = rows - 1, cursor_col = cols - 1;
            break;
        default:
            cursor_row = pick(rows), cursor_col = pick(cols);
            break;
        }
    }
};

struct scheme {
    const char* name;
    render_style style;
};

const scheme schemes[] = {
    {"bright background", bright_bg},
    {"colour with blink", colour_blink},
    {"mono", mono},
    {"mono without blink", mono_no_blink},
    {"truecolor with blink", truecolor_blink},
    {"truecolor bright background", truecolor_bright},
};

const geometry geometries[] = {
    {25, 80, 0, 0},   // the terminal is the screen
    {30, 100, 2, 10}, // centred-ish on a larger terminal
    {30, 100, 5, 20}, // the screen in the bottom-right corner of the terminal
    {27, 81, 1, 0},   // one spare column at the right, a row above
};

void run_sequence(const scheme& s, const geometry& g, unsigned seed, int frames) {
    emulator e(g.term_rows, g.term_cols, s.style.ascii == nullptr);
    if (s.style.ascii != nullptr) e.feed(s.style.ascii->enable);
    e.origin_row = g.origin_row;
    e.origin_col = g.origin_col;
    render_state state{};
    render_invalidate(&state);
    state.origin_row = g.origin_row;
    state.origin_col = g.origin_col;
    frame_source source(seed, s.style.mono != 0);
    std::string out;
    out.reserve(1 << 16);
    for (int n = 0; n < frames; n++) {
        if (n > 0) source.next();
        out.clear();
        e.watch_outside = state.valid != 0;
        render_frame(&state, source.screen, source.cursor_row, source.cursor_col, s.style, &out);
        e.feed(out);
        std::string where = std::string(s.name) + " " + std::to_string(g.term_cols) + "x" +
                            std::to_string(g.term_rows) + " seed " + std::to_string(seed) +
                            " frame " + std::to_string(n);
        ASSERT_EQ(
            compare(e, source.screen, source.cursor_row, source.cursor_col, s.style, where.c_str()),
            0);
        ASSERT_EQ(e.outside_damage, 0) << where << ": wrote outside the screen area";
        ASSERT_EQ(e.scrolled, 0) << where << ": the terminal scrolled";
        ASSERT_TRUE(s.style.ascii ? only_ascii(out, *s.style.ascii) : only_safe_controls(out))
            << where;
    }
}

TEST(RendererInTerminal, RandomFramesEverySchemeAndGeometry) {
    unsigned seed = 1;
    for (const scheme& s : schemes) {
        for (const geometry& g : geometries)
            run_sequence(s, g, seed++, 150);
    }
}

// A screen of grey dots painted on the emulator, the cursor at (row, col).
void start_dotted(emulator& e, render_state* state, uint16_t* screen, int row, int col) {
    render_invalidate(state);
    for (int i = 0; i < rows * cols; i++)
        screen[i] = cell('.', 0x07);
    std::string out;
    render_frame(state, screen, row, col, colour_blink, &out);
    e.feed(out);
}

// The cells around the bottom-right corner on a terminal that is exactly the
// screen, where writing the last cell leaves the terminal waiting to wrap.
TEST(RendererInTerminal, BottomRightCellNeverScrolls) {
    emulator e(rows, cols);
    render_state state{};
    uint16_t screen[rows * cols];
    start_dotted(e, &state, screen, 24, 79);
    struct {
        int index;
        uint16_t value;
        int cursor_row, cursor_col;
    } steps[] = {
        {1999, cell('Z', 0x1E), 24, 79}, {1999, cell('Y', 0x1E), 0, 0},
        {1998, cell('X', 0x2F), 24, 79}, {1999, cell('W', 0x2F), 24, 78},
        {1979, cell('V', 0x07), 24, 0},  {1999, cell('U', 0x07), 23, 79},
        {1920, cell('T', 0x07), 24, 79}, {79, cell('S', 0x4F), 24, 79},
    };
    std::string out;
    for (auto& step : steps) {
        screen[step.index] = step.value;
        out.clear();
        render_frame(&state, screen, step.cursor_row, step.cursor_col, colour_blink, &out);
        e.feed(out);
        EXPECT_EQ(compare(e, screen, step.cursor_row, step.cursor_col, colour_blink, "corner"), 0);
    }
    EXPECT_EQ(e.scrolled, 0);
}

// Frames of cells only, as a reveal under a cursor that stays put sends them:
// the same cells as a whole frame, without the move back to the cursor, the
// terminal's cursor left after the last cell and the state saying so; a whole
// frame afterwards puts the cursor back with no cell sent again.
TEST(RendererInTerminal, CellsOnlyLeaveTheCursorAfterTheLastCell) {
    struct step {
        int index;
        uint16_t value;
    } steps[] = {
        {3 * cols + 10, cell('A', 0x1E)}, {3 * cols + 11, cell('B', 0x1E)},
        {12 * cols + 40, cell('C', 0x2F)}, {0, cell('D', 0x07)},
        {24 * cols + 79, cell('E', 0x4F)}, {24 * cols + 5, cell('F', 0x4F)},
    };
    emulator e(rows, cols);
    render_state state{};
    uint16_t screen[rows * cols];
    start_dotted(e, &state, screen, 5, 10);
    for (const step& s : steps) {
        screen[s.index] = s.value;
        render_state whole_state = state;
        std::string whole, cells_only;
        render_frame(&whole_state, screen, 5, 10, colour_blink, &whole);
        render_cells(&state, screen, colour_blink, &cells_only);
        EXPECT_LT(cells_only.size(), whole.size()) << s.index;
        EXPECT_EQ(whole.compare(0, cells_only.size(), cells_only), 0) << s.index;
        e.feed(cells_only);
        VTermPos at = e.cursor();
        int after = s.index % cols + 1;
        EXPECT_EQ(state.cursor_row, s.index / cols) << s.index;
        EXPECT_EQ(state.cursor_col, after < cols ? after : -1) << s.index;
        // Past the last column only the cells are known, not the cursor.
        int row = after < cols ? state.cursor_row : at.row;
        int col = after < cols ? state.cursor_col : at.col;
        EXPECT_EQ(compare(e, screen, row, col, colour_blink, "cells"), 0) << s.index;
    }
    std::string out;
    render_frame(&state, screen, 5, 10, colour_blink, &out);
    EXPECT_EQ(without_controls(out), "");
    e.feed(out);
    EXPECT_EQ(compare(e, screen, 5, 10, colour_blink, "parked"), 0);
    EXPECT_EQ(e.scrolled, 0);
}

// Switching schemes in the middle of a run repaints in the new one.
TEST(RendererInTerminal, SchemeChangesMidRun) {
    emulator e(30, 100);
    e.origin_row = 3;
    e.origin_col = 7;
    render_state state{};
    render_invalidate(&state);
    state.origin_row = 3;
    state.origin_col = 7;
    frame_source source(99, true);
    std::string out;
    for (int n = 0; n < 120; n++) {
        const scheme& s = schemes[(n / 10) % 6];
        source.next();
        out.clear();
        render_frame(&state, source.screen, source.cursor_row, source.cursor_col, s.style, &out);
        e.feed(out);
        ASSERT_EQ(compare(e, source.screen, source.cursor_row, source.cursor_col, s.style, s.name),
                  0)
            << "frame " << n;
    }
}

// The monochrome attributes the system uses look distinct from each other.
TEST(RendererInTerminal, MonoAttributesAreDistinct) {
    const int attrs[] = {0x07, 0x0F, 0x09, 0x78, 0xF8};
    emulator e(rows, cols);
    render_state state{};
    render_invalidate(&state);
    uint16_t screen[rows * cols];
    for (int i = 0; i < rows * cols; i++)
        screen[i] = cell(' ', 0x07);
    for (int i = 0; i < 5; i++)
        screen[i] = cell('A', attrs[i]);
    std::string out;
    render_frame(&state, screen, 24, 79, mono, &out);
    e.feed(out);
    EXPECT_EQ(compare(e, screen, 24, 79, mono, "mono"), 0);
    for (int i = 0; i < 5; i++) {
        for (int j = i + 1; j < 5; j++) {
            VTermScreenCell a = e.at(0, i), b = e.at(0, j);
            bool same = a.attrs.bold == b.attrs.bold && a.attrs.underline == b.attrs.underline &&
                        a.attrs.reverse == b.attrs.reverse && a.attrs.blink == b.attrs.blink;
            EXPECT_FALSE(same) << std::hex << attrs[i] << " and " << attrs[j];
        }
    }
}

// ---- a terminal that takes only ASCII ----

TEST(RendererAscii, ExactBytes) {
    const byte_case cases[] = {
        {"a double line from the alternate set",
         ascii_colour,
         0,
         0,
         {{10, 20, cell(0xCD, 0x07)}},
         10,
         21,
         "\x1b[11;21H\x1b(0q\x1b(B"},
        {"a run of line drawing in one switch",
         ascii_colour,
         0,
         0,
         {{10, 20, cell(0xC9, 0x07)}, {10, 21, cell(0xCD, 0x07)}, {10, 22, cell(0xBB, 0x07)}},
         10,
         23,
         "\x1b[11;21H\x1b(0lqk\x1b(B"},
        {"out of the set and back around plain text",
         ascii_colour,
         0,
         0,
         {{10, 20, cell(0xBA, 0x07)}, {10, 21, cell('A', 0x07)}, {10, 22, cell(0xBA, 0x07)}},
         10,
         23,
         "\x1b[11;21H\x1b(0x\x1b(BA\x1b(0x\x1b(B"},
        {"a cursor move keeps the set",
         ascii_colour,
         0,
         0,
         {{10, 20, cell(0xBA, 0x07)}, {10, 60, cell(0xBA, 0x07)}},
         10,
         61,
         "\x1b[11;21H\x1b(0x\x1b[39Cx\x1b(B"},
        {"a change of pen keeps the set",
         ascii_colour,
         0,
         0,
         {{10, 20, cell(0xCD, 0x07)}, {10, 21, cell(0xCD, 0x1F)}},
         10,
         22,
         "\x1b[11;21H\x1b(0q\x1b[97;44mq\x1b(B"},
        {"plain ASCII needs no switch",
         ascii_colour,
         0,
         0,
         {{10, 20, cell(0x82, 0x07)}, {10, 21, cell(0x10, 0x07)}, {10, 22, cell(0x18, 0x07)}},
         10,
         23,
         "\x1b[11;21He>^"},
        {"shifted in and out",
         ascii_shifted,
         0,
         0,
         {{10, 20, cell(0xC9, 0x07)}, {10, 21, cell(0xDB, 0x07)}, {10, 22, cell('A', 0x07)}},
         10,
         23,
         "\x1b[11;21H\x0ela\x0f"
         "A"},
        {"no alternate set",
         ascii_plain,
         0,
         0,
         {{10, 20, cell(0xC9, 0x07)}, {10, 21, cell(0xCD, 0x07)}, {10, 22, cell(0xDB, 0x07)}},
         10,
         23,
         "\x1b[11;21H+-#"},
        {"mono black on black is a plain blank",
         ascii_mono,
         0,
         0,
         {{10, 20, cell(0xCD, 0x00)}},
         5,
         10,
         ""},
    };
    for (const byte_case& c : cases)
        expect_bytes(c);
}

// Cells whose glyphs look the same send nothing; the same letter plain and
// from the alternate set are two glyphs.
TEST(RendererAscii, LookAlikesAndTheSameLetterFromTwoSets) {
    uint16_t screen[rows * cols];
    render_state state;
    start_blank(&state, screen, ascii_colour, 0, 0);
    struct {
        uint16_t value;
        bool sent;
        bool in_the_set;
    } steps[] = {
        {cell(0xCD, 0x07), true, true},   // ═ drawn as the line q
        {cell(0xC4, 0x07), false, false}, // ─ is the same line
        {cell('q', 0x07), true, false},   // the letter q is not
        {cell(0xCD, 0x07), true, true},   // and back to the line
    };
    for (auto& step : steps) {
        screen[10 * cols + 20] = step.value;
        std::string out;
        render_frame(&state, screen, 10, 21, ascii_colour, &out);
        EXPECT_EQ(!out.empty(), step.sent) << std::hex << step.value;
        EXPECT_EQ(out.find("\x1b(0q") != std::string::npos, step.in_the_set) << out;
        EXPECT_EQ(out.find('q') != std::string::npos, step.sent) << out;
    }
}

// A repaint starts in the normal set, whatever the terminal was left in; a
// picture drawn in UTF-8 is repainted in ASCII, one drawn in ASCII (as a
// hand-over records it) is kept.
TEST(RendererAscii, RepaintsAndStyleChanges) {
    uint16_t screen[rows * cols];
    for (int i = 0; i < rows * cols; i++)
        screen[i] = cell(i % 3 ? 'a' + i % 26 : 0xCD, 0x07);
    render_state state{};
    render_invalidate(&state);
    std::string out;
    render_frame(&state, screen, 0, 0, ascii_colour, &out);
    const std::string start = "\x1b[0;37;40m\x1b(B\x1b[2J\x1b[H\x1b(0q\x1b(Bbc\x1b(0q";
    EXPECT_EQ(out.compare(0, start.size(), start), 0) << out.substr(0, 40);

    render_state utf8;
    start_blank(&utf8, screen, colour_blink, 0, 0);
    out.clear();
    render_frame(&utf8, screen, 5, 10, ascii_colour, &out);
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);

    render_state handed;
    start_blank(&handed, screen, {0, 1, 0, &plain_set}, 0, 0);
    out.clear();
    render_frame(&handed, screen, 5, 10, ascii_colour, &out);
    EXPECT_EQ(out, "");
}

TEST(RendererAscii, NeverAByteAbove127) {
    for (render_style style : {ascii_colour, ascii_shifted, ascii_mono, ascii_plain}) {
        uint16_t screen[rows * cols];
        for (int i = 0; i < rows * cols; i++)
            screen[i] = cell(i % 256, (i * 7) % 256);
        render_state state{};
        render_invalidate(&state);
        std::string out;
        render_frame(&state, screen, 3, 3, style, &out);
        EXPECT_TRUE(only_ascii(out, *style.ascii));
        for (int code = 0; code < 256; code++) {
            screen[(code * 13) % (rows * cols)] = cell(code, 255 - code);
            out.clear();
            render_frame(&state, screen, code % rows, code % cols, style, &out);
            EXPECT_TRUE(only_ascii(out, *style.ascii)) << "code " << code;
        }
    }
}

const scheme ascii_schemes[] = {
    {"ASCII, the set chosen", ascii_colour},
    {"ASCII, the set shifted in", ascii_shifted},
    {"ASCII mono", ascii_mono},
    {"ASCII without a set", ascii_plain},
};

TEST(RendererAsciiInTerminal, RandomFramesEverySchemeAndGeometry) {
    unsigned seed = 1000;
    for (const scheme& s : ascii_schemes) {
        for (const geometry& g : geometries)
            run_sequence(s, g, seed++, 150);
    }
}

// From UTF-8 to ASCII and back in the middle of a run, on a terminal that
// takes both.
TEST(RendererAsciiInTerminal, CharsetChangesMidRun) {
    emulator e(rows, cols);
    e.feed(shifted_set.enable);
    render_state state{};
    render_invalidate(&state);
    frame_source source(7, false);
    // The same pens in both: only the charset changes.
    const scheme mixed[] = {{"UTF-8", bright_bg}, {"ASCII", ascii_shifted}};
    std::string out;
    for (int n = 0; n < 120; n++) {
        const scheme& s = mixed[(n / 10) % 2];
        source.next();
        out.clear();
        render_frame(&state, source.screen, source.cursor_row, source.cursor_col, s.style, &out);
        e.feed(out);
        ASSERT_EQ(compare(e, source.screen, source.cursor_row, source.cursor_col, s.style, s.name),
                  0)
            << "frame " << n;
    }
}

} // namespace
