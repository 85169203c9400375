// How the screen kit reports a failure of its own (a painter's bounds, a
// colour outside 0-15, a display that no scheme fits). The error line and the
// terminal-error screen belong to the messages layer above this one, which
// plugs them in here; until it has, a report reaches standard error.
#include "screen/screen.h"

void (*error_line_report)(const char* message);
void (*terminal_error_report)(const char* message);

void reset_reports() {
    error_line_report = nullptr;
    terminal_error_report = nullptr;
}

void report_error_line(const char* message) {
    if (error_line_report != nullptr)
        error_line_report(message);
    else
        console_error_line(message);
}

void report_terminal_error(const char* message) {
    if (terminal_error_report != nullptr) terminal_error_report(message);
    // The terminal-error screen does not come back; without it the program
    // ends here, as a failure.
    console_error_line(message);
    end_program(1);
}
