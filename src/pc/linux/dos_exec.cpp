// Program replacement on Linux: execvp as the suite needs it. The program is
// looked for in the folder of the other programs, taken relative to the folder
// of /proc/self/exe, then in that folder itself, then on the PATH, never in
// the current directory, which holds the students' files. The new program takes the terminal over
// as this one leaves it, with what it needs to go on from there (chain.cpp), the lock of the
// session among it; when none could be started, this one simply goes on.
#include "pc/linux/linux_parts.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"
#include "pc/posix/dos_files_posix.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

void set_close_on_exec(int fd, int on) {
    if (fd >= 0) fcntl(fd, F_SETFD, on ? FD_CLOEXEC : 0);
}

std::string own_folder() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    std::string folder(path, static_cast<size_t>(n));
    size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : folder.substr(0, slash);
}

} // namespace

int16_t dos_execvp(const char* file, char* const argv[]) {
    std::vector<std::string> paths;
    std::string own = own_folder();
    exec_candidates(file, own.c_str(), program_partners(), std::getenv("PATH"), &paths);
    std::vector<const std::string*> runnable;
    for (const std::string& path : paths)
        if (access(path.c_str(), X_OK) == 0) runnable.push_back(&path);
    // Nothing to start: the terminal stays as it is for the message that
    // follows.
    if (runnable.empty()) return -1;

    // The terminal stays as it is, picture and modes, for the next program,
    // which is told what it shows, the modes to put back and the keys read.
    hand_over_record record;
    int handing_over = terminal_hand_over(&record) == 0;
    hand_over_lock* lock = lock_held();
    posix_check_lock(lock);
    if (handing_over) {
        presenter_hand_over(&record.screen);
        keyboard_hand_over(&record);
        record.lock = *lock;
    } else {
        // With no record to name it, the next program could not know the
        // lock's descriptor for its own and would find itself locked out:
        // the descriptor closes on the way, and the next program takes the
        // lock afresh.
        set_close_on_exec(lock->fd, 1);
    }
    std::vector<std::string> env;
    chain_environment(handing_over ? &record : nullptr, &env);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    for (const std::string* path : runnable)
        execve(path->c_str(), argv, envp.data());
    if (handing_over)
        terminal_hand_over_failed(&record);
    else
        set_close_on_exec(lock->fd, 0);
    return -1;
}
