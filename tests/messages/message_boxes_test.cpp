// The error line, the warning box, the terminal-error screen and the key
// legends: what they show where, in which colour, for how long, and what they
// leave behind.
#include "../screen/screen_support.h"
#include "../support/golden_screen.h"

#include "driver/driver.h"
#include "messages/messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts on a fresh screen and compares what it finds with before, the copy taken then.
// Tests that loop over a table call SetUp() themselves, so that each row starts from the same
// screen, clock and keys.
class Messages : public testing::Test {
  protected:
    void SetUp() override {
        fresh_screen(); // bright scheme: col_cf is CF
        before = screen_copy();
    }
    cells before;
};

// The rows as they were, with `text` written over row `row` from `column`.
struct overlay {
    int row, column;
    std::string text;
    uint8_t attribute;
};

// screen is taken by value, so the caller's before stays as it was. Overlays are laid in order and
// a later one wins where two meet, which expected_box needs for the text inside its frame.
cells with_overlays(cells screen, const std::vector<overlay>& overlays) {
    // A cell holds the colour in its high byte and the character in its low one: 'A' in 0xCF is
    // 0xCF41. The character goes through uint8_t because a signed char such as 0xDB would
    // otherwise spread its sign into the colour bits.
    for (const overlay& o : overlays)
        for (size_t i = 0; i < o.text.size(); i++)
            screen[cell_index(o.row, o.column + static_cast<int>(i))] =
                static_cast<uint16_t>(o.attribute << 8 | static_cast<uint8_t>(o.text[i]));
    return screen;
}

// F8 as the first key, and no key to end the freeze: the message stays on the
// screen and the test double stops the program there, so that the screen can
// be looked at in the middle of the pause.
template <typename F> void stop_in_pause(F show) {
    fake_key_ext(0, scan_f8);
    EXPECT_THROW(show(), fake_no_key);
}

// Gives the status with which run ended the program, or -1 when it returned. Another exception,
// such as fake_no_key for a missing key, goes through and fails the test.
template <typename F> int exit_status(F run) {
    try {
        run();
    } catch (const fake_exit& e) {
        return e.status;
    }
    return -1;
}

struct expected_tone {
    uint32_t hertz;
    // Counted in hundredths of a second: expect_tones multiplies by 10, so 35 asks for 350 to 365
    // ms.
    int32_t duration;
};

void expect_tones(const std::vector<expected_tone>& expected) {
    const std::vector<fake_tone>& t = fake_tones();
    ASSERT_EQ(t.size(), expected.size());
    for (size_t i = 0; i < t.size(); i++) {
        EXPECT_EQ(t[i].hertz, expected[i].hertz) << i;
        EXPECT_GE(t[i].length_ms, expected[i].duration * 10) << i;
        EXPECT_LE(t[i].length_ms, expected[i].duration * 10 + 15) << i;
        if (i > 0) {
            EXPECT_LE(t[i].start_ms - (t[i - 1].start_ms + t[i - 1].length_ms), 5) << i;
        }
    }
}

// Needs at least one tone sounded, as back() of an empty vector is undefined.
int64_t end_of_last_tone() {
    return fake_tones().back().start_ms + fake_tones().back().length_ms;
}

// ---- err_line ----

TEST_F(Messages, ErrLineShowsTheMessageOnRow23CutAt76) {
    struct line_case {
        const char* name;
        std::string message, shown;
    };
    // Texts are padded or cut to 76 cells, columns 2 to 77: the 20 characters of the second row
    // get 56 blanks, and 100 letters lose 24. The padding wipes out what the covered row showed.
    const line_case cases[] = {
        {"empty", "", std::string(76, ' ')},
        {"short", "Please type a number", "Please type a number" + std::string(56, ' ')},
        {"76 characters", letters(76), letters(76)},
        {"100 characters", letters(100), letters(76)},
        {"high bytes", "\xDB\xB0 x", "\xDB\xB0 x" + std::string(72, ' ')},
    };
    for (const line_case& lc : cases) {
        SCOPED_TRACE(lc.name);
        SetUp();
        stop_in_pause([&] { err_line(lc.message.c_str()); });
        EXPECT_EQ(screen_copy(), with_overlays(before, {{23, 2, lc.shown, 0xCF}}));
        expect_tones({{250, 35}, {650, 25}, {250, 35}});
    }
}

TEST_F(Messages, ErrLinePauseDependsOnTheRunCode) {
    struct pause_case {
        int16_t run_code;
        int64_t pause_ms;
    };
    const pause_case cases[] = {{0, 6500},
                                {run_slow_messages, 11000},
                                {run_preprogram_start, 6500},
                                {run_slow_messages - 1, 6500}};
    for (const pause_case& pc : cases) {
        SCOPED_TRACE(pc.run_code);
        SetUp();
        run_code = pc.run_code;
        err_line("Not a valid choice");
        // Measured from the end of the tones, which take about 950 ms of the clock (350 + 250 +
        // 350) before the pause begins.
        int64_t pause = fake_now_ms() - end_of_last_tone();
        EXPECT_GE(pause, pc.pause_ms);
        EXPECT_LE(pause, pc.pause_ms + 30);
        EXPECT_EQ(screen_copy(), before);
    }
}

TEST_F(Messages, ErrLineSpaceRestoresAtOnce) {
    fake_key(3000, ' ');
    err_line("Not a valid choice");
    EXPECT_GE(fake_now_ms(), 3000);
    EXPECT_LE(fake_now_ms(), 3005);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_EQ(fake_keys_left(), 0);
}

TEST_F(Messages, ErrLineF8HoldsTheMessageUntilAKey) {
    fake_key_ext(2000, scan_f8);
    // Left alone, the message would go after about 7.5 seconds (0.95 of tones and 6.5 of pause). A
    // key as late as 20 s therefore shows that the hold does not run out with the pause.
    fake_key(20000, 'k');
    err_line("Not a valid choice");
    EXPECT_GE(fake_now_ms(), 20000);
    EXPECT_LE(fake_now_ms(), 20005);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_EQ(fake_keys_left(), 0);
}

// ---- warning_box ----

std::string box_row(const std::string& interior) {
    return "\xBA" + interior + "\xBA";
}

// The box as shown, with line1 from column `start1` and line2 from `start2`.
cells expected_box(const cells& before, const std::string& line1, int start1,
                   const std::string& line2, int start2) {
    // Laid from the outside in: frame and interior first, then the headings and the two lines,
    // because a later overlay replaces the cells beneath it.
    std::vector<overlay> o;
    o.push_back({5, 15, "\xC9" + std::string(47, '\xCD') + "\xBB", 0x4F});
    // The interior cells hold character 0, not a blank, and the comparison is exact. The
    // count-and-character constructor is needed, as a "\0" literal would give an empty string.
    for (int r = 6; r <= 17; r++)
        o.push_back({r, 15, box_row(std::string(47, '\0')), 0x4F});
    o.push_back({18, 15, "\xC8" + std::string(47, '\xCD') + "\xBC", 0x4F});
    o.push_back({8, 19, "            I M P O R T A N T              ", 0x4F});
    o.push_back({10, 19, "             N O T I C E  ! !              ", 0x4F});
    o.push_back({12, start1, line1, 0x4F});
    o.push_back({14, start2, line2, 0x4F});
    return with_overlays(before, o);
}

TEST_F(Messages, WarningBoxCentresItsLinesOnColumn39) {
    struct centre_case {
        int length, start;
    };
    // The start column is 39 less half the length, the half rounded down: 41 gives 39 - 20 = 19,
    // the same as 40, while 9 gives 39 - 4 = 35. Lengths 0 and 1 both start at 39.
    const centre_case cases[] = {{41, 19}, {40, 19}, {20, 29}, {9, 35}, {2, 38}, {1, 39}, {0, 39}};
    for (const centre_case& cc : cases) {
        SCOPED_TRACE(cc.length);
        SetUp();
        std::string line1 = letters(cc.length);
        std::string line2 = std::string(cc.length, '-');
        stop_in_pause([&] { warning_box(line1.c_str(), line2.c_str()); });
        EXPECT_EQ(screen_copy(), expected_box(before, line1, cc.start, line2, cc.start));
        expect_cursor(24, 77);
    }
}

TEST_F(Messages, WarningBoxGoldenScreen) {
    cls_sq(col_07);
    stop_in_pause([] { warning_box("Your file has been saved.", "Press the space bar."); });
    expect_golden_screen("messages/golden/warning_box.txt",
                         "the warning box over a cleared screen, in the bright scheme");
}

TEST_F(Messages, WarningBoxLongAndEmptyLines) {
    std::string line1 = letters(41);
    stop_in_pause([&] { warning_box(line1.c_str(), ""); });
    EXPECT_EQ(screen_copy(), expected_box(before, line1, 19, "", 39));
    // Unlike the error line, the box makes no sound, so its nine seconds count from the start of
    // the call.
    EXPECT_EQ(fake_tones().size(), 0u);
}

TEST_F(Messages, WarningBoxStaysNineSecondsAndRestores) {
    warning_box("Your file has been saved.", "Press the space bar.");
    EXPECT_GE(fake_now_ms(), 9000);
    EXPECT_LE(fake_now_ms(), 9030);
    EXPECT_EQ(screen_copy(), before);
    expect_cursor(24, 77);
}

TEST_F(Messages, WarningBoxSpaceAndF8) {
    struct key_case {
        const char* name;
        std::vector<int> keys; // at ms; negative: F8 at -ms
        int64_t ends_ms;
    };
    // After F8 the box needs both the nine seconds and a key, whichever comes later: a key at 20 s
    // ends it at 20 s, while one at 2 s is taken but the box stays until 9 s.
    const key_case cases[] = {
        {"space after 1 s", {1000}, 1000},
        {"F8 after 1 s, key after 20 s", {-1000, 20000}, 20000},
        {"F8 after 1 s, key after 2 s", {-1000, 2000}, 9000},
    };
    for (const key_case& kc : cases) {
        SCOPED_TRACE(kc.name);
        SetUp();
        for (int k : kc.keys) {
            if (k < 0)
                fake_key_ext(-k, scan_f8);
            else
                fake_key(k, ' ');
        }
        warning_box("one", "two");
        EXPECT_GE(fake_now_ms(), kc.ends_ms);
        EXPECT_LE(fake_now_ms(), kc.ends_ms + 30);
        EXPECT_EQ(screen_copy(), before);
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

TEST_F(Messages, WarningBoxOverLongLineIsATerminalError) {
    const std::string long_line = letters(42);
    const std::vector<std::pair<std::string, std::string>> cases = {{long_line, "ok"},
                                                                    {"ok", long_line}};
    for (const auto& lines : cases) {
        const std::string& line1 = lines.first;
        const std::string& line2 = lines.second;
        SetUp();
        // terminal_error waits for a key; without this one fake_no_key would pass through
        // exit_status.
        fake_key(0, 'x');
        EXPECT_EQ(exit_status([&] { warning_box(line1.c_str(), line2.c_str()); }), 1);
        EXPECT_EQ(row_text(19, 2, 43), "The Warning String is TOO Long,  -lib_misc-");
        // Nothing of the box: its rows outside the terminal-error lines are as
        // they were.
        for (int r : {5, 6, 8, 10, 12, 13, 17, 18})
            for (int c = 15; c <= 63; c++)
                EXPECT_EQ(video_ptr[cell_index(r, c)], before[cell_index(r, c)]) << r << "," << c;
    }
}

// ---- terminal_error ----

const std::string terminal_blank(48, ' ');
const std::string terminal_notice = "  There Has Been a TERMINAL ERROR: Hit Any Key  ";

TEST_F(Messages, TerminalErrorLeavesTheRestOfTheScreenAndEndsWithStatus1) {
    fake_key(30000, 'x');
    // Switched off first, so that the 1 read at the end can come from nothing but the end of the
    // program.
    bios_set_blink(0);
    const char* message = "TERMINAL: Invalid module # in show_module()";
    EXPECT_EQ(exit_status([&] { terminal_error(message); }), 1);
    // The message covers just its own 43 cells on row 19; what follows it on the row stays, unlike
    // the error line, which pads to 76.
    EXPECT_EQ(screen_copy(), with_overlays(before, {{19, 2, message, 0xCF},
                                                    {14, 10, terminal_blank, 0xCF},
                                                    {15, 10, terminal_notice, 0xCF},
                                                    {16, 10, terminal_blank, 0xCF}}));
    expect_tones({{250, 35}, {650, 25}, {250, 35}, {650, 25}});
    EXPECT_GE(fake_now_ms(), 30000); // it waited for the key
    EXPECT_EQ(bios_blink(), 1);      // the end of the program restores blinking
}

TEST_F(Messages, TerminalErrorGoldenScreen) {
    cls_sq(col_07);
    // No key: the program stops in the wait for one, the screen complete.
    EXPECT_THROW(terminal_error("TERMINAL ERROR:  No file name entered"), fake_no_key);
    expect_golden_screen("messages/golden/terminal_error.txt",
                         "the terminal-error screen over a cleared screen, in the bright scheme");
}

TEST_F(Messages, TerminalErrorReadsOneWholeKey) {
    struct key_case {
        const char* name;
        bool extended;
        int left;
    };
    // The 'y' queued behind must be what is left in both rows: an extended key arrives as two
    // codes, and leaving the second would hand a stray code to the next read.
    const key_case cases[] = {{"ordinary", false, 1}, {"extended", true, 1}};
    for (const key_case& kc : cases) {
        SCOPED_TRACE(kc.name);
        SetUp();
        if (kc.extended)
            fake_key_ext(0, scan_f1);
        else
            fake_key(0, 'x');
        fake_key(0, 'y');
        EXPECT_EQ(exit_status([] { terminal_error("TERMINAL: test"); }), 1);
        EXPECT_EQ(fake_keys_left(), kc.left);
    }
}

TEST_F(Messages, TerminalErrorLongMessageContinuesOnRow20) {
    fake_key(0, 'x');
    std::string message = letters(90);
    EXPECT_EQ(exit_status([&] { terminal_error(message.c_str()); }), 1);
    // From column 2 the first 77 letters reach column 78; the other 13 go on at column 1 of row
    // 20, so column 79 stays untouched.
    EXPECT_EQ(screen_copy(), with_overlays(before, {{19, 2, message.substr(0, 77), 0xCF},
                                                    {20, 1, message.substr(77), 0xCF},
                                                    {14, 10, terminal_blank, 0xCF},
                                                    {15, 10, terminal_notice, 0xCF},
                                                    {16, 10, terminal_blank, 0xCF}}));
}

// ---- the save buffer ----

// The error line and the warning box keep the screen they cover in
// saved_screen (so a caller's own save there is overwritten); the
// terminal-error screen saves nothing.
TEST_F(Messages, PopUpsSaveIntoTheFirstBufferOnly) {
    struct save_case {
        const char* name;
        // A plain function pointer suffices, as the lambdas capture nothing. terminal_error is
        // wrapped in exit_status because it ends by throwing fake_exit, which would leave the
        // loop.
        void (*show)();
        bool saves;
    };
    const save_case cases[] = {
        {"err_line", [] { err_line("Not a valid choice"); }, true},
        {"warning_box", [] { warning_box("one", "two"); }, true},
        {"terminal_error", [] { (void)exit_status([] { terminal_error("TERMINAL: test"); }); },
         false},
    };
    for (const save_case& sc : cases) {
        SCOPED_TRACE(sc.name);
        SetUp();
        for (int i = 0; i < screen_cells; i++) {
            saved_screen[i] = 0x1111;
            saved_screen_2[i] = 0x2222;
        }
        fake_key(0, 'x'); // the key that the terminal error waits for
        sc.show();
        for (int i = 0; i < screen_cells; i++) {
            ASSERT_EQ(saved_screen[i], sc.saves ? before[i] : 0x1111) << i;
            ASSERT_EQ(saved_screen_2[i], 0x2222) << i;
        }
    }
}

// ---- put_bottom ----

const std::string terminate_line =
    "To terminate: [F9] or [F10] Terminate program - FILE not saved    ";
// Like terminate_line 66 characters wide; with a last field of 10 it fills the 76 cells of the
// legend row. The confirmation cuts it to 58 to fit in its 18-character prompt.
const std::string error_label =
    "Error messages, if any                                            ";

TEST_F(Messages, PutBottomLegends) {
    struct legend_case {
        const char* name;
        int16_t kind, insert;
        std::vector<overlay> shown;
    };
    // The insert state belongs to the editing legend alone: the confirmation row has insert set to
    // 1 and still shows ten blanks in that place.
    const legend_case cases[] = {
        {"editing, insert on",
         3,
         1,
         {{21, 2, "For help    : [F1] To see active keys  [Esc] Clear Field          ", 0x1B},
          {22, 2, terminate_line + "Insert On ", 0x1B},
          {23, 2, error_label + std::string(10, ' '), 0x1B}}},
        {"editing, insert off",
         3,
         0,
         {{21, 2, "For help    : [F1] To see active keys  [Esc] Clear Field          ", 0x1B},
          {22, 2, terminate_line + "Insert Off", 0x1B},
          {23, 2, error_label + std::string(10, ' '), 0x1B}}},
        {"confirmation",
         4,
         1,
         {{21, 2, "To proceed  : [Enter] Next screen  [\x18] Correct a field            ", 0x1B},
          {22, 2, terminate_line + std::string(10, ' '), 0x1B},
          {23, 2, error_label.substr(0, 58) + "[Enter] or [\x18]:   ", 0x1B}}},
    };
    for (const legend_case& lc : cases) {
        SCOPED_TRACE(lc.name);
        SetUp();
        // Set after SetUp and before drawing, so the 0x1B expected in the overlays proves that the
        // legend takes its colour from col_07 when it draws.
        col_07 = 0x1B00; // the theme's title colour
        insert_on = lc.insert;
        put_bottom(lc.kind);
        EXPECT_EQ(screen_copy(), with_overlays(before, lc.shown));
        EXPECT_EQ(fake_now_ms(), 0); // draws only: no pause, no tone
    }
}

TEST_F(Messages, PutBottomUnknownKindReportsAndDrawsNothing) {
    const std::string report = "PROGRAMMER ERROR: default in 'put_bottom()' ";
    for (int16_t kind : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{5}, int16_t{-1}}) {
        SCOPED_TRACE(kind);
        SetUp();
        // The unknown kind is run twice: stopped in the pause to see the report, then in full to
        // see the screen come back with the three tones of an error line.
        stop_in_pause([&] { put_bottom(kind); });
        EXPECT_EQ(
            screen_copy(),
            with_overlays(before, {{23, 2, report + std::string(76 - report.size(), ' '), 0xCF}}));
        SetUp();
        put_bottom(kind);
        EXPECT_EQ(screen_copy(), before);
        EXPECT_EQ(fake_tones().size(), 3u);
    }
}

} // namespace
