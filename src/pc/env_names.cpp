// Which environment variables the DOS command "set" may show with their
// values: it lists the environment on screen, where anyone standing by can
// read it, so only the values of a short list of variables known to hold
// nothing private are shown; every other value is masked.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

// Variables shown whole, by exact name.
const char* const shown_names[] = {"PATH", "HOME",    "TERM", "LANG", "SHELL",
                                   "USER", "LOGNAME", "PWD",  "TZ"};
// Families shown whole, by the start of the name: the locale's categories
// and the program's own settings.
const char* const shown_prefixes[] = {"LC_", "TV_SUMS_"};

} // namespace

int env_value_is_shown(const char* name, size_t length) {
    for (const char* shown : shown_names)
        if (length == std::strlen(shown) && std::memcmp(name, shown, length) == 0) return 1;
    for (const char* prefix : shown_prefixes) {
        size_t n = std::strlen(prefix);
        if (length > n && std::memcmp(name, prefix, n) == 0) return 1;
    }
    return 0;
}
