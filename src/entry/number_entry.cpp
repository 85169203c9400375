// Typed value entry (its messages name it 'lib_go'): a stored decimal number
// changed in a 14-column number field with 0..6 decimals. It owns the old-value
// line on row 24, the editable text of a stored number (double_to_field), the
// reading of the typed text as a number, and the rule that only a number that
// could be shown right-aligned in the field is stored.
#include "entry/entry.h"

#include "messages/messages.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int16_t old_value_row = 24;
constexpr int16_t old_value_label_col = 2;
constexpr int16_t old_value_col = 13;
constexpr int16_t old_value_width = 17;
constexpr int16_t old_value_digits = 14;
constexpr int16_t field_digits = 20;   // the digit form of the entry text
constexpr int16_t fraction_digits = 6; // of a value below 1
constexpr int16_t fixed_digits = 12;   // of a value of 1 or more
constexpr int16_t max_decimals = 6;

// Removes the zeros at the end of text[0..n) that follow a point; the point
// stays. Returns the new length.
int strip_zeros(char* text, int n) {
    if (std::memchr(text, '.', static_cast<size_t>(n)) == nullptr) return n;
    while (n > 0 && text[n - 1] == '0')
        n--;
    return n;
}

// The stored value as the old-value line shows it: general notation with 14
// significant digits, trailing zeros after the point removed and the point
// kept (3 shows as 3.), in exponent form below 0.1 and from 10^14 up.
void old_value_text(double x, char* text, size_t size) {
    digit_form form;
    if (make_digit_form(x, old_value_digits, &form) != 0) {
        std::snprintf(text, size, "%s", "not a number");
        return;
    }
    char body[48];
    int n = 0;
    if (form.negative) body[n++] = '-';
    if (x == 0) {
        body[n++] = '0';
        body[n++] = '.';
    } else if (form.decpt >= 0 && form.decpt <= old_value_digits) {
        if (form.decpt == 0) body[n++] = '0';
        for (int i = 0; i < form.decpt; i++)
            body[n++] = form.digits[i];
        body[n++] = '.';
        for (int i = form.decpt; i < old_value_digits; i++)
            body[n++] = form.digits[i];
        n = strip_zeros(body, n);
    } else {
        body[n++] = form.digits[0];
        body[n++] = '.';
        for (int i = 1; i < old_value_digits; i++)
            body[n++] = form.digits[i];
        n = strip_zeros(body, n);
        n +=
            std::snprintf(body + n, sizeof body - static_cast<size_t>(n), "E%+03d", form.decpt - 1);
    }
    body[n] = '\0';
    std::snprintf(text, size, "%s", body);
}

void show_old_value(double x) {
    char text[48];
    old_value_text(x, text, sizeof text);
    put_text("Old Value: ", col_7f_2, old_value_row, old_value_label_col);
    put_repeat(old_value_width, ' ', col_7f_2, old_value_row, old_value_col);
    put_text(text, col_7f_2, old_value_row, old_value_col);
}

// The typed text as a number: leading blanks skipped, an optional sign, then
// digits with an optional point; reading stops at the first other character.
// The empty text, and a text without digits, read as 0.
double read_number(const char* text) {
    char clean[field_text_size + 2];
    int n = 0;
    const char* p = text;
    while (*p == ' ')
        p++;
    if (*p == '-' || *p == '+') clean[n++] = *p++;
    bool point = false, digits = false;
    for (; *p != '\0' && n < field_text_size; p++) {
        if (*p >= '0' && *p <= '9') {
            digits = true;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
        clean[n++] = *p;
    }
    clean[n] = '\0';
    if (!digits) return 0;
    return std::strtod(clean, nullptr);
}

} // namespace

char* double_to_field(double x, int16_t, int16_t, int16_t decimals) {
    char* text = work_str[0];
    text[0] = '\0';
    digit_form form;
    if (x == 0 || make_digit_form(x, field_digits, &form) != 0) return text;
    int n = 0;
    if (form.decpt <= 0) {
        if (form.negative) text[n++] = '-';
        text[n++] = '.';
        for (int i = 0; i < -form.decpt && n < double_field; i++)
            text[n++] = '0';
        for (int i = 0; i < fraction_digits; i++)
            text[n++] = form.digits[i];
        n = strip_zeros(text, n);
    } else {
        make_digit_form(x, fixed_digits, &form);
        // A value whose text would not fit the field gives the empty text:
        // the old-value line still shows it, and the user types a new one.
        if (form.decpt + 1 + form.negative > double_field) return text;
        if (form.negative) text[n++] = '-';
        for (int i = 0; i < form.decpt; i++)
            text[n++] = i < fixed_digits ? form.digits[i] : '0';
        text[n++] = '.';
        for (int i = form.decpt; i < fixed_digits; i++)
            text[n++] = form.digits[i];
        n = strip_zeros(text, n);
        if (decimals == 0 && text[n - 1] == '.') n--; // a whole number shows no point
    }
    if (n > double_field) n = 0; // cannot be edited in the field
    text[n] = '\0';
    return text;
}

int16_t go_double(double* value, int16_t row, int16_t column, int16_t decimals,
                  uint16_t attribute) {
    if (decimals < 0 || decimals > max_decimals)
        terminal_error("TERMINAL: lib_go (go_double()) double type out of range");
    show_old_value(*value);
    for (;;) {
        char text[field_text_size];
        std::snprintf(text, sizeof text, "%s", double_to_field(*value, row, column, decimals));
        show_field(text, row, column, double_field);
        int16_t code = l2r_get_ch(text, row, column, double_field, decimals);
        double typed = round_decimals(read_number(text), decimals);
        if (out_double(typed, row, column, decimals, attribute) == -1) continue;
        *value = typed;
        return code;
    }
}
