// Fuzz target: what a child types into an answer field. The bytes are the
// text (cut to a field's length); every form reads it, and the check of a try
// weighs it against a problem of each form. A text is a value of its form or
// no try; a set read holds its numbers in rising order, never more than the
// form takes; what the child is told always ends within its buffer.
#include "drills/drills.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

drill_problem problems[5];

void make_problems() {
    static bool made = false;
    if (made) return;
    made = true;
    const int16_t modules[] = {123, 162, 190, 195, 301};
    const int16_t levels[] = {2, 4, 2, 2, 4};
    for (int i = 0; i < 5; i++) {
        drill_rng rng;
        seed_rng(rng, 7);
        make_set(modules[i], levels[i], 1, rng, &problems[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    make_problems();
    char text[96];
    size_t n = std::min(size, sizeof text - 1);
    std::memcpy(text, data, n);
    text[n] = '\0';
    for (int16_t form : {form_whole, form_remainder, form_digits, form_set, form_factors}) {
        drill_answer value{};
        const char* message = nullptr;
        int16_t result = parse_answer(form, text, value, message);
        if (result != 0 && result != -1) std::abort();
        if (result == 0 && message != nullptr) std::abort();
    }
    // A list of factors read: their product, saturated above the limit.
    drill_answer product{};
    const char* message = nullptr;
    if (parse_factors(text, product, message) == 0 &&
        (product.value < 0 || product.value > answer_limit + 1))
        std::abort();
    typed_set set{};
    if (parse_set(text, set, message) == 0) {
        if (set.count < 0 || set.count > typed_set_max) std::abort();
        if (!std::is_sorted(set.element, set.element + set.count)) std::abort();
    }
    for (const drill_problem& p : problems)
        for (int16_t number = 1; number <= 3; number++) {
            char say[hint_size + 1];
            say[hint_size] = '\x5a';
            int16_t result = check_try(p, 0, text, number, say, hint_size);
            if (result < try_none || result > try_wrong) std::abort();
            if (say[hint_size] != '\x5a' || std::memchr(say, '\0', hint_size) == nullptr)
                std::abort();
        }
    return 0;
}
