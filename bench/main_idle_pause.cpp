// idle_pause: a whole program that sets up the display and waits in a timed
// pause of 10 seconds, then reports the CPU time it used, from start to end,
// for bench/idle_cpu.sh. With an argument, the report goes to that file.
#include "pc/pc.h"
#include "screen/screen.h"

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

namespace {

double seconds_of(timeval t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

double monotonic_seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    double start = monotonic_seconds();
    display_setup();
    timed_pause(1000);
    double wall = monotonic_seconds() - start;
    rusage use;
    getrusage(RUSAGE_SELF, &use);
    FILE* out = argc > 1 ? fopen(argv[1], "w") : stderr;
    if (out) {
        fprintf(out, "wall %.3f user %.3f sys %.3f\n", wall, seconds_of(use.ru_utime),
                seconds_of(use.ru_stime));
        if (out != stderr) fclose(out);
    }
    dos_exit(0);
}
