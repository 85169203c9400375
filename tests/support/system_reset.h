// One fresh system for every test of tv_sums's layers: the shared layers and
// the driver back to their state at program start by each layer's own reset,
// and the messages layer attached to the screen kit as every program does
// first. Each fixture calls it from SetUp, so a test that stops on a failed
// ASSERT leaves nothing behind for the next one.
#pragma once

#include "layer_reset.h"

#include "driver/driver.h"

inline void reset_system() {
    reset_shared_layers();
    reset_driver_state();
    attach_messages();
}
