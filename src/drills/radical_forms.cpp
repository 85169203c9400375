// The radical forms: an answer such as 3 √(2) / 2 (or 3 cbrt(2) for a cube
// root), typed into three boxes: the number outside, the number under the
// root and the bottom, a blank box standing for 1. Owns the one text in which
// such an answer is kept and told ("3 √(2) / 2"), its reader and writer, the
// making of that text from the boxes, and the simplest form of a radical, by
// which an answer is checked and a value equal to it is known.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const box_message = "Type a whole number in each box, or leave it blank.";
const char* const bottom_message = "The bottom must be a whole number above 0.";
const char* const under_message = "Under the root goes a whole number above 0.";

// The root signs a form reads: the CP437 root sign or "sqrt" for a square
// root, "cbrt" for a cube root. The first is the one it writes.
struct root_sign {
    const char* text;
    int length;
};
const root_sign square_signs[] = {{root_sign_text, 1}, {"sqrt", 4}};
const root_sign cube_signs[] = {{"cbrt", 4}};

bool is_cube(int16_t form) { return form == form_cube_radical; }

// Where a root sign of the form stands in [first, last), and its length;
// nullptr when there is none.
const char* find_sign(int16_t form, const char* first, const char* last, int& length) {
    const root_sign* signs = is_cube(form) ? cube_signs : square_signs;
    int count = is_cube(form) ? 1 : 2;
    for (const char* at = first; at < last; at++)
        for (int s = 0; s < count; s++)
            if (last - at >= signs[s].length &&
                std::strncmp(at, signs[s].text, static_cast<size_t>(signs[s].length)) == 0) {
                length = signs[s].length;
                return at;
            }
    return nullptr;
}

// A refusal: -1 with its message.
int16_t refuse(const char*& message, const char* text) {
    message = text;
    return -1;
}

// One number of the text: blank is 1 (blank_ok), else a whole number. 0 with
// the value, or the message of a refusal.
int read_part(const char* first, const char* last, bool blank_ok, int32_t& value,
              const char*& message) {
    trim(first, last);
    if (first == last && blank_ok) {
        value = 1;
        return 0;
    }
    int result = read_whole(first, last, value);
    if (result == 0) return 0;
    message = read_message(result, box_message);
    return -1;
}

// The number under the root: after the sign, in parentheses or not.
int read_under(const char* first, const char* last, int32_t& value, const char*& message) {
    trim(first, last);
    if (first < last && *first == '(') {
        if (last[-1] != ')') return message = box_message, -1;
        first++;
        last--;
    }
    if (read_part(first, last, false, value, message) != 0) return -1;
    if (value < 1) return message = under_message, -1;
    return 0;
}

// The largest k with k^power dividing n (n >= 1).
int64_t largest_root_factor(int64_t n, int power) {
    int64_t best = 1;
    for (int64_t k = 2;; k++) {
        int64_t kp = power == 3 ? k * k * k : k * k;
        if (kp > n) break;
        if (n % kp == 0) best = k;
    }
    return best;
}

} // namespace

bool is_radical_form(int16_t form) {
    return form == form_square_radical || form == form_cube_radical;
}

int16_t parse_radical(int16_t form, const char* text, drill_answer& value, const char*& message) {
    message = nullptr;
    const char* first = text;
    const char* last = text + std::strlen(text);
    trim(first, last);
    if (first == last || (last - first == 1 && *first == '-')) return -1;
    const char* slash = static_cast<const char*>(std::memchr(first, '/', static_cast<size_t>(last - first)));
    const char* head_end = slash != nullptr ? slash : last;
    int sign_length = 0;
    const char* sign = find_sign(form, first, head_end, sign_length);
    int32_t outside = 1, under = 1, bottom = 1;
    const char* outside_end = sign != nullptr ? sign : head_end;
    // With neither a root nor a bottom the text is the outside number alone.
    bool outside_blank_ok = sign != nullptr || slash != nullptr;
    if (read_part(first, outside_end, outside_blank_ok, outside, message) != 0) return -1;
    if (sign != nullptr && read_under(sign + sign_length, head_end, under, message) != 0)
        return -1;
    if (slash != nullptr) {
        if (read_part(slash + 1, last, false, bottom, message) != 0) return -1;
        if (bottom < 1) return refuse(message, bottom_message);
    }
    value = {outside, under, bottom, 0};
    return 0;
}

void format_radical(int16_t form, const drill_answer& value, char* out, int size) {
    char text[answer_text_size] = "";
    int at = 0;
    auto add = [&](const char* format, auto... args) {
        if (at < static_cast<int>(sizeof text))
            at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), format, args...);
    };
    bool root = value.remainder != 1;
    if (value.value != 1 || !root) add("%d", value.value);
    if (root) add("%s%s(%d)", at > 0 ? " " : "", is_cube(form) ? "cbrt" : root_sign_text,
                  value.remainder);
    if (value.below != 1) add(" / %d", value.below);
    std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

int16_t radical_boxes_text(int16_t form, const char* const (&box)[radical_boxes], char* out,
                           int size, const char*& message) {
    message = nullptr;
    out[0] = '\0';
    int32_t number[radical_boxes] = {1, 1, 1};
    bool blank[radical_boxes];
    bool all_blank = true;
    for (int b = 0; b < radical_boxes; b++) {
        const char* first = box[b];
        const char* last = box[b] + std::strlen(box[b]);
        trim(first, last);
        blank[b] = first == last;
        all_blank = all_blank && blank[b];
        if (blank[b]) continue;
        int result = read_whole(first, last, number[b]);
        if (result != 0) return refuse(message, read_message(result, box_message));
    }
    if (all_blank) return -1;
    if (number[1] < 1) return refuse(message, under_message);
    if (number[2] < 1) return refuse(message, bottom_message);
    // The boxes as the form writes them, with each number as typed; a
    // blank outside box before the root is left blank.
    char text[answer_text_size] = "";
    int at = 0;
    auto add = [&](const char* format, auto... args) {
        if (at < static_cast<int>(sizeof text))
            at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), format, args...);
    };
    if (!blank[0] || blank[1]) add("%d", number[0]);
    if (!blank[1])
        add("%s%s(%d)", at > 0 ? " " : "", is_cube(form) ? "cbrt" : root_sign_text, number[1]);
    if (!blank[2]) add(" / %d", number[2]);
    std::snprintf(out, static_cast<size_t>(size), "%s", text);
    return 0;
}

drill_answer simplest_radical(int16_t form, int64_t outside, int64_t under, int64_t bottom) {
    int power = is_cube(form) ? 3 : 2;
    if (under < 1 || bottom < 1) return {0, 0, 0, -1};
    int64_t k = largest_root_factor(under, power);
    under /= power == 3 ? k * k * k : k * k;
    outside *= k;
    // Beyond nine digits no answer is ever that large: marked as no value.
    if (outside > answer_limit || outside < -answer_limit) return {0, 0, 0, -1};
    drill_answer fraction = exact_value(outside, bottom);
    if (fraction.value == 0) under = 1;
    return {fraction.value, static_cast<int32_t>(under), fraction.below == 0 ? 1 : fraction.below,
            0};
}
