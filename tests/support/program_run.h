// How a run of a program through the test double ended: by the program's
// end (with its status), by its replacement by another program (with what
// was started), or at a key wait with no scripted key left.
#pragma once

#include "pc/fake/pc_fake.h"

enum run_end { ended, replaced, waiting_for_key };

struct run_result {
    run_end how;
    int status;     // when ended
    fake_exec exec; // when replaced
};
