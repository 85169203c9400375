// The flushes of a file replaced whole (posix_replace_file): each one the
// replacement needs to survive a crash, in its place, and no other. The new
// file's bytes reach the disk before the rename puts it under the name, and
// the folder after it; nothing more is flushed. The calls are the real ones,
// each flush recorded with what the folder held at that moment.
#include "pc/posix/dos_files_posix.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each flush as "file" or "folder", and what the name held then.
std::vector<std::string> flushes;

std::string contents_of(const char* name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return "(none)";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int recorded_flush_file(int fd) {
    flushes.push_back("file: " + contents_of("JOHN.PRO"));
    return posix_flush_file(fd);
}

int recorded_flush_folder(int folder) {
    flushes.push_back("folder: " + contents_of("JOHN.PRO"));
    return posix_flush_folder(folder);
}

const dos_file_calls recorded_calls = {posix_create, posix_write, posix_read, recorded_flush_file,
                                       recorded_flush_folder};

// A folder of its own, the current one while the test runs.
class FileFlushes : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tv-flushes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        before = fs::current_path();
        fs::current_path(folder);
        flushes.clear();
    }
    void TearDown() override {
        fs::current_path(before);
        fs::remove_all(folder);
    }
    fs::path folder, before;
};

TEST_F(FileFlushes, ANewFileIsFlushedThenTheFolderAfterItHasItsName) {
    ASSERT_EQ(posix_replace_file(&recorded_calls, "JOHN.PRO", "new", 3), 0);
    EXPECT_EQ(contents_of("JOHN.PRO"), "new");
    EXPECT_EQ(flushes, (std::vector<std::string>{"file: (none)", "folder: new"}));
}

TEST_F(FileFlushes, AReplacedFileIsFlushedThenTheFolderOnceAfterTheRename) {
    std::ofstream("JOHN.PRO", std::ios::binary) << "old";
    ASSERT_EQ(posix_replace_file(&recorded_calls, "JOHN.PRO", "new", 3), 0);
    EXPECT_EQ(contents_of("JOHN.PRO"), "new");
    EXPECT_EQ(flushes, (std::vector<std::string>{"file: old", "folder: new"}));
    // The old file is gone from the folder, not left under another name.
    int entries = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(entries, 1);
}

} // namespace
