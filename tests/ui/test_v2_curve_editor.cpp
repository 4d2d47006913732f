#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "app/ui/editors/ManualCurveEditorDelegate.h"
#include "app/ui/editors/v2CurveEditorView.h"
#include "tests/ui/ui_test_support.h"

namespace appui {
namespace {

using uitest::fromYUp;

struct RecordingDelegate : ManualCurveEditorDelegate {
    std::vector<QPointF> points;
    int curves = 0;
    void curveDidChange() override { ++curves; }
    void pointDidChange(double x, double y) override { points.push_back({x, y}); }
};

const QVector<QPointF> compression{{0, 0}, {12, 10}, {50, 48}, {80, 80}, {100, 100}};

// The editor is 200 x 100 view units: a unit across is half a percent, one
// up a whole percent.
class V2CurveEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor.resize(200, 100);
        editor.delegate = &delegate;
    }
    void press(QPointF at) { uitest::press(&editor, fromYUp(&editor, at)); }
    void drag(QPointF to) { uitest::drag(&editor, fromYUp(&editor, to)); }
    void release(QPointF at) { uitest::release(&editor, fromYUp(&editor, at)); }
    void draw() { uitest::render(&editor); }

    v2CurveEditorView editor;
    RecordingDelegate delegate;
};

TEST_F(V2CurveEditorTest, StartsStraightWithTheIdentityCurveAndDrawingReportsNothing) {
    EXPECT_EQ(editor.inputCurveValues, v2CurveEditorView::straightPercentPoints());
    EXPECT_EQ(editor.xs, (std::vector<double>{100, 75, 50, 25, 0})) << "percentages run from the last point";
    ASSERT_EQ(editor.outputCurveValues.size(), 256u);
    EXPECT_EQ(editor.outputCurveValues, editor.scale) << "exactly the identity, as no manual target";
    EXPECT_EQ(editor.currentIndex, v2CurveEditorView::noPoint);
    draw();
    draw();
    EXPECT_EQ(delegate.curves, 0) << "drawing what was shown reports nothing, however often";
    EXPECT_EQ(editor.outputCurveValues, editor.scale);
}

TEST_F(V2CurveEditorTest, StartsFromTheTargetItIsGivenAndReportsOnlyEdits) {
    editor.startFrom({{0, 10}, {30, 20}, {50, 50}, {70, 80}, {100, 90}});
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 10}, {30, 20}, {50, 50}, {70, 80}, {100, 90}}));
    EXPECT_DOUBLE_EQ(editor.outputCurveValues.front(), 10);
    draw();
    EXPECT_EQ(delegate.curves, 0);
    uitest::key(&editor, Qt::Key_Up);
    EXPECT_EQ(delegate.curves, 0) << "a key with no point chosen moves nothing";
    uitest::key(&editor, Qt::Key_Tab);
    uitest::key(&editor, Qt::Key_Up);
    EXPECT_EQ(editor.inputCurveValues[0], QPointF(0, 11)) << "one view unit up is one percent here";
    EXPECT_EQ(delegate.curves, 1) << "reported at once, not at the next drawing";
    EXPECT_DOUBLE_EQ(editor.outputCurveValues.front(), 11);
}

// Every point stays where it was in the box through a resize, however large
// the step: a maximize, a window snapped to half the screen, and back.
TEST_F(V2CurveEditorTest, AResizeMovesNoPoint) {
    editor.setControlPoints(compression);
    const auto curve = editor.outputCurveValues;
    delegate = {};
    for (const QSize size : {QSize(400, 200), QSize(1600, 1200), QSize(200, 100), QSize(57, 300), QSize(200, 100)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        editor.resize(size);
        draw();
        EXPECT_EQ(editor.inputCurveValues, compression);
        EXPECT_EQ(editor.outputCurveValues, curve);
    }
    // The next touch moves the touched point by its own step, the others not.
    uitest::key(&editor, Qt::Key_Tab);
    uitest::key(&editor, Qt::Key_Tab);
    uitest::key(&editor, Qt::Key_Tab);
    uitest::key(&editor, Qt::Key_Up);
    auto nudged = compression;
    nudged[2] = {50, 49};
    EXPECT_EQ(editor.inputCurveValues, nudged);
    EXPECT_EQ(delegate.curves, 1) << "only the nudge is an edit";
}

// A press takes the last point within ten units, or else the inner point
// nearest it across; it moves none, nor does a hand that moves 1 to 4 pixels
// before the release. The ends are taken only by a hit.
TEST_F(V2CurveEditorTest, APressChoosesAPointAndMovesNoneEvenWithAFewPixelsOfMotion) {
    ASSERT_GE(QApplication::startDragDistance(), 5);
    struct Case {
        QPointF click;
        int chosen;
    };
    const Case cases[] = {{{105, 45}, 2}, {{150, 75}, 3}, {{140.1, 84.9}, 3}, {{160, 75}, 3}, {{120, 10}, 2},
                          {{5, 5}, 0},    {{20, 60}, 1},  {{198, 60}, 3},     {{195, 95}, 4}};
    for (const auto& c : cases) {
        for (const QPointF motion : {QPointF(0, 0), QPointF(1, 0), QPointF(0, -1), QPointF(2, 2), QPointF(-4, 0)}) {
            SCOPED_TRACE(testing::Message()
                         << c.click.x() << "," << c.click.y() << " moved " << motion.x() << "," << motion.y());
            editor.startFrom({});
            const auto before = editor.inputCurveValues;
            delegate = {};
            press(c.click);
            EXPECT_EQ(editor.currentIndex, c.chosen);
            ASSERT_FALSE(delegate.points.empty());
            EXPECT_EQ(delegate.points.back(), before[c.chosen]) << "the chosen point is reported where it is";
            EXPECT_EQ(editor.activePoint, before[c.chosen]);
            drag(c.click + motion / 2);
            drag(c.click + motion);
            release(c.click + motion);
            EXPECT_EQ(editor.inputCurveValues, before);
            EXPECT_EQ(delegate.curves, 0);
        }
    }
}

// A drag moves a point only when it starts on it, and then by the pointer's
// displacement from the press: the point never jumps to the pointer.
TEST_F(V2CurveEditorTest, ADragFromAPointMovesItByThePointersDisplacement) {
    press({145, 70}); // 5 units beside point 3 at (150, 75)
    drag({145, 72});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(75, 75)) << "within the drag distance";
    drag({145, 90});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(75, 95)) << "moved by (0, 20) units, not to the pointer";
    drag({145, 72});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(75, 77)) << "once dragging, every move counts";
    release({145, 72});
    EXPECT_EQ(delegate.curves, 3) << "one report a move, and the curve the drag ends on, settled, at the release";

    // Beyond the box during the drag, back on its edge at the release.
    press({150, 77});
    drag({260, 130});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(99.99, 130)) << "kept before the last point, free in height";
    EXPECT_EQ(editor.activePoint, editor.inputCurveValues[3]);
    release({260, 130});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(99.99, 100));
    // The end points keep their inputs, the white end too.
    press({0, 0});
    drag({80, 30});
    release({80, 30});
    EXPECT_EQ(editor.inputCurveValues[0], QPointF(0, 30));
    press({200, 100});
    drag({120, -40});
    release({120, -40});
    EXPECT_EQ(editor.inputCurveValues[4], QPointF(100, 0));
    press({100, 50});
    drag({10, 50});
    EXPECT_EQ(editor.inputCurveValues[2], QPointF(25.01, 50)) << "kept after the point before it";
    release({10, 50});

    // A press beside the points chooses one but holds none: a drag from
    // there moves nothing.
    const auto before = editor.inputCurveValues;
    delegate = {};
    press({60, 20});
    drag({60, 80});
    release({60, 80});
    EXPECT_EQ(editor.inputCurveValues, before);
    EXPECT_EQ(delegate.curves, 0);
}

// A drag ended by anything but the release ends as the release at the
// pointer's last place would (the focus lost, the editor hidden): a point
// dragged out of the box goes back on its edge, never kept where only a drag
// in progress may put it; one inside stays. Escape calls the drag off: the
// point goes back where it was pressed and the key goes no further. What
// follows the end moves nothing.
TEST_F(V2CurveEditorTest, ADragEndedWithoutTheReleaseEndsAsTheReleaseThere) {
    for (const QPointF to : {QPointF(100, 115.3), QPointF(100, 70)}) {
        for (const auto ending : uitest::pressEndings) {
            const bool escape = ending == uitest::PressEnding::escape;
            const QPointF released = escape ? QPointF(50, 50) : QPointF(50, std::min(to.y(), 100.0));
            SCOPED_TRACE(testing::Message() << uitest::nameOf(ending) << " at " << to.y());
            editor.show();
            editor.startFrom({});
            delegate = {};
            press({100, 50});
            drag(to);
            EXPECT_EQ(editor.inputCurveValues[2], QPointF(50, to.y())) << "free in height while dragged";
            EXPECT_FALSE(uitest::endPressWithout(&editor, ending)) << "Escape goes no further";
            EXPECT_EQ(editor.inputCurveValues[2], released);
            EXPECT_EQ(delegate.points.back(), released) << "the fields show where it went";
            EXPECT_LE(editor.outputCurveValues[128], 100);
            drag({20, 20});
            release({20, 20});
            EXPECT_EQ(editor.inputCurveValues[2], released) << "what follows the end moves nothing";
        }
    }
}

// Points that swing up and down, leave the box or share an x still give a
// curve inside 0 ... 100 that never falls: the curve through a moved point
// neither overshoots nor turns back.
TEST_F(V2CurveEditorTest, EveryCurveStaysInTheBoxAndNeverFalls) {
    const std::vector<QVector<QPointF>> pointSets{
        {{0, 0}, {25, 95}, {50, 5}, {75, 95}, {100, 100}},
        {{38.68, 30}, {12, 10}, {50, 48}, {80, 80}, {100, 100}},
        {{0, 0}, {50, 40}, {50, 50}, {75, 75}, {100, 100}},
        {{0, -20}, {25, 25}, {50, 33}, {125, 130}, {100, 100}},
        {{0, 0}, {100, 100}},
    };
    for (std::size_t set = 0; set < pointSets.size(); ++set) {
        editor.inputCurveValues = pointSets[set];
        const auto curve = editor.computeOutputCurve().value();
        ASSERT_EQ(curve.size(), 256u);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_GE(curve[i], i == 0 ? 0.0 : curve[i - 1]) << "point set " << set << " at " << i;
            EXPECT_LE(curve[i], 100) << "point set " << set << " at " << i;
        }
    }
    // A moved middle point is passed through, with no swing beyond it.
    editor.setControlPoints({{0, 0}, {25, 25}, {50, 33}, {75, 75}, {100, 100}});
    EXPECT_DOUBLE_EQ(*editor.curveValue(50), 33);
    EXPECT_GT(editor.outputCurveValues[240], 90);
    EXPECT_LT(editor.outputCurveValues[240], 100);
}

TEST_F(V2CurveEditorTest, KeysStepThroughAndNudgeThePointsButDeleteNothing) {
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int current;
        QPointF point; // of the current point afterwards, percent
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, -1, {}},         {Qt::Key_Tab, Qt::NoModifier, 0, {0, 0}},
        {Qt::Key_Right, Qt::NoModifier, 0, {0, 0}},      {Qt::Key_Down, Qt::NoModifier, 0, {0, 0}},
        {Qt::Key_Tab, Qt::NoModifier, 1, {25, 25}},      {Qt::Key_Right, Qt::NoModifier, 1, {25.5, 25}},
        {Qt::Key_Up, Qt::ShiftModifier, 1, {25.5, 35}},  {Qt::Key_Left, Qt::ShiftModifier, 1, {20.5, 35}},
        {Qt::Key_Down, Qt::NoModifier, 1, {20.5, 34}},   {Qt::Key_Backspace, Qt::NoModifier, 1, {20.5, 34}},
        {Qt::Key_Escape, Qt::NoModifier, 1, {20.5, 34}}, {Qt::Key_Return, Qt::NoModifier, 1, {20.5, 34}},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, {0, 0}}, {Qt::Key_Tab, Qt::NoModifier, 1, {20.5, 34}},
        {Qt::Key_Tab, Qt::NoModifier, 2, {50, 50}},      {Qt::Key_Tab, Qt::NoModifier, 3, {75, 75}},
        {Qt::Key_Tab, Qt::NoModifier, 4, {100, 100}},    {Qt::Key_Up, Qt::ShiftModifier, 4, {100, 100}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        uitest::key(&editor, step.key, step.modifiers);
        EXPECT_EQ(editor.currentIndex, step.current);
        EXPECT_EQ(editor.inputCurveValues.size(), 5);
        if (step.current >= 0) {
            EXPECT_EQ(editor.inputCurveValues[step.current], step.point);
        }
    }
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 0}, {20.5, 34}, {50, 50}, {75, 75}, {100, 100}}))
        << "no key moved a point it had not chosen, nor out of the box";
}

TEST_F(V2CurveEditorTest, MovingAPointPastTheListMovesNothing) {
    const auto before = editor.inputCurveValues;
    editor.movePoint(7, 10, 20);
    editor.movePoint(-1, 10, 20);
    EXPECT_EQ(editor.inputCurveValues, before);
    EXPECT_TRUE(delegate.points.empty());
    EXPECT_EQ(delegate.curves, 0);
    // With no points at all a move changes nothing.
    editor.inputCurveValues.clear();
    editor.movePoint(0, 10, 20);
    EXPECT_TRUE(editor.inputCurveValues.isEmpty());
}

TEST_F(V2CurveEditorTest, TheDrawnCurveRisesAlongTheDiagonal) {
    editor.resize(200, 200);
    const QImage image = uitest::render(&editor);
    auto dark = [&](int x, int yUp) { return qGray(image.pixel(x, image.height() - 1 - yUp)) < 100; };
    EXPECT_TRUE(dark(30, 30));
    EXPECT_TRUE(dark(170, 170));
    EXPECT_FALSE(dark(30, 170));
    EXPECT_FALSE(dark(170, 30));
}

} // namespace
} // namespace appui
