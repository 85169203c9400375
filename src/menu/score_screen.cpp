// The lifetime score screens: for every drill module that exists, the right
// and wrong answers since the profile was created, the share right and a
// letter grade, one page a group of groups 1..19. Reached as utility 387 and
// as a hot key from inside a form field, over a screen that must come back.
// Also show_module, which writes one module's catalogue name anywhere, and
// the share right and grade of a module's scores, which the report prints too.
#include "menu/menu.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cmath>

namespace {

constexpr int16_t scored_groups = 19;  // the utilities of group 20 have no scores
constexpr int16_t first_score_row = 4; // position p of a group on row p + 3
constexpr int16_t number_col = 1;
constexpr int16_t name_col = 10;
constexpr int16_t right_col = 45;
constexpr int16_t wrong_col = 53;
constexpr int16_t percent_col = 61;
constexpr int16_t grade_col = 71;
constexpr int16_t fraction_decimals = 5;
// The utility that shows these pages; it repaints its own screen afterwards.

void paint_page() {
    cls_sq(col_1f_2);
    fill_rect(0, 0, 0, last_column, col_7f);
    fill_rect(last_row, 0, last_row, last_column, col_7f);
    put_text("Tavorin Sums  - tm", col_7f, 0, 1);
    put_text("File Name :", col_7f, 0, 25);
    put_text(profile_name, col_7f, 0, 37);
    put_text("Module  ", col_1e_2, 2, 1);
    put_text("Module Name   ", col_1f_2, 2, 10);
    put_text("  Life", col_1e_2, 1, right_col);
    put_text(" Right", col_1e_2, 2, right_col);
    put_text("  Life", col_1e_2, 1, wrong_col);
    put_text(" Wrong", col_1e_2, 2, wrong_col);
    put_text(" % Right ", col_1e_2, 2, percent_col);
    put_text("Grade", col_1b_2, 2, grade_col);
}

void put_score_row(int16_t module, int16_t row) {
    double right = life_right(profile_rec, module);
    double wrong = life_wrong(profile_rec, module);
    double total = right + wrong;
    double fraction = score_fraction(right, wrong);
    out_percent(fraction, row, percent_col, kind_float, col_1e_2);
    show_module(module, row, name_col, col_1f_2);
    out_unsign(static_cast<uint16_t>(module), row, number_col, kind_unsigned, col_1e_2);
    out_unsign(count_to_unsign(right), row, right_col, kind_unsigned, col_1e_2);
    out_unsign(count_to_unsign(wrong), row, wrong_col, kind_unsigned, col_1e_2);
    put_text(grade_text(fraction, total), col_1b_2, row, grade_col);
}

void wait_for_page_key() {
    put_text("Hit Any Key  :", col_7f, 0, 62);
    set_cursor(0, 77);
    read_key();
}

} // namespace

double score_fraction(double right, double wrong) {
    double total = right + wrong;
    double fraction = total != 0.0 ? right / total : 0.0;
    return round_decimals(fraction, fraction_decimals);
}

const char* grade_text(double fraction, double total) {
    if (total == 0.0) return "     ";
    if (fraction == 1.0) return "  A+ ";
    if (fraction >= 0.9) return "  A  ";
    if (fraction >= 0.8) return "  B  ";
    if (fraction >= 0.7) return "  C  ";
    if (fraction >= 0.6) return " T H ";
    return " D Q ";
}

void score_screen(int16_t caller) {
    int16_t cursor_row, cursor_col;
    bios_get_cursor(&cursor_row, &cursor_col);
    scr_save_2();
    int16_t valid_modules[valid_modules_size];
    for (int16_t group = 1; group <= scored_groups; group++) {
        paint_page();
        for (int16_t position = 1; position <= group_slots; position++) {
            int16_t module = static_cast<int16_t>(group_slots * (group - 1) + position);
            fill_valid_modules(valid_modules);
            if (valid_modules[module] != module) continue;
            put_score_row(module, static_cast<int16_t>(position + first_score_row - 1));
        }
        wait_for_page_key();
    }
    if (caller != caller_utility) {
        scr_restore_2();
        set_cursor(cursor_row, cursor_col);
    }
}

void show_module(int16_t module, int16_t row, int16_t column, uint16_t attribute) {
    if (module == 0) return;
    int group = static_cast<int>(std::floor((module - 1) * 0.05)) + 1;
    if (group < 1 || group > group_total)
        terminal_error("TERMINAL: Invalid module # in show_module()");
    // Entry module - 20 * (group - 1) of the group: the module's own name.
    const char* name = module_name(module);
    for (int i = 0; i < name_size; i++) {
        put_cell(static_cast<uint8_t>(name[i]), attribute, row, column);
        column++;
        if (column >= last_column) {
            column = 1;
            row++;
            if (row >= last_row) return;
        }
    }
}
