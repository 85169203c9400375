// Utility 388 ([ PP 15 ]): the pre-program editor, up to 15 sets of a module
// and a count, refused as the pre-program runner would refuse them.
#include "utilities/utilities.h"

#include "drills/drills.h"
#include "menu/menu.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

constexpr int set_fields = 2 * profile_sets;
form_field set_form[set_fields];

// Field 2k is set k + 1's module, 2k + 1 its count.
const char* check_set(form_field* fields, int i) {
    int k = i / 2;
    int32_t m = form_number(fields[2 * k].text, 0), count = form_number(fields[2 * k + 1].text, 0);
    if (m == 0) return nullptr; // an empty set ends the pre-program
    if (i % 2 == 0) return set_refusal(static_cast<int16_t>(m), set_size_min);
    if (count > set_size_max) return "The set has 3 to 50 problems.";
    return set_refusal(static_cast<int16_t>(m), static_cast<int16_t>(count));
}

// Set k + 1 as it will be stored, once one of its fields is left: the
// module's name, and no count beside an empty set, which stores none.
void show_set(form_field* fields, int i) {
    int k = i / 2;
    char name[32];
    int32_t m = form_number(fields[2 * k].text, 0);
    module_name_text(m >= 1 && m <= 400 ? static_cast<int16_t>(m) : 0, 30, name, sizeof name);
    put_text(name, theme_body, fields[2 * k].row, 20);
    form_field& count = fields[2 * k + 1];
    if (m == 0 && count.text[0] != '\0') {
        count.text[0] = '\0';
        reshow_field(count.text, count.row, count.column, count.length, theme_body);
    }
}

} // namespace

void reset_set_form() {
    for (form_field& f : set_form)
        f = form_field{};
}

void pre_program_editor() {
    utility_frame(" [ PP 15 ] ");
    put_text("Set", col_07, 3, 2);
    put_text("Module", col_07, 3, 8);
    put_text("Name", col_07, 3, 20);
    put_text("Count", col_07, 3, 52);
    for (int k = 0; k < profile_sets; k++) {
        int16_t row = static_cast<int16_t>(4 + k);
        char label[8];
        std::snprintf(label, sizeof label, "%2d", k + 1);
        put_text(label, theme_body, row, 3);
        form_field& m = set_form[2 * k];
        form_field& c = set_form[2 * k + 1];
        m = {row, 9, 3, ""};
        c = {row, 53, 2, ""};
        int16_t module = pre_program_module(profile_rec, k + 1);
        int16_t count = pre_program_count(profile_rec, k + 1);
        if (module != 0) std::snprintf(m.text, sizeof m.text, "%d", module);
        if (count != 0) std::snprintf(c.text, sizeof c.text, "%d", count);
        reshow_field(m.text, m.row, m.column, m.length, theme_body);
        reshow_field(c.text, c.row, c.column, c.length, theme_body);
        show_set(set_form, 2 * k);
    }
    put_text("A set is a drill the student has used and 3 to 50 problems; the first empty",
             theme_body, 20, 1);
    put_text("set (module 0) ends the pre-program. Utility 389 runs it.", theme_body, 21, 1);
    utility_legend("Enter=next  Up=back  PgDn=save and go back  F9=menu, not saved  F10=quit");
    if (edit_form(set_form, set_fields, check_set, show_set) == 1) {
        for (int k = 0; k < profile_sets; k++) {
            int32_t m = form_number(set_form[2 * k].text, 0);
            int32_t count = m == 0 ? 0 : form_number(set_form[2 * k + 1].text, 0);
            set_pre_program(profile_rec, 2 * k + 1, static_cast<int16_t>(m));
            set_pre_program(profile_rec, 2 * k + 2, static_cast<int16_t>(count));
        }
        back_to_driver(flag_menu, 1);
    }
    back_to_driver(flag_menu, 0);
}
