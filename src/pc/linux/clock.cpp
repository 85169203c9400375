// The time of day, from the monotonic clock, and the local calendar date. Reading it again very soon after
// the last reading waits a moment on the keyboard first, so that a loop that
// polls the clock (a tone, a timed wait) sleeps instead of spinning; the
// presenter runs from here too, because a polling loop is a program waiting.
// While the terminal is too small to show the screen, the time of day stands
// still: a timed screen that nobody can see does not count down, and goes on
// once it is shown again. A tone that sounds meanwhile still ends on time.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <ctime>

namespace {

// A reading within this many milliseconds of the last one counts as polling.
constexpr int64_t polling_gap_ms = 1;

int64_t last_reading_ms = -1000;

// The time the screen could not be seen, kept out of the time of day.
unseen_time unseen = {0, -1};

} // namespace

int64_t clock_ms() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void clock_now(int32_t* seconds, int16_t* millis) {
    int64_t now = clock_ms();
    if (now - last_reading_ms < polling_gap_ms) {
        keyboard_pump(polling_wait_ms());
        now = clock_ms();
    }
    presenter_tick();
    last_reading_ms = now;
    int tone_sounding = (port_in(port_speaker) & speaker_gate_bits) == speaker_gate_bits;
    int64_t time = unseen_time_of_day(&unseen, now, presenter_screen_hidden(), tone_sounding);
    *seconds = static_cast<int32_t>(time / 1000);
    *millis = static_cast<int16_t>(time % 1000);
}

void clock_date(int32_t* date, int16_t* hhmm) {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    *date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    *hhmm = static_cast<int16_t>(local.tm_hour * 100 + local.tm_min);
}
