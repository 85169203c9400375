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
