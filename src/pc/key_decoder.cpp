// The key decoder: terminal input bytes to the key codes a DOS program reads
// (an ordinary key is its character, an extended key 0 and its PC scan code).
// It owns the tables of terminal sequences (CSI, SS3, the rxvt and Linux
// console forms, the xterm modifier parameter, Esc as the Alt prefix), the
// Alt codes of the typing keys, UTF-8 to code page 437, and the rule that
// tells a lone Esc from the start of a sequence by the time the caller passes.
//
// Rules of its own:
// - A key with modifiers the PC has no code for takes the nearest one: Alt
//   wins over Ctrl, Ctrl over Shift, and a modifier the key has no code with
//   is left out (Ctrl+Shift+F1 is Ctrl+F1, Ctrl+Alt+Up is Alt+Up, Shift+Home
//   is Home, as the PC sends it). Meta counts as Alt.
// - Esc followed at once by a key is Alt with that key. Where the PC has no
//   Alt code for it, the two keys come out as typed: 27, then the key.
// - A sequence that cannot complete (older than the timeout, or broken by a
//   byte that cannot belong to it) is taken as keys: its Esc and the next
//   byte as one Alt key (ESC [ alone is Alt+[, ESC O alone Alt+O), the bytes
//   after it as ordinary keys.
// - A complete sequence that names no key (focus reports, replies, mouse
//   reports, unknown numbers) is dropped whole.
// - ESC [ 200 ~ and ESC [ 201 ~ open and close a paste: the characters
//   between them come out marked as pasted, and the rest of the pasted text
//   (control codes, escape sequences, a second opening marker) is dropped, so
//   that nothing pasted acts as a key. Inside a paste a sequence cut between
//   two reads waits for its end as long as the paste may stay silent; a paste
//   that stays silent that long without its closing marker ends there, and
//   what it left cut short is dropped.
// - A burst (key_burst_least bytes or more arriving at once) is a paste from
//   a terminal without bracketed paste: its printable characters come out
//   marked as pasted; its other keys (line ends, tabs, Backspace, Esc, the
//   escape sequences of keys) stay keys, since a burst cannot be told from
//   keys typed ahead faster than the program read them, and none of those
//   may be lost. A bracketed paste's closing marker ends the burst it came
//   in.
// - UTF-8 characters become their CP437 code; a character the code page has
//   no code for, and any byte that is not valid UTF-8, is dropped.
// - Ctrl+F is the second way to the keys that a desktop or the Linux console
//   keeps for itself (Alt+F-keys switch consoles, F1 and F10 open a terminal's
//   help and menu, the console sends Home and End without Ctrl). Ctrl+F, then
//   a digit 1..9 or 0: F1..F10. Ctrl+F twice, then a digit: Alt+F1..Alt+F10.
//   Ctrl+F, then a function key: that key with Alt. Ctrl+F, then Home, End,
//   PgUp, PgDn, an arrow, Ins or Del: that key with Ctrl. Ctrl+F, then Esc:
//   nothing (the prefix is cancelled). Ctrl+F, then any other key: the key as
//   it is. Ctrl+F itself never comes out.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

constexpr unsigned char esc = 0x1B;
constexpr uint8_t prefix_key = 0x06; // Ctrl+F
constexpr int pending_size = sizeof(key_decoder::pending);
// What key_decode passes as waiting: its bytes are not one read of the
// terminal, so they are never a burst.
constexpr int no_read = -1;

// ---- keys and their codes ----

enum key_id {
    key_f1,
    key_f2,
    key_f3,
    key_f4,
    key_f5,
    key_f6,
    key_f7,
    key_f8,
    key_f9,
    key_f10,
    key_f11,
    key_f12,
    key_home,
    key_up,
    key_pgup,
    key_left,
    key_right,
    key_end,
    key_down,
    key_pgdn,
    key_ins,
    key_del,
    key_backtab,
    key_count
};

// Modifier bits, as the xterm modifier parameter has them (parameter - 1).
constexpr int mod_shift = 1;
constexpr int mod_alt = 2;
constexpr int mod_ctrl = 4;
constexpr int mod_meta = 8;

// The scan codes of each key, plain and with one modifier; 0 where the PC
// has none.
struct key_codes {
    uint8_t plain, shift, ctrl, alt;
};

const key_codes codes_of[key_count] = {
    {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69}, {0x3D, 0x56, 0x60, 0x6A},
    {0x3E, 0x57, 0x61, 0x6B}, {0x3F, 0x58, 0x62, 0x6C}, {0x40, 0x59, 0x63, 0x6D},
    {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F}, {0x43, 0x5C, 0x66, 0x70},
    {0x44, 0x5D, 0x67, 0x71}, {0x85, 0x87, 0x89, 0x8B}, {0x86, 0x88, 0x8A, 0x8C},
    {0x47, 0, 0x77, 0x97}, // Home
    {0x48, 0, 0x8D, 0x98}, // Up
    {0x49, 0, 0x84, 0x99}, // PgUp
    {0x4B, 0, 0x73, 0x9B}, // Left
    {0x4D, 0, 0x74, 0x9D}, // Right
    {0x4F, 0, 0x75, 0x9F}, // End
    {0x50, 0, 0x91, 0xA0}, // Down
    {0x51, 0, 0x76, 0xA1}, // PgDn
    {0x52, 0, 0x92, 0xA2}, // Ins
    {0x53, 0, 0x93, 0xA3}, // Del
    {0x0F, 0, 0, 0},       // Shift+Tab
};

// The scan code of a key with modifiers, by the nearest-code rule above.
uint8_t scan_of(key_id key, int mods) {
    const key_codes& c = codes_of[key];
    if ((mods & (mod_alt | mod_meta)) && c.alt) return c.alt;
    if ((mods & mod_ctrl) && c.ctrl) return c.ctrl;
    if ((mods & mod_shift) && c.shift) return c.shift;
    return c.plain;
}

// The Alt code of a typing key, found by the character it types (shifted
// characters by their key on the PC keyboard); 0 where the PC has none.
struct alt_code {
    char ch;
    uint8_t scan;
};

const alt_code alt_codes[] = {
    {'q', 0x10},  {'w', 0x11},  {'e', 0x12},  {'r', 0x13},  {'t', 0x14}, {'y', 0x15},
    {'u', 0x16},  {'i', 0x17},  {'o', 0x18},  {'p', 0x19},  {'a', 0x1E}, {'s', 0x1F},
    {'d', 0x20},  {'f', 0x21},  {'g', 0x22},  {'h', 0x23},  {'j', 0x24}, {'k', 0x25},
    {'l', 0x26},  {'z', 0x2C},  {'x', 0x2D},  {'c', 0x2E},  {'v', 0x2F}, {'b', 0x30},
    {'n', 0x31},  {'m', 0x32},  {'1', 0x78},  {'2', 0x79},  {'3', 0x7A}, {'4', 0x7B},
    {'5', 0x7C},  {'6', 0x7D},  {'7', 0x7E},  {'8', 0x7F},  {'9', 0x80}, {'0', 0x81},
    {'!', 0x78},  {'@', 0x79},  {'#', 0x7A},  {'$', 0x7B},  {'%', 0x7C}, {'^', 0x7D},
    {'&', 0x7E},  {'*', 0x7F},  {'(', 0x80},  {')', 0x81},  {'-', 0x82}, {'_', 0x82},
    {'=', 0x83},  {'+', 0x83},  {'[', 0x1A},  {'{', 0x1A},  {']', 0x1B}, {'}', 0x1B},
    {';', 0x27},  {':', 0x27},  {'\'', 0x28}, {'"', 0x28},  {'`', 0x29}, {'~', 0x29},
    {'\\', 0x2B}, {'|', 0x2B},  {',', 0x33},  {'<', 0x33},  {'.', 0x34}, {'>', 0x34},
    {'/', 0x35},  {'?', 0x35},  {0x7F, 0x0E}, {0x08, 0x0E}, // Alt+Backspace
    {0x0D, 0x1C}, {0x0A, 0x1C},                             // Alt+Enter
    {0x09, 0xA5},                                           // Alt+Tab
};

uint8_t alt_scan_of(unsigned char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    // Ctrl+Alt+letter: Alt wins.
    if (c >= 0x01 && c <= 0x1A && c != 0x08 && c != 0x09 && c != 0x0A && c != 0x0D)
        c = static_cast<unsigned char>(c - 1 + 'a');
    for (const alt_code& a : alt_codes) {
        if (static_cast<unsigned char>(a.ch) == c) return a.scan;
    }
    return 0;
}

// ---- the sequences ----

// ESC [ number ~ (and rxvt's $ ^ @ endings): the key of each number, and
// whether the number itself means Shift (rxvt and the Linux console send
// Shift+F3..F10 as F13..F20).
struct tilde_key {
    int number;
    key_id key;
    int mods;
};

const tilde_key tilde_keys[] = {
    {1, key_home, 0},         {2, key_ins, 0},         {3, key_del, 0},
    {4, key_end, 0},          {5, key_pgup, 0},        {6, key_pgdn, 0},
    {7, key_home, 0},         {8, key_end, 0},         {11, key_f1, 0},
    {12, key_f2, 0},          {13, key_f3, 0},         {14, key_f4, 0},
    {15, key_f5, 0},          {17, key_f6, 0},         {18, key_f7, 0},
    {19, key_f8, 0},          {20, key_f9, 0},         {21, key_f10, 0},
    {23, key_f11, 0},         {24, key_f12, 0},        {25, key_f3, mod_shift},
    {26, key_f4, mod_shift},  {28, key_f5, mod_shift}, {29, key_f6, mod_shift},
    {31, key_f7, mod_shift},  {32, key_f8, mod_shift}, {33, key_f9, mod_shift},
    {34, key_f10, mod_shift},
};

// The final letter of ESC [ ... letter and ESC O ... letter. rxvt's lower
// case letters carry a modifier: Shift after ESC [, Ctrl after ESC O.
struct letter_key {
    char letter;
    key_id key;
    int csi_mods; // the modifier the letter means after ESC [
    int ss3_mods; // ... and after ESC O
};

const letter_key letter_keys[] = {
    {'A', key_up, 0, 0},
    {'B', key_down, 0, 0},
    {'C', key_right, 0, 0},
    {'D', key_left, 0, 0},
    {'H', key_home, 0, 0},
    {'F', key_end, 0, 0},
    {'P', key_f1, 0, 0},
    {'Q', key_f2, 0, 0},
    {'R', key_f3, 0, 0},
    {'S', key_f4, 0, 0},
    {'Z', key_backtab, 0, 0},
    {'a', key_up, mod_shift, mod_ctrl},
    {'b', key_down, mod_shift, mod_ctrl},
    {'c', key_right, mod_shift, mod_ctrl},
    {'d', key_left, mod_shift, mod_ctrl},
};

// ESC O letter from the keypad in application mode: the character it types.
struct keypad_key {
    char letter;
    char ch;
};

const keypad_key keypad_keys[] = {
    {'M', 13},  {'X', '='}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'},
    {'n', '.'}, {'o', '/'}, {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'},
    {'t', '4'}, {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'},
};

// ---- parsing one key from the front of the pending bytes ----

enum parse_status {
    parse_done,   // length bytes make codes (code_count may be 0: dropped)
    parse_more,   // the bytes so far may still become a key
    parse_broken, // a sequence that cannot complete: take it as keys
};

struct parse_result {
    parse_status status;
    int length;
    uint8_t codes[2];
    int code_count;
    int paste; // 1: the bytes open a paste, -1: they close it, 0: neither
};

parse_result more() {
    return {parse_more, 0, {0, 0}, 0, 0};
}
parse_result broken() {
    return {parse_broken, 0, {0, 0}, 0, 0};
}
parse_result dropped(int length) {
    return {parse_done, length, {0, 0}, 0, 0};
}
parse_result ordinary(int length, uint8_t code) {
    return {parse_done, length, {code, 0}, 1, 0};
}
parse_result extended(int length, uint8_t scan) {
    return {parse_done, length, {0, scan}, 2, 0};
}
parse_result key(int length, key_id k, int mods) {
    return extended(length, scan_of(k, mods));
}
parse_result paste_marker(int length, int paste) {
    return {parse_done, length, {0, 0}, 0, paste};
}

// The numbers of ESC [ number ~ that open and close a bracketed paste.
constexpr int paste_opens = 200;
constexpr int paste_closes = 201;

// The modifier bits of an xterm modifier parameter (1 = none); -1 if out of range.
int mods_of_param(int param) {
    if (param < 1 || param > 16) return -1;
    return param - 1;
}

bool is_final(unsigned char c) {
    return c >= 0x40 && c <= 0x7E;
}

// The parameters of a sequence: numbers separated by ';'.
struct params {
    int value[4];
    int count;   // numbers given (an empty one counts, as 0)
    bool bad;    // a byte or a number no key sequence uses
    bool marker; // a private marker (< = > ?): a reply or a mouse report
};

// Reads parameter bytes (0x30-0x3F) from b[i]; returns the index after them.
int read_params(const unsigned char* b, int n, int i, params* p) {
    *p = {{0, 0, 0, 0}, 0, false, false};
    if (i < n && b[i] >= 0x3C && b[i] <= 0x3F) {
        p->marker = true;
        i++;
    }
    bool any = false;
    for (; i < n && b[i] >= 0x30 && b[i] <= 0x3F; i++) {
        unsigned char c = b[i];
        if (!any) {
            p->count = 1;
            any = true;
        }
        if (c >= '0' && c <= '9') {
            int& v = p->value[p->count - 1];
            if (v > 9999)
                p->bad = true;
            else
                v = v * 10 + (c - '0');
        } else if (c == ';' && p->count < 4) {
            p->count++;
        } else {
            p->bad = true;
        }
    }
    return i;
}

// The modifiers of a letter sequence: no parameters, or 1;mods.
int letter_mods(const params& p) {
    if (p.count == 0) return 0;
    if (p.count == 2 && p.value[0] <= 1) return mods_of_param(p.value[1]);
    return -1;
}

// ESC [ from b[i] (i is after the '['); alt: the sequence came after an extra Esc.
parse_result parse_csi(const unsigned char* b, int n, int i, key_family family, int alt) {
    if (i >= n) return more();
    if (b[i] == '[') { // the Linux console's F1-F5: ESC [ [ A..E
        if (i + 1 >= n) return more();
        unsigned char c = b[i + 1];
        if (c >= 'A' && c <= 'E') return key(i + 2, key_id(key_f1 + (c - 'A')), alt);
        return is_final(c) ? dropped(i + 2) : broken();
    }
    params p;
    i = read_params(b, n, i, &p);
    // Intermediate bytes mark a reply; rxvt's '$' is a final here.
    for (; i < n && b[i] >= 0x20 && b[i] <= 0x2F && b[i] != '$'; i++)
        p.bad = true;
    if (i >= n) return more();
    unsigned char final = b[i];
    int length = i + 1;
    if (!is_final(final) && final != '$') return broken();
    if (p.bad || p.marker) return dropped(length);

    if (final == '~' || final == '$' || final == '^' || final == '@') {
        if (p.count < 1) return dropped(length);
        int mods = 0;
        if (final == '~') {
            if (p.count > 2) return dropped(length);
            if (p.count == 2) mods = mods_of_param(p.value[1]);
        } else {
            if (p.count > 1) return dropped(length);
            mods = final == '$' ? mod_shift : final == '^' ? mod_ctrl : mod_ctrl | mod_shift;
        }
        if (mods < 0) return dropped(length);
        int number = p.value[0];
        if (final == '~' && p.count == 1 && (number == paste_opens || number == paste_closes))
            return paste_marker(length, number == paste_opens ? 1 : -1);
        // rxvt sends the same bytes for F11 and Shift+F1, F12 and Shift+F2.
        if (family == keys_rxvt && final == '~' && (number == 23 || number == 24))
            return key(length, number == 23 ? key_f1 : key_f2, mods | mod_shift | alt);
        for (const tilde_key& t : tilde_keys) {
            if (t.number == number) return key(length, t.key, mods | t.mods | alt);
        }
        return dropped(length);
    }
    for (const letter_key& l : letter_keys) {
        if (static_cast<unsigned char>(l.letter) != final) continue;
        int mods = l.csi_mods ? (p.count == 0 ? l.csi_mods : -1) : letter_mods(p);
        if (mods < 0) return dropped(length);
        return key(length, l.key, mods | alt);
    }
    return dropped(length);
}

// ESC O from b[i]: a letter, perhaps after modifier digits (ESC O 5 P, ESC O 1;5P).
parse_result parse_ss3(const unsigned char* b, int n, int i, int alt) {
    params p;
    i = read_params(b, n, i, &p);
    if (i >= n) return more();
    unsigned char final = b[i];
    int length = i + 1;
    if (!is_final(final)) return broken();
    if (p.bad || p.marker || p.count > 2) return dropped(length);
    int mods = p.count == 0 ? 0 : mods_of_param(p.value[p.count - 1]);
    if (mods < 0) return dropped(length);
    for (const letter_key& l : letter_keys) {
        if (static_cast<unsigned char>(l.letter) != final) continue;
        if (l.ss3_mods && p.count) return dropped(length);
        return key(length, l.key, mods | l.ss3_mods | alt);
    }
    for (const keypad_key& k : keypad_keys) {
        if (static_cast<unsigned char>(k.letter) != final) continue;
        uint8_t scan = alt ? alt_scan_of(static_cast<unsigned char>(k.ch)) : 0;
        return scan ? extended(length, scan) : ordinary(length, static_cast<uint8_t>(k.ch));
    }
    return dropped(length);
}

// A UTF-8 character from b[0] (a byte 0x80-0xFF).
parse_result parse_utf8(const unsigned char* b, int n) {
    unsigned char lead = b[0];
    int length;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return dropped(1); // a continuation byte or a byte UTF-8 never uses
    }
    for (int k = 1; k < length; k++) {
        if (k >= n) return more();
        unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
        if (b[k] < lo || b[k] > hi) return dropped(1); // the next byte starts afresh
        c = (c << 6) | (b[k] & 0x3F);
    }
    int code = unicode_to_cp437(c);
    if (code < 0x80 || code > 0xFF) return dropped(length);
    return ordinary(length, static_cast<uint8_t>(code));
}

// An ordinary byte below 0x80 other than Esc.
parse_result parse_plain(unsigned char c) {
    if (c == 0x7F || c == 0x08) return ordinary(1, 8);  // Backspace
    if (c == 0x0D || c == 0x0A) return ordinary(1, 13); // Enter
    if (c == 0x00) return extended(1, 0x03);            // Ctrl+@, as the PC gives it
    return ordinary(1, c);
}

// Esc and the key after it: Alt with that key, or 27 alone when the PC has no
// Alt code for it (the key then comes out on its own).
parse_result esc_key(const unsigned char* b, int n, key_family family) {
    if (n >= 2) {
        if (family == keys_linux && b[1] == 0x09) return key(2, key_backtab, 0);
        uint8_t scan = b[1] < 0x80 ? alt_scan_of(b[1]) : 0;
        if (scan) return extended(2, scan);
    }
    return ordinary(1, 27);
}

// One key from the front of b[0..n).
parse_result parse(const unsigned char* b, int n, key_family family) {
    unsigned char c = b[0];
    if (c >= 0x80) return parse_utf8(b, n);
    if (c != esc) return parse_plain(c);
    if (n < 2) return more();
    if (b[1] == '[') return parse_csi(b, n, 2, family, 0);
    if (b[1] == 'O') return parse_ss3(b, n, 2, 0);
    if (b[1] == esc) { // Esc as the Alt prefix of a sequence
        if (n < 3) return more();
        if (b[2] == '[') return parse_csi(b, n, 3, family, mod_alt);
        if (b[2] == 'O') return parse_ss3(b, n, 3, mod_alt);
        return ordinary(1, 27);
    }
    return esc_key(b, n, family);
}

// The first key of bytes that will not complete a sequence.
parse_result take_as_keys(const unsigned char* b, int n, key_family family) {
    if (b[0] == esc) return esc_key(b, n, family);
    return dropped(1); // a UTF-8 character cut short
}

// ---- the Ctrl+F prefix ----

// The key whose plain scan code this is, or key_count.
key_id key_of_plain_scan(uint8_t scan) {
    for (int k = 0; k < key_count; k++)
        if (codes_of[k].plain == scan) return key_id(k);
    return key_count;
}

// The key that r becomes after *prefix Ctrl+F presses (0, 1 or 2); *prefix
// becomes the count that follows it.
void apply_prefix(parse_result* r, int* prefix) {
    if (r->code_count == 0) return;
    const bool plain = r->code_count == 1;
    if (plain && r->codes[0] == prefix_key) {
        *prefix = *prefix == 0 ? 1 : 2;
        r->code_count = 0;
        return;
    }
    if (*prefix == 0) return;
    const int count = *prefix;
    *prefix = 0;
    if (plain) {
        uint8_t c = r->codes[0];
        if (c == esc) {
            r->code_count = 0;
        } else if (c >= '0' && c <= '9') {
            key_id f = c == '0' ? key_f10 : key_id(key_f1 + (c - '1'));
            r->codes[0] = 0;
            r->codes[1] = scan_of(f, count == 2 ? mod_alt : 0);
            r->code_count = 2;
        }
        return;
    }
    key_id k = key_of_plain_scan(r->codes[1]);
    if (k >= key_f1 && k <= key_f12)
        r->codes[1] = scan_of(k, mod_alt);
    else if (k >= key_home && k <= key_del)
        r->codes[1] = scan_of(k, mod_ctrl);
}

// ---- the pending buffer ----

// Milliseconds from since to now; the clock may wrap, and never runs back.
int32_t elapsed(int32_t since, int32_t now) {
    int32_t e = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(since));
    return e < 0 ? 0 : e;
}

struct output {
    uint8_t* out;
    uint8_t* pasted; // null, or one flag for each code of out
    int size;
    int count;
};

// The longest a pending sequence waits for its end: inside a paste, as long
// as the paste may stay silent.
int32_t sequence_timeout(const key_decoder* d) {
    return d->in_paste ? key_paste_silence_ms : d->timeout_ms;
}

// A character the user would have typed: one ordinary code of a printable
// character that no escape sequence made (Backspace, Enter and the other
// control codes are keys).
bool printable_char(const parse_result& r, unsigned char first) {
    return r.code_count == 1 && r.codes[0] >= 0x20 && first != esc;
}

// What the key r, made from the pending bytes at pos, is inside a paste or a
// burst: false when it is dropped; else *pasted tells whether it comes out as
// a pasted character. A Ctrl+F prefix acts on keys only outside a paste.
bool paste_rule(key_decoder* d, int pos, parse_result* r, int* prefix, bool* pasted) {
    const unsigned char first = d->pending[pos];
    *pasted = false;
    if (r->paste != 0) {
        d->in_paste = r->paste > 0;
        if (r->paste < 0) { // what follows is typed
            d->burst_left = 0;
            std::memset(d->pending_burst + pos, 0, d->pending_count - pos);
        }
        return false;
    }
    if (d->in_paste) {
        *pasted = printable_char(*r, first);
        return *pasted;
    }
    const bool in_burst = d->pending_burst[pos] && first != esc;
    *pasted = in_burst && printable_char(*r, first);
    if (!*pasted) apply_prefix(r, prefix);
    return true;
}

// Turns the pending bytes into codes as far as they go. flush: the bytes are
// too old to wait for the rest of a sequence. old: how many of the pending
// bytes arrived before this call (the rest arrived at now). Returns false when
// out had no room for the next key.
bool drain(key_decoder* d, bool flush, int* old, int32_t now, output* o) {
    int pos = 0;
    bool room = true;
    while (pos < d->pending_count) {
        const unsigned char* b = d->pending + pos;
        int n = d->pending_count - pos;
        parse_result r = parse(b, n, d->family);
        if (r.status == parse_more && !flush) break;
        if (r.status == parse_more && d->in_paste)
            r = dropped(n); // what a paste that went silent left cut short
        else if (r.status != parse_done)
            r = take_as_keys(b, n, d->family);
        int prefix = d->prefix;
        bool pasted = false;
        if (!paste_rule(d, pos, &r, &prefix, &pasted)) r.code_count = 0;
        if (r.code_count > o->size - o->count) {
            room = false;
            break;
        }
        d->prefix = prefix;
        for (int k = 0; k < r.code_count; k++) {
            if (o->pasted) o->pasted[o->count] = pasted ? 1 : 0;
            o->out[o->count++] = r.codes[k];
        }
        pos += r.length;
    }
    if (pos > 0) {
        std::memmove(d->pending, d->pending + pos, d->pending_count - pos);
        std::memmove(d->pending_burst, d->pending_burst + pos, d->pending_count - pos);
        d->pending_count -= pos;
        if (pos >= *old) d->pending_since_ms = now; // what is left arrived now
        *old = pos >= *old ? 0 : *old - pos;
    }
    return room;
}

// A byte that ends a dropped over-long sequence: its final byte (dropped
// too) or anything that cannot belong to it (kept).
bool ends_skip(unsigned char c) {
    return c < 0x20 || c >= 0x7F || is_final(c) || c == '$';
}

// Moves bytes from bytes[*i] into pending while it has room, dropping those
// of an over-long sequence.
void take_bytes(key_decoder* d, const unsigned char* bytes, int count, int* i, int32_t now) {
    for (; *i < count && d->pending_count < pending_size; ++*i) {
        unsigned char c = bytes[*i];
        if (d->skipping) {
            if (!ends_skip(c)) continue;
            d->skipping = 0;
            if (is_final(c) || c == '$') continue;
        }
        if (d->pending_count == 0) d->pending_since_ms = now;
        d->pending_burst[d->pending_count] = d->burst_left > 0 ? 1 : 0;
        d->pending[d->pending_count++] = c;
        if (d->burst_left > 0) d->burst_left--;
    }
}

} // namespace

void key_decoder_init(key_decoder* d, const char* term, int timeout_ms) {
    std::memset(d, 0, sizeof *d);
    d->family = keys_xterm;
    if (term && std::strncmp(term, "rxvt", 4) == 0) d->family = keys_rxvt;
    if (term && std::strcmp(term, "linux") == 0) d->family = keys_linux;
    d->timeout_ms = timeout_ms < 0 ? 0 : timeout_ms;
}

int key_decode(key_decoder* d, const unsigned char* bytes, int count, int32_t now_ms, uint8_t* out,
               int out_size) {
    return key_decode_read(d, bytes, count, no_read, now_ms, out, nullptr, out_size);
}

int key_decode_read(key_decoder* d, const unsigned char* bytes, int count, int waiting,
                    int32_t now_ms, uint8_t* out, uint8_t* pasted, int out_size) {
    if (!bytes || count < 0) count = 0;
    const bool one_read = waiting != no_read;
    if (waiting < 0 || count == 0) waiting = 0;
    output o = {out, pasted, out && out_size > 0 ? out_size : 0, 0};
    int old = d->pending_count;

    if ((d->pending_count > 0 || d->skipping) &&
        elapsed(d->pending_since_ms, now_ms) >= sequence_timeout(d)) {
        d->skipping = 0;
        drain(d, true, &old, now_ms, &o);
    }
    // Only a wait that found nothing to read ends a silent paste: bytes that
    // were read late (the program was busy) are still the paste's.
    if (count == 0 && d->in_paste && elapsed(d->input_since_ms, now_ms) >= key_paste_silence_ms)
        d->in_paste = 0;
    if (count > 0) {
        d->input_since_ms = now_ms;
        const int arrival = count + waiting;
        if (one_read && arrival >= key_burst_least && arrival > d->burst_left)
            d->burst_left = arrival;
    }

    int i = 0;
    while (true) {
        take_bytes(d, bytes, count, &i, now_ms);
        if (!drain(d, false, &old, now_ms, &o)) {
            // No room in out: keep what pending can hold for the next call;
            // the rest of bytes is lost, and no longer awaited as a burst's.
            take_bytes(d, bytes, count, &i, now_ms);
            d->burst_left = d->burst_left > count - i ? d->burst_left - (count - i) : 0;
            break;
        }
        if (i >= count) break;
        if (d->pending_count == pending_size) {
            // One sequence longer than any key's: drop it up to its end.
            d->pending_count = 0;
            d->skipping = 1;
            d->pending_since_ms = now_ms;
            old = 0;
        }
    }
    return o.count;
}

int key_decoder_wait_ms(const key_decoder* d, int32_t now_ms) {
    if (d->pending_count == 0 && !d->skipping) {
        if (!d->in_paste) return -1;
        int left = key_paste_silence_ms - elapsed(d->input_since_ms, now_ms);
        return left < 0 ? 0 : left;
    }
    if (d->pending_count > 0 && parse(d->pending, d->pending_count, d->family).status != parse_more)
        return 0; // keys waiting for room in out
    int left = sequence_timeout(d) - elapsed(d->pending_since_ms, now_ms);
    return left < 0 ? 0 : left;
}

int key_decoder_pasting(const key_decoder* d) {
    return d->in_paste || d->burst_left > 0;
}
