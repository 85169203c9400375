// Cells, runs of text, rectangles, frames, the cursor and the save buffers.
#include "screen_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The low byte is 0, so a character can be OR-ed in to form a whole cell.
constexpr uint16_t attr = 0x1E00;

// Cells columns from..to of one row receive the run's characters from index
// `first` on.
struct segment {
    int row, from, to, first;
};

// A run and the cells it may touch. Characters that no segment covers are dropped, and cells
// outside the segments must keep their old content.
struct run_case {
    const char* name;
    int row, column, length;
    std::vector<segment> written;
};

// The rule behind the rows: after column 78 a run goes on at column 1 of the next row, so columns
// 0 and 79 are written only by a run that starts there. In the first row, 79 characters fill
// columns 0 to 78 of row 5, and the other 21, from index 79, fill columns 1 to 21 of row 6. A run
// does not pass from row 23 into row 24, and one started in row 24 ends at column 78.
const run_case run_cases[] = {
    {"wraps past column 78 to column 1", 5, 0, 100, {{5, 0, 78, 0}, {6, 1, 21, 79}}},
    {"stops at the end of row 23", 23, 10, 100, {{23, 10, 78, 0}}},
    {"row 24 drops the rest", 24, 70, 12, {{24, 70, 78, 0}}},
    {"starts at column 79", 7, 79, 3, {{7, 79, 79, 0}, {8, 1, 2, 1}}},
    {"fits in one row", 0, 0, 79, {{0, 0, 78, 0}}},
    {"empty", 3, 3, 0, {}},
};

// Overlays the run on a copy of the current screen, so it must be called after fresh_screen and
// before the drawing under test. The cast to uint8_t keeps a negative char from spreading set bits
// into the attribute byte.
cells expected_run(const run_case& rc, const std::string& text) {
    cells expected = screen_copy();
    for (const segment& s : rc.written)
        for (int c = s.from; c <= s.to; c++)
            expected[cell_index(s.row, c)] =
                static_cast<uint16_t>(attr | static_cast<uint8_t>(text[s.first + c - s.from]));
    return expected;
}

TEST(PutText, AdvanceRule) {
    for (const run_case& rc : run_cases) {
        SCOPED_TRACE(rc.name);
        fresh_screen();
        std::string text = letters(rc.length);
        cells expected = expected_run(rc, text);
        put_text(text.c_str(), attr, static_cast<int16_t>(rc.row), static_cast<int16_t>(rc.column));
        EXPECT_EQ(screen_copy(), expected);
    }
}

// Shares the table with put_text, so the two functions are held to the same advance rule.
TEST(PutRepeat, AdvanceRule) {
    for (const run_case& rc : run_cases) {
        SCOPED_TRACE(rc.name);
        fresh_screen();
        std::string text(rc.length, 'X');
        cells expected = expected_run(rc, text);
        put_repeat(static_cast<int16_t>(rc.length), 'X', attr, static_cast<int16_t>(rc.row),
                   static_cast<int16_t>(rc.column));
        EXPECT_EQ(screen_copy(), expected);
    }
}

// The int16_t minimum is included because negating it does not fit in the same type.
TEST(PutRepeat, CountOfZeroOrLessWritesNothing) {
    for (int count : {0, -5, -32768}) {
        fresh_screen();
        cells before = screen_copy();
        put_repeat(static_cast<int16_t>(count), 'X', attr, 2, 0);
        EXPECT_EQ(screen_copy(), before) << count;
    }
}

// The first 79 stars fill columns 0 to 78 and the 80th lands at row 3, column 1. The cells between
// keep the background letters, which follow 'a' + index % 26: index 239 gives 'f' and index 240
// gives 'g'.
TEST(PutRepeat, EightyFromColumnZeroEndsAtRowThreeColumnOne) {
    fresh_screen();
    put_repeat(80, '*', attr, 2, 0);
    EXPECT_EQ(row_text(2, 0, 79), std::string(79, '*'));
    EXPECT_EQ(fake_char(2, 79), 'a' + (2 * 80 + 79) % 26);
    EXPECT_EQ(fake_char(3, 0), 'a' + (3 * 80) % 26);
    EXPECT_EQ(fake_char(3, 1), '*');
    EXPECT_EQ(fake_char(3, 2), 'a' + (3 * 80 + 2) % 26);
}

// Only 79 + 23 * 78 = 1873 characters have a place in rows 0 to 23. The rest must be dropped
// without wrapping to the top or running past the screen.
TEST(PutRepeat, LargestCountStopsBeforeRowTwentyFour) {
    fresh_screen();
    cells before = screen_copy();
    put_repeat(32767, '#', attr, 0, 0);
    for (int r = 0; r < 24; r++)
        EXPECT_EQ(row_text(r, 1, 78), std::string(78, '#')) << r;
    EXPECT_EQ(fake_char(0, 0), '#');
    for (int c = 0; c < screen_cols; c++)
        EXPECT_EQ(video_ptr[cell_index(24, c)], before[cell_index(24, c)]) << c;
}

TEST(PutCell, CellIsCharacterOrAttribute) {
    fresh_screen();
    put_cell(0xC9, 0x0700, 0, 0);
    put_cell(0xDB, 0x1F00, 24, 79);
    // 'B' is 0x42, and 0x42 | 0x01 gives 0x43 in the low byte.
    put_cell('B', 0x0701, 12, 40); // a low byte in the word is OR-ed in
    EXPECT_EQ(video_ptr[0], 0x07C9);
    EXPECT_EQ(video_ptr[cell_index(24, 79)], 0x1FDB);
    EXPECT_EQ(video_ptr[cell_index(12, 40)], 0x0743);
}

// The newline is stored as code 0x0A in the next cell and does not move to another row. 0x1FFF
// shows that a high byte leaves the attribute intact.
TEST(PutText, HighBytesAndControlCodesAreGlyphs) {
    fresh_screen();
    put_text("\xDB\n\x01\xFF", 0x1F00, 4, 4);
    EXPECT_EQ(video_ptr[cell_index(4, 4)], 0x1FDB);
    EXPECT_EQ(video_ptr[cell_index(4, 5)], 0x1F0A);
    EXPECT_EQ(video_ptr[cell_index(4, 6)], 0x1F01);
    EXPECT_EQ(video_ptr[cell_index(4, 7)], 0x1FFF);
}

// The result is the expected return value: 0 when the rectangle is accepted, -1 when it is refused
// and the screen must stay as it was.
struct rect_case {
    int top, left, bottom, right, result;
};

// A single cell and the whole screen are both valid, since the bounds are inclusive. Filled cells
// hold the attribute with character code 0.
TEST(FillRect, Bounds) {
    const rect_case cases[] = {
        {5, 10, 4, 20, -1}, {5, 10, 6, 9, -1}, {-1, 0, 3, 3, -1},
        {0, -1, 3, 3, -1},  {0, 0, 25, 3, -1}, {0, 0, 3, 80, -1},
        {7, 7, 7, 7, 0},    {0, 0, 24, 79, 0}, {3, 4, 9, 30, 0},
    };
    for (const rect_case& rc : cases) {
        SCOPED_TRACE(testing::Message()
                     << rc.top << "," << rc.left << "," << rc.bottom << "," << rc.right);
        fresh_screen();
        cells expected = screen_copy();
        if (rc.result == 0)
            for (int r = rc.top; r <= rc.bottom; r++)
                for (int c = rc.left; c <= rc.right; c++)
                    expected[cell_index(r, c)] = attr;
        EXPECT_EQ(fill_rect(static_cast<int16_t>(rc.top), static_cast<int16_t>(rc.left),
                            static_cast<int16_t>(rc.bottom), static_cast<int16_t>(rc.right), attr),
                  rc.result);
        EXPECT_EQ(screen_copy(), expected);
    }
}

// A frame needs at least three rows and three columns, so rows 3 to 4 are refused here although
// fill_rect would take them.
TEST(FrameBox, Bounds) {
    const rect_case cases[] = {
        {3, 3, 4, 10, -1}, {3, 3, 10, 4, -1}, {-1, 3, 5, 5, -1},
        {3, -1, 5, 5, -1}, {3, 3, 25, 5, -1}, {3, 3, 5, 80, -1},
        {5, 3, 3, 5, -1},  {3, 3, 5, 5, 0},   {0, 0, 24, 79, 0},
    };
    for (const rect_case& rc : cases) {
        SCOPED_TRACE(testing::Message()
                     << rc.top << "," << rc.left << "," << rc.bottom << "," << rc.right);
        fresh_screen();
        cells before = screen_copy();
        int16_t result =
            frame_box(static_cast<int16_t>(rc.top), static_cast<int16_t>(rc.left),
                      static_cast<int16_t>(rc.bottom), static_cast<int16_t>(rc.right), attr);
        EXPECT_EQ(result, rc.result);
        // For accepted frames this test checks the result alone; what they draw is checked in the
        // next two tests.
        if (rc.result != 0) {
            EXPECT_EQ(screen_copy(), before);
        }
    }
}

TEST(FrameBox, SmallestFrameAroundOneCell) {
    fresh_screen();
    cells before = screen_copy();
    ASSERT_EQ(frame_box(3, 3, 5, 5, attr), 0);
    EXPECT_EQ(row_text(3, 3, 3), "\xC9\xCD\xBB");
    // The middle character is read from the copy made before drawing, because the frame must leave
    // its inside alone.
    EXPECT_EQ(row_text(4, 3, 3),
              std::string("\xBA") + static_cast<char>(before[cell_index(4, 4)]) + "\xBA");
    EXPECT_EQ(row_text(5, 3, 3), "\xC8\xCD\xBC");
    EXPECT_EQ(video_ptr[cell_index(4, 4)], before[cell_index(4, 4)]);
    for (int r = 3; r <= 5; r++)
        for (int c = 3; c <= 5; c++)
            if (r != 4 || c != 4) {
                EXPECT_EQ(fake_attr(r, c), attr >> 8);
            }
    // Nothing outside the border.
    cells after = screen_copy();
    for (int i = 0; i < screen_cells; i++) {
        // Turns an index back into its row and column: 243 is row 3, column 3.
        int r = i / 80, c = i % 80;
        if (r < 3 || r > 5 || c < 3 || c > 5) {
            EXPECT_EQ(after[i], before[i]) << r << "," << c;
        }
    }
}

TEST(FrameBox, GoldenRowsOfAWiderFrame) {
    fresh_screen();
    // Frames do not clear their inside, so the fill has to come first to give known content
    // between the borders.
    fill_rect(5, 15, 8, 25, 0x4F00);
    ASSERT_EQ(frame_box(5, 15, 8, 25, 0x4F00), 0);
    // Columns 15 to 25 are 11 cells: two corners and nine bars.
    EXPECT_EQ(row_text(5, 15, 11), "\xC9" + std::string(9, '\xCD') + "\xBB");
    EXPECT_EQ(row_text(6, 15, 11), "\xBA" + std::string(9, ' ') + "\xBA");
    EXPECT_EQ(row_text(7, 15, 11), "\xBA" + std::string(9, ' ') + "\xBA");
    EXPECT_EQ(row_text(8, 15, 11), "\xC8" + std::string(9, '\xCD') + "\xBC");
    // row_text gives a blank for code 0, so the raw character is needed to tell the two apart.
    EXPECT_EQ(fake_char(6, 16), 0); // the fill is code 0, not a blank
}

TEST(SetCursor, Bounds) {
    struct cursor_case {
        int row, column, result;
    };
    const cursor_case cases[] = {{25, 0, -1}, {0, 80, -1}, {-1, 5, -1}, {5, -1, -1},
                                 {24, 79, 0}, {0, 0, 0},   {24, 77, 0}};
    for (const cursor_case& cc : cases) {
        reset_system();
        // Position (10, 10) is in none of the cases, so both an accepted move and a refused one
        // can be seen.
        bios_set_cursor(10, 10);
        EXPECT_EQ(set_cursor(static_cast<int16_t>(cc.row), static_cast<int16_t>(cc.column)),
                  cc.result);
        SCOPED_TRACE(testing::Message() << cc.row << "," << cc.column);
        expect_cursor(cc.result == 0 ? cc.row : 10, cc.result == 0 ? cc.column : 10);
    }
}

TEST(SaveBuffers, RestoreBringsBackTheSavedScreen) {
    fresh_screen();
    cells before = screen_copy();
    scr_save();
    // Every cell is overwritten before the restore, so a cell that the restore skips would show.
    fill_rect(0, 0, 24, 79, 0x7000);
    put_text("over", attr, 12, 30);
    scr_restore();
    EXPECT_EQ(screen_copy(), before);
}

// Each stage has its own colour, so a mixed-up buffer shows by value. The last fill, 0x4400, is
// never saved, and both restores must replace it.
TEST(SaveBuffers, TheTwoBuffersAreIndependentAndASecondSaveOverwrites) {
    fresh_screen();
    fill_rect(0, 0, 24, 79, 0x1100);
    scr_save(); // overwritten below
    fill_rect(0, 0, 24, 79, 0x2200);
    cells first = screen_copy();
    scr_save();
    fill_rect(0, 0, 24, 79, 0x3300);
    cells second = screen_copy();
    scr_save_2();
    fill_rect(0, 0, 24, 79, 0x4400);
    scr_restore();
    EXPECT_EQ(screen_copy(), first);
    scr_restore_2();
    EXPECT_EQ(screen_copy(), second);
    EXPECT_EQ(saved_screen[0], 0x2200);
    // Index 1999 is the last of the 80 * 25 cells, so the save reaches the end of the buffer.
    EXPECT_EQ(saved_screen_2[1999], 0x3300);
}

// Save and restore must follow video_ptr and not a fixed address. The restored 0x0700 has to
// appear in the mono buffer, and the colour buffer has to remain 0.
TEST(SaveBuffers, WorkOnTheBufferTheSchemeChose) {
    reset_system();
    fake_set_video(7, adapter_mda, 0x0030);
    display_setup();
    ASSERT_EQ(video_ptr, video_mono_memory);
    fill_rect(0, 0, 24, 79, 0x0700);
    scr_save();
    fill_rect(0, 0, 24, 79, 0x0F00);
    scr_restore();
    EXPECT_EQ(video_mono_memory[1234], 0x0700);
    EXPECT_EQ(video_colour_memory[1234], 0);
}

} // namespace
