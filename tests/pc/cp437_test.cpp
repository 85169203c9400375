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
