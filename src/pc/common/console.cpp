// The DOS console on video memory: standard output written at the BIOS cursor
// as the console device writes it, and what the DOS commands "set", "cls" and
// "chkdsk" show on it.
// The same code serves the real layer and the test double, so what a unit
// test sees on the fake screen is what a student sees on the terminal.
#include "pc/common/console.h"
#include "pc/pc.h"
#include "pc/pc_parts.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The BIOS beep: timer channel 2 at pit_clock_hertz / 1331 (about 896 Hz)
// for a tenth of a second.
constexpr uint16_t bell_divisor = 1331;
constexpr int64_t bell_ms = 100;

// Milliseconds in 64 bits: the monotonic clock passes 2^31 of them 24.8 days
// after the boot.
int64_t now_ms() {
    int32_t seconds;
    int16_t millis;
    clock_now(&seconds, &millis);
    return int64_t{seconds} * 1000 + millis;
}

void console_bell() {
    port_out(port_timer_command, timer_2_square_wave);
    port_out(port_timer_2, bell_divisor & 0xFF);
    port_out(port_timer_2, bell_divisor >> 8);
    port_out(port_speaker, static_cast<uint8_t>(port_in(port_speaker) | speaker_gate_bits));
    int64_t start = now_ms();
    int64_t end = start + bell_ms;
    clock_wake_at(static_cast<int32_t>(end / 1000), static_cast<int16_t>(end % 1000));
    while (now_ms() < end) {
    }
    port_out(port_speaker, static_cast<uint8_t>(port_in(port_speaker) & ~speaker_gate_bits));
}

// Rows 1..24 move up one row; row 24 becomes blanks in the attribute of the
// cell at the cursor, as the BIOS teletype scrolls.
void scroll_up(uint16_t attribute) {
    uint16_t* cells = shown_video();
    std::memmove(cells, cells + screen_cols, sizeof(uint16_t) * screen_cols * (screen_rows - 1));
    for (int c = 0; c < screen_cols; c++)
        cells[(screen_rows - 1) * screen_cols + c] = static_cast<uint16_t>(attribute | ' ');
}

void line_feed(int16_t* row, int16_t column) {
    if (*row < screen_rows - 1) {
        (*row)++;
        return;
    }
    *row = screen_rows - 1;
    scroll_up(shown_video()[*row * screen_cols + column] & 0xFF00);
}

void put_char(unsigned char ch, int16_t* row, int16_t* column) {
    uint16_t* cells = shown_video();
    uint16_t* cell = &cells[*row * screen_cols + *column];
    *cell = static_cast<uint16_t>((*cell & 0xFF00) | ch);
    if (++*column >= screen_cols) {
        *column = 0;
        line_feed(row, 0);
    }
}

void write_byte(unsigned char ch, int16_t* row, int16_t* column) {
    switch (ch) {
    case '\n':
        *column = 0;
        line_feed(row, *column);
        break;
    case '\r':
        *column = 0;
        break;
    case '\b':
        if (*column > 0) (*column)--;
        break;
    case '\t':
        do
            put_char(' ', row, column);
        while (*column % 8 != 0);
        break;
    case '\a':
        console_bell();
        break;
    default:
        put_char(ch, row, column);
        break;
    }
}

// The BIOS cursor; one parked off the screen writes from the nearest cell.
void cursor_on_screen(int16_t* row, int16_t* column) {
    bios_get_cursor(row, column);
    if (*row < 0) *row = 0;
    if (*row >= screen_rows) *row = screen_rows - 1;
    if (*column < 0) *column = 0;
    if (*column >= screen_cols) *column = screen_cols - 1;
}

// Bytes of a name or value written cell by cell, control characters
// included: each shows as the PC's glyph for its code (a line feed as the
// inverse circle, a carriage return as the note), so that whatever a value
// holds, one entry stays on one line.
void write_glyphs(const char* text, size_t count) {
    int16_t row, column;
    cursor_on_screen(&row, &column);
    for (size_t i = 0; i < count; i++)
        put_char(static_cast<unsigned char>(text[i]), &row, &column);
    bios_set_cursor(row, column);
}

} // namespace

void dos_write(const char* bytes, size_t count) {
    int16_t row, column;
    cursor_on_screen(&row, &column);
    for (size_t i = 0; i < count; i++)
        write_byte(static_cast<unsigned char>(bytes[i]), &row, &column);
    bios_set_cursor(row, column);
}

int dos_printf(const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return length;
    }
    if (static_cast<size_t>(length) < sizeof small) {
        dos_write(small, static_cast<size_t>(length));
    } else {
        std::string big(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, again);
        dos_write(big.data(), static_cast<size_t>(length));
    }
    va_end(again);
    return length;
}

void console_list_environment(char* const* env) {
    for (char* const* entry = env; entry != nullptr && *entry != nullptr; entry++) {
        const char* text = *entry;
        const char* equals = std::strchr(text, '=');
        size_t name_length =
            equals != nullptr ? static_cast<size_t>(equals - text) : std::strlen(text);
        write_glyphs(text, name_length);
        if (equals != nullptr) {
            dos_write("=", 1);
            if (env_value_is_shown(text, name_length)) {
                write_glyphs(equals + 1, std::strlen(equals + 1));
            } else {
                dos_write("********", 8);
            }
        }
        dos_write("\n", 1);
    }
}

int console_command_is(const char* command, const char* name) {
    if (command == nullptr) return -1;
    while (*command == ' ' || *command == '\t')
        command++;
    size_t length = std::strlen(name);
    for (size_t i = 0; i < length; i++)
        if (std::tolower(static_cast<unsigned char>(command[i])) != name[i]) return -1;
    for (const char* p = command + length; *p != '\0'; p++)
        if (*p != ' ' && *p != '\t') return -1;
    return 0;
}

void console_clear() {
    uint16_t* cells = shown_video();
    for (int i = 0; i < screen_cells; i++)
        cells[i] = 0x0700 | ' ';
    bios_set_cursor(0, 0);
}

void console_chkdsk(const chkdsk_figures* figures) {
    std::vector<std::string> lines;
    chkdsk_report(figures, &lines);
    for (const std::string& line : lines) {
        dos_write(line.data(), line.size());
        dos_write("\n", 1);
    }
}
