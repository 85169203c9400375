// The answer forms of fractions: a fraction (5/12, -1/2), a mixed number
// (1 1/2, -1 1/2) and the choice of either. Every one of these asks lowest
// terms: a value typed in other terms (10/24, 3/1, 2 2/4) is read as it was
// typed and marked, so that the check can say it is equal but not simplified.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>
#include <numeric>

const char fraction_or_mixed_message[] = "Type a fraction like 3/5 or a mixed number like 1 2/3.";

namespace {

const char fraction_message[] = "Type a fraction like 5/12 or -1/2, or a whole number.";
const char mixed_message[] = "Type a mixed number like 1 1/2: the wholes, a space, the fraction.";
const char zero_bottom_message[] = "The bottom of a fraction cannot be 0.";

// Digits only, at least one, in [first, last) with its outer blanks left
// off: 0 with the number, -1 when the text holds anything else, -2 when it is
// too long.
int read_digits(const char* first, const char* last, int64_t& n) {
    trim(first, last);
    if (first == last) return -1;
    for (const char* c = first; c < last; c++)
        if (!is_digit(*c)) return -1;
    int32_t v = 0;
    int result = read_whole(first, last, v);
    if (result == -2) return -2;
    if (result != 0) return -1;
    n = v;
    return 0;
}

const char* find_char(const char* first, const char* last, char wanted) {
    for (const char* c = first; c < last; c++)
        if (*c == wanted) return c;
    return nullptr;
}

// The shapes a text of these forms may take.
enum fraction_shape { shape_whole, shape_fraction, shape_mixed };

struct typed_fraction {
    int shape;
    bool negative;
    int64_t whole, top, bottom;
};

// Reads [first, last) as a whole number, top/bottom or whole top/bottom, each
// part digits only, one minus at the very front. 0, 1 when there is nothing
// (empty, a lone minus), -1 not of these shapes, -2 too long, -3 a bottom of 0.
int read_fraction_text(const char* text, typed_fraction& t) {
    const char* first = text;
    const char* last = text + std::strlen(text);
    t = {shape_whole, read_minus(first, last), 0, 0, 1};
    if (first == last) return 1;
    const char* slash = find_char(first, last, '/');
    if (slash == nullptr) return read_digits(first, last, t.whole);
    const char* top_last = slash;
    trim(first, top_last);
    const char* space = find_char(first, top_last, ' ');
    const char* top_first = first;
    if (space != nullptr) {
        int result = read_digits(first, space, t.whole);
        if (result != 0) return result;
        top_first = space + 1;
        t.shape = shape_mixed;
    } else {
        t.shape = shape_fraction;
    }
    int result = read_digits(top_first, top_last, t.top);
    if (result == 0) result = read_digits(slash + 1, last, t.bottom);
    if (result != 0) return result;
    if (t.bottom == 0) return -3;
    if (t.whole * t.bottom + t.top > answer_limit) return -2;
    return 0;
}

// The value as typed: lowest terms as value / below (below 0 when whole),
// other terms kept as typed with remainder 1.
drill_answer typed_value(const typed_fraction& t) {
    int64_t top = t.whole * t.bottom + t.top;
    int64_t signed_top = t.negative ? -top : top;
    if (t.shape == shape_whole) return {static_cast<int32_t>(t.negative ? -t.whole : t.whole), 0, 0, 0};
    int16_t written = t.shape == shape_mixed ? 2 : 1;
    bool lowest = t.bottom >= 2 && std::gcd(t.top, t.bottom) == 1;
    return {static_cast<int32_t>(signed_top), lowest ? 0 : 1, static_cast<int32_t>(t.bottom),
            written};
}

int16_t refuse(const char*& message, const char* text) {
    message = text;
    return -1;
}

int16_t parse_fraction_form(int16_t form, const char* text, drill_answer& value,
                            const char*& message) {
    message = nullptr;
    const char* form_message = form == form_fraction ? fraction_message
                               : form == form_mixed  ? mixed_message
                                                     : fraction_or_mixed_message;
    typed_fraction t{};
    int result = read_fraction_text(text, t);
    if (result == 1) return -1;
    if (result == -2) return refuse(message, read_message(result, form_message));
    if (result == -3) return refuse(message, zero_bottom_message);
    if (result != 0) return refuse(message, form_message);
    // A mixed number's fraction is proper; the mixed form takes no improper
    // fraction alone, the fraction form no mixed number.
    if (t.shape == shape_mixed && (t.top >= t.bottom || form == form_fraction))
        return refuse(message, form_message);
    if (t.shape == shape_fraction && form == form_mixed && t.top >= t.bottom)
        return refuse(message, form_message);
    value = typed_value(t);
    return 0;
}

} // namespace

int16_t parse_fraction(const char* text, drill_answer& value, const char*& message) {
    return parse_fraction_form(form_fraction, text, value, message);
}

int16_t parse_mixed(const char* text, drill_answer& value, const char*& message) {
    return parse_fraction_form(form_mixed, text, value, message);
}

int16_t parse_fraction_or_mixed(const char* text, drill_answer& value, const char*& message) {
    return parse_fraction_form(form_fraction_or_mixed, text, value, message);
}

bool is_fraction_form(int16_t form) {
    return form == form_fraction || form == form_mixed || form == form_fraction_or_mixed;
}

// A value typed in other terms (remainder 1) is written as it was typed: 3/1
// stays 3/1, 6/2 stays a fraction where a fraction is taken, and 3 0/4 a
// mixed number where only a mixed number is.
void format_fraction(int16_t form, const drill_answer& value, char* out, int size) {
    size_t n = static_cast<size_t>(size);
    const bool as_typed = value.remainder == 1;
    if (value.below < 2 && !(as_typed && value.below == 1)) {
        std::snprintf(out, n, "%d", value.value);
        return;
    }
    int64_t top = value.value < 0 ? -static_cast<int64_t>(value.value) : value.value;
    const char* sign = value.value < 0 ? "-" : "";
    if (form == form_fraction || top < value.below ||
        (form == form_fraction_or_mixed && top % value.below == 0))
        std::snprintf(out, n, "%s%lld/%d", sign, static_cast<long long>(top), value.below);
    else
        std::snprintf(out, n, "%s%lld %lld/%d", sign, static_cast<long long>(top / value.below),
                      static_cast<long long>(top % value.below), value.below);
}

bool equal_not_lowest(const drill_problem& p, int f, const drill_answer& typed) {
    if (!is_fraction_form(p.form) || typed.remainder != 1) return false;
    int64_t typed_below = typed.below < 1 ? 1 : typed.below;
    int64_t right_below = p.answer[f].below < 1 ? 1 : p.answer[f].below;
    return static_cast<int64_t>(typed.value) * right_below ==
           static_cast<int64_t>(p.answer[f].value) * typed_below;
}
