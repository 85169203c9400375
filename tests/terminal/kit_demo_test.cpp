// kit_demo end to end in tmux: the known screen, cell by cell with colours, in
// the bright, the CGA and the monochrome scheme; every way out puts the
// terminal back; keys arrive as DOS codes; a small terminal is asked to grow, a
// large one shows the screen centred; a terminal without a terminfo entry runs
// on the built-in description; one that cannot show the screen is told what to
// set and gets the display messages;
// a pause and a tone cost next to no processor time.
#include "tmux_screen.h"

#include "demo_screen.h"
#include "pc/fake/pc_fake.h"
#include "pc/pc_parts.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum scheme { scheme_bright, scheme_cga, scheme_mono };

struct expected_screen {
    uint16_t cells[screen_cells];
    int cursor_row, cursor_col;
};

// The demo painted against the test double on the display the terminal stands for.
expected_screen paint_expected(scheme s) {
    fake_reset();
    if (s == scheme_bright) fake_set_video(3, adapter_vga, 0x20);
    if (s == scheme_cga) fake_set_video(3, adapter_cga, 0x20);
    if (s == scheme_mono) fake_set_video(7, adapter_mda, 0x30);
    display_setup();
    demo_paint();
    expected_screen e;
    for (int i = 0; i < screen_cells; i++)
        e.cells[i] = video_ptr[i];
    int16_t row, col;
    bios_get_cursor(&row, &col);
    e.cursor_row = row;
    e.cursor_col = col;
    return e;
}

// The cell a PC cell becomes on the terminal in a scheme.
tmux_cell expected_cell(uint16_t cell, scheme s) {
    tmux_cell t{};
    char utf8[4];
    t.glyph.assign(utf8, static_cast<size_t>(cp437_to_utf8(static_cast<uint8_t>(cell), utf8)));
    int attr = cell >> 8;
    if (s == scheme_mono) {
        t.fg = t.bg = {colour_default, 0};
        t.reverse = (attr & 0x70) == 0x70;
        t.underline = (attr & 0x77) == 0x01;
        t.bold = (attr & 8) != 0;
        t.blink = (attr & 0x80) != 0;
        return t;
    }
    t.fg = {colour_index, ansi_colour(attr & 15)};
    if (s == scheme_bright) {
        t.bg = {colour_index, ansi_colour(attr >> 4)};
    } else {
        t.bg = {colour_index, ansi_colour((attr >> 4) & 7)};
        t.blink = (attr & 0x80) != 0;
    }
    return t;
}

bool same_cell(const tmux_cell& a, const tmux_cell& b) {
    return a.glyph == b.glyph && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold &&
           a.underline == b.underline && a.reverse == b.reverse && a.blink == b.blink;
}

// The differences between a capture and the expected screen at (top, left);
// empty when they match.
std::string differences(const tmux_capture& cap, const expected_screen& e, scheme s, int top,
                        int left) {
    std::string text;
    int count = 0;
    if (cap.rows < top + screen_rows || cap.cols < left + screen_cols) return "pane too small";
    for (int r = 0; r < screen_rows; r++) {
        for (int c = 0; c < screen_cols; c++) {
            tmux_cell want = expected_cell(e.cells[r * screen_cols + c], s);
            const tmux_cell& got = cap.at(top + r, left + c);
            if (same_cell(want, got)) continue;
            if (count++ < 8) {
                text += "(" + std::to_string(r) + "," + std::to_string(c) + ") want " +
                        cell_name(want) + ", got " + cell_name(got) + "\n";
            }
        }
    }
    if (count > 8) text += std::to_string(count) + " cells differ\n";
    return text;
}

// Waits until the pane shows the expected screen; fails with the differences.
void expect_screen(tmux_screen& t, const expected_screen& e, scheme s, int top = 0, int left = 0) {
    std::string diff;
    bool ok = t.wait_for([&](const tmux_capture& cap) {
        diff = differences(cap, e, s, top, left);
        return diff.empty();
    });
    EXPECT_TRUE(ok) << diff;
    int col = -1, row = -1;
    t.cursor(&col, &row);
    EXPECT_EQ(row, top + e.cursor_row);
    EXPECT_EQ(col, left + e.cursor_col);
}

const char* const title = " kit_demo: the screen kit";

void start_demo(tmux_screen& t, const tmux_options& options) {
    ASSERT_TRUE(t.start({KIT_DEMO_PATH}, options));
    ASSERT_TRUE(t.wait_for_text(title)) << t.screen_text();
}

// stty -a without the window size, which a test may have changed.
std::string terminal_modes(std::string stty) {
    size_t rows = stty.find("rows ");
    size_t end = stty.find("line =");
    if (rows != std::string::npos && end != std::string::npos) stty.erase(rows, end - rows);
    return stty;
}

// The program has ended with status and left the terminal as it found it.
void expect_put_back(tmux_screen& t, int status) {
    EXPECT_EQ(t.wait_exit(), status);
    std::string before = terminal_modes(t.read_file("stty_before"));
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(terminal_modes(t.read_file("stty_after")), before);
    EXPECT_EQ(t.format("#{alternate_on}"), "0");
    EXPECT_EQ(t.format("#{cursor_flag}"), "1");
    EXPECT_EQ(t.screen_text().find(title), std::string::npos) << t.screen_text();
}

struct display_case {
    const char* name;
    const char* term;
    std::vector<std::pair<std::string, std::string>> env;
    scheme s;
};

} // namespace

TEST(KitDemo, PaintsTheKnownScreenInEveryScheme) {
    const display_case cases[] = {
        {"tmux-256color", "tmux-256color", {}, scheme_bright},
        {"xterm-256color", "xterm-256color", {}, scheme_bright},
        {"linux", "linux", {}, scheme_cga},
        {"forced cga", "tmux-256color", {{"TV_SUMS_DISPLAY", "cga"}}, scheme_cga},
        {"NO_COLOR", "tmux-256color", {{"NO_COLOR", "1"}}, scheme_mono},
        {"forced mono", "xterm-256color", {{"TV_SUMS_DISPLAY", "mono"}}, scheme_mono},
    };
    for (const display_case& c : cases) {
        SCOPED_TRACE(c.name);
        expected_screen e = paint_expected(c.s);
        tmux_screen t;
        tmux_options options;
        options.term = c.term;
        options.env = c.env;
        start_demo(t, options);
        expect_screen(t, e, c.s);
        t.send_keys({"F10"});
        expect_put_back(t, 0);
    }
}

TEST(KitDemo, EveryWayOutPutsTheTerminalBack) {
    struct {
        const char* name;
        int sig;
    } cases[] = {{"F10", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tmux_screen t;
        start_demo(t, {});
        if (c.sig == 0) {
            t.send_keys({"F10"});
        } else {
            int pid = t.program_pid();
            ASSERT_GT(pid, 0);
            ASSERT_EQ(kill(pid, c.sig), 0);
        }
        // A signal ends the program as that signal does, not as a choice to stop.
        expect_put_back(t, c.sig == 0 ? 0 : 128 + c.sig);
    }
}

TEST(KitDemo, KeysArriveAsDosCodes) {
    struct {
        const char* name;
        std::vector<std::string> keys; // tmux key names
        std::string bytes;             // or raw bytes
        const char* shown;
    } cases[] = {
        {"F5", {"F5"}, "", "0 3F  "},
        {"Alt+F5", {"M-F5"}, "", "0 6C  "},
        {"Alt+F5 as bytes", {}, "\033[15;3~", "0 6C  "},
        {"Up", {"Up"}, "", "0 48  "},
        {"a", {"a"}, "", "61    "},
        {"lone Esc", {"Escape"}, "", "1B    "},
        {"Enter", {"Enter"}, "", "0D    "},
    };
    tmux_screen t;
    start_demo(t, {});
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear the key line first, so that each case shows its own code.
        t.send_text("z");
        ASSERT_TRUE(t.wait_for_text("Key:  7A")) << t.screen_text();
        if (c.bytes.empty()) {
            t.send_keys(c.keys);
        } else {
            t.send_bytes(c.bytes);
        }
        EXPECT_TRUE(t.wait_for_text(std::string("Key:  ") + c.shown)) << t.screen_text();
    }
    // Right moves the highlight (blue on yellow) to the second item and the cursor with it.
    t.send_keys({"Right"});
    ASSERT_TRUE(t.wait_for_text("Key:  0 4D"));
    int item = demo_item_col(1);
    EXPECT_TRUE(t.wait_for([&](const tmux_capture& cap) {
        return cap.at(demo_item_row, item + 1).bg == tmux_colour{colour_index, 11} &&
               cap.at(demo_item_row, demo_item_col(0) + 1).bg == tmux_colour{colour_index, 0};
    }));
    int col, row;
    t.cursor(&col, &row);
    EXPECT_EQ(row, demo_item_row);
    EXPECT_EQ(col, item + 1);
    t.send_keys({"F10"});
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST(KitDemo, SmallTerminalAsksToGrowThenShowsTheScreen) {
    expected_screen e = paint_expected(scheme_bright);
    tmux_screen t;
    tmux_options options;
    options.cols = 60;
    options.rows = 20;
    ASSERT_TRUE(t.start({KIT_DEMO_PATH}, options));
    ASSERT_TRUE(t.wait_for_text("Please enlarge this window to at least 80 x 25"))
        << t.screen_text();
    t.resize(80, 24);
    EXPECT_TRUE(t.wait_for_text("(it is 80 x 24 now)")) << t.screen_text();
    t.resize(80, 25);
    expect_screen(t, e, scheme_bright);
    t.send_keys({"F10"});
    expect_put_back(t, 0);
}

TEST(KitDemo, LargeTerminalShowsTheScreenCentred) {
    expected_screen e = paint_expected(scheme_bright);
    tmux_screen t;
    tmux_options options;
    options.cols = 100;
    options.rows = 30;
    start_demo(t, options);
    expect_screen(t, e, scheme_bright, 2, 10);
    // A resize while running repaints the screen centred anew.
    t.resize(90, 27);
    expect_screen(t, e, scheme_bright, 1, 5);
    t.send_keys({"F10"});
    expect_put_back(t, 0);
}

// A terminal that cannot show the screen (TERM=dumb, or TERM not set) is told
// on standard error what is wrong and what to set, before any message and
// its pause; then the display messages, and a key ends the program.
TEST(KitDemo, TerminalThatCannotShowTheScreenIsToldWhatToSet) {
    struct {
        const char* what;
        std::vector<std::string> argv;
        const char* term;
        const char* explanation;
    } cases[] = {
        {"dumb", {KIT_DEMO_PATH}, "dumb", "kit_demo: TERM=dumb cannot show the 80x25 screen; "},
        {"unset",
         {"env", "-u", "TERM", KIT_DEMO_PATH},
         "tmux-256color",
         "kit_demo: TERM is not set, so the 80x25 screen cannot be shown; "},
    };
    const char* const messages[] = {
        "TERMINAL ERROR: Adapter/Monitor NOT supported  OR ",
        "TERMINAL ERROR: Default Mode MUST Be TEXT Mode    ",
        "TERMINAL ERROR: Try This Software on Another Computer",
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        tmux_screen t;
        tmux_options options;
        options.term = c.term;
        options.record_output = true;
        ASSERT_TRUE(t.start(c.argv, options));
        // The space bar cuts the pauses between the messages short. It is
        // pressed only once the first message shows: before that the program
        // may not have the terminal yet, and the terminal itself would echo
        // the space.
        bool all = t.wait_for(
            [&](const tmux_capture& cap) {
                std::string text;
                for (int r = 0; r < cap.rows; r++)
                    text += cap.row_text(r) + "\n";
                if (text.find(messages[2]) != std::string::npos) return true;
                if (text.find(messages[0]) != std::string::npos) t.send_text(" ");
                return false;
            },
            60000);
        ASSERT_TRUE(all) << t.screen_text();
        t.send_text("x");
        EXPECT_EQ(t.wait_exit(), 1);
        // What was sent, in this order: the explanation and what to set, the
        // keys, then each message on a line of its own (the tones ring the
        // bell); no escape sequence at all, so nothing but text.
        std::string explanation = std::string(c.explanation) +
                                  "set TERM to the terminal's name (for example "
                                  "TERM=xterm-256color) and start again.\r\n";
        std::vector<std::string> lines = {
            explanation,
            "kit_demo: each message below pauses (the space bar cuts it short); after the last, "
            "any key ends the program.\r\n",
            std::string(messages[0]) + "\r\n", std::string(messages[1]) + "\r\n",
            std::string(messages[2]) + "\r\n"};
        std::string output;
        long long end = tmux_now_ms() + tmux_timeout_ms;
        while ((output = t.read_file("output")).find(lines.back()) == std::string::npos &&
               tmux_now_ms() < end)
            tmux_poll_pause();
        size_t at = 0;
        for (const std::string& line : lines) {
            size_t found = output.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\n" << output;
            at = found + line.size();
        }
        EXPECT_EQ(output.find('\033'), std::string::npos) << output;
        tmux_capture cap = t.capture();
        for (const tmux_cell& cell : cap.cells) {
            ASSERT_TRUE(
                same_cell(cell, {cell.glyph, {colour_default, 0}, {colour_default, 0}, 0, 0, 0, 0}))
                << cell_name(cell);
        }
        EXPECT_EQ(t.format("#{alternate_on}"), "0");
        EXPECT_EQ(terminal_modes(t.read_file("stty_after")),
                  terminal_modes(t.read_file("stty_before")));
    }
}

// A terminal that names itself but has no terminfo entry here runs on the
// built-in ANSI description: the screen as on an xterm, and one line on
// standard error, before the screen, that says which TERM was not found.
TEST(KitDemo, TerminalWithoutATerminfoEntryRunsOnTheBuiltInDescription) {
    expected_screen e = paint_expected(scheme_bright);
    struct {
        const char* term;
        const char* shown; // as the note shows it: control characters as '?'
    } cases[] = {
        {"xterm-kitty", "xterm-kitty"}, {"foot", "foot"},
        {"wezterm", "wezterm"},         {"xterm-ghostty", "xterm-ghostty"},
        {"foobar-9000", "foobar-9000"}, {"odd\033[2Jname", "odd?[2Jname"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A machine whose terminal database knows the name runs on that entry.
        std::string probe = std::string("infocmp '") + c.term + "' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) continue;
        tmux_screen t;
        tmux_options options;
        options.env = {{"TERM", c.term}};
        options.record_output = true;
        start_demo(t, options);
        expect_screen(t, e, scheme_bright);
        EXPECT_EQ(t.format("#{alternate_on}"), "1");
        t.send_keys({"F10"});
        expect_put_back(t, 0);
        std::string note = std::string("kit_demo: no terminfo entry for TERM=") + c.shown +
                           "; using the common ANSI (xterm) sequences\r\n";
        std::string output = t.read_file("output");
        EXPECT_EQ(output.rfind(note, 0), 0u) << output.substr(0, 200);
        EXPECT_EQ(output.find(note, note.size()), std::string::npos) << "said more than once";
    }
}

TEST(KitDemo, PauseAndToneCostNextToNoProcessorTime) {
    tmux_screen t;
    start_demo(t, {});
    t.send_text("p");
    std::string line;
    ASSERT_TRUE(t.wait_for([&](const tmux_capture& cap) {
        line = cap.row_text(demo_report_row);
        return line.find("tone") != std::string::npos;
    }));
    long long pause = 0, pause_cpu = 0, tone = 0, tone_cpu = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), " pause %lld ms cpu %lld ms, tone %lld ms cpu %lld ms",
                          &pause, &pause_cpu, &tone, &tone_cpu),
              4)
        << line;
    // timed_pause(200) and tone(440, 100): a little over 2 s and 1 s.
    EXPECT_GE(pause, 2000);
    EXPECT_LT(pause, 2400);
    EXPECT_GE(tone, 1000);
    EXPECT_LT(tone, 1400);
    // Well under 1% of a core.
    EXPECT_LT(pause_cpu * 100, pause) << line;
    EXPECT_LT(tone_cpu * 100, tone) << line;
    t.send_keys({"F10"});
    EXPECT_EQ(t.wait_exit(), 0);
}

namespace {

// The waits a report line gives: after its label, for each wait how long it
// lasted, how long after the timer's first reading of the clock the latest
// sleep it asked for was to end, and whether it slept before that reading.
struct measured_wait {
    long long lasted, asked;
    int slept_before;
};

std::vector<measured_wait> report_waits(tmux_screen& t, const char* key, const char* label,
                                        size_t count) {
    t.send_text(key);
    std::vector<measured_wait> waits;
    std::string line;
    bool shown = t.wait_for([&](const tmux_capture& cap) {
        line = cap.row_text(demo_report_row);
        return line.find(label) != std::string::npos;
    });
    EXPECT_TRUE(shown) << t.screen_text();
    std::istringstream in(line.substr(line.find(label) + std::strlen(label)));
    measured_wait w;
    while (in >> w.lasted >> w.asked >> w.slept_before)
        waits.push_back(w);
    EXPECT_EQ(waits.size(), count) << line;
    return waits;
}

// A wait of d hundredths, as the interval timer measures it, ends at the
// first reading 10 * d ms or more after its start, and the program sleeps
// towards that moment and no further. The lower bound holds for the wall
// clock, which a loaded machine only makes later; the upper bound for what
// the program asked for: no sleep before the timer starts, and none asked to
// end after the interval's end.
void expect_wait(const measured_wait& w, int32_t d, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_GE(w.lasted, 10 * d);
    EXPECT_EQ(w.slept_before, 0);
    EXPECT_LE(w.asked, 10 * d);
}

// The e key's tones, the terminal error's signal: 250 Hz for 35, 650 Hz for
// 25, twice.
void expect_signal_tones(tmux_screen& t) {
    std::vector<measured_wait> tones = report_waits(t, "e", "signal", 4);
    const int32_t lengths[] = {35, 25, 35, 25};
    for (size_t i = 0; i < tones.size() && i < 4; i++)
        expect_wait(tones[i], lengths[i], ("tone " + std::to_string(i + 1)).c_str());
}

// The w key's pause of 0.25 s and wait of 0.14 s.
void expect_timed_waits(tmux_screen& t) {
    std::vector<measured_wait> waits = report_waits(t, "w", "waits", 2);
    if (waits.size() != 2) return;
    expect_wait(waits[0], 25, "timed_pause(25)");
    expect_wait(waits[1], 14, "timed_wait(14)");
}

} // namespace

TEST(KitDemo, TonesAndTimedWaitsEndWithTheirInterval) {
    tmux_screen t;
    start_demo(t, {});
    expect_signal_tones(t);
    expect_timed_waits(t);
    t.send_keys({"F10"});
    EXPECT_EQ(t.wait_exit(), 0);
}

TEST(KitDemo, WaitsEndWithTheirIntervalAfterTheScreenWasHidden) {
    // The pause and the wait are started while the window is too small to
    // show the screen, where the time of day stands still, and end once it is
    // shown again; the time of day is then behind the monotonic clock, and
    // the tones and waits after it must still sleep to their end and no
    // further.
    tmux_screen t;
    start_demo(t, {});
    t.resize(60, 20);
    ASSERT_TRUE(t.wait_for_text("Please enlarge this window to at least 80 x 25"))
        << t.screen_text();
    t.send_text("w");
    // Hidden for a while, long against the pause of 0.25 s.
    long long shown_at = tmux_now_ms() + 600;
    while (tmux_now_ms() < shown_at)
        tmux_poll_pause();
    t.resize(80, 25);
    ASSERT_TRUE(t.wait_for([](const tmux_capture& cap) {
        return cap.row_text(demo_report_row).find("waits") != std::string::npos;
    })) << t.screen_text();
    expect_signal_tones(t);
    expect_timed_waits(t);
    t.send_keys({"F10"});
    EXPECT_EQ(t.wait_exit(), 0);
}
