// The profile record's accessors: each named field at its offset in
// little-endian order, per-module indexes checked against the arrays, texts
// read only inside their field, and the used-module test on records that hold
// anything at all.
#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Shared by the tests here, and it keeps its bytes from one test to the next, so a test must call
// fill before it relies on the contents.
profile_record record;

void fill(uint8_t byte) {
    std::memset(record.bytes, byte, profile_size);
}

// The little-endian double stored at offset.
void put_double_bytes(int offset, double value) {
    // Shifting the bit pattern out from its lowest byte gives little-endian order whatever the
    // host's own order. Writing the raw bytes also keeps the planted value independent of the
    // setters.
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; i++)
        record.bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

TEST(ProfileRecord, FieldsLieAtTheirOffsets) {
    fill(0);
    set_module_mark(record, 1, 0x0102);
    set_module_count(record, 444, -2);
    set_life_right(record, 444, 1.0);
    set_life_wrong(record, 0, 2.0);
    set_tune_100(record, 44, 0x1234);
    // The setter counts 16-bit words, while the getters below count sets of two words. Set k has
    // its module in word 2k - 1 and its count in word 2k, so words 1 and 2 are read back as set 1.
    set_pre_program(record, 1, 123);
    set_pre_program(record, 2, 7);
    set_custom_pi(record, 3.14);
    set_check_word(record, 351);
    const struct {
        int offset;
        // The lengths are given explicitly because a string built from a bare literal would end at
        // its first zero byte. The rows also pin where arrays meet: the last right score starts at
        // 22372 + 8 * 444 = 25924, and its eight bytes end just before wrong score 0 at 25932.
        std::string bytes;
    } expected[] = {
        {1902 + 2, std::string("\x02\x01", 2)},
        {2792 + 888, std::string("\xFE\xFF", 2)},
        {22372 + 8 * 444, std::string("\0\0\0\0\0\0\xF0\x3F", 8)},
        {25932, std::string("\0\0\0\0\0\0\0\x40", 8)},
        {822 + 88, std::string("\x34\x12", 2)},
        {1004, std::string("\x7B\x00", 2)},
        {1006, std::string("\x07\x00", 2)},
        {29492, std::string("\x1F\x85\xEB\x51\xB8\x1E\x09\x40", 8)},
        {29504, std::string("\x5F\x01", 2)},
    };
    int changed = 0;
    for (auto& e : expected) {
        EXPECT_EQ(std::string(reinterpret_cast<char*>(&record.bytes[e.offset]), e.bytes.size()),
                  e.bytes)
            << "offset " << e.offset;
        changed += static_cast<int>(e.bytes.size());
    }
    int nonzero = 0;
    for (int i = 0; i < profile_size; i++)
        nonzero += record.bytes[i] != 0;
    EXPECT_LE(nonzero, changed); // nothing written anywhere else
    EXPECT_EQ(module_mark(record, 1), 0x0102);
    EXPECT_EQ(module_count(record, 444), -2);
    EXPECT_EQ(life_right(record, 444), 1.0);
    EXPECT_EQ(life_wrong(record, 0), 2.0);
    EXPECT_EQ(pre_program_module(record, 1), 123);
    EXPECT_EQ(pre_program_count(record, 1), 7);
    EXPECT_EQ(custom_pi(record), 3.14);
    EXPECT_EQ(check_word(record), 351);
}

TEST(ProfileRecord, PreProgramSetsAtTheirOffsets) {
    fill(0);
    for (int k = 1; k <= 15; k++) {
        // The bytes are planted by hand, so the getters are checked without help from the setters.
        record.bytes[1000 + 4 * k] = static_cast<uint8_t>(k);
        record.bytes[1002 + 4 * k] = static_cast<uint8_t>(100 + k);
        // The high byte sets the sign bit, so the count must be read as signed: for k = 1 the word
        // is 0x8065, which is -32667.
        record.bytes[1003 + 4 * k] = 0x80;
    }
    for (int k = 1; k <= 15; k++) {
        EXPECT_EQ(pre_program_module(record, k), k);
        EXPECT_EQ(pre_program_count(record, k), static_cast<int16_t>(0x8000 | (100 + k)));
    }
    EXPECT_EQ(pre_program_module(record, 0), 0);
    EXPECT_EQ(pre_program_module(record, 16), 0);
}

TEST(ProfileRecord, IndexesOutsideTheArrays) {
    // With a nonzero byte everywhere, a getter that read past its array into a neighbouring field
    // would not return 0.
    fill(0x77);
    profile_record before = record;
    // Valid module indexes run from 0 to 444, so -1 and 445 are the nearest misses. The smallest
    // int would overflow if it were scaled to an offset before being checked.
    for (int index : {-1, 445, 100000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(module_mark(record, index), 0);
        EXPECT_EQ(module_count(record, index), 0);
        EXPECT_EQ(life_right(record, index), 0.0);
        EXPECT_EQ(life_wrong(record, index), 0.0);
        EXPECT_EQ(module_used(record, index), 0);
        EXPECT_EQ(set_module_mark(record, index, 1), -1);
        EXPECT_EQ(set_module_count(record, index, 1), -1);
        EXPECT_EQ(set_life_right(record, index, 1.0), -1);
        EXPECT_EQ(set_life_wrong(record, index, 1.0), -1);
    }
    for (int word : {-1, 45}) {
        EXPECT_EQ(tune_100(record, word), 0);
        EXPECT_EQ(pre_program(record, word), 0);
        EXPECT_EQ(set_tune_100(record, word, 1), -1);
        EXPECT_EQ(set_pre_program(record, word, 1), -1);
    }
    EXPECT_EQ(0, std::memcmp(before.bytes, record.bytes, profile_size));
}

TEST(ProfileRecord, TextsWithoutTheirNul) {
    fill(0xFF); // no NUL anywhere; every double a NaN
    for (auto get : {student_name, comment_1, comment_2}) {
        profile_text t = get(record);
        // The getter has to add the NUL itself: all 62 bytes of the field are text here, so the
        // returned buffer needs room for at least 63.
        EXPECT_EQ(std::strlen(t.text), 62u);
        EXPECT_EQ(std::string(t.text), std::string(62, '\xFF'));
    }
    fill(0);
    std::memset(&record.bytes[offset_student_name], 'n', 62);
    std::memset(&record.bytes[offset_comment_1], 'c', 62);
    EXPECT_EQ(std::string(student_name(record).text), std::string(62, 'n'));
    EXPECT_EQ(std::string(comment_1(record).text), std::string(62, 'c'));
    EXPECT_EQ(std::string(comment_2(record).text), "");
}

TEST(ProfileRecord, StoredTextIsCutAndPadded) {
    fill(0x55);
    set_student_name(record, std::string(100, 'x').c_str());
    // Storing keeps one byte of the 62 for the NUL, so 100 characters are cut to 61, although the
    // getter accepts a field filled with 62.
    EXPECT_EQ(std::string(student_name(record).text), std::string(61, 'x'));
    EXPECT_EQ(record.bytes[offset_student_name + 61], 0);
    EXPECT_EQ(record.bytes[offset_student_name - 1], 0x55);
    EXPECT_EQ(record.bytes[offset_comment_1], 0x55);
    set_comment_2(record, "Hi");
    // "Hi" takes bytes 0 and 1; the rest must turn from 0x55 to 0, so that nothing of an earlier,
    // longer text survives.
    for (int i = 2; i < 62; i++)
        EXPECT_EQ(record.bytes[offset_comment_2 + i], 0);
    // This accessor points into the record itself, unlike the getters that return a profile_text.
    EXPECT_EQ(comment_2_field(record), reinterpret_cast<char*>(&record.bytes[186]));
    EXPECT_STREQ(comment_2_field(record), "Hi");
}

// The used-module test on marks, counts and scores of every kind.
TEST(ProfileRecord, ModuleUsed) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int16_t mark, count;
        double right, wrong;
        // A module counts as used when mark and count are both nonzero, negatives included, and
        // right + wrong is at least 1. So 0.5 + 0.4 fails, 1e308 + 1e308 overflows to infinity and
        // passes, and inf + -inf gives a NaN and fails.
        int used;
    } cases[] = {
        {1, 1, 1.0, 0.0, 1},    {1, 1, 0.0, 1.0, 1},      {1, 1, 0.5, 0.5, 1},
        {1, 1, 0.5, 0.4, 0},    {0, 1, 5.0, 5.0, 0},      {1, 0, 5.0, 5.0, 0},
        {-1, -1, 1.0, 0.0, 1},  {1, 1, nan, 5.0, 0},      {1, 1, inf, 0.0, 1},
        {1, 1, inf, -inf, 0},   {1, 1, -inf, 0.0, 0},     {1, 1, 1e308, 1e308, 1},
        {1, 1, -1e308, 0.0, 0}, {1, 1, 4.9e-324, 0.0, 0},
    };
    for (int module : {1, 200, 444}) {
        for (auto& c : cases) {
            fill(0);
            set_module_mark(record, module, c.mark);
            set_module_count(record, module, c.count);
            put_double_bytes(offset_life_right + 8 * module, c.right);
            put_double_bytes(offset_life_wrong + 8 * module, c.wrong);
            EXPECT_EQ(module_used(record, module), c.used)
                << module << ": " << c.mark << " " << c.count << " " << c.right << " " << c.wrong;
            // The slot below is still all zero, so a test that looked one slot too high would show
            // up here.
            EXPECT_EQ(module_used(record, module - 1), 0);
        }
    }
}

TEST(ProfileRecord, NothingIsUsedInARecordOfNaNs) {
    // Marks and counts all read as -1, which is nonzero, so only the NaN scores keep a module from
    // being used. Comparisons such as >= are false for a NaN, and turning the test round to "not
    // less than 1" would break this.
    fill(0xFF);
    for (int m = 0; m < module_slots; m++) {
        EXPECT_EQ(module_mark(record, m), -1);
        // A NaN is unequal even to itself, so EXPECT_EQ could not check it.
        EXPECT_TRUE(std::isnan(life_right(record, m)));
        EXPECT_EQ(module_used(record, m), 0) << m;
    }
    EXPECT_TRUE(std::isnan(custom_pi(record)));
}

} // namespace
