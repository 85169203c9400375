// The four utilities of hlp_q17.exe as golden files, each as it opens: the
// tune, the first page for a parent, the pre-program and the last 15 sets.
#include "../support/golden_screen.h"
#include "../support/sibling_run.h"

namespace {

using UtilityScreens = sibling_run;

TEST_F(UtilityScreens, EveryUtilityAsItOpens) {
    profile_record p = record_of(fixture_profile());
    add_history(p, {123, 4, 1, 20261230.0, 1705.0, 80.0});
    set_tune_100(p, 0, 1);
    for (int k = 1; k <= 15; k++) {
        set_tune_100(p, 2 * k - 1, static_cast<int16_t>(200 + 20 * k));
        set_tune_100(p, 2 * k, 15);
    }
    set_pre_program(p, 1, 5);
    set_pre_program(p, 2, 4);
    write_bytes("JOHN.PRO", bytes_of(p));
    const struct {
        const char* module;
        const char* file;
        const char* what;
    } screens[] = {
        {"384", "utilities/golden/tune.txt", "384: the tune"},
        {"386", "utilities/golden/tutorial.txt", "386: the first page for a parent"},
        {"388", "utilities/golden/pre_program.txt", "388: the pre-program, one set"},
        {"390", "utilities/golden/last_sets.txt", "390: the last 15 sets, one of them"},
    };
    for (const auto& s : screens) {
        reset_keys();
        run_result r = run(sibling_hlp, {"john", s.module, "0", "0"});
        ASSERT_EQ(r.how, waiting_for_key) << s.module;
        expect_golden_screen(s.file, s.what);
    }
}

} // namespace
