// The test double of the pc/ layer: a PC in memory. Video memory is plain
// arrays, keys come from a script with the virtual time at which each is
// pressed, the clock moves forward as the program polls it, the speaker ports
// (the port machine of pc_parts.h, as on Linux) record tones, and ending the
// program throws so that a test can look at what was left behind.
#include "pc/fake/pc_fake.h"

#include <deque>

// Plays the screen, keyboard, clock and speaker from variables in memory, all timed by one virtual
// counter, now_ms. A test scripts the hardware and keys, runs the program, then reads back what
// was recorded. Polling through kb_hit or clock_now moves the counter on, so a waiting loop ends
// without real time passing. All of this state outlives a test, so fake_reset has to come before
// the next one.
uint16_t video_colour_memory[screen_cells];
uint16_t video_mono_memory[screen_cells];
uint16_t* video_ptr;

namespace {

struct scripted_key {
    int64_t at_ms;
    uint8_t code;
    uint8_t pasted; // 1: a character of a paste
};

int16_t cursor_row, cursor_col;
int16_t blink_bit = 1;
video_config config = {3, adapter_vga};
uint16_t equipment = 0x0020;
std::deque<scripted_key> keys;
uint8_t last_pasted; // the mark of the code kb_read gave last
int64_t now_ms;
constexpr int32_t first_date = 20261231;
constexpr int16_t first_hhmm = 930;
int32_t fake_date = first_date;
int16_t fake_hhmm = first_hhmm;

speaker_ports ports;
int64_t tone_start = -1;
uint32_t tone_hertz;
std::vector<fake_tone> tones;
std::vector<int64_t> wakes;
std::vector<fake_port_write> port_writes;
std::vector<std::string> error_lines;
std::string output;
std::string program_name;
int taken_over;
void (*wait_hook)();

void waiting() {
    if (wait_hook) wait_hook();
}

} // namespace

// Defined in fake_dos.cpp; declared here because pc_fake.h does not have it.
void fake_dos_reset();

void fake_reset() {
    fake_dos_reset();
    for (int i = 0; i < screen_cells; i++) {
        video_colour_memory[i] = 0;
        video_mono_memory[i] = 0;
    }
    video_ptr = nullptr;
    cursor_row = cursor_col = 0;
    blink_bit = 1;
    config = {3, adapter_vga};
    equipment = 0x0020;
    keys.clear();
    last_pasted = 0;
    now_ms = 0;
    fake_date = first_date;
    fake_hhmm = first_hhmm;
    // The ports go back together with tone_start: a stop reported while tone_start is -1 would
    // record a tone with a false start and length.
    speaker_ports_reset(&ports);
    tone_start = -1;
    tone_hertz = 0;
    tones.clear();
    wakes.clear();
    port_writes.clear();
    error_lines.clear();
    output.clear();
    program_name.clear();
    taken_over = 0;
    wait_hook = nullptr;
    fake_files_reset();
}

void fake_set_wait_hook(void (*hook)()) {
    wait_hook = hook;
}

void fake_set_video(int16_t mode, int16_t adapter, uint16_t equipment_word) {
    config = {mode, adapter};
    equipment = equipment_word;
}

// The queue keeps the order of the calls and is not sorted by time: a key for 200 added after one
// for 500 cannot be read before the key for 500.
void fake_key(int32_t at_ms, uint8_t code) { keys.push_back({at_ms, code, 0}); }

void fake_paste(int32_t at_ms, const std::string& text) {
    for (char c : text)
        keys.push_back({at_ms, static_cast<uint8_t>(c), 1});
}

void fake_key_ext(int32_t at_ms, uint8_t scan) {
    // Two entries with the same time, so one extended key takes two kb_read calls and counts as
    // two in fake_keys_left.
    keys.push_back({at_ms, 0, 0});
    keys.push_back({at_ms, scan, 0});
}

int fake_keys_left() { return static_cast<int>(keys.size()); }

int64_t fake_now_ms() { return now_ms; }
void fake_advance_ms(int64_t ms) { now_ms += ms; }

const std::vector<fake_tone>& fake_tones() { return tones; }
const std::vector<int64_t>& fake_wakes() { return wakes; }
const std::vector<fake_port_write>& fake_port_writes() { return port_writes; }
const std::vector<std::string>& fake_error_lines() { return error_lines; }
const std::string& fake_output() { return output; }
const std::string& fake_program_name() { return program_name; }
int fake_taken_over() { return taken_over; }

std::string fake_row(int row) {
    std::string text;
    for (int c = 0; c < screen_cols; c++) {
        // The low byte of a cell is the character and the high byte the attribute: 0x1F41 is 'A'
        // with attribute 0x1F.
        uint8_t ch = shown_video()[row * screen_cols + c] & 0xFF;
        text += ch == 0 ? ' ' : static_cast<char>(ch);
    }
    return text;
}

uint8_t fake_attr(int row, int column) {
    return shown_video()[row * screen_cols + column] >> 8;
}
uint8_t fake_char(int row, int column) {
    return shown_video()[row * screen_cols + column] & 0xFF;
}

// ---- the services of pc/pc.h ----

void bios_set_cursor(int16_t row, int16_t column) {
    cursor_row = row;
    cursor_col = column;
}

void bios_get_cursor(int16_t* row, int16_t* column) {
    *row = cursor_row;
    *column = cursor_col;
}

void bios_set_blink(int16_t blink) { blink_bit = blink ? 1 : 0; }
int16_t bios_blink() { return blink_bit; }
uint16_t bios_equipment_word() { return equipment; }
void video_reset_mode() {}
void video_get_config(video_config* out) { *out = config; }

void console_error_line(const char* text) { error_lines.push_back(text); }
void console_output(const char* text) { output += text; }
void dos_start(const char* name, const char* /*partners*/) { program_name = name; }
void dos_take_over() { taken_over = 1; }

int16_t kb_hit() {
    // The hook runs before the clock moves and the queue is looked at, so a key it adds can be
    // seen by this same call. With the clock at 4, a key due at 5 is reported.
    waiting();
    now_ms += 1;
    return !keys.empty() && keys.front().at_ms <= now_ms;
}

int16_t kb_last_pasted() {
    return last_pasted;
}

// Takes no time: it only looks at the script.
int16_t kb_pasted() {
    return !keys.empty() && keys.front().at_ms <= now_ms && keys.front().pasted;
}

int16_t kb_read() {
    waiting();
    if (keys.empty()) throw fake_no_key{};
    // Time only jumps forward: at 10, a key due at 250 moves the clock to 250, while one due at 5
    // leaves it at 10.
    if (keys.front().at_ms > now_ms) now_ms = keys.front().at_ms;
    uint8_t code = keys.front().code;
    // Saved before the entry is removed, since kb_last_pasted is asked after the read.
    last_pasted = keys.front().pasted;
    keys.pop_front();
    return code;
}

void clock_now(int32_t* seconds, int16_t* millis) {
    waiting();
    now_ms += 1;
    // With now_ms at 1234 after the step, the program gets 1000001 seconds and 234 milliseconds.
    int64_t t = fake_clock_origin_ms + now_ms;
    *seconds = static_cast<int32_t>(t / 1000);
    *millis = static_cast<int16_t>(t % 1000);
}

void clock_wake_at(int32_t seconds, int16_t millis) {
    // The reverse of clock_now: 1000001 seconds and 234 milliseconds are stored as 1234. The
    // seconds are widened first because the product does not fit in 32 bits.
    wakes.push_back(int64_t{seconds} * 1000 + millis - fake_clock_origin_ms);
}

void fake_set_date(int32_t date, int16_t hhmm) {
    fake_date = date;
    fake_hhmm = hhmm;
}

void clock_date(int32_t* date, int16_t* hhmm) {
    *date = fake_date;
    *hhmm = fake_hhmm;
}

uint8_t port_in(uint16_t port) {
    return speaker_port_in(&ports, port);
}

void port_out(uint16_t port, uint8_t value) {
    // Every write is kept, including those that neither start nor stop a tone.
    port_writes.push_back({port, value});
    speaker_change change = speaker_port_out(&ports, port, value);
    if (change == speaker_starts) {
        tone_start = now_ms;
        // The pitch is read once, at the start, from the divisor the ports hold at that moment.
        tone_hertz = speaker_hertz(&ports);
    } else if (change == speaker_stops) {
        // A tone is listed only when it stops, so one still sounding is not in fake_tones. Started
        // at 100 and stopped at 350, it has length 250.
        tones.push_back({tone_hertz, tone_start, now_ms - tone_start});
        tone_start = -1;
    }
}

// Throwing unwinds to the test with the recorded state intact, where a real exit would end the
// test process as well.
void dos_exit(int status) { throw fake_exit{status}; }
