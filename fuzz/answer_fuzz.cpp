// Fuzz target: a typed answer holding any bytes, read in every answer form
// (each form from 0 to answer_form_count - 1, so that a new form is read here
// as soon as it is numbered). The data is cut at its first NUL byte, as a
// field's text ends there. For each form the reader must give 0 or -1; a
// refusal gives either no message or one to show; an accepted text has a
// value within nine digits, and the value written back as a child would type
// it fits its buffer and reads again to the same value in the same form; a
// set read holds its numbers in rising order, never more than the form takes.
// The check of a try weighs the text against a problem of several forms, and
// what the child is told always ends within its buffer.
#include "drills/drills.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A problem of the whole, the remainder, the set and the money form, and one
// with a negative answer.
drill_problem problems[5];

void make_problems() {
    static bool made = false;
    if (made) return;
    made = true;
    const int16_t modules[] = {123, 162, 190, 195, 223};
    const int16_t levels[] = {2, 4, 2, 2, 2};
    for (int i = 0; i < 5; i++) {
        drill_rng rng;
        seed_rng(rng, 7);
        if (make_set(modules[i], levels[i], 1, rng, &problems[i]) != 1) std::abort();
    }
}

void read_as_set(const char* text) {
    typed_set set{};
    const char* message = nullptr;
    if (parse_set(text, set, message) != 0) return;
    if (set.count < 0 || set.count > typed_set_max) std::abort();
    if (!std::is_sorted(set.element, set.element + set.count)) std::abort();
}

void check_against_problems(const char* text) {
    for (const drill_problem& p : problems)
        for (int16_t number = 1; number <= 3; number++) {
            char say[hint_size + 1];
            say[hint_size] = '\x5a';
            int16_t result = check_try(p, 0, text, number, say, hint_size);
            if (result < try_none || result > try_wrong) std::abort();
            if (say[hint_size] != '\x5a' || std::memchr(say, '\0', hint_size) == nullptr)
                std::abort();
        }
}

bool within_nine_digits(int32_t n) {
    return n >= -answer_limit && n <= answer_limit;
}

void read_in_form(int16_t form, const char* text) {
    drill_answer value{};
    const char* message = "unset";
    int16_t result = parse_answer(form, text, value, message);
    if (result != 0 && result != -1) std::abort();
    if (result == -1) {
        if (message != nullptr && message[0] == '\0') std::abort(); // a message says something
        return;
    }
    if (message != nullptr) std::abort(); // an accepted answer is not refused
    if (!within_nine_digits(value.value) || !within_nine_digits(value.remainder)) std::abort();
    // A set's value is only how many numbers it holds; its own reader is
    // checked on its own.
    if (form == form_set) return;
    // The factors form keeps in remainder a factor typed that is not prime (0
    // and 1 included), and writes a value as its primes: only a list of
    // primes is written back.
    if (form == form_factors && (value.remainder != 0 || value.value < 2)) return;

    // Written back into a buffer of exactly the answer's size, with a guard
    // byte after it.
    char written[answer_text_size + 1];
    std::memset(written, 0x5A, sizeof written);
    format_answer(form, value, written, answer_text_size);
    if (written[answer_text_size] != 0x5A) std::abort();
    if (std::memchr(written, '\0', answer_text_size) == nullptr) std::abort();

    drill_answer again{};
    const char* again_message = nullptr;
    if (parse_answer(form, written, again, again_message) != 0) std::abort();
    if (again.value != value.value || again.remainder != value.remainder ||
        again.below != value.below)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(std::strlen(text.c_str()));
    for (int16_t form = 0; form < answer_form_count; form++)
        read_in_form(form, text.c_str());
    read_as_set(text.c_str());
    make_problems();
    check_against_problems(text.c_str());
    // form_number reads a form field as the whole form does.
    drill_answer whole{};
    const char* message = nullptr;
    int32_t none = -2147483647 - 1;
    int32_t n = form_number(text.c_str(), none);
    int16_t result = parse_whole(text.c_str(), whole, message);
    if (result == 0 ? n != whole.value : n != none) std::abort();
    return 0;
}
