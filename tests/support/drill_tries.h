// A child's try at a drill's problem as the drills' tests make it: the text
// checked as the try of that number, with the result and what the child is
// told; and the problem of a module and level whose line is known, found
// from the first seed that makes it.
#pragma once

#include "drills/drills.h"

#include <cstdint>
#include <cstring>
#include <string>

struct tries {
    int16_t result;
    std::string say;
};

inline tries try_text(const drill_problem& p, const std::string& text, int16_t number = 1) {
    char say[hint_size];
    int16_t r = check_try(p, 0, text.c_str(), number, say, sizeof say);
    return {r, say};
}

// False when no seed below `seeds` makes the line.
inline bool find_problem(int16_t module, int16_t level, const char* line, drill_problem& found,
                         uint32_t seeds = 3000000) {
    for (uint32_t seed = 1; seed < seeds; seed++)
        if (make_fact(module, level, seed, found) && std::strcmp(found.line[0], line) == 0)
            return true;
    return false;
}
