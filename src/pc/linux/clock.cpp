// The time of day, from the monotonic clock, and the local calendar date. Reading it again very
// soon after the last reading waits on the keyboard first, so that a loop that polls the clock (a
// tone, a timed wait) sleeps instead of spinning; a wait whose end the program announced sleeps
// until that end and not a moment past it. The frames of a polling loop are sent from that wait
// (a polling loop is a program waiting); a lone reading sends none, so a program that reads the
// clock before it has drawn its first screen shows nothing half made. While the terminal is too
// small to show the screen, the time of day stands still: a timed screen that nobody can see does
// not count down, and goes on once it is shown again. A tone that sounds meanwhile still ends on
// time.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// A reading within this many milliseconds of the last one counts as polling.
constexpr int64_t polling_gap_ms = 1;

int64_t last_reading_ms = -1000;

// The time the screen could not be seen, kept out of the time of day.
unseen_time unseen = {0, -1};

// The end of the wait the program announced, as a time of day; -1 when none
// is ahead.
int64_t wake_time_of_day_ms = -1;
// Readings in a row, each close after the last, with no wait announced. The
// reading that ends one wait and the one that starts the next come close
// together and must not sleep; only a longer run is a loop polling the clock.
int rapid_readings;
constexpr int rapid_polling = 3;

// 1 while the program has taken no key since it announced its wait, so that
// it is surely still in that wait and may sleep straight to its end. A key
// may end a wait early (the space bar in a pause), and the loop that polls
// next may be another one, which must not sleep towards a wait that is over:
// after a key the sleeps are steps again, each cut at the end.
int wait_sure;

int recording;
wait_record record;

// The monotonic millisecond at which the announced wait ends: its time of
// day plus the time kept out of the time of day so far (a wait does not run
// down while nobody can see the screen); -1 when none is ahead.
int64_t wake_ms() {
    return wake_time_of_day_ms < 0 ? -1 : wake_time_of_day_ms + unseen.unseen_ms;
}

// The announced wait is over once the monotonic clock reaches its end.
void end_wait_at(int64_t now) {
    if (wake_time_of_day_ms >= 0 && now >= wake_ms()) wake_time_of_day_ms = -1;
}

} // namespace

void wait_record_begin() {
    record = {-1, -1, -1, -1};
    recording = 1;
}

const wait_record* wait_record_now() {
    return &record;
}

void wait_record_sleep(int64_t until_ms) {
    if (!recording) return;
    if (record.first_reading_ms < 0 && until_ms > record.slept_before_ms)
        record.slept_before_ms = until_ms;
    if (until_ms > record.asked_end_ms) record.asked_end_ms = until_ms;
}

int64_t clock_ms() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int64_t clock_wait_end_ms(int64_t now) {
    int64_t wake = wake_ms();
    if (wake < 0) return -1;
    if (now >= wake) {
        wake_time_of_day_ms = -1;
        return now;
    }
    return wake;
}

int clock_wait_sure() {
    return wait_sure;
}

void clock_key_taken() {
    wait_sure = 0;
}

void clock_wake_at(int32_t seconds, int16_t millis) {
    wake_time_of_day_ms = static_cast<int64_t>(seconds) * 1000 + millis;
    wait_sure = 1;
}

void clock_now(int32_t* seconds, int16_t* millis) {
    int64_t now = clock_ms();
    end_wait_at(now);
    int close = now - last_reading_ms < polling_gap_ms;
    int waiting = wake_time_of_day_ms >= 0;
    rapid_readings = close && !waiting ? rapid_readings + 1 : 0;
    if (close && (waiting || rapid_readings >= rapid_polling)) {
        keyboard_pump(polling_until_ms());
        now = clock_ms();
        end_wait_at(now);
    }
    last_reading_ms = now;
    if (recording) {
        if (record.first_reading_ms < 0) record.first_reading_ms = now;
        record.last_reading_ms = now;
    }
    int tone_sounding = (port_in(port_speaker) & speaker_gate_bits) == speaker_gate_bits;
    int64_t time = unseen_time_of_day(&unseen, now, presenter_screen_hidden(), tone_sounding);
    *seconds = static_cast<int32_t>(time / 1000);
    *millis = static_cast<int16_t>(time % 1000);
}

// TV_SUMS_DATE=yyyymmdd gives the calendar date in place of today's (the time
// of day stays the clock's), so that a run can be dated as a given day of a
// student's work; a value that is not eight digits is not taken.
namespace {

bool given_date(int32_t* date) {
    const char* text = std::getenv("TV_SUMS_DATE");
    if (text == nullptr || std::strlen(text) != 8) return false;
    int32_t value = 0;
    for (const char* c = text; *c != '\0'; c++) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + (*c - '0');
    }
    *date = value;
    return true;
}

} // namespace

void clock_date(int32_t* date, int16_t* hhmm) {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    *date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    *hhmm = static_cast<int16_t>(local.tm_hour * 100 + local.tm_min);
    given_date(date);
}
