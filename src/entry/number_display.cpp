// Number display: doubles with 0..6 decimals,
// signed and unsigned 16-bit numbers and percentages, right-aligned in fields
// of fixed width with commas between thousands, and the rounding that goes
// with them. Every text is built from the value's 15-digit form, in a shared
// work buffer, and written over a blanked field.
#include "entry/entry.h"

#include "messages/messages.h"
#include "screen/screen.h"

#include <cmath>

namespace {

constexpr int16_t display_digits = 15;
const char* const too_long = "Error - number too long for field";

// The powers of ten that a double holds exactly, 10^0 to 10^22: the scale of
// a rounding to so many decimals, without the maths library.
constexpr int exact_tens = 22;
const double powers_of_ten[exact_tens + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// The text buffer the display routines share (work_str[0] is typed value
// entry's).
char* display_buffer() {
    return work_str[1];
}

// Digit i of the form, '0' beyond its end.
char digit_at(const digit_form& form, int i) {
    if (i < 0 || i >= display_digits) return '0';
    return form.digits[i];
}

// Appends the first count digits of the form in groups of three from the
// right, separated by ",".
int put_grouped(const digit_form& form, int count, char* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out[n++] = ',';
        out[n++] = digit_at(form, i);
    }
    return n;
}

// Appends the point and count decimals cut from the form: zeros first while
// below the first significant digit, then the digits that follow the integer
// part.
int put_decimals(const digit_form& form, int count, char* out) {
    int n = 0;
    out[n++] = '.';
    for (int k = 0; k < count; ++k)
        out[n++] = digit_at(form, form.decpt + k);
    return n;
}

// Puts body (length n) right-aligned in width columns of text.
void right_align(const char* body, int n, int width, char* text) {
    int pad = width > n ? width - n : 0;
    for (int i = 0; i < pad; ++i)
        text[i] = ' ';
    for (int i = 0; i < n; ++i)
        text[pad + i] = body[i];
    text[pad + n] = 0;
}

// The common end of every display routine: the field blanked, then the text,
// or the error line when there is none.
int16_t paint(int16_t result, const char* text, int16_t width, int16_t row, int16_t column,
              uint16_t attribute) {
    put_repeat(width, 0, attribute, row, column);
    if (result != 0) {
        err_line(too_long);
        return -1;
    }
    put_text(text, attribute, row, column);
    return 0;
}

} // namespace

double round_decimals(double x, int16_t n) {
    double s = x < 0 ? -1.0 : 1.0;
    double p = 1.0;
    for (int16_t k = n < 0 ? static_cast<int16_t>(-n) : n; k > 0; k -= exact_tens) {
        int step = k < exact_tens ? k : exact_tens;
        p *= powers_of_ten[step];
    }
    if (n < 0) return s * std::floor(s * x / p + 0.5) * p;
    return s * std::floor(p * s * x + 0.5) / p;
}

int16_t double_text(double x, int16_t decimals, char* text) {
    text[0] = 0;
    digit_form form;
    if (make_digit_form(x, display_digits, &form) != 0) return -1;
    int integer_digits = form.decpt > 0 ? form.decpt : 0;
    int commas = form.decpt > 3 ? (form.decpt - 1) / 3 : 0;
    int fraction = decimals >= 1 ? decimals + 1 : 0;
    if (integer_digits + commas + fraction + form.negative > double_field) return -1;
    char body[double_field + 1];
    int n = 0;
    if (form.negative) body[n++] = '-';
    n += put_grouped(form, integer_digits, body + n);
    if (decimals >= 1)
        n += put_decimals(form, decimals, body + n);
    else if (integer_digits == 0)
        body[n++] = '0'; // a magnitude below 1 shows as 0 without decimals
    right_align(body, n, double_field, text);
    return 0;
}

void integer_text(int32_t value, int16_t width, char* text) {
    digit_form form;
    make_digit_form(value, display_digits, &form);
    char body[16]; // room for any 32-bit value: sign, 10 digits, 3 commas
    int n = 0;
    if (form.negative) body[n++] = '-';
    if (form.decpt <= 0)
        body[n++] = '0';
    else
        n += put_grouped(form, form.decpt, body + n);
    right_align(body, n, width, text);
}

int16_t percent_text(double fraction, char* text) {
    text[0] = 0;
    digit_form form;
    if (make_digit_form(fraction * 100, display_digits, &form) != 0) return -1;
    int integer_digits = form.decpt > 0 ? form.decpt : 0;
    if (integer_digits + form.negative + 4 > percent_field) return -1;
    char body[percent_field + 1];
    int n = 0;
    if (form.negative) body[n++] = '-';
    for (int i = 0; i < integer_digits; ++i)
        body[n++] = digit_at(form, i);
    n += put_decimals(form, 3, body + n);
    right_align(body, n, percent_field, text);
    text[percent_field] = '%';
    text[percent_field + 1] = 0;
    return 0;
}

int16_t out_double(double x, int16_t row, int16_t column, int16_t decimals, uint16_t attribute) {
    char* text = display_buffer();
    return paint(double_text(x, decimals, text), text, double_field, row, column, attribute);
}

int16_t out_int(int16_t value, int16_t row, int16_t column, int16_t, uint16_t attribute) {
    char* text = display_buffer();
    integer_text(value, int_field, text);
    return paint(0, text, int_field, row, column, attribute);
}

int16_t out_unsign(uint16_t value, int16_t row, int16_t column, int16_t, uint16_t attribute) {
    char* text = display_buffer();
    integer_text(value, unsign_field, text);
    return paint(0, text, unsign_field, row, column, attribute);
}

// A lifetime count is a double in the profile, which may hold anything; shown
// as an unsigned 16-bit number it is cut to a whole number and held to the
// range that fits, since converting an out-of-range double is undefined.
uint16_t count_to_unsign(double count) {
    if (!(count > 0)) return 0; // zero, negative, NaN
    if (count >= 65535) return 65535;
    return static_cast<uint16_t>(count);
}

int16_t out_percent(double fraction, int16_t row, int16_t column, int16_t, uint16_t attribute) {
    char* text = display_buffer();
    return paint(percent_text(fraction, text), text, percent_field, row, column, attribute);
}
