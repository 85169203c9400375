// Helpers shared by the tests that work on real files: a fresh folder as the
// current directory for each test (inside a parent folder of its own, so a
// test can plant files beside it), and files read and written whole.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using bytes = std::vector<uint8_t>;

// Makes <tmp>/<prefix>XXXXXX/<name>, enters it, and on leaving goes back and
// removes both, whatever the test left in them (read-only folders included).
class temp_folder_test : public ::testing::Test {
  protected:
    void enter_temp_folder(const char* prefix, const char* name) {
        old_cwd = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / prefix).string() + "XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        parent = pattern;
        folder = parent / name;
        fs::create_directory(folder);
        fs::current_path(folder);
    }
    void leave_temp_folder() {
        if (parent.empty()) return;
        fs::current_path(old_cwd);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(parent);
    }
    fs::path old_cwd, parent, folder;
};

inline bytes read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const fs::path& path, const bytes& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}
