// The student profile: the profile record and its .PRO file, and the screens
// that name a profile and describe a new student.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- profile_record.cpp: the record and its fields ----

// The record is the file: 29,506 bytes, stored byte for byte, 16-bit integers
// and doubles little-endian, no alignment gaps. It is kept as bytes and its
// fields are reached through the accessors below, which copy values in and
// out, so no field is ever read through a misaligned pointer.
constexpr int profile_size = 29506;
constexpr int module_slots = 445;     // per-module arrays, indexed by the module number
constexpr int profile_words = 45;     // tune_100, pre_program
constexpr int profile_sets = 15;      // pre-program sets 1..15
constexpr int profile_text_size = 62; // student_name, comment_1, comment_2
constexpr int16_t profile_check = 351;

struct profile_record {
    uint8_t bytes[profile_size];
};
static_assert(sizeof(profile_record) == profile_size);

// Byte offsets of the named fields.
constexpr int offset_student_name = 62;
constexpr int offset_comment_1 = 124;
constexpr int offset_comment_2 = 186;
constexpr int offset_tune_100 = 822;
constexpr int offset_pre_program = 1002;
constexpr int offset_module_mark = 1902;
constexpr int offset_module_count = 2792;
constexpr int offset_life_right = 22372;
constexpr int offset_life_wrong = 25932;
constexpr int offset_custom_pi = 29492;
constexpr int offset_check_word = 29504;

// A text field read out of a record: always NUL-terminated, even when the
// field in the record has no NUL of its own.
struct profile_text {
    char text[profile_text_size + 1];
};

profile_text student_name(const profile_record& r);
profile_text comment_1(const profile_record& r);
profile_text comment_2(const profile_record& r);
// The text field itself, for the editor that works in place in work_rec: 62
// bytes, of which the editor uses at most 50 and the NUL.
char* student_name_field(profile_record& r);
char* comment_1_field(profile_record& r);
char* comment_2_field(profile_record& r);
// Stores a text, cut to 61 characters, the rest of the field filled with 0.
void set_student_name(profile_record& r, const char* text);
void set_comment_1(profile_record& r, const char* text);
void set_comment_2(profile_record& r, const char* text);

// Words 0..44; an index outside that reads 0, and a store there does nothing
// and returns -1.
int16_t tune_100(const profile_record& r, int word);
int16_t set_tune_100(profile_record& r, int word, int16_t value);
// The notes of the tune of a 100% set (tune_100 words 2k-1 and 2k) that are
// played and that the tune editor accepts: a pitch of 20..20,000 hertz and a
// length of 1..300 hundredths of a second.
constexpr int32_t tune_lowest_pitch = 20, tune_highest_pitch = 20000, tune_longest_note = 300;
inline bool tune_note_fits(int32_t hertz, int32_t length) {
    return hertz >= tune_lowest_pitch && hertz <= tune_highest_pitch && length >= 1 &&
           length <= tune_longest_note;
}
int16_t pre_program(const profile_record& r, int word);
int16_t set_pre_program(profile_record& r, int word, int16_t value);
// Set k = 1..15 of the pre-program: its module and its count (words 2k-1 and
// 2k); a set outside 1..15 reads 0.
int16_t pre_program_module(const profile_record& r, int set);
int16_t pre_program_count(const profile_record& r, int set);

// Per-module values, modules 0..444; a module outside that reads 0, and a
// store there does nothing and returns -1.
int16_t module_mark(const profile_record& r, int module);
int16_t set_module_mark(profile_record& r, int module, int16_t value);
int16_t module_count(const profile_record& r, int module);
int16_t set_module_count(profile_record& r, int module, int16_t value);
double life_right(const profile_record& r, int module);
int16_t set_life_right(profile_record& r, int module, double value);
double life_wrong(const profile_record& r, int module);
int16_t set_life_wrong(profile_record& r, int module, double value);

double custom_pi(const profile_record& r);
void set_custom_pi(profile_record& r, double value);
int16_t check_word(const profile_record& r);
void set_check_word(profile_record& r, int16_t value);

// ---- profile_record.cpp: the fields the drill programs keep ----

// Besides module_mark (the level last used), module_count (the set size) and
// the lifetime scores, a drill keeps per module whether its timer is on, its
// best time and the speed of a count that runs on the screen, and for the
// whole profile the last 15 sets, newest first.
constexpr int offset_drill_timer = 3682;    // 445 x int16: 0 off, 1 on
constexpr int offset_drill_speed = 4572;    // 445 x int16: a count's speed, 1..3; 0 = 2
constexpr int offset_best_time = 6352;      // 445 x double: seconds of the best 100% set
constexpr int offset_history_scores = 1092; // 45 x int16: per set module, right, wrong
constexpr int offset_history_times = 372;   // 45 x double: per set date, time, seconds
constexpr int history_size = 15;

int16_t drill_timer(const profile_record& r, int module);
int16_t set_drill_timer(profile_record& r, int module, int16_t value);
int16_t drill_speed(const profile_record& r, int module);
int16_t set_drill_speed(profile_record& r, int module, int16_t value);
double best_time(const profile_record& r, int module);
int16_t set_best_time(profile_record& r, int module, double value);

// The learning that adapts, per module: the record of the last whole sets at
// one level (the drill engine's level_record, in one int16), and the facts
// kept for review, one double each in the three slots (the engine's
// encode_kept; 0.0 = none).
constexpr int offset_level_record = 5462; // 445 x int16
constexpr int kept_fact_slots = 3;
constexpr int offset_kept_facts[kept_fact_slots] = {9912, 13472, 17032}; // 445 x double each

int16_t level_record_word(const profile_record& r, int module);
int16_t set_level_record_word(profile_record& r, int module, int16_t value);
// Slot 0..2; a slot outside that reads 0.0, and a store there does nothing
// and returns -1.
double kept_fact_value(const profile_record& r, int module, int slot);
int16_t set_kept_fact_value(profile_record& r, int module, int slot, double value);

// One set of the history: date yyyymmdd and time hhmm as whole numbers in
// doubles, the seconds it took; module 0 marks an entry never written.
struct set_history {
    int16_t module, right, wrong;
    double date, time, seconds;
};

// Entry k = 0 (newest) .. 14 (oldest); outside that, an empty entry.
set_history history_entry(const profile_record& r, int k);
int16_t set_history_entry(profile_record& r, int k, const set_history& entry);
// The set becomes entry 0; the others move one older and the oldest is lost.
void add_history(profile_record& r, const set_history& entry);

// 1 when module m of the record has been worked at: its mark and its count are
// not 0 and at least one answer was ever given (life_right + life_wrong >=
// 1.0); else 0, also for a module outside the record and for scores that are
// not numbers.
int16_t module_used(const profile_record& r, int module);

// ---- profile_file.cpp: the profile file ----

constexpr int profile_name_size = 18; // 17 characters and the NUL
// The longest name a profile can have: the name screen's field, and what a
// file name on disk keeps of it, so that two names never share one file.
constexpr int profile_name_longest = 8;
constexpr int profile_path_size = profile_name_size + 4;

extern profile_record profile_rec; // the profile, as read from and written to the file
extern profile_record work_rec;    // the copy the general-information screen edits
extern char profile_name[profile_name_size];
extern char profile_path[profile_path_size]; // profile_name + ".PRO", rebuilt before every open
extern int32_t day_scores;                   // 0 after every read and every write

// No profile read, as at program start: both records, the name and the path
// all zero bytes, day_scores 0.
void reset_profile_state();

// Reads <profile_name>.PRO from the current folder into profile_rec. Returns 0,
// or -1 when the file cannot be opened (nothing else has changed). A read
// error, a file shorter than the record or a wrong check word ends the program.
int16_t read_profile();
// Replaces <profile_name>.PRO with profile_rec as a whole: the old file stays as
// it was until the new one is complete on the disk. Returns 0; every failure
// ends the program.
int16_t write_profile();
// What a session is told of a profile that another session works on.
constexpr const char* profile_in_use_text = "This file is in use in another session";
// The result of lock_profile and read_named_profile when another session
// holds the profile's lock.
constexpr int16_t profile_in_use = -4;
// Takes the lock that keeps this session alone on <profile_name>.PRO, for as
// long as this program and the programs of the chain after it work on it
// (dos_lock_file), whether or not the file exists yet. Returns 0, or
// profile_in_use when another session holds it.
int16_t lock_profile();
// The profile named by a command-line argument: copies the name into
// profile_name, takes the profile's lock and reads it. A name longer than 17
// characters is no profile (profile_name is emptied); like every name the
// file layer refuses, and a name with no file (which is not locked), it
// gives -1. A profile that another session holds is not read: profile_in_use.
int16_t read_named_profile(const char* name);
// 1 when got bytes read into r make a whole profile: the whole record, its
// check word 351; else 0 (a damaged file).
int16_t profile_intact(const profile_record& r, size_t got);
// How a profile reads quietly (peek_profile).
constexpr int16_t profile_readable = 0;
constexpr int16_t profile_missing = -1;    // no such file, or a name no file can have
constexpr int16_t profile_unreadable = -2; // opened, but the read failed
constexpr int16_t profile_damaged = -3;    // shorter than the record, or a wrong check word
// Reads <name>.PRO from the current folder into *r, without opening it for
// writing and without a word on the screen: one of the four above. Nothing
// else changes (profile_rec, profile_name and day_scores stay as they were). A
// name longer than 17 characters, like every name the file layer refuses, is
// missing.
int16_t peek_profile(const char* name, profile_record* r);
// Every field of profile_rec to its value in a new profile; check_word stays 0
// until the first write.
void new_profile();
void copy_to_work();
void copy_from_work();

// ---- file_name_entry.cpp, general_info_screen.cpp: the profile entry screens ----

// The file-name part of the create-or-retrieve screen (theme 6): the student
// types a name of 1..8 letters, digits and '_', which becomes profile_name in
// upper case, with profile_path that name and ".PRO". Returns only with a
// valid name; F10 ends the program.
void enter_file_name();
// The general-information screen " [ GI 01 ] " (it selects theme 3 and leaves
// it in force): the student's name and two comments edited in work_rec, then
// a confirming key. Returns 0 for Enter, or the scan code of Down, PgDn or
// Ctrl+End; F9 and F10 end the program.
int16_t enter_general_info();

// ---- heading.cpp: the heading of the form screens ----

// Screen ids, written at row 0, column 68 of the form screens.
constexpr const char* screen_id_general_info = " [ GI 01 ] ";
constexpr const char* screen_id_custom_pi = " [ PI 00 ] ";

// Writes on row 0 in col_7f: student_name of profile_rec from column 2,
// profile_name from column 54 and the screen id from column 68, each up to
// its NUL.
void screen_heading(const char* screen_id);
