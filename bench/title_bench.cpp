// What the title's reveal sends to the terminal, per revealed cell, beside the
// shortest output that could show it. The real version page, picture and
// title_reveal run against the test double; every reading of the clock (the
// moment the presenter may show a frame) is caught by the linker's --wrap,
// spaced on the virtual clock as a row asks (1 ms: a loop that reads the
// clock as fast as it can; 20 ms and 50 ms: the keyboard's polling steps,
// busy and idle, on Linux), and a frame is rendered there as the presenter
// sends one: once frame_interval_ms (one display refresh) has passed since
// the last, and always after the last cell.
//
// The shortest output counts, for each cell in the order it is sent, its own
// bytes (its glyph in UTF-8, and the shortest SGR change when its colours
// differ from the last cell's) plus the shortest cursor move from just after
// the cell before it: CUP, CHA, VPA, CUU/CUD/CUF/CUB, CR, LF, BS, or the
// glyphs in between written again, whichever is least. Two orders: the order
// the reveal copies the cells, and the order of each frame (screen order).
// Run by hand: build/bin/title_bench.
#include "pc/fake/pc_fake.h"
#include "pc/pc_parts.h"
#include "screen/screen.h"
#include "title/title.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// clock_now of pc.h under its C++ symbol name, which the build wraps
// (-Wl,--wrap=_Z9clock_nowPiPs): the system's calls reach the wrapper below,
// and the wrapper reaches the test double's clock as __real_.
extern "C" void __real__Z9clock_nowPiPs(int32_t* seconds, int16_t* millis);

namespace {

struct recorder {
    bool on = false;
    int64_t pacing_ms = 1; // from one clock reading to the next
    int64_t last_frame_ms = 0;
    render_state state;
    int parked_row = -1, parked_col = -1; // where the last parking frame put the cursor
    std::vector<uint16_t> shown;  // what the last frame showed
    std::vector<uint16_t> copied; // video memory at the last clock reading
    long bytes = 0;
    long frames = 0;
    std::vector<int> copy_order;  // cells as the reveal copied them
    std::vector<int> frame_order; // cells as the frames sent them
};
recorder rec;

constexpr render_style vga_style = {0, 0, 0};

void note_copies() {
    for (int i = 0; i < screen_cells; i++)
        if (video_ptr[i] != rec.copied[i]) {
            rec.copy_order.push_back(i);
            rec.copied[i] = video_ptr[i];
        }
}

void send_frame() {
    for (int i = 0; i < screen_cells; i++)
        if (video_ptr[i] != rec.shown[i]) {
            rec.frame_order.push_back(i);
            rec.shown[i] = video_ptr[i];
        }
    int16_t row, col;
    bios_get_cursor(&row, &col);
    std::string out;
    // As the presenter's timed frames: cells under a cursor that stayed where
    // the last frame parked it leave it after the last cell; a frame with
    // no cell left to draw parks it.
    bool changes = std::memcmp(rec.state.cells, video_ptr, sizeof rec.state.cells) != 0;
    if (changes && row == rec.parked_row && col == rec.parked_col) {
        render_cells(&rec.state, video_ptr, vga_style, &out);
    } else {
        render_frame(&rec.state, video_ptr, row, col, vga_style, &out);
        rec.parked_row = row;
        rec.parked_col = col;
    }
    if (!out.empty()) rec.frames++;
    rec.bytes += static_cast<long>(out.size());
    rec.last_frame_ms = fake_now_ms();
}

// ---- the shortest output ----

int digits(int n) {
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}
// ESC [ n final, n left out when it is 1.
int csi(int n) {
    return 3 + (n == 1 ? 0 : digits(n));
}

const int ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
int sgr_number(int colour, bool background) {
    int base = colour < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
    return base + ansi_of_pc[colour & 7];
}

int glyph_bytes(uint16_t cell) {
    char utf8[4];
    return cp437_to_utf8(static_cast<uint8_t>(cell & 0xFF), utf8);
}

// The cursor after a cell at (row, col) was written: col + 1, or unknown
// (-1) after the last column, where only absolute column moves are safe.
struct position {
    int row, col;
};

int vertical(int from, int to) {
    if (from == to) return 0;
    int best = csi(to + 1); // VPA
    best = std::min(best, csi(std::abs(to - from)));
    if (to > from) best = std::min(best, to - from); // LF
    return best;
}

// The glyphs between may be written again as the terminal shows them now.
int move_cost(position from, int row, int col, const std::vector<uint16_t>& shown) {
    if (from.row == row && from.col == col) return 0;
    int best =
        3 + (row == 0 && col == 0 ? 0 : digits(row + 1)) + (col == 0 ? 0 : 1 + digits(col + 1));
    if (from.row < 0) return best;
    int v = vertical(from.row, row);
    // Absolute columns: CHA, or CR and a move right.
    best = std::min(best, v + csi(col + 1));
    best = std::min(best, v + 1 + (col == 0 ? 0 : csi(col)));
    if (from.col >= 0) {
        int h = 0;
        if (col > from.col) h = csi(col - from.col);
        if (col < from.col) h = std::min(csi(from.col - col), from.col - col); // CUB or BS
        best = std::min(best, v + h);
        if (row == from.row && col > from.col) {
            int again = 0;
            for (int c = from.col; c < col; c++)
                again += glyph_bytes(shown[row * screen_cols + c]);
            best = std::min(best, again);
        }
    }
    return best;
}

long shortest_output(const std::vector<int>& order, std::vector<uint16_t> shown,
                     const std::vector<uint16_t>& picture) {
    long total = 0;
    position at = {-1, -1};
    int pen = -1;
    for (int i : order) {
        int row = i / screen_cols, col = i % screen_cols;
        total += move_cost(at, row, col, shown);
        int attr = picture[i] >> 8;
        if (attr != pen) {
            int fg = attr & 15, bg = attr >> 4;
            bool fg_changes = pen < 0 || (pen & 15) != fg;
            bool bg_changes = pen < 0 || (pen >> 4) != bg;
            int n = 3; // ESC [ ... m
            if (fg_changes) n += digits(sgr_number(fg, false));
            if (bg_changes) n += digits(sgr_number(bg, true));
            if (fg_changes && bg_changes) n += 1;
            total += n;
            pen = attr;
        }
        total += glyph_bytes(picture[i]);
        shown[i] = picture[i];
        at = {row, col + 1 < screen_cols ? col + 1 : -1};
        if (at.col < 0) at.row = row;
    }
    return total;
}

struct result {
    int64_t pacing_ms;
    long frames, bytes, cells;
    long bound_copy_order, bound_frame_order;
    int64_t reveal_ms;
};

result run(int64_t pacing_ms) {
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
    version_screen();
    rec = recorder();
    rec.pacing_ms = pacing_ms;
    rec.shown.assign(video_ptr, video_ptr + screen_cells);
    rec.copied = rec.shown;
    render_invalidate(&rec.state);
    std::string paint;
    int16_t row, col;
    bios_get_cursor(&row, &col);
    render_frame(&rec.state, video_ptr, row, col, vga_style, &paint); // the version page
    rec.parked_row = row;
    rec.parked_col = col;
    std::vector<uint16_t> page = rec.shown;
    title_picture();
    std::vector<uint16_t> picture(saved_screen_2, saved_screen_2 + screen_cells);
    // The two pauses between the passes cut short, so that the time is the
    // passes' own.
    fake_key(0, key_space);
    fake_key(0, key_space);

    rec.on = true;
    rec.last_frame_ms = fake_now_ms();
    int64_t start = fake_now_ms();
    title_reveal();
    int64_t reveal_ms = fake_now_ms() - start;
    rec.on = false;
    note_copies();
    send_frame(); // the next clock reading after the reveal shows its last cells
    send_frame(); // and the one after it parks the cursor

    result r;
    r.pacing_ms = pacing_ms;
    r.frames = rec.frames;
    r.bytes = rec.bytes;
    r.cells = static_cast<long>(rec.frame_order.size());
    r.bound_copy_order = shortest_output(rec.copy_order, page, picture);
    r.bound_frame_order = shortest_output(rec.frame_order, page, picture);
    r.reveal_ms = reveal_ms;
    return r;
}

} // namespace

// Every clock reading of the system comes through here.
extern "C" void __wrap__Z9clock_nowPiPs(int32_t* seconds, int16_t* millis) {
    // The double moves its clock on by 1 ms at each reading.
    if (rec.on) fake_advance_ms(rec.pacing_ms - 1);
    __real__Z9clock_nowPiPs(seconds, millis);
    if (!rec.on) return;
    note_copies();
    if (fake_now_ms() - rec.last_frame_ms >= frame_interval_ms) send_frame();
}

// The goal: at most this many times the bound's bytes, at any pacing.
constexpr double goal_ratio = 1.1;

int main() {
    std::printf("%-10s %7s %8s %7s %10s %10s %8s %12s  %s\n", "read ms", "frames", "bytes",
                "cells", "bytes/cell", "bound/cell", "ratio", "ratio (copy)", "goal");
    result last{};
    for (int64_t pacing : {1, 10, 20, 50}) {
        result r = run(pacing);
        if (r.cells != screen_cells) {
            std::fprintf(stderr, "%ld cells changed, not %d\n", r.cells, screen_cells);
            return 1;
        }
        double per_cell = static_cast<double>(r.bytes) / r.cells;
        double bound = static_cast<double>(r.bound_frame_order) / r.cells;
        double bound_copy = static_cast<double>(r.bound_copy_order) / r.cells;
        double ratio = per_cell / bound;
        std::printf("%-10lld %7ld %8ld %7ld %10.2f %10.2f %8.2f %12.2f  %s (at most %.1f x)\n",
                    static_cast<long long>(pacing), r.frames, r.bytes, r.cells, per_cell, bound,
                    ratio, per_cell / bound_copy, ratio <= goal_ratio ? "met" : "MISSED",
                    goal_ratio);
        last = r;
    }
    std::printf("\nread ms: the time from one reading of the clock to the next; a frame at most "
                "every %lld ms, and one after the last cell.\n"
                "bound/cell: the shortest output in the order the frames send the cells; ratio "
                "(copy): against the shortest output in the order the reveal copies them (%.2f "
                "bytes a cell)\n",
                static_cast<long long>(frame_interval_ms),
                static_cast<double>(last.bound_copy_order) / last.cells);
    std::printf("reveal on the clock: %.2f s for the three passes (the two pauses between them, "
                "cut short here, add a second each)\n",
                static_cast<double>(last.reveal_ms) / 1000);
    return 0;
}
