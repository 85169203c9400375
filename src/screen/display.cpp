// Display set-up and colour roles: finds out which text display the program
// runs on, chooses the colour scheme for it (bright backgrounds, plain colour
// or monochrome), points video_ptr at the matching video buffer and fills in
// every colour role from the one table of the roles. Also owns the three text
// work buffers made at start-up.
#include "screen/screen.h"

#include <cstring>

uint16_t col_07, col_7f, col_7f_2, col_cf, col_e1, col_e1_2, col_a0, col_8b, col_0b, col_0e, col_0f,
    col_1b, col_5f, col_5e, col_5d, col_8d, col_1e_2, col_1f_2, col_1b_2, col_de, col_df, col_6f,
    col_6e, col_6b, col_1e, col_1f;

char* work_str[3];

constexpr colour_role colour_role_table[colour_role_count] = {
    {"col_07", &col_07, 0x07, 0x07, 0x07},     {"col_7f", &col_7f, 0x7F, 0x7F, 0x07},
    {"col_7f_2", &col_7f_2, 0x7F, 0x7F, 0x07}, {"col_cf", &col_cf, 0xCF, 0xCF, 0xF8},
    {"col_e1", &col_e1, 0xE1, 0x71, 0x78},     {"col_e1_2", &col_e1_2, 0xE1, 0x71, 0x78},
    {"col_a0", &col_a0, 0xA0, 0x3E, 0x09},     {"col_8b", &col_8b, 0x8B, 0x1B, 0x0F},
    {"col_0b", &col_0b, 0x0B, 0x0B, 0x07},     {"col_0e", &col_0e, 0x0E, 0x0E, 0x0F},
    {"col_0f", &col_0f, 0x0F, 0x0F, 0x0F},     {"col_1b", &col_1b, 0x1B, 0x17, 0x07},
    {"col_5f", &col_5f, 0x5F, 0x5F, 0x07},     {"col_5e", &col_5e, 0x5E, 0x5E, 0x0F},
    {"col_5d", &col_5d, 0x5D, 0x5D, 0x07},     {"col_8d", &col_8d, 0x8D, 0x1B, 0x0F},
    {"col_1e_2", &col_1e_2, 0x1E, 0x1E, 0x0F}, {"col_1f_2", &col_1f_2, 0x1F, 0x1F, 0x07},
    {"col_1b_2", &col_1b_2, 0x1B, 0x1B, 0x07}, {"col_de", &col_de, 0xDE, 0x5E, 0x07},
    {"col_df", &col_df, 0xDF, 0x5F, 0x0F},     {"col_6f", &col_6f, 0x6F, 0x6F, 0x07},
    {"col_6e", &col_6e, 0x6E, 0x6E, 0x0F},     {"col_6b", &col_6b, 0x6B, 0x6B, 0x07},
    {"col_1e", &col_1e, 0x1E, 0x1E, 0x0F},     {"col_1f", &col_1f, 0x1F, 0x1F, 0x07},
};

namespace {

char work_buffers[3][work_str_size];

// Every row of the table filled, each with a role of its own.
consteval bool every_role_once() {
    for (int i = 0; i < colour_role_count; i++) {
        if (colour_role_table[i].role == nullptr || colour_role_table[i].name == nullptr)
            return false;
        for (int j = 0; j < i; j++)
            if (colour_role_table[j].role == colour_role_table[i].role) return false;
    }
    return true;
}
static_assert(every_role_once(), "each colour role has one row of colour_role_table");

enum scheme_column { column_bright, column_colour, column_mono };

void set_roles(scheme_column column) {
    for (const colour_role& row : colour_role_table) {
        uint8_t attribute = column == column_bright   ? row.bright
                            : column == column_colour ? row.colour
                                                      : row.mono;
        *row.role = static_cast<uint16_t>(attribute << 8);
    }
}

// The equipment word's initial-video-mode field value for an 80x25
// monochrome display.
constexpr int equipment_mono = 3;

// Attributes for the messages of an unsupported display, before any scheme
// exists: bright white on red (no blink bit) and light grey on black.
constexpr uint16_t unsupported_error_colour = 0x4F00;
constexpr uint16_t unsupported_plain_colour = 0x0700;

// No scheme fits this display. The messages go to the error line and the
// terminal-error screen in the colour buffer, and, because such a terminal
// may not be able to show a screen at all, to standard error as well.
[[noreturn]] void unsupported_display() {
    static const char* const adapter_message = "TERMINAL ERROR: Adapter/Monitor NOT supported  OR ";
    static const char* const mode_message = "TERMINAL ERROR: Default Mode MUST Be TEXT Mode    ";
    static const char* const final_message =
        "TERMINAL ERROR: Try This Software on Another Computer";
    video_ptr = video_colour_memory;
    col_cf = unsupported_error_colour;
    col_07 = unsupported_plain_colour;
    console_error_line(adapter_message);
    report_error_line(adapter_message);
    timed_pause(500);
    console_error_line(mode_message);
    report_error_line(mode_message);
    timed_pause(500);
    console_error_line(final_message);
    report_terminal_error(final_message);
}

} // namespace

void reset_display_state() {
    for (const colour_role& row : colour_role_table)
        *row.role = 0;
    for (char*& text : work_str)
        text = nullptr;
    std::memset(work_buffers, 0, sizeof work_buffers);
}

void col_scheme_bright() {
    video_ptr = video_colour_memory;
    set_roles(column_bright);
}

void col_scheme_colour() {
    video_ptr = video_colour_memory;
    set_roles(column_colour);
}

void col_scheme_mono() {
    video_ptr = video_mono_memory;
    set_roles(column_mono);
}

void blink_off() {
    bios_set_blink(0);
}
void blink_on() {
    bios_set_blink(1);
}

void display_setup() {
    int equipment_mode = (bios_equipment_word() >> 4) & 3;

    for (int i = 0; i < 3; i++) {
        work_str[i] = work_buffers[i];
        std::memset(work_str[i], 0, work_str_size - 1);
    }

    video_reset_mode();
    video_config config;
    video_get_config(&config);

    int mode = config.mode;
    if (mode == 3 && equipment_mode == equipment_mono) mode = 2;

    if (mode == 2 || mode == 7) {
        col_scheme_mono();
    } else if (mode == 3) {
        if (config.adapter == adapter_cga || config.adapter == adapter_mcga ||
            config.adapter == adapter_ocga) {
            col_scheme_colour();
        } else {
            col_scheme_bright();
            blink_off();
        }
    } else {
        unsupported_display();
    }
}
