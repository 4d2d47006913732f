/*
 * Tests v2LinearizationDataModel through its stages. loadMeasurements fills the raw, 256-step
 * interpolated and per-channel Lab data, the dmax and the matte flag. Then resetTargets,
 * avgWindowSize and splinePercent set up updateCorrection, which builds the smoothed measurements,
 * the target, the correction curve and the corrected measurements. linearizedQuadCurves then
 * applies the correction to loaded quad data. ScriptedServices and LogCapture collect the alerts
 * and log lines the model emits, so failed loads can be checked to alert once and keep the earlier
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/curves/linearization/LinearizationDataModel.h"
#include "app/curves/math/Resampling.h"
#include "app/curves/measurements/MeasurementFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedServices.h"

namespace curves {

namespace {

// A Lab list with an "L*" header: one row per step, then the final line end.
std::shared_ptr<MeasurementFile> labListFile(const std::vector<double>& lightness) {
    // A header row, then one tab-separated row per step with a* 0.5 and b* -1.0.
    std::string text = "L*\ta*\tb*\n";
    for (const double L : lightness) text += std::to_string(L) + "\t0.5\t-1.0\n";
    return measurementFileFromBytes(text, "wedge.txt");
}

std::vector<double> wedge21(double darkest) {
    std::vector<double> lightness;
    // Runs from L* 95 at i = 0 to `darkest` at i = 20. The 0.7 exponent bows the ramp: at i = 10
    // it has fallen about 62% of the way.
    for (int i = 0; i < 21; ++i) lightness.push_back(95 - (95 - darkest) * std::pow(i / 20.0, 0.7));
    return lightness;
}

// The model as the screen sets it up, with a loaded measurement file.
v2LinearizationDataModel screenModel() {
    v2LinearizationDataModel model;
    // correctMeasurements reads this 0 to 100 grid; cleared, it yields no result.
    model.stepArray = linspace(256, 0, 100);
    return model;
}

// The order matters: the load comes first, then the targets are reset and the smoothing settings
// set before updateCorrection runs. A failed ASSERT here ends only this helper, not the calling
// test.
void loadAndCorrect(v2LinearizationDataModel& model, const MeasurementFile& file) {
    ASSERT_TRUE(model.loadMeasurements(file));
    model.resetTargets();
    model.avgWindowSize = 33;
    model.splinePercent = 0.67;
    model.updateCorrection();
}

} // namespace

TEST(LinearizationModel, DensityFromTheDarkestStep) {
    // This is the CIE inverse of L*. Below 8, Y = L* x 27 / 24389; from 8 up, Y = ((L* + 16) /
    // 116)^3. Density is -log10 Y, so L* 5 gives about 2.26 and L* 100 gives 0.
    EXPECT_NEAR(v2LinearizationDataModel::densityOfLightness(5), -std::log10(5 * 27.0 / 24389), 1e-12);
    EXPECT_NEAR(v2LinearizationDataModel::densityOfLightness(5), 2.26, 0.01);
    EXPECT_DOUBLE_EQ(v2LinearizationDataModel::densityOfLightness(8), -std::log10(std::pow(24.0 / 116, 3)));
    EXPECT_NEAR(v2LinearizationDataModel::densityOfLightness(100), 0, 1e-12);
}

TEST(LinearizationModel, LoadSetsStagesDmaxAndMatteFlag) {
    platform::ScriptedServices services;
    platform::LogCapture log;
    // 10 and 10.01 sit either side of the matte threshold, which holds only when the darkest L* is
    // above 10.
    for (const double darkest : {10.0, 10.01, 24.3, 3.0}) {
        auto lightness = wedge21(darkest);
        lightness[18] = lightness[19] = darkest; // a flat end lands the last grid step on it
        lightness[20] = darkest;
        auto model = screenModel();
        ASSERT_TRUE(model.loadMeasurements(*labListFile(lightness)));
        EXPECT_FALSE(model.measurementDataLoadingError);
        EXPECT_EQ(model.rawMeasurements.size(), 21u);
        EXPECT_EQ(model.openedOriginalMeasurments.size(), 21u);
        ASSERT_EQ(model.interpolatedMeasurements.size(), 256u);
        EXPECT_NEAR(model.interpolatedMeasurements.back().L, darkest, 1e-9);
        EXPECT_EQ(model.matteDensityRange, darkest > 10) << darkest;
        // dmax is the density of the darkest interpolated step.
        EXPECT_DOUBLE_EQ(model.dmax,
                         v2LinearizationDataModel::densityOfLightness(model.interpolatedMeasurements.back().L));
        ASSERT_EQ(model.separatedLABArrays.size(), 3u);
        // Index 1 of the separated arrays holds the a* values of the interpolated steps.
        EXPECT_EQ(model.separatedLABArrays[1][7], model.interpolatedMeasurements[7].a);
    }
    // None of these loads may raise an alert.
    EXPECT_TRUE(services.alerts->shown.empty());
}

// Every failed load shows the load-failure alert once and keeps what was
// loaded before; that includes the kinds recognition knows but nothing reads,
// which once failed without a word.
TEST(LinearizationModel, FailedLoadsShowTheAlertAndKeepThePreviousMeasurements) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged; // the reason in the developer's log, when the model gives it
    };
    // The first three kinds are recognised but have no reader, then an unrecognised text, then
    // CGATS with no L* field.
    const Case cases[] = {
        {"ColorMunki (recognised, no reader)", "Name\tL\ta\tb\nA1\t90\t0\t0\n",
         "\"ColorMunki File\" are recognised but cannot be read"},
        {"QTR-Create-ICC (recognised, no reader)", "QTR-Create-ICC\n1\t90\t0\t0\n",
         "\"QTR-Create-ICC File\" are recognised but cannot be read"},
        {"density (recognised, no reader)", "Density\t1.5\n0.05\n1.0\n2.1\n",
         "\"Density File\" are recognised but cannot be read"},
        {"unrecognised", "hello\nworld\n", nullptr},
        {"CGATS without an L* column",
         "CGATS.17\nNUMBER_OF_FIELDS\t2\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tRGB_R\nEND_DATA_FORMAT\n"
         "NUMBER_OF_SETS\t1\nBEGIN_DATA\n1\t255\nEND_DATA\n",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedServices services;
        platform::LogCapture log;
        auto model = screenModel();
        // A good wedge is loaded and corrected first, so the failed load can be checked against
        // kept state.
        loadAndCorrect(model, *labListFile(wedge21(20)));
        const auto raw = model.rawMeasurements;
        const auto before = model.interpolatedMeasurements;
        const auto correction = model.correctionCurve->correctionCurveArray;

        // The load reports failure and shows exactly one alert with fixed wording.
        EXPECT_FALSE(model.loadMeasurements(*measurementFileFromBytes(c.text, "m.txt")));
        ASSERT_EQ(services.alerts->shown.size(), 1u);
        const auto& alert = services.alerts->shown.front();
        EXPECT_EQ(alert.messageText, "Failed to Load Measurement Data");
        EXPECT_EQ(alert.informativeText,
                  "Please check the measurement data format and load data again.\n\n"
                  "If this problem continues send the measurement data file using the send feedback form in the help "
                  "menu.");
        // Only the recognised-but-unread kinds are checked for a logged reason.
        if (c.logged) {
            EXPECT_TRUE(log.devLogContains(c.logged));
        }

        EXPECT_EQ(model.rawMeasurements, raw);
        EXPECT_EQ(model.interpolatedMeasurements, before);
        EXPECT_EQ(model.correctionCurve->correctionCurveArray, correction);
        // These failures leave the error flag false; a load without lines sets it.
        EXPECT_FALSE(model.measurementDataLoadingError);
    }
}

TEST(LinearizationModel, ALoadWithoutLinesShowsTheAlertOnce) {
    platform::ScriptedServices services;
    platform::LogCapture log;
    auto model = screenModel();
    MeasurementFile empty;
    // With the data reset there are no lines to read, so the load fails and sets
    // measurementDataLoadingError.
    empty.measurementData.reset();
    EXPECT_FALSE(model.loadMeasurements(empty));
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_EQ(services.alerts->shown.front().messageText, "Failed to Load Measurement Data");
    EXPECT_TRUE(model.measurementDataLoadingError);
}

TEST(LinearizationModel, CorrectionStagesAfterUpdate) {
    platform::ScriptedServices services;
    platform::LogCapture log;
    auto model = screenModel();
    loadAndCorrect(model, *labListFile(wedge21(12)));
    ASSERT_EQ(model.smoothedMeasuredValues.size(), 3u);
    ASSERT_EQ(model.smoothedMeasurements.size(), 256u);
    EXPECT_EQ(model.manualCurve.size(), 256u);
    EXPECT_EQ(model.correctionCurve->finalTargetArray.size(), 256u);
    // The target starts at the lightest smoothed L*.
    EXPECT_EQ(model.correctionCurve->finalTargetArray.front(), model.smoothedMeasurements.front().L);
    const auto correction = *model.correctionCurve->correctionCurveArray;
    ASSERT_EQ(correction.size(), 256u);
    EXPECT_EQ(correction.front(), 0);
    EXPECT_EQ(correction.back(), 100);
    // Listed from the sample of the correction value 100 (the last smoothed
    // one, through the last interval) down to that of 0.
    ASSERT_EQ(model.correctedMeasurements.size(), 256u);
    // Corrected measurements run in reverse, so the first is the last smoothed step.
    EXPECT_NEAR(model.correctedMeasurements.front().L, model.smoothedMeasurements.back().L, 1e-9);
    EXPECT_NEAR(model.correctedMeasurements.back().L, model.smoothedMeasurements.front().L, 1e-9);
    // The corrected lightness falls evenly, as the linear target does.
    const auto& target = model.correctionCurve->finalTargetArray;
    // Index 255 - k undoes that reversal; each corrected L* lies within 0.3 of the straight
    // target.
    for (int k = 10; k < 246; ++k) EXPECT_NEAR(model.correctedMeasurements[255 - k].L, target[k], 0.3) << k;

    // A manual curve reshapes the target.
    model.manualCurve = linspace(256, 0, 100);
    // Squaring bends the target, so m = 50 becomes 25, and the correction at the midpoint must
    // drop.
    for (auto& m : model.manualCurve) m = 100 * std::pow(m / 100, 2);
    model.updateCorrection();
    EXPECT_LT((*model.correctionCurve->correctionCurveArray)[128], correction[128]);
}

TEST(LinearizationModel, SortAndReload) {
    platform::LogCapture log;
    auto model = screenModel();
    // Sorting orders the rows by L* from light to dark and carries a* and b* with them.
    model.rawMeasurements = {{50, 0, 0}, {90, 1, 0}, {10, 2, 0}};
    model.sortMeasurements();
    EXPECT_EQ(model.rawMeasurements, (std::vector<CIELab>{{90, 1, 0}, {50, 0, 0}, {10, 2, 0}}));
    model.matteDensityRange = true;
    // A reload rebuilds the steps and the correction from rawMeasurements without a file.
    model.reloadMeasurements();
    EXPECT_EQ(model.interpolatedMeasurements.size(), 256u);
    EXPECT_TRUE(model.matteDensityRange); // not recomputed by a reload
    EXPECT_EQ(model.correctionCurve->correctionCurveArray->size(), 256u);
    EXPECT_EQ(model.manualCurve, linspace(256, 0, 100)) << "rows typed before any file: the straight target";

    // A manual target drawn by the user stays through a reload.
    auto bent = linspace(256, 0, 100);
    for (auto& m : bent) m = 100 * std::pow(m / 100, 2);
    model.manualCurve = bent;
    model.reloadMeasurements();
    EXPECT_EQ(model.manualCurve, bent);

    // Too few measurements to resample do not stop the program.
    model.rawMeasurements = {{50, 0, 0}};
    model.reloadMeasurements();
    EXPECT_TRUE(model.interpolatedMeasurements.empty());
}

TEST(LinearizationModel, LinearizeNeedsCorrectionAndChannels) {
    platform::ScriptedServices services;
    platform::LogCapture log;
    auto model = screenModel();
    // With no correction built yet this fails and prints the reason to standard output.
    EXPECT_FALSE(model.linearizedQuadCurves());
    EXPECT_TRUE(log.standardOutputContains("Failed to create correction curve"));

    loadAndCorrect(model, *labListFile(wedge21(15)));
    EXPECT_FALSE(model.linearizedQuadCurves()); // no quad
    model.quadData = std::make_shared<QuadDataFile>();
    EXPECT_FALSE(model.linearizedQuadCurves()); // a quad without channels
    // There are two channels, one all zero and one a 0 to 30000 ramp; the zero channel comes back
    // unchanged.
    model.quadData->inputQuadCurveArray = QuadDataFile::Curves{std::vector<double>(256, 0), linspace(256, 0, 30000)};
    const auto curves = model.linearizedQuadCurves();
    ASSERT_TRUE(curves);
    ASSERT_EQ(curves->size(), 2u);
    EXPECT_EQ((*curves)[0], std::vector<double>(256, 0));

    // This static call reports that it showed the alert, in warning style with fixed wording.
    EXPECT_TRUE(v2LinearizationDataModel::showLinearizeFailedAlert());
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_EQ(services.alerts->shown[0].style, platform::AlertStyle::warning);
    EXPECT_EQ(services.alerts->shown[0].messageText, "Failed to Linearize");
    EXPECT_EQ(services.alerts->shown[0].informativeText,
              "Please load a valid quad curve file and measurement data file and try again");
}

TEST(LinearizationModel, EveryCorrectionValueStaysOnTheStepGrid) {
    platform::LogCapture log;
    auto model = screenModel();
    std::vector<CIELab> smoothed;
    for (int i = 0; i < 256; ++i) smoothed.push_back({95.0 - i * 0.3, 0, 0});
    // Outputs run in reverse of inputs, so corrected[k] comes from input[5 - k]. -5 and NaN read
    // as 0 and 130 as 100. 50 lands on grid index 127.5, giving L* 95 - 127.5 x 0.3 = 56.75.
    const auto corrected = model.correctMeasurements({-5, 0, 50, 100, 130, std::nan("")}, smoothed);
    ASSERT_EQ(corrected.size(), 6u);
    EXPECT_EQ(corrected[0].L, 95);                     // NaN reads as 0
    EXPECT_NEAR(corrected[1].L, 95 - 255 * 0.3, 1e-9); // 130 is held at 100
    EXPECT_NEAR(corrected[2].L, 95 - 255 * 0.3, 1e-9);
    EXPECT_NEAR(corrected[3].L, 95 - 127.5 * 0.3, 1e-9);
    EXPECT_EQ(corrected[5].L, 95);
    model.stepArray.clear();
    EXPECT_TRUE(model.correctMeasurements({0, 100}, smoothed).empty());
}

} // namespace curves
