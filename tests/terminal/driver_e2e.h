// The driver's end-to-end fixture: one run of tv_sums in tmux at 80x25 with a
// bin folder of its own (a copy of tv_sums and, when installed, the recording
// sibling under the three names), a folder of records and a fresh folder of
// profiles; and the helpers that read what the screen shows: the warning box,
// the main menu's label, the glyphs and colours of a screen painted on the
// test double, a whole screen compared, a process's state.
#pragma once

#include "tmux_screen.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include "../support/profile_fixture.h"
#include "../support/screen_rows.h"
#include "../support/temp_folder.h"
#include "../support/text_parts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

inline std::vector<std::string> read_lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Waits until test() holds; false on timeout.
template <class Test> bool wait_until(Test test, int timeout_ms = tmux_timeout_ms) {
    long long end = tmux_now_ms() + timeout_ms;
    while (!test()) {
        if (tmux_now_ms() > end) return false;
        tmux_poll_pause();
    }
    return true;
}

// No temporary file of a save of JOHN.PRO is left in the folder
// (.JOHN.PRO.<pid>.<n>.tmp); the session's lock file, .JOHN.PRO.lock, stays
// by design.
inline void expect_no_save_temporary(const fs::path& folder) {
    for (auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name == ".JOHN.PRO.lock") continue;
        EXPECT_EQ(name.find(".JOHN.PRO."), std::string::npos) << entry.path();
    }
}

// Every cell the same, glyph, colours and attributes.
inline bool same_cells(const tmux_capture& a, const tmux_capture& b) {
    if (a.rows != b.rows || a.cols != b.cols) return false;
    for (size_t i = 0; i < a.cells.size(); i++)
        if (cell_name(a.cells[i]) != cell_name(b.cells[i])) return false;
    return true;
}

// The state letter of /proc/<pid>/stat ('T' stopped, 'Z' ended and not yet
// reaped), or '?' when the process is gone.
inline char process_state(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t paren = text.rfind(')');
    return paren != std::string::npos && paren + 2 < text.size() ? text[paren + 2] : '?';
}

// The profile stored in a file, as a record; a file that is not one whole
// record fails the test, and what it lacks reads as zeros.
inline profile_record stored_record(const fs::path& file) {
    bytes data = read_bytes(file);
    EXPECT_EQ(data.size(), static_cast<size_t>(profile_size)) << file;
    profile_record r;
    std::memset(r.bytes, 0, sizeof r.bytes);
    std::memcpy(r.bytes, data.data(), data.size() < sizeof r.bytes ? data.size() : sizeof r.bytes);
    return r;
}

// The row of the work area that holds "a x b =", read back as its two factors.
inline bool read_product(const tmux_capture& c, long* a, long* b) {
    static const std::regex product(R"((\d+) x (\d+) =)");
    for (int row = 5; row <= 18; row++) {
        std::string text = c.row_text(row);
        std::smatch m;
        if (std::regex_search(text, m, product)) {
            *a = std::stol(m[1]);
            *b = std::stol(m[2]);
            return true;
        }
    }
    return false;
}

// Waits for the problem "What comes after n?" of module 2 and reads n; -1
// when it did not come.
inline long wait_for_what_comes_after(tmux_screen& on) {
    static const std::regex after(R"(What comes after (\d+)\?)");
    long n = -1;
    on.wait_for([&](const tmux_capture& c) {
        for (int row = 5; row <= 18; row++) {
            std::string text = c.row_text(row);
            std::smatch m;
            if (std::regex_search(text, m, after)) {
                n = std::stol(m[1]);
                return true;
            }
        }
        return false;
    });
    return n;
}

// Bracketed paste turned on and off, and which of the two the pane received
// last in output (empty: neither).
const std::string paste_mode_on = "\x1b[?2004h";
const std::string paste_mode_off = "\x1b[?2004l";
inline std::string paste_mode_at_end(const std::string& output) {
    size_t on = output.rfind(paste_mode_on), off = output.rfind(paste_mode_off);
    if (on == std::string::npos && off == std::string::npos) return "";
    if (on == std::string::npos) return paste_mode_off;
    if (off == std::string::npos) return paste_mode_on;
    return on > off ? paste_mode_on : paste_mode_off;
}

// The warning box lines, each centred on column 39.
inline bool box_shows(const tmux_capture& c, const std::string& line1, const std::string& line2) {
    int n1 = static_cast<int>(line1.size()), n2 = static_cast<int>(line2.size());
    return row_text(c, 12, 39 - n1 / 2, n1) == line1 && row_text(c, 14, 39 - n2 / 2, n2) == line2 &&
           row_text(c, 10, 19, 43) == "             N O T I C E  ! !              ";
}

// The rows of a capture whose glyphs differ from the PC cells (code page 437),
// as "row N: shown | wanted"; empty when every glyph is the same.
inline std::string glyph_differences(const tmux_capture& c, const uint16_t* cells) {
    std::string out;
    for (int r = 0; r < screen_rows; r++) {
        std::string shown = row_text(c, r, 0, screen_cols), wanted;
        for (int col = 0; col < screen_cols; col++) {
            char utf8[4];
            int n = cp437_to_utf8(static_cast<uint8_t>(cells[r * screen_cols + col] & 0xFF), utf8);
            wanted.append(utf8, static_cast<size_t>(n));
        }
        if (shown != wanted)
            out += "row " + std::to_string(r) + ": " + shown + " | " + wanted + "\n";
    }
    return out;
}

// The rows of a capture whose glyphs differ from the text part of a golden
// screen file under tests/ ("driver/golden/hand_over_notice.txt"), as "row N:
// shown | wanted"; empty when all 25 rows are the same.
inline std::string golden_text_differences(const tmux_capture& c, const std::string& golden) {
    std::vector<std::string> lines = read_lines(fs::path(TV_TESTS_DIR) / golden);
    size_t first = 0;
    while (first < lines.size() && lines[first] != "text:")
        first++;
    if (first + screen_rows >= lines.size()) return "no text in " + golden + "\n";
    std::string out;
    for (int r = 0; r < screen_rows; r++) {
        std::string wanted = lines[first + 1 + r];
        if (!wanted.empty() && wanted.back() == '|') wanted.pop_back();
        std::string shown = c.row_text(r);
        if (shown != wanted)
            out += "row " + std::to_string(r) + ": " + shown + " | " + wanted + "\n";
    }
    return out;
}

// A cell of the capture in the bright scheme's colours of a PC attribute.
inline bool cell_in_colours(const tmux_capture& c, int row, int col, uint8_t attribute) {
    return c.at(row, col).fg == tmux_colour{colour_index, ansi_colour(attribute & 15)} &&
           c.at(row, col).bg == tmux_colour{colour_index, ansi_colour(attribute >> 4)};
}

// The main menu's label on the title bar, columns 62..76: "Group  #" with the
// highlighted group's number, or "Module #" with the highlighted module's.
inline std::string menu_label(const char* what, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%7d", what, number);
    return text;
}
inline bool label_shows(const tmux_capture& c, const std::string& label) {
    return row_text(c, 0, 62, 15) == label;
}
// The main menu, waiting in its group list with group highlighted.
inline bool menu_shows(const tmux_capture& c, int group) {
    return label_shows(c, menu_label("Group  #", group)) &&
           row_text(c, 1, 48, 28) == "Modules in Highlighted Group";
}

// A profile with one set in the history, a pre-program of one set and a
// tune: the one the test double's screens of the utilities are taken with.
inline bytes utilities_profile() {
    return changed_profile([](profile_record& r) {
        add_history(r, {123, 4, 1, 20261230.0, 1705.0, 80.0});
        set_tune_100(r, 0, 1);
        for (int k = 1; k <= 15; k++) {
            set_tune_100(r, 2 * k - 1, static_cast<int16_t>(200 + 20 * k));
            set_tune_100(r, 2 * k, 15);
        }
        set_pre_program(r, 1, 5);
        set_pre_program(r, 2, 4);
    });
}

// The main menu in its group list, group highlighted.
inline void expect_menu_on(tmux_screen& screen, int group) {
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return menu_shows(c, group); }))
        << screen.screen_text();
}

// The main menu's label: "Group  #" or "Module #" and the number.
inline void expect_label_on(tmux_screen& screen, const char* what, int number) {
    std::string label = menu_label(what, number);
    ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) { return label_shows(c, label); }))
        << label << "\n"
        << screen.screen_text();
}

// The title screen, passed with the space bar: once the version page shows,
// one space for each of its four pauses (the version page, the two in the
// reveal, the greeting), which take them in turn.
inline void pass_title(tmux_screen& on) {
    ASSERT_TRUE(on.wait_for([](const tmux_capture& c) {
        return c.row_text(21).find("Tavorin Sums  - tm      Version 2.2") != std::string::npos;
    })) << on.screen_text();
    on.send_keys({"Space", "Space", "Space", "Space"});
}

// Page `page` (1..19) of the lifetime scores, waiting for its key: its first
// module number on row 4 and the prompt on the title bar.
inline bool score_page_shows(const tmux_capture& c, int page) {
    char number[16];
    std::snprintf(number, sizeof number, "%6d", 20 * (page - 1) + 1);
    return row_text(c, 4, 1, 6) == number && row_text(c, 0, 62, 14) == "Hit Any Key  :";
}

// From tv_sums' menu on group 20, utility 387 opened, up to its first page.
inline void open_life_scores_from_group_20(tmux_screen& one) {
    expect_menu_on(one, 20);
    one.send_keys({"Enter"});
    expect_label_on(one, "Module #", 381);
    for (int i = 0; i < 6; i++)
        one.send_keys({"Down"});
    expect_label_on(one, "Module #", 387);
    one.send_keys({"Enter"});
    ASSERT_TRUE(one.wait_for_text("Hit Any Key")) << one.screen_text();
}

// From the end of a drill's set, M back to tv_sums' menu on the drill's
// group, then to group 20 and utility 387, up to its first page.
inline void open_life_scores(tmux_screen& one, int group) {
    one.send_keys({"m"});
    expect_menu_on(one, group);
    for (int i = group; i < 20; i++)
        one.send_keys({"Down"});
    ASSERT_NO_FATAL_FAILURE(open_life_scores_from_group_20(one));
}

// From the first page of the lifetime scores, Space page by page up to page
// `last`, waiting for each.
inline void turn_to_score_page(tmux_screen& on, int last) {
    for (int page = 2; page <= last; page++) {
        on.send_keys({"Space"});
        ASSERT_TRUE(on.wait_for([&](const tmux_capture& c) { return score_page_shows(c, page); }))
            << page << "\n"
            << on.screen_text();
    }
}

// The row of a module on its page of the lifetime scores: its number in
// columns 1..6, its right and wrong answers in columns 45..50 and 53..58.
inline void expect_life_scores_row(const tmux_capture& c, int module, const std::string& right,
                                   const std::string& wrong) {
    int row = 4 + (module - 1) % 20;
    char number[16];
    std::snprintf(number, sizeof number, "%6d", module);
    EXPECT_EQ(row_text(c, row, 1, 6), number) << c.row_text(row);
    EXPECT_EQ(row_text(c, row, 45, 6), right) << c.row_text(row);
    EXPECT_EQ(row_text(c, row, 53, 6), wrong) << c.row_text(row);
}

// tv_sums' menu on group 1, then F10: tv_sums ends, with 0.
inline void quit_from_menu(tmux_screen& on) {
    expect_menu_on(on, 1);
    on.send_keys({"F10"});
    EXPECT_EQ(on.wait_exit(), 0);
}

// From page `page` of the lifetime scores, Space through the pages left and
// out of the last, back to tv_sums' menu on group 1, which F10 ends.
inline void leave_life_scores(tmux_screen& on, int page) {
    for (int next = page + 1; next <= 20; next++)
        on.send_keys({"Space"});
    ASSERT_NO_FATAL_FAILURE(quit_from_menu(on));
}

// F10 in a drill: the program ends with 0; what it saved, the profile of the
// screen's folder.
inline bytes quit_drill(tmux_screen& one) {
    one.send_keys({"F10"});
    EXPECT_EQ(one.wait_exit(), 0);
    return read_bytes(fs::path(one.folder()) / "JOHN.PRO");
}

// A module's lifetime counts of right and wrong answers in a stored profile.
inline void expect_life_counts(const bytes& profile, int16_t module, double right, double wrong) {
    ASSERT_EQ(profile.size(), static_cast<size_t>(profile_size));
    profile_record r;
    std::memcpy(r.bytes, profile.data(), profile_size);
    EXPECT_EQ(life_right(r, module), right) << module;
    EXPECT_EQ(life_wrong(r, module), wrong) << module;
}

// One run: a bin folder with copies of tv_sums and (unless left out) the
// recording sibling under the three names, a record folder, and the screen
// whose folder is the folder of profiles.
class DriverEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tv-driver-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        bin = root / "bin";
        records = root / "records";
        fs::create_directory(bin);
        fs::create_directory(records);
        fs::copy_file(TV_SUMS_PATH, bin / "tv_sums");
        profiles = screen.folder();
        write_bytes(profiles / "JOHN.PRO", fixture_profile());
    }
    void TearDown() override { fs::remove_all(root); }

    void install_siblings() {
        for (const char* name : {"elm_q17.exe", "upr_q17.exe", "hlp_q17.exe"})
            fs::copy_file(TEST_SIBLING_PATH, bin / name);
    }
    // The real module programs beside tv_sums, from the build's folder of
    // programs, where elm_q17.exe stands.
    void install_real_siblings() {
        for (const char* name : {"elm_q17.exe", "upr_q17.exe", "hlp_q17.exe"})
            fs::copy_file(fs::path(ELM_Q17_PATH).parent_path() / name, bin / name);
    }
    // A module program of the bin folder started on a screen as tv_sums
    // starts it, with the profiles of that screen's folder.
    void start_sibling_on(tmux_screen& on, const std::string& program,
                          const std::vector<std::string>& args) {
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}};
        std::vector<std::string> argv = {(bin / program).string()};
        argv.insert(argv.end(), args.begin(), args.end());
        ASSERT_TRUE(on.start(argv, options));
    }
    void start_sibling(const std::string& program, const std::vector<std::string>& args) {
        start_sibling_on(screen, program, args);
    }
    // A drill of upr_q17.exe started on a screen as tv_sums starts it (run
    // code 8888), with the profile given as the screen's JOHN.PRO.
    void start_upper_drill_on(tmux_screen& on, const bytes& profile, int16_t module) {
        write_bytes(fs::path(on.folder()) / "JOHN.PRO", profile);
        ASSERT_NO_FATAL_FAILURE(
            start_sibling_on(on, "upr_q17.exe", {"john", std::to_string(module), "8888", "0"}));
    }

    // Starts tv_sums with the arguments; next is the command line with which
    // the sibling starts tv_sums again (empty: it just ends).
    void start(const std::vector<std::string>& args, const std::string& next = "",
               std::vector<std::pair<std::string, std::string>> env = {}) {
        start_on(screen, args, next, env);
    }
    // The same on a screen of the caller's own.
    void start_on(tmux_screen& on, const std::vector<std::string>& args,
                  const std::string& next = "",
                  std::vector<std::pair<std::string, std::string>> env = {}) {
        std::vector<std::string> argv = {(bin / "tv_sums").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        tmux_options options;
        options.env = {{"PATH", "/usr/bin:/bin"}, {"TV_TEST_RECORD", records.string()}};
        if (!next.empty()) options.env.push_back({"TV_TEST_NEXT", next});
        for (auto& e : env)
            options.env.push_back(e);
        options.record_output = record_output;
        ASSERT_TRUE(on.start(argv, options));
    }

    // tv_sums, past its title, hands module 123 over to the real drill
    // program, which waits in its settings screen.
    void open_drill_settings() {
        fs::copy_file(ELM_Q17_PATH, bin / "elm_q17.exe");
        start({"john", "123"});
        pass_title(screen);
        ASSERT_TRUE(screen.wait_for_text("Skill level (Up and Down to choose):"))
            << screen.screen_text();
    }

    bool wait_for_record(int n, int timeout_ms = tmux_timeout_ms) {
        fs::path file = records / ("run" + std::to_string(n) + ".argv");
        long long end = tmux_now_ms() + timeout_ms;
        while (!fs::exists(file)) {
            if (tmux_now_ms() > end) return false;
            tmux_poll_pause();
        }
        return true;
    }
    std::vector<std::string> record_argv(int n) {
        return read_lines(records / ("run" + std::to_string(n) + ".argv"));
    }

    // The warning box: both lines, then the space bar to end its pause.
    void expect_warning(const std::string& line1, const std::string& line2) {
        ASSERT_TRUE(screen.wait_for([&](const tmux_capture& c) {
            return box_shows(c, line1, line2);
        })) << screen.screen_text();
        screen.send_keys({"Space"});
    }

    void expect_menu(int group) { expect_menu_on(screen, group); }
    void expect_label(const char* what, int number) { expect_label_on(screen, what, number); }

    tmux_screen screen;
    fs::path root, bin, records, profiles;
    bool record_output = false; // the bytes sent to the pane kept in "output"
};
