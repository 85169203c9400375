// The fields the drill programs keep of what a child learns (the record of a
// level's last sets, the facts kept for review) belong to the module
// programs: the driver's read and write of the profile, a save (381) and a
// hand-over to a drill, leave them byte for byte as they were.
#include "driver_support.h"

#include "menu/menu.h"

namespace {

// The fixture with every entry of the learning fields filled with values of
// every shape, fact-like and not, so that any byte that moves shows.
bytes learning_profile() {
    return changed_profile([](profile_record& r) {
        for (int m = 0; m < module_slots; m++) {
            set_level_record_word(r, m, static_cast<int16_t>(m * 37 - 4000));
            for (int slot = 0; slot < kept_fact_slots; slot++)
                set_kept_fact_value(r, m, slot, m * 4294967296.0 * (slot + 1) + m * 7919.0 + 0.5 * slot);
        }
    });
}

class LearningFields : public driver_run {};

TEST_F(LearningFields, SaveAndHandOverCarryThemUnchanged) {
    bytes stored = learning_profile();
    ASSERT_NE(stored, fixture_profile());
    // 381: read, then saved.
    write_bytes("JOHN.PRO", stored);
    pass_title();
    press_keys(keys_to_choose(381));
    run_result r = run({"john"});
    ASSERT_EQ(r.how, ended);
    EXPECT_EQ(read_bytes("JOHN.PRO"), stored);
    // A module started from the command line: read, written, handed over.
    reset_system();
    write_bytes("JOHN.PRO", stored);
    r = run({"john", "129"});
    ASSERT_EQ(r.how, replaced);
    EXPECT_EQ(r.exec.file, "elm_q17.exe");
    EXPECT_EQ(read_bytes("JOHN.PRO"), stored);
}

} // namespace
