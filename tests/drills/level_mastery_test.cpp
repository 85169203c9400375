// When a level is mastered: the history of whole sets at a module's levels,
// set after set, and the level the summary offers after it; how the child
// stands at the level; the band of a set at its edges; the record in one
// int16 as the profile keeps it.
#include "drills/drills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct whole_set {
    int16_t level, right, done;
};

struct history_case {
    const char* name;
    int16_t levels;
    std::vector<whole_set> sets; // oldest first
    int16_t offer;
    int16_t standing;
};

const history_case history_cases[] = {
    {"two 90% sets give the next level", 3, {{2, 9, 10}, {2, 9, 10}}, 3, standing_mastered},
    {"one 90% set and one 85% set give nothing", 3, {{2, 9, 10}, {2, 17, 20}}, 0,
     standing_nearly},
    {"an 85% set and then a 90% one give nothing", 3, {{2, 17, 20}, {2, 9, 10}}, 0,
     standing_nearly},
    {"one 100% set alone gives nothing", 3, {{2, 10, 10}}, 0, standing_nearly},
    {"two sets below 60% give the level below", 3, {{2, 5, 10}, {2, 1, 3}}, 1, standing_needs},
    {"one set at 60% and one below give nothing", 3, {{2, 6, 10}, {2, 5, 10}}, 0,
     standing_needs},
    {"the top level gives nothing beyond itself", 4, {{4, 10, 10}, {4, 10, 10}}, 0,
     standing_mastered},
    {"the bottom level gives nothing below itself", 3, {{1, 0, 10}, {1, 2, 10}}, 0,
     standing_needs},
    {"sets at another level start again", 3, {{2, 10, 10}, {1, 10, 10}, {2, 10, 10}}, 0,
     standing_nearly},
    {"the last two of three count", 5, {{3, 2, 10}, {3, 10, 10}, {3, 19, 20}}, 4,
     standing_mastered},
    {"a low set after two high ones", 5, {{3, 10, 10}, {3, 10, 10}, {3, 5, 10}}, 0,
     standing_needs},
    {"no set yet", 3, {}, 0, standing_none},
};

TEST(LevelMastery, SetHistoriesAndWhatTheyOffer) {
    for (const history_case& c : history_cases) {
        SCOPED_TRACE(c.name);
        // Through the profile's int16 after every set, as the program keeps it.
        int16_t stored = 0;
        for (const whole_set& s : c.sets) {
            level_record r = add_set(decode_level_record(stored), s.level,
                                     band_of_set(s.right, s.done));
            stored = encode_level_record(r);
        }
        level_record r = decode_level_record(stored);
        EXPECT_EQ(offered_level(r, c.levels), c.offer);
        EXPECT_EQ(standing_of(r), c.standing);
    }
}

TEST(LevelMastery, BandsAtTheirEdges) {
    const struct {
        int16_t right, done, band;
    } cases[] = {
        {9, 10, band_high}, {27, 30, band_high}, {44, 50, band_mid}, {45, 50, band_high},
        {6, 10, band_mid},  {3, 5, band_mid},    {29, 50, band_low}, {30, 50, band_mid},
        {0, 3, band_low},   {0, 0, band_none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(band_of_set(c.right, c.done), c.band) << c.right << " of " << c.done;
}

TEST(LevelMastery, WordsForAParent) {
    EXPECT_STREQ(standing_text(standing_mastered), "Mastered");
    EXPECT_STREQ(standing_text(standing_nearly), "Nearly there");
    EXPECT_STREQ(standing_text(standing_needs), "Needs practice");
    EXPECT_STREQ(standing_text(standing_none), "");
}

TEST(LevelMastery, StoredValuesOfAnotherShapeAreNoRecord) {
    // 0 is a profile from before the record; the others no record writes.
    for (int16_t stored : {0, -1, 128, 0x7FFF, 2, 6 | band_high << 3, 8 * band_high})
        EXPECT_EQ(decode_level_record(stored).level, 0) << stored;
    for (int16_t level = 1; level <= 5; level++)
        for (int16_t last = band_low; last <= band_high; last++)
            for (int16_t before = band_none; before <= band_high; before++) {
                level_record r = decode_level_record(encode_level_record({level, last, before}));
                EXPECT_EQ(r.level, level);
                EXPECT_EQ(r.last, last);
                EXPECT_EQ(r.before, before);
            }
}

} // namespace
