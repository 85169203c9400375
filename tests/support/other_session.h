// Another session on a profile, as the tests play it: the lock file of the
// profile (".<NAME>.PRO.lock" in the current folder) opened on its own and
// locked whole with an open-file-description lock, as another program of the
// suite holds it. A second open of the file conflicts with the lock even in
// the same process, so one test process can play both sessions.
#pragma once

#include <string>

#include <fcntl.h>
#include <unistd.h>

struct other_session {
    int fd = -1;
    int locked = 0; // 1: the lock is this session's

    // The lock of the profile with this DOS name ("JOHN.PRO").
    explicit other_session(const std::string& disk_name) {
        fd = open(lock_file(disk_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        locked = fd >= 0 && lock(fd) == 0;
    }
    ~other_session() { end(); }
    other_session(const other_session&) = delete;
    other_session& operator=(const other_session&) = delete;

    // The session ends: its lock goes with its descriptor.
    void end() {
        if (fd >= 0) close(fd);
        fd = -1;
        locked = 0;
    }

    static std::string lock_file(const std::string& disk_name) { return "." + disk_name + ".lock"; }

    // A write lock on the whole file through fd's own open file: 0, or -1 when
    // another open file holds one.
    static int lock(int fd) {
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        return fcntl(fd, F_OFD_SETLK, &whole);
    }

    // 1 when a new session could take the profile's lock now.
    static int free_now(const std::string& disk_name) {
        other_session probe(disk_name);
        return probe.locked;
    }
};
