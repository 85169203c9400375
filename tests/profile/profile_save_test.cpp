// How a save replaces the profile file: by renaming a complete new file over
// it where that keeps the file the same to everyone else, else by rewriting
// it in place; permissions that are never wider than the file's own; both
// flushes to the disk; and, whatever fails, the old profile kept. The cases of
// a folder or a file that is not the student's run as the user nobody when
// the tests run as root.
#include "profile_support.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char open_end[] = " Do not specify a file name that has not yet been saved";
const char open_line[] = "TERMINAL ERROR: File Does Not Yet Exit - Cannot Open";
const char disk_line[] = "TERMINAL ERROR: Is there adequate DISK space ??";
const char disk_end[] = "Write error in *.pro file ";

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

struct stat stat_of(const char* path) {
    struct stat st = {};
    EXPECT_EQ(lstat(path, &st), 0) << path;
    return st;
}

// The file system of the current folder exchanges two names in one step.
bool exchange_works() {
    write_bytes("EXCHANGE.A", {1});
    write_bytes("EXCHANGE.B", {2});
    bool works = renameat2(AT_FDCWD, "EXCHANGE.A", AT_FDCWD, "EXCHANGE.B", RENAME_EXCHANGE) == 0;
    unlink("EXCHANGE.A");
    unlink("EXCHANGE.B");
    return works;
}

class profile_save : public in_fresh_folder {
  protected:
    bytes old_file = sample_profile(21);

    // JOHN.PRO holds old_file; the record in memory is something else.
    void plant(mode_t mode = 0644) {
        write_bytes("JOHN.PRO", old_file);
        ASSERT_EQ(chmod("JOHN.PRO", mode), 0);
        fill_record();
    }
    static void fill_record() {
        std::strcpy(profile_name, "JOHN");
        std::memset(profile_rec.bytes, 0x33, profile_size);
        set_check_word(profile_rec, profile_check); // as the save sets it
        fake_files_reset();
    }
    // The folder holds exactly these names, and no temporary file.
    void expect_entries(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folder_entries(folder), names);
    }
};

} // namespace

// A file of the student's own, alone under its name: a complete new file is
// renamed over it, and that file is never open to anyone the old one was
// not open to, not even for a moment.
TEST_F(profile_save, OwnFileIsReplacedByANewFileWithItsPermissions) {
    mode_t mask = umask(0);
    umask(mask);
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604), mode_t(0664), mode_t(0400)}) {
        SCOPED_TRACE(std::to_string(mode));
        plant(mode);
        ino_t old_inode = stat_of("JOHN.PRO").st_ino;
        EXPECT_EQ(write_profile(), 0);
        struct stat st = stat_of("JOHN.PRO");
        EXPECT_NE(st.st_ino, old_inode); // renamed, not rewritten
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
        ASSERT_NE(fake_created_mode(), -1);
        EXPECT_EQ(fake_created_mode() & ~mode, 0) << std::oct << fake_created_mode();
        expect_entries({"JOHN.PRO"});
    }
}

// A second name for the same file (a backup made with ln) stays the same
// file: the save writes into it.
TEST_F(profile_save, HardLinkedFileIsRewrittenInPlace) {
    plant(0640);
    ASSERT_EQ(link("JOHN.PRO", "BACKUP.PRO"), 0);
    ino_t inode = stat_of("JOHN.PRO").st_ino;
    EXPECT_EQ(write_profile(), 0);
    struct stat st = stat_of("JOHN.PRO");
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read_bytes("BACKUP.PRO"), record_bytes(profile_rec));
    EXPECT_EQ(fake_created_mode(), -1); // no temporary file was ever made
    expect_entries({"BACKUP.PRO", "JOHN.PRO"});
}

// Written in place, a longer old file is cut to the record, as DOS's "w+b".
TEST_F(profile_save, InPlaceCutsALongerFile) {
    old_file.insert(old_file.end(), 500, 0xEE);
    plant();
    ASSERT_EQ(link("JOHN.PRO", "BACKUP.PRO"), 0);
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
}

// Where no new file can be made beside it, the old file is written in place.
TEST_F(profile_save, FolderThatRefusesANewFileGetsTheFileWrittenInPlace) {
    plant();
    ino_t inode = stat_of("JOHN.PRO").st_ino;
    fake_fail_next_create();
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(stat_of("JOHN.PRO").st_ino, inode);
    EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
    expect_entries({"JOHN.PRO"});
}

// Every failure on the way, by either road (a full disk's rewrite in place
// included), gives the save-failure messages and leaves the old profile as it
// was, byte for byte, with no temporary file.
TEST_F(profile_save, FailureLeavesTheOldFile) {
    struct {
        const char* what;
        int linked; // 1: a second name forces the rewrite in place
        void (*fault)();
        int needs_exchange = 0; // 1: only where the file system can exchange two names
    } cases[] = {
        {"file flush, renamed", 0, [] { fake_fail_next_file_flush(); }},
        {"folder flush, renamed", 0, [] { fake_fail_next_folder_flush(); }, 1},
        {"write at once, renamed", 0, [] { fake_fail_next_write(0); }},
        {"write part-way, renamed", 0, [] { fake_fail_next_write(20000); }},
        {"file flush, in place", 1, [] { fake_fail_next_file_flush(); }},
        {"write at once, in place", 1, [] { fake_fail_next_write(0); }},
        {"write part-way, in place", 1, [] { fake_fail_next_write(20000); }},
        {"last byte, in place", 1, [] { fake_fail_next_write(profile_size - 1); }},
        {"reading the old file, in place", 1, [] { fake_fail_next_read(); }},
        {"landed wrong, renamed", 0, [] { fake_corrupt_next_write(); }},
        {"landed wrong, in place", 1, [] { fake_corrupt_next_write(); }},
        // No room for a new file: the rewrite in place after it fails.
        {"write part-way, full disk", 0,
         [] {
             fake_fill_disk(0, ENOSPC);
             fake_fail_next_write(20000);
         }},
        {"last byte, full disk", 0,
         [] {
             fake_fill_disk(0, ENOSPC);
             fake_fail_next_write(profile_size - 1);
         }},
        {"file flush, full disk", 0,
         [] {
             fake_fill_disk(0, ENOSPC);
             fake_fail_next_file_flush();
         }},
        {"landed wrong, full disk", 0,
         [] {
             fake_fill_disk(0, ENOSPC);
             fake_corrupt_next_write();
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the exchange an old file replaced by a plain rename cannot
        // be put back (the save still reports its failure); every file system
        // the suite is meant for can exchange.
        if (c.needs_exchange && !exchange_works()) continue;
        auto prepare = [&] {
            for (const char* name : {"JOHN.PRO", "BACKUP.PRO"})
                unlink(name);
            plant(0640);
            if (c.linked) link("JOHN.PRO", "BACKUP.PRO");
        };
        auto save = [&] {
            c.fault();
            write_profile();
        };
        seen_messages seen = run_to_end(prepare, save);
        EXPECT_TRUE(shows(seen.error_line, disk_line));
        EXPECT_TRUE(shows(seen.terminal, disk_end));
        EXPECT_EQ(seen.status, 1);
        EXPECT_EQ(read_bytes("JOHN.PRO"), old_file);
        EXPECT_EQ(stat_of("JOHN.PRO").st_mode & 07777, 0640u);
        if (c.linked) {
            EXPECT_EQ(stat_of("JOHN.PRO").st_nlink, 2u);
            expect_entries({"BACKUP.PRO", "JOHN.PRO"});
        } else {
            expect_entries({"JOHN.PRO"});
        }
    }
}

// A disk (or the student's quota) too full for a new file beside the profile:
// a file as long as the record takes it in place, which needs no room, and
// whatever part of the new file fitted is gone. A file of another length,
// or no file yet, fails the save and is left as it was.
TEST_F(profile_save, FullDiskRewritesAFileOfTheRecordsLengthInPlace) {
    struct {
        const char* what;
        size_t old_size; // 0: no file yet
        void (*fault)();
        int saved;
    } cases[] = {
        {"no room", profile_size, [] { fake_fill_disk(0, ENOSPC); }, 1},
        {"quota full", profile_size, [] { fake_fill_disk(0, EDQUOT); }, 1},
        {"room for part of the new file", profile_size, [] { fake_fill_disk(20000, ENOSPC); }, 1},
        {"full at the flush", profile_size, [] { fake_fail_next_file_flush(ENOSPC); }, 1},
        {"quota full at the flush", profile_size, [] { fake_fail_next_file_flush(EDQUOT); }, 1},
        {"longer file", profile_size + 4, [] { fake_fill_disk(0, ENOSPC); }, 0},
        {"shorter file", profile_size - 4, [] { fake_fill_disk(0, ENOSPC); }, 0},
        {"no file yet", 0, [] { fake_fill_disk(0, ENOSPC); }, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        bytes old = old_file;
        old.resize(c.old_size, 0xEE);
        auto prepare = [&] {
            unlink("JOHN.PRO");
            if (c.old_size > 0) write_bytes("JOHN.PRO", old);
            fill_record();
        };
        std::vector<std::string> left = {"JOHN.PRO"};
        if (c.old_size == 0) left.clear();
        if (c.saved) {
            prepare();
            ino_t inode = stat_of("JOHN.PRO").st_ino;
            c.fault();
            EXPECT_EQ(write_profile(), 0);
            EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
            EXPECT_EQ(stat_of("JOHN.PRO").st_ino, inode);
            EXPECT_NE(fake_created_mode(), -1); // a new file was tried first
        } else {
            auto save = [&] {
                c.fault();
                write_profile();
            };
            seen_messages seen = run_to_end(prepare, save);
            EXPECT_TRUE(shows(seen.error_line, disk_line));
            EXPECT_TRUE(shows(seen.terminal, disk_end));
            EXPECT_EQ(seen.status, 1);
            if (c.old_size > 0) {
                EXPECT_EQ(read_bytes("JOHN.PRO"), old);
            }
        }
        expect_entries(left);
    }
}

// A new profile that cannot be made, or whose name cannot be made to last
// on the disk, is not left behind half-made.
TEST_F(profile_save, NewFileThatFailsLeavesNothing) {
    struct {
        const char* what;
        void (*fault)();
        const char* line;
        const char* end;
    } cases[] = {
        {"cannot be created", [] { fake_fail_next_create(); }, open_line, open_end},
        {"folder flush", [] { fake_fail_next_folder_flush(); }, disk_line, disk_end},
        {"file flush", [] { fake_fail_next_file_flush(); }, disk_line, disk_end},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto prepare = [] {
            new_profile();
            std::strcpy(profile_name, "JOHN");
            fake_files_reset();
        };
        auto save = [&] {
            c.fault();
            write_profile();
        };
        seen_messages seen = run_to_end(prepare, save);
        EXPECT_TRUE(shows(seen.error_line, c.line));
        EXPECT_TRUE(shows(seen.terminal, c.end));
        EXPECT_EQ(seen.status, 1);
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

namespace {

// What a save by nobody came to: 0 saved, 10 + status when the program ended,
// 99 for anything else; and the terminal-error message that it showed.
struct nobody_save {
    int code = -1;
    std::string terminal;
};

// nobody with no groups but its own, or also in the group also_in.
nobody_save save_as_nobody(gid_t also_in = nogroup) {
    nobody_save result;
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fds[0]);
        gid_t groups[] = {also_in};
        if (setgroups(also_in != nogroup ? 1 : 0, groups) != 0 || setgid(nogroup) != 0 ||
            setuid(nobody) != 0)
            _exit(98);
        fake_key(10000000, ' '); // ends the terminal error of a failed save
        int code = 99;
        try {
            code = write_profile() == 0 ? 0 : 97;
        } catch (const fake_exit& e) {
            code = 10 + e.status;
            std::string row = fake_row(19).substr(2);
            if (write(pipe_fds[1], row.data(), row.size()) < 0) code = 96;
        } catch (...) {
        }
        _exit(code);
    }
    close(pipe_fds[1]);
    char buffer[256];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        result.terminal.append(buffer, static_cast<size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return result;
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace

// The folder or the file belongs to someone else (root), as on a shared
// classroom machine: the save by nobody writes the file in place, and the
// file stays whose it was, with its group, its permissions and every name it
// has. Only a file wholly nobody's own, in a folder nobody may write to, is
// replaced by a new file, which takes the file's group when nobody is in it.
TEST_F(profile_save, FileInAFolderThatIsNotTheStudents) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play root and nobody";
    struct {
        const char* what;
        mode_t folder_mode;
        int linked;
        uid_t owner;
        gid_t group;
        mode_t mode;
        int renamed;
        gid_t also_in = nogroup; // a second group of nobody's
    } cases[] = {
        {"read-only folder", 0555, 0, 0, 0, 0666, 0},
        {"sticky folder", 01777, 0, 0, 0, 0666, 0},
        {"folder open to all, file of root's", 0777, 0, 0, 0, 0666, 0},
        {"hard link", 0777, 1, 0, 0, 0666, 0},
        {"own file, a group nobody is not in", 0777, 0, nobody, 0, 0660, 0},
        {"own file, own group", 0777, 0, nobody, nogroup, 0600, 1},
        {"own file, another group of nobody's", 0777, 0, nobody, 100, 0640, 1, 100},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        for (const char* name : {"JOHN.PRO", "BACKUP.PRO"})
            unlink(name);
        plant(c.mode);
        ASSERT_EQ(chown("JOHN.PRO", c.owner, c.group), 0);
        if (c.linked) {
            ASSERT_EQ(link("JOHN.PRO", "BACKUP.PRO"), 0);
        }
        ASSERT_EQ(chown(folder.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        ino_t inode = stat_of("JOHN.PRO").st_ino;

        EXPECT_EQ(save_as_nobody(c.also_in).code, 0);
        struct stat st = stat_of("JOHN.PRO");
        EXPECT_EQ(st.st_ino != inode, c.renamed != 0);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(st.st_nlink, c.linked ? 2u : 1u);
        EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
        if (c.linked) {
            EXPECT_EQ(read_bytes("BACKUP.PRO"), record_bytes(profile_rec));
        }
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        expect_entries(c.linked ? std::vector<std::string>{"BACKUP.PRO", "JOHN.PRO"}
                                : std::vector<std::string>{"JOHN.PRO"});
    }
}

// What nobody may not write stays as it is, and the save says it cannot open.
TEST_F(profile_save, FileTheStudentMayNotWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play root and nobody";
    struct {
        const char* what;
        mode_t folder_mode;
        int planted;
    } cases[] = {
        {"file of root's, 0644", 0777, 1},
        {"no file, read-only folder", 0555, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        unlink("JOHN.PRO");
        if (c.planted) {
            plant(0644);
        } else {
            fill_record();
        }
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        nobody_save saved = save_as_nobody();
        EXPECT_EQ(saved.code, 11);
        EXPECT_TRUE(shows(saved.terminal, open_end));
        if (c.planted) {
            EXPECT_EQ(read_bytes("JOHN.PRO"), old_file);
        }
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        expect_entries(c.planted ? std::vector<std::string>{"JOHN.PRO"}
                                 : std::vector<std::string>{});
    }
}

namespace {

// The id of a process that is gone: a child that has ended and been waited for.
pid_t gone_pid() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return pid;
}

// A child that waits until it is killed, as another student's session that
// is saving beside ours.
struct sleeping_child {
    pid_t pid;
    sleeping_child() : pid(fork()) {
        if (pid == 0) {
            for (;;)
                pause();
        }
    }
    ~sleeping_child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

std::string with_pid(const std::string& name, pid_t pid) {
    std::string text = name;
    size_t at = text.find('#');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(pid));
    return text;
}

} // namespace

// A save that was killed in the middle leaves its temporary file. The next
// save in the folder, whether the profile is on disk in upper or lower case
// or not yet on disk, removes the temporary files of processes that are gone:
// only plain files of the student's under the very names a save gives them
// (any profile's DOS name, or the folder's own file), never a file of a
// process that still runs, another owner's file, a link or a folder, and
// nothing else in the folder.
TEST_F(profile_save, StaleTemporaryFilesOfGoneProcessesAreRemoved) {
    sleeping_child live;
    ASSERT_GT(live.pid, 0);
    pid_t gone = gone_pid();
    ASSERT_GT(gone, 0);
    bool root = geteuid() == 0;
    enum kind { plain, nobodys, link, folder_entry };
    enum fate { kept, removed, removed_beside_lower_case };
    struct row {
        std::string name; // '#' stands for the process id
        pid_t pid;
        kind what;
        fate after;
    };
    const row rows[] = {
        {".JOHN.PRO.#.0.tmp", gone, plain, removed},
        {".JOHN.PRO.#.99.tmp", gone, plain, removed},
        {".MARY_2.PRO.#.1.tmp", gone, plain, removed}, // another student's
        {".ABCDEFGH.PRO.#.0.tmp", gone, plain, removed},
        {".john.pro.#.0.tmp", gone, plain, removed_beside_lower_case},
        {".JOHN.PRO.#.1.tmp", live.pid, plain, kept}, // a save going on now
        {".JOHN.PRO.#.2.tmp", getppid(), plain, kept},
        {".JOHN.PRO.#.3.tmp", 1, plain, kept}, // not ours to signal (EPERM)
        {".JOHN.PRO.#.4.tmp", gone, link, kept},
        {".JOHN.PRO.#.5.tmp", gone, folder_entry, kept},
        {".MARY.PRO.#.0.tmp", gone, nobodys, kept},
        {".JOHN.PRO.#.0.tmp~", gone, plain, kept},
        {".JOHN.PRO.#.0.TMP", gone, plain, kept},
        {".JOHN.PRO.#.0", gone, plain, kept},
        {"JOHN.PRO.#.0.tmp", gone, plain, kept},
        {".JOHN.PRO.0#.0.tmp", gone, plain, kept},
        {".JOHN.PRO.+#.0.tmp", gone, plain, kept},
        {".JOHN.PRO.#.00.tmp", gone, plain, kept},
        {".JOHN.PRO.#.100.tmp", gone, plain, kept},
        {".JOHN.PRO.#..tmp", gone, plain, kept},
        {".JOHN.PRO..0.tmp", gone, plain, kept},
        {".JOHN.PRO.0.0.tmp", gone, plain, kept},
        {".JOHN.PRO.99999999999.0.tmp", gone, plain, kept},
        {".ABCDEFGHI.PRO.#.0.tmp", gone, plain, kept},
        {".JO-HN.PRO.#.0.tmp", gone, plain, kept},
        {".JOHN.TXT.#.0.tmp", gone, plain, kept},
        {".JOHN.#.0.tmp", gone, plain, kept},
        {"..PRO.#.0.tmp", gone, plain, kept},
        {".mary.pro.#.0.tmp", gone, plain, kept},
    };
    if (!root) std::printf("[  NOTE    ] the row of another owner's file needs root\n");
    for (const char* profile : {"JOHN.PRO", "john.pro", ""}) {
        SCOPED_TRACE(profile);
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::current_path(folder);
        std::vector<std::string> left = {"LINKED.TXT"};
        write_bytes("LINKED.TXT", {1});
        if (*profile) write_bytes(profile, old_file);
        for (const row& r : rows) {
            std::string name = with_pid(r.name, r.pid);
            if (r.what == nobodys && !root) continue;
            if (r.what == link) {
                ASSERT_EQ(symlink("LINKED.TXT", name.c_str()), 0);
            } else if (r.what == folder_entry) {
                ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
            } else {
                write_bytes(name, {2});
            }
            if (r.what == nobodys) {
                ASSERT_EQ(chown(name.c_str(), nobody, nogroup), 0);
            }
            bool goes =
                r.after == removed || (r.after == removed_beside_lower_case && *profile == 'j');
            if (!goes) left.push_back(name);
        }
        fill_record();
        EXPECT_EQ(write_profile(), 0);
        left.push_back(*profile ? profile : "JOHN.PRO");
        expect_entries(left);
        EXPECT_EQ(read_bytes("LINKED.TXT"), bytes{1});
    }
}

// The save of another student, nobody (root plays it), who may signal no
// process but its own: the file of a process that runs (root's) stays, the
// file of nobody's whose process is gone goes, and root's file stays.
TEST_F(profile_save, StaleTemporaryFilesOfAnotherStudent) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play root and nobody";
    sleeping_child live;
    ASSERT_GT(live.pid, 0);
    pid_t gone = gone_pid();
    std::string running = with_pid(".JOHN.PRO.#.0.tmp", live.pid);
    std::string stale = with_pid(".JOHN.PRO.#.0.tmp", gone);
    std::string roots = with_pid(".MARY.PRO.#.0.tmp", gone);
    plant(0644);
    for (const std::string& name : {running, stale, roots})
        write_bytes(name, {2});
    for (const char* name : {"JOHN.PRO", running.c_str(), stale.c_str()})
        ASSERT_EQ(chown(name, nobody, nogroup), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    EXPECT_EQ(save_as_nobody().code, 0);
    expect_entries({"JOHN.PRO", running, roots});
}

// A real small file system filled up (a tmpfs of a child process's own mount
// namespace, so that nothing stays mounted): the profile is saved in place,
// and a write that fails there after all leaves the profile as it was.
TEST_F(profile_save, RealFullDiskRewritesTheFileInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    constexpr int cannot_mount = 90;
    fs::create_directory("DISK");
    // In the child: 0 when all went as it should, else 1 and what did not on
    // its standard error.
    auto run = [&]() -> int {
        auto wrong = [](const char* what) {
            std::fprintf(stderr, "on the full disk: %s\n", what);
            return 1;
        };
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "DISK", "tmpfs", 0, "size=64k") != 0 || chdir("DISK") != 0)
            return cannot_mount;
        write_bytes("JOHN.PRO", old_file);
        if (read_bytes("JOHN.PRO") != old_file) return wrong("the old profile was not written");
        // The rest of the disk taken, to the last byte.
        int filler = open("FILLER", O_WRONLY | O_CREAT | O_EXCL, 0644);
        char block[4096] = {};
        for (size_t size = sizeof block; size > 0; size /= 2) {
            while (write(filler, block, size) > 0) {
            }
        }
        int full = errno == ENOSPC;
        close(filler);
        if (!full) return wrong("the disk did not fill up");

        struct stat before;
        stat("JOHN.PRO", &before);
        fill_record();
        fake_key(10000000, ' '); // ends the terminal error of a failed save
        try {
            if (write_profile() != 0) return wrong("the save failed");
        } catch (...) {
            return wrong("the save ended the program");
        }
        struct stat after;
        stat("JOHN.PRO", &after);
        if (after.st_ino != before.st_ino) return wrong("the profile is another file");
        bytes saved = record_bytes(profile_rec);
        if (read_bytes("JOHN.PRO") != saved) return wrong("the record is not on disk");
        std::vector<std::string> names = {"FILLER", "JOHN.PRO"};
        if (folder_entries(".") != names) return wrong("a file was left beside the profile");

        std::memset(profile_rec.bytes, 0x44, profile_size);
        fake_fail_next_write(20000);
        try {
            write_profile();
            return wrong("the failing save did not end the program");
        } catch (const fake_exit&) {
        }
        if (read_bytes("JOHN.PRO") != saved) return wrong("the failed save changed the profile");
        if (folder_entries(".") != names) return wrong("the failed save left a file");
        return 0;
    };
    pid_t pid = fork();
    if (pid == 0) _exit(run());
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannot_mount) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's message above says what went wrong";
}
