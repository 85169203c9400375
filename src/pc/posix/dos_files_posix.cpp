// DOS files on a POSIX file system: finding the file that answers to a DOS
// name in the current folder, reading a file whole, and replacing a file
// whole without ever leaving a damaged or empty one behind. Every call works
// relative to one descriptor of the current folder, opens with O_CLOEXEC and
// O_NOFOLLOW, and takes only names that dos_disk_name accepted, so nothing is
// reached outside the current folder.
#include "pc/posix/dos_files_posix.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int open_folder() {
    return open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The entry of the folder that answers to disk_name: the upper-case name
// itself when it exists, else the first (in byte order) entry whose name
// differs from it only in case. 0 and the entry's name in found, or -1.
int find_entry(int folder, const char* disk_name, char found[dos_name_size]) {
    struct stat st;
    if (fstatat(folder, disk_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        std::strcpy(found, disk_name);
        return 0;
    }
    int listing = dup(folder);
    if (listing < 0) return -1;
    DIR* dir = fdopendir(listing);
    if (!dir) {
        close(listing);
        return -1;
    }
    int result = -1;
    while (dirent* entry = readdir(dir)) {
        if (!dos_name_matches(entry->d_name, disk_name)) continue;
        if (result == 0 && std::strcmp(entry->d_name, found) >= 0) continue;
        std::strcpy(found, entry->d_name); // as long as disk_name, so it fits
        result = 0;
    }
    closedir(dir);
    return result;
}

// Opens the existing plain file that answers to name for reading and
// updating; -1 when DOS refuses the name or there is no such plain file.
int open_existing(int folder, const char* name) {
    char disk_name[dos_name_size];
    char found[dos_name_size];
    if (dos_disk_name(name, disk_name) != 0) return -1;
    if (find_entry(folder, disk_name, found) != 0) return -1;
    int fd = openat(folder, found, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

int write_all(const dos_file_calls* calls, int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = calls->write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// A name for the temporary file beside target that does not exist yet, made
// by create; its descriptor, or -1.
int create_temporary(const dos_file_calls* calls, int folder, const char* target, char* name,
                     size_t name_size) {
    for (int attempt = 0; attempt < 100; attempt++) {
        std::snprintf(name, name_size, ".%s.%ld.%d.tmp", target, static_cast<long>(getpid()),
                      attempt);
        int fd = calls->create(folder, name);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

int posix_create(int folder, const char* name) {
    return openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}
ssize_t posix_write(int fd, const void* data, size_t size) {
    return write(fd, data, size);
}
ssize_t posix_read(int fd, void* data, size_t size) {
    return read(fd, data, size);
}

int posix_file_opens(const char* name) {
    int folder = open_folder();
    if (folder < 0) return dos_cannot_open;
    int fd = open_existing(folder, name);
    close(folder);
    if (fd < 0) return dos_cannot_open;
    close(fd);
    return dos_ok;
}

int posix_read_file(const dos_file_calls* calls, const char* name, void* buffer, size_t size,
                    size_t* got) {
    *got = 0;
    int folder = open_folder();
    if (folder < 0) return dos_cannot_open;
    int fd = open_existing(folder, name);
    close(folder);
    if (fd < 0) return dos_cannot_open;
    char* p = static_cast<char*>(buffer);
    int result = dos_ok;
    while (*got < size) {
        ssize_t n = calls->read(fd, p + *got, size - *got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = dos_io_error;
            break;
        }
        if (n == 0) break;
        *got += static_cast<size_t>(n);
    }
    close(fd);
    return result;
}

int posix_replace_file(const dos_file_calls* calls, const char* name, const void* data,
                       size_t size) {
    char disk_name[dos_name_size];
    char target[dos_name_size];
    if (dos_disk_name(name, disk_name) != 0) return dos_cannot_open;
    int folder = open_folder();
    if (folder < 0) return dos_cannot_open;

    // An existing file keeps the name and the permissions it has on disk; it
    // must be a plain file that could be opened for writing, as DOS would
    // require.
    mode_t keep_mode = 0;
    int existing = find_entry(folder, disk_name, target) == 0;
    if (existing) {
        struct stat st;
        if (fstatat(folder, target, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            faccessat(folder, target, W_OK, AT_EACCESS) != 0) {
            close(folder);
            return dos_cannot_open;
        }
        keep_mode = st.st_mode & 07777;
    } else {
        std::strcpy(target, disk_name);
    }

    char temporary[64];
    int fd = create_temporary(calls, folder, target, temporary, sizeof temporary);
    if (fd < 0) {
        close(folder);
        return dos_cannot_open;
    }
    int failed = (existing && fchmod(fd, keep_mode) != 0) ||
                 write_all(calls, fd, data, size) != 0 || fsync(fd) != 0;
    if (close(fd) != 0) failed = 1;
    if (!failed && renameat(folder, temporary, folder, target) != 0) failed = 1;
    if (failed) {
        unlinkat(folder, temporary, 0);
        close(folder);
        return dos_io_error;
    }
    // The new file is in place; the folder is flushed so that the rename
    // survives a crash. A file system that cannot flush a folder says EINVAL.
    int flushed = fsync(folder) == 0 || errno == EINVAL;
    close(folder);
    return flushed ? dos_ok : dos_io_error;
}
