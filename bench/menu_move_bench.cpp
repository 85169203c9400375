// What one move in the main menu sends to the terminal. The real main_menu
// runs on the test double: the screen it shows while it waits for a key,
// before and after one move, is handed to the renderer as the presenter hands
// it (a full paint of the first, then the frame of the move), and the bytes of
// the move's frame are set beside the shortest output that could bring the
// terminal from one picture to the other: the changed cells' own UTF-8 bytes
// plus the shortest cursor moves that reach them, visited row by row (CUP,
// CHA, VPA, the relative moves, carriage return, line feed and backspace, or
// writing the unchanged cells between two changed ones again), and the move
// that parks the cursor. Colour changes are not part of that bound, so the
// renderer's SGR sequences count against it (the last column shows them).
#include "menu/menu.h"
#include "pc/fake/pc_fake.h"
#include "pc/pc.h"
#include "pc/pc_parts.h"
#include "screen/screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using picture = std::vector<uint16_t>;

constexpr int ext = 256;

// The screen main_menu(module) shows after the keys, waiting for the next.
picture menu_after(int16_t module, const std::vector<int>& keys) {
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
    for (int key : keys) {
        if (key >= ext)
            fake_key_ext(0, static_cast<uint8_t>(key - ext));
        else
            fake_key(0, static_cast<uint8_t>(key));
    }
    try {
        main_menu(module, 0);
    } catch (const fake_no_key&) {
    }
    return picture(video_ptr, video_ptr + screen_cells);
}

int glyph_bytes(uint16_t cell) {
    char utf8[4];
    return cp437_to_utf8(static_cast<uint8_t>(cell & 0xFF), utf8);
}

bool looks_different(uint16_t a, uint16_t b) {
    char ga[4], gb[4];
    int na = cp437_to_utf8(static_cast<uint8_t>(a & 0xFF), ga);
    int nb = cp437_to_utf8(static_cast<uint8_t>(b & 0xFF), gb);
    return (a >> 8) != (b >> 8) || na != nb || std::string(ga, na) != std::string(gb, nb);
}

int digits(int n) {
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}
// ESC [ n final, the count left out when it is 1.
int csi(int n) {
    return 3 + (n == 1 ? 0 : digits(n));
}

// The fewest bytes that move the cursor from (r0, c0) to (r1, c1), 0-based;
// c0 is -1 when the column is not known (after the last column). `after` is
// the picture being drawn, for the cells that could be written again.
int move_cost(int r0, int c0, int r1, int c1, const picture& after) {
    if (r0 == r1 && c0 == c1) return 0;
    // Absolute: CUP, the parts that are 1 left out.
    int best = 3 + (r1 == 0 && c1 == 0 ? 0 : digits(r1 + 1)) + (c1 == 0 ? 0 : 1 + digits(c1 + 1));
    // A row move (none, VPA, CUU, CUD, line feeds) and then a column move.
    int row_cost = 0;
    if (r1 != r0)
        row_cost =
            std::min({3 + digits(r1 + 1), csi(std::abs(r1 - r0)), r1 > r0 ? r1 - r0 : 1 << 20});
    int col_cost;
    if (c0 >= 0 && c1 == c0) {
        col_cost = 0;
    } else {
        col_cost = 3 + (c1 == 0 ? 0 : digits(c1 + 1));            // CHA
        col_cost = std::min(col_cost, c1 == 0 ? 1 : 1 + csi(c1)); // CR, CR + CUF
        if (c0 >= 0 && c1 > c0) {
            col_cost = std::min(col_cost, csi(c1 - c0));
            if (r1 == r0) { // write the cells between again
                int again = 0;
                for (int c = c0; c < c1; c++)
                    again += glyph_bytes(after[r0 * screen_cols + c]);
                col_cost = std::min(col_cost, again);
            }
        }
        if (c0 >= 0 && c1 < c0) col_cost = std::min({col_cost, csi(c0 - c1), c0 - c1});
    }
    return std::min(best, row_cost + col_cost);
}

struct bound {
    int cells;  // cells that look different
    int glyphs; // their UTF-8 bytes
    int moves;  // the cursor moves
};

// The changed cells, visited row by row, from a cursor parked at (24, 77)
// and back to it.
bound shortest(const picture& before, const picture& after) {
    bound b = {0, 0, 0};
    int row = 24, col = 77;
    for (int i = 0; i < screen_cells; i++) {
        if (!looks_different(before[i], after[i])) continue;
        int r = i / screen_cols, c = i % screen_cols;
        b.moves += move_cost(row, col, r, c, after);
        b.cells++;
        b.glyphs += glyph_bytes(after[i]);
        row = r;
        col = c + 1 < screen_cols ? c + 1 : -1;
    }
    b.moves += move_cost(row, col, 24, 77, after);
    return b;
}

// The bytes of the move's frame: the first picture painted in full, then the
// second.
std::string rendered_frame(const picture& before, const picture& after) {
    static render_state state;
    render_invalidate(&state);
    const render_style style = {0, 0, 0}; // a VGA, bright backgrounds
    std::string out;
    render_frame(&state, before.data(), 24, 77, style, &out);
    out.clear();
    render_frame(&state, after.data(), 24, 77, style, &out);
    return out;
}

size_t rendered(const picture& before, const picture& after) {
    return rendered_frame(before, after).size();
}

// The bytes of the colour changes (ESC [ ... m) in a frame.
size_t sgr_bytes(const std::string& frame) {
    size_t total = 0;
    for (size_t i = 0; i + 1 < frame.size(); i++) {
        if (frame[i] != '\x1b' || frame[i + 1] != '[') continue;
        size_t end = i + 2;
        while (end < frame.size() &&
               ((frame[end] >= '0' && frame[end] <= '9') || frame[end] == ';'))
            end++;
        if (end < frame.size() && frame[end] == 'm') total += end + 1 - i;
        i = end;
    }
    return total;
}

struct move_case {
    const char* name;
    int16_t module;
    std::vector<int> keys; // before the move
    int move;
};

} // namespace

int main() {
    const int down = ext + scan_down, up = ext + scan_up;
    std::vector<move_case> cases = {
        {"group 1 -> 2 (Down)", 1, {}, down},
        {"group 10 -> 11 (Down)", 187, {}, down},
        {"group 1 -> 20 (Up, wraps)", 1, {}, up},
        {"group 20 -> 1 (Down, wraps)", 381, {}, down},
        {"module 187 -> 188 (Down)", 187, {key_enter}, down},
        {"module 363 -> 361 (Down, wraps)", 363, {key_enter}, down},
        {"module 181 -> 199 (End)", 181, {key_enter}, ext + scan_end},
    };
    // Every group move Down, 1 -> 2 .. 20 -> 1, and every module move Down
    // through group 10, as a typical session's mix.
    long group_bytes = 0, group_bound = 0, module_bytes = 0, module_bound = 0;
    for (int g = 0; g < 20; g++) {
        picture a = menu_after(static_cast<int16_t>(20 * g + 1), {});
        picture b = menu_after(static_cast<int16_t>(20 * g + 1), {down});
        bound s = shortest(a, b);
        group_bytes += static_cast<long>(rendered(a, b));
        group_bound += s.glyphs + s.moves;
    }
    for (int p = 1; p <= 19; p++) {
        picture a = menu_after(static_cast<int16_t>(180 + p), {key_enter});
        picture b = menu_after(static_cast<int16_t>(180 + p), {key_enter, down});
        bound s = shortest(a, b);
        module_bytes += static_cast<long>(rendered(a, b));
        module_bound += s.glyphs + s.moves;
    }

    std::printf("%-34s %6s %8s %8s %8s %9s %6s %5s\n", "move", "cells", "glyphs", "moves", "bound",
                "rendered", "ratio", "sgr");
    for (const move_case& m : cases) {
        std::vector<int> with_move = m.keys;
        with_move.push_back(m.move);
        picture a = menu_after(m.module, m.keys);
        picture b = menu_after(m.module, with_move);
        bound s = shortest(a, b);
        std::string frame = rendered_frame(a, b);
        int total = s.glyphs + s.moves;
        std::printf("%-34s %6d %8d %8d %8d %9zu %6.2f %5zu\n", m.name, s.cells, s.glyphs, s.moves,
                    total, frame.size(), total ? static_cast<double>(frame.size()) / total : 0.0,
                    sgr_bytes(frame));
    }
    std::printf("%-34s %6s %8s %8s %8ld %9ld %6.2f\n", "all 20 group moves (Down)", "", "", "",
                group_bound, group_bytes, static_cast<double>(group_bytes) / group_bound);
    std::printf("%-34s %6s %8s %8s %8ld %9ld %6.2f\n", "all 19 moves in group 10 (Down)", "", "",
                "", module_bound, module_bytes, static_cast<double>(module_bytes) / module_bound);
    return 0;
}
