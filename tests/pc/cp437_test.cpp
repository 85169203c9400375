// Code page 437: glyphs of the control-code range, the upper half, and back.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

TEST(Cp437, Glyphs) {
    struct { uint8_t code; const char* utf8; } cases[] = {
        {0x00, " "}, {0x01, "☺"}, {0x10, "►"}, {0x11, "◄"}, {0x18, "↑"}, {0x19, "↓"},
        {0x1A, "→"}, {0x1B, "←"}, {0x7F, "⌂"}, {'A', "A"}, {0xC9, "╔"}, {0xBB, "╗"},
        {0xC8, "╚"}, {0xBC, "╝"}, {0xCD, "═"}, {0xBA, "║"}, {0xDB, "█"}, {0xFB, "√"},
        {0xE1, "ß"}, {0x82, "é"},
    };
    for (auto& c : cases) {
        char out[4];
        int n = cp437_to_utf8(c.code, out);
        EXPECT_EQ(std::string(out, n), c.utf8) << "code " << int(c.code);
    }
}

TEST(Cp437, NeverAControlByte) {
    for (int code = 0; code < 256; code++) {
        char out[4];
        int n = cp437_to_utf8(static_cast<uint8_t>(code), out);
        ASSERT_GE(n, 1);
        unsigned char first = static_cast<unsigned char>(out[0]);
        EXPECT_FALSE(first < 0x20 || first == 0x7F) << "code " << code;
    }
}

TEST(Cp437, BackFromUnicode) {
    EXPECT_EQ(unicode_to_cp437(U'a'), 'a');
    EXPECT_EQ(unicode_to_cp437(U'é'), 0x82);
    EXPECT_EQ(unicode_to_cp437(U'√'), 0xFB);
    EXPECT_EQ(unicode_to_cp437(U'☺'), -1);
    EXPECT_EQ(unicode_to_cp437(U'中'), -1);
    for (int code = 0x80; code < 0x100; code++) {
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<uint8_t>(code))), code);
    }
}

// ---- a terminal that takes only ASCII ----

namespace {

// terminfo's acsc of the terminals the tests name.
const char xterm_acsc[] = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
const char tmux_acsc[] = "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// rxvt-unicode: the terminal's own letters stand for some of the pictures.
const char urxvt_acsc[] = "+C,D-A.B0E``aaffgghFiGjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// ansi: the pictures are bytes of the PC's own code page, which is no ASCII.
const char ansi_acsc[] = "+\020,\021-\030.\0310\333`\004a\261f\370g\361h\260j\331k\277l\332"
                         "m\300n\305o~p\304q\304r\304s_t\303u\264v\301w\302x\263y\363z\362"
                         "{\343|\330}\234~\376";

} // namespace

TEST(Cp437Ascii, NearestGlyphs) {
    struct {
        uint8_t code;
        const char* acsc;
        char ch;
        int alternate;
    } cases[] = {
        // Boxes: single and double lines, corners, tees and crosses alike.
        {0xC9, xterm_acsc, 'l', 1},
        {0xBB, xterm_acsc, 'k', 1},
        {0xC8, xterm_acsc, 'm', 1},
        {0xBC, xterm_acsc, 'j', 1},
        {0xCD, xterm_acsc, 'q', 1},
        {0xBA, xterm_acsc, 'x', 1},
        {0xC4, xterm_acsc, 'q', 1},
        {0xB3, xterm_acsc, 'x', 1},
        {0xDA, xterm_acsc, 'l', 1},
        {0xC3, xterm_acsc, 't', 1},
        {0xB9, xterm_acsc, 'u', 1},
        {0xCB, xterm_acsc, 'w', 1},
        {0xCF, xterm_acsc, 'v', 1},
        {0xCE, xterm_acsc, 'n', 1},
        {0xD8, xterm_acsc, 'n', 1},
        {0xD5, xterm_acsc, 'l', 1},
        {0xBD, xterm_acsc, 'j', 1},
        {0xC6, xterm_acsc, 't', 1},
        // Without an alternate set: '+', '-' and '|'.
        {0xC9, nullptr, '+', 0},
        {0xCD, nullptr, '-', 0},
        {0xBA, nullptr, '|', 0},
        {0xC4, "", '-', 0},
        {0xCE, "", '+', 0},
        {0xB3, "", '|', 0},
        // Blocks and shades: a block where acsc has one, else the checkerboard, else '#'.
        {0xDB, tmux_acsc, '0', 1},
        {0xDB, xterm_acsc, 'a', 1},
        {0xDB, nullptr, '#', 0},
        {0xDF, tmux_acsc, '0', 1},
        {0xB2, tmux_acsc, 'a', 1},
        {0xB0, xterm_acsc, 'a', 1},
        {0xB1, nullptr, '#', 0},
        // The terminal's own character for a picture is the one sent.
        {0xDB, urxvt_acsc, 'E', 1},
        {0xC9, urxvt_acsc, 'l', 1},
        // A picture acsc gives only as a byte above 127 is drawn in plain ASCII.
        {0xC9, ansi_acsc, '+', 0},
        {0xDB, ansi_acsc, '#', 0},
        {0xCD, ansi_acsc, '-', 0},
        // The few symbols of the line-drawing set, and their ASCII without it.
        {0xF8, xterm_acsc, 'f', 1},
        {0xF8, nullptr, 'o', 0},
        {0xF1, xterm_acsc, 'g', 1},
        {0xF1, nullptr, '+', 0},
        {0xF3, xterm_acsc, 'y', 1},
        {0xF2, nullptr, '>', 0},
        {0xE3, xterm_acsc, '{', 1},
        {0x9C, xterm_acsc, '}', 1},
        {0x04, xterm_acsc, '`', 1},
        {0xFA, xterm_acsc, '~', 1},
        {0xFA, nullptr, '.', 0},
        // Arrows, smileys and the rest: their nearest ASCII, also where the
        // terminal has arrows of its own.
        {0x10, tmux_acsc, '>', 0},
        {0x11, tmux_acsc, '<', 0},
        {0x18, tmux_acsc, '^', 0},
        {0x19, tmux_acsc, 'v', 0},
        {0x1A, tmux_acsc, '>', 0},
        {0x1B, tmux_acsc, '<', 0},
        {0x1E, xterm_acsc, '^', 0},
        {0x1F, xterm_acsc, 'v', 0},
        {0x01, xterm_acsc, 'o', 0},
        {0x02, xterm_acsc, 'O', 0},
        {0x03, xterm_acsc, '*', 0},
        {0xFB, xterm_acsc, 'v', 0},
        {0x82, xterm_acsc, 'e', 0},
        {0x8E, xterm_acsc, 'A', 0},
        {0xA5, xterm_acsc, 'N', 0},
        {0xE1, xterm_acsc, 'B', 0},
        {0xF6, xterm_acsc, '/', 0},
        {0xFD, xterm_acsc, '2', 0},
        {0x7F, xterm_acsc, '^', 0},
        {0x00, xterm_acsc, ' ', 0},
        {0xFF, xterm_acsc, ' ', 0},
        // ASCII is itself, and a letter of the line-drawing names stays a letter.
        {'A', xterm_acsc, 'A', 0},
        {'q', xterm_acsc, 'q', 0},
        {'x', tmux_acsc, 'x', 0},
        {'0', tmux_acsc, '0', 0},
        {' ', xterm_acsc, ' ', 0},
        {'~', xterm_acsc, '~', 0},
    };
    for (auto& c : cases) {
        ascii_glyph g = cp437_to_ascii(c.code, c.acsc);
        EXPECT_EQ(g.ch, c.ch) << "code 0x" << std::hex << int(c.code);
        EXPECT_EQ(g.alternate, c.alternate) << "code 0x" << std::hex << int(c.code);
    }
}

// Every code is one printable ASCII character on every terminal, and every
// line of a box comes from the alternate set wherever acsc has the lines.
TEST(Cp437Ascii, EveryCodePrintableAndEveryBoxLineDrawn) {
    const char* terminals[] = {xterm_acsc, tmux_acsc, urxvt_acsc, ansi_acsc, "", nullptr};
    for (const char* acsc : terminals) {
        for (int code = 0; code < 256; code++) {
            ascii_glyph g = cp437_to_ascii(static_cast<uint8_t>(code), acsc);
            unsigned char ch = static_cast<unsigned char>(g.ch);
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "code " << code;
            if (acsc == nullptr || acsc[0] == '\0' || acsc == ansi_acsc) {
                EXPECT_EQ(g.alternate, 0) << "code " << code;
            }
        }
    }
    for (int code = 0xB3; code <= 0xDA; code++) {
        ascii_glyph g = cp437_to_ascii(static_cast<uint8_t>(code), xterm_acsc);
        EXPECT_EQ(g.alternate, 1) << "code 0x" << std::hex << code;
        EXPECT_NE(std::string("jklmnqtuvwx").find(g.ch), std::string::npos)
            << "code 0x" << std::hex << code << ": " << g.ch;
    }
}

TEST(Cp437Ascii, CharsetFromTerminfo) {
    const char too_long[] = "\x1b[10;10;10;10;10;10;10;10;10m";
    struct {
        const char* what;
        const char *smacs, *rmacs, *enacs;
        const char *enter, *leave, *enable;
    } cases[] = {
        {"xterm", "\x1b(0", "\x1b(B", nullptr, "\x1b(0", "\x1b(B", ""},
        {"screen", "\x0e", "\x0f", "\x1b(B\x1b)0", "\x0e", "\x0f", "\x1b(B\x1b)0"},
        {"padding taken out", "\x1b(0$<2>", "\x1b(B$<4/>", "\x1b)0$<1*>", "\x1b(0", "\x1b(B",
         "\x1b)0"},
        {"no smacs", nullptr, "\x1b(B", "\x1b)0", "", "", ""},
        {"no rmacs", "\x1b(0", "", nullptr, "", "", ""},
        {"too long to hold", "\x1b(0", too_long, nullptr, "", "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ascii_charset set;
        ascii_charset_init(&set, tmux_acsc, c.smacs, c.rmacs, c.enacs);
        EXPECT_STREQ(set.enter, c.enter);
        EXPECT_STREQ(set.leave, c.leave);
        EXPECT_STREQ(set.enable, c.enable);
        // A terminal that cannot leave its alternate set never enters it.
        int alternate = c.enter[0] != '\0';
        EXPECT_EQ(set.glyph[0xC9].alternate, alternate);
        EXPECT_EQ(set.glyph[0xC9].ch, alternate ? 'l' : '+');
        EXPECT_EQ(set.glyph[0xDB].ch, alternate ? '0' : '#');
        EXPECT_EQ(set.glyph[0x41].ch, 'A');
    }
}
