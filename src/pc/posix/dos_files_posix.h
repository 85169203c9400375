// Whole-file reads and replaces of DOS files on a POSIX file system, shared by
// the real pc/ layer and the test double. The few system calls that can fail
// part-way (creating the temporary file, writing and reading) go through a
// table, so that the test double can make one of them fail.
#pragma once

#include <cstddef>
#include <sys/types.h>

struct dos_file_calls {
    // Creates a new file for writing: openat(folder, name, O_WRONLY | O_CREAT |
    // O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644).
    int (*create)(int folder, const char* name);
    ssize_t (*write)(int fd, const void* data, size_t size);
    ssize_t (*read)(int fd, void* data, size_t size);
};

// The real system calls.
int posix_create(int folder, const char* name);
ssize_t posix_write(int fd, const void* data, size_t size);
ssize_t posix_read(int fd, void* data, size_t size);

// dos_file_opens, dos_read_file and dos_replace_file of pc/pc.h, over the
// calls given.
int posix_file_opens(const char* name);
int posix_read_file(const dos_file_calls* calls, const char* name, void* buffer, size_t size,
                    size_t* got);
int posix_replace_file(const dos_file_calls* calls, const char* name, const void* data,
                       size_t size);
