// The problems of the drill tests found by what the child sees: a problem of
// a module and level whose lines are given, as the generator makes it from
// some seed.
#pragma once

#include "drills/drills.h"

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

// The lines of a problem, each after a "\n" and the last followed by one.
inline std::string joined(const drill_problem& p) {
    std::string all = "\n";
    for (int i = 0; i < p.lines; i++)
        all += std::string(p.line[i]) + "\n";
    return all;
}

// The numbers of a text as a child reads them, each whole: a comma between
// digits groups thousands (1,205), any other ends the number.
inline std::vector<long> numbers_in(const std::string& text) {
    static const std::regex number(R"(\d{1,3}(?:,\d{3})+(?!\d)|\d+)");
    std::vector<long> out;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i) {
        std::string digits;
        for (char c : i->str())
            if (c != ',') digits += c;
        out.push_back(std::stol(digits));
    }
    return out;
}

inline bool holds_number(const std::string& text, long n) {
    for (long m : numbers_in(text))
        if (m == n) return true;
    return false;
}

// Every module the catalogue holds, and every level of it.
template <typename F> void for_every_level(F f) {
    for (int16_t m = 1; m <= 200; m++) {
        const drill_info* d = find_drill(m);
        if (d == nullptr) continue;
        for (int16_t level = 1; level <= d->levels; level++)
            f(*d, level);
    }
}

// A problem of the module at the level whose lines include `shown`, whole
// lines (with whole_problem, whose lines are `shown` and no more), as made by
// the generator from some seed.
inline bool find_problem(int16_t module, int16_t level, const std::string& shown,
                         drill_problem& out, bool whole_problem = false) {
    static drill_problem set[drill_max_set];
    const std::string lines = "\n" + shown + "\n";
    for (uint64_t seed = 1; seed < 4000; seed++) {
        drill_rng rng;
        seed_rng(rng, seed);
        int16_t made = make_set(module, level, drill_max_set, rng, set);
        for (int i = 0; i < made; i++)
            if (whole_problem ? joined(set[i]) == lines
                              : joined(set[i]).find(lines) != std::string::npos) {
                out = set[i];
                return true;
            }
    }
    return false;
}
