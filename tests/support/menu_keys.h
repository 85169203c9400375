// Keys for the test double's keyboard, written as one list: an ordinary key as
// its code, an extended key as ext(scan code). And the keys that choose a
// module in the main menu, whichever group and position the menu opens on.
#pragma once

#include "pc/fake/pc_fake.h"

#include <cstdint>
#include <vector>

constexpr int ext(int16_t scan) {
    return 256 + scan;
}

// Every key pressed at at_ms, in the order given.
inline void press_keys(const std::vector<int>& keys, int32_t at_ms = 0) {
    for (int key : keys) {
        if (key >= 256)
            fake_key_ext(at_ms, static_cast<uint8_t>(key - 256));
        else
            fake_key(at_ms, static_cast<uint8_t>(key));
    }
}

// Home to the first group, Down to the module's group, Enter; Home to the
// first module, Down to its position, Enter.
inline std::vector<int> keys_to_choose(int module) {
    int group = (module - 1) / 20, position = module - 20 * group;
    std::vector<int> keys = {ext(scan_home)};
    for (int i = 0; i < group; i++)
        keys.push_back(ext(scan_down));
    keys.push_back(key_enter);
    keys.push_back(ext(scan_home));
    for (int i = 1; i < position; i++)
        keys.push_back(ext(scan_down));
    keys.push_back(key_enter);
    return keys;
}
