// The lock of one session on a file of the current folder, shared by the real
// pc/ layer and the test double. The lock sits on a file of its own beside
// the file it keeps, ".<NAME>.lock": a replace renames a new file over the
// file itself, which moves it to a new inode, so a lock on the file would
// hold nothing after the first save; the lock file is never renamed. The
// lock is an open-file-description lock on the whole lock file: it belongs
// to the open file, not to the process, so it goes across a program
// replacement with its descriptor (opened without O_CLOEXEC), holds on a
// network file system, and conflicts with any other open of the lock file,
// one in the same process included. It ends with the last descriptor of that
// open file, so a lock file left behind by a session that ended holds
// nothing.
#include "pc/posix/dos_files_posix.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".<NAME>.lock", NAME the DOS name on disk.
constexpr int lock_name_size = dos_name_size + 7;

// Write access for the owner alone: the lock file holds no data.
constexpr mode_t lock_mode = 0600;

// The held descriptor is the one recorded: still open, on the same file.
bool is_recorded(const hand_over_lock* held) {
    struct stat st;
    return held->fd >= 0 && fstat(held->fd, &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<uint64_t>(st.st_dev) == held->device &&
           static_cast<uint64_t>(st.st_ino) == held->inode;
}

// The lock file of name exists and is the file held.
bool holds_lock_file(const hand_over_lock* held, const char* lock_name) {
    struct stat st;
    return fstatat(AT_FDCWD, lock_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           static_cast<uint64_t>(st.st_dev) == held->device &&
           static_cast<uint64_t>(st.st_ino) == held->inode;
}

// A write lock on the whole file through fd's open file; on a descriptor that
// holds it already, the same lock again. 0, or -1 with errno.
int lock_whole(int fd) {
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0; // to the end, however long
    while (fcntl(fd, F_OFD_SETLK, &whole) != 0)
        if (errno != EINTR) return -1;
    return 0;
}

// Another open file holds a conflicting lock.
bool held_elsewhere(int error) {
    return error == EAGAIN || error == EACCES;
}

// Opens (or creates) the lock file and locks it: dos_ok with held filled in,
// dos_locked_elsewhere, or dos_ok with no lock where none can be had.
int take_lock(const char* lock_name, hand_over_lock* held) {
    int fd = openat(AT_FDCWD, lock_name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, lock_mode);
    if (fd < 0) return dos_ok; // a folder that takes no new file: nothing to keep apart
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return dos_ok;
    }
    if (lock_whole(fd) != 0) {
        int error = errno;
        close(fd);
        // A file system without these locks lets the session go on unlocked.
        return held_elsewhere(error) ? dos_locked_elsewhere : dos_ok;
    }
    *held = {fd, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    return dos_ok;
}

} // namespace

void posix_check_lock(hand_over_lock* held) {
    if (!is_recorded(held)) *held = {};
}

void posix_release_lock(hand_over_lock* held) {
    if (held->fd >= 0) close(held->fd);
    *held = {};
}

int posix_lock_file(const char* name, hand_over_lock* held) {
    char disk_name[dos_name_size];
    if (dos_disk_name(name, disk_name) != 0) return dos_cannot_open;
    char lock_name[lock_name_size];
    std::snprintf(lock_name, sizeof lock_name, ".%s.lock", disk_name);

    posix_check_lock(held);
    if (held->fd >= 0 && holds_lock_file(held, lock_name)) {
        // Ours from the program before, or from an earlier call: locking it
        // again through the same open file cannot conflict with itself.
        if (lock_whole(held->fd) == 0) return dos_ok;
        int error = errno;
        posix_release_lock(held);
        if (held_elsewhere(error)) return dos_locked_elsewhere;
    }
    // The lock of another file, or one whose lock file was removed meanwhile.
    posix_release_lock(held);
    return take_lock(lock_name, held);
}
