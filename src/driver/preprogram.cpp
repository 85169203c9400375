// The pre-program runner: one step of a stored list of up to 15 sets, each a
// module and a count. The position in the list travels from one start of the
// driver to the next in run_code: 9000 before set 1, 9000 + k once set k was
// started. A step either hands the next set's module over or ends the whole
// pre-program with a notice that says why, after which the main menu follows.
#include "driver/driver.h"

#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"

namespace {

constexpr int16_t last_set = 15;

// Ends the pre-program: the notice, then back to the main menu.
void stop(const char* reason) {
    warning_box("End of Pre-Program", reason);
    run_code = 0;
}

} // namespace

void preprogram_step() {
    run_code = static_cast<int16_t>(run_code + 1);
    if (run_code == run_preprogram_start + last_set + 1) {
        stop("All 15 Sets are Complete");
        return;
    }
    int set = run_code - run_preprogram_start;
    int16_t m = pre_program_module(profile_rec, set);
    int16_t count = pre_program_count(profile_rec, set);
    current_module = m;
    if (const char* reason = set_refusal(m, count)) {
        stop(reason);
        return;
    }
    set_module_count(profile_rec, m, count);
    hand_over(m);
}
