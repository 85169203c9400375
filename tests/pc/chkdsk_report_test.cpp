// The report of the DOS command "chkdsk" from its figures: the DOS layout at
// DOS sizes, a wider column for today's sizes, unknown figures, and folders
// that are long or not plain ASCII, every line inside 80 columns.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Disk sizes go in as counts of allocation units and memory sizes as plain bytes, so a test's disk
// total is unit times total: 512 * 2847 gives 1,457,664 bytes. Both halves are marked known here;
// a test of unknown figures clears the flag afterwards.
chkdsk_figures figures(const char* folder, uint64_t unit, uint64_t total, uint64_t free,
                       uint64_t memory, uint64_t memory_free) {
    chkdsk_figures f = {};
    f.folder = folder;
    f.disk_known = 1;
    f.unit_bytes = unit;
    f.total_units = total;
    f.free_units = free;
    f.memory_known = 1;
    f.memory_bytes = memory;
    f.memory_free = memory_free;
    return f;
}

// Starts from an empty vector on each call, so the result holds the lines of one report only and
// can be compared whole.
std::vector<std::string> report(const chkdsk_figures& f) {
    std::vector<std::string> lines;
    chkdsk_report(&f, &lines);
    return lines;
}

} // namespace

// Groups are counted from the right, so the first one may have one to three digits: 65536 splits
// into 65 and 536. UINT64_MAX is the longest number the type can give, 20 digits and six commas.
TEST(ThousandsText, GroupsOfThree) {
    struct {
        uint64_t n;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {65536, "65,536"},
        {1234567, "1,234,567"},
        {100000000, "100,000,000"},
        {UINT64_MAX, "18,446,744,073,709,551,615"},
    };
    for (auto& c : cases)
        EXPECT_EQ(thousands_text(c.n), c.text) << c.n;
}

// The number column is 12 wide for short figures, and a longer one widens it for all rows, memory
// included: 2,000,398,934,016 has 17 characters and stands in a column of 20. A null folder is
// shown as ".".
TEST(ChkdskReport, Layouts) {
    struct {
        const char* label;
        chkdsk_figures f;
        std::vector<std::string> lines;
    } cases[] = {
        {"a disk of DOS size keeps the DOS column of 12",
         figures("/a", 512, 2847, 2371, 655360, 612345),
         {
             "",
             "Volume of folder /a",
             "",
             "   1,457,664 bytes total disk space",
             "   1,213,952 bytes available on disk",
             "",
             "         512 bytes in each allocation unit",
             "       2,847 total allocation units on disk",
             "       2,371 available allocation units on disk",
             "",
             "     655,360 total bytes memory",
             "     612,345 bytes free",
         }},
        {"today's sizes widen the column for every figure",
         figures("/home/pupil/profiles", 4096, 488378646, 244189323, 16777216000ull, 9876543210ull),
         {
             "",
             "Volume of folder /home/pupil/profiles",
             "",
             "   2,000,398,934,016 bytes total disk space",
             "   1,000,199,467,008 bytes available on disk",
             "",
             "               4,096 bytes in each allocation unit",
             "         488,378,646 total allocation units on disk",
             "         244,189,323 available allocation units on disk",
             "",
             "      16,777,216,000 total bytes memory",
             "       9,876,543,210 bytes free",
         }},
        {"a full disk and no folder",
         figures(nullptr, 512, 100, 0, 1000, 0),
         {
             "",
             "Volume of folder .",
             "",
             "      51,200 bytes total disk space",
             "           0 bytes available on disk",
             "",
             "         512 bytes in each allocation unit",
             "         100 total allocation units on disk",
             "           0 available allocation units on disk",
             "",
             "       1,000 total bytes memory",
             "           0 bytes free",
         }},
    };
    // Comparing whole vectors also checks the blank lines and that nothing follows the last
    // figure.
    for (auto& c : cases)
        EXPECT_EQ(report(c.f), c.lines) << c.label;
}

// The flags alone decide, as the figures behind them stay filled in. An unknown disk puts one
// sentence in place of its six lines, the blank between them included.
TEST(ChkdskReport, UnknownFiguresSaySo) {
    chkdsk_figures f = figures("/p", 4096, 10, 5, 2048, 1024);
    f.disk_known = 0;
    EXPECT_EQ(report(f), (std::vector<std::string>{
                             "",
                             "Volume of folder /p",
                             "",
                             "   The disk of this folder could not be checked.",
                             "",
                             "       2,048 total bytes memory",
                             "       1,024 bytes free",
                         }));
    // The disk is known again, so only the memory half differs: its two lines become one, and the
    // 12 lines of a full report become 11.
    f.disk_known = 1;
    f.memory_known = 0;
    std::vector<std::string> lines = report(f);
    // Stops the test here on a short report, before lines[10] would read past the end.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "      40,960 bytes total disk space");
    EXPECT_EQ(lines[10], "   The memory could not be checked.");
}

// A whole character that has no code page 437 code gives one '?', not one per byte: the three
// bytes e2 82 ac become a single mark. Bytes that form no valid UTF-8, such as ff and a c3 with
// nothing after it, give one each. In the long case the 17 characters of "Volume of folder " and
// 62 of dots and path make 79.
TEST(ChkdskReport, FolderShownOnTheConsole) {
    struct {
        const char* folder;
        std::string shown;
    } cases[] = {
        // UTF-8 in code page 437; what it has not, and control codes, as '?'.
        {"/home/J\xc3\xa9r\xc3\xb4me", "/home/J\x82r\x93me"},
        {"/tmp/\xe2\x82\xac/x", "/tmp/?/x"},
        {"/tmp/a\nb\ac\x7f", "/tmp/a?b?c?"},
        {"/tmp/\xff\xc3", "/tmp/??"},
        // Too long: the front is cut off, the end of the path kept.
        {"/very/long/path/0123456789/0123456789/0123456789/0123456789/0123456789/end",
         ".../0123456789/0123456789/0123456789/0123456789/0123456789/end"},
    };
    for (auto& c : cases) {
        chkdsk_figures f = figures(c.folder, 4096, 1, 1, 1, 1);
        std::vector<std::string> lines = report(f);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], "Volume of folder " + c.shown) << c.folder;
    }
}

TEST(ChkdskReport, EveryLineFitsTheConsole) {
    std::string folder(300, 'x');
    folder[0] = '/';
    // Dividing by the unit size first keeps the byte total in range: UINT64_MAX / 4096 units of
    // 4096 bytes come to 2^64 - 4096. With big at 1 the unit counts are zero.
    for (uint64_t big : {uint64_t{1}, uint64_t{1} << 40, UINT64_MAX / 4096, UINT64_MAX}) {
        chkdsk_figures f = figures(folder.c_str(), 4096, big / 4096, big / 8192, big, big / 2);
        for (const std::string& line : report(f)) {
            EXPECT_LE(line.size(), chkdsk_width) << line;
            // The literal holds the limit even if chkdsk_width is changed, and leaves the last of
            // the 80 columns free.
            EXPECT_LE(line.size(), 79u) << line;
        }
        // Equal, not just within the limit: a folder that is cut must still fill the line, so no
        // more of its end is lost than needed.
        EXPECT_EQ(report(f)[1].size(), chkdsk_width);
    }
}
