/*
 * Pseudo-random numbers for the draw: a 32-bit seed advanced on each call, seedable from a time of
 * day.
 */
#include "entry/draw/random.h"

namespace draw {

int RuntimeRandom::next(int range) {
    seed_ = seed_ * 134775813u + 1u;
    // The unsigned product wraps modulo 2^32. The high half of seed times range lies in [0, range)
    // for a range above 0. Seed 2^31 with range 10 gives 5.
    return int((std::uint64_t(seed_) * std::uint64_t(std::uint32_t(range))) >> 32);
}

void RuntimeRandom::randomize(const QTime& utc) {
    seed_ = std::uint32_t(((utc.hour() * 60 + utc.minute()) * 60 + utc.second()) * 1000 + utc.msec());
}

RuntimeRandom& programRandom() {
    static RuntimeRandom random;
    return random;
}

}  // namespace draw
