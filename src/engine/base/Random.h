#pragma once
// The one shared, seedable pseudo-random generator: xorshift128 with its state filled from a 32-bit
// seed, and our own mapping to ranges, so a seed gives the same sequence on every machine and
// compiler. Main thread only.

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform between the bounds, both included (in either order).
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [0, 1): 53 random bits.
    double NextDouble();

  private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// The process-wide generator, seeded from the system clock on first use; tests seed it.
Random& SharedRandom();

}  // namespace engine
