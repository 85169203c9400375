// One fresh system for every test: the fake PC back to its start (fake_reset),
// each layer's globals back to their values at program start by that layer's
// own reset, and the messages layer attached to the screen kit as every
// program does first. (messages, menu and title keep no state of their own.)
// Each fixture calls it from SetUp, so a test that stops on a failed ASSERT
// leaves nothing behind for the next one.
#pragma once

#include "driver/driver.h"
#include "entry/entry.h"
#include "messages/messages.h"
#include "pc/fake/pc_fake.h"
#include "profile/profile.h"
#include "screen/screen.h"

inline void reset_system() {
    fake_reset();
    reset_screen_state();
    reset_entry_state();
    reset_profile_state();
    reset_driver_state();
    attach_messages();
}
