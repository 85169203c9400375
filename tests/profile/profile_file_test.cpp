// The profile file: a new profile on disk byte for byte, reading back, damaged
// and short and long files, DOS names of the file, refused names, and saves
// that fail part-way without harming the profile already on disk. How a save
// replaces the file is in profile_save_test.cpp.
#include "profile_support.h"

#include "messages/messages.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char damaged_line[] = "TERMINAL ERROR - File DAMAGED - Probably by FREE Memory ERROR!";
const char damaged_end[] = "TERMINAL ERROR - Delete file - see Memory section of manual.  ";
const char open_line[] = "TERMINAL ERROR: File Does Not Yet Exit - Cannot Open";
const char open_end[] = " Do not specify a file name that has not yet been saved";
const char disk_line[] = "TERMINAL ERROR: Is there adequate DISK space ??";
const char disk_end[] = "Write error in *.pro file ";

using profile_file = in_fresh_folder;

// The damage notice comes in two parts, one on the screen's error line and one on the terminal,
// and the program ends with status 1. A read that merely returned an error would fail all three
// checks.
void expect_damaged(const seen_messages& seen) {
    EXPECT_TRUE(shows(seen.error_line, damaged_line));
    EXPECT_TRUE(shows(seen.terminal, damaged_end));
    EXPECT_EQ(seen.status, 1);
}

// The name has to be set first, because read_profile takes no argument and builds the file name
// from profile_name.
void read_john() {
    std::strcpy(profile_name, "JOHN");
    read_profile();
}

TEST_F(profile_file, NewProfileWrittenAtOnce) {
    std::memset(profile_rec.bytes, 0xAB, profile_size); // nothing of this may survive
    new_profile();
    // The check word of a new profile stays 0 until it is saved. write_profile puts it in, which
    // is why the file expected below holds 5F 01 at offset 29504 although new_profile left zeros
    // there.
    EXPECT_EQ(check_word(profile_rec), 0);
    std::strcpy(profile_name, "JOHN");
    day_scores = 77;
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(day_scores, 0);
    EXPECT_STREQ(profile_path, "JOHN.PRO");

    // The expected file is built from literal offsets instead of the record's setters, so a setter
    // with a wrong offset cannot agree with itself. Every byte not set below must be 0, which also
    // shows that none of the 0xAB filling was left.
    bytes expected(profile_size, 0);
    // The double 3.14, low byte first.
    const uint8_t pi[] = {0x1F, 0x85, 0xEB, 0x51, 0xB8, 0x1E, 0x09, 0x40};
    std::memcpy(&expected[29492], pi, sizeof pi);
    const int pitches[] = {220, 247, 277, 294, 330, 370, 415, 440,
                           494, 554, 587, 659, 740, 831, 880};
    // The tune is a run of 16-bit words, low byte first: a 1 at 822, then 15 pairs of pitch and
    // the number 15, four bytes a pair. For i = 7 the pitch 440 is 0x01B8, so 852 holds B8, 853
    // holds 01 and 854 holds 15; the high byte at 855 stays 0.
    expected[822] = 1;
    for (int i = 0; i < 15; i++) {
        expected[824 + 4 * i] = static_cast<uint8_t>(pitches[i] & 0xFF);
        expected[825 + 4 * i] = static_cast<uint8_t>(pitches[i] >> 8);
        expected[826 + 4 * i] = 15;
    }
    expected[29504] = 0x5F;
    expected[29505] = 0x01;
    // Checks the hand-built expectation itself before the file is compared with it: the words 1,
    // 220, 15, 247, 15.
    const uint8_t tune_start[] = {0x01, 0x00, 0xDC, 0x00, 0x0F, 0x00, 0xF7, 0x00, 0x0F, 0x00};
    EXPECT_EQ(0, std::memcmp(&expected[822], tune_start, sizeof tune_start));

    EXPECT_EQ(read_bytes("JOHN.PRO"), expected);
    // The save leaves no temporary file, and no lock file either, since this profile was not read
    // by its name.
    EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"JOHN.PRO"});
}

TEST_F(profile_file, ReadsWhatWasWritten) {
    bytes stored = sample_profile(3);
    write_bytes("JOHN.PRO", stored);
    std::strcpy(profile_name, "JOHN");
    // A value other than 0, so that the reset by a successful read can be seen.
    day_scores = 5;
    EXPECT_EQ(read_profile(), 0);
    EXPECT_EQ(day_scores, 0);
    EXPECT_EQ(record_bytes(profile_rec), stored);
    set_custom_pi(profile_rec, 3.0);
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(read_profile(), 0);
    EXPECT_EQ(custom_pi(profile_rec), 3.0);
}

// A missing file is an ordinary result, -1, and not the end of the program as a damaged one is.
// The record and day_scores must both come through untouched, so the caller can go on with what it
// had.
TEST_F(profile_file, MissingFileChangesNothing) {
    std::memset(profile_rec.bytes, 0x5A, profile_size);
    bytes before = record_bytes(profile_rec);
    std::strcpy(profile_name, "NOSUCH");
    day_scores = 9;
    EXPECT_EQ(read_profile(), -1);
    EXPECT_EQ(record_bytes(profile_rec), before);
    EXPECT_EQ(day_scores, 9);
    EXPECT_EQ(dos_file_opens("NOSUCH.PRO"), -1);
}

TEST_F(profile_file, CheckWordDecides) {
    // The word is good only as 0x015F stored low byte first. The refused cases are the low byte
    // off by one, the high byte missing, the two bytes swapped, and a word of zeros.
    struct {
        uint8_t low, high;
        int loads;
    } cases[] = {{0x5F, 0x01, 1}, {0x5E, 0x01, 0}, {0x5F, 0x00, 0}, {0x01, 0x5F, 0}, {0, 0, 0}};
    for (auto& c : cases) {
        bytes stored = sample_profile(1);
        stored[29504] = c.low;
        stored[29505] = c.high;
        seen_messages seen = run_to_end([&] { write_bytes("JOHN.PRO", stored); }, read_john);
        if (c.loads) {
            // Status -1 stands for an operation that returned without ending the program.
            EXPECT_EQ(seen.status, -1) << "the program ended";
            EXPECT_EQ(record_bytes(profile_rec), stored);
        } else {
            expect_damaged(seen);
        }
    }
}

TEST_F(profile_file, ShortFileIsDamagedWhateverTheRecordHeld) {
    // A file of 29000 bytes stops before the check word at 29504, so reading it leaves the old
    // word in memory. A test of that word alone would accept the file; the length has to count as
    // well.
    for (size_t length : {size_t(0), size_t(1), size_t(29000), size_t(profile_size - 1)}) {
        bytes stored = sample_profile(2);
        stored.resize(length);
        auto prepare = [&] {
            write_bytes("JOHN.PRO", stored);
            // The record in memory still holds a good check word from before.
            std::memset(profile_rec.bytes, 0, profile_size);
            set_check_word(profile_rec, profile_check);
        };
        expect_damaged(run_to_end(prepare, read_john));
    }
}

TEST_F(profile_file, LongFileLoadsAndTheNextSaveCutsIt) {
    bytes stored = sample_profile(4);
    bytes longer = stored;
    longer.insert(longer.end(), 1000, 0xEE);
    write_bytes("JOHN.PRO", longer);
    std::strcpy(profile_name, "JOHN");
    EXPECT_EQ(read_profile(), 0);
    EXPECT_EQ(record_bytes(profile_rec), stored);
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(read_bytes("JOHN.PRO"), stored);
}

TEST_F(profile_file, ReadErrorEndsTheProgram) {
    auto prepare = [&] {
        write_bytes("JOHN.PRO", sample_profile(5));
        fake_files_reset();
    };
    // The fault is set here and not in prepare, which writes the file and then resets the fakes.
    // Set any earlier, it would be cleared by that reset before the profile is read.
    auto operation = [] {
        fake_fail_next_read();
        read_john();
    };
    seen_messages seen = run_to_end(prepare, operation);
    EXPECT_TRUE(shows(seen.terminal, "TERMINAL ERROR: Cannot Read *.pro  file"));
    EXPECT_EQ(seen.status, 1);
}

TEST_F(profile_file, UpperCaseFileFoundForLowerCaseName) {
    bytes stored = sample_profile(6);
    write_bytes("JOHN.PRO", stored);
    EXPECT_EQ(read_named_profile("john"), 0);
    EXPECT_STREQ(profile_name, "john");
    EXPECT_EQ(record_bytes(profile_rec), stored);
    EXPECT_EQ(write_profile(), 0);
    // Read by its name, the profile is locked for the session, under its
    // DOS name.
    EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{".JOHN.PRO.lock", "JOHN.PRO"}));
}

TEST_F(profile_file, LowerCaseFileFoundAndKeptUnderItsName) {
    bytes stored = sample_profile(7);
    write_bytes("john.pro", stored);
    EXPECT_EQ(dos_file_opens("JOHN.PRO"), 0);
    EXPECT_EQ(read_named_profile("JOHN"), 0);
    EXPECT_EQ(record_bytes(profile_rec), stored);
    // Changes the record, so that the comparison at the end fails if the save did not reach
    // john.pro.
    set_module_mark(profile_rec, 5, 9);
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{".JOHN.PRO.lock", "john.pro"}));
    EXPECT_EQ(read_bytes("john.pro"), record_bytes(profile_rec));
}

TEST_F(profile_file, NewFileIsUpperCaseAndCutToEightCharacters) {
    new_profile();
    std::strcpy(profile_name, "johnathan_smith");
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"JOHNATHA.PRO"});
    struct stat st;
    ASSERT_EQ(stat("JOHNATHA.PRO", &st), 0);
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the new file gets 0644, with 077 it gets 0600.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0644u & ~mask);
}

// A save rewrites the profile: the file keeps the permissions it had, as a
// file emptied and written again does.
TEST_F(profile_file, SaveKeepsThePermissionsOfTheFile) {
    // chmod sets these modes exactly, whatever the umask. A save that simply created a new file
    // with 0644 would fail on each of them.
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664), mode_t(0604)}) {
        write_bytes("JOHN.PRO", sample_profile(11));
        ASSERT_EQ(chmod("JOHN.PRO", mode), 0);
        std::strcpy(profile_name, "JOHN");
        ASSERT_EQ(read_profile(), 0);
        EXPECT_EQ(write_profile(), 0);
        struct stat st;
        ASSERT_EQ(stat("JOHN.PRO", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
    }
}

TEST_F(profile_file, RefusedNamesCannotBeOpened) {
    // Each refused name has a good profile where the name would lead if it
    // were taken as a path or cut to size.
    bytes stored = sample_profile(8);
    fs::create_directory("a");
    write_bytes("a/b.PRO", stored);
    write_bytes("a/B.PRO", stored);
    write_bytes(parent / "X.PRO", stored);
    write_bytes("ABCDEFGH.PRO", stored);
    write_bytes("A*.PRO", stored);
    // A name longer than the name screen takes would be cut to ABCDEFGH on
    // disk and share that student's file.
    for (const char* name : {"a/b", "../x", "../X", "abcdefghi", "abcdefghijklmnopq",
                             "abcdefghijklmnopqr", "a*", "/tmp/x", ""}) {
        std::strcpy(profile_name, "SOMETHING");
        EXPECT_EQ(read_named_profile(name), -1) << name;
    }
    // 8 characters is the longest name, the file's own.
    EXPECT_EQ(read_named_profile("abcdefgh"), 0);
    // The same ABCDEFGH.PRO loads here, so the longer names above were refused for their length
    // and not for a bad file.
    EXPECT_EQ(record_bytes(profile_rec), stored);
}

TEST_F(profile_file, SavingUnderARefusedNameEndsTheProgram) {
    // The folder exists so that a/b.PRO could really be created if the name were taken as a path;
    // it must still be empty at the end. The name goes straight into profile_name, past the
    // refusal in read_named_profile, so write_profile has to refuse it itself.
    fs::create_directory("a");
    seen_messages seen = run_to_end(
        [] {
            new_profile();
            std::strcpy(profile_name, "a/b");
        },
        [] { write_profile(); });
    EXPECT_TRUE(shows(seen.error_line, open_line));
    EXPECT_TRUE(shows(seen.terminal, open_end));
    EXPECT_EQ(seen.status, 1);
    EXPECT_TRUE(fs::is_empty("a"));
}

// A save that fails leaves the old profile byte for byte and no temporary file.
class failed_save : public in_fresh_folder {
  protected:
    bytes old_file = sample_profile(9);
    // Returns the preparation for run_to_end. It only stores the fault; save sets it off just
    // before write_profile, so that writing the old file here cannot use it up. The record is
    // filled with 0x11 so that any part of it reaching JOHN.PRO would differ from the old file.
    std::function<void()> prepare_with(std::function<void()> fault) {
        return [this, fault] {
            write_bytes("JOHN.PRO", old_file);
            std::strcpy(profile_name, "JOHN");
            std::memset(profile_rec.bytes, 0x11, profile_size);
            fake_files_reset();
            fault_ = fault;
        };
    }
    void save() {
        fault_();
        write_profile();
    }
    void expect_old_file_only() {
        EXPECT_EQ(read_bytes("JOHN.PRO"), old_file);
        EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"JOHN.PRO"});
    }
    // Filled by the function from prepare_with, which must run before save: calling an empty
    // std::function throws.
    std::function<void()> fault_;
};

TEST_F(failed_save, WriteFailsPartWay) {
    // The failure points run from the very start of the write to one byte short of the whole
    // record.
    for (int after : {0, 1, 10000, profile_size - 1}) {
        seen_messages seen =
            run_to_end(prepare_with([after] { fake_fail_next_write(after); }), [this] { save(); });
        EXPECT_TRUE(shows(seen.error_line, disk_line)) << after;
        EXPECT_TRUE(shows(seen.terminal, disk_end)) << after;
        EXPECT_EQ(seen.status, 1);
        expect_old_file_only();
    }
}

TEST_F(profile_file, InjectedFailureHitsOnlyTheNextSave) {
    write_bytes("JOHN.PRO", sample_profile(10));
    std::strcpy(profile_name, "JOHN");
    fake_fail_next_write(100);
    fake_key(10000000, ' ');
    // fake_exit is an exception in place of a real exit, so the test goes on in the same process
    // and can save again. That second save must succeed with no reset of the fakes in between.
    EXPECT_THROW(write_profile(), fake_exit);
    new_profile();
    EXPECT_EQ(write_profile(), 0);
    EXPECT_EQ(read_bytes("JOHN.PRO"), record_bytes(profile_rec));
}

TEST_F(profile_file, WorkingCopy) {
    // The pattern repeats every 251 bytes and not every 256, so a block copied to the wrong place
    // by a multiple of 256 shows: offset 0 holds 0, offset 256 holds 5.
    for (int i = 0; i < profile_size; i++)
        profile_rec.bytes[i] = static_cast<uint8_t>(i % 251);
    std::memset(work_rec.bytes, 0, profile_size);
    copy_to_work();
    EXPECT_EQ(record_bytes(work_rec), record_bytes(profile_rec));
    set_student_name(work_rec, "Ann");
    // The first and last bytes are changed as well as the name, so a copy back that stops short at
    // either end is caught. The records must differ until copy_from_work, which shows that edits
    // to the working copy do not reach the profile by themselves.
    work_rec.bytes[0] = 0x99;
    work_rec.bytes[profile_size - 1] = 0x98;
    EXPECT_NE(record_bytes(work_rec), record_bytes(profile_rec));
    copy_from_work();
    EXPECT_EQ(record_bytes(profile_rec), record_bytes(work_rec));
    EXPECT_STREQ(student_name(profile_rec).text, "Ann");
    EXPECT_EQ(profile_rec.bytes[profile_size - 1], 0x98);
}

} // namespace
