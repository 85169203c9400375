// Field entry: the field editor, typed value entry and number display.
#pragma once

#include <cstdint>

// ---- field_editor.cpp ----

// The insert/overwrite switch shared by all fields: 1 insert, 0 overwrite.
extern int16_t insert_on;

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
