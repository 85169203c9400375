// The module programs' own state back as at program start by their layers'
// resets: a drill worked for a while leaves its set, its seed and the chain's
// command line behind, and the fixture's reset takes them all away.
#include "../support/sibling_run.h"

#include <cstring>

namespace {

using DrillStateReset = sibling_run;

bool all_zero(const void* at, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(at);
    for (size_t i = 0; i < size; i++)
        if (p[i] != 0) return false;
    return true;
}

TEST_F(DrillStateReset, ASetWorkedLeavesNothingBehind) {
    press(typed("3") + key_list{key_enter});
    ASSERT_EQ(run(sibling_elm, {"john", "123", "8888", "0"}).how, waiting_for_key);
    ASSERT_NE(drill.info, nullptr);
    ASSERT_EQ(sibling_module, 123);
    ASSERT_EQ(sibling_run_code, 8888);
    reset_module_programs();
    EXPECT_TRUE(all_zero(&drill, sizeof drill));
    EXPECT_EQ(drill_fixed_seed, 0u);
    EXPECT_EQ(sibling_module, 0);
    EXPECT_EQ(sibling_run_code, 0);
    EXPECT_EQ(sibling_flag, 0);
    EXPECT_EQ(hot_key_program, nullptr);
    EXPECT_EQ(hot_key_scores, nullptr);
    EXPECT_EQ(profile_name[0], '\0');
}

} // namespace
