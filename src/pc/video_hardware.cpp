// Which PC display a terminal stands for. A terminal that shows 16 or more
// colours is a VGA in mode 3, one that shows 8 a CGA in mode 3, one with fewer
// (or NO_COLOR) a monochrome adapter in mode 7; a dumb terminal, or one whose
// name is not set, cannot show the screen at all. A name that terminfo does
// not know is an xterm-family terminal of 256 colours. TV_SUMS_DISPLAY names
// the display outright, for any terminal that can take escape sequences.
// The locale says which characters the terminal takes: UTF-8, or ASCII.
#include "pc/video_hardware.h"

#include "pc/pc.h"

#include <cstring>

namespace {

constexpr uint16_t equipment_colour = 0x0020; // initial mode field 2: 80x25 colour
constexpr uint16_t equipment_mono = 0x0030;   // initial mode field 3: 80x25 monochrome

int is_set(const char* value) {
    return value && value[0];
}

int same(const char* a, const char* b) {
    return a && std::strcmp(a, b) == 0;
}

void set_colour(video_hardware* out, int16_t adapter) {
    out->mode = 3;
    out->adapter = adapter;
    out->equipment = equipment_colour;
    out->mono = 0;
}

void set_mono(video_hardware* out) {
    out->mode = 7;
    out->adapter = adapter_mda;
    out->equipment = equipment_mono;
    out->mono = 1;
}

// The colour count of the built-in xterm-family description.
constexpr int builtin_colours = 256;

// "UTF-8", "utf8", "Utf-8": letters compared without case, dashes left out.
int names_utf8(const char* text, size_t length) {
    const char want[] = "utf8";
    size_t n = 0;
    for (size_t i = 0; i < length; i++) {
        char c = text[i];
        if (c == '-') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (n >= sizeof want - 1 || c != want[n]) return 0;
        n++;
    }
    return n == sizeof want - 1;
}

} // namespace

int locale_is_utf8(const char* codeset, const char* locale) {
    if (codeset != nullptr) return names_utf8(codeset, std::strlen(codeset));
    if (locale == nullptr) return 0;
    // language_TERRITORY.codeset@modifier
    const char* dot = std::strchr(locale, '.');
    if (dot == nullptr) return 0;
    const char* end = std::strchr(dot, '@');
    size_t length = end ? static_cast<size_t>(end - dot - 1) : std::strlen(dot + 1);
    return names_utf8(dot + 1, length);
}

void choose_video_hardware(const terminal_facts* facts, video_hardware* out) {
    out->truecolor = 0;
    out->builtin = 0;
    out->ascii = !locale_is_utf8(facts->codeset, facts->locale);
    if (!is_set(facts->term) || same(facts->term, "dumb")) {
        out->mode = video_mode_unknown;
        out->adapter = adapter_vga;
        out->equipment = equipment_colour;
        out->mono = 0;
        return;
    }

    int colours = facts->colours;
    if (!facts->known) {
        out->builtin = 1;
        colours = builtin_colours;
    }
    if (same(facts->display, "vga")) {
        set_colour(out, adapter_vga);
    } else if (same(facts->display, "cga")) {
        set_colour(out, adapter_cga);
    } else if (same(facts->display, "mono")) {
        set_mono(out);
    } else if (is_set(facts->no_color) || colours < 8) {
        set_mono(out);
    } else if (colours < 16) {
        set_colour(out, adapter_cga);
    } else {
        set_colour(out, adapter_vga);
    }

    if (!out->mono && (same(facts->colorterm, "truecolor") || same(facts->colorterm, "24bit")))
        out->truecolor = 1;
}
