// kit_demo: the screen kit on the real terminal, for the end-to-end tests.
// Paints the demo screen, answers keys, and ends on F10 through exit_program.
// The p key measures a pause and a tone: how long they took and how much
// processor time they cost. The e key sounds the terminal error's four tones
// and the w key runs a timed pause and a timed wait, each reported from the
// pc/ layer's own records: how long it lasted, and how it asked to sleep.
#include "demo_screen.h"

#include "pc/linux/linux_parts.h"
#include "pc/pc.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace {

long long wall_ms() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Processor time: exact from the scheduler where it tells it (tick-sampled
// rusage overcharges a program that wakes on every tick).
long long cpu_ms() {
    long long ns = 0;
    if (FILE* f = std::fopen("/proc/self/schedstat", "r")) {
        int got = std::fscanf(f, "%lld", &ns);
        std::fclose(f);
        if (got == 1) return ns / 1000000;
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

void measure_pause_and_tone() {
    demo_report("Pausing...");
    long long wall0 = wall_ms(), cpu0 = cpu_ms();
    timed_pause(200);
    long long wall1 = wall_ms(), cpu1 = cpu_ms();
    tone(440, 100);
    long long wall2 = wall_ms(), cpu2 = cpu_ms();
    char text[80];
    std::snprintf(text, sizeof text, "pause %lld ms cpu %lld ms, tone %lld ms cpu %lld ms",
                  wall1 - wall0, cpu1 - cpu0, wall2 - wall1, cpu2 - cpu1);
    demo_report(text);
}

// One wait as "<lasted> <asked> <slept before>": lasted in milliseconds,
// asked the latest end asked of a sleep after the first reading of the clock,
// and 1 when the program slept before that reading, else 0.
void add_wait(char* text, size_t size, long long lasted) {
    const wait_record* r = wait_record_now();
    long long asked = r->asked_end_ms < 0 ? -1 : r->asked_end_ms - r->first_reading_ms;
    size_t used = std::strlen(text);
    std::snprintf(text + used, size - used, " %lld %lld %d", lasted, asked,
                  r->slept_before_ms >= 0 ? 1 : 0);
}

// The terminal error's signal, each tone measured on the speaker's record.
void measure_signal() {
    static const struct {
        uint16_t hertz;
        int32_t duration;
    } tones[] = {{250, 35}, {650, 25}, {250, 35}, {650, 25}};
    char text[80] = "signal";
    for (auto& t : tones) {
        wait_record_begin();
        tone(t.hertz, t.duration);
        add_wait(text, sizeof text, speaker_last_tone()->length_ms);
    }
    demo_report(text);
}

// A timed pause of 0.25 s and a timed wait of 0.14 s, each from the first
// reading of the clock to the last. The wait's end lies between two ends of
// a 20 ms polling step, so that it ends on time only by sleeping to it.
void measure_waits() {
    char text[80] = "waits";
    wait_record_begin();
    timed_pause(25);
    const wait_record* r = wait_record_now();
    add_wait(text, sizeof text, r->last_reading_ms - r->first_reading_ms);
    wait_record_begin();
    timed_wait(14);
    add_wait(text, sizeof text, r->last_reading_ms - r->first_reading_ms);
    demo_report(text);
}

} // namespace

int main() {
    display_setup();
    demo_paint();
    for (;;) {
        uint8_t code = static_cast<uint8_t>(kb_read());
        uint8_t scan = code == key_extended ? static_cast<uint8_t>(kb_read()) : 0;
        if (code == key_extended && scan == scan_f10) exit_program();
        if (code == 'p') {
            measure_pause_and_tone();
            continue;
        }
        if (code == 'e') {
            measure_signal();
            continue;
        }
        if (code == 'w') {
            measure_waits();
            continue;
        }
        demo_key(code, scan);
    }
}
