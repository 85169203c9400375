// The speaker's I/O ports as the PC has them, as a machine with no OS in it:
// timer channel 2 (port 0x42 data, port 0x43 command, with the low/high byte
// sequence and the counter latch) and the speaker control port 0x61, whose
// bits 0 and 1 gate the tone. The real layer and the test double both run
// their ports through it and only decide what a starting or stopping tone
// does.
#include "pc/pc_parts.h"

namespace {

int gate_open(uint8_t value) {
    return (value & speaker_gate_bits) == speaker_gate_bits;
}

int high_byte_next(const speaker_ports* s) {
    return s->access_mode == 2 || (s->access_mode == 3 && s->high_next);
}

void write_divisor_byte(speaker_ports* s, uint8_t value) {
    if (high_byte_next(s)) {
        s->divisor = static_cast<uint16_t>((s->divisor & 0x00FF) | (value << 8));
    } else {
        s->divisor = static_cast<uint16_t>((s->divisor & 0xFF00) | value);
    }
    if (s->access_mode == 3) s->high_next = !s->high_next;
}

uint8_t read_count_byte(speaker_ports* s) {
    uint16_t count = s->latched_bytes ? s->latched : s->divisor;
    int high = high_byte_next(s);
    if (s->access_mode == 3) s->high_next = !s->high_next;
    if (s->latched_bytes) s->latched_bytes--;
    return static_cast<uint8_t>(high ? count >> 8 : count & 0xFF);
}

void timer_command(speaker_ports* s, uint8_t value) {
    if ((value >> 6) != 2) return; // only channel 2 reaches the speaker
    int mode = (value >> 4) & 3;
    if (mode == 0) {
        s->latched = s->divisor;
        s->latched_bytes = s->access_mode == 3 ? 2 : 1;
        s->high_next = 0;
        return;
    }
    s->access_mode = static_cast<uint8_t>(mode);
    s->high_next = 0;
    s->latched_bytes = 0;
}

} // namespace

void speaker_ports_reset(speaker_ports* s) {
    *s = speaker_ports{};
    s->access_mode = 3;
}

uint8_t speaker_port_in(speaker_ports* s, uint16_t port) {
    if (port == port_speaker) return s->control;
    if (port == port_timer_2) return read_count_byte(s);
    return 0xFF;
}

speaker_change speaker_port_out(speaker_ports* s, uint16_t port, uint8_t value) {
    if (port == port_timer_command) {
        timer_command(s, value);
    } else if (port == port_timer_2) {
        write_divisor_byte(s, value);
    } else if (port == port_speaker) {
        int was_open = gate_open(s->control);
        s->control = value;
        if (!was_open && gate_open(value)) return speaker_starts;
        if (was_open && !gate_open(value)) return speaker_stops;
    }
    return speaker_unchanged;
}

uint32_t speaker_hertz(const speaker_ports* s) {
    // The timer counts a divisor of 0 as 65536, its longest period.
    uint32_t divisor = s->divisor != 0 ? s->divisor : 65536;
    return pit_clock_hertz / divisor;
}
