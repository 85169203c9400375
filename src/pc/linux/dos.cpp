// DOS services: the start of a program (its name for the lines on standard
// error and the folder of the other programs of the suite; a program that
// replaced another of the suite takes the terminal over once its options are
// read), the end of the program, which always puts the terminal back first,
// the console error line on standard error, the output on standard output
// that is not the screen.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

const char* own_name;
const char* own_partners = "";

// All of count bytes to fd, short writes and EINTR taken care of.
void write_fd(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        ssize_t n = write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
}

} // namespace

void dos_start(const char* name, const char* partners) {
    own_name = name;
    own_partners = partners != nullptr ? partners : "";
}

void dos_take_over() {
    const hand_over_record* inherited = chain_inherited();
    if (inherited == nullptr) return;
    terminal_take();
    video_inherit(&inherited->screen);
}

const char* program_partners() {
    return own_partners;
}

void dos_exit(int status) {
    terminal_restore();
    std::exit(status);
}

void console_error_line(const char* text) {
    std::string line = own_name != nullptr ? own_name : program_invocation_short_name;
    line += ": ";
    line += text;
    // In raw mode a line feed does not return the carriage.
    line += terminal_is_raw() ? "\r\n" : "\n";
    write_fd(STDERR_FILENO, line.data(), line.size());
    // The line may have landed on the screen the presenter keeps.
    if (isatty(STDERR_FILENO)) presenter_invalidate();
}

void console_output(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; p++) {
        if (*p == '\n') {
            out += '\n';
            continue;
        }
        char utf8[4];
        int n = cp437_to_utf8(static_cast<uint8_t>(*p), utf8);
        out.append(utf8, static_cast<size_t>(n));
    }
    write_fd(STDOUT_FILENO, out.data(), out.size());
}
