// A child's try at a drill's problem as the drills' tests make it: the text
// checked as the try of that number, with the result and what the child is
// told; the problem of a module and level whose line is known, found from
// the first seed that makes it; and a table's case of a try at such a
// problem.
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

// A try at the problem of a known line: what is typed at which try, and what
// it must give.
struct line_try {
    int16_t module, level;
    const char* line; // the problem the case is for
    const char* typed;
    int16_t try_number;
    int16_t result;
    const char* say; // what the child is told: whole or a part, as the test reads it
};

// The case's try: false when no seed below `seeds` makes its line.
inline bool try_of_case(const line_try& c, tries& out, uint32_t seeds = 3000000) {
    drill_problem p{};
    if (!find_problem(c.module, c.level, c.line, p, seeds)) return false;
    out = try_text(p, c.typed, c.try_number);
    return true;
}
