// Utility 384 ([ MU 15 ]): the tune of a 100% set, switched on or off and
// edited note by note, heard with F5 before it is saved.
#include "utilities/utilities.h"

#include "drills/drills.h"
#include "menu/menu.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

// Loads the tune from the profile into a static form, lets edit_form change it, and writes it back
// only when the form ends with 1. A field has the same number in the form as in tune_100 and
// set_tune_100, so loading, checking and saving share one numbering. While the form is open, F5
// plays what the form holds, not what the profile holds. Both ways out end in back_to_driver,
// which does not return.
constexpr int tune_notes = 15;
// The switch and 15 pairs make 31 fields: note 3 (k = 2) has its pitch in field 5 and its length
// in field 6.
constexpr int tune_fields = 1 + 2 * tune_notes;
form_field tune_form[tune_fields];

// Field 0 switches the tune on or off; then pitch and length of each note.
const char* check_tune(form_field* fields, int i) {
    int32_t value = form_number(fields[i].text, 0);
    if (i == 0) return value == 0 || value == 1 ? nullptr : "Type 1 to play the tune, 0 not to.";
    if (i % 2 == 1)
        return value >= tune_lowest_pitch && value <= tune_highest_pitch
                   ? nullptr
                   : "A pitch is 20 to 20,000 hertz: see Alt+F5 for the notes.";
    return value >= 1 && value <= tune_longest_note
               ? nullptr
               : "A length is 1 to 300 hundredths of a second.";
}

void play_form_tune() {
    for (int k = 0; k < tune_notes; k++) {
        int32_t hertz = form_number(tune_form[1 + 2 * k].text, 0);
        int32_t length = form_number(tune_form[2 + 2 * k].text, 0);
        // F5 can come while a field is still unchecked, so each pair is tested here; a note that
        // does not fit is skipped and the next one follows.
        if (tune_note_fits(hertz, length)) tone(static_cast<uint16_t>(hertz), length);
    }
}

int16_t tune_hot_key(int16_t scan) {
    if (scan != scan_f5) return 0;
    play_form_tune();
    return 1;
}

} // namespace

void reset_tune_form() {
    for (form_field& f : tune_form)
        f = form_field{};
}

void tune_editor() {
    utility_frame(" [ MU 15 ] ");
    put_text("Play the tune after a 100% set (1 yes, 0 no):", theme_body, 4, 3);
    tune_form[0] = {4, 50, 1, ""};
    std::snprintf(tune_form[0].text, field_text_size, "%d", tune_100(profile_rec, 0) != 0);
    put_text("Note   Pitch (hertz)   Length (hundredths of a second)", col_07, 6, 3);
    for (int k = 0; k < tune_notes; k++) {
        int16_t row = static_cast<int16_t>(7 + k);
        char label[8];
        std::snprintf(label, sizeof label, "%2d", k + 1);
        put_text(label, theme_body, row, 4);
        form_field& pitch = tune_form[1 + 2 * k];
        form_field& length = tune_form[2 + 2 * k];
        pitch = {row, 12, 5, ""};
        length = {row, 28, 3, ""};
        std::snprintf(pitch.text, field_text_size, "%d", tune_100(profile_rec, 1 + 2 * k));
        std::snprintf(length.text, field_text_size, "%d", tune_100(profile_rec, 2 + 2 * k));
    }
    // edit_form draws only the field it is in, so all of them are shown once beforehand.
    for (form_field& f : tune_form)
        reshow_field(f.text, f.row, f.column, f.length, theme_body);
    utility_legend("F5=hear it  Alt+F5=pitches  PgDn=save and go back  F9=menu, not saved");
    hot_key_program = tune_hot_key;
    int16_t done = edit_form(tune_form, tune_fields, check_tune, nullptr);
    // Taken away before either way out, since nothing after back_to_driver would run to do it.
    hot_key_program = nullptr;
    if (done == 1) {
        // The casts lose nothing: 1 means that check_tune has passed every field, and even 20,000
        // fits in 16 bits.
        set_tune_100(profile_rec, 0, static_cast<int16_t>(form_number(tune_form[0].text, 0)));
        for (int i = 1; i < tune_fields; i++)
            set_tune_100(profile_rec, i, static_cast<int16_t>(form_number(tune_form[i].text, 0)));
        back_to_driver(flag_menu, 1);
    }
    back_to_driver(flag_menu, 0);
}
