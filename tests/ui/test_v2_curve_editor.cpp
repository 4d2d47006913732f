#include <gtest/gtest.h>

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

TEST_F(V2CurveEditorTest, FirstDrawingMakesFiveDiagonalPointsAndTheIdentityCurve) {
    EXPECT_TRUE(editor.inputCurveValues.isEmpty());
    draw();
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 0}, {50, 25}, {100, 50}, {150, 75}, {200, 100}}));
    EXPECT_EQ(editor.xs, (std::vector<double>{100, 75, 50, 25, 0})) << "percentages run from the last point";
    ASSERT_EQ(editor.outputCurveValues.size(), 256u);
    EXPECT_EQ(editor.outputCurveValues, editor.scale) << "exactly the identity, as no manual target";
    EXPECT_EQ(editor.currentIndex, v2CurveEditorView::noPoint);
    draw();
    EXPECT_EQ(delegate.curves, 0) << "drawing what was shown reports nothing, however often";
}

TEST_F(V2CurveEditorTest, StartsFromTheTargetItIsGivenAndReportsOnlyEdits) {
    editor.startFrom({{0, 10}, {30, 20}, {50, 50}, {70, 80}, {100, 90}});
    draw();
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 10}, {60, 20}, {100, 50}, {140, 80}, {200, 90}}));
    EXPECT_DOUBLE_EQ(editor.outputCurveValues.front(), 10);
    EXPECT_EQ(delegate.curves, 0);
    uitest::key(&editor, Qt::Key_Up);
    draw();
    EXPECT_EQ(delegate.curves, 0) << "a key with no point chosen moves nothing";
    uitest::key(&editor, Qt::Key_Tab);
    uitest::key(&editor, Qt::Key_Up);
    draw();
    EXPECT_EQ(editor.inputCurveValues[0], QPointF(0, 11));
    EXPECT_EQ(delegate.curves, 1);
    editor.resize(400, 200);
    draw();
    EXPECT_EQ(delegate.curves, 1) << "a new size is no edit";
    EXPECT_EQ(editor.inputCurveValues[4], QPointF(400, 180)) << "the points keep their place in the box";
}

// A press takes the last point within ten units, or else the inner point
// nearest it across, moving none; the ends are taken only by a hit.
TEST_F(V2CurveEditorTest, APressChoosesAPointAndMovesNone) {
    struct Case {
        QPointF click;
        int chosen;
    };
    const Case cases[] = {{{105, 45}, 2}, {{150, 75}, 3}, {{140.1, 84.9}, 3}, {{160, 75}, 3}, {{120, 10}, 2},
                          {{5, 5}, 0},    {{20, 60}, 1},  {{198, 60}, 3},     {{195, 95}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.click.x() << "," << c.click.y());
        editor.startFrom({});
        draw();
        const auto before = editor.inputCurveValues;
        delegate = {};
        press(c.click);
        EXPECT_EQ(editor.currentIndex, c.chosen);
        ASSERT_FALSE(delegate.points.empty());
        EXPECT_EQ(delegate.points.back(), before[c.chosen]) << "the chosen point is reported where it is";
        EXPECT_EQ(editor.activePoint, before[c.chosen]);
        release(c.click);
        draw();
        EXPECT_EQ(editor.inputCurveValues, before);
        EXPECT_EQ(delegate.curves, 0);
    }
}

TEST_F(V2CurveEditorTest, DragsHoldTheInputsAndTheReleaseSnapsToTheNearestEdge) {
    draw();
    press({150, 75});
    drag({260, 130});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(199.99, 130)) << "kept before the last point, free in height";
    EXPECT_EQ(editor.activePoint, editor.inputCurveValues[3]);
    release({260, 130});
    EXPECT_EQ(editor.inputCurveValues[3], QPointF(199.99, 100));
    // The end points keep their inputs, the white end too.
    press({0, 0});
    drag({80, 30});
    release({80, 30});
    EXPECT_EQ(editor.inputCurveValues[0], QPointF(0, 30));
    press({200, 100});
    drag({120, -40});
    release({120, -40});
    EXPECT_EQ(editor.inputCurveValues[4], QPointF(200, 0));
    press({100, 50});
    drag({10, 50});
    EXPECT_EQ(editor.inputCurveValues[2], QPointF(50.01, 50)) << "kept after the point before it";
    release({10, 50});
}

// Points that swing up and down, leave the box or share an x still give a
// curve inside 0 ... 100 that never falls: the curve through a moved point
// neither overshoots nor turns back.
TEST_F(V2CurveEditorTest, EveryCurveStaysInTheBoxAndNeverFalls) {
    draw();
    const std::vector<QVector<QPointF>> pointSets{
        {{0, 0}, {50, 95}, {100, 5}, {150, 95}, {200, 100}},
        {{77.36, 30}, {24, 10}, {100, 48}, {160, 80}, {200, 100}},
        {{0, 0}, {100, 40}, {100, 50}, {150, 75}, {200, 100}},
        {{0, -20}, {50, 25}, {100, 33}, {250, 130}, {200, 100}},
        {{0, 0}, {200, 100}},
    };
    for (std::size_t set = 0; set < pointSets.size(); ++set) {
        editor.inputCurveValues = pointSets[set];
        draw();
        const auto& curve = editor.outputCurveValues;
        ASSERT_EQ(curve.size(), 256u);
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_GE(curve[i], i == 0 ? 0.0 : curve[i - 1]) << "point set " << set << " at " << i;
            EXPECT_LE(curve[i], 100) << "point set " << set << " at " << i;
        }
    }
    // A moved middle point is passed through, with no swing beyond it.
    editor.inputCurveValues = {{0, 0}, {50, 25}, {100, 33}, {150, 75}, {200, 100}};
    draw();
    EXPECT_DOUBLE_EQ(*editor.curveValue(50), 33);
    EXPECT_GT(editor.outputCurveValues[240], 90);
    EXPECT_LT(editor.outputCurveValues[240], 100);
}

TEST_F(V2CurveEditorTest, KeysStepThroughAndNudgeThePointsButDeleteNothing) {
    draw();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int current;
        QPointF point; // of the current point afterwards
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, -1, {}},         {Qt::Key_Tab, Qt::NoModifier, 0, {0, 0}},
        {Qt::Key_Right, Qt::NoModifier, 0, {0, 0}},      {Qt::Key_Down, Qt::NoModifier, 0, {0, 0}},
        {Qt::Key_Tab, Qt::NoModifier, 1, {50, 25}},      {Qt::Key_Right, Qt::NoModifier, 1, {51, 25}},
        {Qt::Key_Up, Qt::ShiftModifier, 1, {51, 35}},    {Qt::Key_Left, Qt::ShiftModifier, 1, {41, 35}},
        {Qt::Key_Down, Qt::NoModifier, 1, {41, 34}},     {Qt::Key_Backspace, Qt::NoModifier, 1, {41, 34}},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, {0, 0}}, {Qt::Key_Backtab, Qt::ShiftModifier, 4, {200, 100}},
        {Qt::Key_Up, Qt::ShiftModifier, 4, {200, 100}},  {Qt::Key_Tab, Qt::NoModifier, 0, {0, 0}},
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
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 0}, {41, 34}, {100, 50}, {150, 75}, {200, 100}}))
        << "no key moved a point it had not chosen, nor out of the box";
}

TEST_F(V2CurveEditorTest, MovingAPointPastTheListMovesNothing) {
    draw();
    delegate = {};
    const auto before = editor.inputCurveValues;
    editor.movePoint(7, 10, 20);
    editor.movePoint(-1, 10, 20);
    EXPECT_EQ(editor.inputCurveValues, before);
    EXPECT_TRUE(delegate.points.empty());
    // With no points at all (after a reset) a move changes nothing.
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
