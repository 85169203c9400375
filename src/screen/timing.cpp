// The interval timer, timed pauses and tones. One polled timer measures time
// in hundredths of a second from the time-of-day clock; the pauses of the
// information, error and warning screens rest on it (the space bar cuts a
// pause short, F8 freezes it), and so do the square-wave tones of the speaker.
#include "screen/screen.h"

namespace {

// The one interval: its start, the latest time read, and its length, all in
// hundredths of a second.
int32_t timer_start_time;
int32_t timer_latest;
int32_t timer_duration;

constexpr int32_t shortest_interval = 12;

// Seconds * 100 + milliseconds / 10, wrapping in 32 bits.
int32_t hundredths_of(int32_t seconds, int16_t millis) {
    uint32_t t = static_cast<uint32_t>(seconds) * 100u + static_cast<uint32_t>(millis / 10);
    return static_cast<int32_t>(t);
}

int32_t clock_hundredths() {
    int32_t seconds;
    int16_t millis;
    clock_now(&seconds, &millis);
    return hundredths_of(seconds, millis);
}

} // namespace

void reset_timer() {
    timer_start_time = 0;
    timer_latest = 0;
    timer_duration = 0;
}

int64_t time_of_day_ms() {
    int32_t seconds;
    int16_t millis;
    clock_now(&seconds, &millis);
    return int64_t{seconds} * 1000 + millis;
}

// The interval ends at the first reading whose hundredth lies more than the
// duration past the start's; that time of day is announced to the clock, so
// that the polling after it sleeps until then.
void timer_start(int32_t duration) {
    timer_duration = duration < shortest_interval ? shortest_interval : duration;
    int32_t seconds;
    int16_t millis;
    clock_now(&seconds, &millis);
    timer_start_time = hundredths_of(seconds, millis);
    int64_t end = (int64_t{seconds} * 100 + millis / 10 + timer_duration + 1) * 10;
    clock_wake_at(static_cast<int32_t>(end / 1000), static_cast<int16_t>(end % 1000));
}

int16_t timer_done() {
    timer_latest = clock_hundredths();
    int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(timer_latest) -
                                           static_cast<uint32_t>(timer_start_time));
    return elapsed > timer_duration ? 1 : 0;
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
