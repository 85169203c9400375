// The text display that a terminal stands for: from the terminal's name, the
// colour count its terminfo entry gives, NO_COLOR, COLORTERM and the
// TV_SUMS_DISPLAY override, the video mode, adapter kind and equipment word
// that the video BIOS reports, and how the renderer shows attributes there;
// from the locale's character set, whether the terminal takes UTF-8 or only
// ASCII.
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
    // The character set of the user's locale (nl_langinfo(CODESET): "UTF-8",
    // "ANSI_X3.4-1968", ...); null when the locale could not be loaded.
    const char* codeset = nullptr;
    // The locale's name as the environment gives it (LC_ALL, else LC_CTYPE,
    // else LANG: "de_DE.UTF-8"); null when none is set.
    const char* locale = nullptr;
};

struct video_hardware {
    int16_t mode;       // 3 or 7, or video_mode_unknown when no screen can be shown
    int16_t adapter;    // adapter_vga, adapter_cga or adapter_mda
    uint16_t equipment; // the BIOS equipment word (bits 4-5: 2 colour, 3 monochrome)
    int mono;           // 1: draw with the monochrome style
    int truecolor;      // 1: draw the exact VGA palette with 24-bit colours
    int builtin;        // 1: terminfo has no entry for TERM; the built-in ANSI
                        // (xterm-family) description stands in for it
    int ascii;          // 1: the locale's character set is not UTF-8, so the
                        // terminal is sent ASCII only
};

void choose_video_hardware(const terminal_facts* facts, video_hardware* out);
// 1 when the locale's character set is UTF-8: the codeset when the locale
// could be loaded, else what its name says ("en_US.UTF-8", "C.utf8"), so that
// a UTF-8 locale that is not installed still means a UTF-8 terminal. No
// locale at all is the C locale: ASCII.
int locale_is_utf8(const char* codeset, const char* locale);
