// The profile record as a byte image: the typed accessors of its named fields
// and the used-module test. Values are copied in and out byte by byte in
// little-endian order, every index is checked against its array and every
// text is read only inside its field, so a record loaded from any file at all
// can be read without reading outside it.
#include "profile/profile.h"

#include <cstring>

namespace {

// The bytes widen to int before the shift, so bytes 34 12 (hex) give 0x1234, and FF FF give 65535,
// which the cast turns into -1. The offset is not checked here; callers settle the range first.
int16_t get_i16(const profile_record& r, int offset) {
    return static_cast<int16_t>(r.bytes[offset] | (r.bytes[offset + 1] << 8));
}

void put_i16(profile_record& r, int offset, int16_t value) {
    // Going through the unsigned type makes the right shift bring down the plain high byte: -2
    // becomes 0xFFFE and is stored as FE FF.
    uint16_t v = static_cast<uint16_t>(value);
    r.bytes[offset] = static_cast<uint8_t>(v & 0xFF);
    r.bytes[offset + 1] = static_cast<uint8_t>(v >> 8);
}

double get_f64(const profile_record& r, int offset) {
    uint64_t bits = 0;
    // Starts at the highest byte, so that each shift makes room for the next lower one. The stored
    // bytes 00 00 00 00 00 00 F0 3F build 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; i--)
        bits = (bits << 8) | r.bytes[offset + i];
    double value;
    // The bit pattern is copied, not converted: assigning the integer to the double would give its
    // numeric value instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Mirror of get_f64: takes the lowest byte off first and shifts the rest down, so a value read
// back has the same bits.
void put_f64(profile_record& r, int offset, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; i++) {
        r.bytes[offset + i] = static_cast<uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
}

int in_range(int index, int count) {
    return index >= 0 && index < count;
}

profile_text get_text(const profile_record& r, int offset) {
    profile_text out;
    std::memcpy(out.text, &r.bytes[offset], profile_text_size);
    // A field filled to its last byte has no terminator of its own, so the copy holds one byte
    // more than the field and is ended here.
    out.text[profile_text_size] = 0;
    return out;
}

// Text longer than profile_text_size - 1 is cut, which leaves a zero at the end of the field. The
// field is cleared before the copy so that no tail of a longer old text stays in the record; for
// the same reason text must not point into this field, or it would be erased before it is copied.
void put_text_field(profile_record& r, int offset, const char* text) {
    size_t length = strnlen(text, profile_text_size - 1);
    std::memset(&r.bytes[offset], 0, profile_text_size);
    std::memcpy(&r.bytes[offset], text, length);
}

// Points into the record itself, so writing through it changes the record at once and lasts only
// as long as the record does. The caller must keep within profile_text_size bytes, terminator
// included.
char* text_field(profile_record& r, int offset) {
    return reinterpret_cast<char*>(&r.bytes[offset]);
}

// An index outside the array reads as 0, which a caller cannot tell from a stored 0.
int16_t get_word(const profile_record& r, int base, int index, int count) {
    return in_range(index, count) ? get_i16(r, base + 2 * index) : 0;
}

// A refused index returns -1 and leaves the record untouched, where writing on would land in a
// neighbouring field.
int16_t put_word(profile_record& r, int base, int index, int count, int16_t value) {
    if (!in_range(index, count)) return -1;
    put_i16(r, base + 2 * index, value);
    return 0;
}

// Takes no count because the arrays of doubles read through it hold module_slots entries, 8 bytes
// apart.
double get_double(const profile_record& r, int base, int index) {
    return in_range(index, module_slots) ? get_f64(r, base + 8 * index) : 0.0;
}

int16_t put_double(profile_record& r, int base, int index, double value) {
    if (!in_range(index, module_slots)) return -1;
    put_f64(r, base + 8 * index, value);
    return 0;
}

} // namespace

profile_text student_name(const profile_record& r) {
    return get_text(r, offset_student_name);
}
profile_text comment_1(const profile_record& r) {
    return get_text(r, offset_comment_1);
}
profile_text comment_2(const profile_record& r) {
    return get_text(r, offset_comment_2);
}
char* student_name_field(profile_record& r) {
    return text_field(r, offset_student_name);
}
char* comment_1_field(profile_record& r) {
    return text_field(r, offset_comment_1);
}
char* comment_2_field(profile_record& r) {
    return text_field(r, offset_comment_2);
}
void set_student_name(profile_record& r, const char* text) {
    put_text_field(r, offset_student_name, text);
}
void set_comment_1(profile_record& r, const char* text) {
    put_text_field(r, offset_comment_1, text);
}
void set_comment_2(profile_record& r, const char* text) {
    put_text_field(r, offset_comment_2, text);
}

int16_t tune_100(const profile_record& r, int word) {
    return get_word(r, offset_tune_100, word, profile_words);
}
int16_t set_tune_100(profile_record& r, int word, int16_t value) {
    return put_word(r, offset_tune_100, word, profile_words, value);
}
int16_t pre_program(const profile_record& r, int word) {
    return get_word(r, offset_pre_program, word, profile_words);
}
int16_t set_pre_program(profile_record& r, int word, int16_t value) {
    return put_word(r, offset_pre_program, word, profile_words, value);
}
// Sets are numbered from 1 and lie in pairs after word 0: set 3 has its module in word 5 and its
// count in word 6.
int16_t pre_program_module(const profile_record& r, int set) {
    return set >= 1 && set <= profile_sets ? pre_program(r, 2 * set - 1) : 0;
}
// The lower bound matters here: set 0 would otherwise read word 0, which belongs to no pair.
int16_t pre_program_count(const profile_record& r, int set) {
    return set >= 1 && set <= profile_sets ? pre_program(r, 2 * set) : 0;
}

int16_t module_mark(const profile_record& r, int module) {
    return get_word(r, offset_module_mark, module, module_slots);
}
int16_t set_module_mark(profile_record& r, int module, int16_t value) {
    return put_word(r, offset_module_mark, module, module_slots, value);
}
int16_t module_count(const profile_record& r, int module) {
    return get_word(r, offset_module_count, module, module_slots);
}
int16_t set_module_count(profile_record& r, int module, int16_t value) {
    return put_word(r, offset_module_count, module, module_slots, value);
}
double life_right(const profile_record& r, int module) {
    return get_double(r, offset_life_right, module);
}
int16_t set_life_right(profile_record& r, int module, double value) {
    return put_double(r, offset_life_right, module, value);
}
double life_wrong(const profile_record& r, int module) {
    return get_double(r, offset_life_wrong, module);
}
int16_t set_life_wrong(profile_record& r, int module, double value) {
    return put_double(r, offset_life_wrong, module, value);
}

double custom_pi(const profile_record& r) {
    return get_f64(r, offset_custom_pi);
}
void set_custom_pi(profile_record& r, double value) {
    put_f64(r, offset_custom_pi, value);
}
// Compared with the fixed profile_check by profile_intact and set by write_profile just before
// saving. It is not computed from the contents, so changing other fields does not call for a new
// value.
int16_t check_word(const profile_record& r) {
    return get_i16(r, offset_check_word);
}
void set_check_word(profile_record& r, int16_t value) {
    put_i16(r, offset_check_word, value);
}

int16_t drill_timer(const profile_record& r, int module) {
    return get_word(r, offset_drill_timer, module, module_slots);
}
int16_t set_drill_timer(profile_record& r, int module, int16_t value) {
    return put_word(r, offset_drill_timer, module, module_slots, value);
}
int16_t drill_speed(const profile_record& r, int module) {
    return get_word(r, offset_drill_speed, module, module_slots);
}
int16_t set_drill_speed(profile_record& r, int module, int16_t value) {
    return put_word(r, offset_drill_speed, module, module_slots, value);
}
double best_time(const profile_record& r, int module) {
    return get_double(r, offset_best_time, module);
}
int16_t set_best_time(profile_record& r, int module, double value) {
    return put_double(r, offset_best_time, module, value);
}
int16_t level_record_word(const profile_record& r, int module) {
    return get_word(r, offset_level_record, module, module_slots);
}
int16_t set_level_record_word(profile_record& r, int module, int16_t value) {
    return put_word(r, offset_level_record, module, module_slots, value);
}
double kept_fact_value(const profile_record& r, int module, int slot) {
    // The slot picks a start offset from a table, so it must be checked before the lookup; the
    // module is checked afterwards by get_double.
    if (!in_range(slot, kept_fact_slots)) return 0.0;
    return get_double(r, offset_kept_facts[slot], module);
}
int16_t set_kept_fact_value(profile_record& r, int module, int slot, double value) {
    if (!in_range(slot, kept_fact_slots)) return -1;
    return put_double(r, offset_kept_facts[slot], module, value);
}

// An entry is split over two arrays: three words in 6 bytes and three doubles in 24 bytes. Entry 2
// has its words at 12, 14 and 16 from the first start, and its doubles at 48, 56 and 64 from the
// second. An index out of range gives an entry of zeros.
set_history history_entry(const profile_record& r, int k) {
    if (!in_range(k, history_size)) return {0, 0, 0, 0.0, 0.0, 0.0};
    set_history e;
    e.module = get_i16(r, offset_history_scores + 6 * k);
    e.right = get_i16(r, offset_history_scores + 6 * k + 2);
    e.wrong = get_i16(r, offset_history_scores + 6 * k + 4);
    e.date = get_f64(r, offset_history_times + 24 * k);
    e.time = get_f64(r, offset_history_times + 24 * k + 8);
    e.seconds = get_f64(r, offset_history_times + 24 * k + 16);
    return e;
}

// Must keep the same strides and order as history_entry, since the two share the layout only by
// repeating it.
int16_t set_history_entry(profile_record& r, int k, const set_history& e) {
    if (!in_range(k, history_size)) return -1;
    put_i16(r, offset_history_scores + 6 * k, e.module);
    put_i16(r, offset_history_scores + 6 * k + 2, e.right);
    put_i16(r, offset_history_scores + 6 * k + 4, e.wrong);
    put_f64(r, offset_history_times + 24 * k, e.date);
    put_f64(r, offset_history_times + 24 * k + 8, e.time);
    put_f64(r, offset_history_times + 24 * k + 16, e.seconds);
    return 0;
}

void add_history(profile_record& r, const set_history& entry) {
    // Runs from the oldest entry down, so each one is read before it is overwritten; upwards,
    // entry 0 would be copied into every place. The last entry drops out and place 0 comes free
    // for the newest.
    for (int k = history_size - 1; k > 0; k--)
        set_history_entry(r, k, history_entry(r, k - 1));
    set_history_entry(r, 0, entry);
}

int16_t module_used(const profile_record& r, int module) {
    if (!in_range(module, module_slots)) return 0;
    // A mark and a count are not enough without at least one lifetime answer: 0 right and 1 wrong
    // pass, 0 and 0 do not. A sum that is not a number fails the comparison and counts as unused.
    return module_mark(r, module) != 0 && module_count(r, module) != 0 &&
           life_right(r, module) + life_wrong(r, module) >= 1.0;
}
