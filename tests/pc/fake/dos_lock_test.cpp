// The lock of one session on a file: taken on a lock file of its own beside
// the file, refused while another session holds it, kept through a save that
// renames a new file over the file, handed on to the next program with its
// descriptor and kept there without being taken a second time, and never
// taken on the word of a record that names a descriptor it is not.
#include "pc/fake/pc_fake.h"

#include "../../support/other_session.h"
#include "../../support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class dos_lock : public temp_folder_test {
  protected:
    void SetUp() override {
        enter_temp_folder("lock_test_", "profiles");
        fake_reset();
    }
    void TearDown() override {
        fake_reset();
        leave_temp_folder();
    }
};

// The identity of the file a descriptor has open, as a record names it.
hand_over_lock identity_of(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return {};
    return {fd, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

bool is_open(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

} // namespace

TEST_F(dos_lock, TakenOnALockFileBesideTheFile) {
    write_bytes("JOHN.PRO", bytes(100, 1));
    ASSERT_EQ(dos_lock_file("john.pro"), dos_ok);
    struct stat st;
    ASSERT_EQ(lstat(".JOHN.PRO.lock", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0600u & ~mask);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));

    // The descriptor is what carries the lock into the next program: it must
    // stay open across the replacement.
    hand_over_lock held = fake_lock_handed_over();
    ASSERT_GE(held.fd, 0);
    EXPECT_EQ(fcntl(held.fd, F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(held.inode, static_cast<uint64_t>(st.st_ino));
    EXPECT_EQ(held.device, static_cast<uint64_t>(st.st_dev));

    // A save renames a new file over the profile; the lock stays where it is.
    ASSERT_EQ(dos_replace_file("JOHN.PRO", "new", 3), dos_ok);
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
    // Asked again, the program keeps the lock it holds.
    EXPECT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
    EXPECT_EQ(fake_lock_handed_over().fd, held.fd);

    // The end of the program lets it go.
    fake_reset();
    EXPECT_TRUE(other_session::free_now("JOHN.PRO"));
}

TEST_F(dos_lock, RefusedWhileAnotherSessionHoldsIt) {
    other_session other("JOHN.PRO");
    ASSERT_TRUE(other.locked);
    // Whatever the case of the name, it is the same file and the same lock,
    // whether the file exists yet or not.
    for (const char* name : {"JOHN.PRO", "john.pro", "John.Pro"}) {
        EXPECT_EQ(dos_lock_file(name), dos_locked_elsewhere) << name;
        EXPECT_EQ(fake_lock_handed_over().fd, -1) << name;
    }
    other.end();
    EXPECT_EQ(dos_lock_file("john.pro"), dos_ok);
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
}

// A lock file left by a session that has ended holds nothing.
TEST_F(dos_lock, LockFileLeftBehindHoldsNothing) {
    { other_session ended("JOHN.PRO"); }
    ASSERT_TRUE(fs::exists(".JOHN.PRO.lock"));
    EXPECT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
}

TEST_F(dos_lock, NamesDosRefusesHaveNoLock) {
    for (const char* name : {"../JOHN.PRO", "sub/JOHN.PRO", "JO HN.PRO", ""}) {
        EXPECT_EQ(dos_lock_file(name), dos_cannot_open) << name;
        EXPECT_EQ(fake_lock_handed_over().fd, -1) << name;
    }
    EXPECT_TRUE(fs::is_empty("."));
}

// A lock file that is a symbolic link is never followed: nothing is made or
// locked where it points.
TEST_F(dos_lock, SymbolicLinkIsNotFollowed) {
    fs::create_symlink(parent / "elsewhere", ".JOHN.PRO.lock");
    EXPECT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
    EXPECT_EQ(fake_lock_handed_over().fd, -1);
    EXPECT_FALSE(fs::exists(parent / "elsewhere"));
}

// The next program is handed the lock's descriptor: it keeps that lock. A
// second open of the lock file would be refused, as the descriptor handed on
// is still open in the same process.
TEST_F(dos_lock, HandedOnToTheNextProgram) {
    ASSERT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
    hand_over_lock handed = fake_lock_handed_over();
    fake_replaced_with_lock(handed);
    EXPECT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
    EXPECT_EQ(fake_lock_handed_over().fd, handed.fd);
    EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
}

// A program that moves on to another file lets the first one's lock go.
TEST_F(dos_lock, AnotherFileLetsTheFirstGo) {
    ASSERT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
    ASSERT_EQ(dos_lock_file("MARY.PRO"), dos_ok);
    EXPECT_TRUE(other_session::free_now("JOHN.PRO"));
    EXPECT_FALSE(other_session::free_now("MARY.PRO"));
}

// A record that names a descriptor which is not what it says is never
// used: the program takes the lock for itself, and leaves that descriptor
// alone (it is not the program's to close).
TEST_F(dos_lock, ForgedRecordIsNotTrusted) {
    write_bytes("JOHN.PRO", bytes(100, 1));
    { other_session made("JOHN.PRO"); } // the lock file, unlocked
    int profile = open("JOHN.PRO", O_RDWR | O_CLOEXEC);
    int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    int lock_file = open(".JOHN.PRO.lock", O_RDWR | O_CLOEXEC);
    ASSERT_GE(profile, 0);
    ASSERT_GE(null, 0);
    ASSERT_GE(lock_file, 0);
    hand_over_lock true_lock = identity_of(lock_file);
    int closed = dup(null);
    close(closed);
    const struct {
        const char* what;
        hand_over_lock record;
    } cases[] = {
        {"the lock file's identity on the profile", {profile, true_lock.device, true_lock.inode}},
        {"the lock file's identity on a device", {null, true_lock.device, true_lock.inode}},
        {"a descriptor that is not open", {closed, true_lock.device, true_lock.inode}},
        {"the lock file under another inode", {lock_file, true_lock.device, true_lock.inode + 1}},
        {"the lock file on another device", {lock_file, true_lock.device + 1, true_lock.inode}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake_reset();
        fake_replaced_with_lock(c.record);
        // The lock file is still open, unlocked, in lock_file: a lock taken
        // through another open of it works, and then excludes every other.
        ASSERT_EQ(dos_lock_file("JOHN.PRO"), dos_ok);
        hand_over_lock held = fake_lock_handed_over();
        if (c.record.fd != closed) {
            EXPECT_NE(held.fd, c.record.fd);
        }
        EXPECT_EQ(held.inode, true_lock.inode);
        EXPECT_FALSE(other_session::free_now("JOHN.PRO"));
        for (int fd : {profile, null, lock_file})
            EXPECT_TRUE(is_open(fd)) << fd;
    }
    fake_reset();
    close(profile);
    close(null);
    close(lock_file);
}

// A true descriptor of the lock file that holds no lock, while another
// session holds it, gives no way past that session.
TEST_F(dos_lock, RecordOfAnUnlockedDescriptorIsRefusedWhileAnotherHoldsIt) {
    other_session other("JOHN.PRO");
    ASSERT_TRUE(other.locked);
    int lock_file = open(".JOHN.PRO.lock", O_RDWR);
    ASSERT_GE(lock_file, 0);
    fake_replaced_with_lock(identity_of(lock_file));
    EXPECT_EQ(dos_lock_file("JOHN.PRO"), dos_locked_elsewhere);
    EXPECT_EQ(fake_lock_handed_over().fd, -1);
}
