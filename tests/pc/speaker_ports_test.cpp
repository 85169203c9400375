// The speaker's port machine: the divisor written a byte at a time in each
// access mode, the latch, the gate bits that start and stop a tone, and the
// pitch of every divisor, 0 included.
#include "pc/pc_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts from a reset port machine, feeds it a list of port writes in order, and then
// checks the divisor, the pitch, the reported tone changes or the values read back. All of that
// state lives in one speaker_ports, so a later call carries on from where the earlier one left the
// byte pair, the latch and the gate bits.
struct port_write {
    uint16_t port;
    uint8_t value;
};

speaker_ports fresh() {
    speaker_ports s;
    speaker_ports_reset(&s);
    return s;
}

// Gives one change per write, in the same order, so a test can match the result to its writes by
// position.
std::vector<speaker_change> run(speaker_ports* s, const std::vector<port_write>& writes) {
    std::vector<speaker_change> changes;
    for (const port_write& w : writes)
        changes.push_back(speaker_port_out(s, w.port, w.value));
    return changes;
}

TEST(SpeakerPorts, DivisorAndPitch) {
    struct pitch_case {
        const char* name;
        std::vector<port_write> writes;
        uint16_t divisor;
        uint32_t hertz;
    };
    // In a command byte, bits 6-7 pick the channel and bits 4-5 the access mode: 0x96 is channel
    // 2, low byte only, while 0x36 is channel 0 and must leave the mode alone.
    const pitch_case cases[] = {
        {"square wave, low then high",
         {{port_timer_command, timer_2_square_wave}, {port_timer_2, 0xA9}, {port_timer_2, 0x04}},
         1193,
         1000},
        {"low then high without a command (the power-on mode)",
         {{port_timer_2, 0x4E}, {port_timer_2, 0xF5}},
         62798,
         19},
        {"a command starts the byte pair again",
         {{port_timer_2, 0x11},
          {port_timer_command, 0xB6},
          {port_timer_2, 0x2B},
          {port_timer_2, 0x07}},
         1835,
         650},
        {"low byte only (mode 1)",
         {{port_timer_command, 0x96}, {port_timer_2, 0x10}},
         0x0010,
         74573},
        {"high byte only (mode 2)",
         {{port_timer_command, 0xA6}, {port_timer_2, 0x12}},
         0x1200,
         258},
        {"a command for another channel changes nothing",
         {{port_timer_command, 0x96}, {port_timer_command, 0x36}, {port_timer_2, 0x10}},
         0x0010,
         74573},
        {"divisor 0 counts as 65536", {{port_timer_2, 0}, {port_timer_2, 0}}, 0, 18},
        {"divisor 1, the highest pitch", {{port_timer_2, 1}, {port_timer_2, 0}}, 1, 1193180},
        {"other ports ignore writes",
         {{port_timer_2, 0xA9}, {port_timer_2, 0x04}, {0x40, 0x55}, {0x41, 0x66}},
         1193,
         1000},
    };
    for (const pitch_case& pc : cases) {
        SCOPED_TRACE(pc.name);
        // A new machine for each case, or half a byte pair left by one would shift the next.
        speaker_ports s = fresh();
        run(&s, pc.writes);
        EXPECT_EQ(s.divisor, pc.divisor);
        // The pitch is 1193180 divided by the divisor, rounded down: 1193180 / 4608 is 258.9 and
        // gives 258.
        EXPECT_EQ(speaker_hertz(&s), pc.hertz);
    }
}

TEST(SpeakerPorts, GateBitsStartAndStopTheTone) {
    speaker_ports s = fresh();
    // Bits 0 and 1 must both be set for a tone: 0x4D and 0x4E each have just one, 0x4F has both.
    // Writing 0x4F again reports no second start.
    std::vector<speaker_change> changes = run(&s, {{port_speaker, 0x4C},
                                                   {port_speaker, 0x4D},
                                                   {port_speaker, 0x4F},
                                                   {port_speaker, 0x4F},
                                                   {port_speaker, 0x4E},
                                                   {port_speaker, 0x4F},
                                                   {port_speaker, 0x4C},
                                                   {port_speaker, 0x4C}});
    EXPECT_EQ(changes, (std::vector<speaker_change>{
                           speaker_unchanged, speaker_unchanged, speaker_starts, speaker_unchanged,
                           speaker_stops, speaker_starts, speaker_stops, speaker_unchanged}));
    // The whole byte reads back, not just the gate bits.
    EXPECT_EQ(speaker_port_in(&s, port_speaker), 0x4C);
}

TEST(SpeakerPorts, ReadsTheCountAndTheLatch) {
    speaker_ports s = fresh();
    run(&s,
        {{port_timer_command, timer_2_square_wave}, {port_timer_2, 0x34}, {port_timer_2, 0x12}});
    EXPECT_EQ(speaker_port_in(&s, port_timer_2), 0x34);
    EXPECT_EQ(speaker_port_in(&s, port_timer_2), 0x12);
    // A latch command (channel 2, mode 0) keeps the count for the next two
    // reads even when a new divisor is written in between.
    run(&s, {{port_timer_command, 0x80}, {port_timer_2, 0x78}, {port_timer_2, 0x56}});
    // The latched 0x1234 comes out first, low byte before high; once both bytes are read, the next
    // pair is the new divisor 0x5678.
    EXPECT_EQ(speaker_port_in(&s, port_timer_2), 0x34);
    EXPECT_EQ(speaker_port_in(&s, port_timer_2), 0x12);
    EXPECT_EQ(speaker_port_in(&s, port_timer_2), 0x78);
    EXPECT_EQ(speaker_port_in(&s, port_timer_2), 0x56);
    EXPECT_EQ(speaker_port_in(&s, 0x40), 0xFF);
}

} // namespace
