// The utilities of hlp_q17.exe: 384 the tune of a 100% set, 386 the pages for
// a parent or teacher, 388 the pre-program editor, 390 the last 15 sets. Each
// goes back to the menu on its own number when it is left. run_utility is all
// the program calls; the second part is what the utilities share.
#pragma once

#include "entry/entry.h"

#include <cstdint>

// ---- utility_form.cpp: the utility of the command line ----

// Utility 384, 386, 388 or 390 (sibling_module). Never returns.
[[noreturn]] void run_utility();
// The utilities' state as at program start: both forms empty.
void reset_utilities_state();

// ==== Inside the utilities: what their files share ====

// ---- utility_form.cpp: the frame, the keys and the forms of number fields ----

// A utility's screen: the heading with its screen id, the body blank, the
// module's number and name on row 2.
void utility_frame(const char* screen_id);
// The keys of the screen on its bottom row.
void utility_legend(const char* keys);
// Waits for a key: F10 ends the program; the key read whole (read_key).
int wait_any_key();

// One number field of a form: where it stands and what it holds.
struct form_field {
    int16_t row, column, length;
    char text[field_text_size];
};

// Checks field i of a form when it is left: null, or the message that keeps
// the cursor in it.
using field_check = const char* (*)(form_field* fields, int i);

// Edits the fields of a form: Enter and Down go on, Up goes back, PgUp the
// first field, PgDn checks every field and ends the form (1). F9 ends it with
// nothing kept (0). after is called once a field is left and passed its check.
int16_t edit_form(form_field* fields, int count, field_check check,
                  void (*after)(form_field* fields, int i));

// ---- tune_editor.cpp: 384, the tune of a 100% set ([ MU 15 ]) ----

[[noreturn]] void tune_editor();
void reset_tune_form();

// ---- tutorial.cpp: 386, the pages for a parent or teacher ([ TU 01 ]) ----

[[noreturn]] void tutorial();

// ---- preprogram_editor.cpp: 388, the pre-program editor ([ PP 15 ]) ----

[[noreturn]] void pre_program_editor();
void reset_set_form();

// ---- last_sets.cpp: 390, the last 15 sets ([ SC 15 ]) ----

[[noreturn]] void last_sets();
