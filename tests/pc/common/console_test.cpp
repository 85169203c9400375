// The DOS console on video memory: carriage return, line feed, scrolling at
// the bottom, backspace, tab and the bell; and the DOS commands "set", "cls"
// and "chkdsk".
#include "pc/fake/pc_fake.h"

#include "../../support/screen_rows.h"

#include <gtest/gtest.h>

namespace {

void fill_screen(uint16_t attribute) {
    for (int i = 0; i < screen_cells; i++)
        video_colour_memory[i] = static_cast<uint16_t>((attribute << 8) | ' ');
}

} // namespace

TEST(Console, WritesAtTheCursorKeepingAttributes) {
    fake_reset();
    fill_screen(0x6E);
    bios_set_cursor(2, 10);
    dos_printf("ab%dc", 42);
    EXPECT_EQ(fake_row(2).substr(10, 5), "ab42c");
    EXPECT_EQ(fake_attr(2, 10), 0x6E);
    expect_cursor(2, 15);
}

TEST(Console, CarriageReturnLineFeedBackspaceTab) {
    fake_reset();
    fill_screen(0x07);
    bios_set_cursor(0, 0);
    dos_printf("hello\rJ\nx\tY\b\bZ");
    EXPECT_EQ(row_text(0), "Jello");
    // "\n" is a carriage return and a line feed; the tab runs to column 8;
    // backspace moves back without erasing.
    EXPECT_EQ(row_text(1), "x      ZY");
}

TEST(Console, WrapsAtColumn80AndScrollsAtTheBottom) {
    fake_reset();
    fill_screen(0x1F);
    for (int r = 0; r < screen_rows; r++)
        video_colour_memory[r * screen_cols] = 0x1F00 | ('A' + r);
    video_colour_memory[24 * 80] = 0x4F00 | 'Y';
    bios_set_cursor(24, 5);
    dos_printf("end\n");
    // Everything moved up one row; the new bottom row is blank in the
    // attribute of the cell where the line feed happened (column 0, after the
    // carriage return).
    EXPECT_EQ(fake_char(0, 0), 'B');
    EXPECT_EQ(row_text(23), "Y    end");
    EXPECT_EQ(row_text(24), "");
    EXPECT_EQ(fake_attr(24, 0), 0x4F);
    expect_cursor(24, 0);

    bios_set_cursor(10, 78);
    dos_printf("pqr");
    EXPECT_EQ(fake_row(10).substr(78), "pq");
    EXPECT_EQ(fake_row(11).substr(0, 1), "r");
}

TEST(Console, WritesIntoTheBufferTheProgramDrawsIn) {
    fake_reset();
    video_ptr = video_mono_memory;
    bios_set_cursor(0, 0);
    dos_printf("mono");
    EXPECT_EQ(video_mono_memory[0] & 0xFF, 'm');
    EXPECT_EQ(video_colour_memory[0], 0);
}

TEST(Console, BellSoundsTheSpeakerAndWritesNothing) {
    fake_reset();
    fill_screen(0x07);
    bios_set_cursor(3, 3);
    dos_printf("\a");
    ASSERT_EQ(fake_tones().size(), 1u);
    EXPECT_EQ(fake_tones()[0].hertz, pit_clock_hertz / 1331);
    EXPECT_GE(fake_tones()[0].length_ms, 100);
    EXPECT_EQ(row_text(3), "");
    int16_t row, column;
    bios_get_cursor(&row, &column);
    EXPECT_EQ(column, 3);
}

TEST(Console, BellLastsItsTenthOfASecondLongAfterTheClockStarted) {
    // A monotonic clock past 2^31 milliseconds (24.8 days since the boot).
    fake_reset();
    fake_advance_ms(int64_t{1} << 31);
    dos_printf("\a");
    ASSERT_EQ(fake_tones().size(), 1u);
    EXPECT_GE(fake_tones()[0].length_ms, 100);
    EXPECT_LT(fake_tones()[0].length_ms, 110);
    // The clock is told when the tenth of a second is over: the tone ends at
    // the first reading at that time.
    ASSERT_EQ(fake_wakes().size(), 1u);
    EXPECT_EQ(fake_wakes()[0], fake_tones()[0].start_ms + fake_tones()[0].length_ms);
}

TEST(Console, LongOutput) {
    fake_reset();
    fill_screen(0x07);
    bios_set_cursor(0, 0);
    std::string text(300, 'z');
    text += "!";
    dos_printf("%s", text.c_str());
    EXPECT_EQ(fake_char(3, 60), '!');
}

TEST(DosCommands, SetShowsEveryNameButOnlyHarmlessValues) {
    fake_reset();
    fill_screen(0x07);
    fake_set_environment({"HOME=/home/pupil", "PGPASS=pg123", "PASS=pw1", "SESSION_COOKIE=ck99",
                          "DATABASE_URL=postgres://u:dbpw@h/db", "PATH=/usr/bin", "LC_ALL=C.UTF-8",
                          "TV_SUMS_DISPLAY=vga", "EMPTY="});
    bios_set_cursor(0, 0);
    EXPECT_EQ(dos_system("set"), 0);
    EXPECT_EQ(row_text(0), "HOME=/home/pupil");
    EXPECT_EQ(row_text(1), "PGPASS=********");
    EXPECT_EQ(row_text(2), "PASS=********");
    EXPECT_EQ(row_text(3), "SESSION_COOKIE=********");
    EXPECT_EQ(row_text(4), "DATABASE_URL=********");
    EXPECT_EQ(row_text(5), "PATH=/usr/bin");
    EXPECT_EQ(row_text(6), "LC_ALL=C.UTF-8");
    EXPECT_EQ(row_text(7), "TV_SUMS_DISPLAY=vga");
    EXPECT_EQ(row_text(8), "EMPTY=********");
    EXPECT_EQ(row_text(9), "");
}

// A value cannot fake an entry of its own: a control character shows as the
// PC's glyph for its code, in the cell where it stands, and the next entry
// starts on the next row.
TEST(DosCommands, SetShowsControlCharactersAsGlyphs) {
    fake_reset();
    fill_screen(0x07);
    fake_set_environment(
        {"HOME=line1\nFAKE=injected", "TERM=a\rb\tc\bd\ae\x1b[2J\x7f", "X\nY=secret", "PATH=/bin"});
    bios_set_cursor(0, 0);
    EXPECT_EQ(dos_system("set"), 0);
    const std::string home = "HOME=line1\nFAKE=injected";
    for (size_t i = 0; i < home.size(); i++)
        EXPECT_EQ(fake_char(0, static_cast<int>(i)), static_cast<uint8_t>(home[i])) << i;
    const std::string term = "TERM=a\rb\tc\bd\ae\x1b[2J\x7f";
    for (size_t i = 0; i < term.size(); i++)
        EXPECT_EQ(fake_char(1, static_cast<int>(i)), static_cast<uint8_t>(term[i])) << i;
    EXPECT_TRUE(fake_tones().empty()); // the bell in the value did not ring
    const std::string name = "X\nY=********";
    for (size_t i = 0; i < name.size(); i++)
        EXPECT_EQ(fake_char(2, static_cast<int>(i)), static_cast<uint8_t>(name[i])) << i;
    EXPECT_EQ(row_text(3), "PATH=/bin");
    EXPECT_EQ(row_text(4), "");
}

TEST(DosCommands, CaseAndBlanksButNothingElse) {
    fake_reset();
    fill_screen(0x07);
    fake_set_environment({"A=1"});
    bios_set_cursor(0, 0);
    EXPECT_EQ(dos_system(" SeT "), 0);
    EXPECT_EQ(row_text(0), "A=********");
    for (const char* command :
         {"set x", "sets", "se", "", "set;rm -rf /", "dir", "cls x", "chkdsk /f", "chkdsk;cls"}) {
        fake_reset();
        fill_screen(0x07);
        fake_set_environment({"A=1"});
        EXPECT_EQ(dos_system(command), -1) << command;
        EXPECT_EQ(row_text(0), "") << command;
    }
}

TEST(DosCommands, ClsBlanksTheScreenInAttribute07AndHomesTheCursor) {
    for (uint16_t* buffer : {video_colour_memory, video_mono_memory}) {
        fake_reset();
        video_ptr = buffer;
        for (int i = 0; i < screen_cells; i++)
            buffer[i] = static_cast<uint16_t>(0x4E00 | ('A' + i % 26));
        bios_set_cursor(17, 33);
        EXPECT_EQ(dos_system("  CLS "), 0);
        for (int i = 0; i < screen_cells; i++)
            ASSERT_EQ(buffer[i], 0x0720) << "cell " << i;
        expect_cursor(0, 0);
    }
    // The other buffer is not the console's.
    EXPECT_EQ(video_colour_memory[0], 0);
}

TEST(DosCommands, ChkdskAfterClsShowsTheReportFromTheTop) {
    fake_reset();
    fill_screen(0x1F);
    bios_set_cursor(20, 40);
    chkdsk_figures figures = {};
    figures.folder = "/home/pupil/profiles";
    figures.disk_known = 1;
    figures.unit_bytes = 4096;
    figures.total_units = 301234;
    figures.free_units = 123456;
    figures.memory_known = 1;
    figures.memory_bytes = 655360;
    figures.memory_free = 612345;
    fake_set_disk(figures);
    EXPECT_EQ(dos_system("cls"), 0);
    EXPECT_EQ(dos_system("chkdsk"), 0);
    EXPECT_EQ(fake_commands(), (std::vector<std::string>{"cls", "chkdsk"}));
    const char* rows[] = {
        "",
        "Volume of folder /home/pupil/profiles",
        "",
        "   1,233,854,464 bytes total disk space",
        "     505,675,776 bytes available on disk",
        "",
        "           4,096 bytes in each allocation unit",
        "         301,234 total allocation units on disk",
        "         123,456 available allocation units on disk",
        "",
        "         655,360 total bytes memory",
        "         612,345 bytes free",
        "",
    };
    for (int r = 0; r < 13; r++)
        EXPECT_EQ(row_text(r), rows[r]) << "row " << r;
    // Written on the blanks that "cls" left, with the cursor below the report.
    EXPECT_EQ(fake_attr(3, 5), 0x07);
    expect_cursor(12, 0);
}

TEST(DosCommands, ChkdskWithNothingKnown) {
    fake_reset();
    fill_screen(0x07);
    EXPECT_EQ(dos_system("chkdsk"), 0);
    EXPECT_EQ(row_text(1), "Volume of folder .");
    EXPECT_EQ(row_text(3), "   The disk of this folder could not be checked.");
    EXPECT_EQ(row_text(5), "   The memory could not be checked.");
}
