// What the files of the Linux pc/ layer give one another: the terminal
// (taken over at the first service that needs it, put back on every way out),
// the presenter that shows video memory on it, the keyboard's input pump, the
// monotonic clock, and the record of the last tone (for the tests of the sound
// outputs).
#pragma once

#include "pc/video_hardware.h"

#include <csignal>
#include <cstddef>
#include <cstdint>

// ---- terminal.cpp ----

// The display this terminal stands for, decided once from the environment and
// the terminfo database (it does not take the terminal over).
const video_hardware* terminal_hardware();
// Takes the terminal over, once: raw input, the alternate screen when a screen
// can be shown, the signal handlers and the restore at exit. When standard
// input or output is not a terminal, says so on standard error and ends the
// program with status 1 instead.
void terminal_take();
// Puts the terminal back as it was (termios, main screen, cursor, colours).
// Safe to call any number of times.
void terminal_restore();
// Takes the terminal over again after terminal_restore (a replacement by
// another program that failed); nothing before the first take-over.
void terminal_retake();
int terminal_is_raw();
int terminal_input_fd();
// Writes all bytes to the terminal (short writes and EINTR taken care of), with
// the ending signals held back so that a frame is never cut in two.
void terminal_write(const char* bytes, size_t count);
// The terminal's size; 0 x 0 when it cannot be asked.
void terminal_size(int* rows, int* cols);
// Holds back every signal but the faults (which the running instruction
// raises and which cannot wait), for work that must not be cut short; the
// mask before in *old, for pthread_sigmask(SIG_SETMASK, old, nullptr).
void terminal_hold_all_signals(sigset_t* old);
// 1 once after every SIGWINCH and SIGCONT: the terminal's size or picture
// may have changed, and the next frame must repaint it all.
int terminal_changed();

// ---- presenter.cpp ----

// Brings the terminal up to date with video memory now.
void presenter_show();
// The same, at most about 100 times a second: for the services polled in loops.
void presenter_tick();
// The terminal's picture is no longer known: the next frame repaints it all.
void presenter_invalidate();
// 1 while the terminal is too small for the screen and shows the request to
// enlarge it instead (as of the last frame).
int presenter_screen_hidden();

// ---- keyboard.cpp ----

// Waits up to wait_ms for terminal input and decodes what arrived into the
// queue of key codes.
void keyboard_pump(int wait_ms);
// How long a polling program waits for input before it looks again.
int polling_wait_ms();

// ---- clock.cpp ----

// Milliseconds from the monotonic clock.
int64_t clock_ms();

// ---- speaker.cpp ----

// The last tone started on the speaker gate, as the tests of the sound
// outputs read it back.
struct speaker_tone {
    uint32_t hertz;    // pit_clock_hertz / the divisor of timer channel 2
    int64_t start_ms;  // clock_ms() when both gate bits were set
    int64_t length_ms; // how long they stayed set; -1 while the tone sounds
};
const speaker_tone* speaker_last_tone();
