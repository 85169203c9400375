// The terminal's terminfo entry read from the database on disk: the first
// file of the places the environment and the system give that holds a whole
// entry. An entry for no real terminal ("unknown", generic) or for one that
// prints on paper is no entry the screen can use.
#include "pc/linux/linux_parts.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The file's bytes, at most one more than the largest entry so that a bigger
// file shows as one. 0 when it cannot be read. Read a block at a time, so
// that an entry of a few kilobytes costs a few kilobytes.
int read_entry_file(const std::string& path, std::vector<unsigned char>* bytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    bytes->clear();
    unsigned char block[4096];
    while (bytes->size() <= terminfo_largest_entry) {
        size_t want = std::min(sizeof block, terminfo_largest_entry + 1 - bytes->size());
        ssize_t n = read(fd, block, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return 0;
        }
        if (n == 0) break;
        bytes->insert(bytes->end(), block, block + n);
    }
    close(fd);
    return 1;
}

} // namespace

int terminfo_find(const char* term, terminfo_entry* entry) {
    *entry = terminfo_entry{};
    terminfo_folders folders = {std::getenv("TERMINFO"), std::getenv("HOME"),
                                std::getenv("TERMINFO_DIRS")};
    std::vector<std::string> places;
    terminfo_places(term, folders, &places);
    std::vector<unsigned char> bytes;
    for (const std::string& place : places) {
        if (!read_entry_file(place, &bytes)) continue;
        if (!terminfo_parse(bytes.data(), bytes.size(), entry)) continue;
        if (terminfo_flag(*entry, terminfo_generic_type) ||
            terminfo_flag(*entry, terminfo_hard_copy)) {
            *entry = terminfo_entry{};
            return 0;
        }
        return 1;
    }
    return 0;
}
