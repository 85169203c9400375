// The PC and DOS services that the system is written against: text-mode video
// memory and the video BIOS, the keyboard, the time of day, the speaker ports,
// program replacement, the console and the few DOS commands, DOS files, and
// the end of the program. pc_linux gives them on a Linux terminal; pc_fake
// gives the same names to the unit tests. Nothing above this header knows
// which one it is linked with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;
constexpr int screen_cells = screen_rows * screen_cols;
constexpr int last_row = screen_rows - 1;    // 24
constexpr int last_column = screen_cols - 1; // 79

// ---- video.cpp: video memory, the video BIOS and the video library ----

// Colour text memory (B800:0000) and monochrome text memory (B000:0000): one
// 16-bit cell a character, character code (CP437) in the low byte, attribute
// in the high byte, cell (row, column) at index row * 80 + column.
extern uint16_t video_colour_memory[screen_cells];
extern uint16_t video_mono_memory[screen_cells];
// The buffer that the screen kit draws into; the display set-up points it at
// one of the two above. Null until then (the presenter then shows the colour
// memory).
extern uint16_t* video_ptr;
// The video memory being shown: the buffer video_ptr points at, the colour
// memory while it is null.
inline uint16_t* shown_video() {
    return video_ptr != nullptr ? video_ptr : video_colour_memory;
}

// Interrupt 0x10 function 0x02, page 0: the hardware cursor. Out-of-range
// positions are the caller's business (the screen kit checks them).
void bios_set_cursor(int16_t row, int16_t column);
void bios_get_cursor(int16_t* row, int16_t* column);

// Interrupt 0x10, AX = 0x1003: bit 7 of the attribute means blink (1) or a
// bright background (0). The PC starts with blink.
void bios_set_blink(int16_t blink);
int16_t bios_blink();

// The BIOS equipment word at 0040:0010; bits 4-5 are the initial video mode
// (3 = 80x25 monochrome, 2 = 80x25 colour).
uint16_t bios_equipment_word();

// Adapter kinds of the video configuration query.
constexpr int16_t adapter_mda = 0x01;
constexpr int16_t adapter_cga = 0x02;
constexpr int16_t adapter_ega = 0x04;
constexpr int16_t adapter_vga = 0x08;
constexpr int16_t adapter_mcga = 0x10;
constexpr int16_t adapter_hgc = 0x20;
constexpr int16_t adapter_ocga = 0x42;
// The mode reported when the terminal cannot show a text screen at all.
constexpr int16_t video_mode_unknown = -1;

struct video_config {
    int16_t mode;    // 2, 3 or 7 for the 80x25 text modes
    int16_t adapter; // one of adapter_*
};

// Back to the video mode that was in force when the program started.
void video_reset_mode();
void video_get_config(video_config* config);

// ---- keys: the codes that kb_read gives ----

// Ordinary keys are their character code.
constexpr int16_t key_ctrl_c = 3;
constexpr int16_t key_backspace = 8;
constexpr int16_t key_tab = 9;
constexpr int16_t key_enter = 13;
constexpr int16_t key_escape = 27;
constexpr int16_t key_space = 32;
// An extended key arrives as this code, then its scan code.
constexpr int16_t key_extended = 0;

// Scan codes of the extended keys, as the PC BIOS numbers them.
constexpr int16_t scan_shift_tab = 0x0F;
constexpr int16_t scan_f1 = 0x3B;
constexpr int16_t scan_f2 = 0x3C;
constexpr int16_t scan_f3 = 0x3D;
constexpr int16_t scan_f4 = 0x3E;
constexpr int16_t scan_f5 = 0x3F;
constexpr int16_t scan_f6 = 0x40;
constexpr int16_t scan_f7 = 0x41;
constexpr int16_t scan_f8 = 0x42;
constexpr int16_t scan_f9 = 0x43;
constexpr int16_t scan_f10 = 0x44;
constexpr int16_t scan_home = 0x47;
constexpr int16_t scan_up = 0x48;
constexpr int16_t scan_pgup = 0x49;
constexpr int16_t scan_left = 0x4B;
constexpr int16_t scan_right = 0x4D;
constexpr int16_t scan_end = 0x4F;
constexpr int16_t scan_down = 0x50;
constexpr int16_t scan_pgdn = 0x51;
constexpr int16_t scan_ins = 0x52;
constexpr int16_t scan_del = 0x53;
constexpr int16_t scan_shift_f1 = 0x54; // Shift+F1..Shift+F10: 0x54..0x5D
constexpr int16_t scan_ctrl_f1 = 0x5E;  // Ctrl+F1..Ctrl+F10: 0x5E..0x67
constexpr int16_t scan_alt_f1 = 0x68;   // Alt+F1..Alt+F10: 0x68..0x71
constexpr int16_t scan_alt_f5 = 0x6C;
constexpr int16_t scan_alt_f6 = 0x6D;
constexpr int16_t scan_alt_f7 = 0x6E;
constexpr int16_t scan_alt_f8 = 0x6F;
constexpr int16_t scan_alt_f9 = 0x70;
constexpr int16_t scan_alt_f10 = 0x71;
constexpr int16_t scan_ctrl_left = 0x73;
constexpr int16_t scan_ctrl_right = 0x74;
constexpr int16_t scan_ctrl_end = 0x75;
constexpr int16_t scan_ctrl_pgdn = 0x76;
constexpr int16_t scan_ctrl_home = 0x77;
constexpr int16_t scan_ctrl_pgup = 0x84;
constexpr int16_t scan_f11 = 0x85;
constexpr int16_t scan_f12 = 0x86;

// ---- keyboard.cpp: the console keyboard ----

// 1 when a key code is waiting, else 0 (kbhit).
int16_t kb_hit();
// Reads one code without echo, waiting for it (getch): an ordinary key is its
// character, an extended key arrives as 0 followed by its PC scan code.
int16_t kb_read();
// 1 when the code kb_read gave last is a character of a paste (the
// terminal's bracketed paste, or a burst of characters that arrived at once,
// more than a person types), else 0. A pasted code is always an ordinary
// character, never part of an extended key.
int16_t kb_last_pasted();
// 1 when the next code in the keyboard buffer is a character of a paste,
// else 0: whether the paste goes on. While a paste is still arriving and its
// next code is not yet here, waits for it; never reads a code, and never
// waits for a key to be typed.
int16_t kb_pasted();

// ---- clock.cpp: the time of day ----

// Seconds and milliseconds, from a monotonic source (ftime).
void clock_now(int32_t* seconds, int16_t* millis);
// Announces the time of day (as clock_now gives it) at which the wait that
// the program is about to poll for ends. Until then a reading of the clock or
// a poll of the keyboard that would otherwise spin sleeps towards that time,
// and never past it; a key wakes it at once. The first reading at or after it
// ends the wait; a later announcement replaces an earlier one. On the PC the
// loop simply spins.
void clock_wake_at(int32_t seconds, int16_t millis);
// The local calendar date as yyyymmdd and the time of day as hhmm (the DOS
// date and time services).
void clock_date(int32_t* date, int16_t* hhmm);

// ---- speaker.cpp: the I/O ports of the speaker ----

// Port 0x42 (timer channel 2 data), 0x43 (timer command) and 0x61 (speaker
// control, bits 0 and 1 the gate). Other ports read 0xFF and ignore writes.
// A tone sounds at pit_clock_hertz / the divisor of channel 2 while both gate
// bits are set.
constexpr uint16_t port_timer_2 = 0x42;
constexpr uint16_t port_timer_command = 0x43;
constexpr uint16_t port_speaker = 0x61;
constexpr uint8_t speaker_gate_bits = 0x03;
// The timer command for channel 2: low byte then high byte, square wave.
constexpr uint8_t timer_2_square_wave = 0xB6;
// The timer's input clock.
constexpr uint32_t pit_clock_hertz = 1193180;
uint8_t port_in(uint16_t port);
void port_out(uint16_t port, uint8_t value);

// ---- dos.cpp: DOS services ----

// Ends the program with the given status, putting the terminal back as it was.
[[noreturn]] void dos_exit(int status);

// Writes one line of text to the standard error stream, readable whatever
// state the terminal is in, after the program's name and ": " ("tv_sums:
// standard input and output must be a terminal"). For the messages that must
// reach the user when no screen can be drawn.
void console_error_line(const char* text);

// Writes text to the standard output stream, never to the screen: what a
// program prints for a shell (its help, its version, a report). The PC's
// characters (code page 437) are written as UTF-8, each control code as the
// PC's glyph for it, except the line feed, which ends a line.
void console_output(const char* text);

// The first thing a program's main does (start_program, for each of them): the
// name that begins the program's lines on standard error, and the folder where
// the other programs of the suite are, relative to the folder of this
// program's own file (installed, "../libexec/tv_sums" for tv_sums and
// "../../games" for a module program; empty for none), where dos_execvp looks
// first. Nothing is touched yet: the program then reads its own options.
void dos_start(const char* name, const char* partners);
// Once the program has read its options: when it replaced another program of
// the suite, it takes the terminal over at once (the signals held for the
// replacement reach their handlers, and however this program ends the terminal
// goes back as the user had it) and its video memory starts with the other's
// picture, as on the PC; otherwise nothing happens. (The terminal itself is
// taken over later, by the first service that needs it; when standard input or
// output is not a terminal, that take-over says so in one line on standard
// error, "tv_sums: standard input and output must be a terminal", and ends the
// program with status 1.)
void dos_take_over();

// ---- dos_exec.cpp, dos_commands.cpp, common/console.cpp: programs, commands, console ----

// Replaces the program by another one (execvp): file is looked for in the
// folder of the other programs (dos_start's partners, relative to the running
// program's folder), then in the running program's own folder, then on the
// PATH, never in the current directory. argv ends with a null entry. The terminal
// is left as it is, the last picture on it, for the new program, which
// receives the keys typed ahead and puts the terminal back as the user had
// it when the chain of programs ends. Returns -1, and only when the program
// could not be started.
int16_t dos_execvp(const char* file, char* const argv[]);

// Runs a command of the DOS command processor without starting any shell; a
// command is its name in any case with blanks around it and nothing else.
// "set" lists the environment on standard output, one NAME=value a line:
// every name, but the values only of the variables known to hold nothing
// private (env_value_is_shown, pc/pc_parts.h), every other value shown as
// ********, and a control character in a name or value as the PC's glyph for
// its code, so that each entry stays one line. "cls" clears the screen
// (blanks in attribute 07, the cursor home). "chkdsk" writes on standard
// output the disk and memory report of the current folder, where the
// profiles are (chkdsk_report, pc/pc_parts.h). Returns 0; an unknown command
// does nothing and returns -1.
int16_t dos_system(const char* command);

// Standard output, as the DOS console writes it: into the video buffer that
// video_ptr points at (the colour memory while it is null), at the BIOS
// cursor, keeping the attribute of each cell. "\n" is a carriage return and a
// line feed (text mode); "\r" goes to column 0; a line feed on row 24 scrolls
// the screen up one row; backspace moves left without erasing; a tab writes
// blanks to the next multiple of 8; the bell sounds the speaker. The screen
// and the terminal therefore never disagree.
void dos_write(const char* bytes, size_t count);
int dos_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- dos_files.cpp: DOS files in the current folder ----

// Files are named as DOS names them (dos_disk_name, pc/pc_parts.h): upper case
// on disk, found whatever case the file on disk has, and a name DOS refuses (a
// path, a reserved character) is a file that cannot be opened, so no name
// reaches outside the current folder. A file is read or written whole, in one
// call that opens and closes it.
constexpr int dos_ok = 0;
constexpr int dos_cannot_open = -1; // refused name, no such plain file, cannot be created
constexpr int dos_io_error = -2;    // opened, but the transfer failed

// 0 when the file exists and can be opened for reading and updating ("r+b").
int dos_file_opens(const char* name);
// Opens the file for reading and updating ("r+b") and reads up to size bytes
// from its start; *got is the number read, fewer when the file is shorter.
int dos_read_file(const char* name, void* buffer, size_t size, size_t* got);
// The same, opened for reading only ("rb"): for a program that only reports
// what a file holds, also where it may not write.
int dos_peek_file(const char* name, void* buffer, size_t size, size_t* got);

// ---- posix/dos_folder.cpp: the current folder ----

// Makes folder the current folder, the folder of the profiles (a folder named
// on the command line). Returns null, or why it cannot: the system's words
// ("No such file or directory").
const char* dos_change_folder(const char* folder);
// The DOS names (dos_disk_name, upper case) of the plain files of the current
// folder whose extension is ext (any case: "PRO"), each once, in byte order,
// appended to names (findfirst and findnext). Names DOS would not give a file
// are left out. Returns 0, or -1 when the folder cannot be read.
int dos_find_files(const char* ext, std::vector<std::string>* names);
// Replaces the file with exactly these bytes, or creates it. Where the folder
// lets us and the file would stay the same file to everyone else (owner,
// group, permissions, its only name), the bytes go to a temporary file beside
// it that is never open wider than the file, are flushed to the disk, read
// back and renamed over the file; otherwise the file is rewritten in place,
// flushed and read back, its old contents kept in memory and put back on any
// failure. A disk with no room for the temporary file has the file rewritten
// in place when it is as long as the new bytes. On any failure the file stays
// as it was and no temporary file is left; a signal that would end the program
// waits until then. A replace that was killed leaves its temporary file, and
// the next replace in the folder removes those of processes that are gone.
// dos_cannot_open when the file cannot be opened for writing or created,
// dos_io_error when a write, a flush or the check fails (a file size limit
// included).
int dos_replace_file(const char* name, const void* data, size_t size);

// ---- dos_files.cpp, posix/dos_lock.cpp: one session on a file ----

// What dos_lock_file gives when another session holds the lock.
constexpr int dos_locked_elsewhere = -3;

// Takes the lock that keeps one session on file name of the current folder (a
// profile) for as long as this program and the programs that replace it work
// on it: an open-file-description lock (F_OFD_SETLK) on the whole of a lock
// file of its own beside it, ".<NAME>.lock" under the file's DOS name,
// created for the owner alone and never renamed or removed, so that a replace
// that renames a new file over the file leaves the lock where it is. The lock
// lasts as long as its descriptor: a lock file left behind holds nothing. The
// descriptor stays open across dos_execvp, which names it to the next
// program; that program finds the lock its own and keeps it, as a second open
// of the lock file would conflict with it even in the same process. A
// program holds one lock: a lock on another file is let go first. dos_ok when
// the lock is held, and also where no lock can be had at all (a folder that
// takes no new file, a file system without such locks); dos_locked_elsewhere
// when another session holds it; dos_cannot_open for a name DOS refuses.
int dos_lock_file(const char* name);
