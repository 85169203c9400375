// What the files of the Linux pc/ layer give one another: the hand-over
// record that links the programs of one chain, the terminal (taken over at
// the first service that needs it, put back on every way out), the presenter
// that shows video memory on it, the keyboard's input pump, the monotonic
// clock with its record of how the program waits, and the record of the last
// tone (for the tests of the sound outputs).
#pragma once

#include "pc/pc_parts.h"
#include "pc/video_hardware.h"

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---- dos.cpp ----

// The folder of the other programs of the suite relative to this program's
// own folder, as dos_start was told it; empty when none.
const char* program_partners();

// ---- chain.cpp ----

// The hand-over record that the program this one replaced left for it, read
// and taken out of the environment at the first call; null when this program
// starts a chain (or the record is not this process's, on this terminal).
const hand_over_record* chain_inherited();
// The device number of the terminal on standard input; 0 when it is none.
uint64_t chain_terminal_id();
// The environment for the program replacing this one: this one's, without
// any record, and with next's when there is one.
void chain_environment(const hand_over_record* next, std::vector<std::string>* env);

// ---- dos_files.cpp ----

// The lock of the session this program holds (dos_lock_file): at first the
// one the program it replaced handed on, not yet checked; fd -1 for none.
hand_over_lock* lock_held();

// ---- terminfo_files.cpp ----

// The entry of terminal term from the terminfo database, at the first of its
// places (terminfo_places, with TERMINFO, HOME and TERMINFO_DIRS as the
// environment gives them) whose file holds a whole entry. 0, and *entry
// empty, when none does, or when the entry found stands for no real terminal
// (generic) or for one that prints on paper.
int terminfo_find(const char* term, terminfo_entry* entry);

// ---- terminal.cpp ----

// The display this terminal stands for, decided once from the environment and
// the terminfo database (it does not take the terminal over).
const video_hardware* terminal_hardware();
// The glyphs to draw with when the locale's character set is not UTF-8 (from
// terminfo's acsc, smacs and rmacs); null when it is UTF-8.
const ascii_charset* terminal_ascii_charset();
// Takes the terminal over, once: raw input, the alternate screen when a screen
// can be shown, the signal handlers and the restore at exit. When standard
// input or output is not a terminal, says so on standard error and ends the
// program with status 1 instead.
void terminal_take();
// Puts the terminal back as it was (termios, main screen, cursor, colours).
// Safe to call any number of times.
void terminal_restore();
// Before a replacement: fills in the user's modes and this process and
// terminal, and holds back the signals that would end or stop the program,
// so that they reach the next program once it has taken the terminal. The
// terminal itself stays as it is. -1 (and nothing held) when the terminal is
// not in this program's hands.
int terminal_hand_over(hand_over_record* record);
// The replacement failed: the signals held for it are let through again.
void terminal_hand_over_failed(const hand_over_record* record);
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
// The same without taking the news: 1 while such a change waits for a frame.
int terminal_change_pending();
// The signals that tell of such a change, for a wait that must not miss one
// arriving just before it sleeps: held back from the check of
// terminal_change_pending until the sleep lets them through.
void terminal_change_signals(sigset_t* set);

// ---- video.cpp ----

// Video memory, the cursor and the blink bit as the replaced program left
// them on the terminal (nothing when its picture is not known).
void video_inherit(const render_state* screen);

// ---- presenter.cpp ----

// Brings the terminal up to date with video memory now.
void presenter_show();
// The same, at most once a display refresh (16 ms): for the services polled
// in loops.
void presenter_tick();
// When the next frame is to be sent, in clock_ms(): -1 while the terminal
// shows what video memory holds; else the end of the interval since the last
// frame (a time already past: now). A program that sleeps wakes by then.
int64_t presenter_due_ms();
// A key was given to the program: the next frame may go at once.
void presenter_key_taken();
// The terminal's picture is no longer known: the next frame repaints it all.
void presenter_invalidate();
// Brings the terminal up to date and tells what it shows, for the program
// replacing this one.
void presenter_hand_over(render_state* screen);
// 1 while the terminal is too small for the screen and shows the request to
// enlarge it instead (as of the last frame).
int presenter_screen_hidden();

// ---- keyboard.cpp ----

// Waits for terminal input until the monotonic millisecond until_ms at the
// latest (-1: until input or a signal), and decodes what arrived into the
// queue of key codes. A frame that falls due meanwhile is sent on time.
void keyboard_pump(int64_t until_ms);
// Until when a polling program waits for input before it looks again: the
// end of the wait announced to the clock while the program is surely in it,
// else a short step, cut at that end.
int64_t polling_until_ms();
// The keys read from the terminal and not yet used, for the program
// replacing this one: the queue of codes and the decoder's pending bytes.
void keyboard_hand_over(hand_over_record* record);

// ---- clock.cpp ----

// Milliseconds from the monotonic clock.
int64_t clock_ms();
// The end of the wait the program announced (clock_wake_at) in clock_ms(),
// as read at now: now itself when it has passed (the wait ends here), -1
// when none is ahead.
int64_t clock_wait_end_ms(int64_t now);
// 1 while no key was taken since that wait was announced: the program is
// still in it (a key may have ended it early).
int clock_wait_sure();
// The keyboard tells it of every key code it gives the program.
void clock_key_taken();

// How the program waits, recorded from wait_record_begin on: the first
// reading of the time of day after it, and the ends asked of the sleeps the
// program took, before that reading and overall. What the program asked for
// stays exact on a loaded machine, where the wall clock runs late; the
// end-to-end tests read it to check that a wait sleeps towards its end and no
// further.
struct wait_record {
    int64_t first_reading_ms; // clock_ms() of the first reading; -1 none yet
    int64_t last_reading_ms;  // of the latest reading; -1 none yet
    int64_t slept_before_ms;  // the latest end asked of a sleep before the first reading; -1 none
    int64_t asked_end_ms;     // the latest end asked of any sleep; -1 none
};
void wait_record_begin();
const wait_record* wait_record_now();
// The keyboard tells it every sleep it is about to take, by its end.
void wait_record_sleep(int64_t until_ms);

// ---- speaker.cpp ----

// The last tone started on the speaker gate, as the tests of the sound
// outputs read it back.
struct speaker_tone {
    uint32_t hertz;    // pit_clock_hertz / the divisor of timer channel 2
    int64_t start_ms;  // clock_ms() when both gate bits were set
    int64_t length_ms; // how long they stayed set; -1 while the tone sounds
};
const speaker_tone* speaker_last_tone();
