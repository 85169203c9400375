// The key decoder: tables of byte sequences per terminal family (whole and
// split between two feeds), the lone-Esc timeout, the limits of out, the
// sequences the system's terminfo database gives for the terminals we know,
// and random input.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

#define E "\x1b"

using codes = std::vector<uint8_t>;

constexpr int timeout = 50;

codes ext(uint8_t scan) {
    return {0, scan};
}
codes ch(uint8_t c) {
    return {c};
}
codes operator+(codes a, const codes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string hex(const std::string& bytes) {
    std::string s;
    char buf[8];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        s += buf;
    }
    return s;
}

// Feeds bytes (from a buffer of exactly their size) at now and returns the
// codes; checks that nothing was written past out_size.
codes feed(key_decoder* d, const std::string& bytes, int32_t now, int out_size = 256) {
    std::vector<unsigned char> in(bytes.begin(), bytes.end());
    const int guard = 16;
    std::vector<uint8_t> out(out_size + guard, 0xEE);
    int n = key_decode(d, in.empty() ? nullptr : in.data(), static_cast<int>(in.size()), now,
                       out.data(), out_size);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, out_size);
    for (int k = out_size; k < out_size + guard; k++)
        EXPECT_EQ(out[k], 0xEE) << "out overrun";
    return codes(out.begin(), out.begin() + n);
}

key_decoder make(const char* term) {
    key_decoder d;
    key_decoder_init(&d, term, timeout);
    return d;
}

struct key_case {
    std::string bytes;
    codes want;
};

// ---- tables per terminal family ----

// xterm: SS3 and CSI forms, the modifier parameter on every key.
const key_case xterm_cases[] = {
    {E "OP", ext(0x3B)},
    {E "OQ", ext(0x3C)},
    {E "OR", ext(0x3D)},
    {E "OS", ext(0x3E)},
    {E "[15~", ext(0x3F)},
    {E "[17~", ext(0x40)},
    {E "[18~", ext(0x41)},
    {E "[19~", ext(0x42)},
    {E "[20~", ext(0x43)},
    {E "[21~", ext(0x44)},
    {E "[23~", ext(0x85)},
    {E "[24~", ext(0x86)},
    {E "[11~", ext(0x3B)},
    {E "[14~", ext(0x3E)}, // the VT220 forms of F1-F4
    // Shift
    {E "[1;2P", ext(0x54)},
    {E "[1;2S", ext(0x57)},
    {E "[15;2~", ext(0x58)},
    {E "[21;2~", ext(0x5D)},
    {E "[23;2~", ext(0x87)},
    {E "[24;2~", ext(0x88)},
    // Ctrl
    {E "[1;5P", ext(0x5E)},
    {E "[1;5R", ext(0x60)},
    {E "[15;5~", ext(0x62)},
    {E "[21;5~", ext(0x67)},
    {E "[23;5~", ext(0x89)},
    {E "[24;5~", ext(0x8A)},
    // Alt
    {E "[1;3P", ext(0x68)},
    {E "[1;3Q", ext(0x69)},
    {E "[15;3~", ext(0x6C)},
    {E "[18;3~", ext(0x6E)},
    {E "[20;3~", ext(0x70)},
    {E "[21;3~", ext(0x71)},
    {E "[23;3~", ext(0x8B)},
    {E "[24;3~", ext(0x8C)},
    // Keys the PC has no code for take the nearest one.
    {E "[1;6P", ext(0x5E)},  // Ctrl+Shift+F1: Ctrl+F1
    {E "[15;7~", ext(0x6C)}, // Ctrl+Alt+F5: Alt+F5
    {E "[15;4~", ext(0x6C)}, // Shift+Alt+F5: Alt+F5
    {E "[15;9~", ext(0x6C)}, // Meta+F5: Alt+F5
    {E "[1;2A", ext(0x48)},  // Shift+Up: Up
    {E "[1;2H", ext(0x47)},  // Shift+Home: Home
    {E "[1;6D", ext(0x73)},  // Ctrl+Shift+Left: Ctrl+Left
    {E "[2;2~", ext(0x52)},  // Shift+Ins: Ins
    {E "[1;5Z", ext(0x0F)},  // Ctrl+Shift+Tab: Shift+Tab
    // Cursor and editing keys, both cursor-key modes.
    {E "[A", ext(0x48)},
    {E "[B", ext(0x50)},
    {E "[C", ext(0x4D)},
    {E "[D", ext(0x4B)},
    {E "OA", ext(0x48)},
    {E "OB", ext(0x50)},
    {E "OC", ext(0x4D)},
    {E "OD", ext(0x4B)},
    {E "[H", ext(0x47)},
    {E "[F", ext(0x4F)},
    {E "OH", ext(0x47)},
    {E "OF", ext(0x4F)},
    {E "[5~", ext(0x49)},
    {E "[6~", ext(0x51)},
    {E "[2~", ext(0x52)},
    {E "[3~", ext(0x53)},
    {E "[Z", ext(0x0F)},
    {E "[1;5D", ext(0x73)},
    {E "[1;5C", ext(0x74)},
    {E "[1;5F", ext(0x75)},
    {E "[6;5~", ext(0x76)},
    {E "[1;5H", ext(0x77)},
    {E "[5;5~", ext(0x84)},
    {E "[1;5A", ext(0x8D)},
    {E "[1;5B", ext(0x91)},
    {E "[2;5~", ext(0x92)},
    {E "[3;5~", ext(0x93)},
    {E "[1;3H", ext(0x97)},
    {E "[1;3A", ext(0x98)},
    {E "[5;3~", ext(0x99)},
    {E "[1;3D", ext(0x9B)},
    {E "[1;3C", ext(0x9D)},
    {E "[1;3F", ext(0x9F)},
    {E "[1;3B", ext(0xA0)},
    {E "[6;3~", ext(0xA1)},
    {E "[2;3~", ext(0xA2)},
    {E "[3;3~", ext(0xA3)},
    // The SS3 modifier forms of older xterms.
    {E "O5P", ext(0x5E)},
    {E "O1;3S", ext(0x6B)},
    {E "O2A", ext(0x48)},
    // The keypad in application mode.
    {E "OM", ch(13)},
    {E "Ok", ch('+')},
    {E "Op", ch('0')},
    {E "Oy", ch('9')},
    // Esc as the Alt prefix.
    {E E "[15~", ext(0x6C)},
    {E E "OP", ext(0x68)},
    {E E "[A", ext(0x98)},
    {E E "[1;5A", ext(0x98)}, // Alt and Ctrl+Up: Alt wins
    {E "a", ext(0x1E)},
    {E "A", ext(0x1E)},
    {E "q", ext(0x10)},
    {E "p", ext(0x19)},
    {E "l", ext(0x26)},
    {E "z", ext(0x2C)},
    {E "m", ext(0x32)},
    {E "1", ext(0x78)},
    {E "9", ext(0x80)},
    {E "0", ext(0x81)},
    {E "-", ext(0x82)},
    {E "=", ext(0x83)},
    {E "\x7f", ext(0x0E)},
    {E "\r", ext(0x1C)},
    {E "\t", ext(0xA5)},
    {E "\x01", ext(0x1E)},             // Ctrl+Alt+A: Alt+A
    {E " ", ch(27) + ch(' ')},         // no Alt code: the keys as typed
    {E "\xc3\xa9", ch(27) + ch(0x82)}, // Esc, then é
    // Dropped whole: paste markers, focus reports, replies, mouse, unknown.
    {E "[200~hi" E "[201~", ch('h') + ch('i')},
    {E "[I", {}},
    {E "[O", {}},
    {E "[99~", {}},
    {E "[1;5X", {}},
    {E "[?1;2c", {}},
    {E "[<0;10;5M", {}},
    {E "[12;40R", {}},
    {E "[1;99A", {}},
    {E "[1;2;3~", {}},
    {E "[15;0~", {}},
    {E "[1 q", {}},
    {E "OE", {}},
    {E "[E", {}},
    {E "[2:3~", {}},
};

// VTE terminals (gnome-terminal and others) identify as xterm-256color.
const key_case vte_cases[] = {
    {E "OP", ext(0x3B)},     {E "[15~", ext(0x3F)},   {E "[24~", ext(0x86)},
    {E "[H", ext(0x47)},     {E "[F", ext(0x4F)},     {E "[1;5H", ext(0x77)},
    {E "[1;5F", ext(0x75)},  {E "[1;3P", ext(0x68)},  {E "[1;2Q", ext(0x55)},
    {E "[15;3~", ext(0x6C)}, {E "[18;3~", ext(0x6E)}, {E "[21;3~", ext(0x71)},
    {E "[3;5~", ext(0x93)},  {E "[5;3~", ext(0x99)},  {E "[Z", ext(0x0F)},
    {E "j", ext(0x24)},
};

// tmux and screen: Home and End as ESC [1~ and ESC [4~; Alt either by the
// parameter or (tmux without xterm keys) by the Esc prefix.
const key_case tmux_cases[] = {
    {E "[1~", ext(0x47)},    {E "[4~", ext(0x4F)},    {E "[1;5~", ext(0x77)},
    {E "[4;3~", ext(0x9F)},  {E "OP", ext(0x3B)},     {E "[15;3~", ext(0x6C)},
    {E E "[15~", ext(0x6C)}, {E E "[18~", ext(0x6E)}, {E E "[20~", ext(0x70)},
    {E E "[21~", ext(0x71)}, {E E "OA", ext(0x98)},   {E E "[1~", ext(0x97)},
    {E "[1;5D", ext(0x73)},  {E "[23~", ext(0x85)},   {E "x", ext(0x2D)},
};

// rxvt: F1-F12 as ESC [11~..[24~ with F11/F12 read as Shift+F1/F2, the
// $ ^ @ endings for Shift, Ctrl and Ctrl+Shift, lower case letters for
// modified cursor keys.
const key_case rxvt_cases[] = {
    {E "[11~", ext(0x3B)},   {E "[12~", ext(0x3C)},  {E "[13~", ext(0x3D)},
    {E "[14~", ext(0x3E)},   {E "[15~", ext(0x3F)},  {E "[21~", ext(0x44)},
    {E "[23~", ext(0x54)},   {E "[24~", ext(0x55)}, // Shift+F1, Shift+F2
    {E "[25~", ext(0x56)},   {E "[26~", ext(0x57)},  {E "[28~", ext(0x58)},
    {E "[29~", ext(0x59)},   {E "[31~", ext(0x5A)},  {E "[34~", ext(0x5D)},
    {E "[23$", ext(0x87)},   {E "[24$", ext(0x88)}, // Shift+F11, Shift+F12
    {E "[11^", ext(0x5E)},   {E "[21^", ext(0x67)},  {E "[23^", ext(0x89)},
    {E "[24^", ext(0x8A)},   {E "[25^", ext(0x60)}, // Ctrl+Shift+F3: Ctrl+F3
    {E "[11@", ext(0x5E)},                          // Ctrl+Shift+F1: Ctrl+F1
    {E "[7~", ext(0x47)},    {E "[8~", ext(0x4F)},   {E "[2~", ext(0x52)},
    {E "[3~", ext(0x53)},    {E "[5~", ext(0x49)},   {E "[6~", ext(0x51)},
    {E "[7^", ext(0x77)},    {E "[8^", ext(0x75)},   {E "[5^", ext(0x84)},
    {E "[6^", ext(0x76)},    {E "[2^", ext(0x92)},   {E "[3^", ext(0x93)},
    {E "[2$", ext(0x52)},    {E "[7$", ext(0x47)},   {E "[7@", ext(0x77)},
    {E "Oa", ext(0x8D)},     {E "Ob", ext(0x91)},    {E "Oc", ext(0x74)},
    {E "Od", ext(0x73)},     {E "[a", ext(0x48)},    {E "[b", ext(0x50)},
    {E "[c", ext(0x4D)},     {E "[d", ext(0x4B)},    {E "[A", ext(0x48)},
    {E "[D", ext(0x4B)},     {E "[Z", ext(0x0F)},    {E E "[15~", ext(0x6C)},
    {E E "[18~", ext(0x6E)}, {E E "[A", ext(0x98)},  {E E "[7~", ext(0x97)},
    {E E "[3~", ext(0xA3)},  {E E "[2^", ext(0xA2)}, {E E "Oa", ext(0x98)},
    {E "f", ext(0x21)},
};

// The Linux console: F1-F5 as ESC [[A..E, Home and End as ESC [1~ and [4~,
// Shift+Tab as ESC Tab, Shift+F3..F10 as F13..F20.
const key_case linux_cases[] = {
    {E "[[A", ext(0x3B)},   {E "[[B", ext(0x3C)},  {E "[[C", ext(0x3D)},  {E "[[D", ext(0x3E)},
    {E "[[E", ext(0x3F)},   {E "[17~", ext(0x40)}, {E "[21~", ext(0x44)}, {E "[23~", ext(0x85)},
    {E "[24~", ext(0x86)},  {E "[25~", ext(0x56)}, {E "[34~", ext(0x5D)}, {E "[1~", ext(0x47)},
    {E "[4~", ext(0x4F)},   {E "[A", ext(0x48)},   {E "[2~", ext(0x52)},  {E "[3~", ext(0x53)},
    {E "[5~", ext(0x49)},   {E "[6~", ext(0x51)},  {E "\t", ext(0x0F)},   {E "[Z", ext(0x0F)},
    {E E "[[E", ext(0x6C)}, {E "[[Z", {}},         {E "[G", {}},          {E "b", ext(0x30)},
};

// The second way to the keys a desktop or the console keeps: Ctrl+F, then
// a digit (F1..F10), Ctrl+F twice then a digit (Alt+F1..Alt+F10), Ctrl+F then
// a function key (with Alt) or a cursor key (with Ctrl).
#define CF "\x06"
const key_case prefix_cases[] = {
    {CF "1", ext(0x3B)},
    {CF "5", ext(0x3F)},
    {CF "9", ext(0x43)},
    {CF "0", ext(0x44)},
    {CF CF "1", ext(0x68)},
    {CF CF "5", ext(0x6C)},
    {CF CF "7", ext(0x6E)},
    {CF CF "9", ext(0x70)},
    {CF CF "0", ext(0x71)},
    {CF CF CF "0", ext(0x71)},
    {CF E "[15~", ext(0x6C)},
    {CF E "[18~", ext(0x6E)},
    {CF E "[20~", ext(0x70)},
    {CF E "[21~", ext(0x71)},
    {CF E "OP", ext(0x68)},
    {CF E "OQ", ext(0x69)},
    {CF E "[H", ext(0x77)},
    {CF E "[F", ext(0x75)},
    {CF E "[1~", ext(0x77)},
    {CF E "[4~", ext(0x75)},
    {CF E "[5~", ext(0x84)},
    {CF E "[6~", ext(0x76)},
    {CF E "[D", ext(0x73)},
    {CF E "[2~", ext(0x92)},
    {CF E "[3~", ext(0x93)},
    // Keys that already carry a modifier, and ordinary keys, come as they are.
    {CF E "[15;3~", ext(0x6C)},
    {CF E "[15;2~", ext(0x58)},
    {CF E "[1;5H", ext(0x77)},
    {CF "x", ch('x')},
    {CF "\r", ch(13)},
    {CF E "[Z", ext(0x0F)},
    {CF "5" "5", ext(0x3F) + ch('5')}, // the prefix is used up
};
const key_case prefix_linux_cases[] = {
    {CF E "[[E", ext(0x6C)}, {CF E "[[A", ext(0x68)}, {CF E "[1~", ext(0x77)},
    {CF E "[4~", ext(0x75)}, {CF "7", ext(0x41)},     {CF CF "0", ext(0x71)},
};

// Ordinary keys, in every family.
const key_case ordinary_cases[] = {
    {"a", ch('a')},
    {"Z", ch('Z')},
    {" ", ch(' ')},
    {"~", ch('~')},
    {"\x7f", ch(8)},
    {"\x08", ch(8)},
    {"\r", ch(13)},
    {"\n", ch(13)},
    {"\t", ch(9)},
    {"\x01", ch(1)},
    {"\x1a", ch(26)},
    {"\x1c", ch(28)},
    {std::string(1, '\0'), ext(0x03)},
    {"\xc3\xa9", ch(0x82)},     // é
    {"\xc2\xbd", ch(0xAB)},     // ½
    {"\xe2\x96\x91", ch(0xB0)}, // ░
    {"\xe2\x82\xac", {}},       // € is not in the code page
    {"\xf0\x9f\x98\x80", {}},   // nor are emoji
    {"\xff", {}},
    {"\x80", {}},             // bytes UTF-8 never starts with
    {"\xc0\xaf", {}},         // an overlong '/'
    {"\xed\xa0\x80", {}},     // a surrogate
    {"\xf4\x90\x80\x80", {}}, // beyond U+10FFFF
    {"\xc3"
     "A",
     ch('A')}, // a cut-off character, then a key
    {"\xe2\x96" E "[A", ext(0x48)},
};

struct family_table {
    const char* name;
    const char* term;
    const key_case* cases;
    size_t count;
};

template <size_t N> family_table table(const char* name, const char* term, const key_case (&c)[N]) {
    return {name, term, c, N};
}

const family_table family_tables[] = {
    table("xterm", "xterm", xterm_cases),
    table("vte", "xterm-256color", vte_cases),
    table("tmux", "tmux-256color", tmux_cases),
    table("screen", "screen-256color", tmux_cases),
    table("rxvt", "rxvt-unicode-256color", rxvt_cases),
    table("linux", "linux", linux_cases),
    table("ordinary xterm", "xterm-256color", ordinary_cases),
    table("ordinary rxvt", "rxvt", ordinary_cases),
    table("ordinary linux", "linux", ordinary_cases),
    table("prefix xterm", "xterm-256color", prefix_cases),
    table("prefix tmux", "tmux-256color", prefix_cases),
    table("prefix rxvt", "rxvt-unicode", prefix_cases),
    table("prefix linux", "linux", prefix_cases),
    table("prefix linux console", "linux", prefix_linux_cases),
};

TEST(KeyDecoder, SequencesOfEachFamily) {
    for (const family_table& t : family_tables) {
        for (size_t k = 0; k < t.count; k++) {
            const key_case& c = t.cases[k];
            key_decoder d = make(t.term);
            EXPECT_EQ(feed(&d, c.bytes, 1000), c.want) << t.name << ": " << hex(c.bytes);
            EXPECT_EQ(key_decoder_wait_ms(&d, 1000), -1) << t.name << ": " << hex(c.bytes);
        }
    }
}

// Every sequence split between two feeds within the timeout decodes the same.
TEST(KeyDecoder, SequencesSplitBetweenTwoFeeds) {
    for (const family_table& t : family_tables) {
        for (size_t k = 0; k < t.count; k++) {
            const key_case& c = t.cases[k];
            for (size_t cut = 1; cut < c.bytes.size(); cut++) {
                key_decoder d = make(t.term);
                codes got = feed(&d, c.bytes.substr(0, cut), 1000);
                got = got + feed(&d, c.bytes.substr(cut), 1000 + timeout - 1);
                EXPECT_EQ(got, c.want) << t.name << ": " << hex(c.bytes) << "cut at " << cut;
                EXPECT_EQ(key_decoder_wait_ms(&d, 1000 + timeout), -1);
            }
        }
    }
}

// The same one byte at a time, each a millisecond after the last.
TEST(KeyDecoder, SequencesByteByByte) {
    for (const family_table& t : family_tables) {
        for (size_t k = 0; k < t.count; k++) {
            const key_case& c = t.cases[k];
            key_decoder d = make(t.term);
            codes got;
            for (size_t i = 0; i < c.bytes.size(); i++)
                got = got + feed(&d, c.bytes.substr(i, 1), static_cast<int32_t>(i));
            EXPECT_EQ(got, c.want) << t.name << ": " << hex(c.bytes);
        }
    }
}

// Keys one after another in one feed decode as each does alone.
TEST(KeyDecoder, KeysInARow) {
    for (const family_table& t : family_tables) {
        std::string bytes;
        codes want;
        for (size_t k = 0; k < t.count; k++) {
            bytes += t.cases[k].bytes;
            want = want + t.cases[k].want;
        }
        key_decoder d = make(t.term);
        EXPECT_EQ(feed(&d, bytes, 0, 2 * static_cast<int>(bytes.size())), want) << t.name;
    }
}

// The keys of the field editor from each terminal, as each sends them (tmux
// 3.3 as captured from send-keys; on the Linux console, where Alt+F-keys
// switch consoles and Home and End carry no Ctrl, through the Ctrl+F prefix).
TEST(KeyDecoder, FieldEditorKeysFromEachTerminal) {
    const struct {
        const char* term;
        std::string bytes;
        uint8_t scan;
    } cases[] = {
        {"xterm", E "[15;3~", 0x6C},          {"xterm", E "[18;3~", 0x6E},
        {"xterm", E "[20;3~", 0x70},          {"xterm", E "[21;3~", 0x71},
        {"xterm", E "[2~", 0x52},             {"xterm", E "[3~", 0x53},
        {"xterm", E "[H", 0x47},              {"xterm", E "OH", 0x47},
        {"xterm", E "[F", 0x4F},              {"xterm", E "OF", 0x4F},
        {"xterm", E "[5~", 0x49},             {"xterm", E "[6~", 0x51},
        {"xterm", E "[1;5H", 0x77},           {"xterm", E "[1;5F", 0x75},
        {"xterm-256color", E "[15;3~", 0x6C}, {"xterm-256color", E "[18;3~", 0x6E},
        {"xterm-256color", E "[20;3~", 0x70}, {"xterm-256color", E "[21;3~", 0x71},
        {"xterm-256color", E "[1;5H", 0x77},  {"xterm-256color", E "[1;5F", 0x75},
        {"tmux-256color", E "[15;3~", 0x6C},  {"tmux-256color", E "[18;3~", 0x6E},
        {"tmux-256color", E "[20;3~", 0x70},  {"tmux-256color", E "[21;3~", 0x71},
        {"tmux-256color", E "[1;5H", 0x77},   {"tmux-256color", E "[1;5F", 0x75},
        {"tmux-256color", E "[1~", 0x47},     {"tmux-256color", E "[4~", 0x4F},
        {"tmux-256color", E "[2~", 0x52},     {"tmux-256color", E "[3~", 0x53},
        {"tmux-256color", E "[5~", 0x49},     {"tmux-256color", E "[6~", 0x51},
        {"linux", E "[1~", 0x47},             {"linux", E "[4~", 0x4F},
        {"linux", E "[2~", 0x52},             {"linux", E "[3~", 0x53},
        {"linux", E "[5~", 0x49},             {"linux", E "[6~", 0x51},
        {"linux", CF E "[1~", 0x77},          {"linux", CF E "[4~", 0x75},
        {"linux", CF E "[[E", 0x6C},          {"linux", CF E "[18~", 0x6E},
        {"linux", CF E "[20~", 0x70},         {"linux", CF E "[21~", 0x71},
        {"linux", CF CF "5", 0x6C},           {"linux", CF CF "0", 0x71},
    };
    for (const auto& c : cases) {
        key_decoder d = make(c.term);
        EXPECT_EQ(feed(&d, c.bytes, 1000), ext(c.scan)) << c.term << ": " << hex(c.bytes);
    }
}

// The prefix waits for the next key however long it takes; Esc after it
// cancels it.
TEST(KeyDecoder, PrefixWaitsAndEscCancelsIt) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed(&d, CF, 0), codes{});
    EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1);
    EXPECT_EQ(feed(&d, "7", 60000), ext(0x41));

    EXPECT_EQ(feed(&d, CF E, 70000), codes{});
    EXPECT_EQ(feed(&d, "", 70000 + timeout), codes{}); // the lone Esc: cancelled
    EXPECT_EQ(feed(&d, "5", 80000), ch('5'));
    EXPECT_EQ(feed(&d, E, 90000), codes{});
    EXPECT_EQ(feed(&d, "", 90000 + timeout), ch(27)); // an Esc without the prefix

    // Ctrl+Alt+F (Esc, then Ctrl+F) is Alt+F, no prefix.
    EXPECT_EQ(feed(&d, E CF, 100000), ext(0x21));
    EXPECT_EQ(feed(&d, "5", 110000), ch('5'));
}

// A digit after the prefix takes two codes: without room for them the key
// waits, and the prefix with it.
TEST(KeyDecoder, PrefixedKeyWaitsForRoom) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed(&d, CF "5", 0, 1), codes{});
    EXPECT_EQ(feed(&d, "", 1, 2), ext(0x3F));
    EXPECT_EQ(feed(&d, "5", 2, 2), ch('5'));
}

TEST(KeyDecoder, FamilyFromTerm) {
    struct {
        const char* term;
        std::string bytes;
        codes want;
    } cases[] = {
        {"xterm-256color", E "[23~", ext(0x85)},
        {"rxvt", E "[23~", ext(0x54)},
        {"rxvt-unicode-256color", E "[24~", ext(0x55)},
        {"linux", E "[23~", ext(0x85)},
        {"screen.linux", E "[23~", ext(0x85)},
        {nullptr, E "[23~", ext(0x85)},
        {"", E "\t", ext(0xA5)},
        {"xterm", E "\t", ext(0xA5)},
        {"linux", E "\t", ext(0x0F)},
    };
    for (auto& c : cases) {
        key_decoder d = make(c.term);
        EXPECT_EQ(feed(&d, c.bytes, 0), c.want) << (c.term ? c.term : "(null)");
    }
}

// ---- time ----

TEST(KeyDecoder, LoneEscAfterTheTimeout) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1);
    EXPECT_EQ(feed(&d, E, 1000), codes{});
    EXPECT_EQ(key_decoder_wait_ms(&d, 1000), timeout);
    EXPECT_EQ(key_decoder_wait_ms(&d, 1030), 20);
    EXPECT_EQ(feed(&d, "", 1049), codes{});
    EXPECT_EQ(key_decoder_wait_ms(&d, 1049), 1);
    EXPECT_EQ(feed(&d, "", 1050), ch(27));
    EXPECT_EQ(key_decoder_wait_ms(&d, 1050), -1);
    EXPECT_EQ(feed(&d, "", 1200), codes{});
}

TEST(KeyDecoder, SequenceCompletedWithinTheTimeout) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed(&d, E, 0), codes{});
    EXPECT_EQ(feed(&d, "[", 10), codes{});
    EXPECT_EQ(feed(&d, "1", 20), codes{});
    EXPECT_EQ(feed(&d, "5", 30), codes{});
    EXPECT_EQ(key_decoder_wait_ms(&d, 30), 20); // counted from the Esc
    EXPECT_EQ(feed(&d, "~", 49), ext(0x3F));
    EXPECT_EQ(key_decoder_wait_ms(&d, 49), -1);

    EXPECT_EQ(feed(&d, E E, 100), codes{});
    EXPECT_EQ(feed(&d, "[15~", 140), ext(0x6C));
}

// The rest of a sequence arriving after the timeout: the Esc was a key.
TEST(KeyDecoder, LateBytesAreKeys) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed(&d, E, 0), codes{});
    EXPECT_EQ(feed(&d, "[15~", 60), ch(27) + ch('[') + ch('1') + ch('5') + ch('~'));
    EXPECT_EQ(feed(&d, E, 100), codes{});
    EXPECT_EQ(feed(&d, "a", 150), ch(27) + ch('a'));
    // The clock wraps around.
    EXPECT_EQ(feed(&d, E, INT32_MAX - 10), codes{});
    EXPECT_EQ(key_decoder_wait_ms(&d, INT32_MIN + 10), 29);
    EXPECT_EQ(feed(&d, "", INT32_MIN + 39), ch(27));
}

// Incomplete sequences older than the timeout are taken as keys.
TEST(KeyDecoder, IncompleteSequencesAsKeys) {
    struct {
        const char* term;
        std::string bytes;
        codes at_once; // what comes out when the bytes arrive
        codes later;   // ... and when the timeout has passed
    } cases[] = {
        {"xterm", E, {}, ch(27)},
        {"xterm", E "[", {}, ext(0x1A)},                       // Alt+[
        {"xterm", E "O", {}, ext(0x18)},                       // Alt+O
        {"xterm", E "[15", {}, ext(0x1A) + ch('1') + ch('5')}, // Alt+[, 1, 5
        {"xterm", E "[1;", {}, ext(0x1A) + ch('1') + ch(';')},
        {"xterm", E "O1;", {}, ext(0x18) + ch('1') + ch(';')},
        {"xterm", E E, {}, ch(27) + ch(27)},
        {"xterm", E E "[", {}, ch(27) + ext(0x1A)},
        {"xterm", E E "[2", {}, ch(27) + ext(0x1A) + ch('2')},
        {"xterm", "a" E, ch('a'), ch(27)},
        {"xterm", "\xc3", {}, {}},
        {"xterm", "\xe2\x96", {}, {}},
        {"linux", E "[[", {}, ext(0x1A) + ch('[')},
        {"linux", E, {}, ch(27)},
        {"rxvt", E "[2", {}, ext(0x1A) + ch('2')},
    };
    for (auto& c : cases) {
        key_decoder d = make(c.term);
        EXPECT_EQ(feed(&d, c.bytes, 0), c.at_once) << hex(c.bytes);
        EXPECT_EQ(key_decoder_wait_ms(&d, 0), timeout) << hex(c.bytes);
        EXPECT_EQ(feed(&d, "", timeout - 1), codes{}) << hex(c.bytes);
        EXPECT_EQ(feed(&d, "", timeout), c.later) << hex(c.bytes);
        EXPECT_EQ(key_decoder_wait_ms(&d, timeout), -1) << hex(c.bytes);
    }
}

// A byte that cannot belong to a sequence ends it at once: the bytes before
// are keys, as when the sequence times out.
TEST(KeyDecoder, BrokenSequences) {
    struct {
        std::string bytes;
        codes want;
    } cases[] = {
        {E "[1\x01", ext(0x1A) + ch('1') + ch(1)},
        {E "[1;" E "[A", ext(0x1A) + ch('1') + ch(';') + ext(0x48)},
        {E "[\r", ext(0x1A) + ch(13)},
        {E "O\x7f", ext(0x18) + ch(8)},
        {E "[\xc3\xa9", ext(0x1A) + ch(0x82)},
        {E E "[1\t", ch(27) + ext(0x1A) + ch('1') + ch(9)},
    };
    for (auto& c : cases) {
        key_decoder d = make("xterm-256color");
        EXPECT_EQ(feed(&d, c.bytes, 0), c.want) << hex(c.bytes);
        EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1) << hex(c.bytes);
    }
}

// A sequence longer than any key's is dropped up to its final byte, however
// it arrives.
TEST(KeyDecoder, OverlongSequenceDropped) {
    std::string seq = E "[" + std::string(100, '1') + ";2~";
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed(&d, seq + "ab", 0), ch('a') + ch('b'));
    EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1);

    codes got;
    for (size_t i = 0; i < seq.size(); i += 7)
        got = got + feed(&d, seq.substr(i, 7), 10);
    got = got + feed(&d, E "[A", 10);
    EXPECT_EQ(got, ext(0x48));

    // Cut short by a control byte, which is a key.
    EXPECT_EQ(feed(&d, E "[" + std::string(60, '9') + "\r" + "x", 20), ch(13) + ch('x'));
    // Never ended: the timeout ends the dropping.
    EXPECT_EQ(feed(&d, E "[" + std::string(60, '9'), 30), codes{});
    EXPECT_GE(key_decoder_wait_ms(&d, 30), 1);
    EXPECT_EQ(feed(&d, "x", 30 + timeout), ch('x'));
}

// ---- the limits of out ----

TEST(KeyDecoder, KeysThatDoNotFitStayPending) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed(&d, "abc", 0, 2), ch('a') + ch('b'));
    EXPECT_EQ(key_decoder_wait_ms(&d, 0), 0);
    EXPECT_EQ(feed(&d, "", 1, 2), ch('c'));

    // An extended key is never split.
    EXPECT_EQ(feed(&d, "x" E "OP", 2, 2), ch('x'));
    EXPECT_EQ(feed(&d, "", 3, 1), codes{});
    EXPECT_EQ(feed(&d, "", 4, 0), codes{});
    EXPECT_EQ(feed(&d, "", 5, 2), ext(0x3B));

    // Held keys keep their order with new bytes, even after the timeout.
    EXPECT_EQ(feed(&d, E "[A" E "[B", 10, 3), ext(0x48));
    EXPECT_EQ(feed(&d, "q", 100, 3), ext(0x50) + ch('q'));
    EXPECT_EQ(key_decoder_wait_ms(&d, 100), -1);

    // out may be null when there is no room.
    EXPECT_EQ(key_decode(&d, reinterpret_cast<const unsigned char*>("z"), 1, 110, nullptr, 0), 0);
    EXPECT_EQ(feed(&d, "", 111), ch('z'));
}

TEST(KeyDecoder, NoBytesNoKeys) {
    key_decoder d = make("xterm-256color");
    uint8_t out[4];
    EXPECT_EQ(key_decode(&d, nullptr, 0, 0, out, 4), 0);
    EXPECT_EQ(key_decode(&d, nullptr, 5, 0, out, 4), 0);
    const unsigned char a[] = {'a'};
    EXPECT_EQ(key_decode(&d, a, -1, 0, out, 4), 0);
    EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1);
}

// ---- the terminfo database ----

// Runs infocmp -1 -x and returns the string capabilities, escapes decoded.
std::map<std::string, std::string> terminfo_strings(const std::string& term, std::string* error) {
    std::map<std::string, std::string> caps;
    std::string command = "infocmp -1 -x " + term + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        *error = "cannot run infocmp";
        return caps;
    }
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        text.append(buf, n);
    int status = pclose(p);
    if (status != 0) {
        *error = "infocmp -1 -x " + term + " failed (" + std::to_string(status) + "): " + text;
        return caps;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || (line[0] != '\t' && line[0] != ' ')) continue;
        size_t b = line.find_first_not_of(" \t");
        size_t eq = line.find('=');
        if (eq == std::string::npos || line.back() != ',') continue;
        std::string name = line.substr(b, eq - b);
        std::string raw = line.substr(eq + 1, line.size() - eq - 2);
        std::string value;
        for (size_t i = 0; i < raw.size(); i++) {
            char c = raw[i];
            if (c == '^' && i + 1 < raw.size()) {
                char x = raw[++i];
                value += x == '?' ? '\x7f' : static_cast<char>(x & 0x1F);
            } else if (c == '\\' && i + 1 < raw.size()) {
                char x = raw[++i];
                if (x == 'E' || x == 'e')
                    value += '\x1b';
                else if (x == 'n' || x == 'l')
                    value += '\n';
                else if (x == 'r')
                    value += '\r';
                else if (x == 't')
                    value += '\t';
                else if (x == 'b')
                    value += '\b';
                else if (x == 'f')
                    value += '\f';
                else if (x == 's')
                    value += ' ';
                else if (x >= '0' && x <= '7') {
                    int v = x - '0';
                    for (int k = 0;
                         k < 2 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7'; k++)
                        v = v * 8 + (raw[++i] - '0');
                    value += v == 0 ? '\x80' : static_cast<char>(v); // \0 stands for NUL as \200
                } else
                    value += x; // \\ \, \^ \: and the like
            } else {
                value += c;
            }
        }
        caps[name] = value;
    }
    return caps;
}

// The scan codes of a key: plain, Shift, Ctrl, Alt.
struct pc_key {
    uint8_t plain, shift, ctrl, alt;
};

pc_key function_key(int n) { // n = 1..12
    if (n == 11) return {0x85, 0x87, 0x89, 0x8B};
    if (n == 12) return {0x86, 0x88, 0x8A, 0x8C};
    uint8_t i = static_cast<uint8_t>(n - 1);
    return {static_cast<uint8_t>(0x3B + i), static_cast<uint8_t>(0x54 + i),
            static_cast<uint8_t>(0x5E + i), static_cast<uint8_t>(0x68 + i)};
}

// What a capability must decode to, and (alt > 0) the scan code it must give
// with Esc in front of it, the Alt prefix.
struct cap_want {
    codes plain;
    int alt;
};

// What each capability must decode to, for a terminal whose function keys
// beyond F12 follow xterm (kf13.. Shift, kf25.. Ctrl, kf37.. Ctrl+Shift,
// kf49.. Alt, kf61.. Alt+Shift) or the VT220 (kf13..kf20: Shift+F3..F10).
std::map<std::string, cap_want> expected_caps(bool xterm_style, bool rxvt) {
    std::map<std::string, cap_want> want;
    auto fkey = [&](int cap, uint8_t scan, int n) {
        want["kf" + std::to_string(cap)] = {ext(scan), function_key(n).alt};
    };
    for (int n = 1; n <= 12; n++)
        fkey(n, function_key(n).plain, n);
    if (rxvt) { // the same bytes as Shift+F1 and Shift+F2, read that way
        fkey(11, function_key(1).shift, 1);
        fkey(12, function_key(2).shift, 2);
    }
    if (xterm_style) {
        for (int n = 1; n <= 12; n++) {
            pc_key k = function_key(n);
            fkey(12 + n, k.shift, n);
            fkey(24 + n, k.ctrl, n);
            fkey(36 + n, k.ctrl, n); // Ctrl+Shift: Ctrl
            fkey(48 + n, k.alt, n);
            fkey(60 + n, k.alt, n); // Alt+Shift: Alt
        }
    } else {
        for (int n = 3; n <= 10; n++)
            fkey(10 + n, function_key(n).shift, n);
    }
    struct {
        const char* cap; // the plain key's capability
        const char* ext; // the stem of the modified keys' capabilities
        pc_key k;
    } keys[] = {
        {"khome", "HOM", {0x47, 0, 0x77, 0x97}}, {"kcuu1", "UP", {0x48, 0, 0x8D, 0x98}},
        {"kpp", "PRV", {0x49, 0, 0x84, 0x99}},   {"kcub1", "LFT", {0x4B, 0, 0x73, 0x9B}},
        {"kcuf1", "RIT", {0x4D, 0, 0x74, 0x9D}}, {"kend", "END", {0x4F, 0, 0x75, 0x9F}},
        {"kcud1", "DN", {0x50, 0, 0x91, 0xA0}},  {"knp", "NXT", {0x51, 0, 0x76, 0xA1}},
        {"kich1", "IC", {0x52, 0, 0x92, 0xA2}},  {"kdch1", "DC", {0x53, 0, 0x93, 0xA3}},
    };
    for (auto& k : keys) {
        std::string stem = std::string("k") + k.ext;
        int alt = k.k.alt;
        want[k.cap] = {ext(k.k.plain), alt};
        want[stem] = {ext(k.k.plain), alt};      // Shift: the plain key
        want[stem + "3"] = {ext(k.k.alt), alt};  // Alt
        want[stem + "4"] = {ext(k.k.alt), alt};  // Shift+Alt: Alt
        want[stem + "5"] = {ext(k.k.ctrl), alt}; // Ctrl
        want[stem + "6"] = {ext(k.k.ctrl), alt}; // Ctrl+Shift: Ctrl
        want[stem + "7"] = {ext(k.k.alt), alt};  // Ctrl+Alt: Alt
    }
    want["kri"] = {ext(0x48), 0x98};  // Shift+Up
    want["kind"] = {ext(0x50), 0xA0}; // Shift+Down
    want["kcbt"] = {ext(0x0F), 0};
    want["kbs"] = {ch(8), 0};
    want["kent"] = {ch(13), 0};
    return want;
}

struct terminfo_entry {
    const char* name;
    bool xterm_style;
    bool rxvt;
    std::vector<std::string> required; // beyond the plain keys every entry has
};

const terminfo_entry terminfo_entries[] = {
    {"xterm-256color",
     true,
     false,
     {"kf13", "kf24", "kf25", "kf36", "kf49", "kf60", "kLFT5", "kRIT5", "kHOM5", "kEND5", "kUP5",
      "kDN5", "kLFT3", "kDC5", "kPRV5", "kNXT5"}},
    {"tmux-256color",
     true,
     false,
     {"kf13", "kf24", "kf25", "kf36", "kf49", "kf60", "kLFT5", "kRIT5", "kHOM5", "kEND5", "kUP5",
      "kDN5", "kLFT3"}},
    {"screen-256color", false, false, {}},
    {"rxvt-unicode-256color",
     false,
     true,
     {"kf13", "kf20", "kLFT5", "kRIT5", "kHOM5", "kEND5", "kUP5", "kDN5", "kDC5"}},
    {"linux", false, false, {"kf13", "kf20"}},
};

TEST(KeyDecoder, TerminfoSequences) {
    const char* plain[] = {"kf1",   "kf2",   "kf3",  "kf4",  "kf5",   "kf6",   "kf7",   "kf8",
                           "kf9",   "kf10",  "kf11", "kf12", "khome", "kend",  "kcuu1", "kcud1",
                           "kcub1", "kcuf1", "kpp",  "knp",  "kich1", "kdch1", "kcbt"};
    for (const terminfo_entry& t : terminfo_entries) {
        std::string error;
        auto caps = terminfo_strings(t.name, &error);
        // make test installs ncurses-bin and ncurses-term: a missing entry is a fault.
        ASSERT_TRUE(error.empty()) << error;
        for (const char* cap : plain)
            EXPECT_TRUE(caps.count(cap)) << t.name << " lacks " << cap;
        for (const std::string& cap : t.required)
            EXPECT_TRUE(caps.count(cap)) << t.name << " lacks " << cap;

        auto want = expected_caps(t.xterm_style, t.rxvt);
        for (auto& [cap, bytes] : caps) {
            auto w = want.find(cap);
            if (w == want.end()) continue;
            key_decoder d = make(t.name);
            EXPECT_EQ(feed(&d, bytes, 0), w->second.plain)
                << t.name << " " << cap << " = " << hex(bytes);
            EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1) << t.name << " " << cap;
            if (w->second.alt > 0) {
                d = make(t.name);
                EXPECT_EQ(feed(&d, "\x1b" + bytes, 0), ext(static_cast<uint8_t>(w->second.alt)))
                    << t.name << " Esc " << cap << " = " << hex(bytes);
            }
        }
    }
}

// ---- random input ----

// Every scan code the decoder may give after a 0.
const std::set<uint8_t>& valid_scans() {
    static std::set<uint8_t> s = [] {
        std::set<uint8_t> v;
        for (int c = 0x3B; c <= 0x44; c++)
            v.insert(c); // F1-F10
        for (int c = 0x54; c <= 0x71; c++)
            v.insert(c); // Shift, Ctrl, Alt F1-F10
        for (int c = 0x85; c <= 0x8C; c++)
            v.insert(c); // F11, F12 and modified
        for (int c : {0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51, 0x52, 0x53})
            v.insert(c);
        for (int c : {0x73, 0x74, 0x75, 0x76, 0x77, 0x84, 0x8D, 0x91, 0x92, 0x93})
            v.insert(c);
        for (int c : {0x97, 0x98, 0x99, 0x9B, 0x9D, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3})
            v.insert(c);
        for (int c = 0x10; c <= 0x19; c++)
            v.insert(c); // Alt+Q..P
        for (int c = 0x1E; c <= 0x26; c++)
            v.insert(c); // Alt+A..L
        for (int c = 0x2C; c <= 0x32; c++)
            v.insert(c); // Alt+Z..M
        for (int c = 0x78; c <= 0x83; c++)
            v.insert(c); // Alt+1..0, Alt+- Alt+=
        // Alt with [ ] ; ' ` \ , . / Backspace Enter Tab; Shift+Tab; Ctrl+@
        for (int c :
             {0x1A, 0x1B, 0x27, 0x28, 0x29, 0x2B, 0x33, 0x34, 0x35, 0x0E, 0x1C, 0xA5, 0x0F, 0x03})
            v.insert(c);
        return v;
    }();
    return s;
}

// Checks that codes is a row of complete keys.
void expect_complete_keys(const codes& c, const std::string& why) {
    for (size_t i = 0; i < c.size(); i++) {
        if (c[i] != 0) continue;
        ASSERT_LT(i + 1, c.size()) << "a 0 without its scan code; " << why;
        EXPECT_TRUE(valid_scans().count(c[i + 1])) << "scan " << int(c[i + 1]) << "; " << why;
        i++;
    }
}

TEST(KeyDecoder, RandomBytes) {
    std::mt19937 rng(12345);
    const char* terms[] = {"xterm-256color", "rxvt-unicode", "linux", "screen"};
    const unsigned char alphabet[] = {0x1B, 0x1B, 0x1B, '[',  '[',  'O',  '1',  '2',  '5', ';',
                                      ';',  '~',  '$',  '^',  '@',  'A',  'P',  'a',  'Z', 0x7F,
                                      0x0D, 0x09, 0x00, 0xC3, 0xA9, 0xE2, 0x96, 0xF0, 0x80};
    for (int round = 0; round < 4000; round++) {
        key_decoder d = make(terms[round % 4]);
        int len = std::uniform_int_distribution<int>(0, 80)(rng);
        std::string input;
        for (int k = 0; k < len; k++) {
            if (rng() % 3 == 0)
                input += static_cast<char>(rng() & 0xFF);
            else
                input += static_cast<char>(alphabet[rng() % sizeof alphabet]);
        }
        int32_t now = static_cast<int32_t>(rng());
        size_t at = 0;
        codes all;
        std::string why = "round " + std::to_string(round) + ": " + hex(input);
        while (at < input.size()) {
            size_t piece = std::uniform_int_distribution<size_t>(0, input.size() - at)(rng);
            int out_size = std::uniform_int_distribution<int>(0, 6)(rng);
            if (out_size == 6) out_size = 2 * static_cast<int>(piece + 32);
            codes got = feed(&d, input.substr(at, piece), now, out_size);
            expect_complete_keys(got, why);
            all = all + got;
            // With room for every key, nothing can be lost.
            if (out_size >= 2 * static_cast<int>(piece + 32)) {
                EXPECT_NE(key_decoder_wait_ms(&d, now), 0) << why;
            }
            at += piece;
            now += std::uniform_int_distribution<int>(0, 2 * timeout)(rng);
            EXPECT_LE(d.pending_count, static_cast<int>(sizeof d.pending));
        }
        // Time passes: everything pending settles.
        for (int k = 0; k < 4 && key_decoder_wait_ms(&d, now) >= 0; k++) {
            now += timeout;
            codes got = feed(&d, "", now, 2 * 32);
            expect_complete_keys(got, why);
            all = all + got;
        }
        EXPECT_EQ(key_decoder_wait_ms(&d, now), -1) << why;
        EXPECT_LE(all.size(), 2 * input.size()) << why;
    }
}

// ---- pastes ----

// The codes of one read and, for each, whether it came out as pasted.
struct marked {
    codes code;
    std::vector<uint8_t> pasted;
    bool operator==(const marked& o) const { return code == o.code && pasted == o.pasted; }
};

marked operator+(marked a, const marked& b) {
    a.code = a.code + b.code;
    a.pasted.insert(a.pasted.end(), b.pasted.begin(), b.pasted.end());
    return a;
}

std::ostream& operator<<(std::ostream& os, const marked& m) {
    for (size_t k = 0; k < m.code.size(); k++)
        os << static_cast<int>(m.code[k]) << (m.pasted[k] ? "p " : " ");
    return os;
}

// Characters that come out pasted, and keys or characters that do not.
marked pasted(const std::string& text) {
    return {codes(text.begin(), text.end()), std::vector<uint8_t>(text.size(), 1)};
}
marked typed(const codes& c) {
    return {c, std::vector<uint8_t>(c.size(), 0)};
}
marked typed(const std::string& text) {
    return typed(codes(text.begin(), text.end()));
}

marked feed_read(key_decoder* d, const std::string& bytes, int waiting, int32_t now) {
    std::vector<unsigned char> in(bytes.begin(), bytes.end());
    const int size = 2 * (static_cast<int>(bytes.size()) + 32);
    std::vector<uint8_t> out(size), flags(size, 0xEE);
    int n = key_decode_read(d, in.empty() ? nullptr : in.data(), static_cast<int>(in.size()),
                            waiting, now, out.data(), flags.data(), size);
    return {codes(out.begin(), out.begin() + n), std::vector<uint8_t>(flags.begin(), flags.begin() + n)};
}

const std::string paste_open = E "[200~";
const std::string paste_close = E "[201~";

struct paste_case {
    const char* why;
    std::string bytes;
    marked want;
};

const paste_case bracketed_cases[] = {
    {"the characters between the markers are pasted, what follows is typed",
     paste_open + "ab" + paste_close + "c", pasted("ab") + typed("c")},
    {"line ends, tabs, Backspace and other control codes are not keys in a paste",
     paste_open + "a\r\nb\tc\x7f\x08\x03" + paste_close + "\r", pasted("abc") + typed(ch(13))},
    {"an escape sequence in a paste is dropped, not acted upon",
     paste_open + "a" E "[Ab" E "[21~c" E "OPd" + paste_close + E "[A",
     pasted("abcd") + typed(ext(0x48))},
    {"a second opening marker inside a paste changes nothing",
     paste_open + "a" + paste_open + "b" + paste_close + "c", pasted("ab") + typed("c")},
    {"Esc and a character in a paste are dropped as the Alt key they make",
     paste_open + "a" E "xb" + paste_close, pasted("ab")},
    {"UTF-8 in a paste comes out in the code page, pasted",
     paste_open + "\xc3\xa9\xe2\x96\x91" + paste_close, {{0x82, 0xB0}, {1, 1}}},
    {"a Ctrl+F prefix waits over a paste for the key typed after it",
     "\x06" + paste_open + "1" + paste_close + "1", pasted("1") + typed(ext(0x3B))},
    {"an empty paste gives nothing", paste_open + paste_close + "x", typed("x")},
};

// Markers and text decode the same whole and cut between two reads at every
// place.
TEST(KeyDecoderPaste, BracketedPasteWholeAndSplitAcrossReads) {
    for (const paste_case& c : bracketed_cases) {
        key_decoder d = make("xterm-256color");
        EXPECT_EQ(feed_read(&d, c.bytes, 0, 1000), c.want) << c.why;
        EXPECT_EQ(key_decoder_pasting(&d), 0) << c.why;
        for (size_t cut = 1; cut < c.bytes.size(); cut++) {
            key_decoder s = make("xterm-256color");
            marked got = feed_read(&s, c.bytes.substr(0, cut), 0, 1000);
            got = got + feed_read(&s, c.bytes.substr(cut), 0, 1000 + timeout - 1);
            EXPECT_EQ(got, c.want) << c.why << ", cut at " << cut;
            EXPECT_EQ(key_decoder_pasting(&s), 0) << c.why << ", cut at " << cut;
        }
    }
}

// Inside a paste a sequence cut between two reads waits for its end longer
// than a key's, as long as the paste may stay silent.
TEST(KeyDecoderPaste, CutClosingMarkerWaitsPastTheKeyTimeout) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed_read(&d, paste_open + "ab" E "[2", 0, 1000), pasted("ab"));
    EXPECT_EQ(key_decoder_wait_ms(&d, 1000 + timeout), key_paste_silence_ms - timeout);
    EXPECT_EQ(feed_read(&d, "", 0, 1000 + timeout), typed(codes{}));
    EXPECT_EQ(feed_read(&d, "01~c", 0, 1000 + 20 * timeout), typed("c"));
    EXPECT_EQ(key_decoder_pasting(&d), 0);
}

// A paste without its closing marker goes on through reads that come late
// (the program was busy) and ends only when a wait finds the input silent for
// key_paste_silence_ms; after it the keys are keys again.
TEST(KeyDecoderPaste, UnterminatedPasteEndsAfterSilence) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed_read(&d, paste_open + "ab", 0, 1000), pasted("ab"));
    EXPECT_EQ(key_decoder_pasting(&d), 1);
    EXPECT_EQ(feed_read(&d, "c" E "[21~", 0, 1000 + 3 * key_paste_silence_ms), pasted("c"));
    const int32_t last = 1000 + 3 * key_paste_silence_ms;
    EXPECT_EQ(key_decoder_wait_ms(&d, last + 500), key_paste_silence_ms - 500);
    EXPECT_EQ(feed_read(&d, "", 0, last + key_paste_silence_ms - 1), typed(codes{}));
    EXPECT_EQ(key_decoder_pasting(&d), 1);
    EXPECT_EQ(feed_read(&d, "", 0, last + key_paste_silence_ms), typed(codes{}));
    EXPECT_EQ(key_decoder_pasting(&d), 0);
    EXPECT_EQ(key_decoder_wait_ms(&d, last + key_paste_silence_ms), -1);
    EXPECT_EQ(feed_read(&d, "d" E "[21~", 0, last + key_paste_silence_ms + 1),
              typed("d") + typed(ext(0x44)));
}

// A cut sequence inside a paste that never completes is dropped with the
// paste, not taken as keys.
TEST(KeyDecoderPaste, SequenceCutAtTheEndOfASilentPasteIsDropped) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed_read(&d, paste_open + "a" E "[20", 0, 0), pasted("a"));
    EXPECT_EQ(key_decoder_wait_ms(&d, 0), key_paste_silence_ms);
    EXPECT_EQ(feed_read(&d, "", 0, key_paste_silence_ms), typed(codes{}));
    EXPECT_EQ(key_decoder_pasting(&d), 0);
    EXPECT_EQ(feed_read(&d, "x", 0, key_paste_silence_ms + 1), typed("x"));
}

// The burst rule: an arrival of key_burst_least bytes or more, counting those
// still waiting behind a read, is a paste; fewer are typed keys.
TEST(KeyDecoderPaste, BurstRule) {
    const std::string least(key_burst_least, 'a');
    const std::string fewer(key_burst_least - 1, 'a');
    struct read {
        std::string bytes;
        int waiting;
    };
    struct burst_case {
        const char* why;
        std::vector<read> reads;
        marked want;
    };
    const burst_case cases[] = {
        {"as many bytes in one read", {{least, 0}}, pasted(least)},
        {"one byte fewer", {{fewer, 0}}, typed(fewer)},
        {"a read and the bytes waiting behind it, then the tail, then a key typed",
         {{"abcdefghijklmnop", key_burst_least - 16}, {"qrstuvwx", 0}, {"y", 0}},
         pasted("abcdefghijklmnopqrstuvwx") + typed("y")},
        {"a short read with fewer waiting is typed", {{"abc", key_burst_least - 4}},
         typed("abc")},
        {"a burst's line ends, tabs and other keys stay keys, as keys typed ahead",
         {{"ab\rc\t\x7f\r" E "[A" E "[21~" + std::string(key_burst_least, 'd'), 0}},
         pasted("ab") + typed(ch(13)) + pasted("c") + typed(ch(9)) + typed(ch(8)) +
             typed(ch(13)) + typed(ext(0x48)) + typed(ext(0x44)) +
             pasted(std::string(key_burst_least, 'd'))},
        {"an Enter after the keys of a burst stays a key",
         {{E "[B" E "[B" E "[B" E "[B" E "[B" E "[B" E "[B" E "[B" "\r", 0}},
         typed(ext(0x50) + ext(0x50) + ext(0x50) + ext(0x50) + ext(0x50) + ext(0x50) +
               ext(0x50) + ext(0x50) + ch(13))},
        {"a bracketed paste's closing marker ends the burst it came in",
         {{E "[200~abcdefghijklmnopqrstuvwxyz" E "[201~gh\r", 3}, {"ij\r", 0}},
         pasted("abcdefghijklmnopqrstuvwxyz") + typed("gh") + typed(ch(13)) + typed("ij") +
             typed(ch(13))},
        {"the escape sequences of keys held down are not a burst",
         {{E "[A" E "[A" E "[A" E "[A" E "[A" E "[A" E "[A" E "[A", 0}},
         typed(ext(0x48) + ext(0x48) + ext(0x48) + ext(0x48) + ext(0x48) + ext(0x48) +
               ext(0x48) + ext(0x48))},
        {"a Ctrl+F prefix typed before a burst waits over it",
         {{"\x06", 0}, {"1" + least, 0}, {"1", 0}}, pasted("1" + least) + typed(ext(0x3B))},
        {"a Ctrl+F prefix in a burst waits over its characters too",
         {{"\x06" "1" + least, 0}, {"1", 0}}, pasted("1" + least) + typed(ext(0x3B))},
    };
    for (const burst_case& c : cases) {
        key_decoder d = make("xterm-256color");
        marked got;
        int32_t now = 1000;
        for (const read& r : c.reads) {
            got = got + feed_read(&d, r.bytes, r.waiting, now);
            now += 1;
        }
        EXPECT_EQ(got, c.want) << c.why;
        EXPECT_EQ(key_decoder_pasting(&d), 0) << c.why;
    }
}

// While bytes of a burst wait to be read, the paste is still arriving.
TEST(KeyDecoderPaste, BurstStillArriving) {
    key_decoder d = make("xterm-256color");
    EXPECT_EQ(feed_read(&d, "abcdefgh", 100, 0), pasted("abcdefgh"));
    EXPECT_EQ(key_decoder_pasting(&d), 1);
    EXPECT_EQ(feed_read(&d, std::string(99, 'i'), 0, 1), pasted(std::string(99, 'i')));
    EXPECT_EQ(key_decoder_pasting(&d), 1);
    EXPECT_EQ(feed_read(&d, "j", 0, 2), pasted("j"));
    EXPECT_EQ(key_decoder_pasting(&d), 0);
    EXPECT_EQ(feed_read(&d, "k", 0, 3), typed("k"));
}

// Printable text comes out as it went in, however it is cut.
TEST(KeyDecoder, TextUnchangedUnderRandomCuts) {
    std::mt19937 rng(99);
    for (int round = 0; round < 500; round++) {
        std::string text;
        int len = std::uniform_int_distribution<int>(1, 60)(rng);
        for (int k = 0; k < len; k++)
            text += static_cast<char>(0x20 + rng() % 0x5F);
        key_decoder d = make("xterm-256color");
        codes got;
        size_t at = 0;
        while (at < text.size()) {
            // Up to a pending buffer full at a time.
            size_t most = std::min<size_t>(text.size() - at, sizeof d.pending);
            size_t piece = std::uniform_int_distribution<size_t>(1, most)(rng);
            got = got + feed(&d, text.substr(at, piece), 0, static_cast<int>(rng() % 3 + 1));
            at += piece;
            for (int k = 0; k < 100 && key_decoder_wait_ms(&d, 0) == 0; k++)
                got = got + feed(&d, "", 0, static_cast<int>(rng() % 3 + 1));
            EXPECT_EQ(key_decoder_wait_ms(&d, 0), -1);
        }
        EXPECT_EQ(got, codes(text.begin(), text.end())) << text;
    }
}

} // namespace
