// Watches the screen while a program waits, for the warning box that says
// the profile is in use in another session (its one line centred on row 12):
// a warning box is put away again after its pause, so only a look during a
// wait sees it.
#pragma once

#include "pc/fake/pc_fake.h"
#include "profile/profile.h"

#include <cstring>
#include <string>

struct in_use_watch {
    static inline int seen = 0; // waits during which the warning showed

    static void look() {
        std::string line = profile_in_use_text;
        int start = 39 - static_cast<int>(line.size() / 2);
        std::string shown;
        for (int col = start; col < start + static_cast<int>(line.size()); col++)
            shown += static_cast<char>(fake_char(12, col));
        if (shown == line && fake_attr(12, start) == 0x4F) seen++;
    }
    // From now on, until fake_reset.
    static void start() {
        seen = 0;
        fake_set_wait_hook(look);
    }
};
