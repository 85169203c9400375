// The answer forms of the whole numbers: a whole number, and a quotient with
// its remainder; and the choice of the reader of each form (the set form is
// set_answers.cpp's, the decimal ones decimal_forms.cpp's). A text that is
// not of the form is no try; the error line says how to type it.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

namespace {

// The parsers below return 0 for a value they could read and -1 otherwise; on -1 the message tells
// a refusal, which points to one of these texts, from nothing typed, which leaves it null.
const char whole_message[] = "Type a whole number, like 1200 or 1,200.";
const char remainder_message[] = "Type the answer like 39 R 1, with R for the remainder.";
const char long_message[] = "That number is too long.";
const char comma_message[] = "Put a comma only between thousands, like 1,200.";

} // namespace

// Turns a code of read_whole into the line to show: -2 and -3 have texts of their own, any other
// code gets the caller's message for its form.
const char* read_message(int result, const char* form_message) {
    if (result == -2) return long_message;
    if (result == -3) return comma_message;
    return form_message;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Narrows the range from both ends without touching the text; a range of blanks alone ends with
// first equal to last, which read_whole takes as nothing typed.
void trim(const char*& first, const char*& last) {
    while (first < last && *first == ' ')
        first++;
    while (last > first && last[-1] == ' ')
        last--;
}

// Counts the characters since the last comma, so it relies on the caller having let through only
// digits and commas. "1,200" passes with groups of 1 and 3; "1200,300" fails at its comma with a
// group of 4, and "1,,200" with a group of 0. Without a comma any length passes.
bool commas_group_thousands(const char* first, const char* last) {
    int group = 0;
    bool comma_seen = false;
    for (const char* c = first; c < last; c++) {
        if (*c != ',') {
            group++;
            continue;
        }
        if (group < 1 || group > 3 || (comma_seen && group != 3)) return false;
        comma_seen = true;
        group = 0;
    }
    return !comma_seen || group == 3;
}

// Trims first, then steps past one minus. Blanks after the minus stay in the range, so "- 5" is
// turned down by the digit check in read_whole.
bool read_minus(const char*& first, const char*& last) {
    trim(first, last);
    if (first == last || *first != '-') return false;
    first++;
    return true;
}

// Gives 0 with the value set, 1 when no characters are left to read, -1 for something other than a
// number, -2 for too many digits, -3 for misplaced commas. The value is written only on 0.
int read_whole(const char* first, const char* last, int32_t& value) {
    bool negative = read_minus(first, last);
    if (first == last) return 1;
    int64_t n = 0;
    int digits = 0;
    bool any_digit = false;
    for (const char* c = first; c < last; c++) {
        if (*c == ',') continue;
        if (!is_digit(*c)) return -1;
        any_digit = true;
        // Leading zeros don't count towards the length: "0012" has two digits here.
        if (digits > 0 || *c != '0') digits++;
        // Nine digits reach at most 999,999,999, which fits an int32_t with either sign. The loop
        // stops at the tenth, so a wrong character after it is not seen and the result is still
        // -2.
        if (digits > 9) return -2;
        n = n * 10 + (*c - '0');
    }
    // Catches a text of commas alone, which passes the loop without a digit.
    if (!any_digit) return -1;
    if (!commas_group_thousands(first, last)) return -3;
    value = static_cast<int32_t>(negative ? -n : n);
    return 0;
}

namespace {

int16_t refuse(const char*& message, const char* text) {
    message = text;
    return -1;
}

} // namespace

int16_t parse_whole(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    int32_t n = 0;
    int result = read_whole(text, text + std::strlen(text), n);
    if (result == 1) return -1;
    if (result == -1) return refuse(message, whole_message);
    if (result == -2) return refuse(message, long_message);
    if (result == -3) return refuse(message, comma_message);
    value = {n, 0, 0, 0};
    return 0;
}

// Splits at the first R of either case and reads each side with read_whole, which trims the
// blanks: "39 R 1" gives 39 and 1. A second R falls in the right side and is refused there as no
// digit.
int16_t parse_remainder(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    const char* end = text + std::strlen(text);
    const char* r = text;
    while (r < end && *r != 'R' && *r != 'r')
        r++;
    int32_t quotient = 0, remainder = 0;
    int result = read_whole(text, r, quotient);
    // Without an R the whole text is the quotient and the remainder stays 0; only here does an
    // empty text return with no message.
    if (r == end) {
        if (result == 1) return -1;
    } else {
        if (result == 1) return refuse(message, remainder_message);
        // The right side's errors are reported before the left side's, whose result is checked
        // further down for both branches.
        int second = read_whole(r + 1, end, remainder);
        if (second == -2) return refuse(message, long_message);
        if (second == -3) return refuse(message, comma_message);
        if (second != 0) return refuse(message, remainder_message);
    }
    if (result == -2) return refuse(message, long_message);
    if (result == -3) return refuse(message, comma_message);
    if (result != 0) return refuse(message, remainder_message);
    value = {quotient, remainder, 0, 0};
    return 0;
}

// Picks the reader by form; a form with no line of its own falls through to parse_whole, so a new
// form needs its test above that last return.
int16_t parse_answer(int16_t form, const char* text, drill_answer& value, const char*& message) {
    if (form == form_remainder) return parse_remainder(text, value, message);
    if (form == form_set) {
        // A set's value here is only how many numbers it holds.
        typed_set set{};
        int16_t result = parse_set(text, set, message);
        if (result == 0) value = {set.count, 0, 0, 0};
        return result;
    }
    if (form == form_decimal || form == form_near_hundredth)
        return parse_decimal(text, value, message);
    if (form == form_percent) return parse_percent(text, value, message);
    if (form == form_money) return parse_money(text, value, message);
    if (form == form_as_shown) return parse_as_shown(text, value, message);
    if (form == form_fraction) return parse_fraction(text, value, message);
    if (form == form_mixed) return parse_mixed(text, value, message);
    if (form == form_fraction_or_mixed) return parse_fraction_or_mixed(text, value, message);
    if (form == form_factors) return parse_factors(text, value, message);
    if (is_radical_form(form)) return parse_radical(form, text, value, message);
    // Digit cells hold a whole number too, read whole where it is typed whole.
    return parse_whole(text, value, message);
}

// An empty text and a refused one both give if_none; the message is dropped.
int32_t form_number(const char* text, int32_t if_none) {
    drill_answer value{};
    const char* message = nullptr;
    if (parse_whole(text, value, message) != 0) return if_none;
    return value.value;
}

void format_commas(int32_t n, char* out, int size) {
    // By hand, not through printf: every line of a problem's candidates
    // writes its numbers here.
    char digits[16];
    int length = 0;
    // Digits come out last first. The 64-bit copy lets the lowest int32_t be negated without
    // overflow, and the length test makes 0 write one digit.
    for (int64_t m = n < 0 ? -static_cast<int64_t>(n) : n; length == 0 || m > 0; m /= 10)
        digits[length++] = static_cast<char>('0' + m % 10);
    char grouped[24];
    int at = 0;
    if (n < 0) grouped[at++] = '-';
    for (int i = length - 1; i >= 0; i--) {
        grouped[at++] = digits[i];
        // i is the number of digits still to come, so a comma goes in when that is a multiple of
        // three: 1200 writes "1", then a comma with three left, then "200".
        if (i > 0 && i % 3 == 0) grouped[at++] = ',';
    }
    if (size <= 0) return;
    if (at > size - 1) at = size - 1; // cut as snprintf cuts
    std::memcpy(out, grouped, static_cast<size_t>(at));
    out[at] = '\0';
}

num_text comma_text(int32_t n) {
    num_text t;
    format_commas(n, t.s, sizeof t.s);
    return t;
}

void format_answer(int16_t form, const drill_answer& value, char* out, int size) {
    if (form == form_decimal || form == form_percent || form == form_money ||
        form == form_as_shown || form == form_near_hundredth) {
        format_exact(form, value, out, size);
        return;
    }
    if (is_fraction_form(form)) {
        format_fraction(form, value, out, size);
        return;
    }
    // Plain digits, without the commas that the whole numbers below get.
    if (form == form_digits) {
        std::snprintf(out, static_cast<size_t>(size), "%d", value.value);
        return;
    }
    if (form == form_factors) {
        format_factors(value.value, out, size);
        return;
    }
    if (is_radical_form(form)) {
        format_radical(form, value, out, size);
        return;
    }
    char whole[answer_text_size];
    format_commas(value.value, whole, sizeof whole);
    // A remainder of 0 is left out: 39 with 0 shows as "39", which parse_remainder reads back as
    // the same value.
    if (form == form_remainder && value.remainder != 0)
        std::snprintf(out, static_cast<size_t>(size), "%s R %d", whole, value.remainder);
    else
        std::snprintf(out, static_cast<size_t>(size), "%s", whole);
}

// Only the last branch uses f; a set and a long answer are written from the problem as a whole,
// whichever field is asked for.
void format_field_answer(const drill_problem& p, int f, char* out, int size) {
    if (p.form == form_set)
        format_set(p.answer_element, p.answer_size, out, size);
    else if (p.answer_length > 0)
        long_answer_text(p, out, size);
    else
        format_answer(p.form, p.answer[f], out, size);
}
