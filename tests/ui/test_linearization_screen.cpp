// The linearization screen offscreen: its start, measurement loading by
// panel, the smoothing controls, sort and revert, find errors, table edits
// and the manual target.
#include <QAbstractItemModel>
#include <functional>
#include <limits>

#include "app/curves/math/Resampling.h"
#include "app/curves/measurements/MeasurementFile.h"
#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/editors/v2LinearizationManualCurveViewController.h"
#include "app/ui/linearization/InkSampleViewPanelController.h"
#include "app/ui/linearization/MeasurementTableModel.h"
#include "app/ui/widgets/ColorRamps.h"
#include "app/ui/widgets/ColorSampleView.h"
#include "app/ui/widgets/NotificationPayloads.h"
#include "app/ui/widgets/TypingTakenBeforeActions.h"
#include "platform/qt/QtServices.h"
#include "tests/support/shared_test_data.h"
#include "tests/ui/linearization_screen_support.h"

namespace appui::uitest {

namespace {

// The measurement chart's set labels in index order. Set 3, the smoothed curve, is the one checked
// for 256 entries.
const QStringList graphLabels{QStringLiteral("Measured Lab L*"), QStringLiteral("Linear Lab L*"),
                              QStringLiteral("Target Lab L*"), QStringLiteral("Smoothed Lab L*")};

// Every failed load must show this alert title and text, whatever made it fail.
const std::string loadFailure = "Failed to Load Measurement Data";
const std::string loadFailureText =
    "Please check the measurement data format and load data again.\n\nIf this problem continues send the "
    "measurement data file using the send feedback form in the help menu.";

// Reads a cell as its display string, so checks compare the text a user sees, formatted with two
// decimals.
QString cell(const qcv2LinearizationViewController& screen, int row, int column) {
    auto* table = tableOf(screen);
    return table->data(table->index(row, column)).toString();
}

} // namespace

using LinearizationScreen = LinearizationScreenTest;

// Before any file is loaded, the table holds the 21-row placeholder.
TEST_F(LinearizationScreen, StartsWithTheNeutralPlaceholderTableAndNothingComputed) {
    auto* table = tableOf(*screen);
    ASSERT_EQ(table->rowCount(), 21);
    // The step column reads 0.00 up to 100.00 in steps of 5.
    for (int r = 0; r < 21; ++r) EXPECT_EQ(cell(*screen, r, 0), QString::asprintf("%.2f", r * 5.0)) << r;
    EXPECT_EQ(cell(*screen, 0, 1), QStringLiteral("99.99"));
    EXPECT_EQ(cell(*screen, 20, 1), QStringLiteral("0.01"));
    EXPECT_EQ(button("sortButton")->text(), QStringLiteral("Sort Lab L*"));
    auto* exportKinds = find<QComboBox>("exportFileOptionsPopupButton");
    EXPECT_EQ(exportKinds->count(), 3);
    EXPECT_EQ(exportKinds->currentIndex(), 0);
    EXPECT_EQ(screen->exportFormat, curves::ExportType::quad);
    EXPECT_EQ(text("dMaxLabel"), QStringLiteral("0.00"));
    EXPECT_EQ(text("measurementFileNameLabel"), QString());
    // Neither graph has data until measurements load, and there is no correction curve yet, though
    // the model already holds its 256 steps.
    EXPECT_EQ(screen->measurementGraph->data(), nullptr);
    EXPECT_EQ(screen->quadCurveGraph->data(), nullptr);
    EXPECT_FALSE(model().correctionCurve->correctionCurveArray);
    EXPECT_EQ(model().stepArray.size(), 256u);
    // Files dropped on the drop view are reported to the screen itself.
    EXPECT_EQ(screen->dropView->delegate, screen.get());
}

TEST_F(LinearizationScreen, ALoadThroughThePanelShowsTheFileSmoothedAt33) {
    const auto file = labListFile(dir, "wedge.txt", darkMidtones());
    // The slider is moved away first so that the load's own value of 33 can be seen. Clearing the
    // posts leaves only the load's own to count.
    moveSlider("movingAverageSmoothingSlider", 70);
    ramps.clear();
    loadMeasurements(file);

    // A single request shows that the load went through the open panel, with this title and only
    // these three extensions.
    ASSERT_EQ(services.openPanel->requests.size(), 1u);
    EXPECT_EQ(services.openPanel->requests[0].title, "Choose a measurement file");
    EXPECT_EQ(services.openPanel->requests[0].allowedFileTypes, (std::vector<std::string>{"txt", "csv", "ti3"}));
    EXPECT_EQ(text("measurementFileNameLabel"), QStringLiteral("wedge.txt"));
    EXPECT_EQ(find<QSlider>("movingAverageSmoothingSlider")->value(), 33);
    EXPECT_EQ(find<QSlider>("splineSmoothingSlider")->value(), 33);
    EXPECT_EQ(text("movingAverageSmoothingWindowSizeLabel"), QStringLiteral("33"));
    EXPECT_EQ(text("splineSmoothingSliderLabel"), QStringLiteral("33"));
    // Passed through the slider rule, 33 would have given a window of 21.
    EXPECT_EQ(model().avgWindowSize, 33) << "the load's window is 33 itself, not 33 x 0.64";
    // The weight is 1 - 33 / 100.
    EXPECT_DOUBLE_EQ(model().splinePercent, 0.67);
    EXPECT_EQ(text("dMaxLabel"), QString::asprintf("%.2f", model().dmax));
    EXPECT_EQ(tableOf(*screen)->rowCount(), 21);
    EXPECT_EQ(cell(*screen, 10, 1), QString::asprintf("%.2f", darkMidtones()[10]));
    // The loaded file becomes the only recent document.
    EXPECT_EQ(services.recentDocuments(), std::vector<std::filesystem::path>{file});

    ASSERT_TRUE(model().correctionCurve->correctionCurveArray);
    EXPECT_EQ(chartLabels(measurementChart()), graphLabels);
    EXPECT_EQ(measurementChart()->getDataSetByIndex(3)->entryCount(), 256);
    // The graph's measured line is the model's first separated Lab array, not a copy computed
    // apart from it.
    EXPECT_EQ(screen->measurementGraph->measuredValues, model().separatedLABArrays[0]);

    // The first post is the raw measurements, the last the smoothed and
    // corrected ones, each cut to 21.
    ASSERT_GE(ramps.objects().size(), 2u);
    // The first post carries the raw list uncut and no corrected ramp yet.
    const auto first = std::any_cast<LabRampsPayload>(ramps.objects().front());
    EXPECT_EQ(first[0], model().rawMeasurements);
    EXPECT_TRUE(first[1].empty());
    // The last post has both ramps cut to 21 rows, and its last entry equals the smoothed list's
    // last.
    const auto last = ramps.last<LabRampsPayload>();
    EXPECT_EQ(last[0].size(), 21u);
    EXPECT_EQ(last[1].size(), 21u);
    EXPECT_EQ(last[0].back(), model().smoothedMeasurements.back());

    // The sample panel follows the posts.
    EXPECT_EQ(screen->inkSamplePanel->orginalSampleView->colorSamples, last[0]);
}

TEST_F(LinearizationScreen, RealMeasurementFilesLoadThroughThePanel) {
    SKIP_WITHOUT_SHARED_TEST_DATA();
    struct Case {
        const char* name;
        // The step column of row 1: the 25-row list was printed at uneven
        // steps (0, 2.5, 5, 7.5, 10, 15 ... 97.5, 100).
        const char* secondStep;
    };
    // The two i1Profiler files give no second step, so their row 1 is not checked.
    const Case cases[] = {{"measurements/gray-lab-list-25rows.txt", "2.50"},
                          {"measurements/argyll-grey21-coated-konly.ti3", "5.00"},
                          {"measurements/argyll-grey51-uncoated-konly.ti3", "2.00"},
                          {"measurements/i1profiler-gloss-neutral-52x5.txt", nullptr},
                          {"measurements/i1profiler-matte-52x5-mixed-separators.txt", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moved away first, so that the load's own settings show.
        moveSlider("movingAverageSmoothingSlider", 70);
        moveSlider("splineSmoothingSlider", 10);
        // Each case depends on the shared test data, which the skip above checks for.
        const auto file = test_support::sharedTestFile(c.name);
        loadMeasurements(file);
        // No alert means the file was read.
        EXPECT_TRUE(services.alerts->shown.empty());
        EXPECT_EQ(text("measurementFileNameLabel"), QString::fromStdString(file.filename().string()));
        EXPECT_EQ(find<QSlider>("movingAverageSmoothingSlider")->value(), 33);
        EXPECT_EQ(find<QSlider>("splineSmoothingSlider")->value(), 33);
        EXPECT_EQ(text("movingAverageSmoothingWindowSizeLabel"), QStringLiteral("33"));
        EXPECT_EQ(text("splineSmoothingSliderLabel"), QStringLiteral("33"));
        // Every format resets to the same 33 and 0.67, whatever the sliders showed before.
        EXPECT_EQ(model().avgWindowSize, 33);
        EXPECT_DOUBLE_EQ(model().splinePercent, 0.67);
        EXPECT_EQ(text("dMaxLabel"), QString::asprintf("%.2f", model().dmax));

        // The four graph sets over the 256 steps.
        ASSERT_EQ(chartLabels(measurementChart()), graphLabels);
        // Each of the four sets has more than one point, so every line is drawn.
        for (int set = 0; set < 4; ++set) EXPECT_GT(measurementChart()->getDataSetByIndex(set)->entryCount(), 1);
        EXPECT_EQ(measurementChart()->getDataSetByIndex(3)->entryCount(), 256);
        EXPECT_EQ(screen->measurementGraph->smoothedValues, model().smoothedMeasuredValues[0]);
        EXPECT_EQ(screen->measurementGraph->targetValues, model().correctionCurve->finalTargetArray);

        // The sample panel shows the smoothed and the corrected ramps.
        const auto shown = rampsToShow({linearization::resampleLabTo21(model().smoothedMeasurements),
                                        linearization::resampleLabTo21(model().correctedMeasurements)});
        EXPECT_EQ(screen->inkSamplePanel->orginalSampleView->colorSamples, shown.original);
        EXPECT_EQ(screen->inkSamplePanel->correctedSampleView->colorSamples, shown.corrected);
        EXPECT_EQ(screen->inkSamplePanel->correctedSampleView->colorSamples.size(), 21u);

        const int rows = tableOf(*screen)->rowCount();
        // The table shows every raw row uncut, and every file here has more than 20.
        ASSERT_EQ(rows, static_cast<int>(model().rawMeasurements.size()));
        ASSERT_GT(rows, 20);
        // The step column spans 0.00 to 100.00 for each file, whatever its row count.
        EXPECT_EQ(cell(*screen, 0, 0), QStringLiteral("0.00"));
        EXPECT_EQ(cell(*screen, rows - 1, 0), QStringLiteral("100.00"));
        // Only a case that gives an expected second step checks row 1.
        if (c.secondStep) {
            EXPECT_EQ(cell(*screen, 1, 0), QString::fromUtf8(c.secondStep));
        }
    }
}

TEST_F(LinearizationScreen, AFailedLoadShowsTheAlertAndLeavesTheLoadedFile) {
    const auto good = labListFile(dir, "wedge.txt", darkMidtones());
    // Bytes that are not text, an empty file, a CSV with no numbers, and a file that does not
    // exist must each fail.
    test_support::writeBytes(dir.file("binary.txt"), std::string("\x7f"
                                                                 "ELF\x02\x01\x01\0\0\0 \x03\0>\0",
                                                                 16));
    test_support::writeBytes(dir.file("empty.txt"), "");
    test_support::writeBytes(dir.file("words.csv"), "nothing,to,see\nhere,at,all\n");
    loadMeasurements(good);
    // The spline is set to 60 after the good load, so a failed load that reset it to 33 would
    // show.
    moveSlider("splineSmoothingSlider", 60);
    // The chart pointer, the correction and the count of posts are kept, to prove that a failed
    // load rebuilds none of them.
    const auto chart = screen->measurementGraph->data();
    const auto correctionBefore = correction();
    const auto posts = ramps.objects().size();

    for (const char* bad : {"binary.txt", "empty.txt", "words.csv", "missing.txt"}) {
        SCOPED_TRACE(bad);
        // Cleared for each file, so each failure must raise exactly one alert.
        services.alerts->shown.clear();
        loadMeasurements(dir.file(bad));
        ASSERT_EQ(services.alerts->shown.size(), 1u);
        EXPECT_EQ(services.alerts->shown[0].messageText, loadFailure);
        EXPECT_EQ(services.alerts->shown[0].informativeText, loadFailureText);
        EXPECT_EQ(text("measurementFileNameLabel"), QStringLiteral("wedge.txt"));
        EXPECT_EQ(find<QSlider>("splineSmoothingSlider")->value(), 60);
        // The same chart data object: the graph was not rebuilt.
        EXPECT_EQ(screen->measurementGraph->data(), chart);
        EXPECT_EQ(correction(), correctionBefore);
        EXPECT_EQ(ramps.objects().size(), posts);
    }
}

TEST_F(LinearizationScreen, AFailedLoadBeforeAnyFileChangesNothing) {
    test_support::writeBytes(dir.file("empty.txt"), "");
    // With no file loaded yet, the failure leaves the placeholder table, no correction and no
    // chart.
    loadMeasurements(dir.file("empty.txt"));
    EXPECT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_EQ(tableOf(*screen)->rowCount(), 21);
    EXPECT_FALSE(model().correctionCurve->correctionCurveArray);
    EXPECT_EQ(screen->measurementGraph->data(), nullptr);
    // A cancelled panel does nothing at all.
    button("loadMeasurmentData")->click();
    // The count is still the one from the failed load, and neither attempt posted ramps.
    EXPECT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_TRUE(ramps.objects().empty());
}

TEST_F(LinearizationScreen, SmoothingControlsSetTheWindowAndTheSplineWeight) {
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    struct Move {
        const char* slider;
        int position;
        int window;
        double percent;
        bool recomputed; // a move that smooths as the one in force posts nothing (a window is made odd)
    };
    // Each move starts from the state the one before left. 40 gives window 25 and posts. 39 gives
    // 24.96, kept as 24, and posts nothing. 51 gives 32. The spline at 80 gives 0.2 and at 0 gives
    // 1.0, and neither touches the window.
    for (const auto& m :
         {Move{"movingAverageSmoothingSlider", 40, 25, 0.67, true},
          Move{"movingAverageSmoothingSlider", 39, 24, 0.67, false},
          Move{"movingAverageSmoothingSlider", 51, 32, 0.67, true}, Move{"splineSmoothingSlider", 80, 32, 0.2, true},
          Move{"splineSmoothingSlider", 0, 32, 1.0, true}}) {
        SCOPED_TRACE(m.position);
        const auto posts = ramps.objects().size();
        moveSlider(m.slider, m.position);
        EXPECT_EQ(model().avgWindowSize, m.window);
        EXPECT_DOUBLE_EQ(model().splinePercent, m.percent);
        // Only the comparison with the count before each move tells whether that move posted.
        EXPECT_EQ(ramps.objects().size() > posts, m.recomputed);
    }
    // The labels show slider positions, not windows: 51, although the window is 32.
    EXPECT_EQ(text("movingAverageSmoothingWindowSizeLabel"), QStringLiteral("51"));
    EXPECT_EQ(text("splineSmoothingSliderLabel"), QStringLiteral("0"));

    // A key on the slider moves it as a drag does.
    auto* spline = find<QSlider>("splineSmoothingSlider");
    spline->setFocus();
    // One Right key moves the slider from 0 to 1, so the weight becomes 1 - 1 / 100 = 0.99.
    QTest::keyClick(spline, Qt::Key_Right);
    EXPECT_EQ(text("splineSmoothingSliderLabel"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(model().splinePercent, 0.99);
}

// A number typed is taken on Return, or when the field is left without it
// (Tab, a press on Save), once; a field left empty shows the value in force.
TEST_F(LinearizationScreen, TypedSmoothingValuesMoveTheSlidersAndAreKeptInRange) {
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    // The window must be active so that focus changes, Tab and Alt shortcuts reach the fields as
    // they would for a user.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    letTypingBeTakenBeforeActions();
    platform::services().alertTiming = platform::makeQtAlertTiming();
    // Escape drops the typing; Alt+I (Find Errors' letter) acts without
    // moving the focus: the typing is taken before it acts.
    enum class Then { returnKey, tab, pressOnSave, escape, findErrorsLetter };
    struct Typed {
        const char* field;
        const char* typed;
        Then then;
        const char* shown;
        int slider;
        int window;
        double percent;
        const char* refused; // the alert's words, when the text is refused
        bool recomputed;
    };
    // These are looked up as line edits, since the typed fields carry these names.
    const char* const average = "movingAverageSmoothingWindowSizeLabel";
    const char* const spline = "splineSmoothingSliderLabel";
    // The rows run in order, and each starts from what the one before left. 20 gives window 12
    // (12.8), 30 gives 19, 1000 is clamped to 100 and gives 64, and -5 becomes 0. A value equal to
    // the one in force, or one that rounds down to it, recomputes nothing. A refusal's alert names
    // the value that stays.
    const Typed rows[] = {
        {average, "40", Then::returnKey, "40", 40, 25, 0.67, nullptr, true},
        {average, "20", Then::tab, "20", 20, 12, 0.67, nullptr, true},
        // Typed as it shows: nothing to take.
        {average, "20.0", Then::returnKey, "20", 20, 12, 0.67, nullptr, false},
        {average, " 20", Then::tab, "20", 20, 12, 0.67, nullptr, false},
        // Taken as the whole number the slider shows, and shown so.
        {average, "20.9", Then::tab, "20", 20, 12, 0.67, nullptr, false},
        {average, "30", Then::escape, "20", 20, 12, 0.67, nullptr, false},
        {average, "30", Then::findErrorsLetter, "30", 30, 19, 0.67, nullptr, true},
        {average, "1000", Then::returnKey, "100", 100, 64, 0.67, nullptr, true},
        {average, "-5", Then::returnKey, "0", 0, 0, 0.67, nullptr, true},
        {average, "abc", Then::returnKey, "0", 0, 0, 0.67, "\u201Cabc\u201D is not a number; Moving Average stays 0.",
         false},
        {average, "nan", Then::findErrorsLetter, "0", 0, 0, 0.67,
         "\u201Cnan\u201D is not a number; Moving Average stays 0.", false},
        {spline, "150", Then::returnKey, "100", 100, 0, 0.0, nullptr, true},
        {spline, "-5", Then::returnKey, "0", 0, 0, 1.0, nullptr, true},
        {spline, "50", Then::pressOnSave, "50", 50, 0, 0.5, nullptr, true},
        {spline, "", Then::tab, "50", 50, 0, 0.5, nullptr, false},
        {spline, "12abc", Then::escape, "50", 50, 0, 0.5, nullptr, false},
        {spline, " 25 ", Then::returnKey, "25", 25, 0, 0.75, nullptr, true},
        {spline, "25.7", Then::returnKey, "25", 25, 0, 0.75, nullptr, false},
        {spline, "25%", Then::returnKey, "25", 25, 0, 0.75,
         "\u201C25%\u201D is not a number; Spline Smoothing stays 25.", false},
        {spline, "12,5", Then::returnKey, "25", 25, 0, 0.75,
         "\u201C12,5\u201D is not a number; Spline Smoothing stays 25.", false},
    };
    for (const auto& t : rows) {
        SCOPED_TRACE(t.typed);
        // Counts are taken before each row, so that row is judged only by what it adds.
        const auto alerts = services.alerts->shown.size();
        const auto posts = ramps.objects().size();
        auto* field = find<QLineEdit>(t.field);
        // Typing replaces the field's whole text.
        typeOver(field, QString::fromUtf8(t.typed));
        if (t.then == Then::returnKey) QTest::keyClick(field, Qt::Key_Return);
        if (t.then == Then::escape) {
            QTest::keyClick(field, Qt::Key_Escape);
            EXPECT_TRUE(field->hasFocus()) << "Escape leaves the field to be typed again";
        }
        if (t.then == Then::findErrorsLetter) {
            QTest::keyClick(field, Qt::Key_I, Qt::AltModifier);
            EXPECT_TRUE(field->hasFocus()) << "a button's letter does not move the focus";
            EXPECT_EQ(text(t.field), QString::fromUtf8(t.shown)) << "taken before Find Errors acts";
            EXPECT_EQ(services.alerts->shown.size(), alerts) << "a refusal's alert comes after the key";
            QApplication::processEvents();
            EXPECT_EQ(services.alerts->shown.size(), alerts) << "and after the button its letter clicks";
            // The button held down by its letter must come up before the next row types, or that
            // row would meet a click still running.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !button("findErrorsButtonPressed")->isDown(); }));
        }
        // Left, by Tab or by the press on Save; after Return this takes nothing
        // more.
        button("saveButtonPressed")->setFocus(t.then == Then::tab ? Qt::TabFocusReason : Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(text(t.field), QString::fromUtf8(t.shown));
        // The slider is chosen by the field's name: moving-average fields drive the moving-average
        // slider.
        const char* slider =
            QByteArray(t.field).startsWith("moving") ? "movingAverageSmoothingSlider" : "splineSmoothingSlider";
        EXPECT_EQ(find<QSlider>(slider)->value(), t.slider);
        EXPECT_EQ(model().avgWindowSize, t.window);
        EXPECT_DOUBLE_EQ(model().splinePercent, t.percent);
        // A refused text adds exactly one alert, and an accepted or dropped one adds none.
        if (t.refused) {
            ASSERT_EQ(services.alerts->shown.size(), alerts + 1);
            EXPECT_EQ(services.alerts->shown.back().messageText, "Smoothing Not Changed");
            EXPECT_EQ(services.alerts->shown.back().informativeText, t.refused);
        } else {
            EXPECT_EQ(services.alerts->shown.size(), alerts);
        }
        EXPECT_EQ(ramps.objects().size() > posts, t.recomputed);
    }

    // A field typed into when the screen goes loses the focus as it goes:
    // that reaches nothing of the screen (the sanitizer build stops at a use
    // after free).
    typeOver(find<QLineEdit>(average), QStringLiteral("30"));
    screen.reset();
}

TEST_F(LinearizationScreen, SortOrdersByLightnessAndOptionRevertsToTheFilesOrder) {
    auto L = darkMidtones();
    // Rows 4 and 9 are swapped so that the file is out of lightness order, and its order differs
    // from the sorted one.
    std::swap(L[4], L[9]);
    loadMeasurements(labListFile(dir, "wedge.txt", L));
    const auto opened = model().rawMeasurements;
    auto* sort = button("sortButton");
    sort->click();
    // Sorted from light to dark, L* descending.
    EXPECT_TRUE(std::is_sorted(model().rawMeasurements.begin(), model().rawMeasurements.end(),
                               [](const auto& x, const auto& y) { return x.L > y.L; }));
    // Row 4 shows its value from before the swap again.
    EXPECT_EQ(cell(*screen, 4, 1), QString::asprintf("%.2f", darkMidtones()[4]));

    // Sort reads Revert only while Option, pressed with the pointer over it,
    // is held; a click does what it shows. Each road starts from the sorted
    // rows.
    for (const auto& road : optionRoads) {
        SCOPED_TRACE(road.name);
        // The road is carried out on the Sort button, and the callback hides the screen, shows it
        // again and waits until it is exposed.
        take(road, sort, screen.get(), [this] {
            screen->hide();
            screen->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        });
        EXPECT_EQ(sort->text(), road.showsOptionTitle ? QStringLiteral("Revert") : QStringLiteral("Sort Lab L*"));
        QTest::mouseClick(sort, Qt::LeftButton);
        // A click under the Revert title restores the file's order; under the Sort title the rows
        // stay sorted.
        EXPECT_EQ(model().rawMeasurements == opened, road.showsOptionTitle);
        // After a revert, Option is let go and Sort clicked again, so the next road starts from
        // sorted rows.
        if (!road.showsOptionTitle) continue;
        releaseOption(screen.get());
        sort->click();
    }
}

TEST_F(LinearizationScreen, RevertWithNothingOpenedDoesNothingAtAll) {
    auto* sort = button("sortButton");
    // Option is held over Sort with only the placeholder loaded.
    hoverWithOption(sort, true);
    sort->click();
    // The placeholder's 21 rows stay, nothing is computed and nothing is posted.
    EXPECT_EQ(model().rawMeasurements.size(), 21u);
    EXPECT_FALSE(model().correctionCurve->correctionCurveArray);
    EXPECT_TRUE(ramps.objects().empty());
}

TEST_F(LinearizationScreen, FlagsStayWithTheirFileAndGoWhenAnotherLoads) {
    auto L = darkMidtones();
    // Row 6 is made 1 lighter than row 5, a single rise over half a unit, so rows 5 and 6 are
    // marked.
    L[6] = L[5] + 1;
    loadMeasurements(labListFile(dir, "flagged.txt", L));
    button("findErrorsButtonPressed")->click();
    ASSERT_EQ(screen->errorIndexies, (std::vector<int>{5, 6}));
    auto* table = tableOf(*screen);

    // A load that fails leaves the rows, and so their flags.
    test_support::writeBytes(dir.file("empty.txt"), "");
    loadMeasurements(dir.file("empty.txt"));
    EXPECT_EQ(screen->errorIndexies, (std::vector<int>{5, 6}));
    // The flag is held in the table model's FlaggedRole as well as in the screen's list.
    EXPECT_TRUE(table->data(table->index(5, 1), MeasurementTableModel::FlaggedRole).toBool());

    // Another file's rows are not the flagged ones: its row 5 is not marked.
    loadMeasurements(labListFile(dir, "clean.txt", darkMidtones()));
    // A successful load clears the list and the table's flags together.
    EXPECT_TRUE(screen->errorIndexies.empty());
    EXPECT_FALSE(table->data(table->index(5, 1), MeasurementTableModel::FlaggedRole).toBool());
    // A dropped file is a load like any other: the flags are found again and cleared by the next
    // drop.
    screen->handleDroppedFile(labListFile(dir, "flagged.csv", L));
    button("findErrorsButtonPressed")->click();
    ASSERT_EQ(screen->errorIndexies, (std::vector<int>{5, 6}));
    screen->handleDroppedFile(labListFile(dir, "clean.csv", darkMidtones()));
    EXPECT_TRUE(screen->errorIndexies.empty()) << "a dropped file too";
}

TEST_F(LinearizationScreen, FindErrorsMarksBothRowsOfALighterStep) {
    auto L = darkMidtones();
    L[6] = L[5] + 1;
    loadMeasurements(labListFile(dir, "wedge.txt", L));
    button("findErrorsButtonPressed")->click();
    EXPECT_EQ(screen->errorIndexies, (std::vector<int>{5, 6}));
    auto* table = tableOf(*screen);
    // The rows on either side of the rise, 4 and 7, stay unmarked.
    for (int row : {4, 5, 6, 7})
        EXPECT_EQ(table->data(table->index(row, 1), MeasurementTableModel::FlaggedRole).toBool(), row == 5 || row == 6)
            << row;
}

TEST_F(LinearizationScreen, ATableEditRecomputesPostsTheRawAndCorrectedSamplesAndTheCorrectedQuad) {
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    // A quad is loaded so that corrected quad curves exist, and a change to them can be seen.
    loadQuad(quadFile(dir, "ramp.quad", eightInks));
    const auto correctionBefore = correction();
    const auto quadBefore = *model().quadData->outputQuadCurveArray;
    auto* table = tableOf(*screen);
    // The table takes text and stores it as a number in the raw list.
    ASSERT_TRUE(table->setData(table->index(10, 1), QStringLiteral("60")));
    EXPECT_EQ(model().rawMeasurements[10].L, 60);
    EXPECT_NE(correction(), correctionBefore);
    EXPECT_EQ(text("dMaxLabel"), QString::asprintf("%.2f", model().dmax));
    const auto posted = ramps.last<LabRampsPayload>();
    // An edit posts the raw list uncut, with only the corrected ramp cut to 21.
    EXPECT_EQ(posted[0], model().rawMeasurements);
    EXPECT_EQ(posted[1].size(), 21u);
    EXPECT_NE(*model().quadData->outputQuadCurveArray, quadBefore) << "the corrected curves follow the edit";
    EXPECT_EQ(screen->measurementGraph->measuredValues, model().separatedLABArrays[0]);

    // Columns 2 and 3 are a and b.
    ASSERT_TRUE(table->setData(table->index(2, 2), QStringLiteral("1.5")));
    EXPECT_EQ(model().rawMeasurements[2].a, 1.5);
    ASSERT_TRUE(table->setData(table->index(2, 3), QStringLiteral("-2")));
    EXPECT_EQ(model().rawMeasurements[2].b, -2);
}

TEST_F(LinearizationScreen, ATableEditNoFileCouldHoldIsRefusedAndChangesNothing) {
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    loadQuad(quadFile(dir, "ramp.quad", eightInks));
    const auto rows = model().rawMeasurements;
    const auto correctionBefore = correction();
    const auto quadBefore = *model().quadData->outputQuadCurveArray;
    const auto posts = ramps.objects().size();

    // Typed into the table's own editor: the cell keeps its value.
    auto* view = find<QTableView>("ogMeasurementTableView");
    // Edits go through the view's own editor, as a user's would. Posted events and deferred
    // deletes are then run, so the editor is closed and gone before the next edit opens one.
    const auto typeInto = [view](int row, int column, const QString& typed) {
        const auto index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        view->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits and closes queued
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->indexWidget(index), nullptr) << "the editor closed";
    };
    struct Edit {
        int column;
        const char* typed;
    };
    // Refused values are L* outside 0..100, a number too large for a double, infinity, NaN, and
    // text that is not wholly a number, each in its own column.
    for (const auto& e :
         {Edit{MeasurementTableModel::labLColumn, "150"}, Edit{MeasurementTableModel::labLColumn, "-3"},
          Edit{MeasurementTableModel::labLColumn, "1e999"}, Edit{MeasurementTableModel::labAColumn, "inf"},
          Edit{MeasurementTableModel::labBColumn, "nan"}, Edit{MeasurementTableModel::labLColumn, "abc"},
          Edit{MeasurementTableModel::labLColumn, "12abc"}}) {
        SCOPED_TRACE(e.typed);
        const auto shown = cell(*screen, 10, e.column);
        services.alerts->shown.clear();
        typeInto(10, e.column, QString::fromUtf8(e.typed));
        QApplication::processEvents();
        EXPECT_EQ(cell(*screen, 10, e.column), shown);
        // Each refusal shows exactly one alert.
        ASSERT_EQ(services.alerts->shown.size(), 1u) << "a word on why";
        EXPECT_EQ(services.alerts->shown[0].messageText, "Measurement Not Changed");
    }
    // The last refusal's text names the value the cell still shows.
    EXPECT_EQ(services.alerts->shown[0].informativeText,
              "\u201C12abc\u201D is not a number; L* stays " + cell(*screen, 10, 1).toStdString() + ".");
    EXPECT_EQ(model().rawMeasurements, rows);
    EXPECT_EQ(correction(), correctionBefore);
    EXPECT_EQ(*model().quadData->outputQuadCurveArray, quadBefore);
    EXPECT_EQ(ramps.objects().size(), posts) << "nothing recomputed";

    // The screen's own write refuses the same.
    screen->onEnterInTextField(10, MeasurementTableModel::labLColumn, 100.5);
    screen->onEnterInTextField(10, MeasurementTableModel::labAColumn, std::numeric_limits<double>::infinity());
    EXPECT_EQ(model().rawMeasurements, rows);

    // An edit within range is taken as before.
    typeInto(10, MeasurementTableModel::labLColumn, QStringLiteral("55.5"));
    EXPECT_EQ(model().rawMeasurements[10].L, 55.5);
    EXPECT_EQ(cell(*screen, 10, MeasurementTableModel::labLColumn), QStringLiteral("55.50"));
    EXPECT_NE(correction(), correctionBefore);
}

TEST_F(LinearizationScreen, TabInATypedCellTakesItAndOpensTheNextAndTabInTheTableMovesOn) {
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    auto* view = find<QTableView>("ogMeasurementTableView");
    const auto lightness = view->model()->index(10, MeasurementTableModel::labLColumn);
    view->setCurrentIndex(lightness);
    view->edit(lightness);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(lightness));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("56"));
    // Tab in the editor commits 56 and opens the editor of the a column beside it.
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(model().rawMeasurements[10].L, 56);
    const auto next = view->model()->index(10, MeasurementTableModel::labAColumn);
    ASSERT_NE(view->indexWidget(next), nullptr) << "the next cell is open";
    // Escape closes the newly opened editor without a change.
    QTest::keyClick(view->indexWidget(next), Qt::Key_Escape);
    QApplication::processEvents();

    // Tab on the view itself, with no editor open, leaves the table instead of moving between
    // cells.
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_FALSE(view->hasFocus()) << "Tab went on to the screen's next control";
}

TEST_F(LinearizationScreen, TheManualCurveDialogSetsTheTarget) {
    // Records each post of the manual curve notification, so the curve the dialog sent can be read
    // back.
    PostedObjects drawn{curves::NotificationName::updatedManualCurveControl()};
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    auto* dialog = qobject_cast<v2LinearizationManualCurveViewController*>(
        screen->performSegue(QStringLiteral("ShowManualCurve")));
    ASSERT_NE(dialog, nullptr);
    // The dialog takes its matte setting from the model's density range.
    EXPECT_EQ(dialog->useMatteCompression, model().matteDensityRange);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // A second segue returns the same dialog instead of opening another.
    EXPECT_EQ(screen->performSegue(QStringLiteral("ShowManualCurve")), dialog) << "one dialog, brought to the front";
    auto* editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
    ASSERT_NE(editor, nullptr);
    const auto targetBefore = model().correctionCurve->finalTargetArray;

    // The dialog's standard compression, drawn by its editor, bends the
    // target through the dialog's own post; without a quad nothing more.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton")), Qt::LeftButton);
    // The repaint lets the editor draw, which is when the curve is posted.
    editor->repaint();
    ASSERT_FALSE(drawn.objects().empty());
    const auto compression = drawn.last<ManualCurvePayload>().curve;
    // The model's target is exactly what the rule function makes of the posted curve.
    EXPECT_EQ(model().manualCurve, linearization::manualTargetOfCurve(compression).value());
    EXPECT_LT(model().manualCurve[128], 50) << "the middle is pulled down";
    EXPECT_NE(model().correctionCurve->finalTargetArray, targetBefore);
    EXPECT_EQ(screen->measurementGraph->targetValues, model().correctionCurve->finalTargetArray);
    EXPECT_EQ(ramps.last<LabRampsPayload>()[1], linearization::resampleLabTo21(model().correctedMeasurements));
    // Without a quad the correction stops here and logs this line.
    EXPECT_TRUE(log.standardOutputContains("Doesnt have correction curve or quad data for linearization"));

    // With a quad the corrected curves follow the next drawing.
    loadQuad(quadFile(dir, "ramp.quad", eightInks));
    const double w = editor->width();
    const double h = editor->height();
    // The middle point is dragged up from 48% to 30% of the editor's height, measured from the
    // bottom by fromYUp.
    press(editor, fromYUp(editor, {0.5 * w, 0.48 * h}));
    drag(editor, fromYUp(editor, {0.5 * w, 0.3 * h}));
    release(editor, fromYUp(editor, {0.5 * w, 0.3 * h}));
    editor->repaint();
    EXPECT_NE(drawn.last<ManualCurvePayload>().curve, compression);
    EXPECT_EQ(model().manualCurve, linearization::manualTargetOfCurve(drawn.last<ManualCurvePayload>().curve).value());
    // With a quad, the output curves are the model's linearized curves, and the quad graph shows
    // them.
    EXPECT_EQ(*model().quadData->outputQuadCurveArray, *model().linearizedQuadCurves());
    EXPECT_EQ(screen->quadCurveGraph->quadCurve, *model().quadData->outputQuadCurveArray);

    // The target in force drawn again recomputes nothing: curves finished
    // in the curve editor stay.
    auto edited = *model().quadData->outputQuadCurveArray;
    // A visible bump is made at step 128, so that a recomputation would wipe it out.
    edited[0][128] += 100;
    screen->didUpdateCurves(edited);
    const auto posts = ramps.objects().size();
    platform::NotificationCenter::defaultCenter().post(curves::NotificationName::updatedManualCurveControl(),
                                                       drawn.last<ManualCurvePayload>());
    EXPECT_EQ(*model().quadData->outputQuadCurveArray, edited);
    EXPECT_EQ(ramps.objects().size(), posts);

    // A curve of one value has no shape to sample and is ignored.
    const auto manual = model().manualCurve;
    platform::NotificationCenter::defaultCenter().post(curves::NotificationName::updatedManualCurveControl(),
                                                       ManualCurvePayload{{42}, {}});
    EXPECT_EQ(model().manualCurve, manual);
    dialog->close();
}

// The dialog opens on the target in force and changes it only when the
// user edits: opened and closed again, the target and the corrected curves
// stay as they were; a press that hits no point moves none, least of all
// the white end.
TEST_F(LinearizationScreen, TheManualCurveDialogOpensOnTheTargetInForce) {
    loadMeasurements(labListFile(dir, "wedge.txt", darkMidtones()));
    loadQuad(quadFile(dir, "ramp.quad", eightInks));
    // Opens the dialog by segue and waits for it to be exposed, returning null if it is not.
    const auto open = [&] {
        auto* dialog = qobject_cast<v2LinearizationManualCurveViewController*>(
            screen->performSegue(QStringLiteral("ShowManualCurve")));
        EXPECT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
        return dialog;
    };
    auto* dialog = open();
    auto* editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton")), Qt::LeftButton);
    editor->repaint();
    const auto compressed = model().manualCurve;
    const auto quad = *model().quadData->outputQuadCurveArray;
    ASSERT_LT(compressed[128], 50);
    dialog->close();
    // Deferred deletions are flushed, so the closed dialog is gone before it is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again, drawn, closed with OK: nothing changes.
    dialog = open();
    editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
    editor->repaint();
    // The standard compression's five points in percent, input then output.
    const QVector<QPointF> compression{{0, 0}, {12, 10}, {50, 48}, {80, 80}, {100, 100}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(editor->inputCurveValues[i].x(), compression[i].x(), 1e-9) << i;
        EXPECT_NEAR(editor->inputCurveValues[i].y(), compression[i].y(), 1e-9) << i;
    }
    // A key and OK with no change of shape keep the target and the quad as they were.
    uitest::key(editor, Qt::Key_Right);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(model().manualCurve, compressed);
    EXPECT_EQ(*model().quadData->outputQuadCurveArray, quad);

    // A press on the curve near its middle takes the middle point; 30 typed
    // as its output moves it alone, the white end staying at (0, 0).
    dialog = open();
    editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
    editor->repaint();
    const double w = editor->width();
    const double h = editor->height();
    // The press lands near the compression's middle point (50, 48), so that point is the one
    // taken.
    press(editor, fromYUp(editor, {0.45 * w, 0.44 * h}));
    release(editor, fromYUp(editor, {0.45 * w, 0.44 * h}));
    auto* output = dialog->findChild<QLineEdit*>(QStringLiteral("outputValueLabel"));
    output->setFocus();
    output->selectAll();
    QTest::keyClicks(output, QStringLiteral("30"));
    QTest::keyClick(output, Qt::Key_Return);
    editor->repaint();
    EXPECT_EQ(editor->inputCurveValues[0], QPointF(0, 0));
    // Only point 2 moves, to output 30.
    EXPECT_NEAR(editor->inputCurveValues[2].y(), 30, 1e-9);
    EXPECT_EQ(model().manualCurve.front(), 0);
    EXPECT_LT(model().manualCurve[10], 5) << "the highlights keep near the compression's 3.2, not lifted to a third";
    // The first channel's white end stays at 0.
    EXPECT_EQ(model().quadData->outputQuadCurveArray->front().front(), 0);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A load puts the straight target back: the dialog shows it.
    loadMeasurements(labListFile(dir, "again.txt", darkMidtones()));
    dialog = open();
    editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
    editor->repaint();
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(editor->inputCurveValues[i].y(), v2CurveEditorView::straightPercentPoints()[i].y(), 1e-9) << i;
    dialog->close();
}

// The manual target is the user's design: a cell retyped with the value it
// shows, a sort and a revert keep it in force, and the open dialog keeps
// drawing it. A new file puts the straight target back, and the open dialog
// shows it at once.
TEST_F(LinearizationScreen, TableEditsSortAndRevertKeepTheManualTarget) {
    auto L = darkMidtones();
    // The swap leaves the file out of order, so Sort and Revert each change the rows.
    std::swap(L[4], L[9]);
    loadMeasurements(labListFile(dir, "wedge.txt", L));
    loadQuad(quadFile(dir, "ramp.quad", eightInks));
    auto* dialog = qobject_cast<v2LinearizationManualCurveViewController*>(
        screen->performSegue(QStringLiteral("ShowManualCurve")));
    ASSERT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
    auto* editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton")), Qt::LeftButton);
    const auto compressed = model().manualCurve;
    const auto drawn = editor->inputCurveValues;
    ASSERT_LT(compressed[128], 50);

    auto* table = tableOf(*screen);
    auto* sort = button("sortButton");
    // The gestures run in order on one screen, each after the one before.
    const struct Gesture {
        const char* name;
        std::function<void()> act;
    } gestures[] = {
        {"a cell retyped with the value it shows",
         [&] { ASSERT_TRUE(table->setData(table->index(10, 1), cell(*screen, 10, 1))); }},
        {"another value typed into a cell", [&] { ASSERT_TRUE(table->setData(table->index(10, 1), "50")); }},
        {"Sort Lab L*", [&] { sort->click(); }},
        {"Revert",
         [&] {
             hoverWithOption(sort, true);
             sort->click();
             leave(sort);
             QTest::keyRelease(screen.get(), Qt::Key_Alt);
         }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.name);
        g.act();
        EXPECT_EQ(model().manualCurve, compressed);
        EXPECT_EQ(editor->inputCurveValues, drawn) << "the open dialog draws the target in force";
        // The target's first value follows the new smoothed lightness while its shape stays the
        // user's.
        EXPECT_EQ(model().correctionCurve->finalTargetArray.front(), model().smoothedMeasuredValues[0].front())
            << "the target's ends follow the new lightness";
    }
    // After the revert, the rows are back in the file's order.
    EXPECT_EQ(model().rawMeasurements, model().openedOriginalMeasurments);

    loadMeasurements(labListFile(dir, "again.txt", darkMidtones()));
    // A new file puts back the straight target, 256 values evenly spaced from 0 to 100.
    EXPECT_EQ(model().manualCurve, curves::linspace(256, 0, 100));
    EXPECT_EQ(editor->inputCurveValues, v2CurveEditorView::straightPercentPoints())
        << "a new file's straight target shows at once";
    dialog->close();
}

} // namespace appui::uitest
