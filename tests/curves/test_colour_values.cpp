/*
 * Checks value-level colour code: CIELab's ordering, equality, debug text and keyed coding, L*
 * normalization, and luminance. It also checks conversion of linear RGB and XYZ to 8-bit and sRGB
 * values, and the mapping of Lab into the sRGB gamut. The gamut mapping is judged by a separate
 * sRGB-to-Lab conversion written out in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/curves/core/CIELab.h"
#include "app/curves/core/ColourConversion.h"
#include "app/curves/core/KeyedCoding.h"
#include "app/curves/core/ScreenGamut.h"

namespace curves {

// <, >, <= and >= compare L alone while == compares all three, so two colours of equal L but
// different a are neither less nor greater, yet unequal; sorting and max_element go by L.
TEST(CIELabTest, OrderedByLightnessAloneButEqualOnlyWhenAllMatch) {
    const CIELab x{50, 1, 2};
    const CIELab y{50, -3, 2};
    EXPECT_FALSE(x < y);
    EXPECT_FALSE(x > y);
    EXPECT_TRUE(x <= y && x >= y);
    EXPECT_FALSE(x == y);
    EXPECT_TRUE(x == (CIELab{50, 1, 2}));

    std::vector<CIELab> list{{70, 0, 0}, {10, 1, 1}, {40, 2, 2}};
    EXPECT_EQ(std::max_element(list.begin(), list.end())->L, 70);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list.front().L, 10);
}

TEST(CIELabTest, DebugTextUsesShortestExactNumbers) {
    // Numbers print in the shortest form that reads back, with at least one decimal: 95 as 95.0,
    // and 1e-05 in exponent form.
    EXPECT_EQ((CIELab{95, -0.5, 1.25}).debugDescription(), "(L:95.0, a:-0.5, b:1.25)");
    EXPECT_EQ((CIELab{0.1, 0, 1e-05}).debugDescription(), "(L:0.1, a:0.0, b:1e-05)");
    EXPECT_EQ((CIELab{81.53, 0.2, -1.1}).debugDescription(), "(L:81.53, a:0.2, b:-1.1)");
    EXPECT_EQ(debugDescription({{1, 2, 3}, {4, 5, 6}}), "[(L:1.0, a:2.0, b:3.0), (L:4.0, a:5.0, b:6.0)]");
    EXPECT_EQ(debugDescription({}), "[]");
}

TEST(CIELabTest, CodingRoundTripsAndMissingKeyFails) {
    const CIELab lab{42.5, -1, 3};
    const KeyedDoubles record = encode(lab);
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(decodeCIELab(record), lab);

    KeyedDoubles withoutB = record;
    withoutB.erase("b");
    EXPECT_THROW(decodeCIELab(withoutB), DecodingError);
}

TEST(CIELabTest, NormalizeLabLStretchesFirstToHundredAndLastToZero) {
    // L scales linearly so the first becomes 100 and the last 0: (50 - 10) / (90 - 10) x 100 = 50;
    // a and b are untouched.
    const auto result = normalizeLabL({{90, 1, 2}, {50, 3, 4}, {10, 5, 6}});
    ASSERT_EQ(result.size(), 3u);
    EXPECT_DOUBLE_EQ(result[0].L, 100);
    EXPECT_DOUBLE_EQ(result[1].L, 50);
    EXPECT_DOUBLE_EQ(result[2].L, 0);
    EXPECT_EQ(result[1].a, 3);
    EXPECT_EQ(result[2].b, 6);

    EXPECT_TRUE(normalizeLabL({}).empty());
    const std::vector<CIELab> flat{{30, 1, 1}, {20, 0, 0}, {30, 2, 2}};
    // When the first and last L are equal (30), the list comes back unchanged rather than divided
    // by zero.
    EXPECT_EQ(normalizeLabL(flat), flat);
}

TEST(ColourConversionTest, LuminanceTruncatesTheWeightedSum) {
    // The weights' sum in binary lies just below 1, so white truncates to 254.
    EXPECT_EQ(luminance(ARGB_8{255, 255, 255, 255}), 254);
    // Alpha comes first in ARGB_8 and takes no part: the case with alpha 0 still sums G and B to
    // 78.74, truncated to 78.
    EXPECT_EQ(luminance(ARGB_8{255, 0, 0, 0}), 0);
    EXPECT_EQ(luminance(ARGB_8{255, 100, 0, 0}), 21); // 21.26
    EXPECT_EQ(luminance(ARGB_8{0, 0, 100, 100}), 78); // 71.52 + 7.22
}

TEST(ColourConversionTest, LinearRGBToARGB8ClampsAndGuardsNaN) {
    // Channels clamp to 0 and 1 and NaN counts as 0; alpha comes out as 255 in both cases.
    EXPECT_EQ(linearRGBToARGB8(1, 0, -0.5), (ARGB_8{255, 255, 0, 0}));
    EXPECT_EQ(linearRGBToARGB8(std::nan(""), 2, 0.5), (ARGB_8{255, 0, 255, 186})); // 0.5^(1/2.2) x 255 = 186.0
}

TEST(ColourConversionTest, XyzToSRGBOfD50WhiteAndBlack) {
    // The colour-sample view's white point lands near sRGB white.
    const auto white = xyzToSRGB(96.42, 100, 82.49);
    for (double c : white) EXPECT_NEAR(c, 1.0, 0.01);
    const auto black = xyzToSRGB(0, 0, 0);
    for (double c : black) EXPECT_EQ(c, 0.0);
    // Below the companding threshold the linear segment applies.
    const auto dark = xyzToSRGB(0.01, 0.01, 0.01);
    // Inputs are on a 0 to 100 scale, so XYZ 0.01 enters the matrix as 1e-4; the red row's result
    // lies below the threshold and is scaled by 12.92.
    const double r = 3.134187 * 1e-4 - 1.617209 * 1e-4 - 0.490694 * 1e-4;
    EXPECT_DOUBLE_EQ(dark[0], 12.92 * r);
    const auto mid = xyzToSRGB(20, 20, 20);
    // At XYZ 20 each input is 0.2; the green row's result lies above the threshold, so the 1/2.4
    // power curve applies.
    const double g = -0.978749 * 0.2 + 1.91613 * 0.2 + 0.033433 * 0.2;
    EXPECT_DOUBLE_EQ(mid[1], 1.055 * std::pow(g, 1 / 2.4) - 0.055);
}

namespace {

// sRGB back to Lab (D50 white 96.42, 100, 82.49), written out here: the
// sRGB primaries adapted to D50, and CIE's lightness function.
CIELab labOfSRGB(const std::array<double, 3>& rgb) {
    // Undoes the sRGB curve, then converts through matrices to XYZ and Lab, independently of
    // srgbWithinGamut, so the gamut check does not judge that function by itself.
    double linear[3];
    for (int c = 0; c < 3; ++c)
        linear[c] = rgb[c] <= 0.04045 ? rgb[c] / 12.92 : std::pow((rgb[c] + 0.055) / 1.055, 2.4);
    const double X = 0.4360747 * linear[0] + 0.3850649 * linear[1] + 0.1430804 * linear[2];
    const double Y = 0.2225045 * linear[0] + 0.7168786 * linear[1] + 0.0606169 * linear[2];
    const double Z = 0.0139322 * linear[0] + 0.0971045 * linear[1] + 0.7141733 * linear[2];
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 841.0 / 108 + 4.0 / 29; };
    return {116 * f(Y) - 16, 500 * (f(X / 0.9642) - f(Y)), 200 * (f(Y) - f(Z / 0.8249))};
}

// Hue angle of a and b, in degrees.
double hueDegrees(const CIELab& lab) { return std::atan2(lab.b, lab.a) * 180 / std::numbers::pi; }

} // namespace

TEST(ScreenGamutTest, EndsOfLightnessAreBlackAndWhiteWhateverTheirChroma) {
    // L 0 or less gives black and L 100 or more gives white, whatever a and b are, as the cases -5
    // and 120 show; white never exceeds 1.
    for (const CIELab& black : {CIELab{0, 0, 0}, CIELab{0, 30, -30}, CIELab{-5, 0, 0}})
        for (double c : srgbWithinGamut(black)) EXPECT_NEAR(c, 0, 1e-4) << black.a;
    for (const CIELab& white : {CIELab{100, 0, 0}, CIELab{100, 20, 20}, CIELab{120, 0, 0}})
        for (double c : srgbWithinGamut(white)) {
            EXPECT_NEAR(c, 1, 1e-4) << white.a;
            EXPECT_LE(c, 1);
        }
}

// A colour sRGB cannot show keeps its lightness and hue (within 0.01 L* and
// 0.05 degrees, the rounding of the conversion's constants) and gives up
// chroma only until it fits: one channel ends at the gamut's edge. One that
// sRGB shows comes back as it is.
TEST(ScreenGamutTest, AColourBeyondSRGBKeepsItsLightnessAndHueAndGivesUpChroma) {
    struct Case {
        CIELab sample;
        bool beyondSRGB;
    };
    for (const auto& c : {Case{{60, -100, 60}, true}, Case{{50, 80, -90}, true}, Case{{20, 40, -60}, false}}) {
        SCOPED_TRACE(testing::Message() << c.sample.L << " " << c.sample.a << " " << c.sample.b);
        const auto rgb = srgbWithinGamut(c.sample);
        const auto shown = labOfSRGB(rgb);
        EXPECT_NEAR(shown.L, c.sample.L, 0.01);
        EXPECT_NEAR(hueDegrees(shown), hueDegrees(c.sample), 0.05);
        const double chroma = std::hypot(shown.a, shown.b);
        const double sampleChroma = std::hypot(c.sample.a, c.sample.b);
        if (c.beyondSRGB) {
            // Beyond sRGB, the shown chroma is more than 10 below the sample's, and some channel
            // sits within 1e-6 of 0 or 1.
            EXPECT_LT(chroma, sampleChroma - 10);
            EXPECT_TRUE(std::any_of(rgb.begin(), rgb.end(), [](double v) { return v < 1e-6 || v > 1 - 1e-6; }));
        } else {
            EXPECT_NEAR(chroma, sampleChroma, 0.05) << "inside sRGB: kept whole";
        }
    }
}

} // namespace curves
