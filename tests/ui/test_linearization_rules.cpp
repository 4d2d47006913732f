/*
 * Tests the linearization screen's rules as plain functions with no widgets. They cover the
 * 21-step placeholder wedge and how slider and typed smoothing values become a moving-average
 * window and a spline weight. They also cover how long Lab lists are cut to 21 rows, which rows
 * Find Errors marks, and the step column's input percentages for even and uneven wedges. The
 * remaining tests check the manual target read from the dialog's curve, zeroing hidden channels
 * for the graph, the titles of the last two channel buttons, and the kind chosen by the export
 * popup. Each test feeds literal inputs and compares them with literal results, so no state is
 * shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/curves/measurements/StepPositions.h"
#include "app/ui/linearization/LinearizationScreenRules.h"

namespace appui::linearization {

namespace {
// Builds neutral entries with a and b at zero from bare L* values, so the error cases below differ
// only in lightness.
std::vector<curves::CIELab> lightness(std::initializer_list<double> values) {
    std::vector<curves::CIELab> lab;
    for (double L : values) lab.push_back({L, 0, 0});
    return lab;
}
} // namespace

TEST(LinearizationRules, ThePlaceholderIsTwentyOneNeutralStepsFromNearWhiteToNearBlack) {
    // The list is taken by reference, so these checks read the placeholder the screen itself
    // starts from.
    const auto& steps = placeholderMeasurements();
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps.front().L, 99.99);
    EXPECT_EQ(steps[1].L, 95);
    EXPECT_EQ(steps[19].L, 5);
    EXPECT_EQ(steps.back().L, 0.01);
    // Every step must be neutral; here that is checked as a + b being zero.
    for (const auto& s : steps) EXPECT_EQ(s.a + s.b, 0);
}

TEST(LinearizationRules, SmoothingControlsTranslateIntoModelSettings) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Window {
        double value;
        int window;
    };
    // The window is the slider value times 0.64 with the fraction dropped toward zero: 50 gives
    // 32, 51 gives 32.64 kept as 32, 33 gives 21.12 kept as 21, and -3 gives -1.92 kept as -1; NaN
    // and infinity give 0.
    for (const auto& c : {Window{50, 32}, Window{51, 32}, Window{33, 21}, Window{0, 0}, Window{100, 64}, Window{-3, -1},
                          Window{nan, 0}, Window{inf, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(movingAverageWindowOf(c.value), c.window);
    }
    struct Strength {
        double typed;
        double kept;
        double percent;
    };
    // Typed strengths are clamped to 0..100, and NaN counts as 0; the spline percent is then 1 -
    // kept / 100, so 33 gives 0.67, 100 gives 0.0 and 0 gives 1.0.
    for (const auto& c :
         {Strength{150, 100, 0.0}, Strength{-5, 0, 1.0}, Strength{33, 33, 0.67}, Strength{nan, 0, 1.0}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(clampedSplineStrength(c.typed), c.kept);
        EXPECT_DOUBLE_EQ(splinePercentOf(clampedSplineStrength(c.typed)), c.percent);
    }
}

TEST(LinearizationRules, LongLabListsAreCutToTwentyOneEntriesShortOnesPass) {
    std::vector<curves::CIELab> steps129;
    // Each L* equals its index, so every value taken names the source index that was chosen.
    for (int i = 0; i < 129; ++i) steps129.push_back({static_cast<double>(i), 0, 0});
    std::vector<double> taken;
    for (const auto& s : resampleLabTo21(steps129)) taken.push_back(s.L);
    // Row i takes index floor(i * 129 / 21): row 1 is 6.14 giving 6, row 7 is 43.0 giving 43, and
    // row 19 is 116.57 giving 116. The last row is the list's own end, 128, not the 122 the
    // formula would give.
    EXPECT_EQ(taken, (std::vector<double>{0,  6,  12, 18, 24, 30, 36,  43,  49,  55, 61,
                                          67, 73, 79, 86, 92, 98, 104, 110, 116, 128}));

    // Lists of 21 or fewer entries, empty included, come back equal to what went in.
    for (std::size_t n : {0u, 1u, 21u}) {
        const std::vector<curves::CIELab> lab(n, {50, 1, 2});
        EXPECT_EQ(resampleLabTo21(lab), lab);
    }
    // One entry over the limit is already cut to 21.
    EXPECT_EQ(resampleLabTo21(std::vector<curves::CIELab>(22)).size(), 21u);
}

// A rise cannot tell which of its rows was misread: both are marked, so the
// patch read too light is marked as well as the one read too dark.
TEST(LinearizationRules, FindErrorsMarksBothRowsOfARiseOfMoreThanHalfAUnit) {
    struct Case {
        std::vector<curves::CIELab> lab;
        std::vector<int> rows;
    };
    // A rise of exactly 0.5 is not marked, so the rule is strictly greater than half a unit. Each
    // rise marks its two rows, and the rows come back ascending and each only once, even when two
    // rises share a row.
    const Case cases[] = {
        {lightness({90, 80, 80.4, 70}), {}},
        {lightness({90, 80, 81, 70}), {1, 2}},
        {lightness({90, 80, 80.5, 70}), {}},
        {lightness({70, 80, 60, 61}), {0, 1, 2, 3}},
        {lightness({50, 60, 70, 40}), {0, 1, 2}},      // the middle row ends one rise and starts the next
        {lightness({90, 80, 70, 60, 65}), {3, 4}},     // the last row read lighter than the one before
        {lightness({90, 85, 90, 75, 70, 65}), {1, 2}}, // row 2 read 10 lighter
        {lightness({90, 85, 70, 75, 70, 65}), {2, 3}}, // row 2 read 10 darker
        {lightness({50}), {}},
        {{}, {}},
    };
    // A single row or an empty list has no neighbouring pair, so nothing can be marked.
    for (const auto& c : cases) EXPECT_EQ(findMeasurementErrors(c.lab), c.rows);
}

TEST(LinearizationRules, TheStepColumnShowsTheInputPercentageOfEachRow) {
    // In an even wedge, row r of n lies at r * 100 / (n - 1): row 10 of 21 gives 50.
    for (int r = 0; r < 21; ++r) EXPECT_DOUBLE_EQ(curves::stepInputPercentage(r, 21), r * 5.0);
    // With one row or none, n - 1 is not positive, and the step reads 0 instead of being divided
    // by it.
    EXPECT_EQ(curves::stepInputPercentage(0, 1), 0);
    EXPECT_EQ(curves::stepInputPercentage(0, 0), 0);
    // Two rows put the second at the full 100.
    EXPECT_DOUBLE_EQ(curves::stepInputPercentage(1, 2), 100);
}

TEST(LinearizationRules, TheStepColumnShowsWhereUnevenlyPrintedRowsLie) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> positions;
        int row;
        int rows;
        double percent;
    };
    // With one finite position per row and some spread, a row lies at (position - first) / (last -
    // first) * 100; for example, (60 - 10) / (210 - 10) gives 25. Otherwise the even rule is used:
    // row 1 of 5 gives 25, and row 1 of 3 gives 50. A single row gives 0 whatever the positions.
    const Case cases[] = {
        {{0, 2.5, 5, 10, 20, 100}, 1, 6, 2.5}, // a GRAY column in percent
        {{0, 2.5, 5, 10, 20, 100}, 5, 6, 100}, //
        {{10, 20, 60, 210}, 2, 4, 25},         // another scale: between the ends
        {{0, 2.5, 5, 10}, 1, 5, 25},           // not one position per row: even steps
        {{}, 1, 5, 25},                        // even wedges give no positions
        {{3, 3, 3}, 1, 3, 50},                 // no spread to place the rows in
        {{0, nan, 100}, 1, 3, 50},             // a position that is no number
        {{0, 50, 100}, 1, 1, 0},               //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_DOUBLE_EQ(curves::stepInputPercentage(c.row, c.rows, c.positions), c.percent);
    }
}

// The dialog's 256 values are the target as they stand (a second spline
// stopped at 99.61 and dipped where the curve bends); another length is read
// along straight lines up to its end.
TEST(LinearizationRules, AManualTargetIsTheDialogCurveAsItStands) {
    std::vector<double> diagonal;
    // The exact diagonal: step i is i * 100 / 255.
    for (int i = 0; i < 256; ++i) diagonal.push_back(i * 100.0 / 255);
    // A curve of 256 values is returned value for value.
    EXPECT_EQ(manualTargetOfCurve(diagonal), diagonal);

    // Two values are read along one straight line across 256 steps: step 64 lies 64/255 of the way
    // from 0 to 100, which is 6400/255, about 25.1.
    const auto fromTwo = manualTargetOfCurve({0, 100});
    ASSERT_TRUE(fromTwo);
    ASSERT_EQ(fromTwo->size(), 256u);
    EXPECT_NEAR((*fromTwo)[64], 6400.0 / 255, 1e-9);
    EXPECT_EQ(fromTwo->back(), 100);

    // With no values, or only one, there is no line to read along, and no target is returned.
    EXPECT_FALSE(manualTargetOfCurve({}));
    EXPECT_FALSE(manualTargetOfCurve({42}));
}

TEST(LinearizationRules, HiddenChannelsAreZeroedWithinTheCurvesThereAre) {
    // The visibility switches are all set on except channels 0 and 9.
    ChannelVisibility shown;
    shown.fill(true);
    shown[0] = false;
    shown[9] = false;
    // With fewer curves than switches, only channels that exist are touched, and the graph keeps
    // exactly the input's count.
    for (std::size_t inks : {0u, 4u, 6u, 8u, 10u}) {
        SCOPED_TRACE(inks);
        // Every value is 1000, so a zeroed channel cannot be mistaken for a shown one.
        const Curves output(inks, std::vector<double>(256, 1000));
        const auto graph = curvesForGraph(output, shown);
        ASSERT_EQ(graph.size(), inks);
        for (std::size_t k = 0; k < inks; ++k) {
            const bool hidden = k == 0 || k == 9;
            EXPECT_EQ(graph[k], std::vector<double>(256, hidden ? 0.0 : 1000.0));
        }
    }
    // Channels past the ten switches are left as they are.
    const auto eleven = curvesForGraph(Curves(11, std::vector<double>(256, 7)), shown);
    EXPECT_EQ(eleven[10], std::vector<double>(256, 7));
}

TEST(LinearizationRules, TheLastTwoChannelButtonsFollowTheFilesNinthInk) {
    // Eight inks give no titles. With ten header lines, the ninth and tenth give the titles with
    // the "# " and " Curve" around them removed.
    const std::vector<std::string> eight{"# K Curve",  "# C Curve",  "# M Curve",  "# Y Curve",
                                         "# LC Curve", "# LM Curve", "# LK Curve", "# LLK Curve"};
    EXPECT_FALSE(lastChannelButtonTitles(eight));
    EXPECT_FALSE(lastChannelButtonTitles({}));
    auto orange = eight;
    orange.insert(orange.end(), {"# OR Curve", "# GR Curve"});
    EXPECT_EQ(lastChannelButtonTitles(orange), (std::pair{QStringLiteral("OR"), QStringLiteral("GR")}));
    auto violet = eight;
    violet.insert(violet.end(), {"# V Curve", "# MK Curve"});
    EXPECT_EQ(lastChannelButtonTitles(violet), (std::pair{QStringLiteral("V"), QStringLiteral("MK")}));
}

TEST(LinearizationRules, TheExportPopupChoosesTheKind) {
    using curves::ExportType;
    // Indices 0, 1 and 2 choose quad, acv and lut. Any other index, negative or too large, falls
    // back to quad.
    const std::pair<int, ExportType> cases[] = {{0, ExportType::quad}, {1, ExportType::acv},  {2, ExportType::lut},
                                                {3, ExportType::quad}, {7, ExportType::quad}, {-1, ExportType::quad}};
    for (const auto& [index, kind] : cases) EXPECT_EQ(exportTypeOfPopupIndex(index), kind) << index;
}

} // namespace appui::linearization
