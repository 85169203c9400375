// The answer forms that are not whole numbers: a decimal, a percent, an
// amount of money, and a number as it is shown (a decimal or a fraction).
// Every value is read exactly, as a fraction in lowest terms, so that 0.5,
// .50 and 1/2 are one value and nothing is ever compared as a double; and
// the writing of such values back as a child types them.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

namespace {

const char decimal_message[] = "Type a number like 2.5 or 0.375, with a point before the decimals.";
const char percent_message[] = "Type the percent as a number, like 75 or 12.5; the % may be left out.";
const char money_message[] = "Type dollars and cents, like $4.35 or 4.35: the cents take 2 digits.";
const char shown_message[] = "Type one of the numbers as it is shown, like 0.5, 3/4 or -7.";
const char zero_bottom_message[] = "A fraction cannot have 0 at the bottom.";

constexpr int most_digits = 9;

int64_t gcd(int64_t a, int64_t b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        int64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// A decimal in [first, last): an optional minus, a whole part (digits, with
// commas between its thousands; it may be left out before a point), then a
// point and digits. Its value in value. The results of read_whole.
int read_decimal(const char* first, const char* last, drill_answer& value) {
    bool negative = read_minus(first, last);
    if (first == last) return 1;
    const char* point = first;
    while (point < last && *point != '.')
        point++;
    int64_t n = 0;
    int digits = 0, places = 0;
    bool any_digit = false;
    for (const char* c = first; c < last; c++) {
        if (c == point) continue;
        if (*c == ',' && c < point) continue;
        if (!is_digit(*c)) return -1;
        any_digit = true;
        bool significant = digits > 0 || *c != '0';
        if (significant && digits == most_digits) {
            // Trailing zeros of the decimals say nothing: 2.50000 is 2.5.
            bool zeros_only = c > point;
            for (const char* z = c; z < last && zeros_only; z++)
                zeros_only = *z == '0';
            if (zeros_only) break;
            return -2;
        }
        if (c > point && places == most_digits) {
            // No more places than a bottom of 10^most_digits holds, save
            // zeros at the end: 0.0000000001 is too long, 0.5000000000 is 0.5.
            bool zeros_only = true;
            for (const char* z = c; z < last && zeros_only; z++)
                zeros_only = *z == '0';
            if (zeros_only) break;
            return -2;
        }
        digits += significant;
        places += c > point;
        n = n * 10 + (*c - '0');
    }
    if (!any_digit) return -1;
    if (!commas_group_thousands(first, point)) return -3;
    if (point > first && point[-1] == ',') return -3;
    value = exact_value(negative ? -n : n, pow10_of(places));
    return 0;
}

// text into out, cut where out is full.
void copy_text(char* out, int size, const char* text) {
    size_t n = std::strlen(text);
    if (n >= static_cast<size_t>(size)) n = static_cast<size_t>(size) - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

int16_t refuse(const char*& message, const char* text) {
    message = text;
    return -1;
}

// The result of a reader turned into the result of a parser.
int16_t answer_of(int result, const char*& message, const char* form_message) {
    if (result == 0) return 0;
    if (result == 1) return -1;
    return refuse(message, read_message(result, form_message));
}

} // namespace

int64_t pow10_of(int n) {
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

int64_t round_half_up(int64_t n, int64_t d) {
    int64_t magnitude = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
    return n < 0 ? -magnitude : magnitude;
}

drill_answer exact_value(int64_t n, int64_t d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    int64_t g = gcd(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (d == 0) d = 1;
    return {static_cast<int32_t>(n), 0, d == 1 ? 0 : static_cast<int32_t>(d), 0};
}

int16_t decimal_places(const drill_answer& value) {
    int32_t d = value.below;
    if (d <= 1) return 0;
    int twos = 0, fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        twos++;
    }
    while (d % 5 == 0) {
        d /= 5;
        fives++;
    }
    if (d != 1) return -1;
    return static_cast<int16_t>(twos > fives ? twos : fives);
}

int64_t scaled_value(const drill_answer& value, int places) {
    int64_t below = value.below <= 1 ? 1 : value.below;
    return static_cast<int64_t>(value.value) * pow10_of(places) / below;
}

int16_t parse_decimal(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    return answer_of(read_decimal(text, text + std::strlen(text), value), message,
                     decimal_message);
}

int16_t parse_percent(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    const char* first = text;
    const char* last = text + std::strlen(text);
    trim(first, last);
    bool sign = first < last && last[-1] == '%';
    if (sign) last--;
    int result = read_decimal(first, last, value);
    if (sign && result == 1) return refuse(message, percent_message);
    return answer_of(result, message, percent_message);
}

int16_t parse_money(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    const char* first = text;
    const char* last = text + std::strlen(text);
    bool negative = read_minus(first, last);
    if (first == last) return -1;
    if (*first == '$') {
        first++;
        trim(first, last);
        if (first == last) return refuse(message, money_message);
    }
    const char* point = first;
    while (point < last && *point != '.')
        point++;
    // The cents are two digits, or left out with their point.
    if (point < last && (last - point != 3 || !is_digit(point[1]) || !is_digit(point[2])))
        return refuse(message, money_message);
    for (const char* c = first; c < point; c++)
        if (!is_digit(*c) && *c != ',') return refuse(message, money_message);
    if (point == first && point == last) return refuse(message, money_message);
    int result = read_decimal(first, last, value);
    if (negative) value.value = -value.value;
    return answer_of(result, message, money_message);
}

int16_t parse_as_shown(const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    const char* end = text + std::strlen(text);
    const char* slash = std::strchr(text, '/');
    if (slash == nullptr) {
        int16_t result = answer_of(read_decimal(text, end, value), message, shown_message);
        value.written = 0;
        return result;
    }
    int32_t top = 0, bottom = 0;
    int first = read_whole(text, slash, top);
    int second = read_whole(slash + 1, end, bottom);
    const char* b = slash + 1;
    while (b < end && *b == ' ')
        b++;
    if (first != 0 || second != 0 || (b < end && *b == '-')) {
        int worse = first == -2 || second == -2 ? -2 : -1;
        return refuse(message, read_message(worse, shown_message));
    }
    if (bottom == 0) return refuse(message, zero_bottom_message);
    value = exact_value(top, bottom);
    value.written = 1;
    return 0;
}

void format_fixed(int64_t scaled, int places, char* out, int size) {
    bool negative = scaled < 0;
    if (negative) scaled = -scaled;
    int64_t unit = pow10_of(places);
    char text[48];
    text[0] = '-';
    format_commas(static_cast<int32_t>(scaled / unit), text + negative, sizeof text - 20);
    size_t at = std::strlen(text);
    if (places > 0) {
        text[at++] = '.';
        for (int64_t place = unit / 10; place > 0; place /= 10)
            text[at++] = static_cast<char>('0' + scaled / place % 10);
    }
    text[at] = '\0';
    copy_text(out, size, text);
}

void format_decimal(int64_t scaled, int places, char* out, int size) {
    while (places > 0 && scaled % 10 == 0) {
        scaled /= 10;
        places--;
    }
    format_fixed(scaled, places, out, size);
}

// A negative amount has its minus before the $, where the reader takes it:
// -$5.00.
void format_money(int64_t cents, char* out, int size) {
    char digits[32];
    format_fixed(cents < 0 ? -cents : cents, 2, digits, sizeof digits);
    std::snprintf(out, static_cast<size_t>(size), "%s$%s", cents < 0 ? "-" : "", digits);
}

void format_exact(int16_t form, const drill_answer& value, char* out, int size) {
    int16_t places = decimal_places(value);
    if (form == form_money) {
        format_money(scaled_value(value, 2), out, size);
        return;
    }
    if (places < 0 || (form == form_as_shown && value.written == 1 && value.below > 1)) {
        std::snprintf(out, static_cast<size_t>(size), "%d/%d", value.value, value.below);
        return;
    }
    char number[24];
    format_decimal(scaled_value(value, places), places, number, sizeof number);
    std::snprintf(out, static_cast<size_t>(size), "%s%s", number, form == form_percent ? "%" : "");
}
