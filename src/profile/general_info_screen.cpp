// The general-information screen " [ GI 01 ] ", where a new student fills in
// the name and two comments of work_rec before the file is first written
// (its messages name it 'm3'): an edit stage through the field editor, then a
// confirming key. Complaints go to the error line; F9 and F10 end the program.
#include "profile/profile.h"

#include "entry/entry.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "screen/screen.h"

namespace {

constexpr int16_t info_col = 20;
constexpr int16_t info_length = 50;
constexpr int16_t first_field = 1;
constexpr int16_t last_field = 3;
constexpr int16_t info_rows[last_field + 1] = {0, 6, 7, 8};
constexpr int16_t confirm_row = 23;
constexpr int16_t confirm_col = 76;
constexpr int16_t legend_edit = 3;
constexpr int16_t legend_confirm = 4;
constexpr char bell = 7;

// The text of general-information field k (1..3) in work_rec.
char* info_field(int16_t k) {
    switch (k) {
    case 1:
        return student_name_field(work_rec);
    case 2:
        return comment_1_field(work_rec);
    default:
        return comment_2_field(work_rec);
    }
}

void paint_general_info() {
    select_theme(3);
    scr_2ptr(theme_body);
    screen_heading(screen_id_general_info);
    put_text("Enter General Information   ", col_07, 2, 2);
    put_text("Your Name       : ", theme_body, 6, 2);
    put_text("Optional Comment: ", theme_body, 7, 2);
    put_text("Optional Comment: ", theme_body, 8, 2);
    put_text("NOTE: The  'Your Name' field displays on future screens ", theme_note, 13, 2);
    put_text("NOTE: The  'Optional Comment' fields are not displayed elsewhere,", theme_note, 15,
             2);
    put_text("      it is not necessary to enter anything in either field      ", theme_note, 16,
             2);
    for (int16_t k = first_field; k <= last_field; k++)
        reshow_field(info_field(k), info_rows[k], info_col, info_length, theme_field);
}

// The edit stage: the fields one after another until a key leads to the
// confirm stage. curr_field is the field to edit first.
void edit_fields(int16_t& curr_field) {
    for (;;) {
        put_bottom(legend_edit);
        if (curr_field < first_field || curr_field > last_field)
            terminal_error("TERMINAL: 'm3'  curr_field out of range");
        int16_t code = go_text(info_field(curr_field), info_rows[curr_field], info_col, info_length,
                               theme_field);
        switch (code) {
        case exit_enter:
        case exit_down:
            if (curr_field == last_field) return;
            curr_field++;
            break;
        case exit_up:
            if (curr_field == first_field)
                dos_write(&bell, 1);
            else
                curr_field--;
            break;
        case exit_pgdn:
        case exit_ctrl_end:
            return;
        case exit_pgup:
        case exit_ctrl_home:
            curr_field = first_field;
            break;
        case exit_f9:
            exit_program(); // no file is made
        default:
            err_line("ERROR: Not a Valid Key");
            break;
        }
    }
}

} // namespace

int16_t enter_general_info() {
    paint_general_info();
    int16_t curr_field = first_field;
    for (;;) {
        edit_fields(curr_field);
        // The confirm stage: one key decides.
        for (;;) {
            put_bottom(legend_confirm);
            if (set_cursor(confirm_row, confirm_col) != 0)
                terminal_error("TERMINAL ERROR: m3 - cannot set cursor");
            int key = read_key();
            if (key == key_enter) return 0;
            if (!is_extended_key(key)) {
                err_line("ERROR:  Not A Valid Response Key");
                continue;
            }
            int16_t scan = scan_of(key);
            if (scan == scan_down || scan == scan_pgdn || scan == scan_ctrl_end) return scan;
            if (scan == scan_f9 || scan == scan_f10) exit_program();
            if (scan == scan_up) {
                curr_field = last_field;
                break;
            }
            if (scan == scan_pgup || scan == scan_ctrl_home) {
                curr_field = first_field;
                break;
            }
            err_line("ERROR:  Not A Valid Response Key");
        }
    }
}
