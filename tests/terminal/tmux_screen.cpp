// The tmux harness: every tmux command runs as a child process with its own
// argument vector (no shell in between), on a socket no one else uses.
#include "tmux_screen.h"

#include "../support/screen_rows.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a program in a tmux server of its own and reads back what its pane shows. Each tmux command
// goes through tmux(), which puts the private socket in front of the arguments and hands them to
// run(), where the child is forked, its output collected and its status reaped. start() writes a
// shell script into the run's folder, and the files that script leaves there carry the pid, the
// terminal settings and the exit status back to program_pid(), wait_exit() and read_file().
// capture() passes the pane's size and escaped text to parse_capture(), which rebuilds the cells.
// The calls aimed at the session "e2e" need start() to have succeeded first.
std::atomic<int> screens_made;

// Runs argv, returns its standard output; *status is its exit status.
std::string run(const std::vector<std::string>& argv, int* status) {
    int out[2];
    // Close-on-exec, so that no other thread's child (a tmux server among them)
    // keeps this pipe open and its reader waiting.
    if (pipe2(out, O_CLOEXEC) != 0) return "";
    pid_t pid = fork();
    if (pid == 0) {
        // The copy made by dup2 does not inherit close-on-exec, so standard output survives execvp
        // while both original pipe ends go away.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // _exit skips the exit handlers and stdio buffers copied from the parent, which exit()
        // would run and flush a second time. 127 is the shell's own status for a command that
        // could not be run.
        _exit(127);
    }
    // The parent must drop its write end before reading, or read() would never report end of file.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // The output is drained before waitpid: a child that writes more than the pipe holds would
    // otherwise block and never exit.
    for (;;) {
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and is reported as -1.
    if (status) *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return text;
}

// Single quotes protect everything but a single quote itself, so each one closes the string, adds
// an escaped quote and opens it again: it's becomes 'it'\''s'. An empty string becomes '', which
// still counts as one argument.
std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') {
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}

// ---- SGR state while parsing a captured line ----

struct sgr_state {
    tmux_colour fg{colour_default, 0}, bg{colour_default, 0};
    int bold = 0, underline = 0, reverse = 0, blink = 0;
};

// One parameter of an SGR sequence, with its ':' sub-parameters.
struct sgr_param {
    std::vector<int> parts;
};

// Splits at ';' into parameters and at ':' into their parts: "1;38:5:196" gives {1} and {38, 5,
// 196}. An empty number counts as 0, so the empty text of ESC[m yields a single 0, a reset. Each
// parameter ends up with at least one part, which is why callers may read parts[0] unchecked.
std::vector<sgr_param> split_params(const std::string& text) {
    std::vector<sgr_param> params(1);
    std::string number;
    auto finish_part = [&]() {
        params.back().parts.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
        number.clear();
    };
    for (char c : text) {
        if (c == ';') {
            finish_part();
            params.emplace_back();
        } else if (c == ':') {
            finish_part();
        } else {
            number += c;
        }
    }
    finish_part();
    return params;
}

// Reads an extended colour (38/48) starting at params[i]; moves i past it.
tmux_colour extended_colour(const std::vector<sgr_param>& params, size_t* i) {
    const sgr_param& p = params[*i];
    std::vector<int> rest;
    if (p.parts.size() > 1) { // 38:5:n or 38:2:r:g:b
        rest.assign(p.parts.begin() + 1, p.parts.end());
    } else {
        // In the semicolon form the colour's values are separate parameters, so they are gathered
        // from the ones that follow.
        for (size_t j = *i + 1; j < params.size(); j++)
            rest.push_back(params[j].parts[0]);
    }
    tmux_colour c{colour_default, 0};
    size_t used = 0;
    if (!rest.empty() && rest[0] == 5 && rest.size() >= 2) {
        c = {colour_index, rest[1]};
        used = 2;
    } else if (!rest.empty() && rest[0] == 2 && rest.size() >= 4) {
        // Packs the three values as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000.
        c = {colour_rgb, (rest[1] << 16) | (rest[2] << 8) | rest[3]};
        used = 4;
    }
    // Only the semicolon form used up further parameters. For 38;5;196;1 i moves from 0 to 2, and
    // the caller's own i++ then lands on the 1, which is read as bold.
    if (p.parts.size() <= 1) *i += used;
    return c;
}

// Changes only what the codes name and leaves the rest of the state, since a sequence builds on
// those before it. Codes without a branch are ignored.
void apply_sgr(sgr_state* s, const std::string& text) {
    std::vector<sgr_param> params = split_params(text);
    for (size_t i = 0; i < params.size(); i++) {
        int code = params[i].parts[0];
        if (code == 0) {
            *s = sgr_state{};
        } else if (code == 1) {
            s->bold = 1;
        } else if (code == 4) {
            // A sub-parameter gives the underline's style: 4:0 turns it off, and another style
            // such as 4:3 counts simply as underlined.
            s->underline = params[i].parts.size() > 1 ? params[i].parts[1] != 0 : 1;
        } else if (code == 5 || code == 6) {
            s->blink = 1;
        } else if (code == 7) {
            s->reverse = 1;
        } else if (code == 21 || code == 22) {
            s->bold = 0;
        } else if (code == 24) {
            s->underline = 0;
        } else if (code == 25) {
            s->blink = 0;
        } else if (code == 27) {
            s->reverse = 0;
        } else if (code >= 30 && code <= 37) {
            s->fg = {colour_index, code - 30};
        } else if (code == 38) {
            s->fg = extended_colour(params, &i);
        } else if (code == 39) {
            s->fg = {colour_default, 0};
        } else if (code >= 40 && code <= 47) {
            s->bg = {colour_index, code - 40};
        } else if (code == 48) {
            s->bg = extended_colour(params, &i);
        } else if (code == 49) {
            s->bg = {colour_default, 0};
        } else if (code >= 90 && code <= 97) {
            // The bright colours follow the first eight: 90 becomes index 8 and 97 becomes 15.
            s->fg = {colour_index, code - 90 + 8};
        } else if (code >= 100 && code <= 107) {
            s->bg = {colour_index, code - 100 + 8};
        }
    }
}

// The picture of each VT100 line-drawing character (and of the few that
// terminfo adds to it) as a terminal shows it from its alternate set.
struct line_drawing_picture {
    char acs;
    const char* utf8;
};
const line_drawing_picture line_drawing_pictures[] = {
    {'+', "→"}, {',', "←"}, {'-', "↑"}, {'.', "↓"}, {'0', "▮"}, {'`', "◆"}, {'a', "▒"}, {'f', "°"},
    {'g', "±"}, {'h', "░"}, {'i', "☃"}, {'j', "┘"}, {'k', "┐"}, {'l', "┌"}, {'m', "└"}, {'n', "┼"},
    {'o', "⎺"}, {'p', "⎻"}, {'q', "─"}, {'r', "⎼"}, {'s', "⎽"}, {'t', "├"}, {'u', "┤"}, {'v', "┴"},
    {'w', "┬"}, {'x', "│"}, {'y', "≤"}, {'z', "≥"}, {'{', "π"}, {'|', "≠"}, {'}', "£"}, {'~', "·"},
};

// Takes the length from the lead byte's high bits: 0xE2, which begins "─", gives 3. A byte that
// cannot lead a character counts as 1, so the parser still moves forward.
int utf8_length(unsigned char first) {
    if (first < 0x80) return 1;
    if ((first & 0xE0) == 0xC0) return 2;
    if ((first & 0xF0) == 0xE0) return 3;
    if ((first & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

std::string alternate_picture(char c) {
    for (const line_drawing_picture& p : line_drawing_pictures)
        if (p.acs == c) return p.utf8;
    return std::string(1, c);
}

std::string colour_name(tmux_colour c) {
    if (c.kind == colour_default) return "default";
    char text[32];
    if (c.kind == colour_index) {
        std::snprintf(text, sizeof text, "%d", c.value);
    } else {
        // Six digits with leading zeros, so that 0x00FF00 reads #00ff00.
        std::snprintf(text, sizeof text, "#%06x", c.value);
    }
    return text;
}

std::string cell_name(const tmux_cell& cell) {
    std::string text =
        "'" + cell.glyph + "' fg " + colour_name(cell.fg) + " bg " + colour_name(cell.bg);
    if (cell.bold) text += " bold";
    if (cell.underline) text += " underline";
    if (cell.reverse) text += " reverse";
    if (cell.blink) text += " blink";
    if (cell.alternate) text += " alternate";
    return text;
}

// Glyphs are joined as UTF-8, so an offset in the result is a byte offset and not a column: "│"
// alone takes three bytes.
std::string tmux_capture::row_text(int row) const {
    std::string text;
    for (int c = 0; c < cols; c++)
        text += at(row, c).glyph;
    return text;
}

tmux_capture parse_capture(const std::string& text, int rows, int cols) {
    tmux_capture cap;
    cap.rows = rows;
    cap.cols = cols;
    tmux_cell blank{" ", {colour_default, 0}, {colour_default, 0}, 0, 0, 0, 0};
    cap.cells.assign(static_cast<size_t>(rows * cols), blank);
    int row = 0, col = 0;
    // Declared outside the loop because a newline resets only the column; colours, attributes and
    // the character set carry on into the next row.
    sgr_state state;
    int alternate = 0; // between SO and SI
    for (size_t i = 0; i < text.size() && row < rows;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0x0E || c == 0x0F) {
            alternate = c == 0x0E;
            i++;
            continue;
        }
        if (c == '\n') {
            row++;
            col = 0;
            i++;
            continue;
        }
        if (c == 0x1B && i + 1 < text.size() && text[i + 1] == '[') {
            size_t end = i + 2;
            // An escape sequence ends at its first byte from 0x40 to 0x7E; digits, ';' and ':' all
            // lie below that range.
            while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7E))
                end++;
            if (end < text.size() && text[end] == 'm') {
                apply_sgr(&state, text.substr(i + 2, end - i - 2));
            }
            // Sequences other than SGR are skipped whole. When the text ends inside one, i passes
            // the end and the loop stops.
            i = end + 1;
            continue;
        }
        int n = utf8_length(c);
        // Characters beyond the last column are consumed but not stored, so they cannot spill into
        // the next row's cells.
        if (col < cols) {
            tmux_cell& cell = cap.cells[static_cast<size_t>(row * cols + col)];
            cell.glyph = text.substr(i, static_cast<size_t>(n));
            // Only single-byte characters are looked up in the alternate set; a longer one keeps
            // its own glyph even between SO and SI.
            cell.alternate = alternate && n == 1;
            if (cell.alternate) cell.glyph = alternate_picture(text[i]);
            cell.fg = state.fg;
            cell.bg = state.bg;
            cell.bold = state.bold;
            cell.underline = state.underline;
            cell.reverse = state.reverse;
            cell.blink = state.blink;
        }
        col++;
        i += static_cast<size_t>(n);
    }
    return cap;
}

long long tmux_now_ms() {
    timespec now;
    // A monotonic clock keeps the deadlines right when the system's time is changed during a wait.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void tmux_poll_pause() {
    timespec pause = {0, 20 * 1000000L};
    nanosleep(&pause, nullptr);
}

tmux_screen::tmux_screen() {
    // A tmux started from inside another one would refuse to nest.
    unsetenv("TMUX");
    // The server's socket is in a new folder of its own, never a name in
    // tmux's shared one: process ids come round again in a long run, and a
    // server left by an earlier test of the same id would be taken for this
    // one's. (Not in the screen's folder, which the tests read whole.)
    int n = screens_made++;
    // A writable array, because mkdtemp puts the name it chose over the X's.
    char pattern[] = "/tmp/tv-e2e-XXXXXX";
    const char* made = mkdtemp(pattern);
    dir = made ? made : "/tmp";
    char socket_pattern[] = "/tmp/tv-tmux-XXXXXX";
    const char* socket_made = mkdtemp(socket_pattern);
    socket_dir = socket_made ? socket_made : "";
    // Without a socket folder, the process id and the counter together keep the screens of one
    // process apart.
    socket = socket_made ? socket_dir + "/socket"
                         : "/tmp/tv-e2e-" + std::to_string(getpid()) + "-" + std::to_string(n);
}

tmux_screen::~tmux_screen() {
    if (started) tmux({"kill-server"});
    // The folder falls back to /tmp itself when none could be made, and that must not be deleted.
    if (dir != "/tmp") run({"rm", "-rf", dir}, nullptr);
    if (!socket_dir.empty()) run({"rm", "-rf", socket_dir}, nullptr);
}

std::string tmux_screen::tmux(std::vector<std::string> args, int* status) {
    // /dev/null as configuration keeps the user's own tmux settings out of the tests.
    args.insert(args.begin(), {"tmux", "-S", socket, "-f", "/dev/null"});
    return run(args, status);
}

bool tmux_screen::start(const std::vector<std::string>& argv, const tmux_options& options) {
    std::string command =
        "env -u COLORTERM -u NO_COLOR -u TV_SUMS_DISPLAY -u LC_ALL -u LC_CTYPE LANG=C.UTF-8";
    // These assignments come after the -u options and LANG, so a variable given by the caller wins
    // over the defaults.
    for (const auto& [name, value] : options.env)
        command += " " + shell_quote(name + "=" + value);
    for (const std::string& a : argv)
        command += " " + shell_quote(a);

    std::string script = "cd " + shell_quote(dir) + " || exit 1\n";
    // A pipe can be attached only to a pane that exists, so the script holds the program back
    // until the file "go" appears; its first bytes would otherwise be lost.
    if (options.record_output) script += "while [ ! -e go ]; do sleep 0.01; done\n";
    // The inner shell writes its own pid and then becomes the program through exec, so the pid
    // stays true. The extra "sh" fills $0, leaving the command in "$@". A status above 128 means a
    // signal: 139 is 128 + 11, written as SEGV. program.status comes last, so the other files are
    // complete once it can be read. The final sleep keeps the pane and its picture after the
    // program has ended.
    script += "stty -a > stty_before\n"
              "sh -c 'echo $$ > program.pid; exec \"$@\"' sh " +
              command +
              "\n"
              "status=$?\n"
              "stty -a > stty_after\n"
              "if [ $status -gt 128 ]; then kill -l $status > program.signal; fi\n"
              "echo $status > program.status\n"
              "exec sleep 100000\n";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // tmux runs it.
    std::ofstream(dir + "/run.sh") << script;

    int status = 0;
    std::string size_x = std::to_string(options.cols), size_y = std::to_string(options.rows);
    // A ";" argument separates tmux commands, so one call sets the options before the session's
    // pane is created with them. With the status line off, the pane gets all the rows asked for.
    tmux({"start-server",
          ";",
          "set-option",
          "-g",
          "default-terminal",
          options.term,
          ";",
          "set-option",
          "-g",
          "status",
          "off",
          ";",
          "set-option",
          "-g",
          "default-size",
          size_x + "x" + size_y,
          ";",
          "new-session",
          "-d",
          "-s",
          "e2e",
          "-x",
          size_x,
          "-y",
          size_y,
          "sh " + shell_quote(dir + "/run.sh")},
         &status);
    started = status == 0;
    if (started && options.record_output) {
        tmux({"pipe-pane", "-t", "e2e", "-o", "cat > " + shell_quote(dir + "/output")});
        // Creates the empty file the script is waiting for, now that the pipe is attached.
        std::ofstream(dir + "/go").close();
    }
    return started;
}

void tmux_screen::send_keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys", "-t", "e2e"};
    args.insert(args.end(), keys.begin(), keys.end());
    tmux(args);
}

void tmux_screen::send_text(const std::string& text) {
    // With -l tmux looks up no key names: "Enter" is typed as five letters.
    tmux({"send-keys", "-t", "e2e", "-l", text});
}

void tmux_screen::send_bytes(const std::string& bytes) {
    std::vector<std::string> args = {"send-keys", "-t", "e2e", "-H"};
    // Unsigned, so that a byte such as 0xE2 prints as "e2" and is not sign-extended to eight
    // digits.
    for (unsigned char c : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", c);
        args.push_back(hex);
    }
    tmux(args);
}

void tmux_screen::paste_text(const std::string& text) {
    // The "--" lets the text begin with a dash without being read as an option.
    tmux({"set-buffer", "-b", "e2e-paste", "--", text});
    tmux({"paste-buffer", "-p", "-d", "-b", "e2e-paste", "-t", "e2e"});
}

tmux_capture tmux_screen::capture() {
    int cols = 0, rows = 0;
    std::istringstream size(format("#{pane_width} #{pane_height}"));
    size >> cols >> rows;
    // -e keeps the SGR escapes and -N the trailing spaces, whose background colours would
    // otherwise be lost.
    std::string text = tmux({"capture-pane", "-p", "-e", "-N", "-t", "e2e"});
    return parse_capture(text, rows, cols);
}

std::string tmux_screen::screen_text() {
    tmux_capture cap = capture();
    std::string text;
    for (int r = 0; r < cap.rows; r++)
        text += cap.row_text(r) + "\n";
    return text;
}

bool tmux_screen::wait_for_text(const std::string& text, int timeout_ms) {
    long long end = tmux_now_ms() + timeout_ms;
    for (;;) {
        // Captured without -e, so a change of colour inside the text does not break the match. The
        // screen is looked at before the clock, so even a timeout of 0 gets one try.
        if (tmux({"capture-pane", "-p", "-t", "e2e"}).find(text) != std::string::npos) return true;
        if (tmux_now_ms() > end) return false;
        tmux_poll_pause();
    }
}

void tmux_screen::cursor(int* col, int* row) {
    std::istringstream in(format("#{cursor_x} #{cursor_y}"));
    in >> *col >> *row;
}

std::string tmux_screen::format(const std::string& text) {
    // The reply's newline must go, since stty_now() uses the result as a file name.
    return trim_right(tmux({"display-message", "-p", "-t", "e2e", text}), " \n");
}

void tmux_screen::resize(int cols, int rows) {
    tmux({"resize-window", "-t", "e2e", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

void tmux_screen::close_pane() {
    tmux({"kill-pane", "-t", "e2e"});
}

// A file that does not exist yet reads as "", which the polling callers take as not ready.
std::string tmux_screen::read_file(const std::string& name) {
    std::ifstream in(dir + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string tmux_screen::stty_now() {
    // This stty is not a child of the pane, so it has to be told which terminal to report on.
    return run({"stty", "-a", "-F", format("#{pane_tty}")}, nullptr);
}

int tmux_screen::program_pid(int timeout_ms) {
    long long end = tmux_now_ms() + timeout_ms;
    for (;;) {
        std::string text = read_file("program.pid");
        // The newline is the last thing echo writes, so its presence shows that the number is
        // whole and not a partly written one.
        if (!text.empty() && text.back() == '\n') return std::atoi(text.c_str());
        if (tmux_now_ms() > end) return -1;
        tmux_poll_pause();
    }
}

// Reads the file the script writes last, so stty_after and program.signal can be read as soon as
// this returns a status.
int tmux_screen::wait_exit(int timeout_ms) {
    long long end = tmux_now_ms() + timeout_ms;
    for (;;) {
        std::string text = read_file("program.status");
        if (!text.empty() && text.back() == '\n') return std::atoi(text.c_str());
        if (tmux_now_ms() > end) return -1;
        tmux_poll_pause();
    }
}
