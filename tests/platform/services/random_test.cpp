// Random: a seed always gives the same draws (so a headless run repeats with --seed), and
// the ranges keep to their documented ends.

#include "platform/services/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using platform::Random;

std::vector<double> mixedDraws(Random& random) {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(double(random.next() >> 11));
        draws.push_back(random.range(-20, 20));
        draws.push_back(random.range(0.5f, 4.0f));
        draws.push_back(random.value());
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    Random a(2024), b(2024), other(2025);
    const auto draws = mixedDraws(a);
    EXPECT_EQ(mixedDraws(b), draws);
    EXPECT_NE(mixedDraws(other), draws);

    a.reseed(2024);
    EXPECT_EQ(a.seed(), 2024u);
    EXPECT_EQ(mixedDraws(a), draws) << "reseeding starts the sequence over";
}

TEST(RandomTest, DrawsAreTheSameOnEveryPlatform) {
    // xoshiro256** with its state spread from the seed by splitmix64: saved seeds replay.
    Random zero(0), answer(42);
    EXPECT_THAT((std::vector<std::uint64_t>{zero.next(), zero.next(), zero.next()}),
                testing::ElementsAre(0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull));
    EXPECT_THAT((std::vector<std::uint64_t>{answer.next(), answer.next(), answer.next()}),
                testing::ElementsAre(0x15780b2e0c2ec716ull, 0x6104d9866d113a7eull, 0xae17533239e499a1ull));
}

struct WholeRange {
    int min, max;
};

TEST(RandomTest, WholeRangeIncludesMinAndExcludesMax) {
    Random random(7);
    for (const WholeRange r : {WholeRange{0, 1}, WholeRange{3, 7}, WholeRange{-5, -2}, WholeRange{-3, 3}}) {
        SCOPED_TRACE(testing::Message() << r.min << ".." << r.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), r.max - r.min) << "every value of the range comes up";
    }
    // The widest range does not overflow: draws fall on both sides of zero.
    int negative = 0, positive = 0;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        (v < 0 ? negative : positive)++;
    }
    EXPECT_GT(negative, 800);
    EXPECT_GT(positive, 800);
}

TEST(RandomTest, NumberRangeStaysWithinBothEnds) {
    Random random(11);
    for (int i = 0; i < 5000; ++i) {
        const float v = random.range(-1.5f, 2.25f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.25f);
        const float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // A span as narrow as one float step still answers within it.
    const float low = 1.0f, high = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 100; ++i) {
        const float v = random.range(low, high);
        ASSERT_TRUE(v == low || v == high) << v;
    }
}

TEST(RandomTest, EmptyOrBackwardRangeGivesMin) {
    Random random(3);
    struct WholeCase {
        int min, max;
    };
    for (const WholeCase c : {WholeCase{5, 5}, WholeCase{5, 2}, WholeCase{0, -1}, WholeCase{INT_MAX, INT_MIN}})
        EXPECT_EQ(random.range(c.min, c.max), c.min) << c.min << ".." << c.max;
    struct NumberCase {
        float min, max;
    };
    for (const NumberCase c : {NumberCase{1.5f, 1.5f}, NumberCase{2.0f, 1.0f}, NumberCase{-0.5f, -3.0f}})
        EXPECT_EQ(random.range(c.min, c.max), c.min) << c.min << ".." << c.max;
    // An empty range draws nothing: the sequence goes on as if it had not been asked.
    Random asked(9), untouched(9);
    asked.range(4, 4);
    asked.range(2.0f, 2.0f);
    EXPECT_EQ(asked.next(), untouched.next());
}

}  // namespace
