// Whole-file reads and replaces of DOS files on a POSIX file system, shared by
// the real pc/ layer and the test double. The few system calls that can fail
// part-way (creating the temporary file, writing, reading, and flushing a
// file and a folder to the disk) go through a table, so that the test double
// can make one of them fail.
#pragma once

#include "pc/pc_parts.h"

#include <cstddef>
#include <sys/types.h>

struct dos_file_calls {
    // Creates a new file for writing and reading back, with these permissions
    // (the umask applies): openat(folder, name, O_RDWR | O_CREAT | O_EXCL |
    // O_CLOEXEC | O_NOFOLLOW, mode).
    int (*create)(int folder, const char* name, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    ssize_t (*read)(int fd, void* data, size_t size);
    // fsync of a file, and of a folder (a file system that cannot flush a
    // folder, EINVAL, counts as flushed); 0 or -1.
    int (*flush_file)(int fd);
    int (*flush_folder)(int folder);
};

// The real system calls.
int posix_create(int folder, const char* name, mode_t mode);
ssize_t posix_write(int fd, const void* data, size_t size);
ssize_t posix_read(int fd, void* data, size_t size);
int posix_flush_file(int fd);
int posix_flush_folder(int folder);

// dos_file_opens, dos_read_file (access O_RDWR), dos_peek_file (O_RDONLY)
// and dos_replace_file of pc/pc.h, over the calls given.
int posix_file_opens(const char* name);
int posix_read_file(const dos_file_calls* calls, const char* name, int access, void* buffer,
                    size_t size, size_t* got);
int posix_replace_file(const dos_file_calls* calls, const char* name, const void* data,
                       size_t size);

// ---- dos_lock.cpp: the lock of one session on a file ----

// dos_lock_file of pc/pc.h over the lock the program holds, held->fd -1 for
// none: at a program's start the one the program it replaced handed on, which
// is used only when it is the very descriptor recorded (the same file, still
// open) and the lock file of name; a descriptor that is not the one recorded
// is never used or closed. held then describes the lock held, or none.
int posix_lock_file(const char* name, hand_over_lock* held);
// Forgets a held descriptor that is not the one recorded, so that it is
// never handed on.
void posix_check_lock(hand_over_lock* held);
// Lets the lock go: its descriptor closed, held none.
void posix_release_lock(hand_over_lock* held);
