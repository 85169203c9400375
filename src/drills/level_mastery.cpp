// When a level is mastered: the band of each whole set by its share right at
// the first try, the record of the last two sets at a level as the profile
// keeps it in one int16, the level a summary offers after it, and the words
// that tell a parent how the child stands at the level.
#include "drills/drills.h"

namespace {

constexpr int16_t level_bits = 7, band_bits = 3;
constexpr int last_shift = 3, before_shift = 5;

// The shares that bound the bands, as whole per cents of a set.
constexpr int32_t high_per_cent = 90, low_per_cent = 60;

} // namespace

int16_t band_of_set(int16_t right, int16_t done) {
    if (done <= 0) return band_none;
    // Whole numbers, so that 9 of 10 is 90% exactly.
    int32_t hundredfold = 100 * int32_t{right};
    if (hundredfold >= high_per_cent * done) return band_high;
    if (hundredfold < low_per_cent * done) return band_low;
    return band_mid;
}

int16_t encode_level_record(const level_record& r) {
    return static_cast<int16_t>((r.level & level_bits) | (r.last & band_bits) << last_shift |
                                (r.before & band_bits) << before_shift);
}

level_record decode_level_record(int16_t stored) {
    level_record r{static_cast<int16_t>(stored & level_bits),
                   static_cast<int16_t>(stored >> last_shift & band_bits),
                   static_cast<int16_t>(stored >> before_shift & band_bits)};
    // Only what encode_level_record writes: a level with its last set, and
    // a set before only after a last one.
    bool shaped = stored >= 0 && stored < (1 << 7) && r.level >= 1 && r.level <= drill_max_levels &&
                  r.last != band_none;
    if (!shaped) return {0, band_none, band_none};
    return r;
}

level_record add_set(const level_record& r, int16_t level, int16_t band) {
    if (r.level != level) return {level, band, band_none};
    return {level, band, r.last};
}

int16_t offered_level(const level_record& r, int16_t levels) {
    if (r.level == 0) return 0;
    if (r.last == band_high && r.before == band_high && r.level < levels)
        return static_cast<int16_t>(r.level + 1);
    if (r.last == band_low && r.before == band_low && r.level > 1)
        return static_cast<int16_t>(r.level - 1);
    return 0;
}

int16_t standing_of(const level_record& r) {
    if (r.level == 0 || r.last == band_none) return standing_none;
    if (r.last == band_high && r.before == band_high) return standing_mastered;
    if (r.last == band_low) return standing_needs;
    return standing_nearly;
}

const char* standing_text(int16_t standing) {
    switch (standing) {
    case standing_mastered:
        return "Mastered";
    case standing_nearly:
        return "Nearly there";
    case standing_needs:
        return "Needs practice";
    default:
        return "";
    }
}
