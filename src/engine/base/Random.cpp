/*
 * Produces a repeatable random sequence from four state words. Seed fills them, NextUInt advances
 * them, and the range and fraction methods draw through NextUInt. How many draws each call takes
 * therefore shifts all later results.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {

void Random::Seed(uint32_t seed) {
    // The Mersenne Twister's initialisation step: never an all-zero state.
    x_ = seed;
    // The added 1 keeps seed 0 usable: x_ is 0 but y_ becomes 1.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
    // Lemire's multiply-and-reject: unbiased, one draw in almost every case.
    uint64_t m = uint64_t{NextUInt()} * span;
    if (static_cast<uint32_t>(m) < span) {
        // This is 2^32 mod span, 6 for a span of 10. Redrawing when the low half is below it
        // leaves each result equally likely.
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold)
            m = uint64_t{NextUInt()} * span;
    }
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding can carry the sum slightly past a bound, and clamp needs ordered limits even when
    // the arguments are reversed.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

double Random::NextDouble() {
    const uint64_t high = NextUInt();
    const uint64_t low = NextUInt() >> 11;
    // The 32 high and 21 low bits reach at most 2^53 - 1, so the result stays below 1.
    return static_cast<double>((high << 21) | low) * (1.0 / 9007199254740992.0);  // 2^-53
}

Random& SharedRandom() {
    static Random shared([] {
        const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        return static_cast<uint32_t>(now ^ (now >> 32));
    }());
    return shared;
}

}  // namespace engine
