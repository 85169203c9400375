// Ten thousand keys waiting at once in a drill of elm_q17.exe, on the test
// double: every key is read in its order and none is left, the set ends with
// exactly the counts the keys answered, and the profile keeps them.
#include "../support/key_storm.h"
#include "../support/sibling_run.h"

namespace {

using KeyStorm = sibling_run;

TEST_F(KeyStorm, TenThousandKeysAtOnceAreAnsweredInOrder) {
    key_storm storm = make_key_storm();
    size_t sent = 0;
    for (const std::string& keys : storm.problems) {
        for (char c : keys)
            fake_key(0, static_cast<uint8_t>(c));
        sent += keys.size();
    }
    ASSERT_EQ(sent, static_cast<size_t>(storm_keys));
    fake_key_ext(0, scan_f10); // on the summary
    drill_fixed_seed = storm_seed;
    saved_settings(storm_module, storm_level, storm_problems);
    profile_record before = saved();

    run_result r = run(sibling_elm, {"john", std::to_string(storm_module), "8888", "0"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(fake_keys_left(), 0);
    EXPECT_NE(fake_row(4).find(std::to_string(storm.right) + " of " +
                               std::to_string(storm_problems)),
              std::string::npos)
        << fake_row(4);
    expect_storm_scored(before, read_bytes("JOHN.PRO"), storm);
}

} // namespace
