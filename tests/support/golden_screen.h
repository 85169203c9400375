// Whole screens compared with golden files that a reader can open. A golden
// file shows the screen as a person sees it (each cell's glyph, code page 437
// in UTF-8, a row ending in "|" so trailing blanks are visible), then the
// same cells as one letter per attribute, the legend that names each letter's
// attribute and the colour roles that hold it now, and the cursor:
//
//   # the hand-over notice for module 123
//   text:
//    Tavorin Sums ...                                                      |
//   ... 25 rows
//   attributes:
//   AAAAAAAAAAAAAAAAAAAAAAAAAABBBBBBBB...
//   ... 25 rows
//   roles:
//   A 7F col_7f col_7f_2
//   B 1E col_1e_2 col_1e
//   cursor: 24 77
//
// Letters are given in the order the attributes first appear, row by row, so
// the same screen always gives the same file. The first line ("# ...") says
// what the screen is; it is the test's own and is not compared.
//
// expect_golden_screen("menu/golden/first_paint.txt", "...") compares the
// screen that video_ptr shows with the file under tests/. On a difference it
// fails with the rows that differ and writes the screen it saw beside the
// build (golden-actual/<same path>). With TV_UPDATE_GOLDEN=1 in the
// environment it writes the file instead, for a new or a deliberately changed
// screen; read the new file before committing it.
#pragma once

#include "pc/fake/pc_fake.h"
#include "pc/pc_parts.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if !defined(TV_TESTS_DIR) || !defined(TV_BUILD_DIR)
#error "TV_TESTS_DIR names the tests folder of the source tree, TV_BUILD_DIR the build's"
#endif

namespace golden {

inline const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The letter of the k-th attribute: A..Z, a..z, 0..9, then (a screen of many
// colours, such as the monitor grid) the Latin letters from U+00C0 on, so
// that every one of the 256 attributes has a letter of its own.
inline std::string letter(size_t k) {
    if (k < sizeof letters - 1) return std::string(1, letters[k]);
    unsigned code = 0xC0 + static_cast<unsigned>(k - (sizeof letters - 1));
    char utf8[3] = {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F)),
                    0};
    return utf8;
}

// The attributes and the legend of a golden file, from each cell's
// attribute, row by row in rows of `cols`; -1 stands for colours that are no
// PC attribute, shown as "--". An attribute's roles are named in the order of
// the screen kit's colour_role_table.
inline std::string attributes_and_legend(const std::vector<int>& attributes, int cols) {
    std::vector<int> seen;
    std::string out = "attributes:\n";
    for (size_t i = 0; i < attributes.size(); i++) {
        size_t k = 0;
        while (k < seen.size() && seen[k] != attributes[i])
            k++;
        if (k == seen.size()) seen.push_back(attributes[i]);
        out += letter(k);
        if ((i + 1) % static_cast<size_t>(cols) == 0) out += "\n";
    }
    out += "roles:\n";
    for (size_t k = 0; k < seen.size(); k++) {
        if (seen[k] < 0) {
            out += letter(k) + " --\n";
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(seen[k]) & 0xFF);
        out += letter(k) + " " + hex;
        for (const colour_role& role : colour_role_table)
            if (*role.role >> 8 == seen[k]) out += std::string(" ") + role.name;
        out += "\n";
    }
    return out;
}

// The screen as the text of a golden file, without its first line.
inline std::string dump(const uint16_t* cells, int cursor_row, int cursor_col) {
    std::string out = "text:\n";
    std::vector<int> attributes;
    for (int r = 0; r < screen_rows; r++) {
        for (int c = 0; c < screen_cols; c++) {
            uint16_t cell = cells[r * screen_cols + c];
            char utf8[4];
            int n = cp437_to_utf8(static_cast<uint8_t>(cell & 0xFF), utf8);
            out.append(utf8, static_cast<size_t>(n));
            attributes.push_back(cell >> 8);
        }
        out += "|\n";
    }
    out += attributes_and_legend(attributes, screen_cols);
    out += "cursor: " + std::to_string(cursor_row) + " " + std::to_string(cursor_col) + "\n";
    return out;
}

// Writes a golden file: the line that says what the screen is, then its text.
inline void write_file(const std::filesystem::path& file, const std::string& what,
                       const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "# " << what << "\n" << text;
}

// A golden file's text without its first line; false if there is no file.
inline bool read_file(const std::filesystem::path& file, std::string* text) {
    std::ifstream in(file, std::ios::binary);
    if (!in.good()) return false;
    std::string heading;
    std::getline(in, heading);
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Where a screen that differs from its golden file is written, beside the build.
inline std::filesystem::path seen_path(const std::string& path) {
    return std::filesystem::path(TV_BUILD_DIR) / "golden-actual" / path;
}

inline std::string current_dump() {
    int16_t row, col;
    bios_get_cursor(&row, &col);
    return dump(shown_video(), row, col);
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The rows that differ, each as "expected" and "actual", at most `most`.
inline std::string differences(const std::string& expected, const std::string& actual,
                               size_t most = 12) {
    std::vector<std::string> e = lines_of(expected), a = lines_of(actual);
    std::string out;
    size_t shown = 0;
    for (size_t i = 0; i < std::max(e.size(), a.size()) && shown < most; i++) {
        const std::string none = "(no line)";
        const std::string& el = i < e.size() ? e[i] : none;
        const std::string& al = i < a.size() ? a[i] : none;
        if (el == al) continue;
        out +=
            "line " + std::to_string(i + 2) + "\n  expected: " + el + "\n  actual:   " + al + "\n";
        shown++;
    }
    return out;
}

} // namespace golden

// Compares the screen with tests/<path>; see the opening of this file.
inline void expect_golden_screen(const std::string& path, const std::string& what) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(TV_TESTS_DIR) / path;
    const std::string actual = golden::current_dump();
    const char* update = std::getenv("TV_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        golden::write_file(file, what, actual);
        return;
    }
    std::string expected;
    ASSERT_TRUE(golden::read_file(file, &expected))
        << "no golden screen " << file
        << " (TV_UPDATE_GOLDEN=1 writes it; read it before committing)";
    if (expected == actual) return;
    const fs::path seen = golden::seen_path(path);
    golden::write_file(seen, what, actual);
    ADD_FAILURE() << "screen differs from " << file << " (" << what << "); the screen seen is in "
                  << seen << "\n"
                  << golden::differences(expected, actual);
}
