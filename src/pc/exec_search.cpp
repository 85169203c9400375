// The search order for starting another program of the suite: the folder of
// the other programs relative to the running program's own, that own folder,
// then the PATH, and never the current directory.
#include "pc/pc_parts.h"

#include <cstring>

namespace {

void add_candidate(const char* dir, size_t dir_length, const char* file,
                   std::vector<std::string>* out) {
    std::string path(dir, dir_length);
    if (path.empty() || path.back() != '/') path += '/';
    path += file;
    out->push_back(path);
}

} // namespace

int exec_candidates(const char* file, const char* own_dir, const char* partners,
                    const char* path_var, std::vector<std::string>* out) {
    size_t before = out->size();
    if (file == nullptr || *file == '\0') return 0;
    if (std::strchr(file, '/') != nullptr) {
        if (file[0] == '/') out->push_back(file);
        return static_cast<int>(out->size() - before);
    }
    if (own_dir != nullptr && own_dir[0] == '/') {
        if (partners != nullptr && partners[0] != '\0' && partners[0] != '/') {
            std::string folder = own_dir;
            if (folder.back() != '/') folder += '/';
            folder += partners;
            add_candidate(folder.data(), folder.size(), file, out);
        }
        add_candidate(own_dir, std::strlen(own_dir), file, out);
    }
    const char* path = path_var != nullptr ? path_var : "/bin:/usr/bin";
    const char* start = path;
    for (;;) {
        const char* end = std::strchr(start, ':');
        size_t length = end != nullptr ? static_cast<size_t>(end - start) : std::strlen(start);
        // Only absolute folders: an empty element, "." or any relative one
        // would name the current directory or a folder below it.
        if (length > 0 && start[0] == '/') add_candidate(start, length, file, out);
        if (end == nullptr) break;
        start = end + 1;
    }
    return static_cast<int>(out->size() - before);
}
