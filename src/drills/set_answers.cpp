// The set form of an answer: numbers with commas between them, in braces or
// not, in any order; "{}" the empty set. A number typed twice is read as
// typed, and the check of the try makes it a wrong one.
#include "drills/drills.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char set_message[] = "Type a set like {2, 4}: numbers with commas between them.";
const char brace_message[] = "Close the set with } as it was opened with {.";
const char gap_message[] = "Put one number between two commas, like {2, 4}.";
const char long_number_message[] = "That number is too long.";
const char many_message[] = "That set has too many numbers.";

constexpr int element_digits = 4;

void trim(const char*& first, const char*& last) {
    while (first < last && *first == ' ')
        first++;
    while (last > first && last[-1] == ' ')
        last--;
}

// One number of a set in [first, last): an optional minus and digits. 0 with
// the value, -1 when it is not a number, -2 when it is too long.
int read_element(const char* first, const char* last, int16_t& value) {
    trim(first, last);
    bool negative = first < last && *first == '-';
    if (negative) first++;
    if (first == last) return -1;
    int32_t n = 0;
    int digits = 0;
    for (const char* c = first; c < last; c++) {
        if (*c < '0' || *c > '9') return -1;
        if (digits > 0 || *c != '0') digits++;
        if (digits > element_digits) return -2;
        n = n * 10 + (*c - '0');
    }
    value = static_cast<int16_t>(negative ? -n : n);
    return 0;
}

int16_t refuse(const char*& message, const char* text) {
    message = text;
    return -1;
}

} // namespace

int16_t parse_set(const char* text, typed_set& set, const char*& message) {
    message = nullptr;
    set.count = 0;
    const char* first = text;
    const char* last = text + std::strlen(text);
    trim(first, last);
    if (first == last || (last - first == 1 && *first == '-')) return -1;
    bool open = *first == '{', close = last[-1] == '}';
    if (open != close || (open && last - first < 2)) return refuse(message, brace_message);
    if (open) {
        first++;
        last--;
        trim(first, last);
        if (first == last) return 0; // {}
    }
    for (const char* from = first;;) {
        const char* comma = std::find(from, last, ',');
        const char* a = from;
        const char* b = comma;
        trim(a, b);
        if (a == b) return refuse(message, gap_message);
        if (set.count == typed_set_max) return refuse(message, many_message);
        int result = read_element(a, b, set.element[set.count]);
        if (result == -2) return refuse(message, long_number_message);
        if (result != 0) return refuse(message, set_message);
        set.count++;
        if (comma == last) break;
        from = comma + 1;
    }
    std::sort(set.element, set.element + set.count);
    return 0;
}

void format_set(const int16_t* element, int count, char* out, int size) {
    int at = std::snprintf(out, static_cast<size_t>(size), "{");
    for (int i = 0; i < count && at < size; i++)
        at += std::snprintf(out + at, static_cast<size_t>(size - at), "%s%d", i ? ", " : "",
                            element[i]);
    if (at < size) std::snprintf(out + at, static_cast<size_t>(size - at), "}");
}

bool repeated_element(const typed_set& set, int16_t& element) {
    for (int i = 1; i < set.count; i++)
        if (set.element[i] == set.element[i - 1]) {
            element = set.element[i];
            return true;
        }
    return false;
}
