// The display a terminal stands for: a table of terminal names, colour counts,
// NO_COLOR, COLORTERM and TV_SUMS_DISPLAY against mode, adapter and equipment.
#include "pc/pc.h"
#include "pc/video_hardware.h"

#include <gtest/gtest.h>

namespace {

struct hardware_case {
    const char* term;
    int known;
    int colours;
    const char* no_color;
    const char* colorterm;
    const char* display;
    int16_t mode;
    int16_t adapter;
    uint16_t equipment;
    int mono;
    int truecolor;
};

const hardware_case cases[] = {
    // 16 colours and more: a VGA in mode 3.
    {"xterm-256color", 1, 256, nullptr, nullptr, nullptr, 3, adapter_vga, 0x20, 0, 0},
    {"tmux-256color", 1, 256, nullptr, nullptr, nullptr, 3, adapter_vga, 0x20, 0, 0},
    {"xterm-16color", 1, 16, nullptr, nullptr, nullptr, 3, adapter_vga, 0x20, 0, 0},
    {"xterm-256color", 1, 256, nullptr, "truecolor", nullptr, 3, adapter_vga, 0x20, 0, 1},
    {"xterm-256color", 1, 256, nullptr, "24bit", nullptr, 3, adapter_vga, 0x20, 0, 1},
    {"xterm-256color", 1, 256, nullptr, "yes", nullptr, 3, adapter_vga, 0x20, 0, 0},
    // 8 colours: a CGA.
    {"linux", 1, 8, nullptr, nullptr, nullptr, 3, adapter_cga, 0x20, 0, 0},
    {"xterm", 1, 15, nullptr, nullptr, nullptr, 3, adapter_cga, 0x20, 0, 0},
    // Fewer colours, or NO_COLOR set and not empty: monochrome mode 7.
    {"vt100", 1, -1, nullptr, nullptr, nullptr, 7, adapter_mda, 0x30, 1, 0},
    {"vt52", 1, 2, nullptr, nullptr, nullptr, 7, adapter_mda, 0x30, 1, 0},
    {"xterm-256color", 1, 256, "1", nullptr, nullptr, 7, adapter_mda, 0x30, 1, 0},
    {"xterm-256color", 1, 256, "1", "truecolor", nullptr, 7, adapter_mda, 0x30, 1, 0},
    {"xterm-256color", 1, 256, "", nullptr, nullptr, 3, adapter_vga, 0x20, 0, 0},
    // A name terminfo does not know: an xterm-family terminal of 256 colours.
    {"xterm-kitty", 0, -1, nullptr, nullptr, nullptr, 3, adapter_vga, 0x20, 0, 0},
    {"foobar-9000", 0, -1, nullptr, "truecolor", nullptr, 3, adapter_vga, 0x20, 0, 1},
    {"foot", 0, -1, "1", nullptr, nullptr, 7, adapter_mda, 0x30, 1, 0},
    // No screen at all.
    {"dumb", 1, -1, nullptr, nullptr, nullptr, video_mode_unknown, adapter_vga, 0x20, 0, 0},
    {nullptr, 0, -1, nullptr, nullptr, nullptr, video_mode_unknown, adapter_vga, 0x20, 0, 0},
    {"", 0, -1, nullptr, nullptr, nullptr, video_mode_unknown, adapter_vga, 0x20, 0, 0},
    // The override wins over the colour count and NO_COLOR, even for a name
    // terminfo does not know, but not for a dumb terminal.
    {"linux", 1, 8, nullptr, nullptr, "vga", 3, adapter_vga, 0x20, 0, 0},
    {"xterm-256color", 1, 256, nullptr, nullptr, "cga", 3, adapter_cga, 0x20, 0, 0},
    {"xterm-256color", 1, 256, nullptr, nullptr, "mono", 7, adapter_mda, 0x30, 1, 0},
    {"xterm-256color", 1, 256, "1", nullptr, "vga", 3, adapter_vga, 0x20, 0, 0},
    {"no-such-term", 0, -1, nullptr, nullptr, "cga", 3, adapter_cga, 0x20, 0, 0},
    {"dumb", 1, -1, nullptr, nullptr, "vga", video_mode_unknown, adapter_vga, 0x20, 0, 0},
    {"xterm-256color", 1, 256, nullptr, nullptr, "ega", 3, adapter_vga, 0x20, 0, 0},
    {"linux", 1, 8, nullptr, "truecolor", "cga", 3, adapter_cga, 0x20, 0, 1},
};

} // namespace

TEST(VideoHardware, FromTheTerminal) {
    for (const hardware_case& c : cases) {
        terminal_facts facts = {c.term, c.known, c.colours, c.no_color, c.colorterm, c.display};
        video_hardware hw = {};
        choose_video_hardware(&facts, &hw);
        std::string label = std::string("TERM=") + (c.term ? c.term : "(unset)") +
                            " colours=" + std::to_string(c.colours) +
                            " NO_COLOR=" + (c.no_color ? c.no_color : "(unset)") +
                            " COLORTERM=" + (c.colorterm ? c.colorterm : "(unset)") +
                            " TV_SUMS_DISPLAY=" + (c.display ? c.display : "(unset)");
        EXPECT_EQ(hw.mode, c.mode) << label;
        if (c.mode != video_mode_unknown) {
            EXPECT_EQ(hw.adapter, c.adapter) << label;
            EXPECT_EQ(hw.equipment, c.equipment) << label;
            EXPECT_EQ(hw.mono, c.mono) << label;
            EXPECT_EQ(hw.truecolor, c.truecolor) << label;
        }
    }
}

// Only a name that terminfo does not know runs on the built-in description.
TEST(VideoHardware, BuiltInDescriptionOnlyForUnknownNames) {
    struct {
        const char* term;
        int known;
        int builtin;
    } table[] = {
        {"xterm-kitty", 0, 1},    {"xterm-ghostty", 0, 1}, {"wezterm", 0, 1}, {"foobar-9000", 0, 1},
        {"xterm-256color", 1, 0}, {"linux", 1, 0},         {"dumb", 1, 0},    {"", 0, 0},
        {nullptr, 0, 0},
    };
    for (auto& c : table) {
        terminal_facts facts = {c.term, c.known, c.known ? 256 : -1, nullptr, nullptr, nullptr};
        video_hardware hw = {};
        hw.builtin = 7;
        choose_video_hardware(&facts, &hw);
        EXPECT_EQ(hw.builtin, c.builtin) << (c.term ? c.term : "(unset)");
    }
}

// The locale's character set decides between UTF-8 and ASCII; a locale that
// could not be loaded is judged by its name.
TEST(VideoHardware, AsciiUnlessTheLocaleIsUtf8) {
    struct {
        const char* codeset;
        const char* locale;
        int ascii;
    } table[] = {
        {"UTF-8", "C.UTF-8", 0},
        {"UTF-8", "de_DE.utf8", 0},
        {"utf8", nullptr, 0},
        {"ANSI_X3.4-1968", "C", 1},
        {"ANSI_X3.4-1968", nullptr, 1},
        {"ISO-8859-1", "de_DE.ISO-8859-1", 1},
        {"ISO-8859-15", "fr_FR@euro", 1},
        {"KOI8-R", "ru_RU.KOI8-R", 1},
        // The codeset of a loaded locale wins over its name.
        {"ANSI_X3.4-1968", "en_US.UTF-8", 1},
        {"UTF-8", "POSIX", 0},
        // Not installed: the name's codeset.
        {nullptr, "en_US.UTF-8", 0},
        {nullptr, "en_US.utf8", 0},
        {nullptr, "sr_RS.UTF-8@latin", 0},
        {nullptr, "de_DE.ISO-8859-1", 1},
        {nullptr, "de_DE", 1},
        {nullptr, "en_US.UTF-8x", 1},
        {nullptr, "C", 1},
        {nullptr, nullptr, 1},
    };
    for (auto& c : table) {
        std::string label = std::string("codeset ") + (c.codeset ? c.codeset : "(none)") +
                            " locale " + (c.locale ? c.locale : "(unset)");
        EXPECT_EQ(locale_is_utf8(c.codeset, c.locale), !c.ascii) << label;
        terminal_facts facts = {"xterm-256color", 1, 256, nullptr, nullptr, nullptr};
        facts.codeset = c.codeset;
        facts.locale = c.locale;
        video_hardware hw = {};
        hw.ascii = 7;
        choose_video_hardware(&facts, &hw);
        EXPECT_EQ(hw.ascii, c.ascii) << label;
    }
}
