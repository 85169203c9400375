// The digit form of a double: its magnitude rounded to a fixed count of
// significant digits, the decimal point position and the sign. Number display
// and typed value entry build every text of a number from it.
#include "entry/entry.h"

#include <cmath>
#include <cstdio>

namespace {

void zero_form(int16_t count, digit_form* form) {
    for (int i = 0; i < count; ++i)
        form->digits[i] = '0';
    form->digits[count] = 0;
    form->decpt = 0;
    form->negative = 0;
}

} // namespace

int16_t make_digit_form(double value, int16_t count, digit_form* form) {
    if (count < 1) count = 1;
    if (count > digit_form_max) count = digit_form_max;
    if (!std::isfinite(value)) {
        zero_form(count, form);
        return -1;
    }
    if (value == 0) { // -0.0 as well
        zero_form(count, form);
        return 0;
    }
    // The C library rounds the exact binary value correctly to count digits:
    // d.ddd...e+XX. Only the digits and the exponent are read, so the locale's
    // decimal point does not matter.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, std::fabs(value));
    int at = 0;
    int length = 0;
    while (text[at] != 0 && text[at] != 'e') {
        if (text[at] >= '0' && text[at] <= '9' && length < count) form->digits[length++] = text[at];
        ++at;
    }
    while (length < count)
        form->digits[length++] = '0';
    form->digits[length] = 0;
    int exponent = 0;
    if (text[at] == 'e') std::sscanf(text + at + 1, "%d", &exponent);
    form->decpt = static_cast<int16_t>(exponent + 1);
    form->negative = value < 0 ? 1 : 0;
    return 0;
}
