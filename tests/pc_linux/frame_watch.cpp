// The frame check's watch inside a program: the wrapped write, ppoll, execve,
// render_frame and render_cells (the linker's --wrap sends the pc/ layer's calls here, and
// here on to the real ones), the reference terminal fed from the
// pseudo-terminal's master side, the comparison after every frame, the steps
// of the session played at each wait for input, the check of the hand-over
// record, and the report.
#include "frame_watch.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

extern "C" {
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask);
int __real_execve(const char* path, char* const argv[], char* const envp[]);
void __real__Z12render_frameP12render_statePKtii12render_stylePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    render_state* state, const uint16_t* wanted, int cursor_row, int cursor_col, render_style style,
    std::string* out);
void __real__Z12render_cellsP12render_statePKt12render_stylePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    render_state* state, const uint16_t* wanted, render_style style, std::string* out);
}

namespace {

using vterm_screen::emulator;

// How long a step may take to come, on a busy machine.
constexpr int64_t step_timeout_ms = 90000;
// How long the terminal may take to pass on what was written to it.
constexpr int read_back_timeout_ms = 30000;
// Frames written to the terminal in pieces of at most this many bytes, each
// read back before the next, so that no frame fills the pseudo-terminal.
constexpr size_t write_piece = 1024;
// Failing frames described in full; the rest are counted.
constexpr int described_faults = 3;

struct watch_state {
    bool active = false;
    std::string role;
    std::string folder;
    int master = -1;
    const session_step* steps = nullptr;
    int step_count = 0;
    int step = 0;
    int64_t step_since_ms = -1;
    emulator* screen = nullptr;
    FILE* received = nullptr; // every byte the terminal received, for the next program
    size_t pending_frame = 0; // bytes of the frame rendered and not yet written
    // A frame of cells only leaves the cursor after its last cell: where the
    // renderer says it is (-1 where it does not know), not at the BIOS cursor.
    bool cells_only = false;
    int left_row = -1, left_col = -1;
    std::string last_frame;
    long frames = 0, unchanged = 0, faulty = 0;
};

watch_state watch;

int64_t now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::string in_folder(const char* name) {
    return watch.folder + "/" + name;
}

void report(const std::string& text) {
    FILE* f = std::fopen(in_folder(frame_watch_report).c_str(), "ae");
    if (f == nullptr) return;
    std::fputs(text.c_str(), f);
    if (text.empty() || text.back() != '\n') std::fputc('\n', f);
    std::fclose(f);
}

void failure(const std::string& text) {
    report("failure in " + watch.role + ": " + text);
}

// Bytes with the control characters shown (\e for ESC), cut at limit.
std::string shown_bytes(const std::string& bytes, size_t limit = 600) {
    std::string text;
    for (size_t i = 0; i < bytes.size() && i < limit; i++) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        char hex[8];
        if (b == 0x1B) {
            text += "\\e";
        } else if (b < 0x20 || b == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            text += hex;
        } else {
            text += static_cast<char>(b);
        }
    }
    if (bytes.size() > limit) text += "...";
    return text;
}

std::string screen_dump(const emulator& e) {
    std::string text;
    for (int r = 0; r < vterm_screen::rows; r++) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d|", r);
        text += number + e.row_text(r) + "|\n";
    }
    return text;
}

// The display the session's terminal stands for: 16 colours, bit 7 as the
// BIOS blink bit says.
render_style session_style() {
    return {0, bios_blink() ? 1 : 0, 0};
}

// The reference terminal against video memory and the BIOS cursor (which
// always lands on the screen).
void compare_with_video(const char* what) {
    int16_t row, col;
    bios_get_cursor(&row, &col);
    row = row < 0 ? 0 : row > last_row ? last_row : row;
    col = col < 0 ? 0 : col > last_column ? last_column : col;
    if (watch.cells_only) {
        VTermPos at = watch.screen->cursor();
        row = watch.left_row >= 0 ? watch.left_row : at.row;
        col = watch.left_col >= 0 ? watch.left_col : at.col;
    }
    std::string differences;
    int count = vterm_screen::differences(*watch.screen, shown_video(), row, col, session_style(),
                                          &differences);
    if (watch.screen->scrolled > 0) {
        count++;
        differences += "the terminal scrolled\n";
        watch.screen->scrolled = 0;
    }
    if (count == 0) return;
    if (watch.faulty++ >= described_faults) return;
    failure(std::string("after frame ") + std::to_string(watch.frames + watch.unchanged) + " (" +
            what + ") the terminal differs from the video buffer in " + std::to_string(count) +
            " places:\n" + differences + "the last frame written: " +
            shown_bytes(watch.last_frame) + "\nthe terminal:\n" + screen_dump(*watch.screen));
}

// Reads from the master side what the terminal received, into the reference
// terminal and the record of every byte.
void read_back(size_t expected) {
    char bytes[4096];
    size_t got = 0;
    while (got < expected) {
        pollfd p = {watch.master, POLLIN, 0};
        int ready = poll(&p, 1, read_back_timeout_ms);
        if (ready < 0 && errno == EINTR) continue;
        ssize_t n = ready > 0 ? read(watch.master, bytes, sizeof bytes) : -1;
        if (n <= 0) {
            failure("the terminal passed on " + std::to_string(got) + " of " +
                    std::to_string(expected) + " bytes");
            return;
        }
        watch.screen->feed(bytes, static_cast<size_t>(n));
        std::fwrite(bytes, 1, static_cast<size_t>(n), watch.received);
        got += static_cast<size_t>(n);
    }
}

// How many bytes the terminal passes on for these: one more for each line
// feed while it turns line feeds into CR LF.
size_t passed_on(int fd, const char* bytes, size_t count) {
    termios modes;
    if (tcgetattr(fd, &modes) != 0 || !(modes.c_oflag & OPOST) || !(modes.c_oflag & ONLCR))
        return count;
    size_t n = count;
    for (size_t i = 0; i < count; i++)
        n += bytes[i] == '\n';
    return n;
}

ssize_t watched_write(int fd, const char* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        size_t piece = count - done < write_piece ? count - done : write_piece;
        ssize_t n = __real_write(fd, bytes + done, piece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return done > 0 ? static_cast<ssize_t>(done) : n;
        read_back(passed_on(fd, bytes + done, static_cast<size_t>(n)));
        done += static_cast<size_t>(n);
    }
    if (watch.pending_frame > 0) {
        if (count == watch.pending_frame) {
            watch.last_frame.assign(bytes, count);
            watch.frames++;
            compare_with_video("written");
        } else {
            failure("a frame of " + std::to_string(watch.pending_frame) +
                    " bytes went out as a write of " + std::to_string(count));
        }
        watch.pending_frame = 0;
    }
    return static_cast<ssize_t>(count);
}

void save_step() {
    FILE* f = std::fopen(in_folder(frame_watch_step).c_str(), "we");
    if (f == nullptr) return;
    std::fprintf(f, "%d\n", watch.step);
    std::fclose(f);
}

int load_step() {
    FILE* f = std::fopen(in_folder(frame_watch_step).c_str(), "re");
    if (f == nullptr) return 0;
    int step = 0;
    if (std::fscanf(f, "%d", &step) != 1) step = 0;
    std::fclose(f);
    return step;
}

void type_keys(const std::string& keys) {
    size_t done = 0;
    while (done < keys.size()) {
        ssize_t n = __real_write(watch.master, keys.data() + done, keys.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure("the keys " + shown_bytes(keys) + " could not be typed");
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void end_of_image(const std::string& how) {
    std::fflush(watch.received);
    report("image " + watch.role + ": " + std::to_string(watch.frames) + " frames written, " +
           std::to_string(watch.unchanged) + " unchanged, " + std::to_string(watch.faulty) +
           " faulty; at step " + std::to_string(watch.step) + "; " + how);
}

// The program waits for input: the step in hand, once the screen is ready
// for it (one step a wait, so that the program sees its keys first).
void play_step() {
    if (watch.step >= watch.step_count) return;
    int64_t now = now_ms();
    if (watch.step_since_ms < 0) watch.step_since_ms = now;
    const session_step& s = watch.steps[watch.step];
    if (!s.ready(*watch.screen)) {
        if (now - watch.step_since_ms <= step_timeout_ms) return;
        failure("step " + std::to_string(watch.step) + " (" + s.what + ") did not come within " +
                std::to_string(step_timeout_ms / 1000) + " s; the terminal:\n" +
                screen_dump(*watch.screen));
        end_of_image("given up");
        _exit(3);
    }
    if (s.check != nullptr) {
        std::string wrong = s.check(*watch.screen);
        if (!wrong.empty())
            failure("step " + std::to_string(watch.step) + " (" + s.what + "): " + wrong +
                    "\nthe terminal:\n" + screen_dump(*watch.screen));
    }
    std::string keys = s.act != nullptr ? s.act(*watch.screen) : std::string();
    watch.step++;
    watch.step_since_ms = now;
    save_step();
    if (!keys.empty()) type_keys(keys);
}

// The terminal's pen (what the next character is written with) against the
// look of attribute attr.
bool pen_is(const emulator& e, int attr, render_style style) {
    vterm_screen::look want = vterm_screen::expected_look(vterm_screen::cell(' ', attr), style);
    VTermValue fg, bg, bold, blink, reverse, underline;
    vterm_state_get_penattr(e.vstate, VTERM_ATTR_FOREGROUND, &fg);
    vterm_state_get_penattr(e.vstate, VTERM_ATTR_BACKGROUND, &bg);
    vterm_state_get_penattr(e.vstate, VTERM_ATTR_BOLD, &bold);
    vterm_state_get_penattr(e.vstate, VTERM_ATTR_BLINK, &blink);
    vterm_state_get_penattr(e.vstate, VTERM_ATTR_REVERSE, &reverse);
    vterm_state_get_penattr(e.vstate, VTERM_ATTR_UNDERLINE, &underline);
    return vterm_screen::colour_is(fg.color, want.fg, style) &&
           vterm_screen::colour_is(bg.color, want.bg, style) && (bold.boolean != 0) == want.bold &&
           (blink.boolean != 0) == want.blink && (reverse.boolean != 0) == want.reverse &&
           (underline.number == 1) == want.underline;
}

// What the next program is told the terminal shows must be what it shows:
// the next program changes only the cells that differ from it.
void check_hand_over(char* const envp[]) {
    const char prefix[] = "TV_SUMS_HANDOVER=";
    const char* text = nullptr;
    for (char* const* e = envp; *e != nullptr; e++)
        if (std::strncmp(*e, prefix, sizeof prefix - 1) == 0) text = *e + sizeof prefix - 1;
    hand_over_record record;
    if (text == nullptr || hand_over_decode(text, &record) != 0) {
        failure("the next program gets no hand-over record it can read");
        return;
    }
    const render_state& s = record.screen;
    if (!s.valid || s.origin_row != 0 || s.origin_col != 0) {
        failure("the hand-over record says the picture is unknown or elsewhere");
        return;
    }
    std::string differences;
    int count = vterm_screen::differences(*watch.screen, s.cells, s.cursor_row, s.cursor_col,
                                          s.style, &differences);
    if (count > 0)
        failure("the hand-over record's picture differs from the terminal in " +
                std::to_string(count) + " places:\n" + differences + "the terminal:\n" +
                screen_dump(*watch.screen));
    if (s.attr >= 0 && !pen_is(*watch.screen, s.attr, s.style))
        failure("the hand-over record's attribute in force, " + std::to_string(s.attr) +
                ", is not the terminal's pen");
    report("hand-over checked: " + std::to_string(count) + " differences");
}

void replay_received() {
    FILE* f = std::fopen(in_folder(frame_watch_bytes).c_str(), "re");
    if (f == nullptr) return;
    char bytes[65536];
    size_t n;
    while ((n = std::fread(bytes, 1, sizeof bytes, f)) > 0)
        watch.screen->feed(bytes, n);
    std::fclose(f);
}

void at_exit() {
    if (watch.active) end_of_image("ended");
}

} // namespace

bool frame_watch_begin(const char* role, const session_step* steps, int count) {
    const char* folder = std::getenv(frame_watch_folder_variable);
    const char* master = std::getenv(frame_watch_master_variable);
    if (folder == nullptr || master == nullptr) return false;
    watch.role = role;
    watch.folder = folder;
    watch.master = std::atoi(master);
    watch.steps = steps;
    watch.step_count = count;
    watch.step = load_step();
    watch.screen = new emulator(vterm_screen::rows, vterm_screen::cols);
    replay_received();
    watch.received = std::fopen(in_folder(frame_watch_bytes).c_str(), "abe");
    report("image " + watch.role + ": begins at step " + std::to_string(watch.step));
    std::atexit(at_exit);
    watch.active = watch.received != nullptr;
    return watch.active;
}

extern "C" {

ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
    if (!watch.active || (fd != STDOUT_FILENO && fd != STDERR_FILENO))
        return __real_write(fd, bytes, count);
    return watched_write(fd, static_cast<const char*>(bytes), count);
}

int __wrap_ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
    if (watch.active) play_step();
    return __real_ppoll(fds, count, timeout, mask);
}

int __wrap_execve(const char* path, char* const argv[], char* const envp[]) {
    if (watch.active) {
        check_hand_over(envp);
        end_of_image(std::string("replaced by ") + (argv[0] ? argv[0] : "?"));
    }
    int result = __real_execve(path, argv, envp);
    if (watch.active) failure(std::string("the replacement ") + path + " did not start");
    return result;
}

void __wrap__Z12render_frameP12render_statePKtii12render_stylePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    render_state* state, const uint16_t* wanted, int cursor_row, int cursor_col, render_style style,
    std::string* out) {
    size_t before = out->size();
    __real__Z12render_frameP12render_statePKtii12render_stylePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
        state, wanted, cursor_row, cursor_col, style, out);
    if (!watch.active) return;
    if (watch.pending_frame > 0) failure("a frame was rendered before the one before went out");
    watch.cells_only = false;
    watch.pending_frame = out->size() - before;
    if (watch.pending_frame > 0) return;
    // Nothing to send: the terminal must show the picture already.
    watch.unchanged++;
    compare_with_video("unchanged");
}

void __wrap__Z12render_cellsP12render_statePKt12render_stylePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    render_state* state, const uint16_t* wanted, render_style style, std::string* out) {
    size_t before = out->size();
    __real__Z12render_cellsP12render_statePKt12render_stylePNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(state, wanted, style, out);
    if (!watch.active) return;
    if (watch.pending_frame > 0) failure("a frame was rendered before the one before went out");
    watch.cells_only = true;
    watch.left_row = state->cursor_row;
    watch.left_col = state->cursor_col;
    watch.pending_frame = out->size() - before;
    if (watch.pending_frame == 0) failure("a frame of cells only had no cell to send");
}

} // extern "C"
