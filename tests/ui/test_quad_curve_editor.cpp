#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

#include "app/ui/editors/QuadCurveEditorView.h"
#include "tests/ui/ui_test_support.h"

namespace appui {
namespace {

using uitest::fromYUp;

// 255 x 257 view units: one unit across is an input level, one up is 255 of
// the channel's 65535. The cases give places in view units; the editor keeps
// its points in channel units, which `channel` gives for them.
class QuadCurveEditorTest : public ::testing::Test {
protected:
    void SetUp() override { editor.resize(255, 257); }
    void press(QPointF at) { uitest::press(&editor, fromYUp(&editor, at)); }
    void drag(QPointF to) { uitest::drag(&editor, fromYUp(&editor, to)); }
    void release(QPointF at) { uitest::release(&editor, fromYUp(&editor, at)); }

    static QPointF channel(QPointF view) { return {view.x(), view.y() * 255}; }
    static QVector<QPointF> channel(const QVector<QPointF>& view) {
        QVector<QPointF> points;
        for (const QPointF& p : view) points.push_back(channel(p));
        return points;
    }

    QuadCurveEditorView editor;
};

TEST_F(QuadCurveEditorTest, APressTakesTheLastPointWithinTenOrElseTheNearestAcross) {
    struct Case {
        const char* name;
        QVector<QPointF> points;
        QPointF click;
        int selected;
        QPointF active;
    };
    const QVector<QPointF> three{{0, 0}, {100, 100}, {255, 200}};
    const Case cases[] = {
        {"9.9 away", three, {109.9, 90.1}, 1, {100, 100}},
        {"10 away in x", three, {110, 100}, 1, {100, 100}},
        {"10 away in y", three, {100, 110}, 1, {100, 100}},
        {"two within reach", {{0, 0}, {100, 100}, {108, 104}, {255, 200}}, {104, 100}, 2, {108, 104}},
        // Not the first point, as it once was: dragged, it crossed the others.
        {"on the curve between two points", three, {180, 150}, 2, {255, 200}},
        {"near the start", three, {30, 60}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.inputCurveValues = channel(c.points);
        editor.editingCurrentPoint = 2;
        editor.activePoint = {0, 0};
        press(c.click);
        EXPECT_EQ(editor.editingCurrentPoint, c.selected);
        EXPECT_EQ(editor.activePoint, channel(c.active));
    }
}

TEST_F(QuadCurveEditorTest, DraggingMovesThePointAndDroppingItOutsideRemovesIt) {
    editor.inputCurveValues = channel({{0, 0}, {100, 100}, {255, 200}});
    // A click on the point whose hand moved a few pixels is no drag.
    press({100, 100});
    drag({103, 101});
    release({104, 100});
    EXPECT_EQ(editor.inputCurveValues, channel({{0, 0}, {100, 100}, {255, 200}}));
    press({100, 100});
    drag({120, 150});
    EXPECT_EQ(editor.inputCurveValues[1], channel({120, 150}));
    release({120, 150});
    EXPECT_EQ(editor.inputCurveValues[1], channel({120, 150}));
    press({120, 150});
    drag({120, 260});
    release({120, 260});
    EXPECT_EQ(editor.inputCurveValues, channel({{0, 0}, {255, 200}}));
    EXPECT_EQ(editor.activePoint, channel({255, 200}));
    // A release outside with no drag before it removes nothing.
    editor.editingCurrentPoint = 5;
    release({-3, 10});
    EXPECT_EQ(editor.inputCurveValues.size(), 2);
    EXPECT_EQ(editor.activePoint, channel({255, 200}));
}

// A drag ended by anything but the release (the focus lost, the editor
// hidden) ends as the release at the pointer's last place: inside the view
// the point stays where it was dragged, outside it the point goes. Escape
// calls the drag off: the points as the press found them, and the key goes
// no further. The moves and the release that follow move nothing.
TEST_F(QuadCurveEditorTest, ADragEndedWithoutTheReleaseEndsAsTheReleaseThere) {
    const QVector<QPointF> three = channel({{0, 0}, {100, 100}, {255, 200}});
    for (const QPointF to : {QPointF(120, 150), QPointF(120, 280)}) {
        const QVector<QPointF> released =
            to.y() < 257 ? channel({{0, 0}, {120, 150}, {255, 200}}) : channel({{0, 0}, {255, 200}});
        editor.inputCurveValues = three;
        press({100, 100});
        drag(to);
        release(to);
        ASSERT_EQ(editor.inputCurveValues, released);
        for (const auto ending : uitest::pressEndings) {
            SCOPED_TRACE(testing::Message() << uitest::nameOf(ending) << " at " << to.y());
            editor.show();
            editor.inputCurveValues = three;
            press({100, 100});
            drag({110, 120});
            drag(to);
            EXPECT_FALSE(uitest::endPressWithout(&editor, ending)) << "Escape goes no further";
            const auto ended = ending == uitest::PressEnding::escape ? three : released;
            EXPECT_EQ(editor.inputCurveValues, ended);
            drag({30, 40});
            release({30, 40});
            EXPECT_EQ(editor.inputCurveValues, ended) << "what follows the end moves nothing";
        }
    }
}

TEST_F(QuadCurveEditorTest, ADragKeepsThePointsInXOrderAndTheEndsAtTheEdges) {
    const QVector<QPointF> four{{0, 10}, {100, 100}, {150, 120}, {255, 200}};
    struct Case {
        const char* name;
        QPointF press;
        QPointF to;
        QVector<QPointF> points;
    };
    const Case cases[] = {
        {"within its neighbours", {150, 120}, {140, 160}, {{0, 10}, {100, 100}, {140, 160}, {255, 200}}},
        {"past the one before", {150, 120}, {50, 160}, {{0, 10}, {100, 100}, {100.01, 160}, {255, 200}}},
        {"past the one after", {100, 100}, {200, 90}, {{0, 10}, {149.99, 90}, {150, 120}, {255, 200}}},
        {"the start, sideways and up", {0, 10}, {60, 50}, {{0, 50}, {100, 100}, {150, 120}, {255, 200}}},
        {"the end, sideways and down", {255, 200}, {120, 150}, {{0, 10}, {100, 100}, {150, 120}, {255, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.inputCurveValues = channel(four);
        press(c.press);
        drag(c.to);
        release(c.to);
        ASSERT_EQ(editor.inputCurveValues.size(), c.points.size());
        for (int i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(editor.inputCurveValues[i].x(), c.points[i].x(), 1e-9) << i;
            EXPECT_NEAR(editor.inputCurveValues[i].y(), channel(c.points[i]).y(), 1e-9) << i;
        }
    }
}

TEST_F(QuadCurveEditorTest, ARightClickAddsAPointInXOrderKeepingTheOlderOneAtTheSameX) {
    editor.inputCurveValues = channel({{0, 0}, {255, 200}});
    uitest::click(&editor, fromYUp(&editor, {60, 40}), Qt::RightButton);
    EXPECT_EQ(editor.inputCurveValues, channel({{0, 0}, {60, 40}, {255, 200}}));
    for (const QPointF at : {QPointF(60, 90), QPointF(-4, 40), QPointF(259, 40)}) // beside the view: no new end
        uitest::click(&editor, fromYUp(&editor, at), Qt::RightButton);
    EXPECT_EQ(editor.inputCurveValues, channel({{0, 0}, {60, 40}, {255, 200}}));
}

TEST_F(QuadCurveEditorTest, KeysSelectNudgeAndDeletePoints) {
    // A nudge moves the point a view unit (ten with Shift): an input level
    // across, 255 of the channel up.
    editor.inputCurveValues = channel({{0, 0}, {100, 80}, {255, 200}});
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int selected;
        QVector<QPointF> points;
    };
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, 1, {{0, 0}, {100, 80}, {255, 200}}},
        {Qt::Key_Tab, Qt::NoModifier, 2, {{0, 0}, {100, 80}, {255, 200}}},
        // Past the last point Tab moves the focus on, choosing nothing.
        {Qt::Key_Tab, Qt::NoModifier, 2, {{0, 0}, {100, 80}, {255, 200}}},
        {Qt::Key_Backtab, Qt::ShiftModifier, 1, {{0, 0}, {100, 80}, {255, 200}}},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, {{0, 0}, {100, 80}, {255, 200}}},
        {Qt::Key_Tab, Qt::NoModifier, 1, {{0, 0}, {100, 80}, {255, 200}}},
        {Qt::Key_Right, Qt::ShiftModifier, 1, {{0, 0}, {110, 80}, {255, 200}}},
        {Qt::Key_Up, Qt::NoModifier, 1, {{0, 0}, {110, 81}, {255, 200}}},
        {Qt::Key_Down, Qt::ShiftModifier, 1, {{0, 0}, {110, 71}, {255, 200}}},
        {Qt::Key_Left, Qt::NoModifier, 1, {{0, 0}, {109, 71}, {255, 200}}},
        {Qt::Key_Delete, Qt::NoModifier, 1, {{0, 0}, {255, 200}}},
        // The end point stays: Delete and Backspace remove only inner points.
        {Qt::Key_Backspace, Qt::NoModifier, 1, {{0, 0}, {255, 200}}},
    };
    for (const auto& step : steps) {
        uitest::key(&editor, step.key, step.modifiers);
        EXPECT_EQ(editor.editingCurrentPoint, step.selected) << step.key;
        EXPECT_EQ(editor.inputCurveValues, channel(step.points)) << step.key;
    }
    // A nudge stops at full ink; an end point keeps its x.
    editor.inputCurveValues = {{0, 0}, {255, 65535}};
    editor.editingCurrentPoint = 0;
    uitest::key(&editor, Qt::Key_Tab);
    uitest::key(&editor, Qt::Key_Right, Qt::ShiftModifier);
    uitest::key(&editor, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(editor.inputCurveValues[1], QPointF(255, 65535));
}

TEST_F(QuadCurveEditorTest, AnEmptyListOrAnIndexPastItIsHandledSafely) {
    editor.inputCurveValues.clear();
    for (int key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace}) uitest::key(&editor, key);
    editor.smoothPoints();
    EXPECT_TRUE(editor.inputCurveValues.isEmpty());
    EXPECT_FALSE(uitest::render(&editor).isNull());
    editor.setPoint(0, 30, 40);
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{30, 40}})) << "a point set on an empty list is appended";

    editor.inputCurveValues = {{0, 0}, {255, 200}};
    editor.editingCurrentPoint = 4;
    uitest::key(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.inputCurveValues.size(), 2);
    editor.setPoint(4, 10, 20);
    EXPECT_EQ(editor.inputCurveValues[0], QPointF(10, 20)) << "past the end point 0 moves";
    editor.inputCurveValues = editor.loadQuadCurve(std::vector<double>(256, 9)).first + QVector<QPointF>{{0, 0}};
    EXPECT_EQ(editor.editedChannel(), std::vector<double>(256, 9)) << "points out of order: the channel as loaded";
}

// The channel is loaded, kept and handed back in its own units, whatever the
// view's size: a resize before or after an edit changes nothing in it.
TEST_F(QuadCurveEditorTest, LoadingAChannelGivesTwentyThreePointsAndTheStepPointsInChannelUnits) {
    std::vector<double> curve(256);
    for (std::size_t i = 0; i < 256; ++i) curve[i] = static_cast<double>(i) * 200;
    for (const QSize size : {QSize(255, 257), QSize(1188, 600), QSize(57, 30)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        editor.resize(size);
        const auto [points, width] = editor.loadQuadCurve(curve);
        EXPECT_EQ(width, 255);
        ASSERT_EQ(points.size(), 23);
        for (int i = 0; i <= 21; ++i) EXPECT_EQ(points[i], QPointF(12.0 * i, 2400.0 * i)) << i;
        EXPECT_EQ(points.back(), QPointF(255, 51000));
        EXPECT_EQ(editor.step25Point, QPointF(63.75, 12600));
        EXPECT_EQ(editor.step50Point, QPointF(127.5, 25400));
        EXPECT_EQ(editor.step75Point, QPointF(191.25, 38200));
        editor.inputCurveValues = points;
    }

    // An edit, then the view twice its size, large, back and small.
    editor.resize(255, 257);
    press({132, 132 * 200.0 / 255});
    drag({132, 132 * 200.0 / 255 + 20});
    release({132, 132 * 200.0 / 255 + 20});
    const QVector<QPointF> edited = editor.inputCurveValues;
    ASSERT_EQ(edited[11], QPointF(132, 26400 + 20 * 255));
    for (const QSize size : {QSize(510, 514), QSize(1900, 1400), QSize(255, 257), QSize(40, 25)}) {
        editor.resize(size);
        uitest::render(&editor);
    }
    EXPECT_EQ(editor.inputCurveValues, edited);
    editor.updateOutputCurve();
    ASSERT_EQ(editor.outputCurveXs.size(), 23u);
    EXPECT_EQ(editor.outputCurveXs[1], 12);
    EXPECT_EQ(editor.outputCurveYs[1], 2400);
    EXPECT_EQ(editor.outputCurveXs[11], 132);
    EXPECT_EQ(editor.outputCurveYs[11], 26400 + 20 * 255);
    EXPECT_EQ(editor.outputCurveYs.back(), 51000);
}

TEST_F(QuadCurveEditorTest, WholeCurveEditsReplaceThePoints) {
    editor.zeroCurve();
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 0}, {255, 0}}));

    editor.step50Point = {127.5, 80};
    editor.fillToStepPoint(editor.step50Point);
    ASSERT_EQ(editor.inputCurveValues.size(), 11);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(editor.inputCurveValues[k], QPointF(k * 25.5, 80));

    editor.inputCurveValues = {{0, 0}, {50, 40}, {100, 80}, {150, 120}, {200, 160}, {250, 190}};
    editor.smoothPoints();
    EXPECT_EQ(editor.inputCurveValues, (QVector<QPointF>{{0, 0}, {100, 80}, {200, 160}, {255, 190}}))
        << "every second inner point, the last kept and pulled to the right edge";

    // Pressed again and again, on an odd and an even count of points: the ends stay as they are.
    std::vector<double> ramp(256);
    std::iota(ramp.begin(), ramp.end(), 300.0);
    for (const int count : {23, 22}) {
        editor.inputCurveValues = editor.loadQuadCurve(ramp).first.mid(0, count - 1) + QVector<QPointF>{{255, 555}};
        for (int presses = 1; presses <= 5; ++presses) {
            editor.smoothPoints();
            const QVector<QPointF>& points = editor.inputCurveValues;
            EXPECT_EQ(QVector<QPointF>({points.front(), points.back()}), (QVector<QPointF>{{0, 300}, {255, 555}}))
                << count << " points, pressed " << presses;
        }
    }
}

// A channel with a jump at input 1 and a fall at 197: a point dragged, nudged, added or removed changes it only
// between its neighbours (from, to), where it takes the edit (NaN: any value but the channel's); the view draws
// the channel as it is (black, or under the ring of the point chosen). After a whole-curve edit the channel it
// gives is the one measured from. The ring marks the point the keys act on, or none.
TEST_F(QuadCurveEditorTest, AnEditChangesTheChannelOnlyBetweenThePointsNeighbours) {
    std::vector<double> curve(256);
    for (std::size_t i = 1; i < 256; ++i) curve[i] = 7390 + 150.0 * i - (i >= 197 ? 3479 : 0);
    const auto at = [&](int input, double up = 0) { return QPointF(input, curve[input] / 255 + up); };
    const auto click = [&](QPointF to, auto button) { uitest::click(&editor, fromYUp(&editor, to), button); };
    const auto keysOn = [&](int input, auto... k) { click(at(input), Qt::LeftButton), (uitest::key(&editor, k), ...); };
    const auto dropOut = [&](int input, QPointF to) { press(at(input)), drag(to), release(to); };
    const int del = Qt::Key_Delete, back = Qt::Key_Backspace, up = Qt::Key_Up, right = Qt::Key_Right;
    std::vector<double> start;
    // A point chosen, then a whole-curve edit, then keys.
    const auto then = [&](int input, std::function<void()> whole, auto... k) {
        return [&, input, whole, k...] {
            keysOn(input), whole(), start = editor.editedChannel(), (uitest::key(&editor, k), ...);
        };
    };
    const auto fill = [&](QPointF QuadCurveEditorView::*step) {
        return [&, step] { editor.fillToStepPoint(editor.*step); };
    };
    const auto smooth = [&] { editor.smoothPoints(); };
    std::vector<std::tuple<std::function<void()>, int, int, int, double>> rows = {
        {[&] { press(at(72)), drag(at(72, 20)), release(at(72, 20)); }, 60, 72, 84, curve[72] + 5100},
        {[&] { click(at(180), Qt::LeftButton), uitest::key(&editor, Qt::Key_Up); }, 168, 180, 192, curve[180] + 255},
        {[&] { click(at(30, 20), Qt::RightButton); }, 24, 30, 36, curve[30] + 5100},
        {[&] { click(at(204), Qt::LeftButton), uitest::key(&editor, Qt::Key_Delete); }, 192, 204, 216, NAN},
        // The ends stay: Deletes from 216 walk on to the end and stop there; on an end, keys or a drop change nothing.
        {[&] { keysOn(216, del, del, del, del, del); }, 204, 255, 255, curve[255]},
        {[&] { keysOn(255, del), keysOn(255, back, del); }, 255, 255, 255, curve[255]},
        {[&] { keysOn(0, back), keysOn(0, del, back); }, 0, 0, 0, curve[0]},
        {[&] { dropOut(255, QPointF(275, 100)), dropOut(0, QPointF(-5, -40)); }, 0, 0, 0, curve[0]},
        // The end raised past the top stands at full ink.
        {[&] {
             keysOn(255);
             for (int i = 0; i < 10; ++i) uitest::key(&editor, up, Qt::ShiftModifier);
         },
         243, 255, 256, 65535},
        // Smoothing keeps the point chosen at an even index; with no point as loaded, the curve through them all moves.
        {then(120, smooth, up), -1, 120, 256, curve[120] + 255},
    };
    // The point at 120 chosen (between those at 108 and 132), a right-click beside it (a point added 20 up at that
    // input) or outside the view (none added), then a key: the key acts on 120, and Delete leaves the added point.
    const std::pair<QPointF, int> rightClicks[] = {{at(115, 20), 115}, {at(126, 20), 126}, {{66, 262}, 108},
                                                   {{30, -4}, 108},    {{-4, 40}, 108},    {{259, 40}, 108}};
    for (const auto& [place, kept] : rightClicks) {
        const auto on120 = [&, place](int k) {
            return [&, place, k] { keysOn(120), click(place, Qt::RightButton), uitest::key(&editor, k); };
        };
        const double keptValue = curve[kept] + (kept == 108 ? 0 : 5100);
        rows.insert(rows.end(), {{on120(up), 108, 120, 132, curve[120] + 255},
                                 {on120(right), 108, 121, 132, curve[120]},
                                 {on120(del), 108, kept, 132, keptValue}});
    }
    // A whole-curve edit that keeps no chosen point (180 gone) chooses none: a key then changes nothing, and the
    // start stays at input 0 with the edit's value.
    const std::pair<std::function<void()>, double> wholeEdits[] = {
        {[&] { editor.zeroCurve(); }, 0.0},
        {smooth, curve[0]},
        {fill(&QuadCurveEditorView::step25Point), curve[63]},
        {fill(&QuadCurveEditorView::step50Point), curve[127]},
        {fill(&QuadCurveEditorView::step75Point), curve[191]}};
    for (const auto& [whole, first] : wholeEdits)
        for (const int k : {up, right, del}) rows.push_back({then(180, whole, k), 0, 0, 0, first});
    int n = 0;
    for (const auto& [edit, from, input, to, value] : rows) {
        SCOPED_TRACE(testing::Message() << "row " << n++ << " at " << input);
        editor.replacePoints(editor.loadQuadCurve(curve).first);
        start = curve;
        edit();
        const std::vector<double> edited = editor.editedChannel();
        const double taken = edited.at(input);
        EXPECT_TRUE(std::isnan(value) ? std::fabs(taken - start[input]) > 1000 : std::fabs(taken - value) <= 1)
            << taken;
        const int chosen = editor.editingCurrentPoint;
        const bool isChosen = chosen >= 0 && chosen < editor.inputCurveValues.size();
        EXPECT_EQ(editor.activePoint, isChosen ? editor.inputCurveValues[chosen] : QPointF(0, 0)) << "the ring's point";
        EXPECT_EQ(editor.inputCurveValues.front().x(), 0);
        const QImage image = uitest::render(&editor);
        for (int i = 0; i < 256; ++i) {
            if (i > from && i < to) continue;
            EXPECT_EQ(edited[i], start[i]) << i;
            const int row = std::clamp(image.height() - static_cast<int>(std::lround(start[i] / 255)), 2, 254);
            const auto dark = [&](int y) { return QColor(image.pixel(std::min(i, 254), y)).red() < 100; };
            EXPECT_TRUE(dark(row - 2) || dark(row - 1) || dark(row) || dark(row + 1) || dark(row + 2)) << i;
        }
    }
}

TEST_F(QuadCurveEditorTest, DrawsTheCurveInItsColourOverTheOriginalInGrey) {
    editor.resize(255, 200);
    editor.inputCurveValues = {{0, 0}, {255, 65535}};
    editor.lineColor = Qt::red;
    editor.showOriginalCurve = true;
    editor.originalCurveValues = {{0, 65535}, {127, 65535 / 2.0}, {255, 0}};
    const QImage image = uitest::render(&editor);
    // The darkest pixel within two rows of a y-up point.
    const auto at = [&](int x, int yUp) {
        QColor darkest(Qt::white);
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c(image.pixel(x, image.height() - yUp + dy));
            if (c.lightness() < darkest.lightness()) darkest = c;
        }
        return darkest;
    };
    // The straight edited line rises; with two points it carries no dots.
    const QColor onLine = at(64, 50);
    EXPECT_GT(onLine.red(), 200);
    EXPECT_LT(onLine.green(), 80);
    const QColor original = at(64, 150); // 200 - 64 x 100 / 127
    EXPECT_LT(original.lightness(), 200) << "the original falls in grey";
    EXPECT_LT(std::abs(original.red() - original.green()), 10);
}

TEST_F(QuadCurveEditorTest, TheOriginalCurveIsHalfGrey) {
    editor.resize(255, 200);
    editor.inputCurveValues = {{0, 0}, {255, 0}};
    editor.showOriginalCurve = true;
    // Along the middle of pixel row 44 (200 - 155.5 - 0.5): one row covered
    // in full, away from the grid lines at 140 and 160.
    const double row = 155.5 / 200 * 65535;
    editor.originalCurveValues = {{0, row}, {127, row}, {255, row}};
    const QImage image = uitest::render(&editor);
    const QColor grey(image.pixel(64, 44));
    EXPECT_NEAR(grey.red(), 128, 2);
    EXPECT_NEAR(grey.green(), 128, 2);
    EXPECT_NEAR(grey.blue(), 128, 2);
}

} // namespace
} // namespace appui
