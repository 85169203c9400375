// DOS services: the end of the program, which always puts the terminal back
// first, and the console error line on standard error.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

void dos_exit(int status) {
    terminal_restore();
    std::exit(status);
}

void console_error_line(const char* text) {
    std::string line = text;
    // In raw mode a line feed does not return the carriage.
    line += terminal_is_raw() ? "\r\n" : "\n";
    const char* bytes = line.data();
    size_t count = line.size();
    while (count > 0) {
        ssize_t n = write(STDERR_FILENO, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    // The line may have landed on the screen the presenter keeps.
    if (isatty(STDERR_FILENO)) presenter_invalidate();
}
