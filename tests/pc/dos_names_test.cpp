// DOS file names: the name on disk for a name asked for, the names DOS
// refuses, and which directory entries answer to a name.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// These tests drive two functions: dos_disk_name, which turns a name asked for into the name on
// disk, and dos_name_matches, which tells whether a directory entry answers to such a name. The
// first returns 0 and fills the caller's buffer with an upper-case name of at most 8 base and 3
// extension characters, or returns -1 and leaves an empty string. The second ignores case but
// compares the entry whole.
TEST(DosNames, NameOnDisk) {
    struct {
        const char* asked;
        const char* disk;
    } cases[] = {
        {"john.PRO", "JOHN.PRO"},
        {"JOHN.PRO", "JOHN.PRO"},
        {"john_n.pro", "JOHN_N.PRO"},
        {"abcdefghijk.PRO", "ABCDEFGH.PRO"}, // base cut to 8
        {"a.prox", "A.PRO"},                 // extension cut to 3
        {"johnathan_smith_x.PRO", "JOHNATHA.PRO"},
        {"readme", "README"},
        {"john.", "JOHN"},
        {"1-2~3!.p#", "1-2~3!.P#"},
    };
    for (auto& c : cases) {
        char out[dos_name_size];
        EXPECT_EQ(dos_disk_name(c.asked, out), 0) << c.asked;
        EXPECT_STREQ(out, c.disk) << c.asked;
    }
}

TEST(DosNames, Refused) {
    // The last two names have their bad character past the eighth, where cutting would drop it:
    // the whole name asked for is judged, not just the part kept.
    const char* cases[] = {
        "a/b.PRO",
        "../x.PRO",
        "..",
        ".",
        ".PRO",
        "",
        "a\\b.PRO",
        "a*.PRO",
        "a?.PRO",
        "jo hn.PRO",
        "a:b",
        "a;b",
        "a,b",
        "a+b",
        "a=b",
        "a<b",
        "a>b",
        "a[b",
        "a]b",
        "a|b",
        "a\"b",
        "a.b.PRO",
        "a\tb",
        "a\x7f",
        "caf\xc3\xa9.PRO",
        "abcdefghij*.PRO",
        "abcdefghijklmnopqr/x",
    };
    for (const char* asked : cases) {
        // Filled beforehand so that a refusal must be seen to empty the buffer.
        char out[dos_name_size] = "garbage";
        EXPECT_EQ(dos_disk_name(asked, out), -1) << asked;
        EXPECT_STREQ(out, "") << asked;
    }
}

TEST(DosNames, LongNameStaysInsideItsBuffer) {
    std::string asked(5000, 'x');
    asked += ".PROPROPRO";
    // The 8 spare bytes past dos_name_size keep their '#' unless the call writes too far.
    char out[dos_name_size + 8];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(dos_disk_name(asked.c_str(), out), 0);
    EXPECT_STREQ(out, "XXXXXXXX.PRO");
    for (size_t i = dos_name_size; i < sizeof out; i++)
        EXPECT_EQ(out[i], '#');
}

TEST(DosNames, EntriesMatchWithoutCase) {
    EXPECT_TRUE(dos_name_matches("JOHN.PRO", "JOHN.PRO"));
    EXPECT_TRUE(dos_name_matches("john.pro", "JOHN.PRO"));
    EXPECT_TRUE(dos_name_matches("John.Pro", "JOHN.PRO"));
    EXPECT_FALSE(dos_name_matches("JOHN.PRO.tmp", "JOHN.PRO"));
    EXPECT_FALSE(dos_name_matches("JOHN.PR", "JOHN.PRO"));
    EXPECT_FALSE(dos_name_matches("JOHNNY.PRO", "JOHN.PRO"));
    // Cut to 8 this entry would read JOHNATHA.PRO, but entries are not cut before comparing.
    EXPECT_FALSE(dos_name_matches("johnathan_smith.pro", "JOHNATHA.PRO"));
    EXPECT_FALSE(dos_name_matches("", "JOHN.PRO"));
}
