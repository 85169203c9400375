// The speaker's I/O ports on Linux: the port machine of pc_parts.h decides
// when a tone starts and stops, and the tone sounds on the sound output (the
// terminal bell once when there is none). The pitch, start and length of the
// last tone are kept for the tests of the sound outputs.
#include "pc/linux/linux_parts.h"
#include "pc/linux/sound.h"

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <unistd.h>

namespace {

speaker_ports ports = [] {
    speaker_ports s;
    speaker_ports_reset(&s);
    return s;
}();
speaker_tone last_tone = {0, 0, -1};
int sounding;

} // namespace

uint8_t port_in(uint16_t port) {
    return speaker_port_in(&ports, port);
}

void port_out(uint16_t port, uint8_t value) {
    speaker_change change = speaker_port_out(&ports, port, value);
    if (change == speaker_starts) {
        last_tone.hertz = speaker_hertz(&ports);
        last_tone.start_ms = clock_ms();
        last_tone.length_ms = -1;
        sounding = 1;
        if (!sound_on(last_tone.hertz) && isatty(STDOUT_FILENO)) terminal_write("\a", 1);
    } else if (change == speaker_stops && sounding) {
        sound_off();
        last_tone.length_ms = clock_ms() - last_tone.start_ms;
        sounding = 0;
    }
}

const speaker_tone* speaker_last_tone() {
    return &last_tone;
}
