// The wait for a key on the real pc/ layer: a child process on its own
// pseudo-terminal calls kb_read with nothing typed, and every call of ppoll
// it makes is counted (the linker's --wrap). A wait with nothing timed on the
// screen sleeps in one call until the key comes, with no wake-up between;
// a resize wakes it at once to repaint, and it sleeps again.
#include "pc/pc.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>

// Every ppoll of the program, counted on the way to the real one.
std::atomic<int> ppoll_calls{0};
extern "C" int __real_ppoll(pollfd* fds, nfds_t n, const timespec* timeout, const sigset_t* mask);
extern "C" int __wrap_ppoll(pollfd* fds, nfds_t n, const timespec* timeout, const sigset_t* mask) {
    ppoll_calls++;
    return __real_ppoll(fds, n, timeout, mask);
}

namespace {

int64_t now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// What the terminal's side receives: the first bytes within timeout_ms, and
// all that follows them until the output has been quiet for quiet_ms.
std::string read_frame(int master, int timeout_ms, int quiet_ms = 300) {
    std::string got;
    int64_t end = now_ms() + timeout_ms;
    for (;;) {
        int64_t left = got.empty() ? end - now_ms() : quiet_ms;
        if (left <= 0) break;
        pollfd p = {master, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[4096];
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

void set_size(int fd, int rows, int cols) {
    winsize size = {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(fd, TIOCSWINSZ, &size);
}

// A child on a new 80x25 pseudo-terminal, its controlling terminal, which
// reads one key and reports the key and the calls of ppoll that it took on
// the pipe.
struct key_reader {
    int master = -1;
    int report = -1;
    pid_t child = -1;

    void start() {
        int slave = -1;
        winsize size = {};
        size.ws_row = 25;
        size.ws_col = 80;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(master);
            close(pipe_fds[0]);
            if (login_tty(slave) != 0) _exit(120);
            setenv("TERM", "xterm-256color", 1);
            setenv("TV_SUMS_SOUND", "bell", 1);
            ppoll_calls = 0;
            int key = kb_read();
            int calls = ppoll_calls;
            char line[64];
            int n = snprintf(line, sizeof line, "%d %d\n", key, calls);
            if (write(pipe_fds[1], line, static_cast<size_t>(n)) != n) _exit(123);
            dos_exit(0);
        }
        close(slave);
        close(pipe_fds[1]);
        report = pipe_fds[0];
    }

    // The key and the count, once the child has reported.
    void result(int* key, int* calls) {
        char line[64] = {};
        ssize_t n = read(report, line, sizeof line - 1);
        *key = *calls = -1;
        if (n > 0) sscanf(line, "%d %d", key, calls);
    }

    ~key_reader() {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (master >= 0) close(master);
        if (report >= 0) close(report);
    }
};

TEST(KeyWait, SleepsUntilTheKeyWithoutWakingUp) {
    key_reader reader;
    reader.start();
    // The first frame shows; then a second of nothing but waiting.
    EXPECT_NE(read_frame(reader.master, 10000), "");
    EXPECT_EQ(read_frame(reader.master, 1000), "");
    ASSERT_EQ(write(reader.master, "a", 1), 1);
    int key, calls;
    reader.result(&key, &calls);
    EXPECT_EQ(key, 'a');
    EXPECT_EQ(calls, 1) << "a wait for a key woke up " << calls - 1 << " times";
}

TEST(KeyWait, AResizeWakesItToRepaint) {
    key_reader reader;
    reader.start();
    EXPECT_NE(read_frame(reader.master, 10000), "");
    // A larger window: the screen is drawn again, centred, while the wait
    // goes on.
    set_size(reader.master, 27, 82);
    std::string repaint = read_frame(reader.master, 10000);
    EXPECT_NE(repaint.find("\033[2J"), std::string::npos) << "no repaint after the resize";
    ASSERT_EQ(write(reader.master, "b", 1), 1);
    int key, calls;
    reader.result(&key, &calls);
    EXPECT_EQ(key, 'b');
    EXPECT_EQ(calls, 2) << "one wait before the resize and one after it";
}

} // namespace
