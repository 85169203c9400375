// measure: runs a command as a child process and reports, once it has ended,
// its wall time and the processor time and peak resident memory that the
// kernel counted for it. A program that replaces itself (execvp) stays the
// same process, so a whole chain of hand-overs is counted as one.
//   measure <report-file> <program> [arguments...]
// The report is one line: "wall <s> user <s> sys <s> maxrss_kib <n> status <n>".
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

double seconds_of(timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double monotonic_seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure <report-file> <program> [arguments...]\n");
        return 2;
    }
    double start = monotonic_seconds();
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage use{};
    if (wait4(child, &status, 0, &use) != child) return 1;
    double wall = monotonic_seconds() - start;
    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) return 1;
    std::fprintf(out, "wall %.4f user %.4f sys %.4f maxrss_kib %ld status %d\n", wall,
                 seconds_of(use.ru_utime), seconds_of(use.ru_stime), use.ru_maxrss,
                 WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    std::fclose(out);
    return 0;
}
