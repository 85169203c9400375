// The hand-over record: what one program of the suite leaves to the program
// that replaces it on the same terminal, as one line of text that travels in
// the environment. The terminal modes the user had before the first program
// of the chain took the terminal over, the picture the terminal shows, and
// the keys read from the terminal but not yet used, and the descriptor that
// holds the lock of the profile the chain works on. Written by the program
// that hands over, read back whole or not at all by the next.
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char record_mark[] = "tv1";
const char hex_digits[] = "0123456789abcdef";

void put_hex(const unsigned char* bytes, size_t count, std::string* out) {
    for (size_t i = 0; i < count; i++) {
        *out += hex_digits[bytes[i] >> 4];
        *out += hex_digits[bytes[i] & 15];
    }
}

void put_number(const char* name, long long value, std::string* out) {
    char text[48];
    std::snprintf(text, sizeof text, " %s=%lld", name, value);
    *out += text;
}

void put_unsigned(const char* name, uint64_t value, std::string* out) {
    char text[48];
    std::snprintf(text, sizeof text, " %s=%llu", name, static_cast<unsigned long long>(value));
    *out += text;
}

void put_bytes(const char* name, const void* bytes, size_t count, std::string* out) {
    *out += ' ';
    *out += name;
    *out += '=';
    put_hex(static_cast<const unsigned char*>(bytes), count, out);
}

// A screen drawn in ASCII was drawn with the charset of this same terminal,
// which the next program reads again for itself from terminfo; the record
// says only that the cells are in ASCII, and a plain charset stands for it.
const ascii_charset* handed_over_ascii() {
    static const ascii_charset plain = [] {
        ascii_charset set;
        ascii_charset_init(&set, nullptr, nullptr, nullptr, nullptr);
        return set;
    }();
    return &plain;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reading the record: a cursor over the text, and each field by its name, in
// the order written. Any surprise makes the whole record unreadable.
struct reader {
    const char* at;
    int bad;
};

// The text of field name, up to the next blank or the end.
const char* field(reader* r, const char* name, size_t* length) {
    size_t n = std::strlen(name);
    if (r->bad || r->at[0] != ' ' || std::strncmp(r->at + 1, name, n) != 0 || r->at[1 + n] != '=') {
        r->bad = 1;
        return "";
    }
    const char* value = r->at + 2 + n;
    const char* end = std::strchr(value, ' ');
    if (end == nullptr) end = value + std::strlen(value);
    *length = static_cast<size_t>(end - value);
    r->at = end;
    return value;
}

// The text of field name in text, which holds up to 31 characters; false
// (the reader then bad) when the field is missing, empty or longer.
bool field_text(reader* r, const char* name, char (&text)[32]) {
    size_t length = 0;
    const char* value = field(r, name, &length);
    if (r->bad) return false;
    if (length == 0 || length >= sizeof text) {
        r->bad = 1;
        return false;
    }
    std::memcpy(text, value, length);
    text[length] = '\0';
    return true;
}

long long number(reader* r, const char* name, long long lowest, long long highest) {
    char text[32];
    if (!field_text(r, name, text)) return 0;
    char* end = nullptr;
    long long n = std::strtoll(text, &end, 10);
    if (*end != '\0' || n < lowest || n > highest) r->bad = 1;
    return n;
}

// A number of 64 bits without a sign: decimal digits only.
uint64_t unsigned_number(reader* r, const char* name) {
    char text[32];
    if (!field_text(r, name, text)) return 0;
    for (const char* c = text; *c != '\0'; c++)
        if (*c < '0' || *c > '9') r->bad = 1;
    errno = 0;
    unsigned long long n = std::strtoull(text, nullptr, 10);
    if (errno != 0) r->bad = 1;
    return n;
}

// Exactly size bytes when exact, else at most size; returns the count.
size_t bytes(reader* r, const char* name, void* out, size_t size, int exact) {
    size_t length = 0;
    const char* value = field(r, name, &length);
    if (r->bad) return 0;
    if (length % 2 != 0 || length / 2 > size || (exact && length / 2 != size)) {
        r->bad = 1;
        return 0;
    }
    unsigned char* to = static_cast<unsigned char*>(out);
    for (size_t i = 0; i < length / 2; i++) {
        int high = hex_value(value[2 * i]), low = hex_value(value[2 * i + 1]);
        if (high < 0 || low < 0) {
            r->bad = 1;
            return 0;
        }
        to[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return length / 2;
}

} // namespace

void hand_over_encode(const hand_over_record* record, std::string* out) {
    out->clear();
    *out += record_mark;
    put_number("process", record->process, out);
    put_unsigned("terminal", record->terminal, out);
    put_bytes("modes", record->modes.data(), record->modes.size(), out);
    put_unsigned("signals", record->held_signals, out);
    put_number("lock", record->lock.fd, out);
    put_unsigned("lock_device", record->lock.device, out);
    put_unsigned("lock_inode", record->lock.inode, out);
    const render_state& s = record->screen;
    put_number("shown", s.valid, out);
    put_number("row", s.origin_row, out);
    put_number("col", s.origin_col, out);
    put_number("cursor_row", s.cursor_row, out);
    put_number("cursor_col", s.cursor_col, out);
    put_number("attr", s.attr, out);
    put_number("mono", s.style.mono, out);
    put_number("blink", s.style.blink, out);
    put_number("truecolor", s.style.truecolor, out);
    put_number("ascii", s.style.ascii != nullptr, out);
    put_bytes("cells", s.cells, sizeof s.cells, out);
    put_bytes("keys", record->keys.data(), record->keys.size(), out);
    put_bytes("pending", record->pending, static_cast<size_t>(record->pending_count), out);
    put_number("since", record->pending_since_ms, out);
    put_number("skipping", record->skipping, out);
}

int hand_over_decode(const char* text, hand_over_record* record) {
    if (text == nullptr || std::strncmp(text, record_mark, sizeof record_mark - 1) != 0) return -1;
    reader r = {text + sizeof record_mark - 1, 0};
    hand_over_record got;
    const long long most = 0x7FFFFFFFFFFFFFFFLL;
    got.process = number(&r, "process", 1, most);
    got.terminal = unsigned_number(&r, "terminal");
    unsigned char modes[512];
    size_t n = bytes(&r, "modes", modes, sizeof modes, 0);
    got.modes.assign(reinterpret_cast<const char*>(modes), n);
    got.held_signals = unsigned_number(&r, "signals");
    got.lock.fd = static_cast<int>(number(&r, "lock", -1, 2147483647LL));
    got.lock.device = unsigned_number(&r, "lock_device");
    got.lock.inode = unsigned_number(&r, "lock_inode");
    render_state& s = got.screen;
    s.valid = static_cast<int>(number(&r, "shown", 0, 1));
    s.origin_row = static_cast<int>(number(&r, "row", 0, 10000));
    s.origin_col = static_cast<int>(number(&r, "col", 0, 10000));
    s.cursor_row = static_cast<int>(number(&r, "cursor_row", -1, 24));
    s.cursor_col = static_cast<int>(number(&r, "cursor_col", -1, 79));
    s.attr = static_cast<int>(number(&r, "attr", -1, 255));
    s.style.mono = static_cast<int>(number(&r, "mono", 0, 1));
    s.style.blink = static_cast<int>(number(&r, "blink", 0, 1));
    s.style.truecolor = static_cast<int>(number(&r, "truecolor", 0, 1));
    if (number(&r, "ascii", 0, 1)) s.style.ascii = handed_over_ascii();
    bytes(&r, "cells", s.cells, sizeof s.cells, 1);
    unsigned char keys[hand_over_most_keys];
    n = bytes(&r, "keys", keys, sizeof keys, 0);
    got.keys.assign(reinterpret_cast<const char*>(keys), n);
    got.pending_count = static_cast<int>(bytes(&r, "pending", got.pending, sizeof got.pending, 0));
    got.pending_since_ms = static_cast<int32_t>(number(&r, "since", -2147483648LL, 2147483647LL));
    got.skipping = static_cast<int>(number(&r, "skipping", 0, 1));
    if (r.bad || *r.at != '\0') return -1;
    *record = got;
    return 0;
}
