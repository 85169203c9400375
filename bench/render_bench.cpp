// The renderer against ncurses on the same frames. A fixed sequence of 80x25
// PC screens is replayed through our renderer (render_frame, one write per
// frame) and through ncurses on TERM=xterm-256color (the changed cells drawn
// with mvadd_wch, then wnoutrefresh and doupdate), both writing to a file.
// Bytes are read back from the file's size; CPU is this thread's CPU time
// around each phase. Before anything is timed, each side's bytes are played
// into a terminal emulator (libvterm) and the glyphs it shows at the end of
// every phase must be the frame's: a side that skips cells cannot win. The lower bound is the UTF-8
// bytes of the changed cells alone: what any renderer must send, with no cursor moves and no
// colours.
//
// The sequence: a full paint of a menu screen, a highlight bar moving down 20
// rows, a pop-up opened and closed, then a cleared screen revealed one cell a
// frame in a fixed pseudo-random order of 3000 cells (some twice).
#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <benchmark/benchmark.h>
#include <ncursesw/curses.h>
#include <vterm.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using screen = std::vector<uint16_t>;

uint16_t cell(uint8_t code, uint8_t attr) {
    return static_cast<uint16_t>(attr << 8 | code);
}

void put(screen* s, int row, int col, const char* text, uint8_t attr) {
    for (int i = 0; text[i] && col + i < screen_cols; i++)
        (*s)[row * screen_cols + col + i] = cell(static_cast<uint8_t>(text[i]), attr);
}

void set_attr(screen* s, int row, int col, int width, uint8_t attr) {
    for (int c = col; c < col + width; c++) {
        uint16_t& v = (*s)[row * screen_cols + c];
        v = cell(static_cast<uint8_t>(v & 0xFF), attr);
    }
}

void fill(screen* s, int top, int left, int bottom, int right, uint8_t code, uint8_t attr) {
    for (int r = top; r <= bottom; r++)
        for (int c = left; c <= right; c++)
            (*s)[r * screen_cols + c] = cell(code, attr);
}

// A frame of CP437 box characters: corners, horizontal and vertical.
void frame(screen* s, int top, int left, int bottom, int right, const uint8_t box[6],
           uint8_t attr) {
    for (int c = left + 1; c < right; c++) {
        (*s)[top * screen_cols + c] = cell(box[4], attr);
        (*s)[bottom * screen_cols + c] = cell(box[4], attr);
    }
    for (int r = top + 1; r < bottom; r++) {
        (*s)[r * screen_cols + left] = cell(box[5], attr);
        (*s)[r * screen_cols + right] = cell(box[5], attr);
    }
    (*s)[top * screen_cols + left] = cell(box[0], attr);
    (*s)[top * screen_cols + right] = cell(box[1], attr);
    (*s)[bottom * screen_cols + left] = cell(box[2], attr);
    (*s)[bottom * screen_cols + right] = cell(box[3], attr);
}

const uint8_t double_box[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
const uint8_t single_box[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};

// The menu screen: title bar, a framed body of 21 menu lines, the error line
// and the key legend.
screen menu_screen() {
    screen s(screen_cells, cell(' ', 0x07));
    fill(&s, 0, 0, 0, 79, ' ', 0x70);
    put(&s, 0, 2, "Arithmetic practice  -  Main menu", 0x70);
    put(&s, 0, 68, " [ MM 01 ] ", 0x74);
    fill(&s, 1, 0, 23, 79, ' ', 0x17);
    frame(&s, 1, 0, 23, 79, double_box, 0x1B);
    for (int i = 0; i < 21; i++) {
        char line[64];
        snprintf(line, sizeof line, "%3d  %-30s  %c %3d%%", 101 + i * 3,
                 i % 2 ? "Add two numbers up to 20" : "Take away from numbers to 50",
                 i % 3 ? 0xFB : ' ', (i * 37) % 101);
        put(&s, 2 + i, 10, line, 0x1F);
        s[(2 + i) * screen_cols + 8] = cell(0x10, 0x1E);
    }
    fill(&s, 24, 0, 24, 79, ' ', 0x30);
    put(&s, 24, 1, "F1", 0x3F);
    put(&s, 24, 4, "Help", 0x30);
    put(&s, 24, 10, "\x18\x19", 0x3F);
    put(&s, 24, 13, "Move", 0x30);
    put(&s, 24, 19, "Enter", 0x3F);
    put(&s, 24, 25, "Choose", 0x30);
    put(&s, 24, 70, "F10", 0x3F);
    put(&s, 24, 74, "Exit", 0x30);
    return s;
}

// The picture the reveal uncovers: shaded bands of block characters in eight
// colours with a caption, so that neighbouring cells differ in attribute.
screen title_picture() {
    screen s(screen_cells);
    const uint8_t shades[4] = {0xB0, 0xB1, 0xB2, 0xDB};
    const uint8_t colours[8] = {0x1E, 0x4E, 0x2F, 0x6E, 0x0B, 0x5F, 0x3E, 0x0C};
    for (int r = 0; r < screen_rows; r++)
        for (int c = 0; c < screen_cols; c++)
            s[r * screen_cols + c] = cell(shades[(r + c / 5) % 4], colours[(r / 3 + c / 10) % 8]);
    fill(&s, 11, 20, 13, 59, ' ', 0x70);
    put(&s, 12, 25, "Arithmetic practice  \x01  1.0", 0x70);
    return s;
}

struct phase {
    const char* name;
    int first;
    int count;
};

struct frame_sequence {
    std::vector<screen> frames;
    std::vector<phase> phases;
};

uint32_t lcg_state = 12345;
uint32_t lcg() {
    lcg_state = lcg_state * 1103515245u + 12345u;
    return lcg_state >> 8;
}

frame_sequence build_sequence() {
    frame_sequence seq;
    auto begin = [&](const char* name) {
        seq.phases.push_back({name, static_cast<int>(seq.frames.size()), 0});
    };
    auto add = [&](const screen& s) {
        seq.frames.push_back(s);
        seq.phases.back().count++;
    };

    screen menu = menu_screen();
    begin("full paint");
    screen first = menu;
    set_attr(&first, 2, 9, 62, 0x70);
    add(first);

    begin("highlight 20 rows");
    for (int row = 3; row <= 22; row++) {
        screen s = menu;
        set_attr(&s, row, 9, 62, 0x70);
        add(s);
    }

    begin("pop-up open+close");
    screen popup = seq.frames.back();
    fill(&popup, 7, 20, 16, 59, ' ', 0x4F);
    frame(&popup, 7, 20, 16, 59, single_box, 0x4E);
    put(&popup, 7, 34, " Help ", 0x4E);
    put(&popup, 9, 23, "Type the answer and press Enter.", 0x4F);
    put(&popup, 11, 23, "Esc goes back to the menu.", 0x4F);
    put(&popup, 14, 30, "Press any key", 0xCF);
    set_attr(&popup, 17, 22, 40, 0x08);
    for (int r = 8; r <= 17; r++)
        set_attr(&popup, r, 60, 2, 0x08);
    add(popup);
    add(seq.frames[seq.frames.size() - 2]);

    begin("reveal 3000 cells");
    screen s(screen_cells, cell(' ', 0x07));
    add(s);
    screen picture = title_picture();
    std::vector<int> order;
    for (int i = 0; i < screen_cells; i++)
        order.push_back(i);
    for (int i = 0; i < 1000; i++)
        order.push_back(static_cast<int>(lcg() % screen_cells));
    for (size_t i = order.size() - 1; i > 0; i--)
        std::swap(order[i], order[lcg() % (i + 1)]);
    for (int index : order) {
        s[index] = picture[index];
        add(s);
    }
    return seq;
}

const frame_sequence& sequence() {
    static const frame_sequence seq = build_sequence();
    return seq;
}

// The cursor stays where the system parks it while it waits for a key.
constexpr int cursor_row = 24;
constexpr int cursor_col = 77;

int64_t thread_cpu_ns() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A file that receives a side's bytes; its size says how many were sent.
struct sink {
    FILE* file = tmpfile();
    int fd() const { return fileno(file); }
    long size() {
        fflush(file);
        struct stat st;
        fstat(fd(), &st);
        return static_cast<long>(st.st_size);
    }
    void empty() {
        fflush(file);
        if (ftruncate(fd(), 0) != 0) abort();
        rewind(file);
        lseek(fd(), 0, SEEK_SET);
    }
};

// What one side measured over all its replays.
struct totals {
    std::vector<long> bytes;     // per phase, of one replay
    std::vector<int64_t> cpu_ns; // per phase, summed over replays
    long replays = 0;
};
totals ours, theirs;

// ---- the check that a side draws the frames ----

// When set, called at the end of every phase with the side's file.
struct checker {
    VTerm* vt;
    long fed; // bytes of the file already played into vt
    int wrong_cells;
};
checker* checking = nullptr;

void check_phase(FILE* file, const screen& wanted) {
    fflush(file);
    int fd = fileno(file);
    char buffer[65536];
    for (;;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, checking->fed);
        if (n <= 0) break;
        vterm_input_write(checking->vt, buffer, static_cast<size_t>(n));
        checking->fed += n;
    }
    VTermScreen* vs = vterm_obtain_screen(checking->vt);
    for (int i = 0; i < screen_cells; i++) {
        VTermScreenCell c;
        vterm_screen_get_cell(vs, VTermPos{i / screen_cols, i % screen_cols}, &c);
        uint32_t shown = c.chars[0] ? c.chars[0] : ' ';
        if (shown != cp437_to_unicode(static_cast<uint8_t>(wanted[i] & 0xFF)))
            checking->wrong_cells++;
    }
}

void measure_phase(totals* t, size_t p, long bytes, int64_t cpu) {
    if (t->bytes.size() <= p) {
        t->bytes.resize(p + 1);
        t->cpu_ns.resize(p + 1);
    }
    t->bytes[p] = bytes;
    t->cpu_ns[p] += cpu;
}

// ---- our renderer ----

sink our_sink;

void replay_ours() {
    const frame_sequence& seq = sequence();
    static render_state state;
    const render_style style = {0, 1, 0};
    std::string out;
    our_sink.empty();
    render_invalidate(&state);
    for (size_t p = 0; p < seq.phases.size(); p++) {
        long before = our_sink.size();
        int64_t start = thread_cpu_ns();
        const phase& ph = seq.phases[p];
        for (int f = ph.first; f < ph.first + ph.count; f++) {
            out.clear();
            render_frame(&state, seq.frames[f].data(), cursor_row, cursor_col, style, &out);
            if (!out.empty() &&
                write(our_sink.fd(), out.data(), out.size()) != static_cast<ssize_t>(out.size()))
                abort();
        }
        int64_t cpu = thread_cpu_ns() - start;
        measure_phase(&ours, p, our_sink.size() - before, cpu);
        if (checking) check_phase(our_sink.file, seq.frames[ph.first + ph.count - 1]);
    }
    ours.replays++;
}

// ---- ncurses ----

sink their_sink;
SCREEN* their_screen;

void ncurses_start() {
    setlocale(LC_ALL, "C.UTF-8");
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    FILE* in = fopen("/dev/null", "r");
    their_screen = newterm("xterm-256color", their_sink.file, in);
    if (!their_screen) {
        fprintf(stderr, "ncurses: newterm(xterm-256color) failed\n");
        exit(1);
    }
    start_color();
    // The PC's 16 foregrounds on its 8 backgrounds; bit 7 blinks.
    for (int bg = 0; bg < 8; bg++)
        for (int fg = 0; fg < 16; fg++)
            init_pair(static_cast<short>(1 + fg + 16 * bg), static_cast<short>(ansi_colour(fg)),
                      static_cast<short>(ansi_colour(bg)));
    noecho();
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    doupdate();
}

void draw_cell(int index, uint16_t v) {
    uint8_t attr = static_cast<uint8_t>(v >> 8);
    wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(static_cast<uint8_t>(v & 0xFF))), 0};
    cchar_t cc;
    setcchar(&cc, text, (attr & 0x80) ? A_BLINK : A_NORMAL,
             static_cast<short>(1 + (attr & 15) + 16 * ((attr >> 4) & 7)), nullptr);
    mvadd_wch(index / screen_cols, index % screen_cols, &cc);
}

void replay_ncurses() {
    const frame_sequence& seq = sequence();
    their_sink.empty();
    clearok(stdscr, TRUE); // the first frame clears and repaints, as ours does
    const screen* previous = nullptr;
    for (size_t p = 0; p < seq.phases.size(); p++) {
        long before = their_sink.size();
        int64_t start = thread_cpu_ns();
        const phase& ph = seq.phases[p];
        for (int f = ph.first; f < ph.first + ph.count; f++) {
            const screen& s = seq.frames[f];
            for (int i = 0; i < screen_cells; i++)
                if (!previous || (*previous)[i] != s[i]) draw_cell(i, s[i]);
            move(cursor_row, cursor_col);
            wnoutrefresh(stdscr);
            doupdate();
            previous = &s;
        }
        int64_t cpu = thread_cpu_ns() - start;
        measure_phase(&theirs, p, their_sink.size() - before, cpu);
        if (checking) check_phase(their_sink.file, seq.frames[ph.first + ph.count - 1]);
    }
    theirs.replays++;
}

// ---- the lower bound ----

std::vector<long> lower_bound_bytes() {
    const frame_sequence& seq = sequence();
    std::vector<long> out;
    for (const phase& ph : seq.phases) {
        long bytes = 0;
        for (int f = ph.first; f < ph.first + ph.count; f++)
            for (int i = 0; i < screen_cells; i++) {
                uint16_t v = seq.frames[f][i];
                if (f > 0 && seq.frames[f - 1][i] == v) continue;
                char utf8[4];
                bytes += cp437_to_utf8(static_cast<uint8_t>(v & 0xFF), utf8);
            }
        out.push_back(bytes);
    }
    return out;
}

void BM_ours(benchmark::State& state) {
    for (auto _ : state)
        replay_ours();
    state.counters["frames"] = static_cast<double>(sequence().frames.size());
}
BENCHMARK(BM_ours)->Unit(benchmark::kMillisecond);

void BM_ncurses(benchmark::State& state) {
    for (auto _ : state)
        replay_ncurses();
    state.counters["frames"] = static_cast<double>(sequence().frames.size());
}
BENCHMARK(BM_ncurses)->Unit(benchmark::kMillisecond);

void print_table() {
    const frame_sequence& seq = sequence();
    std::vector<long> bound = lower_bound_bytes();
    printf("\n%-20s %7s %10s %10s %10s %12s %12s\n", "phase", "frames", "our bytes", "ncurses",
           "lower bnd", "our us/frm", "ncurses us/frm");
    long sum_ours = 0, sum_theirs = 0, sum_bound = 0;
    int64_t cpu_ours = 0, cpu_theirs = 0;
    for (size_t p = 0; p < seq.phases.size(); p++) {
        const phase& ph = seq.phases[p];
        double o = ours.cpu_ns[p] / 1000.0 / ours.replays / ph.count;
        double t = theirs.cpu_ns[p] / 1000.0 / theirs.replays / ph.count;
        printf("%-20s %7d %10ld %10ld %10ld %12.2f %12.2f\n", ph.name, ph.count, ours.bytes[p],
               theirs.bytes[p], bound[p], o, t);
        sum_ours += ours.bytes[p];
        sum_theirs += theirs.bytes[p];
        sum_bound += bound[p];
        cpu_ours += ours.cpu_ns[p];
        cpu_theirs += theirs.cpu_ns[p];
    }
    double frames = static_cast<double>(seq.frames.size());
    double o = cpu_ours / 1000.0 / ours.replays / frames;
    double t = cpu_theirs / 1000.0 / theirs.replays / frames;
    printf("%-20s %7.0f %10ld %10ld %10ld %12.2f %12.2f\n", "total", frames, sum_ours, sum_theirs,
           sum_bound, o, t);
    printf("\nreplays measured: ours %ld, ncurses %ld (CPU is this thread's, per frame)\n",
           ours.replays, theirs.replays);
    printf("bytes: ours %s ncurses (%ld vs %ld, %.2fx the lower bound vs %.2fx)\n",
           sum_ours <= sum_theirs ? "<=" : "MORE THAN", sum_ours, sum_theirs,
           static_cast<double>(sum_ours) / sum_bound, static_cast<double>(sum_theirs) / sum_bound);
    printf("CPU:   ours %s ncurses (%.2f vs %.2f us per frame)\n", o < t ? "<" : "NOT BELOW", o, t);
}

} // namespace

// Plays one replay of a side into a fresh emulator; the number of cells that
// showed the wrong glyph at the end of a phase.
int wrong_cells(void (*replay)()) {
    checker c = {vterm_new(screen_rows, screen_cols), 0, 0};
    vterm_set_utf8(c.vt, 1);
    vterm_screen_reset(vterm_obtain_screen(c.vt), 1);
    checking = &c;
    replay();
    checking = nullptr;
    vterm_free(c.vt);
    return c.wrong_cells;
}

int main(int argc, char** argv) {
    ncurses_start();
    int ours_wrong = wrong_cells(replay_ours);
    int theirs_wrong = wrong_cells(replay_ncurses);
    printf("glyph check in libvterm: ours %d wrong cells, ncurses %d\n", ours_wrong, theirs_wrong);
    if (ours_wrong || theirs_wrong) return 1;
    ours = totals();
    theirs = totals();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    endwin();
    delscreen(their_screen);
    if (ours.replays == 0 || theirs.replays == 0) {
        fprintf(stderr, "both benchmarks must run for the table\n");
        return 1;
    }
    print_table();
    return 0;
}
