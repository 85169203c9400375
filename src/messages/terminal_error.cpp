// The terminal-error screen: an unrecoverable condition named on row 19, the
// error tones, a box asking for a key, and the end of the program with status 1.
#include "messages/messages.h"

#include "screen/screen.h"

void terminal_error(const char* message) {
    put_text(message, col_cf, 19, 2);
    error_tones();
    tone(650, 25);
    put_text("                                                ", col_cf, 14, 10);
    put_text("  There Has Been a TERMINAL ERROR: Hit Any Key  ", col_cf, 15, 10);
    put_text("                                                ", col_cf, 16, 10);
    read_key();
    // A terminal error is a failure, and the exit status says so.
    end_program(1);
}
