// Source module 'lib_misc': all reporting to the user. The error line (row 23,
// a recoverable error or hint, then the screen comes back), the warning box (a
// two-line notice in a red box, then the screen comes back), the terminal-error
// screen (an unrecoverable condition: wait for a key, end the program) and the
// key legends at the bottom of the form screens. The screen kit reports its
// own failures through the first and the third (attach_messages).
#include "messages/messages.h"

#include "screen/screen.h"

#include <cstring>

namespace {

constexpr int error_line_width = 76;
constexpr int warning_line_limit = 41;
constexpr uint16_t warning_colour = 0x4F00; // bright white on red, in every scheme

void error_tones() {
    tone(250, 35);
    tone(650, 25);
    tone(250, 35);
}

} // namespace

void err_line(const char* message) {
    scr_save();
    char line[error_line_width + 1];
    int length = static_cast<int>(std::strlen(message));
    if (length > error_line_width) length = error_line_width;
    std::memcpy(line, message, length);
    std::memset(line + length, ' ', error_line_width - length);
    line[error_line_width] = 0;
    put_text(line, col_cf, 23, 2);
    error_tones();
    timed_pause(run_code == run_slow_messages ? 1100 : 650);
    scr_restore();
}

void warning_box(const char* line1, const char* line2) {
    scr_save();
    if (std::strlen(line1) > warning_line_limit || std::strlen(line2) > warning_line_limit)
        terminal_error("The Warning String is TOO Long,  -lib_misc-");
    fill_rect(6, 16, 17, 62, warning_colour);
    frame_box(5, 15, 18, 63, warning_colour);
    put_text("            I M P O R T A N T              ", warning_colour, 8, 19);
    put_text("             N O T I C E  ! !              ", warning_colour, 10, 19);
    // Centred on column 39.
    put_text(line1, warning_colour, 12, static_cast<int16_t>(39 - std::strlen(line1) / 2));
    put_text(line2, warning_colour, 14, static_cast<int16_t>(39 - std::strlen(line2) / 2));
    set_cursor(24, 77);
    timed_pause(900);
    scr_restore();
}

void terminal_error(const char* message) {
    put_text(message, col_cf, 19, 2);
    error_tones();
    tone(650, 25);
    put_text("                                                ", col_cf, 14, 10);
    put_text("  There Has Been a TERMINAL ERROR: Hit Any Key  ", col_cf, 15, 10);
    put_text("                                                ", col_cf, 16, 10);
    if (kb_read() == key_extended) kb_read();
    // A terminal error is a failure, and the exit status says so.
    end_program(1);
}

void attach_messages() {
    error_line_report = err_line;
    terminal_error_report = terminal_error;
}

void put_bottom(int16_t kind) {
    const char* terminate_line =
        "To terminate: [F9] or [F10] Terminate program - FILE not saved    ";
    const char* error_label = "Error messages, if any                                            ";
    switch (kind) {
    case 3:
        put_text("For help    : [F1] To see active keys  [Esc] Clear Field          ", col_07, 21,
                 2);
        put_text(terminate_line, col_07, 22, 2);
        put_text(error_label, col_07, 23, 2);
        put_text(insert_on == 1 ? "Insert On " : "Insert Off", col_07, 22, 68);
        put_text("          ", col_07, 23, 68);
        break;
    case 4:
        put_text("To proceed  : [Enter] Next screen  [\x18"
                 "] Correct a field            ",
                 col_07, 21, 2);
        put_text(terminate_line, col_07, 22, 2);
        put_text(error_label, col_07, 23, 2);
        put_text("          ", col_07, 22, 68);
        put_text("[Enter] or [\x18"
                 "]:   ",
                 col_07, 23, 60);
        break;
    default:
        err_line("PROGRAMMER ERROR: default in 'put_bottom()' ");
        break;
    }
}
