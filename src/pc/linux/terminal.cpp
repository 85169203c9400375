// The terminal itself: what display it stands for and which characters it
// takes (UTF-8, or ASCII and its alternate set), taking it over (raw input,
// the alternate screen, bracketed paste, so that a paste arrives marked as
// one), its size and SIGWINCH, and putting it back exactly as
// it was on every way out: a normal end, atexit, and every signal whose
// default action ends the process (the program then ends as that signal ends
// it, so that the shell sees the true cause). SIGTSTP puts it back for as
// long as the process is stopped; SIGCONT takes it over again and has the
// screen repainted. Work that must not be cut short (a save) holds the
// signals back meanwhile. A program whose standard input or output is not a
// terminal is refused at the take-over.
// A program that replaces another of the suite takes the terminal over as the
// other left it (raw, on the alternate screen) and puts it back with the
// modes the user had before the chain began, which the other handed on.
#include "pc/linux/linux_parts.h"
#include "pc/linux/sound.h"

#include "pc/pc.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

video_hardware hardware;
int hardware_known;
// The glyphs of a terminal that takes only ASCII (hardware.ascii).
ascii_charset ascii_glyphs;

// A terminal in bracketed paste mode sends a paste between ESC [ 200 ~ and
// ESC [ 201 ~; one without it ignores the mode.
const char bracketed_paste_on[] = "\033[?2004h";
const char bracketed_paste_off[] = "\033[?2004l";

// The terminal's own enter and leave sequences, read with the hardware, in
// plain arrays that the signal handlers may write out.
char enter_sequence[256];
size_t enter_length;
char leave_sequence[256];
size_t leave_length;

int taken;
volatile sig_atomic_t restore_pending; // 1 while there is something to put back
volatile sig_atomic_t suspended;       // 1 while put back for a stop (SIGTSTP)
termios saved_modes;
termios raw_modes;
int modes_saved;
volatile sig_atomic_t changed_flag; // the picture must be drawn again

// Every signal whose default action ends the process, with or without a core
// dump; the real-time signals, which end it too, are added at the take-over.
const int ending_signals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// The faults: raised by the instruction that runs, never held back.
const int fault_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

int is_fault(int sig) {
    for (int s : fault_signals)
        if (s == sig) return 1;
    return 0;
}

// Held back while a frame is written and while a handler runs, so that a
// frame is never cut in two by what a handler writes: every ending signal but
// the faults, and the stop and continue signals.
// Made once: it is asked for at every frame and by every handler installed.
void held_signal_set(sigset_t* set) {
    static sigset_t held;
    static int made = 0;
    if (!made) {
        sigemptyset(&held);
        for (int s : ending_signals)
            if (!is_fault(s)) sigaddset(&held, s);
        for (int s = SIGRTMIN; s <= SIGRTMAX; s++)
            sigaddset(&held, s);
        sigaddset(&held, SIGTSTP);
        sigaddset(&held, SIGCONT);
        made = 1;
    }
    *set = held;
}

// Signal numbers as bits of a hand-over record: bit n - 1 for signal n.
constexpr int most_signals = 64;

void add_sequence(char* sequence, size_t size, size_t* length, const char* bytes) {
    size_t n = std::strlen(bytes);
    if (*length + n > size) return;
    std::memcpy(sequence + *length, bytes, n);
    *length += n;
}

void add_leave(const char* bytes) {
    add_sequence(leave_sequence, sizeof leave_sequence, &leave_length, bytes);
}

// TERM as it may be shown on standard error: at most 64 bytes, control
// characters as '?'.
std::string printable_term(const char* term) {
    std::string text;
    for (const char* p = term; *p && text.size() < 64; p++)
        text += static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F ? '?' : *p;
    return text;
}

// Says once on standard error what the program makes of a terminal it has no
// description of: a name without a terminfo entry runs on the built-in one;
// a terminal that cannot show the screen is told what to set, before the
// display messages and their pauses. A program that is not on a terminal is
// refused at the take-over, which says all there is to say.
void explain_terminal(const char* term) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    if (hardware.builtin) {
        console_error_line(("no terminfo entry for TERM=" + printable_term(term) +
                            "; using the common ANSI (xterm) sequences")
                               .c_str());
    } else if (hardware.mode == video_mode_unknown) {
        std::string what =
            term && term[0] ? "TERM=" + printable_term(term) + " cannot show the 80x25 screen"
                            : std::string("TERM is not set, so the 80x25 screen cannot be shown");
        console_error_line((what +
                            "; set TERM to the terminal's name (for example TERM=xterm-256color) "
                            "and start again.")
                               .c_str());
        console_error_line("each message below pauses (the space bar cuts it short); "
                           "after the last, any key ends the program.");
    }
}

// The locale's name as the environment gives it, the first of LC_ALL,
// LC_CTYPE and LANG that is set; null for none.
const char* locale_name() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0]) return value;
    }
    return nullptr;
}

// The character set of the user's locale (nl_langinfo(CODESET)), read
// without changing the program's own locale; 0 when the locale cannot be
// loaded.
int locale_codeset(std::string* codeset) {
    locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return 0;
    *codeset = nl_langinfo_l(CODESET, user);
    freelocale(user);
    return 1;
}

// 1 when the codeset of the locale the name gives must be read from the
// locale itself: a name with its codeset ("en_US.UTF-8", "C.utf8") says it,
// and the C locale's is ASCII, as a missing name's is; only a name without
// one ("en_US") leaves it to the locale's own files.
int codeset_needs_locale(const char* name) {
    return name != nullptr && std::strchr(name, '.') == nullptr && std::strcmp(name, "C") != 0 &&
           std::strcmp(name, "POSIX") != 0;
}

// Reads the facts of the terminal from the environment and terminfo.
void read_hardware() {
    terminal_facts facts = {};
    facts.term = std::getenv("TERM");
    facts.no_color = std::getenv("NO_COLOR");
    facts.colorterm = std::getenv("COLORTERM");
    facts.display = std::getenv("TV_SUMS_DISPLAY");
    facts.colours = -1;
    std::string codeset;
    facts.locale = locale_name();
    if (codeset_needs_locale(facts.locale) && locale_codeset(&codeset))
        facts.codeset = codeset.c_str();
    std::string smcup, rmcup, acsc, smacs, rmacs, enacs;
    terminfo_entry entry;
    if (facts.term && facts.term[0] && terminfo_find(facts.term, &entry)) {
        facts.known = 1;
        facts.colours = terminfo_number(entry, terminfo_colors);
        smcup = terminfo_text(entry, terminfo_smcup);
        rmcup = terminfo_text(entry, terminfo_rmcup);
        acsc = terminfo_text(entry, terminfo_acsc);
        smacs = terminfo_text(entry, terminfo_smacs);
        rmacs = terminfo_text(entry, terminfo_rmacs);
        enacs = terminfo_text(entry, terminfo_enacs);
    }
    choose_video_hardware(&facts, &hardware);
    explain_terminal(facts.term);

    if (hardware.mode == video_mode_unknown) return;
    if (hardware.builtin) { // the xterm family's alternate screen and line drawing
        smcup = "\033[?1049h";
        rmcup = "\033[?1049l";
        acsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
        smacs = "\033(0";
        rmacs = "\033(B";
        enacs = "";
    }
    add_sequence(enter_sequence, sizeof enter_sequence, &enter_length, smcup.c_str());
    add_sequence(enter_sequence, sizeof enter_sequence, &enter_length, bracketed_paste_on);
    if (hardware.ascii) {
        ascii_charset_init(&ascii_glyphs, acsc.c_str(), smacs.c_str(), rmacs.c_str(),
                           enacs.c_str());
        add_sequence(enter_sequence, sizeof enter_sequence, &enter_length, ascii_glyphs.enable);
    }
    add_leave(bracketed_paste_off);
    add_leave("\033[0m\033[?25h");
    // Without an alternate screen the program's screen would stay behind.
    add_leave(rmcup.empty() ? "\033[H\033[2J" : rmcup.c_str());
}

// Async-signal-safe: write only.
void write_all(const char* bytes, size_t count) {
    while (count > 0) {
        ssize_t n = write(STDOUT_FILENO, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // the terminal is gone; nothing more to show
        bytes += n;
        count -= static_cast<size_t>(n);
    }
}

// Sets the terminal's modes, again when a signal (a resize) interrupts the
// wait for the output to drain. Async-signal-safe.
void set_modes(const termios* modes) {
    while (tcsetattr(STDIN_FILENO, TCSADRAIN, modes) != 0 && errno == EINTR) {
    }
}

// Async-signal-safe: write and tcsetattr only.
void restore_now() {
    if (!restore_pending) return;
    restore_pending = 0;
    write_all(leave_sequence, leave_length);
    if (modes_saved) set_modes(&saved_modes);
}

// Raw input and the alternate screen. Async-signal-safe: tcsetattr and write.
void take_now() {
    if (modes_saved) set_modes(&raw_modes);
    restore_pending = 1;
    write_all(enter_sequence, enter_length);
}

// The terminal is put back, then the signal is raised again with its default
// action, which ends the program as the signal ends it (status 128 + n to a
// shell, a core dump where the signal makes one). A fault returns to the
// instruction that raised it, which raises it again with the default action.
void on_ending_signal(int sig) {
    sound_silence();
    restore_now();
    signal(sig, SIG_DFL);
    raise(sig);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

// SIGTSTP comes only from outside (in raw mode Ctrl+Z is a key, 26, as on
// DOS). The process stops with SIGSTOP, not by SIGTSTP's own default: the
// kernel throws that away in an orphaned process group (a program started
// without a job-control shell), where the stop asked for would not happen
// while the terminal had already been put back.
void on_stop_signal(int) {
    int saved_errno = errno;
    if (restore_pending) {
        sound_silence();
        restore_now();
        suspended = 1;
    }
    raise(SIGSTOP);
    errno = saved_errno; // SIGCONT, held until now, takes the terminal again
}

// Continued, after our own stop or anyone else's (a job-control shell may
// have reset the modes meanwhile): the terminal is taken over again if it was
// ours, and the next frame repaints everything.
void on_continue_signal(int) {
    int saved_errno = errno;
    if (suspended || restore_pending) {
        suspended = 0;
        take_now();
    }
    changed_flag = 1;
    errno = saved_errno;
}

void on_resize(int) {
    changed_flag = 1;
}

// Installs the handler of sig; its action before in *before when not null.
int install(int sig, void (*handler)(int), int flags, struct sigaction* before = nullptr) {
    struct sigaction action = {};
    action.sa_handler = handler;
    held_signal_set(&action.sa_mask);
    action.sa_flags = flags;
    return sigaction(sig, &action, before);
}

// An ending signal that was set to be ignored before the program started
// (nohup, a shell's trap) stays ignored.
// The handlers are installed while the signals they take are held, so one
// found ignored is put back before it can arrive; a fault, which is never
// held, is looked at first.
void install_ending(int sig) {
    struct sigaction before;
    if (is_fault(sig)) {
        if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
        install(sig, on_ending_signal, 0);
    } else if (install(sig, on_ending_signal, 0, &before) == 0 && before.sa_handler == SIG_IGN) {
        sigaction(sig, &before, nullptr);
    }
}

void hold_signals(int hold, sigset_t* old) {
    sigset_t set;
    held_signal_set(&set);
    pthread_sigmask(hold ? SIG_BLOCK : SIG_SETMASK, hold ? &set : old, hold ? old : nullptr);
}

// Held across a replacement, until the next program has taken the terminal
// over and lets them through to its handlers: those held while a frame is
// written, a resize, which the next program must repaint for, and the faults
// too. Before the next program's handlers are in place a fault can only be
// sent from outside (kill -SEGV), and held it ends that program only once
// the terminal can be put back; a true fault of the instruction that runs
// ends the program whatever the mask says, as it would unheld.
void hand_over_signal_set(sigset_t* set) {
    held_signal_set(set);
    sigaddset(set, SIGWINCH);
    for (int s : fault_signals)
        sigaddset(set, s);
}

// Unblocks the signals held for a replacement.
void let_through(uint64_t held_bits) {
    sigset_t held;
    sigemptyset(&held);
    for (int s = 1; s <= most_signals; s++)
        if (held_bits & (uint64_t{1} << (s - 1))) sigaddset(&held, s);
    pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

// Both standard input and output must be the terminal: the screen is drawn
// on one and the keys read from the other.
void refuse_without_terminal() {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return;
    console_error_line("standard input and output must be a terminal");
    std::exit(1);
}

} // namespace

const video_hardware* terminal_hardware() {
    if (!hardware_known) {
        read_hardware();
        hardware_known = 1;
    }
    return &hardware;
}

const ascii_charset* terminal_ascii_charset() {
    return terminal_hardware()->ascii ? &ascii_glyphs : nullptr;
}

void terminal_take() {
    if (taken) return;
    refuse_without_terminal();
    taken = 1;
    terminal_hardware();

    sigset_t old;
    hold_signals(1, &old);
    for (int s : ending_signals)
        install_ending(s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; s++)
        install_ending(s);
    install(SIGWINCH, on_resize, 0);
    install(SIGTSTP, on_stop_signal, 0);
    install(SIGCONT, on_continue_signal, 0);

    // A program that replaced another finds the terminal raw: the modes to
    // put back are the user's, handed on from the start of the chain.
    const hand_over_record* inherited = chain_inherited();
    if (inherited != nullptr) {
        std::memcpy(&saved_modes, inherited->modes.data(), sizeof saved_modes);
        modes_saved = 1;
    } else if (tcgetattr(STDIN_FILENO, &saved_modes) == 0) {
        modes_saved = 1;
    }
    if (modes_saved) {
        raw_modes = saved_modes;
        cfmakeraw(&raw_modes);
        raw_modes.c_cc[VMIN] = 1;
        raw_modes.c_cc[VTIME] = 0;
    }
    if (inherited != nullptr) {
        // Already on the alternate screen, which keeps the last picture.
        set_modes(&raw_modes);
        restore_pending = 1;
    } else {
        take_now();
    }
    std::atexit(terminal_restore);
    hold_signals(0, &old);
    // What arrived during the replacement is delivered now, to the handlers
    // above.
    if (inherited != nullptr) let_through(inherited->held_signals);
}

int terminal_hand_over(hand_over_record* record) {
    if (!restore_pending || !modes_saved || suspended) return -1;
    uint64_t terminal = chain_terminal_id();
    if (terminal == 0) return -1;
    record->process = getpid();
    record->terminal = terminal;
    record->modes.assign(reinterpret_cast<const char*>(&saved_modes), sizeof saved_modes);
    // Only the signals that were not blocked already are held, and only
    // those are let through again.
    sigset_t current, wanted, hold;
    pthread_sigmask(SIG_SETMASK, nullptr, &current);
    hand_over_signal_set(&wanted);
    sigemptyset(&hold);
    record->held_signals = 0;
    for (int s = 1; s <= most_signals; s++) {
        if (sigismember(&wanted, s) != 1 || sigismember(&current, s) == 1) continue;
        sigaddset(&hold, s);
        record->held_signals |= uint64_t{1} << (s - 1);
    }
    pthread_sigmask(SIG_BLOCK, &hold, nullptr);
    return 0;
}

void terminal_hand_over_failed(const hand_over_record* record) {
    let_through(record->held_signals);
}

void terminal_restore() {
    sigset_t old;
    hold_signals(1, &old);
    restore_now();
    suspended = 0;
    hold_signals(0, &old);
}

void terminal_hold_all_signals(sigset_t* old) {
    sigset_t all;
    sigfillset(&all);
    for (int fault : fault_signals)
        sigdelset(&all, fault);
    pthread_sigmask(SIG_BLOCK, &all, old);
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
    hold_signals(1, &old);
    write_all(bytes, count);
    hold_signals(0, &old);
}

void terminal_size(int* rows, int* cols) {
    winsize size = {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) size = {};
    *rows = size.ws_row;
    *cols = size.ws_col;
}

int terminal_changed() {
    if (!changed_flag) return 0;
    changed_flag = 0;
    return 1;
}

int terminal_change_pending() {
    return changed_flag;
}

void terminal_change_signals(sigset_t* set) {
    sigemptyset(set);
    sigaddset(set, SIGWINCH);
    sigaddset(set, SIGCONT);
}
