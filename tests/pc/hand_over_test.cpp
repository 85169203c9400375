// The hand-over record: everything written is read back exactly, and a text
// that is not a whole record is refused, leaving the record as it was.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The charset of a terminal that takes only ASCII, as the sample was drawn in.
const ascii_charset* xterm_ascii() {
    // Built once and kept for the whole run, because the render style holds only a pointer to it.
    static const ascii_charset set = [] {
        ascii_charset made;
        ascii_charset_init(&made, "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0",
                           "\x1b(B", nullptr);
        return made;
    }();
    return &set;
}

hand_over_record sample() {
    hand_over_record r;
    r.process = 4242;
    r.terminal = 0xFFFFFFFFFFFFFFF0ull; // every bit of 64 goes through
    // The products wrap as bytes, so i = 0 gives a NUL and i = 7 gives 259 - 256 = 3: the modes
    // are raw bytes, which the encoder must turn into printable text.
    for (int i = 0; i < 60; i++)
        r.modes += static_cast<char>(i * 37);
    r.held_signals = (1ull << 1) | (1ull << 14) | (1ull << 63);
    render_state& s = r.screen;
    // The unsigned product wraps at 32 bits and the cell keeps the low 16 bits after the shift, so
    // cell 1 is 0x6EF3. Scattered values make a lost or shifted cell show up.
    for (int i = 0; i < 2000; i++)
        s.cells[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
    s.valid = 1;
    s.origin_row = 3;
    s.origin_col = 12;
    s.cursor_row = 24;
    s.cursor_col = 77;
    s.attr = 0x6E;
    s.style = {0, 1, 1, xterm_ascii()};
    // The length is given because the text holds a NUL; without it only "k" would be stored. The
    // literal is split so that the digits 123 are not read as part of the \x48 escape.
    r.keys = std::string("k\0\x48" "123\xff", 7);
    r.pending[0] = 0x1b;
    r.pending[1] = '[';
    r.pending_count = 2;
    // The time is signed, so a negative one has to survive the trip.
    r.pending_since_ms = -2000000000;
    r.skipping = 1;
    // Device and inode both have their top bit set, so reading them as signed 64-bit numbers would
    // fail.
    r.lock = {7, 0xFFFFFFFFFFFFFFF1ull, 0x8000000000000003ull};
    return r;
}

void expect_same(const hand_over_record& a, const hand_over_record& b) {
    EXPECT_EQ(a.process, b.process);
    EXPECT_EQ(a.terminal, b.terminal);
    EXPECT_EQ(a.modes, b.modes);
    EXPECT_EQ(a.held_signals, b.held_signals);
    // ASSERT stops at the first cell that differs instead of reporting up to 2000 of them.
    for (int i = 0; i < 2000; i++)
        ASSERT_EQ(a.screen.cells[i], b.screen.cells[i]) << i;
    EXPECT_EQ(a.screen.valid, b.screen.valid);
    EXPECT_EQ(a.screen.origin_row, b.screen.origin_row);
    EXPECT_EQ(a.screen.origin_col, b.screen.origin_col);
    EXPECT_EQ(a.screen.cursor_row, b.screen.cursor_row);
    EXPECT_EQ(a.screen.cursor_col, b.screen.cursor_col);
    EXPECT_EQ(a.screen.attr, b.screen.attr);
    EXPECT_EQ(a.screen.style.mono, b.screen.style.mono);
    EXPECT_EQ(a.screen.style.blink, b.screen.style.blink);
    EXPECT_EQ(a.screen.style.truecolor, b.screen.style.truecolor);
    // Only the presence of a charset is compared: the decoded record need not point to the same
    // object.
    EXPECT_EQ(a.screen.style.ascii == nullptr, b.screen.style.ascii == nullptr);
    EXPECT_EQ(a.keys, b.keys);
    // The counts must agree before the loop below uses one of them to index both arrays.
    ASSERT_EQ(a.pending_count, b.pending_count);
    for (int i = 0; i < a.pending_count; i++)
        EXPECT_EQ(a.pending[i], b.pending[i]);
    EXPECT_EQ(a.pending_since_ms, b.pending_since_ms);
    EXPECT_EQ(a.skipping, b.skipping);
    EXPECT_EQ(a.lock.fd, b.lock.fd);
    EXPECT_EQ(a.lock.device, b.lock.device);
    EXPECT_EQ(a.lock.inode, b.lock.inode);
}

TEST(HandOverRecord, ReadsBackWhatWasWritten) {
    hand_over_record empty;
    empty.process = 1;
    // -1 is a legal value for these three fields, so the decoder's range checks have to let it
    // through.
    empty.screen.cursor_row = empty.screen.cursor_col = empty.screen.attr = -1;
    for (const hand_over_record& r : {sample(), empty}) {
        std::string text;
        hand_over_encode(&r, &text);
        // One line of printable text, fit for the environment.
        for (char c : text)
            ASSERT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
        hand_over_record back;
        ASSERT_EQ(hand_over_decode(text.c_str(), &back), 0) << text.substr(0, 200);
        expect_same(r, back);
    }
}

// The written text with one field's value replaced.
std::string with_field(const std::string& text, const std::string& name, const std::string& value) {
    // The space in front and the "=" behind make the match exact: "row" does not find cursor_row,
    // nor "lock" find lock_device.
    size_t at = text.find(" " + name + "=");
    EXPECT_NE(at, std::string::npos) << name;
    // Skips the space, the name and the "=": for "attr" that is 4 + 2 characters.
    size_t start = at + name.size() + 2;
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    return text.substr(0, start) + value + text.substr(end);
}

std::string without_field(const std::string& text, const std::string& name) {
    size_t at = text.find(" " + name + "=");
    EXPECT_NE(at, std::string::npos) << name;
    // The search starts one further on, since the character at the found position is itself a
    // space. The space before the next field is kept, so the remaining fields stay singly spaced.
    size_t end = text.find(' ', at + 1);
    return text.substr(0, at) + (end == std::string::npos ? "" : text.substr(end));
}

std::string swapped(const std::string& text, const std::string& part, const std::string& by) {
    size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return text.substr(0, at) + by + text.substr(at + part.size());
}

TEST(HandOverRecord, RefusesWhatIsNotAWholeRecord) {
    hand_over_record r = sample();
    std::string text;
    hand_over_encode(&r, &text);
    struct refusal {
        const char* what;
        std::string text;
    };
    // Each text is the valid sample with one thing wrong, so a refusal can be put down to that
    // alone. Several values lie just past a limit: 18446744073709551616 is 2 to the 64th,
    // 2147483648 is one more than the largest int, and 2 * 257 hex digits make 257 key bytes.
    const refusal cases[] = {
        {"empty", ""},
        {"another mark", "tv2" + text.substr(3)},
        {"cut short", text.substr(0, text.size() - 1)},
        {"cut in the cells", text.substr(0, text.find(" keys="))},
        {"something after it", text + " more=1"},
        {"a field left out", without_field(text, "attr")},
        {"fields swapped", swapped(text, " row=3 col=12", " col=12 row=3")},
        {"no process", with_field(text, "process", "0")},
        {"a number with letters", with_field(text, "terminal", "12ab")},
        {"a signed number of signals", with_field(text, "signals", "-1")},
        {"more signals than 64 bits", with_field(text, "signals", "18446744073709551616")},
        {"an empty number", with_field(text, "shown", "")},
        {"a flag out of range", with_field(text, "mono", "2")},
        {"a cursor off the screen", with_field(text, "cursor_row", "25")},
        {"an attribute out of range", with_field(text, "attr", "256")},
        {"odd hex", with_field(text, "keys", "6b0")},
        {"upper-case hex", with_field(text, "keys", "6B")},
        {"not hex", with_field(text, "modes", "zz")},
        {"cells too few", with_field(text, "cells", "0000")},
        {"too many pending bytes", with_field(text, "pending", std::string(66, '1'))},
        {"too many keys", with_field(text, "keys", std::string(2 * 257, '1'))},
        {"a lock below -1", with_field(text, "lock", "-2")},
        {"a lock beyond a descriptor", with_field(text, "lock", "2147483648")},
        {"a signed inode", with_field(text, "lock_inode", "-3")},
        {"no lock's device", without_field(text, "lock_device")},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.what);
        hand_over_record back;
        // A marker that differs from the sample's 4242: if the decoder stored fields before it
        // found the fault, the 99 would be gone.
        back.process = 99;
        EXPECT_EQ(hand_over_decode(c.text.c_str(), &back), -1);
        EXPECT_EQ(back.process, 99);
    }
    hand_over_record back;
    // getenv gives a null pointer for a variable that is not set, so null has to be refused like
    // any other bad text.
    EXPECT_EQ(hand_over_decode(nullptr, &back), -1);
}

} // namespace
