// The interval timer, timed waits and pauses (space and F8), and tones.
#include "screen_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Moves the virtual clock so that the next clock read gives `hundredths`.
void next_read_at(int64_t hundredths) {
    // The advance stops 1 ms short because a clock read itself moves the clock on by 1 ms. The
    // target counts from the clock's zero, while fake_now_ms counts from fake_clock_origin_ms, so
    // the origin is taken off as well.
    fake_advance_ms(hundredths * 10 - fake_clock_origin_ms - fake_now_ms() - 1);
}

// Moves the virtual clock so that the next clock read gives `ms`.
void next_read_at_ms(int64_t ms) {
    fake_advance_ms(ms - fake_clock_origin_ms - fake_now_ms() - 1);
}

// An interval of d hundredths (12 at the least) ends on the millisecond
// 10 * d after its start, wherever within a hundredth it started: never
// before, and never a millisecond later.
TEST(Timer, ShortestIntervalIsTwelveAndEachEndsOnItsMillisecond) {
    // effective is the duration the timer must really use: anything below 12 is raised to 12, and
    // 12 or more stays as it is.
    struct timer_case {
        int32_t duration, effective;
    };
    const timer_case cases[] = {{-5, 12}, {0, 12},  {5, 12},   {11, 12},
                                {12, 12}, {13, 13}, {100, 100}};
    for (const timer_case& tc : cases) {
        for (int offset = 0; offset < 10; offset++) {
            SCOPED_TRACE(std::to_string(tc.duration) + " +" + std::to_string(offset));
            reset_system();
            int64_t start = fake_clock_origin_ms + 100 + offset;
            next_read_at_ms(start);
            timer_start(tc.duration);
            // With duration 13 and offset 4 the start is origin + 104 ms: the read 129 ms later
            // must still answer 0, the one at 130 ms must answer 1. A timer that rounded its start
            // to a whole hundredth would miss one of the two for some offset.
            next_read_at_ms(start + 10 * tc.effective - 1);
            EXPECT_EQ(timer_done(), 0);
            next_read_at_ms(start + 10 * tc.effective);
            EXPECT_EQ(timer_done(), 1);
        }
    }
}

TEST(Timer, EndsOnTimeWhereHundredthsPassThirtyTwoBits) {
    // Seconds * 100 crosses the signed, then the unsigned 32-bit limit.
    for (int64_t start : {(1LL << 31) - 50, (1LL << 32) - 50}) {
        SCOPED_TRACE(start);
        reset_system();
        // Each start lies 50 hundredths before its limit and the interval is 100, so the limit
        // falls halfway. From 2147483598 the end is 2147483698, past the largest signed 32-bit
        // value, 2147483647.
        next_read_at(start);
        timer_start(100);
        next_read_at_ms(start * 10 + 999);
        EXPECT_EQ(timer_done(), 0);
        next_read_at_ms(start * 10 + 1000);
        EXPECT_EQ(timer_done(), 1);
    }
}

// 250 ms is past the second interval (200 ms) but far short of the first (10,000 ms), so an answer
// of 1 can come only from the second start.
TEST(Timer, StartingAgainReplacesTheInterval) {
    reset_system();
    timer_start(1000);
    timer_start(20);
    fake_advance_ms(250);
    EXPECT_EQ(timer_done(), 1);
}

TEST(Timer, AnnouncesTheEndOfItsInterval) {
    // The clock is told the first time of day at which timer_done answers 1,
    // 10 * d ms after the start, from anywhere within a hundredth, and where
    // hundredths pass 32 bits.
    for (int32_t duration : {-3, 12, 35, 250}) {
        // The second start is 20 hundredths before 2^32: durations 35 and 250 cross the limit,
        // while -3 and 12, both 12 in effect, end just before it.
        for (int64_t start : {fake_clock_origin_ms / 10 + 7, (int64_t{1} << 32) - 20}) {
            for (int offset = 0; offset < 10; offset++) {
                SCOPED_TRACE(std::to_string(duration) + " " + std::to_string(start) + " +" +
                             std::to_string(offset));
                reset_system();
                next_read_at(start);
                fake_advance_ms(offset);
                timer_start(duration);
                // One start must announce exactly one wake; the assertion also guards the back()
                // below against an empty list.
                ASSERT_EQ(fake_wakes().size(), 1u);
                int64_t wake = fake_wakes().back();
                EXPECT_EQ(wake - fake_now_ms(), 10 * std::max(duration, 12));
                // Each poll moves the clock on, so the loop reaches the wake by itself. A poll
                // that has reached it and still answers 0 fails the assertion, which also keeps a
                // timer that never ends from looping for ever.
                while (!timer_done())
                    ASSERT_LT(fake_now_ms(), wake);
                EXPECT_EQ(fake_now_ms(), wake);
            }
        }
    }
}

// A scripted key. at_ms is a point in time, not a delay after the key before it: F8 at 1000 and
// 'x' at 10000 end a pause at 10000, not at 11000. code is a scan code when extended is set,
// otherwise a character.
struct key_press {
    int32_t at_ms;
    uint8_t code;
    bool extended;
};

// duration is in hundredths of a second, the bounds in milliseconds. The gap between the bounds
// leaves room for the time that the polling itself takes.
struct pause_case {
    const char* name;
    int32_t duration;
    std::vector<key_press> keys;
    int64_t shortest_ms, longest_ms;
};

// F8 freezes the pause until another key, but the interval runs on meanwhile. With 500 hundredths
// and F8 at 1000, a key at 2000 leaves the end at 5000, not 6000; a key at 10000 comes after the
// interval is over, so the pause ends there. The key that ends a freeze is used up by it, even a
// space or a second F8.
const pause_case pause_cases[] = {
    {"no key", 500, {}, 5000, 5030},
    {"minimum of 0.12 s", 5, {}, 120, 135},
    {"space ends it", 500, {{1000, ' ', false}}, 1000, 1005},
    {"typed-ahead space ends it at the first poll", 500, {{0, ' ', false}}, 0, 3},
    {"F8, key after the interval: ends right after the key",
     500,
     {{1000, scan_f8, true}, {10000, 'x', false}},
     10000,
     10005},
    {"F8, key before the end: runs to its end",
     500,
     {{1000, scan_f8, true}, {2000, 'x', false}},
     5000,
     5030},
    {"a space that ends a freeze does not end the pause",
     500,
     {{1000, scan_f8, true}, {2000, ' ', false}},
     5000,
     5030},
    {"an extended key ends a freeze with both its codes",
     500,
     {{1000, scan_f8, true}, {2000, 0x20, true}},
     5000,
     5030},
    {"F8 ending a freeze, then space",
     500,
     {{1000, scan_f8, true}, {2000, scan_f8, true}, {3000, ' ', false}},
     3000,
     3005},
    {"an ordinary 'B' (code 66) does not freeze",
     500,
     {{1000, 'B', false}, {2000, ' ', false}},
     2000,
     2005},
    {"extended key with scan code 32 is not a space", 500, {{1000, 0x20, true}}, 5000, 5030},
    {"letters, digits, Enter, Esc, arrows and F1 are ignored",
     500,
     {{1000, 'a', false},
      {1000, '7', false},
      {1000, key_enter, false},
      {1000, key_escape, false},
      {1500, scan_up, true},
      {1500, scan_down, true},
      {1500, scan_f1, true},
      {1500, scan_f10, true}},
     5000,
     5030},
};

TEST(TimedPause, SpaceAndF8) {
    for (const pause_case& pc : pause_cases) {
        SCOPED_TRACE(pc.name);
        reset_system();
        for (const key_press& k : pc.keys) {
            if (k.extended)
                fake_key_ext(k.at_ms, k.code);
            else
                fake_key(k.at_ms, k.code);
        }
        int64_t start = fake_now_ms();
        timed_pause(pc.duration);
        int64_t lasted = fake_now_ms() - start;
        EXPECT_GE(lasted, pc.shortest_ms);
        EXPECT_LE(lasted, pc.longest_ms);
        // Every scripted key must have been taken, also the ones without effect: the pause reads
        // and drops them.
        EXPECT_EQ(fake_keys_left(), 0);
    }
}

// Both keys are due at the same moment, so 'q' is already waiting when the space is read. The
// pause must stop reading at the space and leave 'q' to the next reader.
TEST(TimedPause, KeysAfterTheSpaceStayBuffered) {
    reset_system();
    fake_key(100, ' ');
    fake_key(100, 'q');
    timed_pause(500);
    EXPECT_EQ(fake_keys_left(), 1);
    EXPECT_EQ(kb_read(), 'q');
}

// The same space and F8 would end or freeze a timed_pause; here the full 1000 ms must pass.
TEST(TimedWait, LeavesKeysBuffered) {
    reset_system();
    fake_key(0, ' ');
    fake_key_ext(200, scan_f8);
    int64_t start = fake_now_ms();
    timed_wait(100);
    int64_t lasted = fake_now_ms() - start;
    EXPECT_GE(lasted, 1000);
    EXPECT_LE(lasted, 1015);
    // The space counts as one code and the extended F8 as two, which makes 3.
    EXPECT_EQ(fake_keys_left(), 3);
    EXPECT_EQ(kb_read(), ' ');
}

TEST(TimedWait, ShortestIntervalIsTwelve) {
    reset_system();
    int64_t start = fake_now_ms();
    // A negative duration is raised to 12 hundredths, 120 ms; the upper bound allows 15 ms for
    // polling.
    timed_wait(-100);
    int64_t lasted = fake_now_ms() - start;
    EXPECT_GE(lasted, 120);
    EXPECT_LE(lasted, 135);
}

TEST(Tone, PortSequenceAndSpeakerLeftOff) {
    struct tone_case {
        uint16_t hertz;
        uint8_t low, high;
    };
    // low and high are the two bytes of the timer's divisor: 1193 is 0x04A9, so 0xA9 and 0x04. At
    // 18 Hz the divisor would be above 66,000, too large for 16 bits.
    const tone_case cases[] = {
        {1000, 0xA9, 0x04}, // pit_clock_hertz / 1000 = 1193
        {250, 0xA4, 0x12},  // 4772
        {650, 0x2B, 0x07},  // 1835
        {19, 0x4E, 0xF5},   // 62798, the lowest frequency whose divisor fits
    };
    for (const tone_case& tc : cases) {
        SCOPED_TRACE(tc.hertz);
        reset_system();
        port_out(port_speaker, 0x4C); // other bits of the speaker port are kept
        // The write above is logged too, so the tone's own writes are counted from here.
        size_t first = fake_port_writes().size();
        tone(tc.hertz, 50);
        const std::vector<fake_port_write>& w = fake_port_writes();
        ASSERT_EQ(w.size() - first, 5u);
        // The order matters to the hardware: the command first, then the divisor's low byte before
        // its high byte, and the speaker on only once the pitch is set. 0x4F is 0x4C with the two
        // lowest bits set, and the last write restores 0x4C.
        const fake_port_write expected[] = {{port_timer_command, timer_2_square_wave},
                                            {port_timer_2, tc.low},
                                            {port_timer_2, tc.high},
                                            {port_speaker, 0x4F},
                                            {port_speaker, 0x4C}};
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(w[first + i].port, expected[i].port) << i;
            EXPECT_EQ(w[first + i].value, expected[i].value) << i;
        }
        EXPECT_EQ(port_in(port_speaker) & speaker_gate_bits, 0);
    }
}

TEST(Tone, SoundsForItsDurationAndIgnoresTheKeyboard) {
    struct length_case {
        int32_t duration;
        int64_t shortest_ms, longest_ms;
    };
    // The last case asks for 3 hundredths and gets the timer's minimum of 12, 120 ms.
    const length_case cases[] = {{50, 500, 515}, {35, 350, 365}, {25, 250, 265}, {3, 120, 135}};
    for (const length_case& lc : cases) {
        SCOPED_TRACE(lc.duration);
        reset_system();
        // A space waiting from the start would end a timed_pause at once; the tone must last its
        // full length and leave the key unread.
        fake_key(0, ' ');
        tone(1000, lc.duration);
        ASSERT_EQ(fake_tones().size(), 1u);
        EXPECT_EQ(fake_tones()[0].hertz, 1000u);
        EXPECT_GE(fake_tones()[0].length_ms, lc.shortest_ms);
        EXPECT_LE(fake_tones()[0].length_ms, lc.longest_ms);
        EXPECT_EQ(fake_keys_left(), 1);
    }
}

} // namespace
