// The text display that a terminal stands for: from the terminal's name, the
// colour count its terminfo entry gives, NO_COLOR, COLORTERM and the
// TV_SUMS_DISPLAY override, the video mode, adapter kind and equipment word
// that the video BIOS reports, and how the renderer shows attributes there.
// A terminal that names itself but has no terminfo entry is taken for what it
// almost always is, an ANSI terminal of the xterm family with 256 colours.
// Pure: the caller reads the environment and the terminfo database.
#pragma once

#include <cstdint>

struct terminal_facts {
    const char* term;      // TERM; null when unset
    int known;             // 1: the terminfo database has an entry for term
    int colours;           // its "colors" number; -1 when it has none
    const char* no_color;  // NO_COLOR; null when unset
    const char* colorterm; // COLORTERM; null when unset
    const char* display;   // TV_SUMS_DISPLAY ("vga", "cga" or "mono"); null when unset
};

struct video_hardware {
    int16_t mode;       // 3 or 7, or video_mode_unknown when no screen can be shown
    int16_t adapter;    // adapter_vga, adapter_cga or adapter_mda
    uint16_t equipment; // the BIOS equipment word (bits 4-5: 2 colour, 3 monochrome)
    int mono;           // 1: draw with the monochrome style
    int truecolor;      // 1: draw the exact VGA palette with 24-bit colours
    int builtin;        // 1: terminfo has no entry for TERM; the built-in ANSI
                        // (xterm-family) description stands in for it
};

void choose_video_hardware(const terminal_facts* facts, video_hardware* out);
