// The part of hlp_q17.exe that every utility shares: the utility of the
// command line started, the frame of a utility's screen and its keys, a key
// awaited, and the forms of number fields that the tune and the pre-program
// are edited in.
#include "utilities/utilities.h"

#include "drills/drills.h"
#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/screen.h"

namespace {

// Starts the utility that sibling_module names and gives the utilities a common screen, key wait
// and editor for number fields. utility_frame has to come before a utility's own text, since it
// blanks rows 1 to 24. edit_form changes the fields in place and leaves storing them to its
// caller, which goes by the 1 or 0 it returns.
constexpr int16_t legend_row = 24;

} // namespace

void utility_frame(const char* screen_id) {
    scr_2ptr(theme_body);
    screen_heading(screen_id);
    for (int16_t row = 1; row <= legend_row; row++)
        put_repeat(screen_cols, ' ', theme_body, row, 0);
    char title[48];
    module_title(sibling_module, title, sizeof title);
    put_text(title, col_07, 2, 1);
}

void utility_legend(const char* keys) {
    put_text(keys, col_07, legend_row, 1);
}

int wait_any_key() {
    set_cursor(24, 77);
    int key = read_key();
    if (key == extended_key(scan_f10)) exit_program();
    return key;
}

int16_t edit_form(form_field* fields, int count, field_check check,
                  void (*after)(form_field* fields, int i)) {
    int i = 0;
    for (;;) {
        form_field& f = fields[i];
        show_field(f.text, f.row, f.column, f.length);
        int16_t code = l2r_get_ch(f.text, f.row, f.column, f.length, 0);
        reshow_field(f.text, f.row, f.column, f.length, theme_body);
        // F9 leaves before the check, so a refused entry cannot hold the user here; the edited
        // text stays in the fields.
        if (code == exit_f9) return 0;
        if (const char* message = check(fields, i)) {
            err_line(message);
            continue;
        }
        if (after) after(fields, i);
        if (code == exit_pgdn || code == exit_ctrl_end) {
            // Some fields may never have been left, and a check can depend on two fields, as
            // check_set does, so all are checked again and the first refused one gets the cursor.
            int refused = -1;
            for (int j = 0; j < count && refused < 0; j++)
                if (check(fields, j) != nullptr) refused = j;
            if (refused < 0) return 1;
            err_line(check(fields, refused));
            i = refused;
            continue;
        }
        // Up stops at field 0, while going on wraps round: with 31 fields, field 30 leads to 0.
        if (code == exit_up)
            i = i > 0 ? i - 1 : 0;
        else if (code == exit_pgup || code == exit_ctrl_home)
            i = 0;
        else
            i = i + 1 < count ? i + 1 : 0;
    }
}

void run_utility() {
    // The cases need no break, as each utility is declared noreturn; 390 has no case of its own
    // and comes to last_sets by the default.
    switch (sibling_module) {
    case 384:
        tune_editor();
    case 386:
        tutorial();
    case 388:
        pre_program_editor();
    default:
        last_sets();
    }
}

void reset_utilities_state() {
    reset_tune_form();
    reset_set_form();
}
