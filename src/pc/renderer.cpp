// The renderer: turns the 2000 cells of the PC screen into the bytes that make
// a terminal show them. It owns the mapping of PC attributes to terminal pens
// (16 colours, the exact VGA palette, or the monochrome adapter's bold,
// underline, reverse and blink), the glyphs in UTF-8 or, for a terminal that
// takes only ASCII, with the switches in and out of its alternate set, the
// choice of the cheapest cursor move between changed cells, and the shortest
// SGR change between two pens. It knows nothing of the OS: the caller writes
// what it appends in one go.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

constexpr int rows = 25;
constexpr int cols = 80;
constexpr int cells = rows * cols;

// ---- glyphs ----

struct glyph {
    uint8_t len;
    uint8_t alternate; // 1: shown from the terminal's alternate set
    char bytes[4];
};

struct glyph_table {
    glyph g[256];
    glyph_table() {
        for (int code = 0; code < 256; code++) {
            g[code].len =
                static_cast<uint8_t>(cp437_to_utf8(static_cast<uint8_t>(code), g[code].bytes));
            g[code].alternate = 0;
        }
    }
};

const glyph* glyphs() {
    static const glyph_table table;
    return table.g;
}

// The glyphs of a terminal that takes only ASCII, one byte each.
void fill_ascii_glyphs(glyph* g, const ascii_charset* set) {
    for (int code = 0; code < 256; code++) {
        g[code] = glyph{1, set->glyph[code].alternate, {set->glyph[code].ch, 0, 0, 0}};
    }
}

// ---- pens: what the terminal is asked to show for an attribute ----

// The VGA text palette, for terminals that take 24-bit colours.
const uint8_t vga_rgb[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// A pen packs what one SGR state shows. Colour: foreground in bits 0-3,
// background in bits 4-7, blink in bit 8. Monochrome: the flags below.
constexpr int pen_colour_blink = 0x100;
constexpr int mono_bold = 1, mono_underline = 2, mono_reverse = 4, mono_blink = 8;

// A monochrome attribute that shows nothing at all (black on black).
int mono_blank(int attr) {
    return (attr & 0x77) == 0;
}

int pen_of(int attr, render_style style) {
    if (style.mono) {
        if (mono_blank(attr)) return 0;
        int pen = 0;
        if (attr & 0x08) pen |= mono_bold;
        if ((attr & 0x77) == 0x01) pen |= mono_underline;
        if ((attr & 0x70) == 0x70) pen |= mono_reverse;
        if (style.blink && (attr & 0x80)) pen |= mono_blink;
        return pen;
    }
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & (style.blink ? 0x07 : 0x0F);
    int pen = fg | bg << 4;
    if (style.blink && (attr & 0x80)) pen |= pen_colour_blink;
    return pen;
}

// The pens of all 256 attributes for each way of showing them. A pen depends
// only on mono and blink, so the four tables are built once and a frame just
// picks its own.
struct pen_tables {
    int pen[4][256];
    pen_tables() {
        for (int kind = 0; kind < 4; kind++) {
            render_style style = {kind >> 1, kind & 1, 0};
            for (int attr = 0; attr < 256; attr++)
                pen[kind][attr] = pen_of(attr, style);
        }
    }
};

const int* pens_of(render_style style) {
    static const pen_tables tables;
    return tables.pen[(style.mono != 0) << 1 | (style.blink != 0)];
}

// ---- small writers into a stack buffer ----

int put_num(char* p, int n) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (int i = 0; i < count; i++)
        p[i] = digits[count - 1 - i];
    return count;
}

int put_str(char* p, const char* s) {
    int n = static_cast<int>(std::strlen(s));
    std::memcpy(p, s, n);
    return n;
}

// One colour parameter: 30-37 / 90-97 for a foreground, 40-47 / 100-107 for
// a background, or 38;2;r;g;b / 48;2;r;g;b in truecolor.
int format_colour(char* p, int colour, int background, int truecolor) {
    if (truecolor) {
        int n = put_str(p, background ? "48;2;" : "38;2;");
        n += put_num(p + n, vga_rgb[colour][0]);
        p[n++] = ';';
        n += put_num(p + n, vga_rgb[colour][1]);
        p[n++] = ';';
        n += put_num(p + n, vga_rgb[colour][2]);
        return n;
    }
    int base = colour < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
    return put_num(p, base + ansi_colour(colour & 7));
}

// Every colour parameter, formatted once: SGR changes are put together from
// these instead of printing numbers on each change of pen.
struct colour_param {
    uint8_t len;
    char text[23];
};

struct colour_params {
    colour_param param[2][2][16]; // [truecolor][background][colour]
    colour_params() {
        for (int truecolor = 0; truecolor < 2; truecolor++)
            for (int background = 0; background < 2; background++)
                for (int colour = 0; colour < 16; colour++) {
                    colour_param& c = param[truecolor][background][colour];
                    c.len =
                        static_cast<uint8_t>(format_colour(c.text, colour, background, truecolor));
                }
    }
};

int put_colour(char* p, int colour, int background, render_style style) {
    static const colour_params params;
    const colour_param& c = params.param[style.truecolor != 0][background][colour];
    std::memcpy(p, c.text, c.len);
    return c.len;
}

// Adds one parameter to an SGR list under construction.
int put_param(char* p, int n, const char* text) {
    if (n > 2) p[n++] = ';';
    return n + put_str(p + n, text);
}

// SGR from the reset state ("0") to pen.
int sgr_full(char* p, int pen, render_style style) {
    int n = put_str(p, "\x1b[");
    if (style.mono) {
        if (pen == 0) return n + put_str(p + n, "m");
        n += put_str(p + n, "0");
        if (pen & mono_bold) n = put_param(p, n, "1");
        if (pen & mono_underline) n = put_param(p, n, "4");
        if (pen & mono_blink) n = put_param(p, n, "5");
        if (pen & mono_reverse) n = put_param(p, n, "7");
    } else {
        n += put_str(p + n, "0;");
        n += put_colour(p + n, pen & 0x0F, 0, style);
        p[n++] = ';';
        n += put_colour(p + n, (pen >> 4) & 0x0F, 1, style);
        if (pen & pen_colour_blink) n = put_param(p, n, "5");
    }
    p[n++] = 'm';
    return n;
}

// SGR that changes only what differs between the two pens.
int sgr_delta(char* p, int from, int to, render_style style) {
    int n = put_str(p, "\x1b[");
    if (style.mono) {
        int diff = from ^ to;
        if (diff & mono_bold) n = put_param(p, n, to & mono_bold ? "1" : "22");
        if (diff & mono_underline) n = put_param(p, n, to & mono_underline ? "4" : "24");
        if (diff & mono_blink) n = put_param(p, n, to & mono_blink ? "5" : "25");
        if (diff & mono_reverse) n = put_param(p, n, to & mono_reverse ? "7" : "27");
    } else {
        if ((from ^ to) & 0x0F) {
            if (n > 2) p[n++] = ';';
            n += put_colour(p + n, to & 0x0F, 0, style);
        }
        if ((from ^ to) & 0xF0) {
            if (n > 2) p[n++] = ';';
            n += put_colour(p + n, (to >> 4) & 0x0F, 1, style);
        }
        if ((from ^ to) & pen_colour_blink) {
            n = put_param(p, n, to & pen_colour_blink ? "5" : "25");
        }
    }
    p[n++] = 'm';
    return n;
}

// ---- cursor moves ----

// ESC [ n final, with the count left out when it is 1.
int put_csi(char* p, int count, char final) {
    int n = put_str(p, "\x1b[");
    if (count != 1) n += put_num(p + n, count);
    p[n++] = final;
    return n;
}

// CUP to a 1-based terminal position, leaving out the parts that are 1.
int put_cup(char* p, int row, int col) {
    int n = put_str(p, "\x1b[");
    if (row != 1 || col != 1) n += put_num(p + n, row);
    if (col != 1) {
        p[n++] = ';';
        n += put_num(p + n, col);
    }
    p[n++] = 'H';
    return n;
}

// A move by count steps: the byte of one step count times, or the CSI
// sequence with that count when it is shorter.
// In raw mode (no output processing) a line feed moves down a row, and a
// backspace left a column, both keeping the other coordinate; the moves
// never go past the screen's last row or first column.
int put_repeat_or_csi(char* p, int count, char byte, char final) {
    char sequence[16];
    int n = put_csi(sequence, count, final);
    if (count < n) {
        std::memset(p, byte, count);
        return count;
    }
    std::memcpy(p, sequence, n);
    return n;
}

// A change of row that keeps the column: line feeds or CUD down, CUU up, by
// the distance, or VPA to the absolute terminal row when that is shorter.
int put_row_move(char* p, int from_row, int to_row, int origin_row) {
    if (to_row == from_row) return 0;
    char relative[16];
    int n = to_row > from_row ? put_repeat_or_csi(relative, to_row - from_row, '\n', 'B')
                              : put_csi(relative, from_row - to_row, 'A');
    int absolute = put_csi(p, origin_row + to_row + 1, 'd');
    if (n <= absolute) {
        std::memcpy(p, relative, n);
        return n;
    }
    return absolute;
}

// The bytes of one frame, gathered on the stack and handed to the caller's
// string in a few large appends instead of one per glyph or sequence.
struct output {
    std::string* dest;
    int n;
    char buf[4096];

    void put(const char* bytes, int len) {
        if (n + len > static_cast<int>(sizeof buf)) flush();
        std::memcpy(buf + n, bytes, len);
        n += len;
    }
    // All four bytes are copied, so that the copy has a fixed size; only the
    // glyph's own count is kept.
    void put_glyph(const glyph& g) {
        if (n + static_cast<int>(sizeof g.bytes) > static_cast<int>(sizeof buf)) flush();
        std::memcpy(buf + n, g.bytes, sizeof g.bytes);
        n += g.len;
    }
    void flush() {
        dest->append(buf, n);
        n = 0;
    }
};

// Everything one frame works with.
struct frame {
    render_state* state;
    const uint16_t* wanted;
    render_style style;
    output out;
    const glyph* glyphs;
    const int* pen; // pen of each attribute in this style
    int row, col;   // the terminal's cursor in screen coordinates; -1 unknown
    int cur_pen;    // pen in force; -1 unknown
    int cur_attr;   // an attribute with that pen
    int alternate;  // 1: the terminal is in its alternate set
    // The glyphs of the style's ASCII charset, when it has one.
    glyph ascii_glyphs[256];
};

// The glyph a cell shows: blank for a monochrome black-on-black cell.
const glyph& glyph_of(const frame& f, uint16_t cell) {
    if (f.style.mono && mono_blank(cell >> 8)) return f.glyphs[0x20];
    return f.glyphs[cell & 0xFF];
}

// Whether two cells look the same on the terminal.
bool looks_same(const frame& f, uint16_t a, uint16_t b) {
    if (a == b) return true;
    if (f.pen[a >> 8] != f.pen[b >> 8]) return false;
    const glyph& ga = glyph_of(f, a);
    const glyph& gb = glyph_of(f, b);
    return ga.len == gb.len && ga.alternate == gb.alternate &&
           std::memcmp(ga.bytes, gb.bytes, ga.len) == 0;
}

void set_pen(frame& f, int attr) {
    int pen = f.pen[attr];
    if (pen == f.cur_pen) return;
    char buf[64];
    int n = sgr_full(buf, pen, f.style);
    if (f.cur_pen >= 0) {
        char delta[64];
        int d = sgr_delta(delta, f.cur_pen, pen, f.style);
        if (d < n) {
            std::memcpy(buf, delta, d);
            n = d;
        }
    }
    f.out.put(buf, n);
    f.cur_pen = pen;
    f.cur_attr = attr;
}

// Into or out of the alternate set of an ASCII charset.
void switch_set(frame& f, int alternate) {
    const char* sequence = alternate ? f.style.ascii->enter : f.style.ascii->leave;
    f.out.put(sequence, static_cast<int>(std::strlen(sequence)));
    f.alternate = alternate;
}

void put_glyph(frame& f, uint16_t cell) {
    const glyph& g = glyph_of(f, cell);
    if (g.alternate != f.alternate) switch_set(f, g.alternate);
    f.out.put_glyph(g);
    // After the last column the cursor is either past the screen or, at the
    // terminal's right edge, waiting to wrap: only an absolute column move is
    // safe from there.
    f.col = f.col + 1 < cols ? f.col + 1 : -1;
}

// The bytes of rewriting the unchanged cells from the cursor up to col on the
// same row, or -1 when that cannot be done in one pen (the pen in force, or
// the pen of the cell at col, which then gets set first) or costs more than
// limit. *pen_attr receives the attribute whose pen the run needs.
int rewrite_cost(const frame& f, int row, int col, int limit, int target_attr, int* pen_attr) {
    if (!f.state->valid || f.row != row || f.col < 0 || f.col >= col) return -1;
    const uint16_t* line = f.wanted + row * cols;
    int pen = f.pen[line[f.col] >> 8];
    if (pen == f.cur_pen) {
        *pen_attr = f.cur_attr;
    } else if (pen == f.pen[target_attr]) {
        *pen_attr = target_attr;
    } else {
        return -1;
    }
    int cost = 0;
    for (int c = f.col; c < col; c++) {
        if (f.pen[line[c] >> 8] != pen) return -1;
        cost += glyph_of(f, line[c]).len;
        if (cost > limit) return -1;
    }
    return cost;
}

// Brings the cursor to (row, col) in the fewest bytes: an absolute CUP,
// relative moves, a carriage return with relative moves, or writing over the
// cells in between again. target_attr is the attribute of the cell to be
// written there (-1 for none).
// Keeps the move in buf when it is shorter than the best one so far.
void keep_shorter(char* best, int* best_n, const char* buf, int n) {
    if (n < *best_n) {
        std::memcpy(best, buf, n);
        *best_n = n;
    }
}

void move_to(frame& f, int row, int col, int target_attr) {
    if (f.row == row && f.col == col) return;
    const render_state& s = *f.state;
    char best[32], buf[32];
    int best_n = put_cup(best, s.origin_row + row + 1, s.origin_col + col + 1);
    if (f.row >= 0) {
        if (f.col >= 0) {
            int n = put_row_move(buf, f.row, row, s.origin_row);
            if (col > f.col) n += put_csi(buf + n, col - f.col, 'C');
            if (col < f.col) n += put_repeat_or_csi(buf + n, f.col - col, '\b', 'D');
            keep_shorter(best, &best_n, buf, n);
        }
        // The absolute column moves, which are also the only safe ones when
        // the column is unknown: a carriage return and a move right, or CHA.
        int n = put_str(buf, "\r");
        n += put_row_move(buf + n, f.row, row, s.origin_row);
        if (s.origin_col + col > 0) n += put_csi(buf + n, s.origin_col + col, 'C');
        keep_shorter(best, &best_n, buf, n);
        n = put_row_move(buf, f.row, row, s.origin_row);
        n += put_csi(buf + n, s.origin_col + col + 1, 'G');
        keep_shorter(best, &best_n, buf, n);
    }
    int pen_attr = 0;
    int attr = target_attr >= 0 ? target_attr : f.cur_attr;
    if (attr >= 0 && rewrite_cost(f, row, col, best_n, attr, &pen_attr) >= 0) {
        set_pen(f, pen_attr);
        const uint16_t* line = f.wanted + row * cols;
        for (int c = f.col; c < col; c++)
            put_glyph(f, line[c]);
        return;
    }
    f.out.put(best, best_n);
    f.row = row;
    f.col = col;
}

bool same_style(render_style a, render_style b) {
    return a.mono == b.mono && a.blink == b.blink && a.truecolor == b.truecolor &&
           (a.ascii == nullptr) == (b.ascii == nullptr);
}

// The first index from i on, before end, where the cells of a and b differ
// in value; end when none does. Unchanged stretches are passed 16 cells at a
// time, as four 64-bit words.
int next_difference(const uint16_t* a, const uint16_t* b, int i, int end) {
    constexpr int block = 16;
    for (; i + block <= end; i += block) {
        uint64_t diff = 0;
        for (int k = 0; k < block; k += 4) {
            uint64_t wa, wb;
            std::memcpy(&wa, a + i + k, sizeof wa);
            std::memcpy(&wb, b + i + k, sizeof wb);
            diff |= wa ^ wb;
        }
        if (diff != 0) break;
    }
    for (; i < end; i++) {
        if (a[i] != b[i]) return i;
    }
    return end;
}

// Writes one cell that is to change: the cursor there, its pen, its glyph.
void draw_cell(frame& f, int index) {
    uint16_t cell = f.wanted[index];
    int attr = cell >> 8;
    int row = index / cols, col = index % cols;
    if (f.row != row || f.col != col) move_to(f, row, col, attr);
    set_pen(f, attr);
    put_glyph(f, cell);
}

} // namespace

void render_invalidate(render_state* state) {
    state->valid = 0;
    state->cursor_row = -1;
    state->cursor_col = -1;
    state->attr = -1;
}

namespace {

// Sends the changed cells of wanted (all of them when state is not valid)
// into f, leaving the terminal's cursor after the last one.
void draw_changes(frame& f, render_state* state, const uint16_t* wanted, render_style style,
                  std::string* out) {
    if (!same_style(state->style, style)) render_invalidate(state);

    f.state = state;
    f.wanted = wanted;
    f.style = style;
    f.out.dest = out;
    f.out.n = 0;
    f.glyphs = glyphs();
    if (style.ascii != nullptr) {
        fill_ascii_glyphs(f.ascii_glyphs, style.ascii);
        f.glyphs = f.ascii_glyphs;
    }
    f.pen = pens_of(style);
    f.alternate = 0; // every frame leaves the terminal in its normal set

    if (!state->valid) {
        render_invalidate(state);
        // A full repaint: clear in light grey on black, as a PC screen starts.
        out->reserve(out->size() + cells * 8);
        f.row = f.col = f.cur_pen = f.cur_attr = -1;
        set_pen(f, 0x07);
        // Whatever the terminal was left in, it starts from its normal set.
        if (style.ascii != nullptr) switch_set(f, 0);
        f.out.put("\x1b[2J", 4);
        for (int i = 0; i < cells; i++)
            draw_cell(f, i);
        std::memcpy(state->cells, wanted, sizeof state->cells);
    } else {
        f.row = state->cursor_row;
        f.col = state->cursor_col;
        f.cur_attr = state->attr;
        f.cur_pen = state->attr >= 0 ? f.pen[state->attr] : -1;
        // Only the cells whose value changed are looked at; state->cells takes
        // each new value, so afterwards it holds wanted.
        uint16_t* shown = state->cells;
        for (int i = next_difference(shown, wanted, 0, cells); i < cells;
             i = next_difference(shown, wanted, i + 1, cells)) {
            if (!looks_same(f, shown[i], wanted[i])) draw_cell(f, i);
            shown[i] = wanted[i];
        }
    }
    state->valid = 1; // the cells up to the cursor are now known
}

// Ends a frame: the normal set, the bytes out, and what state now knows of
// the terminal's cursor and pen.
void finish(frame& f, render_state* state, render_style style) {
    if (f.alternate) switch_set(f, 0);
    f.out.flush();
    state->cursor_row = f.row;
    state->cursor_col = f.col;
    state->attr = f.cur_attr;
    state->style = style;
}

} // namespace

void render_frame(render_state* state, const uint16_t* wanted, int cursor_row, int cursor_col,
                  render_style style, std::string* out) {
    frame f;
    draw_changes(f, state, wanted, style, out);
    // The cursor always lands on the screen.
    int row = cursor_row < 0 ? 0 : cursor_row >= rows ? rows - 1 : cursor_row;
    int col = cursor_col < 0 ? 0 : cursor_col >= cols ? cols - 1 : cursor_col;
    move_to(f, row, col, -1);
    finish(f, state, style);
}

void render_cells(render_state* state, const uint16_t* wanted, render_style style,
                  std::string* out) {
    frame f;
    draw_changes(f, state, wanted, style, out);
    finish(f, state, style);
}

int ansi_colour(int pc_colour) {
    // PC colour order (blue = 1, red = 4) to the terminal's (red = 1, blue = 4).
    static const uint8_t ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return ansi_of_pc[pc_colour & 7] + (pc_colour & 8);
}
