// A storm of keys for a drill set known in advance (a fixed seed): exactly
// storm_keys ordinary keys, all of them sent at once, that answer the set.
// Every fourth problem, from the second, first gets a wrong try. Then the
// first digit of the right answer is typed, then pairs of a digit and
// Backspace, then the rest of the answer and Enter. A pair leaves the field as
// it was only when both keys arrive, once each and in their order; with the
// answer's first digit always before them, a Backspace never falls on an
// empty field, so a key dropped, doubled or moved changes the typed answer,
// and with it the set's counts, which the storm tells beforehand.
#pragma once

#include "drills/drills.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

constexpr int storm_keys = 10000;
constexpr int storm_module = 123; // Multiply by 2: answers of one or two digits at level 2
constexpr int storm_level = 2;
constexpr int storm_problems = 20;
constexpr uint64_t storm_seed = 4242;

struct key_storm {
    std::vector<std::string> problems; // each problem's keys, DOS codes
    int right = 0;                     // problems right at the first try
    int missed = 0;
};

// The set the drill makes from storm_seed, as its first set.
inline std::vector<drill_problem> storm_set() {
    drill_rng rng;
    seed_rng(rng, storm_seed);
    std::vector<drill_problem> set(storm_problems);
    make_set(storm_module, storm_level, storm_problems, rng, set.data());
    return set;
}

inline key_storm make_key_storm() {
    std::vector<drill_problem> set = storm_set();
    key_storm storm;
    std::vector<std::string> before, after; // each problem's keys around its pairs
    size_t fixed = 0;
    for (int i = 0; i < storm_problems; i++) {
        char text[answer_text_size];
        format_answer(set[i].form, set[i].answer[0], text, sizeof text);
        std::string keys;
        if (i % 4 == 1) {
            keys += (i == 1 ? "999" : "9999"); // more than any answer of the set
            keys += static_cast<char>(key_enter);
            storm.missed++;
        } else {
            storm.right++;
        }
        keys += text[0];
        std::string rest = std::string(text + 1) + static_cast<char>(key_enter);
        fixed += keys.size() + rest.size();
        before.push_back(keys);
        after.push_back(rest);
    }
    // The pairs fill the rest; the first wrong try takes one digit more when
    // the rest is odd.
    if ((storm_keys - fixed) % 2 != 0) {
        before[1].insert(0, "9");
        fixed++;
    }
    size_t pairs = (storm_keys - fixed) / 2;
    for (int i = 0; i < storm_problems; i++) {
        size_t mine = pairs / storm_problems + (i == storm_problems - 1 ? pairs % storm_problems : 0);
        std::string keys;
        for (size_t k = 0; k < mine; k++) {
            keys += static_cast<char>('0' + (k + static_cast<size_t>(i)) % 10);
            keys += static_cast<char>(key_backspace);
        }
        size_t at = static_cast<size_t>(i);
        storm.problems.push_back(before[at] + keys + after[at]);
    }
    return storm;
}

// The profile saved after the storm's set (its bytes), against the record
// before it: the module's lifetime counts grew by the set's, and the newest
// set of the history is the storm's.
inline void expect_storm_scored(const profile_record& before, const std::vector<uint8_t>& saved,
                                const key_storm& storm) {
    ASSERT_EQ(saved.size(), static_cast<size_t>(profile_size));
    profile_record after;
    std::memcpy(after.bytes, saved.data(), profile_size);
    EXPECT_EQ(life_right(after, storm_module), life_right(before, storm_module) + storm.right);
    EXPECT_EQ(life_wrong(after, storm_module), life_wrong(before, storm_module) + storm.missed);
    set_history h = history_entry(after, 0);
    EXPECT_EQ(h.module, storm_module);
    EXPECT_EQ(h.right, storm.right);
    EXPECT_EQ(h.wrong, storm.missed);
    EXPECT_EQ(history_entry(after, 1).module, history_entry(before, 0).module);
}
