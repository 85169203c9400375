// The profile file (its messages name it 'm3'): the profile record and its
// working copy, the profile's name, and the whole-record read and write of
// <name>.PRO in the current folder, with the new-profile contents, and the
// reset of all of it to no profile read. A save never loses the profile on
// disk: the file layer either renames a complete new file over it or
// rewrites it in place and puts the old contents back on any failure, and
// the failure is reported here. One session at a time works on a profile: its
// lock is taken before the profile is read or made. A profile is also read
// quietly, for a report that never shows a screen, without its lock.
#include "profile/profile.h"

#include "messages/messages.h"
#include "pc/pc.h"

#include <cstdio>
#include <cstring>

profile_record profile_rec;
profile_record work_rec;
char profile_name[profile_name_size];
char profile_path[profile_path_size];
int32_t day_scores;

namespace {

// The tune of a new profile: the A-major scale from A3 to A5, in hertz.
const int16_t new_tune[profile_sets] = {220, 247, 277, 294, 330, 370, 415, 440,
                                        494, 554, 587, 659, 740, 831, 880};
constexpr int16_t new_tune_length = 15;
constexpr double new_pi = 3.14;

void build_profile_path() {
    size_t length = strnlen(profile_name, profile_name_size - 1);
    std::memcpy(profile_path, profile_name, length);
    std::memcpy(profile_path + length, ".PRO", 5);
}

} // namespace

void reset_profile_state() {
    std::memset(profile_rec.bytes, 0, sizeof profile_rec.bytes);
    std::memset(work_rec.bytes, 0, sizeof work_rec.bytes);
    std::memset(profile_name, 0, sizeof profile_name);
    std::memset(profile_path, 0, sizeof profile_path);
    day_scores = 0;
}

int16_t read_profile() {
    build_profile_path();
    size_t got = 0;
    int result = dos_read_file(profile_path, profile_rec.bytes, profile_size, &got);
    if (result == dos_cannot_open) return -1;
    day_scores = 0;
    if (result != dos_ok) terminal_error("TERMINAL ERROR: Cannot Read *.pro  file");
    if (!profile_intact(profile_rec, got)) {
        err_line("TERMINAL ERROR - File DAMAGED - Probably by FREE Memory ERROR!");
        terminal_error("TERMINAL ERROR - Delete file - see Memory section of manual.  ");
    }
    return 0;
}

int16_t profile_intact(const profile_record& r, size_t got) {
    // A file shorter than the record never supplied the check word that the
    // record may still hold from before.
    return got >= static_cast<size_t>(profile_size) && check_word(r) == profile_check;
}

int16_t peek_profile(const char* name, profile_record* r) {
    if (strnlen(name, profile_name_size) >= static_cast<size_t>(profile_name_size))
        return profile_missing;
    char path[profile_path_size];
    std::snprintf(path, sizeof path, "%s.PRO", name);
    size_t got = 0;
    int result = dos_peek_file(path, r->bytes, profile_size, &got);
    if (result == dos_cannot_open) return profile_missing;
    if (result != dos_ok) return profile_unreadable;
    return profile_intact(*r, got) ? profile_readable : profile_damaged;
}

int16_t write_profile() {
    set_check_word(profile_rec, profile_check);
    build_profile_path();
    int result = dos_replace_file(profile_path, profile_rec.bytes, profile_size);
    if (result == dos_cannot_open) {
        err_line("TERMINAL ERROR: File Does Not Yet Exit - Cannot Open");
        terminal_error(" Do not specify a file name that has not yet been saved");
    }
    day_scores = 0;
    if (result != dos_ok) {
        err_line("TERMINAL ERROR: Is there adequate DISK space ??");
        terminal_error("Write error in *.pro file ");
    }
    return 0;
}

int16_t read_named_profile(const char* name) {
    // A name the name screen would refuse for its length is no name either:
    // cut to the disk's 8 characters it would share a file with another.
    if (strnlen(name, profile_name_size) > static_cast<size_t>(profile_name_longest)) {
        profile_name[0] = 0;
        return -1;
    }
    std::strcpy(profile_name, name);
    build_profile_path();
    if (dos_file_opens(profile_path) != 0) return -1;
    // Locked before it is read, so that what is read is the other
    // session's last save or nothing.
    if (lock_profile() != 0) return profile_in_use;
    return read_profile();
}

int16_t lock_profile() {
    build_profile_path();
    return dos_lock_file(profile_path) == dos_locked_elsewhere ? profile_in_use : 0;
}

void new_profile() {
    std::memset(profile_rec.bytes, 0, profile_size);
    set_tune_100(profile_rec, 0, 1);
    for (int i = 0; i < profile_sets; i++) {
        set_tune_100(profile_rec, 1 + 2 * i, new_tune[i]);
        set_tune_100(profile_rec, 2 + 2 * i, new_tune_length);
    }
    set_custom_pi(profile_rec, new_pi);
}

void copy_to_work() {
    std::memcpy(work_rec.bytes, profile_rec.bytes, profile_size);
}
void copy_from_work() {
    std::memcpy(profile_rec.bytes, work_rec.bytes, profile_size);
}
