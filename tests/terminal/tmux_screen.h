// The end-to-end harness: a program started in a private tmux server (its own
// socket, an 80x25 window by default, a chosen TERM and environment), keys sent
// to it, waits for what the screen shows, the pane captured into cells with
// their colours and attributes, the cursor, the window resized, the pane
// closed, the program's pid and exit status, and the server killed at the end.
#pragma once

#include <string>
#include <utility>
#include <vector>

// A colour as the pane holds it.
struct tmux_colour {
    int kind;  // colour_default, colour_index or colour_rgb
    int value; // 0-255 for an index (16-colour SGR codes as 0-15), 0xRRGGBB for RGB
};
constexpr int colour_default = 0;
constexpr int colour_index = 1;
constexpr int colour_rgb = 2;

inline bool operator==(tmux_colour a, tmux_colour b) {
    return a.kind == b.kind && (a.kind == colour_default || a.value == b.value);
}
std::string colour_name(tmux_colour c);

struct tmux_cell {
    std::string glyph; // UTF-8, one character
    tmux_colour fg, bg;
    int bold, underline, reverse, blink;
    // 1: drawn from the terminal's alternate (line-drawing) set; glyph is
    // then the VT100 line-drawing character's picture ("q" shows as "─").
    int alternate = 0;
};
// The cell described as text, for failure messages.
std::string cell_name(const tmux_cell& cell);

struct tmux_capture {
    int rows = 0, cols = 0;
    std::vector<tmux_cell> cells; // rows x cols
    const tmux_cell& at(int row, int col) const { return cells[row * cols + col]; }
    std::string row_text(int row) const;
};

// What a terminal shows for a character of its alternate set: the picture of
// the VT100 line-drawing character ("q" is "─"), or the character itself
// where the set has none.
std::string alternate_picture(char c);

// Parses the output of capture-pane -p -e -N (one line a row, SGR escapes,
// the cells of the alternate set between SO and SI) into rows x cols cells;
// missing cells are blanks in the default colours.
tmux_capture parse_capture(const std::string& text, int rows, int cols);

struct tmux_options {
    std::string term = "tmux-256color"; // the pane's TERM (tmux default-terminal)
    int cols = 80;
    int rows = 25;
    // Variables set for the program; COLORTERM, NO_COLOR and TV_SUMS_DISPLAY
    // are unset and the locale is C.UTF-8 (LANG; LC_ALL and LC_CTYPE unset)
    // unless given here.
    std::vector<std::pair<std::string, std::string>> env;
    // Every byte the program writes to the pane kept in the file "output"
    // (tmux pipe-pane; the program starts once the pipe is in place).
    bool record_output = false;
};

// Default time to wait for anything: generous, for a loaded machine.
constexpr int tmux_timeout_ms = 15000;

class tmux_screen {
  public:
    tmux_screen();
    ~tmux_screen();
    tmux_screen(const tmux_screen&) = delete;
    tmux_screen& operator=(const tmux_screen&) = delete;

    // Starts argv in the pane through a small shell script that records
    // `stty -a` before and after it, its pid, its exit status and, when a
    // signal ended it, the signal's name ("program.signal": "SEGV"), and then
    // keeps the pane open. Returns false when tmux could not start.
    bool start(const std::vector<std::string>& argv, const tmux_options& options = {});

    // Keys by tmux name ("F5", "M-F5", "Left", "Enter", "a").
    void send_keys(const std::vector<std::string>& keys);
    // Literal text, and raw bytes.
    void send_text(const std::string& text);
    void send_bytes(const std::string& bytes);
    // Text pasted into the pane (paste-buffer -p): between the bracketed
    // paste markers when the program has asked for them, else as it stands.
    void paste_text(const std::string& text);

    tmux_capture capture();
    std::string screen_text(); // the pane as plain text, rows joined with '\n'
    // Waits until the pane shows text somewhere; false on timeout.
    bool wait_for_text(const std::string& text, int timeout_ms = tmux_timeout_ms);
    // Waits until test(capture) holds; false on timeout.
    template <class Test> bool wait_for(Test test, int timeout_ms = tmux_timeout_ms);

    void cursor(int* col, int* row);
    // display-message -p with a format ("#{cursor_flag}").
    std::string format(const std::string& text);
    void resize(int cols, int rows);
    // Closes the pane, as a user closes a terminal window: its terminal goes
    // away under the program.
    void close_pane();

    // The program's pid, waited for; -1 on timeout.
    int program_pid(int timeout_ms = tmux_timeout_ms);
    // Waits for the program to end; its exit status (128 + n after signal n),
    // or -1 on timeout.
    int wait_exit(int timeout_ms = tmux_timeout_ms);
    // A file of the run's folder ("stty_before", "stty_after", "output").
    std::string read_file(const std::string& name);
    // `stty -a` of the pane's terminal now, while the program runs or is
    // stopped.
    std::string stty_now();
    const std::string& folder() const { return dir; }

  private:
    std::string tmux(std::vector<std::string> args, int* status = nullptr);
    std::string socket, socket_dir, dir;
    bool started = false;
};

// Milliseconds from a monotonic clock, and a short sleep between polls.
long long tmux_now_ms();
void tmux_poll_pause();

template <class Test> bool tmux_screen::wait_for(Test test, int timeout_ms) {
    long long end = tmux_now_ms() + timeout_ms;
    for (;;) {
        if (test(capture())) return true;
        if (tmux_now_ms() > end) return false;
        tmux_poll_pause();
    }
}
