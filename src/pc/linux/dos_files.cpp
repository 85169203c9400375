// DOS files on Linux: the whole-file read and replace of the current folder
// over the real system calls.
#include "pc/pc.h"
#include "pc/posix/dos_files_posix.h"

namespace {

const dos_file_calls linux_calls = {posix_create, posix_write, posix_read};

} // namespace

int dos_file_opens(const char* name) {
    return posix_file_opens(name);
}

int dos_read_file(const char* name, void* buffer, size_t size, size_t* got) {
    return posix_read_file(&linux_calls, name, buffer, size, got);
}

int dos_replace_file(const char* name, const void* data, size_t size) {
    return posix_replace_file(&linux_calls, name, data, size);
}
