// The profile fields the drill programs keep: the timer, the best time and
// the speed of a count of each module, and the history of the last 15 sets,
// at their offsets, bounds checked, the newest set first.
#include "profile/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

profile_record record;

std::string bytes_at(int offset, int size) {
    return std::string(reinterpret_cast<const char*>(&record.bytes[offset]), size);
}

TEST(DrillFields, TimerBestTimeAndSpeedAtTheirOffsets) {
    std::memset(record.bytes, 0, profile_size);
    EXPECT_EQ(set_drill_timer(record, 123, 1), 0);
    EXPECT_EQ(set_best_time(record, 123, 2.0), 0);
    EXPECT_EQ(set_drill_speed(record, 7, 3), 0);
    EXPECT_EQ(bytes_at(3682 + 2 * 123, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(bytes_at(4572 + 2 * 7, 2), std::string("\x03\x00", 2));
    EXPECT_EQ(drill_speed(record, 7), 3);
    EXPECT_EQ(bytes_at(6352 + 8 * 123, 8), std::string("\0\0\0\0\0\0\0\x40", 8));
    EXPECT_EQ(drill_timer(record, 123), 1);
    EXPECT_EQ(best_time(record, 123), 2.0);
    // Outside the arrays: nothing stored, 0 read.
    EXPECT_EQ(set_drill_timer(record, 445, 1), -1);
    EXPECT_EQ(set_best_time(record, -1, 1.0), -1);
    EXPECT_EQ(drill_timer(record, 445), 0);
    EXPECT_EQ(best_time(record, 445), 0.0);
    int nonzero = 0;
    for (uint8_t b : record.bytes)
        nonzero += b != 0;
    EXPECT_EQ(nonzero, 3);
}

TEST(DrillFields, HistoryEntriesLieInTwoArrays) {
    std::memset(record.bytes, 0, profile_size);
    set_history e{123, 4, 1, 20261231.0, 945.0, 65.5};
    ASSERT_EQ(set_history_entry(record, 2, e), 0);
    EXPECT_EQ(bytes_at(1092 + 12, 6), std::string("\x7B\x00\x04\x00\x01\x00", 6));
    double date, time, seconds;
    std::memcpy(&date, &record.bytes[372 + 48], 8);
    std::memcpy(&time, &record.bytes[372 + 56], 8);
    std::memcpy(&seconds, &record.bytes[372 + 64], 8);
    EXPECT_EQ(date, 20261231.0);
    EXPECT_EQ(time, 945.0);
    EXPECT_EQ(seconds, 65.5);
    set_history back = history_entry(record, 2);
    EXPECT_EQ(back.module, 123);
    EXPECT_EQ(back.right, 4);
    EXPECT_EQ(back.wrong, 1);
    EXPECT_EQ(back.seconds, 65.5);
    EXPECT_EQ(set_history_entry(record, 15, e), -1);
    EXPECT_EQ(history_entry(record, 15).module, 0);
    EXPECT_EQ(history_entry(record, -1).module, 0);
    // The last set's seconds end at the last byte of the 45 doubles.
    set_history last{1, 0, 0, 0.0, 0.0, 1.0};
    ASSERT_EQ(set_history_entry(record, 14, last), 0);
    EXPECT_EQ(bytes_at(372 + 352, 8), std::string("\0\0\0\0\0\0\xF0\x3F", 8));
    EXPECT_EQ(bytes_at(1092 + 84, 2), std::string("\x01\x00", 2));
}

TEST(DrillFields, NewestSetFirstAndTheOldestDropped) {
    std::memset(record.bytes, 0, profile_size);
    for (int16_t i = 1; i <= 16; i++)
        add_history(record, {i, i, static_cast<int16_t>(20 - i), 20260101.0 + i, 900.0, 10.0 * i});
    for (int k = 0; k < 15; k++) {
        set_history e = history_entry(record, k);
        EXPECT_EQ(e.module, 16 - k);
        EXPECT_EQ(e.right, 16 - k);
        EXPECT_EQ(e.wrong, 20 - (16 - k));
        EXPECT_EQ(e.date, 20260101.0 + 16 - k);
        EXPECT_EQ(e.seconds, 10.0 * (16 - k));
    }
    // Nothing outside the two arrays was touched.
    for (int i = 0; i < profile_size; i++) {
        bool history = (i >= 1092 && i < 1182) || (i >= 372 && i < 732);
        if (!history) {
            ASSERT_EQ(record.bytes[i], 0) << "offset " << i;
        }
    }
}

} // namespace
