// The numbers of a command line (read_arg): signs, blanks, the 16-bit range
// and digit strings of any length.
#include <gtest/gtest.h>

#include "entry/entry.h"

// Leading blanks and tabs are skipped but a newline is not, one sign is taken, and reading stops
// at the first character that is no digit. 65659 must be refused, since cut to 16 bits it would
// pass as 123.
TEST(ReadArg, Table) {
    struct {
        const char* text;
        int16_t result;
        int16_t value;
    } cases[] = {
        {"5", 0, 5},
        {" 5", 0, 5},
        {"\t 5", 0, 5},
        {"+5", 0, 5},
        {"-7", 0, -7},
        {"5x", 0, 5},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"+-5", 0, 0},
        {"\n5", 0, 0},
        {"0005", 0, 5},
        {"32767", 0, 32767},
        {"-32768", 0, -32768},
        {"32768", -1, 0},
        {"-32769", -1, 0},
        {"65659", -1, 0},
        {"-65659", -1, 0},
        {"65536", -1, 0},
        {"99999999999999999999999999999999999999", -1, 0},
        {"-99999999999999999999999999999999999999", -1, 0},
        {"000000000000000000000000000000000000005", 0, 5},
    };
    for (auto& c : cases) {
        // No row expects 99, so a 0 afterwards proves that read_arg stored it, even when it
        // returns -1.
        int16_t value = 99;
        EXPECT_EQ(read_arg(c.text, &value), c.result) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}
