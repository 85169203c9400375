// The problems of the drill tests found by what the child sees: a problem of
// a module and level whose lines are given, as the generator makes it from
// some seed.
#pragma once

#include "drills/drills.h"

#include <cstdint>
#include <string>

// The lines of a problem, each after a "\n" and the last followed by one.
inline std::string joined(const drill_problem& p) {
    std::string all = "\n";
    for (int i = 0; i < p.lines; i++)
        all += std::string(p.line[i]) + "\n";
    return all;
}

// A problem of the module at the level whose lines include `shown`, whole
// lines, as made by the generator from some seed.
inline bool find_problem(int16_t module, int16_t level, const std::string& shown,
                         drill_problem& out) {
    static drill_problem set[drill_max_set];
    for (uint64_t seed = 1; seed < 4000; seed++) {
        drill_rng rng;
        seed_rng(rng, seed);
        int16_t made = make_set(module, level, drill_max_set, rng, set);
        for (int i = 0; i < made; i++)
            if (joined(set[i]).find("\n" + shown + "\n") != std::string::npos) {
                out = set[i];
                return true;
            }
    }
    return false;
}
