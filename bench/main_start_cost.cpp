// start_cost: runs a program once on a fresh 80x25 pseudo-terminal, with keys
// typed ahead (already waiting in the terminal's input when it starts), reads
// everything it writes, and reports what the kernel counted for it and what
// it sent, as one line:
//   cpu_ms <user+sys> maxrss_kib <n> bytes <n> status <n>
// The output, every byte, goes to the file given with -o. With -w, the keys
// of -l are typed that many milliseconds after the start. With -m, the line
// ends with the milliseconds from the start at which each occurrence of the
// text arrived ("marks 12.3 845.6").
//   start_cost [-k keys] [-w ms -l keys] [-m text] [-o file] program [arguments...]
// The keys are written as given, after C escapes (\e, \r, \n, \\) are read.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

double ms_of(timeval t) {
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
}

int64_t now_us() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

std::string unescape(const char* text) {
    std::string out, marks;
    for (const char* p = text; *p; p++) {
        if (*p != '\\' || p[1] == '\0') {
            out += *p;
            continue;
        }
        p++;
        out += *p == 'e' ? '\033' : *p == 'r' ? '\r' : *p == 'n' ? '\n' : *p;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string keys, later_keys, marker;
    const char* output_file = nullptr;
    int64_t keys_after_ms = -1;
    int opt;
    while ((opt = getopt(argc, argv, "+k:l:m:o:w:")) != -1) {
        if (opt == 'm') marker = optarg;
        else if (opt == 'k') keys = unescape(optarg);
        else if (opt == 'l') later_keys = unescape(optarg);
        else if (opt == 'o') output_file = optarg;
        else if (opt == 'w') keys_after_ms = std::atol(optarg);
        else return 2;
    }
    if (optind >= argc) {
        std::fprintf(stderr, "usage: start_cost [-k keys] [-o file] program [arguments...]\n");
        return 2;
    }
    winsize size = {};
    size.ws_row = 25;
    size.ws_col = 80;
    termios modes;
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return 1;
    // Raw already, so that the keys typed ahead wait whole and are not echoed.
    tcgetattr(slave, &modes);
    cfmakeraw(&modes);
    tcsetattr(slave, TCSANOW, &modes);
    auto type_keys = [&](const std::string& k) {
        return k.empty() || write(master, k.data(), k.size()) == static_cast<ssize_t>(k.size());
    };
    if (!type_keys(keys)) return 1;
    int64_t start_us = now_us();

    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        close(master);
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        if (slave > 2) close(slave);
        execvp(argv[optind], argv + optind);
        _exit(127);
    }
    close(slave);

    std::string out, marks;
    char buffer[65536];
    for (;;) {
        int wait_ms = 10000;
        if (keys_after_ms >= 0) {
            int64_t left_ms = keys_after_ms - (now_us() - start_us) / 1000;
            if (left_ms <= 0) {
                if (!type_keys(later_keys)) return 1;
                keys_after_ms = -1;
            } else {
                wait_ms = static_cast<int>(left_ms);
            }
        }
        pollfd p = {master, POLLIN, 0};
        int ready = poll(&p, 1, wait_ms);
        if (ready == 0 && keys_after_ms >= 0) continue;
        if (ready <= 0) break;
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // EIO: every descriptor of the terminal is closed
        size_t from = out.size() >= marker.size() ? out.size() - marker.size() + 1 : 0;
        out.append(buffer, static_cast<size_t>(n));
        for (size_t at = out.find(marker, from); !marker.empty() && at != std::string::npos;
             at = out.find(marker, at + 1)) {
            char mark[32];
            std::snprintf(mark, sizeof mark, " %.1f", static_cast<double>(now_us() - start_us) / 1000);
            marks += mark;
        }
    }
    int status = 0;
    rusage use{};
    if (wait4(child, &status, 0, &use) != child) return 1;
    close(master);
    if (output_file != nullptr) {
        FILE* f = std::fopen(output_file, "wb");
        if (f != nullptr) {
            std::fwrite(out.data(), 1, out.size(), f);
            std::fclose(f);
        }
    }
    std::printf("cpu_ms %.3f maxrss_kib %ld bytes %zu status %d%s%s\n",
                ms_of(use.ru_utime) + ms_of(use.ru_stime), use.ru_maxrss, out.size(),
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                marker.empty() ? "" : " marks", marks.c_str());
    return 0;
}
