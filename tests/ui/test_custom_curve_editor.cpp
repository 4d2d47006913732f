#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "app/curves/math/Resampling.h"
#include "app/ui/editors/CustomCurveEditorVC.h"
#include "app/ui/editors/QuadCurveEditorView.h"
#include "app/ui/graphs/QuadCurveGraph.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/InkDisplayColors.h"
#include "tests/ui/ui_test_support.h"

namespace appui {

namespace {

using Curves = CustomCurveEditorVC::Curves;

struct RecordingDelegate : CustomCurveEditorDelegate {
    std::vector<Curves> received;
    void didUpdateCurves(const Curves& curves) override { received.push_back(curves); }
};

// Two channels the presenter hands over: a full ramp and a half ramp.
Curves presentedCurves() { return {curves::linspace(256, 0, 65535), curves::linspace(256, 0, 32767)}; }

// The same with a light ink (up to 40 % at input 100, none from 200): the
// channel a bend applied twice changes most at its start.
Curves presentedWithLightInk() {
    auto set = presentedCurves();
    set.emplace_back(256);
    for (std::size_t i = 0; i < 256; ++i) set[2][i] = std::round(26214 * std::max(0.0, 1 - std::fabs(i - 100.0) / 100));
    return set;
}
const std::vector<std::string> threeInks{"# K Curve", "# C Curve", "# LK Curve"};
// Each slider, with "Boost All Channels" on and off.
const std::pair<const char*, bool> bends[] = {
    {"gammaSlider", true}, {"gammaSlider", false}, {"boostSlider", true}, {"boostSlider", false}};

class CustomCurveEditorTest : public ::testing::Test {
protected:
    void open(Curves input, std::vector<std::string> names) {
        dialog = std::make_unique<CustomCurveEditorVC>();
        dialog->editorDelegate = &delegate;
        dialog->inkList = std::move(names);
        dialog->manualQuadInput = std::move(input);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        gammaSlider = find<QSlider>("gammaSlider");
        boostSlider = find<QSlider>("boostSlider");
        gammaLabel = find<QLabel>("gammaLabel");
        boostLabel = find<QLabel>("boostLabel");
        boostAll = find<QCheckBox>("boostAll");
        curveNameList = find<QComboBox>("curveNameList");
        accept = find<QPushButton>("acceptEditButton");
        finish = find<QPushButton>("finishEditingButton");
        editor = find<QuadCurveEditorView>("quadEditor");
    }
    void TearDown() override {
        if (dialog) QTest::keyRelease(dialog.get(), Qt::Key_Alt);
    }

    template <class W>
    W* find(const char* name) {
        auto* widget = dialog->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QWidget* graphPlace() { return find<QWidget>("quadCurveGraphPlace"); }

    // A drag of the handle to a position, released there or not.
    static void dragSlider(QSlider* slider, int position, bool release) {
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        if (release) slider->setSliderDown(false);
    }
    // Notches of a mouse wheel turned over the slider (positive: away from
    // the user), as the window system delivers them.
    static void turnWheel(QSlider* slider, int notches) {
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QWheelEvent event(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &event);
    }
    void chooseChannel(int index) {
        curveNameList->setCurrentIndex(index);
        emit curveNameList->activated(index);
    }
    // The set with a light ink, the window active and "Boost All Channels" set.
    void openWithLightInk(bool all) {
        open(presentedWithLightInk(), threeInks);
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        boostAll->setChecked(all);
    }
    // A point of the channel in the editor dragged up by some pixels.
    void dragPointUp(int point, double pixels) {
        const QPointF at = uitest::fromYUp(editor, editor->toView(editor->inputCurveValues[point]));
        uitest::press(editor, at);
        uitest::drag(editor, at - QPointF(0, pixels));
        uitest::release(editor, at - QPointF(0, pixels));
    }
    // The pointer arrives over the button, then Option is pressed or not.
    void hoverWithOption(QPushButton* button, bool option) {
        uitest::releaseOption(dialog.get());
        uitest::enter(button);
        if (option) uitest::pressOption(dialog.get());
    }

    RecordingDelegate delegate;
    std::unique_ptr<CustomCurveEditorVC> dialog;
    QSlider* gammaSlider = nullptr;
    QSlider* boostSlider = nullptr;
    QLabel* gammaLabel = nullptr;
    QLabel* boostLabel = nullptr;
    QCheckBox* boostAll = nullptr;
    QComboBox* curveNameList = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* finish = nullptr;
    QuadCurveEditorView* editor = nullptr;
};

double maxDifference(const std::vector<double>& x, const std::vector<double>& y) {
    double d = 0;
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) d = std::max(d, std::fabs(x[i] - y[i]));
    return d;
}

} // namespace

TEST_F(CustomCurveEditorTest, OpeningWithNothingHandedOverStartsFromTheDefaultSet) {
    open({}, {});
    ASSERT_EQ(dialog->manualQuadInput.size(), 8u);
    EXPECT_EQ(dialog->manualQuadInput[0], curves::linspace(256, 0, 65535));
    for (std::size_t k = 1; k < 8; ++k) EXPECT_EQ(dialog->manualQuadInput[k], std::vector<double>(256, 0.0));
    ASSERT_EQ(dialog->manualQuadOutput.size(), 8u);
    EXPECT_EQ(dialog->manualQuadOutput, dialog->manualQuadInput);
    EXPECT_EQ(curveNameList->count(), 0);
    EXPECT_EQ(boostLabel->text(), twoDecimals(dialog->manualQuadOutput[0].back() / 655.35));
}

TEST_F(CustomCurveEditorTest, OpeningShowsTheGraphAndTheChannelChooserWithTheNames) {
    open(presentedCurves(), {"# K Curve", "# C Curve"});
    EXPECT_TRUE(graphPlace()->isVisible());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(accept->isVisible());
    EXPECT_TRUE(finish->isVisible());
    EXPECT_TRUE(curveNameList->isVisible());
    ASSERT_EQ(curveNameList->count(), 2);
    EXPECT_EQ(curveNameList->itemText(1), QStringLiteral("# C Curve"));
    EXPECT_EQ(dialog->manualQuadInput, presentedCurves()) << "opening previews; it commits nothing";
    EXPECT_EQ(boostLabel->text(), twoDecimals(dialog->manualQuadOutput[0].back() / 655.35));
}

TEST_F(CustomCurveEditorTest, TheGammaLabelMirrorsTheSliderAroundOne) {
    open(presentedCurves(), {"# K Curve", "# C Curve"});
    const std::pair<int, const char*> cases[] = {{100, "1.00"}, {60, "1.40"}, {130, "0.70"}};
    for (const auto& [position, text] : cases) {
        dragSlider(gammaSlider, position, false);
        EXPECT_EQ(gammaLabel->text(), QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(dialog->gammaAdjustment, position / 100.0);
    }
}

// However a slider reaches a position, the set handed on is the one a single
// drag there gives, to the unit: every bend applies once, to the set as
// opened, whatever was released, left or pushed on the way, and a slider
// back at its neutral position hands back the set as opened. The labels read
// the slider and channel 0's end.
TEST_F(CustomCurveEditorTest, ASlidersPositionMeansOneSetHoweverItWasReached) {
    const auto keys = [](QSlider* s, Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) QTest::keyClick(s, key);
    };
    const auto dragBy = [](QSlider* s, int steps) { dragSlider(s, s->value() + steps, true); };
    const auto tabAwayAndBack = [](QSlider* s) {
        QTest::keyClick(s, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), s);
    };
    const std::pair<const char*, std::function<void(QSlider*)>> roads[] = {
        {"one drag, held", [](QSlider* s) { dragSlider(s, s->value() + 31, false); }},
        {"a drag released, then a key", [&](QSlider* s) { dragBy(s, 30), keys(s, Qt::Key_Right, 1); }},
        {"a drag released, then a wheel notch", [&](QSlider* s) { dragBy(s, 30), turnWheel(s, 1); }},
        {"a drag released, then another", [&](QSlider* s) { dragBy(s, 30), dragBy(s, 5); }},
        {"a drag released, then a click on the groove",
         [&](QSlider* s) {
             dragBy(s, 10), QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 4, s->height() / 2));
         }},
        {"keys, Tab away and back, a key",
         [&](QSlider* s) { keys(s, Qt::Key_PageUp, 3), tabAwayAndBack(s), keys(s, Qt::Key_Right, 1); }},
        {"a drag released at the end, pushed past it",
         [&](QSlider* s) { dragBy(s, 200), keys(s, Qt::Key_End, 1), turnWheel(s, 2); }},
        {"a drag released, then keys back to neutral", [&](QSlider* s) { dragBy(s, 20), keys(s, Qt::Key_Left, 20); }},
        {"keys, Tab away and back, keys back to neutral",
         [&](QSlider* s) { keys(s, Qt::Key_PageUp, 2), tabAwayAndBack(s), keys(s, Qt::Key_PageDown, 2); }},
        // The boost then raises channel 0 only, or every channel, from the set as opened.
        {"a drag released, then Boost All Channels clicked",
         [&](QSlider* s) { dragBy(s, 40), QTest::mouseClick(boostAll, Qt::LeftButton); }},
    };
    const auto handedOn = [this](const char* slider, bool all, const std::function<void(QSlider*)>& road) {
        openWithLightInk(all);
        auto* moved = find<QSlider>(slider);
        moved->setFocus();
        road(moved);
        EXPECT_EQ(boostLabel->text(), twoDecimals(dialog->manualQuadOutput[0].back() / 655.35));
        EXPECT_EQ(dialog->manualQuadInput, presentedWithLightInk()) << "the sliders commit nothing";
        const auto shown = std::tuple{moved->value(), boostAll->isChecked(), dialog->manualQuadOutput};
        finish->click();
        EXPECT_EQ(delegate.received.back(), std::get<Curves>(shown));
        return shown;
    };
    for (const auto& [slider, all] : bends) {
        for (const auto& [name, road] : roads) {
            SCOPED_TRACE(std::string(slider) + (all ? ", every channel: " : ", the first: ") + name);
            const auto [position, allAtEnd, set] = handedOn(slider, all, road);
            const auto oneDrag = handedOn(slider, allAtEnd, [p = position](QSlider* s) { dragSlider(s, p, true); });
            EXPECT_EQ(set, std::get<Curves>(oneDrag)) << "one drag to " << position;
            EXPECT_EQ(set == presentedWithLightInk(), position == (slider[0] == 'g' ? 100 : 0)) << position;
        }
    }
}

TEST_F(CustomCurveEditorTest, BoostRaisesEveryChannelOrTheFirstOnly) {
    for (bool all : {true, false}) {
        SCOPED_TRACE(all);
        open(presentedCurves(), {"# K Curve", "# C Curve"});
        const auto before = dialog->manualQuadOutput;
        boostAll->setChecked(all);
        dragSlider(boostSlider, 40, true);
        EXPECT_GT(dialog->manualQuadOutput[0][128], before[0][128]);
        if (all)
            EXPECT_GT(dialog->manualQuadOutput[1][128], before[1][128]);
        else
            EXPECT_EQ(dialog->manualQuadOutput[1], before[1]);
        EXPECT_EQ(boostLabel->text(), twoDecimals(dialog->manualQuadOutput[0].back() / 655.35));
    }
}

// A bend in force (Gamma 0.60, or Boost 100 on a set at full ink), then points of other channels redrawn and
// accepted, three rounds, the bend made again before each: each Accept changes the redrawn channel only between
// the moved point's neighbours and no other value of the set, applies no bend again, and leaves the sliders at
// their neutral positions, the bends now the set's own. However the bends compound, every value shown, labelled
// and handed on is one a .quad file holds (0 to 65535), a point dragged to the floor included.
TEST_F(CustomCurveEditorTest, AcceptChangesOnlyTheRedrawnChannelAndAppliesNoBendAgain) {
    // Channel, point (at input 12 x point, between those at 12 less and 12 more), and whether it goes to the floor.
    const std::tuple<int, int, bool> edits[] = {{2, 6, false}, {1, 11, true}, {2, 15, false}};
    const auto heldByAFile = [this](const char* what) {
        for (const auto& channel : dialog->manualQuadOutput)
            for (double v : channel) ASSERT_TRUE(v >= 0 && v <= 65535) << what << ": " << v;
        EXPECT_EQ(dialog->quadCurveGraph->quadCurve, dialog->manualQuadOutput) << what;
        EXPECT_EQ(boostLabel->text(), twoDecimals(dialog->manualQuadOutput[0].back() / 655.35)) << what;
    };
    for (const auto& [slider, all] : bends) {
        SCOPED_TRACE(std::string(slider) + (all ? ", every channel" : ", the first"));
        openWithLightInk(all);
        Curves before;
        for (const auto& [channel, point, toFloor] : edits) {
            dragSlider(find<QSlider>(slider), slider[0] == 'g' ? 60 : 100, true);
            heldByAFile("bent");
            before = dialog->manualQuadOutput;
            chooseChannel(channel);
            dragPointUp(point, toFloor ? -editor->toView(editor->inputCurveValues[point]).y() : 20);
            accept->click();
            heldByAFile("accepted");
            const auto& after = dialog->manualQuadOutput;
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t c = 0; c < after.size(); ++c) {
                int changedFar = 0;
                for (int i = 0; i < 256; ++i)
                    changedFar += after[c][i] != before[c][i] && (int(c) != channel || std::abs(i - 12 * point) >= 12);
                EXPECT_EQ(changedFar, 0) << "channel " << c << ", point " << point << " of " << channel;
            }
            EXPECT_GT(maxDifference(after[channel], before[channel]), 100) << "the point moved";
            EXPECT_EQ(std::pair(gammaSlider->value(), boostSlider->value()), std::pair(100, 0));
            EXPECT_EQ(gammaLabel->text(), QStringLiteral("1.00"));
            before = after;
        }
        finish->click();
        EXPECT_EQ(delegate.received.back(), before);
    }
}

TEST_F(CustomCurveEditorTest, ChoosingAChannelLoadsItIntoTheEditorInItsColour) {
    open(presentedCurves(), {"# K Curve", "# C Curve"});
    chooseChannel(1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(graphPlace()->isVisible());
    EXPECT_TRUE(accept->isVisible());
    EXPECT_FALSE(finish->isVisible());
    EXPECT_FALSE(gammaSlider->isEnabled());
    EXPECT_FALSE(boostSlider->isEnabled());
    EXPECT_FALSE(find<QWidget>("sliderControlStackView")->isVisible());
    EXPECT_TRUE(find<QWidget>("editChannelButtonStackView")->isVisible());
    EXPECT_EQ(dialog->currentlyEditingCurve, 1);
    EXPECT_EQ(editor->inputCurveValues.size(), 23);
    EXPECT_EQ(editor->originalCurveValues, editor->inputCurveValues);
    EXPECT_EQ(editor->lineColor, inkDisplayColor("# C Curve"));
}

TEST_F(CustomCurveEditorTest, AnAcceptedHandEditReplacesTheChannelInWholeUnits) {
    open(presentedCurves(), {"# K Curve", "# C Curve"});
    chooseChannel(1);
    find<QPushButton>("zeroCurve")->click();
    chooseChannel(1);
    EXPECT_EQ(editor->inputCurveValues, (QVector<QPointF>{{0, 0}, {255, 0}}))
        << "the channel being edited, chosen again, is not loaded over the edit";
    accept->click();
    ASSERT_EQ(dialog->manualQuadOutput.size(), 2u);
    EXPECT_EQ(dialog->manualQuadOutput[1], std::vector<double>(256, 0.0));
    EXPECT_EQ(dialog->manualQuadInput, dialog->manualQuadOutput);
    EXPECT_EQ(dialog->manualQuadOutput[0], presentedCurves()[0]) << "channel 0 untouched";
    ASSERT_EQ(dialog->inkSumArray.size(), 256u);
    EXPECT_EQ(dialog->inkSumArray.back(), 100);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(graphPlace()->isVisible());
    EXPECT_TRUE(finish->isVisible());
    EXPECT_TRUE(gammaSlider->isEnabled());
    chooseChannel(1);
    EXPECT_TRUE(editor->isVisible()) << "after Accept the same channel opens again";
    EXPECT_EQ(editor->inputCurveValues.size(), 23);
    accept->click();

    // A flat fill at the channel's 50 % value, rounded half away from zero.
    chooseChannel(0);
    find<QPushButton>("fill50")->click();
    accept->click();
    const auto& filled = dialog->manualQuadOutput[0];
    ASSERT_EQ(filled.size(), 256u);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(filled[i], std::round(dialog->outputQuadChannelValues[i])) << i;
        EXPECT_NEAR(filled[i], dialog->outputQuadChannelValues[i], 0.5);
    }
    EXPECT_NEAR(filled[200], presentedCurves()[0][127], 300);
}

// The channel is edited in its own units: the window resized after an edit
// (twice its size, large, back, small) hands back at Accept exactly what it
// hands back unresized, and an edit in channel units made at any size hands
// back the same channel.
TEST_F(CustomCurveEditorTest, TheChannelHandedBackDoesNotDependOnTheWindowsSize) {
    const auto resizeTo = [this](QSize size) {
        dialog->resize(size);
        QApplication::processEvents();
    };
    const auto edited = [&](const std::vector<QSize>& afterEdit, bool drag, QSize editedAtSize = {620, 600}) {
        open(presentedCurves(), {"# K Curve", "# C Curve"});
        resizeTo(editedAtSize);
        chooseChannel(0);
        if (drag) {
            dragPointUp(11, 20); // the point at input 132
        } else {
            find<QPushButton>("smoothChannelButtonPressed")->click();
        }
        const QSize editedAt = editor->size();
        for (const QSize size : afterEdit) resizeTo(size);
        if (!afterEdit.empty()) {
            EXPECT_NE(editor->size(), editedAt) << "the editor was resized";
        }
        accept->click();
        return dialog->manualQuadOutput[0];
    };
    const std::vector<QSize> resizes{{1240, 1200}, {1900, 1400}, {620, 600}, {600, 420}};
    const auto dragged = edited({}, true);
    EXPECT_GT(dragged[132], presentedCurves()[0][132] + 1000) << "the drag raised the channel";
    for (std::size_t i = 0; i < 256; ++i)
        EXPECT_TRUE((i > 120 && i < 144) || dragged[i] == presentedCurves()[0][i]) << "changed far off, at " << i;
    EXPECT_EQ(edited(resizes, true), dragged);
    EXPECT_EQ(edited({{1900, 1400}}, true), dragged) << "maximized";

    const auto smoothed = edited({}, false);
    EXPECT_EQ(edited(resizes, false), smoothed);
    for (const QSize size : {QSize(1900, 1400), QSize(600, 420)})
        EXPECT_EQ(edited({}, false, size), smoothed) << size.width() << "x" << size.height();
}

// Accept hides the point editor and itself; the keyboard goes on purpose to
// the channel pop-up, not to wherever Qt would move it from a hidden control.
TEST_F(CustomCurveEditorTest, AcceptLeavesTheKeyboardOnTheChannelPopUp) {
    struct FocusReasons : QObject {
        std::vector<Qt::FocusReason> in;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) in.push_back(static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
    };
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "accepted");
        open(presentedCurves(), {"# K Curve", "# C Curve"});
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        chooseChannel(1);
        editor->setFocus(Qt::MouseFocusReason);
        find<QPushButton>("zeroCurve")->click();
        if (cancel) hoverWithOption(accept, true);
        FocusReasons reasons;
        curveNameList->installEventFilter(&reasons);
        QTest::mouseClick(accept, Qt::LeftButton);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), curveNameList);
        EXPECT_EQ(reasons.in, std::vector<Qt::FocusReason>{Qt::OtherFocusReason});
        curveNameList->removeEventFilter(&reasons);
    }
}

// Accept and Finish Editing each read Cancel only while Option, pressed with
// the pointer over that button, is held, and a click does what the button
// shows: Cancel on Accept drops the channel's edit and goes back to the
// sliders, Accept takes it; Cancel on Finish Editing hands nothing back,
// Finish Editing hands the set. Neither Finish Editing, shown in Accept's
// place after it, nor Accept shown again reads Cancel.
TEST_F(CustomCurveEditorTest, OptionTurnsAcceptAndFinishIntoCancel) {
    const auto reopen = [this] {
        dialog->hide();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    };
    const auto editChannel = [this] {
        chooseChannel(1);
        find<QPushButton>("zeroCurve")->click();
    };
    for (const auto& road : uitest::optionRoads) {
        SCOPED_TRACE(road.name);
        open(presentedCurves(), {"# K Curve", "# C Curve"});
        editChannel();
        uitest::take(road, accept, dialog.get(), [&] {
            reopen();
            editChannel();
        });
        EXPECT_EQ(accept->text(), road.showsOptionTitle ? QStringLiteral("Cancel") : QStringLiteral("Accept"));
        const auto before = dialog->manualQuadOutput;
        QTest::mouseClick(accept, Qt::LeftButton);
        EXPECT_EQ(dialog->manualQuadOutput == before, road.showsOptionTitle);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(finish->isVisible());
        EXPECT_EQ(finish->text(), QStringLiteral("Finish Editing"));
        chooseChannel(0);
        EXPECT_EQ(accept->text(), QStringLiteral("Accept")) << "shown again, Accept reads Accept";
        accept->click();

        const auto handedBack = delegate.received.size();
        uitest::take(road, finish, dialog.get(), reopen);
        EXPECT_EQ(finish->text(), road.showsOptionTitle ? QStringLiteral("Cancel") : QStringLiteral("Finish Editing"));
        QTest::mouseClick(finish, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(delegate.received.size(), handedBack + (road.showsOptionTitle ? 0 : 1));
    }
}

TEST_F(CustomCurveEditorTest, FinishHandsTheSetBackAndResetsCancelHandsNothing) {
    // Opened and finished with no change, however often, also with a channel
    // chosen and accepted as it was shown, or after Delete, Backspace and a
    // drop outside the editor on an end point (255, then 0): the set as given.
    for (int round = 0; round < 5; ++round) {
        open(round == 0 ? presentedCurves() : delegate.received.back(), {"# K Curve", "# C Curve"});
        if (round > 0) chooseChannel((round - 1) % 2);
        if (round > 2) {
            const QPointF end = uitest::fromYUp(editor, editor->toView(editor->inputCurveValues[round == 3 ? 22 : 0]));
            const QPointF out = end + QPointF(round == 3 ? 30 : -30, 0);
            uitest::click(editor, end), uitest::key(editor, Qt::Key_Delete), uitest::key(editor, Qt::Key_Backspace);
            uitest::press(editor, end), uitest::drag(editor, out), uitest::release(editor, out);
        }
        if (round > 0) accept->click();
        finish->click();
    }
    EXPECT_EQ(delegate.received.back(), presentedCurves());
    delegate.received.clear();

    open(presentedCurves(), {"# K Curve", "# C Curve"});
    dragSlider(boostSlider, 20, true);
    const auto result = dialog->manualQuadOutput;
    finish->click();
    ASSERT_EQ(delegate.received.size(), 1u);
    EXPECT_EQ(delegate.received[0], result);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->manualQuadInput.empty());
    EXPECT_TRUE(dialog->manualQuadOutput.empty());
    EXPECT_EQ(curveNameList->count(), 0);

    open(presentedCurves(), {"# K Curve", "# C Curve"});
    hoverWithOption(finish, true);
    finish->click();
    EXPECT_EQ(delegate.received.size(), 1u) << "cancel hands nothing back";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->manualQuadInput, presentedCurves()) << "and resets nothing";
}

TEST_F(CustomCurveEditorTest, WithoutDelegateFinishingOnlyCloses) {
    open(presentedCurves(), {"# K Curve"});
    dialog->editorDelegate = nullptr;
    finish->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(delegate.received.empty());
}

TEST_F(CustomCurveEditorTest, ASelectionPastTheCurvesStartsNoEdit) {
    open({curves::linspace(256, 0, 65535)}, {"# K Curve", "# C Curve"});
    chooseChannel(1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(finish->isVisible());
    EXPECT_EQ(dialog->currentlyEditingCurve, 0);
    EXPECT_TRUE(gammaSlider->isEnabled());
}

} // namespace appui
