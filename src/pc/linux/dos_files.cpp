// DOS files on Linux: the whole-file read and replace of the current folder
// over the real system calls, and the lock of the session, which a program
// that replaced another finds handed on in the hand-over record. A replace
// is never cut short by a signal: the signals are held until it is complete
// or rolled back, and one that came meanwhile ends the program only then,
// with no temporary file left behind.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/posix/dos_files_posix.h"

#include <csignal>
#include <fcntl.h>
#include <ctime>

#include <pthread.h>

namespace {

const dos_file_calls linux_calls = {posix_create, posix_write, posix_read, posix_flush_file,
                                    posix_flush_folder};

int lock_known;
hand_over_lock lock; // the session's lock (lock_held)

// A write past the file size limit (ulimit -f) fails with EFBIG and raises
// SIGXFSZ, which would end the program as soon as it is let through. The
// failed save reports itself, so the signal of its own write is taken back.
void drop_own_size_signal() {
    sigset_t pending;
    if (sigpending(&pending) != 0 || !sigismember(&pending, SIGXFSZ)) return;
    sigset_t size_signal;
    sigemptyset(&size_signal);
    sigaddset(&size_signal, SIGXFSZ);
    timespec no_wait = {0, 0};
    sigtimedwait(&size_signal, nullptr, &no_wait);
}

} // namespace

int dos_file_opens(const char* name) {
    return posix_file_opens(name);
}

int dos_read_file(const char* name, void* buffer, size_t size, size_t* got) {
    return posix_read_file(&linux_calls, name, O_RDWR, buffer, size, got);
}

int dos_peek_file(const char* name, void* buffer, size_t size, size_t* got) {
    return posix_read_file(&linux_calls, name, O_RDONLY, buffer, size, got);
}

int dos_replace_file(const char* name, const void* data, size_t size) {
    sigset_t old;
    terminal_hold_all_signals(&old);
    int result = posix_replace_file(&linux_calls, name, data, size);
    if (result != dos_ok) drop_own_size_signal();
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return result;
}

hand_over_lock* lock_held() {
    if (!lock_known) {
        lock_known = 1;
        const hand_over_record* inherited = chain_inherited();
        if (inherited != nullptr) lock = inherited->lock;
    }
    return &lock;
}

int dos_lock_file(const char* name) {
    return posix_lock_file(name, lock_held());
}
