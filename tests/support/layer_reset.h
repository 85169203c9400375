// The layers every program links, back to their state at program start: the
// fake PC (fake_reset), then each layer's own reset from the bottom up, and
// the messages layer attached to the screen kit last, as every program does
// first. (messages and title keep no state of their own.) The tests of the
// driver add its reset (system_reset.h), those of the module programs theirs
// (sibling_run.h).
#pragma once

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

inline void reset_shared_layers() {
    fake_reset();
    reset_screen_state();
    reset_entry_state();
    reset_profile_state();
    reset_menu_state();
}
