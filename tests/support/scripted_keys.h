// Keys scripted for the test double the way a student presses them: one
// after another, each 10 seconds after the one before, which is longer than
// a message of the error line lasts (its pause eats the keys pressed while it
// shows). A key is an ordinary code, or an extended key as ext(scan code).
#pragma once

#include "menu_keys.h"

#include "pc/fake/pc_fake.h"

#include <cstdint>
#include <vector>

namespace scripted {

inline int64_t next_at = 0;

} // namespace scripted

using key_list = std::vector<int>;

inline void press(const key_list& keys) {
    if (scripted::next_at < fake_now_ms()) scripted::next_at = fake_now_ms();
    for (int k : keys) {
        scripted::next_at += 10000;
        auto at = static_cast<int32_t>(scripted::next_at);
        if (k >= ext(0))
            fake_key_ext(at, static_cast<uint8_t>(k - ext(0)));
        else
            fake_key(at, static_cast<uint8_t>(k));
    }
}

// The keys that type a text.
inline key_list typed(const char* text) {
    key_list keys;
    for (const char* p = text; *p; p++)
        keys.push_back(static_cast<unsigned char>(*p));
    return keys;
}

inline key_list operator+(key_list a, const key_list& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Short names of the keys the field tests press (`using namespace keys;`).
namespace keys {
constexpr int enter = key_enter;
constexpr int esc = key_escape;
constexpr int bs = key_backspace;
constexpr int tab = key_tab;
constexpr int space = key_space;
constexpr int up = ext(scan_up);
constexpr int down = ext(scan_down);
constexpr int left = ext(scan_left);
constexpr int right = ext(scan_right);
constexpr int home = ext(scan_home);
constexpr int end = ext(scan_end);
constexpr int pgup = ext(scan_pgup);
constexpr int pgdn = ext(scan_pgdn);
constexpr int ctrl_home = ext(scan_ctrl_home);
constexpr int ctrl_end = ext(scan_ctrl_end);
constexpr int del = ext(scan_del);
constexpr int ins = ext(scan_ins);
constexpr int f8 = ext(scan_f8);
constexpr int f9 = ext(scan_f9);
constexpr int f10 = ext(scan_f10);
constexpr int alt_f9 = ext(scan_alt_f9);
} // namespace keys
