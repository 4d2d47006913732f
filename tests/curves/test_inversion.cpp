/*
 * Tests binarySearchIndex and BinaryLinearization. The constructor takes a 256-point correction,
 * whose values run from 0 to 100, and a list of ink curves. It builds a 256-step grid and a
 * 1024-step grid, then reads each curve at the position the correction points to, giving 256
 * outputs per curve. The cases cover a straight correction, a half-speed correction, out-of-range
 * correction values, short or empty curves, and reduceTo256 sampling.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/curves/linearization/BinaryLinearization.h"

namespace curves {

namespace {

// Step i maps to i x 100 / 255, so step 255 gives exactly 100: a correction that changes nothing.
std::vector<double> straightCorrection() {
    std::vector<double> c;
    for (int i = 0; i < 256; ++i) c.push_back(i * 100.0 / 255);
    return c;
}

// A straight ink curve from 0 up to `limit`; for example, rampTo(13762)[255] is 13762.
std::vector<double> rampTo(double limit) {
    std::vector<double> c;
    for (int i = 0; i < 256; ++i) c.push_back(i * limit / 255);
    return c;
}

} // namespace

TEST(BinarySearchIndex, FindsTheLastStepAtOrBelow) {
    const std::vector<double> steps{0, 5, 10, 15};
    // 7.4 lies between 5 and 10, so index 1 is returned. Values below the grid, an empty grid and
    // NaN give 0, and 20 gives the last index, 3.
    EXPECT_EQ(binarySearchIndex(steps, 7.4), 1u);
    EXPECT_EQ(binarySearchIndex(steps, 10), 2u);
    EXPECT_EQ(binarySearchIndex(steps, -3), 0u);
    EXPECT_EQ(binarySearchIndex(steps, 20), 3u);
    EXPECT_EQ(binarySearchIndex({}, 5), 0u);
    EXPECT_EQ(binarySearchIndex(steps, std::nan("")), 0u);
}

TEST(BinaryLinearization, BuildsItsGrids) {
    const BinaryLinearization lin(straightCorrection(), {});
    ASSERT_EQ(lin.stepArray.size(), 256u);
    EXPECT_NEAR(lin.stepArray.back(), 100, 1e-12);
    EXPECT_EQ(lin.step256, lin.stepArray);
    ASSERT_EQ(lin.stepArray1024.size(), 1024u);
    // 100 / 1023 is about 0.0978, so the 1024 grid spans 0 to 100 in 1023 equal intervals.
    EXPECT_DOUBLE_EQ(lin.stepArray1024[1], 0.09775171065493646);
    // With no curves there is no output, but both grids are still built.
    EXPECT_TRUE(lin.linearizedOutputQuadArray.empty());
    EXPECT_EQ(lin.stepIndexForLin, 1);
}

TEST(BinaryLinearization, StraightCorrectionKeepsTheCurve) {
    const auto ramp = rampTo(13762);
    // The second, all-zero channel must stay all zero through the lookup.
    const BinaryLinearization lin(straightCorrection(), {ramp, std::vector<double>(256, 0)});
    ASSERT_EQ(lin.linearizedOutputQuadArray.size(), 2u);
    const auto& out = lin.linearizedOutputQuadArray[0];
    ASSERT_EQ(out.size(), 256u);
    EXPECT_EQ(out.front(), 0);
    // Output b reads the 1024-point curve where b itself lies: the curve back.
    for (int b = 1; b < 256; ++b) EXPECT_NEAR(out[b], ramp[b], 1e-6) << b;
    EXPECT_EQ(lin.linearizedOutputQuadArray[1], std::vector<double>(256, 0));
}

TEST(BinaryLinearization, ReadsTheCurveWhereTheCorrectionPoints) {
    // Half the input everywhere: the result follows the ramp at half speed.
    std::vector<double> half;
    for (int i = 0; i < 256; ++i) half.push_back(i * 50.0 / 255);
    const BinaryLinearization lin(half, {rampTo(65535)});
    const auto& out = lin.linearizedOutputQuadArray[0];
    // At b = 128 the correction is 50 x 128 / 255, about 25.1, so the ramp is read near a quarter
    // of its height. The 200 tolerance allows for that offset and the grid rounding.
    EXPECT_NEAR(out[128], 65535 * 0.25, 200);
    EXPECT_LT(out[254], 65535 * 0.51);
}

// Values outside 0 to 100 (spline overshoot or a bad curve) used to index
// past the grid and extrapolate with 1023 as an ink value.
TEST(BinaryLinearization, OutOfRangeCorrectionValuesAreClamped) {
    std::vector<double> wild = straightCorrection();
    // Steps 200 to 255 are set to 180 and steps 1 to 19 to -40. Clamped to 100 and 0, they read
    // the ramp's top and its start.
    for (int i = 200; i < 256; ++i) wild[i] = 180;
    for (int i = 1; i < 20; ++i) wild[i] = -40;
    const auto ramp = rampTo(30000);
    const BinaryLinearization lin(wild, {ramp});
    const auto& out = lin.linearizedOutputQuadArray[0];
    for (int b = 205; b < 255; ++b) EXPECT_NEAR(out[b], ramp.back(), 100) << b;
    for (int b = 2; b < 18; ++b) EXPECT_NEAR(out[b], 0, 1e-9) << b;
    for (const double v : out) {
        EXPECT_GE(v, -1e-9);
        EXPECT_LE(v, 30000 + 100);
    }
}

TEST(BinaryLinearization, ShortCurvesAndReductionDoNotFail) {
    // An empty curve yields 256 zeros and a one-point curve yields its single value everywhere.
    // Both still come out 256 long, as does the result when the correction itself is empty.
    const BinaryLinearization lin(straightCorrection(), {{}, {500}, {0, 1000, 2000}});
    ASSERT_EQ(lin.linearizedOutputQuadArray.size(), 3u);
    for (const auto& curve : lin.linearizedOutputQuadArray) EXPECT_EQ(curve.size(), 256u);
    EXPECT_EQ(lin.linearizedOutputQuadArray[0], std::vector<double>(256, 0));
    EXPECT_EQ(lin.linearizedOutputQuadArray[1][100], 500);
    const BinaryLinearization noCorrection({}, {rampTo(100)});
    EXPECT_EQ(noCorrection.linearizedOutputQuadArray.size(), 1u);

    std::vector<double> indices(1024);
    for (int i = 0; i < 1024; ++i) indices[i] = i;
    // Each value equals its own index, so the result shows the positions sampled: b = 85 gives 341
    // and b = 255 gives 1023.
    const auto reduced = BinaryLinearization::reduceTo256({indices});
    // Output b lies at b x 1023 / 255 of the 1024 points.
    for (const int b : {0, 1, 85, 170, 254, 255}) EXPECT_NEAR(reduced[0][b], b * 1023.0 / 255, 1e-9) << b;
    EXPECT_TRUE(BinaryLinearization::reduceTo256({}).empty());
}

} // namespace curves
