// DOS file names: what a name asked for by the program is called on disk, and
// which directory entries answer to it. DOS keeps names in upper case, cuts
// them to 8.3 and refuses paths and the characters it reserves; the Linux file
// layer applies the same rules so that a profile name can never reach outside
// the current folder.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

const char reserved_characters[] = " \"*+,/:;<=>?[\\]|";

int allowed_in_name(unsigned char c) {
    if (c < 0x20 || c == 0x7F || c >= 0x80) return 0;
    return std::strchr(reserved_characters, c) == nullptr;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int dos_disk_name(const char* asked, char out[dos_name_size]) {
    out[0] = 0;
    int length = 0;
    int base = 0;
    int extension = 0;
    int dots = 0;
    for (const char* p = asked; *p; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '.') {
            if (++dots > 1 || base == 0) {
                out[0] = 0;
                return -1;
            }
            out[length++] = '.';
            continue;
        }
        if (!allowed_in_name(c)) {
            out[0] = 0;
            return -1;
        }
        if (dots == 0 && base < 8) {
            out[length++] = upper(*p);
            base++;
        } else if (dots == 1 && extension < 3) {
            out[length++] = upper(*p);
            extension++;
        } else if (dots == 0) {
            base++; // cut off, but still checked
        }
    }
    if (base == 0) {
        out[0] = 0;
        return -1;
    }
    if (dots == 1 && extension == 0) length--; // "JOHN." is JOHN
    out[length] = 0;
    return 0;
}

int dos_name_matches(const char* entry, const char* disk_name) {
    size_t i = 0;
    for (; entry[i] && disk_name[i]; i++) {
        if (upper(entry[i]) != upper(disk_name[i])) return 0;
    }
    return entry[i] == 0 && disk_name[i] == 0;
}
