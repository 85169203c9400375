// Whole screens of the terminal compared with golden files, in the same form
// as the screens of the test double (tests/support/golden_screen.h): each
// cell's glyph as the pane shows it, then one letter per attribute, read back
// from the cell's colours in the bright scheme, the legend that names each
// attribute's colour roles, and the cursor ("hidden" when the terminal hides
// it). A cell whose colours are not two of the 16 the scheme uses shows as
// attribute "--".
//
// expect_terminal_golden(screen, "messages/golden/help_page_1.txt", "...")
// waits, with the usual generous timeout, until the pane shows what the file
// holds, so that a screen of the test double's golden files is also the
// terminal's; only the role names of the legend are left out of the
// comparison, since the roles a theme moves may name other attributes at
// the moment the test double's screen was taken. On a timeout it fails with
// the rows that differ and writes the screen it saw beside the build
// (golden-actual/<same path>). With TV_UPDATE_GOLDEN=1 it writes a file of
// its own folder, terminal/golden/, from the screen once that has stood
// still (a golden file of the test double's is only compared); read the new
// file before committing it.
#pragma once

#include "tmux_screen.h"

#include "../support/golden_screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace terminal_golden {

// A terminal colour of the 16 back to its PC colour; -1 for any other. The
// two orders differ only by red and blue changing places, so the mapping
// that leads to the terminal also leads back.
inline int pc_colour(tmux_colour c) {
    if (c.kind != colour_index || c.value < 0 || c.value > 15) return -1;
    return ansi_colour(c.value);
}

// The PC attribute that a cell's colours show, or -1.
inline int cell_attribute(const tmux_cell& cell) {
    int fg = pc_colour(cell.fg), bg = pc_colour(cell.bg);
    if (fg < 0 || bg < 0) return -1;
    return fg | bg << 4;
}

// The roles' values as the display of the pane sets them up: a VGA with
// bright backgrounds.
inline void set_up_roles() {
    fake_reset();
    fake_set_video(3, adapter_vga, 0x20);
    display_setup();
}

// The capture as the text of a golden file, without its first line.
inline std::string dump(const tmux_capture& c, const std::string& cursor) {
    set_up_roles();
    std::string out = "text:\n";
    std::vector<int> attributes;
    for (int r = 0; r < c.rows; r++) {
        for (int col = 0; col < c.cols; col++) {
            out += c.at(r, col).glyph;
            attributes.push_back(cell_attribute(c.at(r, col)));
        }
        out += "|\n";
    }
    out += golden::attributes_and_legend(attributes, c.cols);
    out += "cursor: " + cursor + "\n";
    return out;
}

// What the pane shows now, as a golden file's text.
inline std::string current_dump(tmux_screen& on) {
    tmux_capture c = on.capture();
    std::string cursor = "hidden";
    if (on.format("#{cursor_flag}") == "1") {
        int col, row;
        on.cursor(&col, &row);
        cursor = std::to_string(row) + " " + std::to_string(col);
    }
    return dump(c, cursor);
}

// A golden file's text with the role names of its legend left out.
inline std::string without_role_names(const std::string& text) {
    std::string out;
    bool in_roles = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line == "roles:")
            in_roles = true;
        else if (line.rfind("cursor:", 0) == 0)
            in_roles = false;
        else if (in_roles && line.size() > 4)
            line = line.substr(0, line.find(' ', line.find(' ') + 1));
        out += line + "\n";
    }
    return out;
}

} // namespace terminal_golden

inline void expect_terminal_golden(tmux_screen& on, const std::string& path,
                                   const std::string& what, int timeout_ms = tmux_timeout_ms) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(TV_TESTS_DIR) / path;
    const char* update = std::getenv("TV_UPDATE_GOLDEN");
    if (update && std::string(update) == "1" && path.rfind("terminal/golden/", 0) == 0) {
        // Written once two readings a while apart agree.
        std::string last = terminal_golden::current_dump(on), now;
        for (long long end = tmux_now_ms() + timeout_ms; tmux_now_ms() < end; last = now) {
            for (int i = 0; i < 5; i++)
                tmux_poll_pause();
            now = terminal_golden::current_dump(on);
            if (now == last) break;
        }
        golden::write_file(file, what, last);
        return;
    }
    std::string expected;
    ASSERT_TRUE(golden::read_file(file, &expected))
        << "no golden screen " << file
        << " (TV_UPDATE_GOLDEN=1 writes it; read it before committing)";
    std::string actual;
    long long end = tmux_now_ms() + timeout_ms;
    for (;;) {
        actual = terminal_golden::current_dump(on);
        if (terminal_golden::without_role_names(actual) ==
            terminal_golden::without_role_names(expected))
            return;
        if (tmux_now_ms() > end) break;
        tmux_poll_pause();
    }
    const fs::path seen = golden::seen_path(path);
    golden::write_file(seen, what, actual);
    ADD_FAILURE() << "the terminal differs from " << file << " (" << what
                  << "); the screen seen is in " << seen << "\n"
                  << golden::differences(terminal_golden::without_role_names(expected),
                                         terminal_golden::without_role_names(actual));
}
