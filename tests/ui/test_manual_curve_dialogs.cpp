#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/curves/core/NotificationNames.h"
#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/editors/v2LinearizationManualCurveViewController.h"
#include "app/ui/editors/v2ManualCurveViewController.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/NotificationPayloads.h"
#include "platform/qt/QtServices.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/ui/comma_locale_everywhere.h"
#include "tests/ui/ui_test_support.h"

namespace appui {
namespace {

struct DialogKind {
    const char* name;
    std::function<std::unique_ptr<ManualCurveDialog>()> make;
    const std::string& (*notification)();
};

void PrintTo(const DialogKind& kind, std::ostream* os) { *os << kind.name; }

const DialogKind dialogKinds[] = {
    {"v2ManualCurveViewController", [] { return std::make_unique<v2ManualCurveViewController>(); },
     curves::NotificationName::updatedV2ManualCurveControl},
    {"v2LinearizationManualCurveViewController",
     [] { return std::make_unique<v2LinearizationManualCurveViewController>(); },
     curves::NotificationName::updatedManualCurveControl},
};

class ManualCurveDialogTest : public ::testing::TestWithParam<DialogKind> {
protected:
    void SetUp() override {
        dialog = GetParam().make();
        posted = std::make_unique<uitest::PostedObjects>(GetParam().notification());
        other = std::make_unique<uitest::PostedObjects>(&GetParam().notification() ==
                                                                &curves::NotificationName::updatedManualCurveControl()
                                                            ? curves::NotificationName::updatedV2ManualCurveControl()
                                                            : curves::NotificationName::updatedManualCurveControl());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // Focus moves, and a field left takes its value, in the active window.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        editor = dialog->findChild<v2CurveEditorView*>(QStringLiteral("curveEditor"));
        input = dialog->findChild<QLineEdit*>(QStringLiteral("inputValueLabel"));
        output = dialog->findChild<QLineEdit*>(QStringLiteral("outputValueLabel"));
        ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        ASSERT_TRUE(editor && input && output && ok);
        editor->repaint();
    }
    void TearDown() override {
        if (dialog) QTest::keyRelease(dialog.get(), Qt::Key_Alt);
    }

    ManualCurvePayload lastCurve() const { return posted->last<ManualCurvePayload>(); }
    // Mouse input in the editor's y-up coordinates.
    void press(QPointF at) { uitest::press(editor, uitest::fromYUp(editor, at)); }
    void drag(QPointF to) { uitest::drag(editor, uitest::fromYUp(editor, to)); }
    void release(QPointF at) { uitest::release(editor, uitest::fromYUp(editor, at)); }
    // Typed and Return; a refusal's alert comes once the key is handled.
    void type(QLineEdit* field, const QString& text) {
        uitest::typeOver(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The pointer arrives over OK, then Option is pressed or not.
    void enterOk(bool withOption) {
        uitest::releaseOption(dialog.get());
        uitest::enter(ok);
        if (withOption) uitest::pressOption(dialog.get());
    }
    void reopen() {
        dialog->hide();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    std::unique_ptr<ManualCurveDialog> dialog;
    std::unique_ptr<uitest::PostedObjects> posted;
    std::unique_ptr<uitest::PostedObjects> other;
    v2CurveEditorView* editor = nullptr;
    QLineEdit* input = nullptr;
    QLineEdit* output = nullptr;
    QPushButton* ok = nullptr;
};

// The dialog opens on the target in force and posts nothing until the user
// changes it: neither drawings, nor a click that moves nothing, nor OK.
TEST_P(ManualCurveDialogTest, OpensOnTheTargetInForceAndPostsNothingUntilAnEdit) {
    const QVector<QPointF> sShape{{0, 0}, {20, 10}, {50, 50}, {80, 90}, {100, 100}};
    dialog->showTarget(sShape);
    editor->repaint();
    EXPECT_EQ(editor->inputCurveValues, sShape);
    EXPECT_LT(editor->outputCurveValues[51], 15) << "the S target is drawn, not a straight line";
    EXPECT_EQ(editor->currentIndex, v2CurveEditorView::noPoint);
    EXPECT_EQ(input->text(), QString());
    press({0.5 * editor->width(), 0.5 * editor->height()});
    release({0.5 * editor->width(), 0.5 * editor->height()});
    editor->repaint();
    enterOk(false);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible()) << "OK closes the dialog";
    EXPECT_TRUE(posted->objects().empty());
    EXPECT_TRUE(other->objects().empty()) << "the other dialog's name is never posted";
}

TEST_P(ManualCurveDialogTest, DraggingAPointShowsItsPercentagesAndPostsTheBentCurve) {
    const double w = editor->width();
    const double h = editor->height();
    press({0.5 * w, 0.5 * h});
    EXPECT_EQ(input->text(), QStringLiteral("50.00"));
    EXPECT_EQ(output->text(), QStringLiteral("50.00"));
    drag({0.5 * w, 0.75 * h});
    release({0.5 * w, 0.75 * h});
    EXPECT_EQ(output->text(), QStringLiteral("75.00"));
    editor->repaint();
    const auto curve = lastCurve().curve;
    EXPECT_GT(curve[128], 70);
    EXPECT_NEAR(curve[0], 0, 1e-9);
    EXPECT_NEAR(curve[255], 100, 1e-9);
}

// Typed text moves the chosen point only when it is wholly a number; a
// number beyond its range is brought to its limit and shown as used.
TEST_P(ManualCurveDialogTest, TypedValuesAreTakenWholeAndKeptInRange) {
    platform::ScriptedServices services;
    platform::services().alertTiming = platform::makeQtAlertTiming();
    uitest::CommaLocaleEverywhere comma;
    ASSERT_TRUE(comma.inEffect());
    const double w = editor->width();
    const double h = editor->height();

    type(output, QStringLiteral("30"));
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_EQ(services.alerts->shown.back().messageText, "Point Not Moved");
    EXPECT_EQ(services.alerts->shown.back().informativeText,
              "No point is chosen: click a point of the curve, or press Tab in it, then type its input or output.");
    EXPECT_EQ(output->text(), QString());
    EXPECT_EQ(editor->inputCurveValues, v2CurveEditorView::straightPercentPoints()) << "no point moved";

    press({0.25 * w, 0.25 * h});
    release({0.25 * w, 0.25 * h});
    ASSERT_EQ(editor->currentIndex, 1);
    struct Case {
        QLineEdit* field;
        const char* typed;
        QPointF point; // percent, afterwards
        const char* alert;
    };
    const Case cases[] = {
        {output, "40", {25, 40}, nullptr},
        {input, "30.5", {30.5, 40}, nullptr},
        // Typed as the fields show the point: nothing to take.
        {output, "40.0", {30.5, 40}, nullptr},
        {input, " 30.50", {30.5, 40}, nullptr},
        {input, "abc", {30.5, 40}, "\u201Cabc\u201D is not a number; Input stays 30.50."},
        {output, "12abc", {30.5, 40}, "\u201C12abc\u201D is not a number; Output stays 40.00."},
        {output, "12,5", {30.5, 40}, "\u201C12,5\u201D is not a number; Output stays 40.00."},
        {output, "", {30.5, 40}, nullptr}, // left empty: the value in force shows again
        // Beyond the point's range a typo would flatten the target: refused.
        {output, "150", {30.5, 40}, "150 is outside 0.00 to 100.00 for this point; Output stays 40.00."},
        {output, "-5", {30.5, 40}, "-5 is outside 0.00 to 100.00 for this point; Output stays 40.00."},
        {input, "150", {30.5, 40}, "150 is outside 0.00 to 50.00 for this point; Input stays 30.50."},
        {input, "-20", {30.5, 40}, "-20 is outside 0.00 to 50.00 for this point; Input stays 30.50."},
        {output, "100", {30.5, 100}, nullptr},
        {output, "0", {30.5, 0}, nullptr},
        {input, "50", {50 - 0.01, 0}, nullptr}, // held a hair before the next point
        {input, " 12 ", {12, 0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto alerts = services.alerts->shown.size();
        const auto posts = posted->objects().size();
        const QPointF before = editor->inputCurveValues[1];
        type(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(posted->objects().size() > posts, editor->inputCurveValues[1] != before)
            << "a curve is posted when, and only when, the point moved";
        EXPECT_NEAR(editor->inputCurveValues[1].x(), c.point.x(), 1e-9);
        EXPECT_NEAR(editor->inputCurveValues[1].y(), c.point.y(), 1e-9);
        EXPECT_EQ(input->text(), twoDecimals(editor->inputCurveValues[1].x())) << "the field shows what is used";
        EXPECT_EQ(output->text(), twoDecimals(editor->inputCurveValues[1].y()));
        if (c.alert) {
            ASSERT_EQ(services.alerts->shown.size(), alerts + 1);
            EXPECT_EQ(services.alerts->shown.back().informativeText, c.alert);
        } else {
            EXPECT_EQ(services.alerts->shown.size(), alerts);
        }
    }

    // The end points keep their inputs whatever is typed.
    press({w, h});
    release({w, h});
    ASSERT_EQ(editor->currentIndex, 4);
    type(input, QStringLiteral("60"));
    EXPECT_EQ(editor->inputCurveValues[4], QPointF(100, 100));
    EXPECT_EQ(input->text(), QStringLiteral("100.00"));
    EXPECT_EQ(services.alerts->shown.back().informativeText,
              "60 is not 100.00: an end point keeps its input; Input stays 100.00.");
    EXPECT_TRUE(dialog->isVisible()) << "Return in a field does not press OK";

    // A refusal shows the value in force at once; its alert comes once the
    // key has been handled.
    const auto alerts = services.alerts->shown.size();
    uitest::typeOver(input, QStringLiteral("nan"));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->text(), QStringLiteral("100.00"));
    EXPECT_EQ(services.alerts->shown.size(), alerts);
    QApplication::processEvents();
    EXPECT_EQ(services.alerts->shown.size(), alerts + 1);

    // The range checked is the one the refusal names: a neighbour at 25.004
    // shows as 25.00, and 25 typed as the middle point's input is taken,
    // held a hundredth inside it.
    dialog->showTarget({{0, 0}, {25.004, 25}, {50, 50}, {75, 75}, {100, 100}});
    press({0.5 * w, 0.5 * h});
    release({0.5 * w, 0.5 * h});
    ASSERT_EQ(editor->currentIndex, 2);
    type(input, QStringLiteral("25"));
    EXPECT_NEAR(editor->inputCurveValues[2].x(), 25.014, 1e-9);
    EXPECT_EQ(services.alerts->shown.size(), alerts + 1) << "no refusal";

    // Nudged up once, the point stands between hundredths; its output typed
    // as the field shows it moves nothing.
    editor->setFocus(Qt::MouseFocusReason);
    uitest::key(editor, Qt::Key_Up);
    const QPointF nudged = editor->inputCurveValues[2];
    ASSERT_NE(twoDecimals(nudged.y()).toDouble(), nudged.y());
    const auto posts = posted->objects().size();
    type(output, output->text());
    EXPECT_EQ(editor->inputCurveValues[2], nudged);
    EXPECT_EQ(posted->objects().size(), posts);
}

// A value typed and then left (Tab, a click elsewhere, OK) is taken as if
// Return had been pressed, once; the focus passing through takes nothing.
TEST_P(ManualCurveDialogTest, AValueTypedAndLeftIsTakenOnce) {
    platform::ScriptedServices services;
    press({0.5 * editor->width(), 0.5 * editor->height()});
    release({0.5 * editor->width(), 0.5 * editor->height()});
    ASSERT_EQ(editor->currentIndex, 2);
    output->setFocus();
    output->selectAll();
    QTest::keyClicks(output, QStringLiteral("40"));
    input->setFocus(); // Tab, or a click on the other field
    EXPECT_EQ(editor->inputCurveValues[2], QPointF(50, 40));
    EXPECT_EQ(output->text(), QStringLiteral("40.00"));
    ASSERT_EQ(posted->objects().size(), 1u);
    output->setFocus();
    input->setFocus();
    EXPECT_EQ(posted->objects().size(), 1u) << "passing through a field takes nothing";

    QTest::keyClicks(input, QStringLiteral("x"));
    QTest::keyClick(input, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    output->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(services.alerts->shown.size(), 1u) << "Return and then leaving acts once";

    output->selectAll();
    QTest::keyClicks(output, QStringLiteral("30"));
    enterOk(false);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(editor->inputCurveValues[2], QPointF(50, 30)) << "OK takes the value typed before it";
    EXPECT_EQ(posted->objects().size(), 2u);

    // Closed by its close button, the dialog takes the value typed before.
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    uitest::typeOver(output, QStringLiteral("25"));
    dialog->close();
    EXPECT_EQ(editor->inputCurveValues[2], QPointF(50, 25));
    EXPECT_EQ(posted->objects().size(), 3u);

    // A field typed into when the dialog goes loses the focus as it goes:
    // that reaches nothing of the dialog.
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    output->setFocus();
    QTest::keyClicks(output, QStringLiteral("7"));
    dialog.reset();
    EXPECT_EQ(posted->objects().size(), 3u);
}

// With the focus in the curve, Tab walks the points and then moves on,
// Return presses OK and Escape closes the dialog; Return in a field takes its
// value and keeps the dialog open.
TEST_P(ManualCurveDialogTest, TheCurveLetsTheKeysOnToTheDialog) {
    editor->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(dialog->focusWidget(), editor);
    for (int point = 0; point < 5; ++point) {
        uitest::key(editor, Qt::Key_Tab);
        EXPECT_EQ(editor->currentIndex, point);
        EXPECT_EQ(dialog->focusWidget(), editor);
    }
    uitest::key(editor, Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), input) << "Tab past the last point moves on";
    EXPECT_EQ(input->text(), QStringLiteral("100.00")) << "the last point stays chosen for the fields";
    uitest::key(input, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialog->focusWidget(), editor);
    EXPECT_EQ(editor->currentIndex, 4) << "entered backwards at the last point";
    for (int point = 3; point >= 0; --point) uitest::key(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor->currentIndex, 0);
    uitest::key(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(dialog->focusWidget(), editor) << "Shift+Tab before the first point moves back";

    type(output, QStringLiteral("0"));
    EXPECT_TRUE(dialog->isVisible()) << "Return in a field keeps the dialog open";
    // Escape while typing drops the typing and keeps the dialog open; with
    // nothing typed it closes the dialog. Neither takes anything.
    for (QLineEdit* field : {output, input}) {
        uitest::typeOver(field, QStringLiteral("20"));
        uitest::key(field, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "Escape while typing keeps the dialog";
        EXPECT_EQ(field->text(), QStringLiteral("0.00")) << "and shows the value in force";
        EXPECT_EQ(editor->inputCurveValues[0], QPointF(0, 0));
        uitest::key(field, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "Escape with nothing typed closes the dialog";
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    editor->setFocus(Qt::MouseFocusReason);
    uitest::key(editor, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible()) << "Escape closes the dialog";
    EXPECT_TRUE(posted->objects().empty()) << "and changes nothing";

    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    editor->setFocus(Qt::MouseFocusReason);
    uitest::key(editor, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible()) << "Return in the curve presses OK";
    EXPECT_TRUE(posted->objects().empty());
}

// Escape during a drag out of the box calls the drag off and leaves the
// dialog open: the point goes back where it was pressed, and the curve
// posted last, settled, is the target from before the press. With nothing
// in hand Escape closes the dialog.
TEST_P(ManualCurveDialogTest, EscapeDuringADragPutsThePointBack) {
    const double w = editor->width();
    const double h = editor->height();
    editor->setFocus(Qt::MouseFocusReason);
    press({0.5 * w, 0.5 * h});
    drag({0.5 * w, 1.153 * h});
    ASSERT_FALSE(posted->objects().empty());
    EXPECT_TRUE(lastCurve().dragHeld) << "posted live, as a step of the drag";
    uitest::key(editor, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(lastCurve(), (ManualCurvePayload{editor->scale, v2CurveEditorView::straightPercentPoints(), false}));
    EXPECT_EQ(output->text(), QStringLiteral("50.00"));
    release({0.5 * w, 1.153 * h});
    EXPECT_EQ(editor->inputCurveValues[2], QPointF(50, 50));
    uitest::key(editor, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_P(ManualCurveDialogTest, StandardCompressionPostsItsCurveAtOnce) {
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(editor->inputCurveValues, (QVector<QPointF>{{0, 0}, {12, 10}, {50, 48}, {80, 80}, {100, 100}}));
    ASSERT_EQ(posted->objects().size(), 1u);
    const auto curve = lastCurve().curve;
    ASSERT_EQ(curve.size(), 256u);
    EXPECT_LT(curve[128], editor->scale[128]) << "the middle is pulled down";
    EXPECT_NEAR(curve[255], 100, 1e-9);
    EXPECT_EQ(lastCurve().points, editor->inputCurveValues) << "the points go with the curve";
    editor->repaint();
    EXPECT_EQ(posted->objects().size(), 1u) << "a drawing of the same points posts nothing more";
}

// OK reads Reset only while Option, pressed with the pointer over it, is
// held; a click does what it shows: Reset puts the straight target back and
// the dialog stays, OK closes it with the target kept.
TEST_P(ManualCurveDialogTest, OkIsResetOnlyWhileOptionPressedOverItIsHeld) {
    auto* standardCompression = dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton"));
    for (const auto& road : uitest::optionRoads) {
        SCOPED_TRACE(road.name);
        QTest::mouseClick(standardCompression, Qt::LeftButton);
        const auto compressed = editor->inputCurveValues;
        uitest::take(road, ok, dialog.get(), [this] { reopen(); });
        EXPECT_EQ(ok->text(), road.showsOptionTitle ? QStringLiteral("Reset") : QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(dialog->isVisible(), road.showsOptionTitle);
        EXPECT_EQ(editor->inputCurveValues,
                  road.showsOptionTitle ? v2CurveEditorView::straightPercentPoints() : compressed);
        if (!dialog->isVisible()) reopen();
    }
}

TEST_P(ManualCurveDialogTest, ResetPostsTheOldCurveThenTheIdentityAndClearsTheFields) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton")), Qt::LeftButton);
    editor->repaint();
    press({editor->width() * 0.5, editor->height() * 0.48});
    release({editor->width() * 0.5, editor->height() * 0.48});
    const auto compressed = lastCurve();

    const auto before = posted->objects().size();
    enterOk(true);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(posted->objects().size(), before + 2);
    EXPECT_EQ(std::any_cast<ManualCurvePayload>(posted->objects()[before]), compressed)
        << "Reset posts the curve held before it";
    EXPECT_EQ(editor->inputCurveValues, v2CurveEditorView::straightPercentPoints());
    EXPECT_EQ(input->text(), QString());
    EXPECT_EQ(output->text(), QString());
    EXPECT_EQ(dialog->currentInputValue, 0);

    const auto identity = lastCurve();
    for (std::size_t i = 0; i < 256; ++i) EXPECT_NEAR(identity.curve[i], editor->scale[i], 1e-9);
    EXPECT_EQ(identity.points, v2CurveEditorView::straightPercentPoints());
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, ManualCurveDialogTest, ::testing::ValuesIn(dialogKinds),
                         [](const auto& kind) { return std::string(kind.param.name); });

} // namespace
} // namespace appui
