// The interval timer, timed pauses and tones. One polled timer measures its
// intervals in hundredths of a second on the time-of-day clock, read to the
// millisecond; the pauses of the information, error and warning screens rest
// on it (the space bar cuts a pause short, F8 freezes it), and so do the
// square-wave tones of the speaker. An interval of d hundredths ends at the
// first reading d * 10 ms or more after its start, the moment announced to
// the clock, so that it lasts d hundredths to the millisecond.
#include "screen/screen.h"

namespace {

// The one interval: its start and the latest time read, in milliseconds of
// the time of day, and its length in hundredths of a second.
int64_t timer_start_ms;
int64_t timer_latest_ms;
int32_t timer_duration;

constexpr int32_t shortest_interval = 12;

} // namespace

void reset_timer() {
    timer_start_ms = 0;
    timer_latest_ms = 0;
    timer_duration = 0;
}

int64_t time_of_day_ms() {
    int32_t seconds;
    int16_t millis;
    clock_now(&seconds, &millis);
    return int64_t{seconds} * 1000 + millis;
}

// The end of the interval is announced to the clock, so that the polling
// after it sleeps until then and no longer.
void timer_start(int32_t duration) {
    timer_duration = duration < shortest_interval ? shortest_interval : duration;
    timer_start_ms = time_of_day_ms();
    int64_t end = timer_start_ms + int64_t{timer_duration} * 10;
    clock_wake_at(static_cast<int32_t>(end / 1000), static_cast<int16_t>(end % 1000));
}

int16_t timer_done() {
    timer_latest_ms = time_of_day_ms();
    return timer_latest_ms - timer_start_ms >= int64_t{timer_duration} * 10 ? 1 : 0;
}

void timed_wait(int32_t duration) {
    timer_start(duration);
    while (!timer_done()) {
    }
}

// The timer keeps running while F8 holds the pause; the key that releases it
// is consumed and does nothing else, the space bar included.
void timed_pause(int32_t duration) {
    timer_start(duration);
    while (!timer_done()) {
        if (!kb_hit()) continue;
        int key = read_key();
        if (key == key_space) return;
        if (key == extended_key(scan_f8)) read_key();
    }
}

void tone(uint16_t hertz, int32_t duration) {
    uint8_t speaker = port_in(port_speaker);
    port_out(port_timer_command, timer_2_square_wave);
    uint32_t divisor = pit_clock_hertz / hertz;
    port_out(port_timer_2, static_cast<uint8_t>(divisor & 0xFF));
    port_out(port_timer_2, static_cast<uint8_t>((divisor >> 8) & 0xFF));
    port_out(port_speaker, static_cast<uint8_t>(speaker | speaker_gate_bits));
    timer_start(duration);
    while (!timer_done()) {
    }
    speaker = port_in(port_speaker);
    port_out(port_speaker, static_cast<uint8_t>(speaker & ~speaker_gate_bits));
}
