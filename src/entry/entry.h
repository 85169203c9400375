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

// ---- fun_go.cpp: number display ----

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
