// The random numbers of the drills: splitmix64, so that a seed gives the same
// sets everywhere, and a range taken without bias by rejection.
#include "drills/drills.h"

void seed_rng(drill_rng& rng, uint64_t seed) {
    rng.state = seed;
}

namespace {

uint64_t next_random(drill_rng& rng) {
    rng.state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = rng.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

int32_t rand_between(drill_rng& rng, int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = next_random(rng);
    } while (r >= limit);
    return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}

uint32_t rand_seed(drill_rng& rng) {
    return static_cast<uint32_t>(next_random(rng) >> 32);
}
