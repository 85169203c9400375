// The error line: a recoverable error or hint on row 23 with three tones and
// a pause (longer at run code 5353), then the screen comes back as it was;
// or, after a paste or a slip in a drill's settings, until the next key.
// Its three tones also open the terminal-error screen. attach_messages plugs
// the error line and the terminal-error screen into the screen kit, which
// reports its own failures through them.
#include "messages/messages.h"

#include "screen/screen.h"

#include <cstring>

void error_tones() {
    tone(250, 35);
    tone(650, 25);
    tone(250, 35);
}

namespace {

constexpr int error_line_width = 76;

int32_t error_pause() {
    return run_code == run_slow_messages ? 1100 : 650;
}

// The message on row 23 and the tones (the screen saved first).
void show_error_line(const char* message) {
    scr_save();
    char line[error_line_width + 1];
    int length = static_cast<int>(std::strlen(message));
    if (length > error_line_width) length = error_line_width;
    std::memcpy(line, message, length);
    std::memset(line + length, ' ', error_line_width - length);
    line[error_line_width] = 0;
    put_text(line, col_cf, 23, 2);
    error_tones();
}

} // namespace

void err_line(const char* message) {
    show_error_line(message);
    timed_pause(error_pause());
    scr_restore();
}

void err_line_until_key(const char* message) {
    show_error_line(message);
    timer_start(error_pause());
    while (!timer_done() && !kb_hit()) {
    }
    scr_restore();
}

void attach_messages() {
    error_line_report = err_line;
    terminal_error_report = terminal_error;
}
