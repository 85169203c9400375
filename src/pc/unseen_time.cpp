// The time of day while the screen cannot be seen: monotonic time with the
// stretches kept out in which the terminal was too small to show the screen
// and no tone sounded. Pure; the clock reads the monotonic clock, the
// presenter and the speaker gate.
#include "pc/pc_parts.h"

int64_t unseen_time_of_day(unseen_time* t, int64_t now, int hidden, int tone_sounding) {
    if (hidden && !tone_sounding && t->previous_ms >= 0 && now > t->previous_ms)
        t->unseen_ms += now - t->previous_ms;
    t->previous_ms = now;
    return now - t->unseen_ms;
}
