// The speaker's I/O ports as the PC has them: timer channel 2 (port 0x42 data,
// port 0x43 command, with the low/high byte sequence and the counter latch)
// and the speaker control port 0x61, whose bits 0 and 1 gate the tone. A tone
// sounds on the sound output (the terminal bell once when there is none), and
// its pitch, start and length are kept.
#include "pc/linux/linux_parts.h"
#include "pc/linux/sound.h"

#include "pc/pc.h"

#include <unistd.h>

namespace {

constexpr uint32_t pit_hertz = 1193180;

uint8_t control;         // port 0x61 as last written
uint8_t access_mode = 3; // bits 4-5 of the channel 2 command: 1 low, 2 high, 3 low then high
int high_next;           // the low/high flip-flop of port 0x42
uint16_t divisor;
uint16_t latched;  // the count latched by a latch command
int latched_bytes; // how many of its bytes are still to be read
speaker_tone last_tone = {0, 0, -1};
int sounding;

int gate_open(uint8_t value) {
    return (value & 3) == 3;
}

void write_divisor_byte(uint8_t value) {
    int high = access_mode == 2 || (access_mode == 3 && high_next);
    if (high) {
        divisor = static_cast<uint16_t>((divisor & 0x00FF) | (value << 8));
    } else {
        divisor = static_cast<uint16_t>((divisor & 0xFF00) | value);
    }
    if (access_mode == 3) high_next = !high_next;
}

uint8_t read_count_byte() {
    uint16_t count = latched_bytes ? latched : divisor;
    int high = access_mode == 2 || (access_mode == 3 && high_next);
    if (access_mode == 3) high_next = !high_next;
    if (latched_bytes) latched_bytes--;
    return static_cast<uint8_t>(high ? count >> 8 : count & 0xFF);
}

void timer_command(uint8_t value) {
    if ((value >> 6) != 2) return; // only channel 2 reaches the speaker
    int mode = (value >> 4) & 3;
    if (mode == 0) {
        latched = divisor;
        latched_bytes = access_mode == 3 ? 2 : 1;
        high_next = 0;
        return;
    }
    access_mode = static_cast<uint8_t>(mode);
    high_next = 0;
    latched_bytes = 0;
}

void control_write(uint8_t value) {
    int was_open = gate_open(control);
    control = value;
    if (!was_open && gate_open(value)) {
        last_tone.hertz = divisor ? pit_hertz / divisor : pit_hertz / 65536;
        last_tone.start_ms = clock_ms();
        last_tone.length_ms = -1;
        sounding = 1;
        if (!sound_on(last_tone.hertz) && isatty(STDOUT_FILENO)) terminal_write("\a", 1);
    } else if (was_open && !gate_open(value) && sounding) {
        sound_off();
        last_tone.length_ms = clock_ms() - last_tone.start_ms;
        sounding = 0;
    }
}

} // namespace

uint8_t port_in(uint16_t port) {
    if (port == 0x61) return control;
    if (port == 0x42) return read_count_byte();
    return 0xFF;
}

void port_out(uint16_t port, uint8_t value) {
    if (port == 0x43) {
        timer_command(value);
    } else if (port == 0x42) {
        write_divisor_byte(value);
    } else if (port == 0x61) {
        control_write(value);
    }
}

const speaker_tone* speaker_last_tone() {
    return &last_tone;
}
