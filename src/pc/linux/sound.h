// The sound outputs of the Linux pc/ layer: what the speaker gate sounds its
// square-wave tones on. In order of preference: the Linux console's own tone
// generator (a virtual console that lets us use it), ALSA (libasound.so.2,
// loaded on demand, so the programs run without it), else nothing, and the
// speaker rings the terminal bell instead. The speaker's port state machine
// calls these; nothing else does.
#pragma once

#include <cstdint>

// Starts a square tone of the given frequency, ending any tone still sounding.
// Returns 1 when an output sounds it, 0 when none can (the caller rings the
// bell). Never blocks for long and never fails otherwise.
int sound_on(uint32_t hertz);
// Ends the tone, if any, promptly.
void sound_off();
// Async-signal-safe, for the handlers of the signals that end the program:
// silences the console's tone generator, which would otherwise go on sounding
// after the process. (An ALSA tone ends with the process.)
void sound_silence();
// Ends any tone and lets go of the output (closes the ALSA device, which
// completes what it was writing). Safe to call any number of times; also run
// at exit once an output was opened.
void sound_close();
// The environment may pick the output: TV_SUMS_SOUND=console, alsa or bell,
// and TV_SUMS_ALSA_DEVICE names the ALSA device ("default" when unset).
//
// The output chosen: "console", "alsa", "none", or
// "undecided" before the choice.
const char* sound_output();
