// DOS services: the start of a program (--help and --version answered on
// standard output before the terminal is touched; a program that replaced
// another of the suite takes the terminal over at once), the end of the program,
// which always puts the terminal back first, and the console error line on
// standard error.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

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

void dos_start(int argc, char** argv, const char* name, const char* version, const char* help) {
    const char* option = argc >= 2 ? argv[1] : nullptr;
    if (option != nullptr && std::strcmp(option, "--help") == 0) {
        write_fd(STDOUT_FILENO, help, std::strlen(help));
        std::exit(0);
    }
    if (option != nullptr && std::strcmp(option, "--version") == 0) {
        std::string text = std::string(name) + " " + version + "\n";
        write_fd(STDOUT_FILENO, text.data(), text.size());
        std::exit(0);
    }
    // A program that replaced another of the suite takes the terminal over at
    // once: the signals held for the replacement reach their handlers, and
    // however this program ends, the terminal goes back as the user had it.
    // Its video memory starts with the other's picture, as on the PC.
    const hand_over_record* inherited = chain_inherited();
    if (inherited == nullptr) return;
    terminal_take();
    video_inherit(&inherited->screen);
}

void dos_exit(int status) {
    terminal_restore();
    std::exit(status);
}

void console_error_line(const char* text) {
    std::string line = text;
    // In raw mode a line feed does not return the carriage.
    line += terminal_is_raw() ? "\r\n" : "\n";
    write_fd(STDERR_FILENO, line.data(), line.size());
    // The line may have landed on the screen the presenter keeps.
    if (isatty(STDERR_FILENO)) presenter_invalidate();
}
