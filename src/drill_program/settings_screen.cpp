// The settings of a drill ([ DS 01 ]): the skill level chosen with Up and
// Down, marked by a pointer as well as by its colour, the number of problems
// in a set, whether the time is shown, and for Watch how fast the count runs.
// Each field holds a short number that the first digit typed replaces, and
// every refusal says what the field takes.
#include "drill_program/drill_program.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

constexpr const char* screen_id_settings = " [ DS 01 ] ";

// The pointer before the chosen level (code page 437's right-pointing
// triangle), so that a monochrome display shows it too.
constexpr char level_pointer = '\x10';

void draw_levels() {
    for (int16_t level = 1; level <= drill.info->levels; level++) {
        char text[48];
        drill_level_text(drill.info->module, level, text, sizeof text);
        bool chosen = level == drill.level;
        char line[64];
        std::snprintf(line, sizeof line, "%c %-40s", chosen ? level_pointer : ' ', text);
        put_text(line, chosen ? theme_field : theme_body, static_cast<int16_t>(6 + level), 10);
    }
}

// A number field of the settings: its row, the values it takes and what the
// error line says of any other.
struct setting_field {
    int16_t row;
    int32_t lowest, highest;
    const char* refusal;
    char text[field_text_size];
};

constexpr int16_t setting_col = 40, setting_length = 2;

// Whenever the field editor refuses a character typed into a setting, the
// error line says what the setting takes. It gives way to the next key, so
// that a slip typed ahead of its mending loses none of the keys after it.
void say_what_it_takes(const char*) {
    if (drill.setting_refusal != nullptr) err_line_until_key(drill.setting_refusal);
}

constexpr field_options setting_options = {start_replacing, say_what_it_takes};

} // namespace

namespace {

// The module, the levels and the labels of the fields; count is 3 when the
// drill asks how fast its count runs, else 2.
void draw_settings(int count) {
    scr_2ptr(theme_body);
    screen_heading(screen_id_settings);
    blank_rows(title_row, legend_row);
    char title[48];
    module_title(drill.info->module, title, sizeof title);
    put_text(title, col_07, title_row, 1);
    put_text("Skill level (Up and Down to choose):", theme_body, 5, 10);
    draw_levels();
    put_text("Problems in a set (3 to 50):", theme_body, 14, 10);
    put_text("Show the time (1 yes, 0 no):", theme_body, 16, 10);
    if (count == 3) put_text("Count speed (1 slow, 3 fast):", theme_body, 18, 10);
    put_text("Up/Down=level  Enter=next  F9=menu  F1=help  F10=quit", col_07, legend_row, 1);
}

// The first of the count fields whose text is no value it takes, or -1 when
// all are good; then the values are the drill's.
int take_settings(const setting_field* fields, int count) {
    int32_t typed[3] = {0, 0, 0};
    for (int i = 0; i < count; i++) {
        typed[i] = form_number(fields[i].text, -1); // refused by every range
        if (typed[i] < fields[i].lowest || typed[i] > fields[i].highest) return i;
    }
    drill.count = static_cast<int16_t>(typed[0]);
    drill.timer = static_cast<int16_t>(typed[1]);
    if (count == 3) drill.speed = static_cast<int16_t>(typed[2]);
    return -1;
}

} // namespace

int16_t settings_screen() {
    // Only a drill whose count runs on the screen asks how fast.
    int count = drill.info->family == fam_watch ? 3 : 2;
    draw_settings(count);
    setting_field fields[3] = {
        {14, set_size_min, set_size_max, "The set has 3 to 50 problems.", ""},
        {16, 0, 1, "Type 1 to show the time, 0 not to.", ""},
        {18, speed_slow, speed_fast, "Type 1, 2 or 3: the count runs slow, in between or fast.",
         ""},
    };
    const int16_t values[3] = {drill.count, drill.timer, drill.speed};
    for (int i = 0; i < count; i++) {
        std::snprintf(fields[i].text, sizeof fields[i].text, "%d", values[i]);
        reshow_field(fields[i].text, fields[i].row, setting_col, setting_length, theme_body);
    }
    int field = 0;
    for (;;) {
        setting_field& f = fields[field];
        show_field(f.text, f.row, setting_col, setting_length);
        drill.setting_refusal = f.refusal;
        int16_t code = l2r_get_ch(f.text, f.row, setting_col, setting_length, 0, setting_options);
        drill.setting_refusal = nullptr;
        reshow_field(f.text, f.row, setting_col, setting_length, theme_body);
        if (code == exit_f9) return -1;
        if (code == exit_up || code == exit_down) {
            int16_t level = static_cast<int16_t>(drill.level + (code == exit_up ? -1 : 1));
            if (level >= 1 && level <= drill.info->levels) drill.level = level;
            draw_levels();
            continue;
        }
        if (code == exit_pgup || code == exit_ctrl_home) {
            field = 0;
            continue;
        }
        if (code == exit_pgdn || code == exit_ctrl_end) {
            field = count - 1;
            continue;
        }
        int refused = take_settings(fields, count);
        if (refused >= 0) {
            err_line_until_key(fields[refused].refusal);
            field = refused;
            continue;
        }
        if (field + 1 < count) {
            field++;
            continue;
        }
        return 0;
    }
}
