// The test double's controls: what a unit test scripts (keys and the time at
// which they are pressed, the video hardware) and what it reads back (tones,
// port writes, how the program ended). The services themselves are those of
// pc/pc.h.
#pragma once

#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cerrno>
#include <string>
#include <vector>

// Everything back to a fresh PC: both video buffers cleared, video_ptr null,
// cursor at (0, 0), blink on, a VGA in mode 3, the clock at
// fake_clock_origin_ms (1,000,000 s), no keys, nothing recorded.
void fake_reset();
constexpr int64_t fake_clock_origin_ms = 1000000LL * 1000;

// The video hardware that the display set-up will find.
void fake_set_video(int16_t mode, int16_t adapter, uint16_t equipment_word);

// Keys. at_ms is the virtual time (milliseconds since fake_reset) at which the
// key is pressed; keys are delivered in the order given. A key pressed at a
// time already past is waiting at once.
void fake_key(int32_t at_ms, uint8_t code);     // an ordinary key
void fake_key_ext(int32_t at_ms, uint8_t scan); // an extended key: 0, then scan
int fake_keys_left();                           // codes not yet read
// A paste: each character of text, pressed at at_ms, marked as pasted (what
// kb_pasted tells). Text is taken as code page 437 bytes.
void fake_paste(int32_t at_ms, const std::string& text);

// The virtual clock, milliseconds since fake_reset. Every clock_now and kb_hit
// moves it forward by one millisecond; kb_read with no key waiting jumps it to
// the next key's time. Reading a key when none is left throws fake_no_key.
int64_t fake_now_ms();
void fake_advance_ms(int64_t ms);
// The calendar date and time of day that clock_date gives: 20261231 and
// 0930 after fake_reset, until fake_set_date gives others (a later day of a
// student's work).
void fake_set_date(int32_t date, int16_t hhmm);

// A function called each time the program waits (kb_hit, kb_read and
// clock_now, before they act), for a test that watches what the screen shows
// while the program pauses, such as the messages of the error line. fake_reset
// removes it.
void fake_set_wait_hook(void (*hook)());

// A tone: from the moment the gate bits of port 0x61 are both set to the
// moment either is cleared.
struct fake_tone {
    uint32_t hertz;   // speaker_hertz: pit_clock_hertz / the divisor on port 0x42
    int64_t start_ms; // virtual time
    int64_t length_ms;
};
const std::vector<fake_tone>& fake_tones();

// The ends of the waits announced through clock_wake_at, in virtual time,
// in the order announced.
const std::vector<int64_t>& fake_wakes();

struct fake_port_write {
    uint16_t port;
    uint8_t value;
};
const std::vector<fake_port_write>& fake_port_writes();

// Lines written through console_error_line (without the program's name).
const std::vector<std::string>& fake_error_lines();
// Everything written through console_output, as it was given.
const std::string& fake_output();
// The name dos_start was given; whether dos_take_over was called (1) or not.
const std::string& fake_program_name();
int fake_taken_over();

// Thrown by dos_exit: the program has ended with this status.
struct fake_exit {
    int status;
};
// Thrown by kb_read when the script has no key left.
struct fake_no_key {};

// The text of one screen row (80 characters, code 0 shown as a blank) and the
// attribute of one cell, read from the buffer that video_ptr points at (the
// colour memory while it is null).
std::string fake_row(int row);
uint8_t fake_attr(int row, int column);
uint8_t fake_char(int row, int column);

// ---- fake_dos.cpp: program replacement and DOS commands ----

// A program replacement that dos_execvp was asked for: the file and every
// entry of the argument vector up to its null entry. dos_execvp records it
// and throws it, as the real one never returns; with fake_exec_fails(1) it
// records it and returns -1 instead, as when the program cannot be started.
struct fake_exec {
    std::string file;
    std::vector<std::string> argv;
};
const std::vector<fake_exec>& fake_execs();
void fake_exec_fails(int fails);

// The environment that the DOS command "set" lists (NAME=value entries).
// Until a test sets one, the listing shows this process's environment.
void fake_set_environment(const std::vector<std::string>& entries);
// The commands dos_system was given, in order.
const std::vector<std::string>& fake_commands();
// The figures the DOS command "chkdsk" reports (the folder is copied). Until a
// test sets them, the folder is "." and neither the disk nor the memory is
// known.
void fake_set_disk(const chkdsk_figures& figures);

// DOS files: the test double works on the real files of the current folder
// (a test chdirs into a folder of its own), with failures made to order. Each
// applies to the next file operation that reaches that step, once.
void fake_fail_next_create();               // the temporary file of a replace cannot be made
void fake_fail_next_write(int after_bytes); // a replace writes after_bytes, then an I/O error
void fake_fail_next_read();                 // a read fails with an I/O error
void fake_corrupt_next_write();             // a write reports success, one byte landed wrong
void fake_fail_next_folder_flush();         // flushing the folder to the disk fails
void fake_files_reset();                    // no failure pending (fake_reset does this too)
// Flushing a file to the disk fails (fsync): an I/O error, or the error given
// (ENOSPC: a disk that finds out only then that it is full).
void fake_fail_next_file_flush(int error = EIO);
// The disk has room for the files to grow by room_left bytes more (a write
// within a file's length needs none); past it a write fails with error
// (ENOSPC, or EDQUOT for a full quota). Until the reset, not once.
void fake_fill_disk(long room_left, int error);
// The lock of the session (dos_lock_file) is real, on the lock files of the
// current folder; the reset lets it go. What a replacement by dos_execvp
// would hand on to the next program: the lock held, fd -1 for none. And a
// start as a replacement that was handed this lock (a record's, true or
// forged): the descriptor the program held stays open, as it would across a
// replacement, and only the lock this program knows of changes.
hand_over_lock fake_lock_handed_over();
void fake_replaced_with_lock(const hand_over_lock& handed);
// The permissions (st_mode & 07777) that the last temporary file of a replace
// had right after its creation; -1 when none was created since the reset.
int fake_created_mode();
