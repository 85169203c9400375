// A library preloaded into tv_sums by the end-to-end tests: the first fsync
// the program makes sends it the signal numbered in TV_TEST_SIGNAL_IN_FSYNC,
// as if from outside, and leaves the file fsync.signalled in the current
// folder to say so; then the flush goes on as asked. So a signal arrives in
// the middle of a save, at a known moment.
#include <csignal>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" int fsync(int fd) {
    using fsync_call = int (*)(int);
    static fsync_call real = reinterpret_cast<fsync_call>(dlsym(RTLD_NEXT, "fsync"));
    static int sent;
    const char* number = std::getenv("TV_TEST_SIGNAL_IN_FSYNC");
    if (!sent && number != nullptr) {
        sent = 1;
        int mark = open("fsync.signalled", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (mark >= 0) close(mark);
        kill(getpid(), std::atoi(number));
    }
    return real(fd);
}
