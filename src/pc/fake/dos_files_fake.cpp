// DOS files in the test double: the real files of the current folder, through
// the same whole-file read and replace as the real layer, with a failure of
// the create, the write, the read or either flush made to order by the test,
// a write that lands wrong on the disk while it reports success, a disk with
// only so much room left for files to grow, and the permissions a temporary
// file had the moment it was created; and the lock of the session, real on
// the lock files of the folder, with the lock a replacement hands on.
#include "pc/fake/pc_fake.h"
#include "pc/posix/dos_files_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int create_fails;
int write_fails;
long write_budget; // bytes the failing write still lets through
int read_fails;
int write_corrupts;
int file_flush_fails;
int file_flush_error;
int folder_flush_fails;
int created_mode = -1;
long disk_room = -1; // bytes the files may still grow by; -1: as the real disk
int disk_full_error;
hand_over_lock lock;

int fake_create(int folder, const char* name, mode_t mode) {
    if (create_fails) {
        create_fails = 0;
        errno = EACCES;
        return -1;
    }
    int fd = posix_create(folder, name, mode);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0) created_mode = static_cast<int>(st.st_mode & 07777);
    return fd;
}

off_t file_length(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? st.st_size : 0;
}

// How much of size bytes written at fd's offset the disk has room for:
// bytes that fall within the file's length need none.
size_t bytes_with_room(int fd, size_t size) {
    if (disk_room < 0) return size;
    off_t at = lseek(fd, 0, SEEK_CUR);
    if (at < 0) return size;
    off_t length = file_length(fd);
    off_t inside = length > at ? length - at : 0;
    if (static_cast<off_t>(size) <= inside + disk_room) return size;
    return static_cast<size_t>(inside + disk_room);
}

ssize_t write_with_faults(int fd, const void* data, size_t size) {
    if (write_corrupts && size > 0) {
        write_corrupts = 0;
        std::vector<char> wrong(static_cast<const char*>(data),
                                static_cast<const char*>(data) + size);
        wrong[size / 2] = static_cast<char>(wrong[size / 2] ^ 0x40);
        return posix_write(fd, wrong.data(), size);
    }
    if (!write_fails) return posix_write(fd, data, size);
    if (write_budget <= 0) {
        write_fails = 0;
        errno = EIO;
        return -1;
    }
    size_t part = size < static_cast<size_t>(write_budget) ? size : write_budget;
    ssize_t n = posix_write(fd, data, part);
    if (n > 0) write_budget -= n;
    return n;
}

// A full disk refuses a write before any other fault can reach it; short of
// room, it takes what fits, as a real disk does.
ssize_t fake_write(int fd, const void* data, size_t size) {
    size_t fits = bytes_with_room(fd, size);
    if (fits == 0 && size > 0) {
        errno = disk_full_error;
        return -1;
    }
    off_t before = file_length(fd);
    ssize_t n = write_with_faults(fd, data, fits);
    off_t grown = file_length(fd) - before;
    if (disk_room >= 0 && grown > 0) disk_room -= grown;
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

int fake_flush_file(int fd) {
    if (file_flush_fails) {
        file_flush_fails = 0;
        errno = file_flush_error;
        return -1;
    }
    return posix_flush_file(fd);
}

int fake_flush_folder(int folder) {
    if (folder_flush_fails) {
        folder_flush_fails = 0;
        errno = EIO;
        return -1;
    }
    return posix_flush_folder(folder);
}

const dos_file_calls fake_calls = {fake_create, fake_write, fake_read, fake_flush_file,
                                   fake_flush_folder};

} // namespace

void fake_fail_next_create() {
    create_fails = 1;
}
void fake_fail_next_write(int after_bytes) {
    write_fails = 1;
    write_budget = after_bytes;
}
void fake_fill_disk(long room_left, int error) {
    disk_room = room_left;
    disk_full_error = error;
}
void fake_corrupt_next_write() {
    write_corrupts = 1;
}
void fake_fail_next_read() {
    read_fails = 1;
}
void fake_fail_next_file_flush(int error) {
    file_flush_fails = 1;
    file_flush_error = error;
}
void fake_fail_next_folder_flush() {
    folder_flush_fails = 1;
}
int fake_created_mode() {
    return created_mode;
}
void fake_files_reset() {
    create_fails = 0;
    write_fails = 0;
    write_budget = 0;
    read_fails = 0;
    write_corrupts = 0;
    file_flush_fails = 0;
    folder_flush_fails = 0;
    created_mode = -1;
    disk_room = -1;
    posix_release_lock(&lock);
}

hand_over_lock fake_lock_handed_over() {
    hand_over_lock handed = lock;
    posix_check_lock(&handed);
    return handed;
}
void fake_replaced_with_lock(const hand_over_lock& handed) {
    lock = handed;
}

int dos_file_opens(const char* name) {
    return posix_file_opens(name);
}

int dos_read_file(const char* name, void* buffer, size_t size, size_t* got) {
    return posix_read_file(&fake_calls, name, O_RDWR, buffer, size, got);
}

int dos_peek_file(const char* name, void* buffer, size_t size, size_t* got) {
    return posix_read_file(&fake_calls, name, O_RDONLY, buffer, size, got);
}

int dos_replace_file(const char* name, const void* data, size_t size) {
    return posix_replace_file(&fake_calls, name, data, size);
}

int dos_lock_file(const char* name) {
    return posix_lock_file(name, &lock);
}
