// The test double itself: keys arrive at their scripted time.
#include "pc/fake/pc_fake.h"

#include <gtest/gtest.h>

TEST(PcFake, KeyWaitsForItsTime) {
    fake_reset();
    fake_key(500, 'a');
    EXPECT_EQ(kb_hit(), 0);
    EXPECT_EQ(kb_read(), 'a');
    EXPECT_GE(fake_now_ms(), 500);
    EXPECT_THROW(kb_read(), fake_no_key);
}

namespace {
int waits_seen;
void count_wait() {
    waits_seen++;
}
} // namespace

// The wait hook is called by each of the three ways the program waits, before
// it acts, and fake_reset removes it.
TEST(PcFake, WaitHookSeesEveryWait) {
    fake_reset();
    waits_seen = 0;
    fake_set_wait_hook(count_wait);
    fake_key(0, 'a');
    kb_hit();
    EXPECT_EQ(waits_seen, 1);
    int32_t seconds;
    int16_t millis;
    clock_now(&seconds, &millis);
    EXPECT_EQ(waits_seen, 2);
    EXPECT_EQ(kb_read(), 'a');
    EXPECT_EQ(waits_seen, 3);
    EXPECT_THROW(kb_read(), fake_no_key);
    EXPECT_EQ(waits_seen, 4);
    fake_reset();
    kb_hit();
    EXPECT_EQ(waits_seen, 4);
}
