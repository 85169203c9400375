// The current folder, the folder of the profiles, the same for the real layer
// and the test double: moving into another one, and the files in it that have
// a given extension, by their DOS names.
#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The extension of a DOS name ("JOHN.PRO" has "PRO"); empty when it has none.
const char* extension_of(const char* disk_name) {
    const char* dot = std::strchr(disk_name, '.');
    return dot != nullptr ? dot + 1 : "";
}

} // namespace

const char* dos_change_folder(const char* folder) {
    if (chdir(folder) == 0) return nullptr;
    return std::strerror(errno);
}

int dos_find_files(const char* ext, std::vector<std::string>* names) {
    char wanted[dos_name_size];
    std::string pattern = std::string("X.") + ext;
    if (dos_disk_name(pattern.c_str(), wanted) != 0) return -1;
    DIR* dir = opendir(".");
    if (dir == nullptr) return -1;
    std::vector<std::string> found;
    while (dirent* entry = readdir(dir)) {
        char disk_name[dos_name_size];
        // Only an entry that is a DOS name as it stands, up to the case:
        // one that DOS would cut shorter names another file.
        if (dos_disk_name(entry->d_name, disk_name) != 0) continue;
        if (!dos_name_matches(entry->d_name, disk_name)) continue;
        if (std::strcmp(extension_of(disk_name), extension_of(wanted)) != 0) continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        found.push_back(disk_name);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    names->insert(names->end(), found.begin(), found.end());
    return 0;
}
