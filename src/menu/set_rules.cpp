// The rules a set of a pre-program must meet to run, shared by the runner of
// tv_sums, which stops at the first set that breaks them, and the editor of
// hlp_q17.exe, which refuses such a set as it is typed.
#include "menu/menu.h"

#include "profile/profile.h"

const char* set_refusal(int16_t m, int16_t count) {
    if (m < 1 || count < 3) return "Module = 0 is Encountered";
    int16_t valid_modules[valid_modules_size];
    fill_valid_modules(valid_modules);
    if (m > 400 || valid_modules[m] != m) return "Invalid Module is Encountered";
    if (!module_used(profile_rec, m)) return "Unused or Unscored Set Encountered";
    return nullptr;
}
