// The time of day, from the monotonic clock, and the local calendar date. Reading it again very soon after
// the last reading waits a moment on the keyboard first, so that a loop that
// polls the clock (a tone, a timed wait) sleeps instead of spinning; the
// presenter runs from here too, because a polling loop is a program waiting.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"

#include <ctime>

namespace {

// A reading within this many milliseconds of the last one counts as polling.
constexpr int64_t polling_gap_ms = 1;

int64_t last_reading_ms = -1000;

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
    *seconds = static_cast<int32_t>(now / 1000);
    *millis = static_cast<int16_t>(now % 1000);
}

void clock_date(int32_t* date, int16_t* hhmm) {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    *date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    *hhmm = static_cast<int16_t>(local.tm_hour * 100 + local.tm_min);
}
