// DOS files on a POSIX file system: finding the file that answers to a DOS
// name in the current folder, reading a file whole, and replacing a file
// whole without ever losing the one on disk. A replace renames a complete new
// file over the old one where the folder lets us and the file would stay the
// same file to everyone else (owner, group, permissions, links); otherwise it
// rewrites the old file in place, keeping its old contents in memory to put
// them back on any failure. Every call works relative to one descriptor of
// the current folder, opens with O_CLOEXEC and O_NOFOLLOW, and takes only
// names that dos_disk_name accepted, so nothing is reached outside the
// current folder.
#include "pc/posix/dos_files_posix.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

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
// updating (access O_RDWR) or for reading only (O_RDONLY); -1 when DOS
// refuses the name or there is no such plain file.
int open_existing(int folder, const char* name, int access) {
    char disk_name[dos_name_size];
    char found[dos_name_size];
    if (dos_disk_name(name, disk_name) != 0) return -1;
    if (find_entry(folder, disk_name, found) != 0) return -1;
    int fd = openat(folder, found, access | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

int write_all(const dos_file_calls* calls, int fd, const void* data, size_t size, size_t* written) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = calls->write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        p += n;
        size -= static_cast<size_t>(n);
        if (written) *written += static_cast<size_t>(n);
    }
    return 0;
}

// Reads from the start of fd until size bytes or the end of the file; -1 on
// a read error.
int read_all(const dos_file_calls* calls, int fd, void* buffer, size_t size, size_t* got) {
    *got = 0;
    if (lseek(fd, 0, SEEK_SET) != 0) return -1;
    char* p = static_cast<char*>(buffer);
    while (*got < size) {
        ssize_t n = calls->read(fd, p + *got, size - *got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        *got += static_cast<size_t>(n);
    }
    return 0;
}

// The file holds exactly data, read back from its start after the flush.
int reads_back(const dos_file_calls* calls, int fd, const void* data, size_t size) {
    std::vector<char> back(size + 1);
    size_t got = 0;
    return read_all(calls, fd, back.data(), back.size(), &got) == 0 && got == size &&
           std::memcmp(back.data(), data, size) == 0;
}

// The temporary file of a save of target is ".<target>.<pid>.<n>.tmp": the
// saving process's id in decimal and the first n from 0 that gave a name not
// in use.
constexpr int temporary_attempts = 100;

// A name for the temporary file beside target that does not exist yet, made
// by create with these permissions; its descriptor, or -1.
int create_temporary(const dos_file_calls* calls, int folder, const char* target, mode_t mode,
                     char* name, size_t name_size) {
    for (int attempt = 0; attempt < temporary_attempts; attempt++) {
        std::snprintf(name, name_size, ".%s.%ld.%d.tmp", target, static_cast<long>(getpid()),
                      attempt);
        int fd = calls->create(folder, name, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A decimal number from 0 to largest at p, without a sign or a leading 0;
// the text after it, or null.
const char* skip_number(const char* p, long largest, long* value) {
    if (*p < '0' || *p > '9' || (p[0] == '0' && p[1] >= '0' && p[1] <= '9')) return nullptr;
    *value = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        *value = *value * 10 + (*p - '0');
        if (*value > largest) return nullptr;
    }
    return p;
}

// The text after a profile's DOS name at the start of p ("JOHN.PRO": 1 to 8
// upper-case letters, digits or '_', then ".PRO"), or null.
const char* skip_profile_name(const char* p) {
    int length = 0;
    while ((p[length] >= 'A' && p[length] <= 'Z') || (p[length] >= '0' && p[length] <= '9') ||
           p[length] == '_')
        length++;
    if (length < 1 || length > 8 || std::strncmp(p + length, ".PRO", 4) != 0) return nullptr;
    return p + length + 4;
}

// The process id in name when it is the name of a temporary file that a save
// made: of target, the file this save replaces, or of any profile under its
// DOS name; else 0.
pid_t temporary_file_pid(const char* name, const char* target) {
    if (name[0] != '.') return 0;
    const char* p = name + 1;
    size_t target_length = std::strlen(target);
    if (std::strncmp(p, target, target_length) == 0 && p[target_length] == '.') {
        p += target_length;
    } else {
        p = skip_profile_name(p);
        if (p == nullptr || *p != '.') return 0;
    }
    long pid = 0;
    long attempt = 0;
    p = skip_number(p + 1, INT_MAX, &pid);
    if (p == nullptr || pid == 0 || *p != '.') return 0;
    p = skip_number(p + 1, temporary_attempts - 1, &attempt);
    if (p == nullptr || std::strcmp(p, ".tmp") != 0) return 0;
    return static_cast<pid_t>(pid);
}

// Removes from the folder the temporary files that saves of processes now
// gone left behind: plain files of ours under a temporary file's name whose
// process no longer exists. Another session's save may be going on at this
// moment beside ours, so a process that exists (even one we may not signal)
// keeps its file; nothing else in the folder is touched, and a symbolic link
// is never followed.
void remove_stale_temporaries(int folder, const char* target) {
    int listing = dup(folder);
    if (listing < 0) return;
    DIR* dir = fdopendir(listing);
    if (!dir) {
        close(listing);
        return;
    }
    rewinddir(dir); // a copy of the descriptor shares its place, where find_entry left it
    while (dirent* entry = readdir(dir)) {
        pid_t pid = temporary_file_pid(entry->d_name, target);
        if (pid == 0) continue;
        struct stat st;
        if (fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
        if (kill(pid, 0) == 0 || errno != ESRCH) continue;
        unlinkat(folder, entry->d_name, 0);
    }
    closedir(dir);
}

// A profile is a few tens of kilobytes; an old file far larger than that is
// not kept in memory to be put back.
constexpr off_t largest_old_file = off_t{64} << 20;

// What a replace by renaming came to.
constexpr int rename_done = 0;
constexpr int rename_failed = 1;      // the file stays as it was; the save failed
constexpr int rename_not_here = 2;    // the folder or the file's identity forbids it
constexpr int rename_cannot_make = 3; // no new file can be created here
constexpr int rename_no_room = 4;     // no room on the disk for the new file, now removed

// The disk, or the student's share of it, is full.
int lack_of_room(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// The folder lets us create and rename, and a new file of ours would be the
// same file to everyone else: owned by us, the only name of its contents.
// (The group and the permissions are checked on the new file itself.)
int rename_may_keep_identity(int folder, const struct stat* old) {
    return old->st_nlink == 1 && old->st_uid == geteuid() &&
           faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

// The new file takes the old one's group and permissions before a byte of
// the record is in it; 0 when it now matches the old file in owner, group and
// permissions.
int take_identity(int fd, const struct stat* old) {
    struct stat now;
    if (fstat(fd, &now) != 0) return -1;
    if (now.st_gid != old->st_gid && fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0)
        return -1;
    if (fchmod(fd, old->st_mode & 07777) != 0) return -1;
    if (fstat(fd, &now) != 0) return -1;
    return now.st_uid == old->st_uid && now.st_gid == old->st_gid &&
                   (now.st_mode & 07777) == (old->st_mode & 07777)
               ? 0
               : -1;
}

// Renames temporary over target. With an old file the two are exchanged, so
// that the old file survives under the temporary name until the folder is on
// the disk and can be put back if it cannot be flushed; where the file system
// cannot exchange, a plain rename. 0 when done; -1 when it failed, the
// temporary file still to be removed; -2 when the old file could not be put
// back and stays under the temporary name.
int rename_over(const dos_file_calls* calls, int folder, const char* temporary, const char* target,
                int existing) {
    if (existing && renameat2(folder, temporary, folder, target, RENAME_EXCHANGE) == 0) {
        if (calls->flush_folder(folder) == 0) {
            // The old file goes without a flush of its own: the new one is on
            // the disk under the name, and should the removal not reach the
            // disk, the old file under the temporary name is a stale
            // temporary, which the next save removes.
            unlinkat(folder, temporary, 0);
            return 0;
        }
        // The old one back; should even that fail, both stay: the new file
        // complete under the name, the old one under the temporary name.
        if (renameat2(folder, temporary, folder, target, RENAME_EXCHANGE) != 0) return -2;
        unlinkat(folder, temporary, 0);
        calls->flush_folder(folder);
        return -1;
    }
    if (existing && errno != EINVAL && errno != ENOSYS) return -1;
    if (renameat(folder, temporary, folder, target) != 0) return -1;
    if (calls->flush_folder(folder) == 0) return 0;
    // A new file whose name cannot be made to last is taken away again; an
    // old file replaced by a plain rename cannot be put back.
    if (!existing) {
        unlinkat(folder, target, 0);
        calls->flush_folder(folder);
    }
    return -1;
}

// A complete new file, flushed to the disk and read back to check it, then
// renamed over target. old is the old file's status, or null when there is
// none.
int replace_by_rename(const dos_file_calls* calls, int folder, const char* target,
                      const struct stat* old, const void* data, size_t size) {
    // With an old file, the new one is open to no one but its owner until it
    // has the old file's group and permissions; a new profile is created with
    // its final permissions.
    mode_t mode = old != nullptr ? (old->st_mode & 0700) : 0644;
    char temporary[64];
    int fd = create_temporary(calls, folder, target, mode, temporary, sizeof temporary);
    if (fd < 0) return old != nullptr ? rename_not_here : rename_cannot_make;
    if (old != nullptr && take_identity(fd, old) != 0) {
        close(fd);
        unlinkat(folder, temporary, 0);
        return rename_not_here;
    }
    // A full disk fails the write, or only the flush on a file system that
    // finds out late (a network disk).
    int failed = 0;
    int no_room = 0;
    if (write_all(calls, fd, data, size, nullptr) != 0 || calls->flush_file(fd) != 0) {
        failed = 1;
        no_room = lack_of_room(errno);
    } else if (!reads_back(calls, fd, data, size)) {
        failed = 1;
    }
    if (close(fd) != 0) failed = 1;
    if (failed) {
        unlinkat(folder, temporary, 0);
        return no_room ? rename_no_room : rename_failed;
    }
    int renamed = rename_over(calls, folder, temporary, target, old != nullptr);
    if (renamed == -1) unlinkat(folder, temporary, 0);
    return renamed == 0 ? rename_done : rename_failed;
}

// Puts the old contents back after a failed rewrite in place: the bytes that
// were overwritten (touched from the start), then the old length, flushed.
// 0 when all of it went well; the save reports its failure either way.
int put_back(const dos_file_calls* calls, int fd, const std::vector<char>& old, size_t touched) {
    if (touched > old.size()) touched = old.size();
    int back =
        lseek(fd, 0, SEEK_SET) == 0 && write_all(calls, fd, old.data(), touched, nullptr) == 0;
    struct stat now;
    if (fstat(fd, &now) != 0) {
        back = 0;
    } else if (static_cast<size_t>(now.st_size) != old.size() &&
               ftruncate(fd, static_cast<off_t>(old.size())) != 0) {
        back = 0;
    }
    if (calls->flush_file(fd) != 0) back = 0;
    return back ? 0 : -1;
}

// Rewrites the open file fd in place: the old contents are read into memory,
// the new bytes written, the file cut to their length, flushed to the disk
// and read back to check them. On any failure the old contents go back.
int write_in_place(const dos_file_calls* calls, int fd, const struct stat* st, const void* data,
                   size_t size) {
    if (st->st_size > largest_old_file) return dos_io_error;
    std::vector<char> old(static_cast<size_t>(st->st_size) + 1);
    size_t old_size = 0;
    if (read_all(calls, fd, old.data(), old.size(), &old_size) != 0) return dos_io_error;
    if (old_size == old.size()) return dos_io_error; // it grew meanwhile: not ours to judge
    old.resize(old_size);

    size_t touched = 0;
    int failed = lseek(fd, 0, SEEK_SET) != 0 || write_all(calls, fd, data, size, &touched) != 0;
    if (!failed && old_size > size) {
        touched = old_size; // the tail goes too
        failed = ftruncate(fd, static_cast<off_t>(size)) != 0;
    }
    if (!failed) failed = calls->flush_file(fd) != 0;
    if (!failed) failed = !reads_back(calls, fd, data, size);
    if (!failed) return dos_ok;
    put_back(calls, fd, old, touched);
    return dos_io_error;
}

} // namespace

int posix_create(int folder, const char* name, mode_t mode) {
    return openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
}
ssize_t posix_write(int fd, const void* data, size_t size) {
    return write(fd, data, size);
}
ssize_t posix_read(int fd, void* data, size_t size) {
    return read(fd, data, size);
}
int posix_flush_file(int fd) {
    return fsync(fd);
}
int posix_flush_folder(int folder) {
    return fsync(folder) == 0 || errno == EINVAL ? 0 : -1;
}

int posix_file_opens(const char* name) {
    int folder = open_folder();
    if (folder < 0) return dos_cannot_open;
    int fd = open_existing(folder, name, O_RDWR);
    close(folder);
    if (fd < 0) return dos_cannot_open;
    close(fd);
    return dos_ok;
}

int posix_read_file(const dos_file_calls* calls, const char* name, int access, void* buffer,
                    size_t size, size_t* got) {
    *got = 0;
    int folder = open_folder();
    if (folder < 0) return dos_cannot_open;
    int fd = open_existing(folder, name, access);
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

    int exists = find_entry(folder, disk_name, target) == 0;
    if (!exists) std::strcpy(target, disk_name);
    remove_stale_temporaries(folder, target);

    // No file yet: it can only be created.
    if (!exists) {
        int made = replace_by_rename(calls, folder, target, nullptr, data, size);
        close(folder);
        return made == rename_done          ? dos_ok
               : made == rename_cannot_make ? dos_cannot_open
                                            : dos_io_error;
    }

    // An existing file keeps its name on disk; it must be a plain file that
    // opens for writing, as DOS would require.
    int fd = openat(folder, target, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) close(fd);
        close(folder);
        return dos_cannot_open;
    }
    int result = dos_io_error;
    int made = rename_not_here;
    if (rename_may_keep_identity(folder, &st))
        made = replace_by_rename(calls, folder, target, &st, data, size);
    if (made == rename_done) result = dos_ok;
    // On a full disk a file as long as the new bytes takes them in place
    // without needing room; a file of another length fails the save as it is.
    if (made == rename_not_here ||
        (made == rename_no_room && static_cast<size_t>(st.st_size) == size))
        result = write_in_place(calls, fd, &st, data, size);
    close(fd);
    close(folder);
    return result;
}
