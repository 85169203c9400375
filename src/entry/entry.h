// Field entry: the field editor, typed value entry, number display and the
// numbers of a command line. The insert switch that every field shares is in
// screen/program_state.h, where the key legends read it too.
#pragma once

#include "screen/program_state.h"

#include <cstdint>

// ---- read_arg.cpp: the numbers of a command line ----

// A number of the command line: blanks and tabs skipped, an optional sign,
// digits up to the first non-digit; no digits read as 0. Returns 0 with the
// value, or -1 with value 0 when the number does not fit a signed 16-bit
// integer.
int16_t read_arg(const char* text, int16_t* value);
// A 16-bit number in decimal, with its sign and the NUL, fits in this.
constexpr int number_text_size = 10;

// ---- field_editor.cpp: the field editor ----

// Called again and again while a field waits for its next key, for a program
// that keeps something on the screen up to date meanwhile (a drill's clock).
// While it is null the editor simply waits for the key.
extern void (*field_waiting)();

// A field's next key, read once one is waiting, field_waiting called
// meanwhile: pasted when it came in a paste, after_paste when the key before
// it did (a paste that arrives in pieces goes on).
struct field_key {
    int key;
    bool pasted, after_paste;
};
field_key next_field_key();

// The entry layer's state as at program start: no score screen, hot keys or
// waiting work plugged in (reset_hot_keys included). The insert switch is
// the screen kit's.
void reset_entry_state();

// The most characters a field holds, and the size of a buffer that holds them.
constexpr int16_t field_max = 94;
constexpr int16_t field_text_size = field_max + 1;

// The kind of a field: text, or a number with 0..6 decimals.
constexpr int16_t kind_text = -1;

// The codes with which a field is left: the key that ended the editing.
constexpr int16_t exit_enter = 0;
constexpr int16_t exit_up = 1;
constexpr int16_t exit_ctrl_end = 2;
constexpr int16_t exit_ctrl_home = 3;
constexpr int16_t exit_pgdn = 4;
constexpr int16_t exit_pgup = 5;
constexpr int16_t exit_down = 7;
constexpr int16_t exit_f9 = -6;

// How one call of the key loop starts, for a program whose fields ask for it;
// every field of tv_sums starts as field_as_always. start is where the cursor
// stands first and what the first typed character does:
enum field_start : int16_t {
    start_at_first = 0, // on the first character
    start_at_end = 1,   // after the last character: a text kept to be mended
    // After the last character, and a character typed before any editing key
    // takes the place of the whole text: a short value chosen anew.
    start_replacing = 2,
};
struct field_options {
    int16_t start;
    // Told of a typed character that the field refuses, with the editor's
    // message, in place of the error line; null for the error line.
    void (*refused)(const char* message);
};
constexpr field_options field_as_always = {start_at_first, nullptr};

// Shows the field (the text on a bar of col_e1), edits it as a text field and
// shows it again in attribute: the exit code. A text longer than the field is
// first cut to it. F10 ends the program.
int16_t go_text(char* text, int16_t row, int16_t column, int16_t length, uint16_t attribute);
// The key loop of one field (length at most 94, kind -1 text or 0..6
// decimals): edits a copy of text and returns the exit code, with the edited
// text copied back into text, except after F9 (text keeps what it held, or
// is empty after Esc). The hot keys are answered inside. F10 ends the
// program. The caller shows the field first. options: how the call starts
// and where a refused character is told.
int16_t l2r_get_ch(char* text, int16_t row, int16_t column, int16_t length, int16_t kind,
                   const field_options& options = field_as_always);
// length cells of code 0 and then the text, in col_e1; -1 and nothing drawn
// when the text is longer than the field.
int16_t show_field(const char* text, int16_t row, int16_t column, int16_t length);
// The same in attribute (a longer text shows cut to the field): 0.
int16_t reshow_field(const char* text, int16_t row, int16_t column, int16_t length,
                     uint16_t attribute);
// 1 when a field of this kind takes the character at text position (1-based).
int16_t char_allowed(uint8_t character, int16_t kind, int16_t position);
// The small routines of the key loop, on the work text at the cursor (column,
// len and pos by reference; pos is the 1-based text position of the cursor).
void l2r_echo(char* text, char character, uint16_t attribute, int16_t row, int16_t* column,
              int16_t* len, int16_t* pos);
void l2r_bkspace(char* text, int16_t row, int16_t* column, int16_t* len, int16_t* pos);
void l2r_delete(char* text, int16_t row, int16_t* column, int16_t* len, int16_t* pos);
// Insert mode on or off, shown at row 22, column 68.
void toggle_insert();

// ---- hot_keys.cpp: the hot keys of every input context ----

// The lifetime scores that Alt+F9 opens from inside any field. Each program
// points it at its score screen at start-up; while it is null, Alt+F9 is a
// key that is not active.
extern void (*hot_key_scores)();

// A program's own hot keys: when set, every hot key (an extended key that
// neither edits nor leaves the field) goes to it first, and the editor's own
// answer follows only when it returns 0. The drill programs take F5, Alt+F6
// and Alt+F8 here.
extern int16_t (*hot_key_program)(int16_t scan);

// Answers hot key scan (an extended key that neither edits nor leaves the
// input) from inside any input: hot_key_program first, then F1 the help
// pages, Alt+F5 the pitch table, Alt+F7 the monitor grid, Alt+F9
// hot_key_scores, Alt+F10 the disk check; Alt+F6 and Alt+F8 do nothing
// without a program's answer; F5 and any other key are refused on the error
// line. The screen and the input come back as they were.
void field_hot_key(int16_t scan);
// No score screen and no program's hot keys plugged in.
void reset_hot_keys();

// ---- digit_form.cpp: a double as its significant digits ----

// The most significant digits a digit form holds.
constexpr int16_t digit_form_max = 20;

// A value's magnitude rounded to a fixed count of significant decimal digits:
// the digit string without point or sign (NUL-terminated), the position of the
// decimal point (the number of digits before it; 0 or less below 1, 0 for the
// value zero) and whether the value is negative (zero never is, -0.0 neither).
struct digit_form {
    char digits[digit_form_max + 1];
    int16_t decpt;
    int16_t negative;
};

// Fills form with the digit form of value to count significant digits (taken
// as 1..20). Returns 0, or -1 for NaN and the infinities, which have no digit
// form: form is then all zero digits, decpt 0, not negative.
int16_t make_digit_form(double value, int16_t count, digit_form* form);

// ---- number_display.cpp: number display ----

// Number kinds, the fourth argument of the display routines.
constexpr int16_t kind_integer = 11;  // out_int
constexpr int16_t kind_unsigned = 12; // out_unsign
constexpr int16_t kind_float = 13;    // out_percent

// Field widths.
constexpr int16_t double_field = 14;
constexpr int16_t int_field = 7;
constexpr int16_t unsign_field = 6;
constexpr int16_t percent_field = 7; // the per-cent sign stands one column beyond

// x rounded to n decimals, halves away from zero.
double round_decimals(double x, int16_t n);

// Each routine blanks its field in the attribute and writes the number
// right-aligned into it, with a comma between thousands. A number that does
// not fit (or is not a number at all) is reported on the error line, leaves the
// field blank and gives -1.
int16_t out_double(double x, int16_t row, int16_t column, int16_t decimals, uint16_t attribute);
int16_t out_int(int16_t value, int16_t row, int16_t column, int16_t kind, uint16_t attribute);
int16_t out_unsign(uint16_t value, int16_t row, int16_t column, int16_t kind, uint16_t attribute);
int16_t out_percent(double fraction, int16_t row, int16_t column, int16_t kind, uint16_t attribute);

// A lifetime count for out_unsign: cut to a whole number, held to 0..65535;
// NaN and negative counts give 0.
uint16_t count_to_unsign(double count);

// The texts the display routines write, built into text (at least 15 bytes):
// 0, or -1 with an empty text when the number does not fit.
int16_t double_text(double x, int16_t decimals, char* text); // 14 columns
void integer_text(int32_t value, int16_t width, char* text); // 7 or 6 columns
int16_t percent_text(double fraction, char* text);           // 7 columns and "%"

// ---- number_entry.cpp: typed value entry ----

// Lets the user change *value in a 14-column number field at (row, column)
// with decimals 0..6 (any other count is a terminal error): the old value on
// row 24, the field edited, the typed number rounded to the decimals and shown
// right-aligned in attribute, then stored. A number too long for the field is
// reported and the editing starts over from the stored value. Returns the exit
// code of the field; F10 ends the program with nothing stored.
int16_t go_double(double* value, int16_t row, int16_t column, int16_t decimals, uint16_t attribute);
// The editable text of a stored value (row and column are not used), in
// work_str[0]: empty for 0; below 1 a point, the zeros and the first 6
// significant digits (.05, -.25, .123456); from 1 on the value to 12
// significant digits with the trailing zeros removed and the point kept (3.,
// 3.14159265359), without the point for 0 decimals. A value whose text would
// not fit the 14-column field, and one that is not a number, give the empty
// text.
char* double_to_field(double x, int16_t row, int16_t column, int16_t decimals);
