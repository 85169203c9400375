// A compiled terminfo entry read from its bytes, whole, truncated and
// damaged, and the places where an entry is looked for.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

namespace {

using bytes = std::vector<unsigned char>;
using list = std::vector<std::string>;

// The smallest entry of 16-bit numbers, byte by byte: the names "a|b", one
// boolean (set), one number (80), two strings ("x" and none).
const bytes short_entry = {
    0x1a, 0x01, 0x04, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00, // header
    'a',  '|',  'b',  0x00,                                                 // names
    0x01,                                                                   // booleans
    0x00,                                                                   // to an even byte
    0x50, 0x00,                                                             // numbers
    0x00, 0x00, 0xff, 0xff,                                                 // string offsets
    'x',  0x00,                                                             // string table
};

// The same with 32-bit numbers and the number 65,536.
const bytes long_entry = {
    0x1e, 0x02, 0x04, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00, //
    'a',  '|',  'b',  0x00,  0x01, 0x00, 0x00, 0x00, 0x01, 0x00,           //
    0x00, 0x00, 0xff, 0xff, 'x',  0x00,
};

void put_short(bytes* out, int value) {
    out->push_back(static_cast<unsigned char>(value & 0xff));
    out->push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

// An entry of 16-bit numbers laid out from its parts, for entries too long
// to write out byte by byte.
bytes layout(const std::string& names, const bytes& booleans, const std::vector<int>& numbers,
             const std::vector<int>& offsets, const std::string& table) {
    bytes out;
    put_short(&out, 0432);
    put_short(&out, static_cast<int>(names.size() + 1));
    put_short(&out, static_cast<int>(booleans.size()));
    put_short(&out, static_cast<int>(numbers.size()));
    put_short(&out, static_cast<int>(offsets.size()));
    put_short(&out, static_cast<int>(table.size()));
    out.insert(out.end(), names.begin(), names.end());
    out.push_back(0);
    out.insert(out.end(), booleans.begin(), booleans.end());
    if (out.size() % 2 != 0) out.push_back(0);
    for (int n : numbers)
        put_short(&out, n);
    for (int o : offsets)
        put_short(&out, o);
    out.insert(out.end(), table.begin(), table.end());
    return out;
}

int parse(const bytes& b, terminfo_entry* entry) {
    return terminfo_parse(b.data(), b.size(), entry);
}

} // namespace

TEST(Terminfo, ReadsBothKindsOfEntry) {
    struct {
        const bytes* entry;
        int number;
    } cases[] = {{&short_entry, 80}, {&long_entry, 65536}};
    for (const auto& c : cases) {
        terminfo_entry entry;
        ASSERT_EQ(parse(*c.entry, &entry), 1);
        EXPECT_EQ(entry.names, "a|b");
        EXPECT_EQ(entry.booleans, (std::vector<int>{1}));
        EXPECT_EQ(entry.numbers, (std::vector<int>{c.number}));
        EXPECT_EQ(entry.strings, (list{"x", ""}));
    }
}

// Every capability the programs read, at its standard place, in an entry as
// long as a real one; what the entry leaves out or cancels reads as none.
TEST(Terminfo, TheCapabilitiesByPlace) {
    bytes booleans(8, 0);
    booleans[terminfo_hard_copy] = 1;
    std::vector<int> numbers(15, -1);
    numbers[terminfo_colors] = 256;
    numbers[14] = -2;
    std::vector<int> offsets(160, -1);
    std::string table;
    auto add = [&](int place, const std::string& text) {
        offsets[place] = static_cast<int>(table.size());
        table += text;
        table += '\0';
    };
    add(terminfo_smcup, "\033[?1049h");
    add(terminfo_rmcup, "\033[?1049l");
    add(terminfo_acsc, "``aaffgg");
    add(terminfo_smacs, "\033(0");
    add(terminfo_rmacs, "\033(B");
    add(terminfo_enacs, "\033)0");
    offsets[0] = -2;
    terminfo_entry entry;
    ASSERT_EQ(parse(layout("t|test", booleans, numbers, offsets, table), &entry), 1);
    EXPECT_EQ(terminfo_number(entry, terminfo_colors), 256);
    EXPECT_EQ(terminfo_number(entry, 14), -1);
    EXPECT_EQ(terminfo_number(entry, 15), -1);
    EXPECT_EQ(terminfo_flag(entry, terminfo_hard_copy), 1);
    EXPECT_EQ(terminfo_flag(entry, terminfo_generic_type), 0);
    EXPECT_EQ(terminfo_flag(entry, 8), 0);
    EXPECT_EQ(terminfo_text(entry, terminfo_smcup), "\033[?1049h");
    EXPECT_EQ(terminfo_text(entry, terminfo_rmcup), "\033[?1049l");
    EXPECT_EQ(terminfo_text(entry, terminfo_acsc), "``aaffgg");
    EXPECT_EQ(terminfo_text(entry, terminfo_smacs), "\033(0");
    EXPECT_EQ(terminfo_text(entry, terminfo_rmacs), "\033(B");
    EXPECT_EQ(terminfo_text(entry, terminfo_enacs), "\033)0");
    EXPECT_EQ(terminfo_text(entry, 0), "");
    EXPECT_EQ(terminfo_text(entry, 1), "");
    EXPECT_EQ(terminfo_text(entry, 160), "");
}

// A file cut short anywhere is no entry, nor is one with a byte more than
// the largest.
TEST(Terminfo, ATruncatedEntryIsNone) {
    for (const bytes* whole : {&short_entry, &long_entry}) {
        for (size_t size = 0; size < whole->size(); size++) {
            terminfo_entry entry;
            EXPECT_EQ(terminfo_parse(whole->data(), size, &entry), 0) << size;
            EXPECT_TRUE(entry.names.empty() && entry.strings.empty()) << size;
        }
    }
    bytes huge = short_entry;
    huge.resize(terminfo_largest_entry + 1);
    terminfo_entry entry;
    EXPECT_EQ(parse(huge, &entry), 0);
    huge.resize(terminfo_largest_entry);
    EXPECT_EQ(parse(huge, &entry), 1);
}

// Damage in the header, the offsets or the string table: a 16-bit value
// written over the entry's own at a byte.
TEST(Terminfo, ADamagedEntryIsNone) {
    struct {
        const char* what;
        size_t at;
        int value;
    } cases[] = {
        {"another magic", 0, 0433},
        {"a names size below zero", 2, -4},
        {"more names than the file", 2, 0x40},
        {"a boolean count below zero", 4, -1},
        {"a string count below zero", 8, -1},
        {"a string table size below zero", 10, -1},
        {"a table longer than the file", 10, 3},
        {"an offset past the table", 20, 2},
        {"an offset below -2", 20, -3},
        {"a string without its end", 24, 'x' | ('y' << 8)},
    };
    for (const auto& c : cases) {
        bytes damaged = short_entry;
        damaged[c.at] = static_cast<unsigned char>(c.value & 0xff);
        damaged[c.at + 1] = static_cast<unsigned char>((c.value >> 8) & 0xff);
        terminfo_entry entry;
        EXPECT_EQ(parse(damaged, &entry), 0) << c.what;
        EXPECT_TRUE(entry.strings.empty()) << c.what;
    }
}

TEST(Terminfo, ThePlacesInOrder) {
    struct {
        const char* term;
        terminfo_folders folders;
        list first; // before the system's folders
    } cases[] = {
        {"xterm", {nullptr, nullptr, nullptr}, {}},
        {"zterm",
         {"/t", "/home/ann", "/d1:/d2/"},
         {"/t/z/zterm", "/t/7a/zterm", "/home/ann/.terminfo/z/zterm",
          "/home/ann/.terminfo/7a/zterm", "/d1/z/zterm", "/d1/7a/zterm", "/d2/z/zterm",
          "/d2/7a/zterm"}},
        {"Ab", {"", "", "::/d"}, {"/d/A/Ab", "/d/41/Ab"}},
    };
    const list system = {"/etc/terminfo/", "/lib/terminfo/", "/usr/share/terminfo/"};
    for (const auto& c : cases) {
        list out;
        int count = terminfo_places(c.term, c.folders, &out);
        EXPECT_EQ(count, static_cast<int>(out.size()));
        list expected = c.first;
        for (const std::string& folder : system) {
            expected.push_back(folder + c.term[0] + '/' + c.term);
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c.term[0]));
            expected.push_back(folder + hex + '/' + c.term);
        }
        EXPECT_EQ(out, expected) << c.term;
    }
}

// A name is never a path out of the folders.
TEST(Terminfo, NoPlacesForANameThatIsAPath) {
    for (const char* term : {"", ".", "..", "../../etc/passwd", "x/y", "/abs"}) {
        list out;
        EXPECT_EQ(terminfo_places(term, {"/t", "/h", "/d"}, &out), 0) << term;
        EXPECT_TRUE(out.empty()) << term;
    }
}
