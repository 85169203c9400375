// Fuzz target: terminal input. The first byte picks the terminal family, the
// rest arrive in pieces whose sizes, times and the bytes said to wait behind
// them come from the data itself. The decoder may keep or drop bytes, but it
// must never write past its output, every key it gives must be whole (an
// extended key is 0 and a scan code), and only an ordinary character is ever
// marked as pasted.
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
        const int waiting = data[at] % 3 == 0 ? data[at] : 0;
        at++;
        if (piece > size - at) piece = size - at;
        uint8_t out[2 * (24 + 32) + 8], pasted[2 * (24 + 32) + 8];
        const int room = 2 * (24 + 32);
        out[room] = 0xA5;
        pasted[room] = 0xA5;
        int n = key_decode_read(&d, data + at, static_cast<int>(piece), waiting, now, out, pasted,
                                room);
        if (n < 0 || n > room || out[room] != 0xA5 || pasted[room] != 0xA5) std::abort();
        for (int i = 0; i < n; i++) {
            if (pasted[i] > 1) std::abort();
            if (extended_open) {
                if (pasted[i]) std::abort(); // a scan code marked as pasted
                extended_open = 0;
            } else if (out[i] == 0) {
                if (pasted[i]) std::abort();
                extended_open = 1;
            }
        }
        if (extended_open) std::abort(); // a key split across two calls
        at += piece;
    }
    // Silence long enough for a paste that never closed, too.
    const int32_t later = now + key_paste_silence_ms + 1000;
    uint8_t out[128];
    int n = key_decode(&d, nullptr, 0, later, out, sizeof out);
    if (n < 0 || n > static_cast<int>(sizeof out)) std::abort();
    if (key_decoder_wait_ms(&d, later) != -1) std::abort(); // everything settled
    return 0;
}
