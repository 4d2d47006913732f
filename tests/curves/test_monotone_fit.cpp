// The least-squares fits that never rise or never fall, against fits worked
// out by hand: each pool is the mean of the values it joins.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "app/curves/math/MonotoneFit.h"

namespace curves {

namespace {

// The bits of each value: -0.0 and 0.0 tell apart.
std::vector<std::uint64_t> bitsOf(const std::vector<double>& values) {
    std::vector<std::uint64_t> bits;
    for (double v : values) bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

struct FitCase {
    const char* name;
    std::vector<double> values;
    std::vector<double> fit;
};

} // namespace

TEST(MonotoneFit, RisesArePooledIntoTheMeanOfTheirValues) {
    const FitCase cases[] = {
        {"one rise", {90, 70, 75, 50, 30}, {90, 72.5, 72.5, 50, 30}},
        // 2 and 4 pool to 3; 6 rises above that pool and the one after it,
        // so all four join: (2 + 4 + 3 + 6) / 4.
        {"two pools that join", {10, 2, 4, 3, 6, 0}, {10, 3.75, 3.75, 3.75, 3.75, 0}},
        {"a pool at each end", {4, 8, 5, 3, 1, 2}, {6, 6, 5, 3, 1.5, 1.5}},
        {"a rise reaching back to the first value", {1, 2, 3}, {2, 2, 2}},
        {"equal values stay", {5, 5, 5}, {5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(neverRisingFit(c.values), c.fit);
        // Mirrored, the same pools make the fit that never falls.
        std::vector<double> negated, negatedFit;
        for (double v : c.values) negated.push_back(-v);
        for (double v : c.fit) negatedFit.push_back(-v);
        EXPECT_EQ(neverFallingFit(negated), negatedFit);
    }
    EXPECT_EQ(neverFallingFit({30, 50, 75, 70, 90}), (std::vector<double>{30, 50, 72.5, 72.5, 90}));
}

TEST(MonotoneFit, AListThatKeepsItsDirectionComesBackBitForBit) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<double> neverRising{90, 1.0 / 3, 0.1 + 0.2, 0.3, 0.0, -0.0, -tiny, -1e300};
    EXPECT_EQ(bitsOf(neverRisingFit(neverRising)), bitsOf(neverRising));
    const std::vector<double> neverFalling{-1e300, -0.0, 0.0, tiny, 0.3, 0.1 + 0.2, 90};
    EXPECT_EQ(bitsOf(neverFallingFit(neverFalling)), bitsOf(neverFalling));
    EXPECT_TRUE(neverRisingFit({}).empty());
    EXPECT_EQ(neverFallingFit({7}), std::vector<double>{7});
}

} // namespace curves
