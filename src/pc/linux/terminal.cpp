// The terminal itself: what display it stands for, taking it over (raw input,
// the alternate screen), its size and SIGWINCH, and putting it back exactly as
// it was on every way out: a normal end, atexit, SIGINT, SIGTERM and SIGHUP
// (which end the program with status 0, as F10 does) and the crash signals.
#include "pc/linux/linux_parts.h"
#include "pc/linux/sound.h"

#include "pc/pc.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

namespace {

video_hardware hardware;
int hardware_known;

// The terminal's own enter and leave sequences, read with the hardware.
std::string enter_sequence;
char leave_sequence[256];
size_t leave_length;

int taken;
volatile sig_atomic_t restore_pending; // 1 while there is something to put back
termios saved_modes;
int modes_saved;
volatile sig_atomic_t resized_flag;

const int end_signals[] = {SIGINT, SIGTERM, SIGHUP};
const int crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::string terminfo_string(const char* name) {
    char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
    return value;
}

void add_leave(const char* bytes) {
    size_t n = std::strlen(bytes);
    if (leave_length + n > sizeof leave_sequence) return;
    std::memcpy(leave_sequence + leave_length, bytes, n);
    leave_length += n;
}

// Reads the facts of the terminal from the environment and terminfo.
void read_hardware() {
    terminal_facts facts = {};
    facts.term = std::getenv("TERM");
    facts.no_color = std::getenv("NO_COLOR");
    facts.colorterm = std::getenv("COLORTERM");
    facts.display = std::getenv("TV_SUMS_DISPLAY");
    facts.colours = -1;
    std::string smcup, rmcup;
    int error = 0;
    if (facts.term && facts.term[0] && setupterm(facts.term, STDOUT_FILENO, &error) == OK) {
        facts.known = 1;
        facts.colours = tigetnum(const_cast<char*>("colors"));
        smcup = terminfo_string("smcup");
        rmcup = terminfo_string("rmcup");
        del_curterm(cur_term);
    }
    choose_video_hardware(&facts, &hardware);

    if (hardware.mode == video_mode_unknown) return;
    enter_sequence = smcup;
    add_leave("\033[0m\033[?25h");
    // Without an alternate screen the program's screen would stay behind.
    add_leave(rmcup.empty() ? "\033[H\033[2J" : rmcup.c_str());
}

// Async-signal-safe: write and tcsetattr only.
void restore_now() {
    if (!restore_pending) return;
    restore_pending = 0;
    if (leave_length) {
        size_t done = 0;
        while (done < leave_length) {
            ssize_t n = write(STDOUT_FILENO, leave_sequence + done, leave_length - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
    }
    if (modes_saved) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
}

void on_end_signal(int) {
    sound_silence();
    restore_now();
    _exit(0);
}

void on_crash_signal(int sig) {
    sound_silence();
    restore_now();
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_resize(int) {
    resized_flag = 1;
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int s : end_signals)
        sigaddset(&action.sa_mask, s);
    action.sa_flags = flags;
    sigaction(sig, &action, nullptr);
}

void hold_end_signals(int hold, sigset_t* old) {
    sigset_t set;
    sigemptyset(&set);
    for (int s : end_signals)
        sigaddset(&set, s);
    sigprocmask(hold ? SIG_BLOCK : SIG_SETMASK, hold ? &set : old, hold ? old : nullptr);
}

void write_all(const char* bytes, size_t count) {
    while (count > 0) {
        ssize_t n = write(STDOUT_FILENO, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // the terminal is gone; nothing more to show
        bytes += n;
        count -= static_cast<size_t>(n);
    }
}

} // namespace

const video_hardware* terminal_hardware() {
    if (!hardware_known) {
        read_hardware();
        hardware_known = 1;
    }
    return &hardware;
}

void terminal_take() {
    if (taken) return;
    taken = 1;
    terminal_hardware();

    sigset_t old;
    hold_end_signals(1, &old);
    for (int s : end_signals)
        install(s, on_end_signal, 0);
    for (int s : crash_signals)
        install(s, on_crash_signal, 0);
    install(SIGWINCH, on_resize, 0);

    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_modes) == 0) {
        modes_saved = 1;
        termios raw = saved_modes;
        cfmakeraw(&raw);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    }
    restore_pending = 1;
    std::atexit(terminal_restore);
    if (!enter_sequence.empty()) write_all(enter_sequence.data(), enter_sequence.size());
    hold_end_signals(0, &old);
    sound_prepare();
}

void terminal_restore() {
    sigset_t old;
    hold_end_signals(1, &old);
    restore_now();
    hold_end_signals(0, &old);
}

// Takes the terminal over again after terminal_restore, when a program that
// was to replace this one could not be started: raw input and the alternate
// screen as at the first take-over. Does nothing before the first one.
void terminal_retake() {
    if (!taken || restore_pending) return;
    sigset_t old;
    hold_end_signals(1, &old);
    if (modes_saved) {
        termios raw = saved_modes;
        cfmakeraw(&raw);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    }
    restore_pending = 1;
    if (!enter_sequence.empty()) write_all(enter_sequence.data(), enter_sequence.size());
    hold_end_signals(0, &old);
}

int terminal_is_raw() {
    return restore_pending && modes_saved;
}

int terminal_input_fd() {
    return STDIN_FILENO;
}

void terminal_write(const char* bytes, size_t count) {
    if (!restore_pending) return; // not taken over, or already put back
    sigset_t old;
    hold_end_signals(1, &old);
    write_all(bytes, count);
    hold_end_signals(0, &old);
}

void terminal_size(int* rows, int* cols) {
    winsize size = {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) size = {};
    *rows = size.ws_row;
    *cols = size.ws_col;
}

int terminal_resized() {
    if (!resized_flag) return 0;
    resized_flag = 0;
    return 1;
}
