// DOS files in the test double: the real files of the current folder, through
// the same whole-file read and replace as the real layer, with a failure of
// the create, the write or the read made to order by the test.
#include "pc/fake/pc_fake.h"
#include "pc/posix/dos_files_posix.h"

#include <cerrno>

namespace {

int create_fails;
int write_fails;
long write_budget; // bytes the failing write still lets through
int read_fails;

int fake_create(int folder, const char* name) {
    if (create_fails) {
        create_fails = 0;
        errno = EACCES;
        return -1;
    }
    return posix_create(folder, name);
}

ssize_t fake_write(int fd, const void* data, size_t size) {
    if (!write_fails) return posix_write(fd, data, size);
    if (write_budget <= 0) {
        write_fails = 0;
        errno = ENOSPC;
        return -1;
    }
    size_t part = size < static_cast<size_t>(write_budget) ? size : write_budget;
    ssize_t n = posix_write(fd, data, part);
    if (n > 0) write_budget -= n;
    return n;
}

ssize_t fake_read(int fd, void* data, size_t size) {
    if (read_fails) {
        read_fails = 0;
        errno = EIO;
        return -1;
    }
    return posix_read(fd, data, size);
}

const dos_file_calls fake_calls = {fake_create, fake_write, fake_read};

} // namespace

void fake_fail_next_create() {
    create_fails = 1;
}
void fake_fail_next_write(int after_bytes) {
    write_fails = 1;
    write_budget = after_bytes;
}
void fake_fail_next_read() {
    read_fails = 1;
}
void fake_files_reset() {
    create_fails = 0;
    write_fails = 0;
    write_budget = 0;
    read_fails = 0;
}

int dos_file_opens(const char* name) {
    return posix_file_opens(name);
}

int dos_read_file(const char* name, void* buffer, size_t size, size_t* got) {
    return posix_read_file(&fake_calls, name, buffer, size, got);
}

int dos_replace_file(const char* name, const void* data, size_t size) {
    return posix_replace_file(&fake_calls, name, data, size);
}
