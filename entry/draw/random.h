#pragma once
// The pseudo-random source of the draw: the classic runtime's linear
// congruential generator, one per program, seed 0 at start. "Zuteilung"
// continues from wherever the seed stands, so its order depends on this
// exact generator.

#include <QTime>
#include <cstdint>

namespace draw {

class RuntimeRandom {
  public:
    // An index in 0 .. range - 1.
    int next(int range);
    // Seeds from a time of day (UTC): milliseconds since midnight.
    void randomize(const QTime& utc);
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

  private:
    std::uint32_t seed_ = 0;
};

// The program's one generator.
RuntimeRandom& programRandom();

}  // namespace draw
