// The pure pieces inside the pc/ layer: the code page, the renderer, the key
// decoder, the speaker's port machine, the terminfo entry's bytes, where a
// program to start is looked for, which environment variables hold secrets,
// DOS file names and the report of "chkdsk". They call nothing of the OS, so
// each is tested on its own with tables of cases; the real layer (pc/linux)
// and the test double use them.
#pragma once

#include "pc/pc.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---- cp437.cpp: code page 437 ----

// The Unicode code point that the PC shows for a character code: code 0 as a
// blank, 0x01-0x1F and 0x7F as the PC glyphs, 0x80-0xFF as code page 437.
char32_t cp437_to_unicode(uint8_t code);
// The same as UTF-8 bytes, written to out (at least 4 bytes); returns the count.
int cp437_to_utf8(uint8_t code, char* out);
// The CP437 code of a Unicode character, or -1 when the code page has none.
// Printable ASCII maps to itself.
int unicode_to_cp437(char32_t c);

// A terminal whose character set is not UTF-8 is sent bytes below 128 only:
// each code as one printable ASCII character, shown as it stands or from the
// terminal's alternate (line-drawing) set.
struct ascii_glyph {
    char ch;           // printable ASCII
    uint8_t alternate; // 1: ch is shown from the alternate set
};
// What such a terminal shows for code. acsc is terminfo's acsc (pairs: a
// VT100 line-drawing character, then the terminal's own character for it;
// null: no alternate set). The lines, corners, tees and crosses of the boxes
// (double lines as single ones), the blocks and shades, and the few symbols
// the set has (° ± ≤ ≥ π £ ♦ and the bullets) come from the alternate set
// where acsc has them; all else, and they where it has not, as the nearest
// plain ASCII: '+' '-' '|' for boxes, '#' for blocks, '>' '<' '^' 'v' for
// arrows, letters without their accents.
ascii_glyph cp437_to_ascii(uint8_t code, const char* acsc);

// Everything the renderer sends to a terminal that takes only ASCII.
struct ascii_charset {
    ascii_glyph glyph[256];
    char enter[24];  // into the alternate set (terminfo's smacs); empty: no alternate set
    char leave[24];  // out of it (rmacs)
    char enable[24]; // what makes the alternate set ready, once (enacs); may be empty
};
// Fills set from terminfo's acsc, smacs, rmacs and enacs (each null where the
// entry has none), padding ("$<2>") taken out. Without both smacs and rmacs
// the terminal has no alternate set, and every glyph is plain ASCII.
void ascii_charset_init(ascii_charset* set, const char* acsc, const char* smacs, const char* rmacs,
                        const char* enacs);

// ---- renderer.cpp: video cells to terminal bytes ----

// How the terminal shows attributes.
struct render_style {
    int mono;      // 1: a monochrome display (bold, underline, reverse, blink)
    int blink;     // 1: attribute bit 7 means blink; 0: a bright background
    int truecolor; // 1: the exact VGA palette through 24-bit SGR colours
    // Null: UTF-8. Else only bytes below 128, with these glyphs. A state
    // records only which of the two its cells were drawn in: a terminal's
    // charset stays the same while it is used.
    const ascii_charset* ascii = nullptr;
};

// What the terminal shows now, as far as the renderer knows.
struct render_state {
    uint16_t cells[screen_cells]; // the cells on the terminal
    int valid;                    // 0: unknown (the next frame repaints everything)
    int origin_row;               // terminal row and column (0-based) of screen cell (0, 0)
    int origin_col;
    int cursor_row; // the terminal's cursor, in screen coordinates; -1 unknown
    int cursor_col;
    int attr;           // the attribute in force on the terminal; -1 unknown
    render_style style; // the style the cells were drawn with
};

// The terminal's colour number (0-15, ANSI order: red = 1, blue = 4) of a PC
// colour (0-15: blue = 1, red = 4); the bright half keeps its bit 3.
int ansi_colour(int pc_colour);

// Forgets what the terminal shows: the next frame clears and repaints it.
void render_invalidate(render_state* state);
// Appends to out the bytes that bring the terminal from what state says it
// shows to the cells of wanted, with the cursor at (cursor_row, cursor_col):
// only changed cells, the cheapest cursor moves, an SGR change only where the
// attribute changes. state then describes the new picture. With an ASCII
// charset the alternate set is entered and left only around the glyphs that
// need it, and every frame leaves the terminal in its normal set.
void render_frame(render_state* state, const uint16_t* wanted, int cursor_row, int cursor_col,
                  render_style style, std::string* out);
// The cells of a frame as render_frame sends them, the cursor left after the
// last cell written (state says where): for frames in a row that change cells
// under a cursor that stays put, the last of which parks it.
void render_cells(render_state* state, const uint16_t* wanted, render_style style,
                  std::string* out);
// The least interval between the frames of a program that polls or sleeps:
// one refresh of a 60 Hz display. No eye sees a frame sent sooner, and the
// cells it would have sent go with the next one.
constexpr int64_t frame_interval_ms = 16;

// ---- key_decoder.cpp: terminal input bytes to DOS key codes ----

// Ctrl+F is a prefix that reaches the keys a desktop or the Linux console
// keeps for itself: Ctrl+F then 1..9, 0 is F1..F10; Ctrl+F twice then a digit
// is Alt+F1..Alt+F10; Ctrl+F then a function key is that key with Alt; Ctrl+F
// then Home, End, PgUp, PgDn, an arrow, Ins or Del is that key with Ctrl;
// Ctrl+F then Esc cancels; any other key after it comes as it is.
//
// Terminal families whose key sequences differ. xterm covers VTE terminals,
// tmux and screen too; rxvt reads ESC[23~ and ESC[24~ as Shift+F1 and
// Shift+F2 (it sends the same bytes for F11 and F12); linux adds ESC[[A..E
// for F1-F5 and ESC Tab for Shift+Tab.
enum key_family { keys_xterm, keys_rxvt, keys_linux };

struct key_decoder {
    key_family family;
    unsigned char pending[32]; // bytes of a sequence not yet complete, or of
                               // keys that did not fit in out
    int pending_count;
    int32_t pending_since_ms; // when the first pending byte arrived
    int timeout_ms;           // a sequence not completed within this is taken as keys
    int skipping;             // 1: inside a sequence too long for pending, dropped
                              // up to its final byte
    int prefix;               // Ctrl+F pressed this many times (0..2) before the
                              // next key
    unsigned char pending_burst[32]; // 1 for each pending byte that came in a burst
    int burst_left;                  // bytes of the latest burst not yet taken in
    int in_paste;                    // 1 between the start and end markers of a
                                     // bracketed paste
    int32_t input_since_ms;          // when the latest bytes arrived
};

// A paste is one input, not keys typed one by one. The terminal marks it with
// ESC [ 200 ~ before and ESC [ 201 ~ after (bracketed paste): the characters
// between them are pasted, and nothing else in it is a key (line ends, tabs
// and escape sequences in the pasted text are dropped). A terminal without
// bracketed paste sends a paste as fast as it can: an arrival of at least
// key_burst_least bytes at once (the bytes of one read and those already
// waiting behind them) is more than a person types between two reads, and it
// is taken as a paste in the same way: its printable characters are pasted,
// the line ends and tabs among them dropped; its other keys (Backspace, Esc,
// the escape sequences of keys, an Enter after them) stay keys. A paste whose end marker never comes ends
// when the input has been silent for key_paste_silence_ms.
constexpr int key_burst_least = 24;
constexpr int key_paste_silence_ms = 2000;

// Picks the family from the terminal name (TERM, may be null); timeout about 50 ms.
void key_decoder_init(key_decoder* d, const char* term, int timeout_ms);
// Feeds bytes that arrived at now_ms (count may be 0, just to let time pass;
// the bytes are not taken as one read of the terminal, so never as a burst)
// and writes the DOS codes of every key completed to out: an ordinary key as
// one code, an extended key as 0 and its scan code, never split between two
// calls. Returns the number of codes written; never more than out_size (bytes
// that would not fit stay pending). Each byte gives at most two codes, so an
// out of 2 * (count + 32) codes always holds everything; with less room, bytes
// beyond what pending can hold are lost. The time is only compared, never
// read: a pending sequence older than timeout_ms is first taken as keys.
int key_decode(key_decoder* d, const unsigned char* bytes, int count, int32_t now_ms, uint8_t* out,
               int out_size);
// The same for one read of the terminal, where the burst rule applies:
// waiting is how many more bytes had arrived with these and wait to be read
// (0 when unknown), and pasted (null,
// or room for out_size flags) gets 1 for each code of a pasted character, 0
// for every other code.
int key_decode_read(key_decoder* d, const unsigned char* bytes, int count, int waiting,
                    int32_t now_ms, uint8_t* out, uint8_t* pasted, int out_size);
// 1 while a paste is still arriving: inside a bracketed paste, or bytes of a
// burst wait to be read.
int key_decoder_pasting(const key_decoder* d);
// How many milliseconds after now_ms the decoder wants to be called again to
// settle a pending sequence or to end a silent paste (0: keys are waiting for
// room); -1 when nothing is pending.
int key_decoder_wait_ms(const key_decoder* d, int32_t now_ms);

// ---- hand_over.cpp: what one program of the suite leaves to the next ----

// The most key codes a record carries: the keyboard queue's size.
constexpr int hand_over_most_keys = 256;

// The lock that keeps one session on a profile (dos_lock_file, pc/pc.h),
// handed on with its descriptor: the descriptor's number and the device and
// inode of the file it has open, so that the next program can tell the very
// descriptor it was left from whatever else may carry that number.
struct hand_over_lock {
    int fd = -1; // -1: no lock
    uint64_t device = 0;
    uint64_t inode = 0;
};

// What the program replacing this one on the same terminal starts from.
struct hand_over_record {
    int64_t process = 0;       // the process id: a program replacement keeps it
    uint64_t terminal = 0;     // the terminal's device number
    std::string modes;         // the terminal modes the user had (termios, as bytes)
    uint64_t held_signals = 0; // signals blocked for the replacement: bit n - 1 for signal n
    render_state screen = {};  // what the terminal shows
    std::string keys;          // key codes decoded from the terminal, not yet read
    unsigned char pending[32] = {}; // the key decoder's bytes of a sequence not yet complete
    int pending_count = 0;
    int32_t pending_since_ms = 0;
    int skipping = 0;
    hand_over_lock lock; // the profile's lock, open across the replacement
};

// The record as one line of text without control characters (for an
// environment variable).
void hand_over_encode(const hand_over_record* record, std::string* out);
// Reads back what hand_over_encode wrote. Returns 0, or -1 when the text is
// not a whole record (record is then left alone).
int hand_over_decode(const char* text, hand_over_record* record);

// ---- speaker_ports.cpp: the speaker's I/O ports ----

// Timer channel 2 and the speaker control port, as port_in and port_out of
// pc/pc.h see them (ports port_timer_2, port_timer_command, port_speaker).
struct speaker_ports {
    uint8_t control;     // port 0x61 as last written
    uint8_t access_mode; // bits 4-5 of the channel 2 command: 1 low, 2 high, 3 low then high
    int high_next;       // the low/high flip-flop of port 0x42
    uint16_t divisor;
    uint16_t latched;  // the count latched by a latch command
    int latched_bytes; // how many of its bytes are still to be read
};

// What a port write did to the tone: both gate bits became set (it starts)
// or one of them was cleared (it stops).
enum speaker_change { speaker_unchanged, speaker_starts, speaker_stops };

// The ports as at power-on: gate closed, divisor 0, low then high byte.
void speaker_ports_reset(speaker_ports* s);
// Port 0x61 reads its last value, port 0x42 the divisor (or the latched
// count) a byte at a time; other ports read 0xFF.
uint8_t speaker_port_in(speaker_ports* s, uint16_t port);
// Other ports ignore the write.
speaker_change speaker_port_out(speaker_ports* s, uint16_t port, uint8_t value);
// The pitch of the divisor now: pit_clock_hertz / divisor, a divisor of 0
// counting as 65536 (18 Hz), as the timer counts it.
uint32_t speaker_hertz(const speaker_ports* s);

// ---- unseen_time.cpp: the time of day while the screen cannot be seen ----

// The time of day stands still while the terminal is too small to show the
// screen, so that a timed screen nobody can see does not count down; it goes
// on from there once the screen is shown again. A tone that sounds meanwhile
// keeps the time running, so that it still ends on time.
struct unseen_time {
    int64_t unseen_ms;   // time kept out of the time of day so far; 0 at first
    int64_t previous_ms; // the monotonic time of the reading before; -1 at first
};
// The time of day, in milliseconds, for a reading of the monotonic clock at
// now; hidden: the screen cannot be seen; tone_sounding: the speaker's gate is
// open. The time between the reading before and this one counts as unseen
// when this reading finds the screen hidden and no tone sounding.
int64_t unseen_time_of_day(unseen_time* t, int64_t now, int hidden, int tone_sounding);

// ---- exec_search.cpp: where a program to start is looked for ----

// The paths at which program `file` is tried, in order, appended to out: first
// the folder partners (the other programs' folder, relative to own_dir; null
// or empty for none) inside own_dir, then own_dir itself (the folder of the
// running program; null or empty when unknown), then each element of path_var
// (the PATH; null when unset, which means "/bin:/usr/bin"). Only absolute
// folders are searched: the current directory never is, as empty elements,
// "." and every relative element are skipped (the current directory holds the
// students' files and nothing that runs), and partners counts only inside an
// absolute own_dir. A file name with a '/' is taken as it stands when absolute
// and refused when relative. Returns the number of candidates.
int exec_candidates(const char* file, const char* own_dir, const char* partners,
                    const char* path_var, std::vector<std::string>* out);

// ---- terminfo.cpp: the terminal's compiled terminfo entry ----

// The largest compiled entry read; a bigger file is none.
constexpr size_t terminfo_largest_entry = 32768;

// The places in a compiled entry of the standard capabilities the programs
// read.
constexpr int terminfo_generic_type = 6; // boolean "gn": no real terminal
constexpr int terminfo_hard_copy = 7;    // boolean "hc": prints on paper
constexpr int terminfo_colors = 13;      // number "colors"
constexpr int terminfo_smacs = 25;       // string: the alternate character set on
constexpr int terminfo_smcup = 28;       // string: the alternate screen on
constexpr int terminfo_rmacs = 38;       // string: the alternate character set off
constexpr int terminfo_rmcup = 40;       // string: the alternate screen off
constexpr int terminfo_acsc = 146;       // string: the line-drawing characters
constexpr int terminfo_enacs = 155;      // string: enables the alternate set

// A compiled entry: its names ("xterm-256color|xterm with 256 colors"), and
// its capabilities by place. A number the entry leaves out or cancels is -1,
// such a string is empty.
struct terminfo_entry {
    std::string names;
    std::vector<int> booleans;
    std::vector<int> numbers;
    std::vector<std::string> strings;
};

// Reads a compiled entry of either kind (16-bit or 32-bit numbers) from its
// size bytes. 1 when they hold together; 0 for a truncated or damaged entry
// (a count or offset outside the bytes, a string without its end), which
// leaves *entry empty.
int terminfo_parse(const unsigned char* bytes, size_t size, terminfo_entry* entry);
// A capability by place: 0, -1 or "" when the entry has none there.
int terminfo_flag(const terminfo_entry& entry, int index);
int terminfo_number(const terminfo_entry& entry, int index);
std::string terminfo_text(const terminfo_entry& entry, int index);

// The folders the environment names for the database; null when unset.
struct terminfo_folders {
    const char* terminfo;      // TERMINFO
    const char* home;          // HOME, whose .terminfo is searched
    const char* terminfo_dirs; // TERMINFO_DIRS, folders separated by ':'
};

// The files at which the entry of terminal term is looked for, in order,
// appended to out: TERMINFO, ~/.terminfo, each folder of TERMINFO_DIRS, then
// /etc/terminfo, /lib/terminfo and /usr/share/terminfo; in each folder under
// the term's first letter (x/xterm) and under that letter in hex
// (78/xterm). A name that is empty, ".", ".." or holds a '/' has none.
// Returns the number of places.
int terminfo_places(const char* term, const terminfo_folders& folders,
                    std::vector<std::string>* out);

// ---- env_names.cpp: environment variables whose values may be shown ----

// 1 when the variable name (the first length bytes of name) is one whose value
// the listing on screen shows: PATH, HOME, TERM, LANG, SHELL, USER, LOGNAME,
// PWD, TZ, and the families LC_* and TV_SUMS_*, by exact name in upper case.
// Every other value is shown as ********.
int env_value_is_shown(const char* name, size_t length);

// ---- dos_names.cpp: DOS file names ----

// A DOS name on disk: up to 8 characters, a dot and up to 3 more, and the NUL.
constexpr int dos_name_size = 13;

// The name DOS gives on disk to the file a program asks for: letters in upper
// case, the base name cut to 8 characters and the extension to 3. Returns 0,
// or -1 when DOS refuses the name: an empty base name, a path separator, more
// than one dot, or a character DOS does not allow in a name (control codes,
// blank, " * + , / : ; < = > ? [ \ ] |, and codes 0x80 and above). out then
// holds the empty text.
int dos_disk_name(const char* asked, char out[dos_name_size]);

// 1 when a directory entry names the file with this DOS name, letters compared
// without regard to case (so "john.pro" on disk is JOHN.PRO), else 0.
int dos_name_matches(const char* entry, const char* disk_name);

// ---- chkdsk_report.cpp: the report of the DOS command "chkdsk" ----

// What the report is made of: the folder it checks (the current folder, where
// the profiles are), the file system that folder is on, and the memory.
struct chkdsk_figures {
    const char* folder;    // UTF-8 path; null reads as "."
    int disk_known;        // 0: the file system could not be asked
    uint64_t unit_bytes;   // bytes in each allocation unit (fragment)
    uint64_t total_units;  // allocation units on the disk
    uint64_t free_units;   // units available to the user
    int memory_known;      // 0: the memory figures could not be read
    uint64_t memory_bytes; // total memory
    uint64_t memory_free;  // memory available for programs
};

// No line of the report is longer, so none wraps on the 80-column console.
constexpr size_t chkdsk_width = 79;

// The report's lines, without line feeds, appended to lines: a blank line,
// "Volume of folder <folder>" (shown in CP437, the front cut off with "..."
// when too long), then the disk figures (bytes total and available, bytes in
// each allocation unit, total and available units) and the memory figures
// (total bytes, bytes free) in groups between blank lines, right-aligned in
// one column of at least 12, three blanks left of the widest figure. An
// unknown group is one line saying it could not be checked.
void chkdsk_report(const chkdsk_figures* figures, std::vector<std::string>* lines);
// n in decimal with a comma between groups of three digits: 1,234,567.
std::string thousands_text(uint64_t n);
