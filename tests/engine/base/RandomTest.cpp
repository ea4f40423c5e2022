/*
 * Checks that Random repeats its sequence for a given seed and keeps its draws within bounds. The
 * seeds are fixed, so the statistical checks give the same result on each run. Integer ranges
 * leave out the upper bound, whereas the float checks allow it. The last test reseeds the one
 * generator that SharedRandom hands out.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::Random;

// Takes the generator by reference, so a second call continues the sequence and does not repeat
// it.
std::vector<uint32_t> Draw(Random& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.NextUInt());
    return out;
}

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    Random a(42), b(42), c(43);
    const auto first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(c, 100));
    // Pinned: a changed generator or seeding would break saved replays and seeded runs.
    EXPECT_EQ(std::vector<uint32_t>(first.begin(), first.begin() + 3),
              (std::vector<uint32_t>{4076870683u, 2922739962u, 1700172395u}));
    a.Seed(42);
    EXPECT_EQ(Draw(a, 100), first);
    Random zero(0);
    EXPECT_NE(zero.NextUInt(), zero.NextUInt()) << "seed 0 must not give a stuck state";
}

TEST(Random, IntegerRangeBounds) {
    Random r(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int v = r.Range(1, 7);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        ++counts[static_cast<size_t>(v - 1)];
    }
    // 60000 draws over six values average 10000 each; the limits allow 10 percent either way.
    for (const int n : counts) {
        EXPECT_GT(n, 9000);
        EXPECT_LT(n, 11000);
    }
    // An empty or reversed integer range returns its first argument instead of throwing.
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(0, -1), 0);
    EXPECT_EQ(r.Range(5, -100), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, more than int32_t can hold.
        const int32_t v = r.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ASSERT_LT(v, std::numeric_limits<int32_t>::max());
        ASSERT_EQ(r.Range(-3, -2), -3);
    }
}

TEST(Random, FloatRangesStayInBounds) {
    Random r(11);
    bool low = false, high = false;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.Range(2.2f, 2.6f);
        ASSERT_GE(f, 2.2f);
        ASSERT_LE(f, 2.6f);
        const float swapped = r.Range(5.0f, -5.0f);
        ASSERT_GE(swapped, -5.0f);
        ASSERT_LE(swapped, 5.0f);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // Bounds alone would pass for a constant, so the draws must also reach the outer hundredth
        // at both ends.
        low = low || d < 0.01;
        high = high || d > 0.99;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SharedGeneratorIsOneSeedableInstance) {
    Random& shared = engine::SharedRandom();
    EXPECT_EQ(&shared, &engine::SharedRandom());
    shared.Seed(99);
    const uint32_t first = shared.NextUInt();
    engine::SharedRandom().Seed(99);
    EXPECT_EQ(engine::SharedRandom().NextUInt(), first);
}

}  // namespace
