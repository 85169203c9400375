// The time of day while the screen cannot be seen: it stands still while the
// screen is hidden and no tone sounds, and goes on from there.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

namespace {

struct reading {
    int64_t now;
    int hidden;
    int tone;
    int64_t time_of_day; // what the reading gives
};

void expect_readings(const std::vector<reading>& readings) {
    unseen_time t = {0, -1};
    for (const reading& r : readings)
        EXPECT_EQ(unseen_time_of_day(&t, r.now, r.hidden, r.tone), r.time_of_day)
            << "at " << r.now << (r.hidden ? " hidden" : " shown") << (r.tone ? " tone" : "");
}

} // namespace

TEST(UnseenTime, RunsWhileTheScreenIsShown) {
    expect_readings({{1000, 0, 0, 1000}, {1020, 0, 0, 1020}, {9000, 0, 0, 9000}});
}

TEST(UnseenTime, StandsStillWhileHiddenAndGoesOnFromThere) {
    expect_readings({
        {1000, 0, 0, 1000},
        {1020, 1, 0, 1000}, // hidden since the reading before
        {1500, 1, 0, 1000},
        {7000, 1, 0, 1000},
        {7020, 0, 0, 1020}, // shown again: on from where it stood
        {7520, 0, 0, 1520},
        {8000, 1, 0, 1520},
        {8100, 0, 0, 1620},
    });
}

TEST(UnseenTime, ATonePlayingWhileHiddenStillEndsOnTime) {
    expect_readings({
        {1000, 1, 0, 1000}, // the first reading has nothing before it
        {1100, 1, 0, 1000},
        {1200, 1, 1, 1100}, // the tone's time runs
        {1700, 1, 1, 1600},
        {1800, 1, 0, 1600},
    });
}
