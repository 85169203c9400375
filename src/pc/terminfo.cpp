// The terminal's description as the terminfo database holds it: a compiled
// entry's bytes read into its booleans, numbers and strings, and the files at
// which an entry is looked for. The bytes come from outside (any file the
// environment points at), so every count and offset is checked against the
// file's length: a file that does not hold together is no entry at all.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

// The two kinds of compiled entry: numbers of 16 bits, or of 32.
constexpr int magic_short_numbers = 0432;
constexpr int magic_long_numbers = 01036;
constexpr int header_size = 12;

// A number or string offset the entry leaves out, or cancels from an entry
// it builds on: both mean "not there" to a program reading it.
constexpr int absent = -1;
constexpr int cancelled = -2;

// The system's folders, after those the environment names.
const char* const system_folders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

int read_short(const unsigned char* p) {
    int value = p[0] | (p[1] << 8);
    return value >= 0x8000 ? value - 0x10000 : value;
}

int read_long(const unsigned char* p) {
    uint32_t value = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                     (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    int32_t signed_value;
    std::memcpy(&signed_value, &value, sizeof signed_value);
    return signed_value;
}

// Reads the string at offset of the string table (table_size bytes): it must
// start inside the table and end with a NUL inside it. 0 when it does not.
int read_string(const unsigned char* table, int table_size, int offset, std::string* out) {
    if (offset == absent || offset == cancelled) return 1;
    if (offset < 0 || offset >= table_size) return 0;
    const void* end = std::memchr(table + offset, '\0', static_cast<size_t>(table_size - offset));
    if (end == nullptr) return 0;
    out->assign(reinterpret_cast<const char*>(table + offset));
    return 1;
}

// Adds the two places of term's file in folder: the folder of its first
// letter, and the folder of that letter's two hex digits.
void add_places(const std::string& folder, const char* term, std::vector<std::string>* out) {
    if (folder.empty()) return;
    static const char hex[] = "0123456789abcdef";
    unsigned char first = static_cast<unsigned char>(term[0]);
    std::string base = folder.back() == '/' ? folder : folder + '/';
    out->push_back(base + term[0] + '/' + term);
    out->push_back(base + hex[first >> 4] + hex[first & 15] + '/' + term);
}

} // namespace

int terminfo_parse(const unsigned char* bytes, size_t size, terminfo_entry* entry) {
    *entry = terminfo_entry{};
    if (size < static_cast<size_t>(header_size) || size > terminfo_largest_entry) return 0;
    int magic = read_short(bytes);
    if (magic != magic_short_numbers && magic != magic_long_numbers) return 0;
    int number_size = magic == magic_long_numbers ? 4 : 2;
    int names_size = read_short(bytes + 2);
    int boolean_count = read_short(bytes + 4);
    int number_count = read_short(bytes + 6);
    int string_count = read_short(bytes + 8);
    int table_size = read_short(bytes + 10);
    if (names_size < 0 || boolean_count < 0 || number_count < 0 || string_count < 0 ||
        table_size < 0)
        return 0;
    // Every part's start, the numbers on an even byte; the counts are at most
    // 32,767 each, so none of the sums can overflow.
    long booleans_at = header_size + names_size;
    long numbers_at = booleans_at + boolean_count;
    if (numbers_at % 2 != 0) numbers_at++;
    long strings_at = numbers_at + static_cast<long>(number_count) * number_size;
    long table_at = strings_at + static_cast<long>(string_count) * 2;
    long end = table_at + table_size;
    if (end > static_cast<long>(size)) return 0;

    entry->names.assign(reinterpret_cast<const char*>(bytes + header_size),
                        static_cast<size_t>(names_size));
    size_t nul = entry->names.find('\0');
    if (nul != std::string::npos) entry->names.resize(nul);
    for (int i = 0; i < boolean_count; i++)
        entry->booleans.push_back(bytes[booleans_at + i] == 1 ? 1 : 0);
    for (int i = 0; i < number_count; i++) {
        const unsigned char* p = bytes + numbers_at + static_cast<long>(i) * number_size;
        int value = number_size == 4 ? read_long(p) : read_short(p);
        entry->numbers.push_back(value < 0 ? -1 : value);
    }
    entry->strings.resize(static_cast<size_t>(string_count));
    for (int i = 0; i < string_count; i++) {
        int offset = read_short(bytes + strings_at + 2L * i);
        if (!read_string(bytes + table_at, table_size, offset, &entry->strings[i])) {
            *entry = terminfo_entry{};
            return 0;
        }
    }
    return 1;
}

int terminfo_flag(const terminfo_entry& entry, int index) {
    return index >= 0 && index < static_cast<int>(entry.booleans.size()) ? entry.booleans[index]
                                                                          : 0;
}

int terminfo_number(const terminfo_entry& entry, int index) {
    return index >= 0 && index < static_cast<int>(entry.numbers.size()) ? entry.numbers[index]
                                                                         : -1;
}

std::string terminfo_text(const terminfo_entry& entry, int index) {
    return index >= 0 && index < static_cast<int>(entry.strings.size()) ? entry.strings[index]
                                                                         : std::string();
}

int terminfo_places(const char* term, const terminfo_folders& folders,
                    std::vector<std::string>* out) {
    size_t before = out->size();
    // A name is a file's name, never a path: nothing outside the folders.
    if (term == nullptr || term[0] == '\0' || std::strchr(term, '/') != nullptr ||
        std::strcmp(term, ".") == 0 || std::strcmp(term, "..") == 0)
        return 0;
    if (folders.terminfo != nullptr) add_places(folders.terminfo, term, out);
    if (folders.home != nullptr && folders.home[0] != '\0')
        add_places(std::string(folders.home) + "/.terminfo", term, out);
    if (folders.terminfo_dirs != nullptr) {
        const char* start = folders.terminfo_dirs;
        for (;;) {
            const char* colon = std::strchr(start, ':');
            size_t length = colon ? static_cast<size_t>(colon - start) : std::strlen(start);
            add_places(std::string(start, length), term, out);
            if (colon == nullptr) break;
            start = colon + 1;
        }
    }
    for (const char* folder : system_folders)
        add_places(folder, term, out);
    return static_cast<int>(out->size() - before);
}
