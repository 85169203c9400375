// Fuzz target: terminal input. The first byte picks the terminal family, the
// rest arrive in pieces whose sizes and times come from the data itself. The
// decoder may keep or drop bytes, but it must never write past its output,
// and every key it gives must be whole: an extended key is 0 and a scan code.
#include "pc/pc_parts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const terms[] = {"xterm-256color", "rxvt-unicode-256color", "linux",
                                        "tmux-256color"};
    key_decoder d;
    key_decoder_init(&d, terms[data[0] % 4], 50);
    size_t at = 1;
    int32_t now = 0;
    int extended_open = 0;
    while (at < size) {
        size_t piece = 1 + data[at] % 24;
        now += data[at] % 64;
        at++;
        if (piece > size - at) piece = size - at;
        uint8_t out[2 * (24 + 32) + 8];
        const int room = 2 * (24 + 32);
        out[room] = 0xA5;
        int n = key_decode(&d, data + at, static_cast<int>(piece), now, out, room);
        if (n < 0 || n > room || out[room] != 0xA5) std::abort();
        for (int i = 0; i < n; i++) {
            if (extended_open) {
                extended_open = 0;
            } else if (out[i] == 0) {
                extended_open = 1;
            }
        }
        if (extended_open) std::abort(); // a key split across two calls
        at += piece;
    }
    uint8_t out[128];
    int n = key_decode(&d, nullptr, 0, now + 1000, out, sizeof out);
    if (n < 0 || n > static_cast<int>(sizeof out)) std::abort();
    if (key_decoder_wait_ms(&d, now + 1000) != -1) std::abort(); // everything settled
    return 0;
}
