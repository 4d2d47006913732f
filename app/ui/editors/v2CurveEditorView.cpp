/*
 * Keeps control points in percent units (0 to 100 on both axes) and turns them into a 256-sample
 * output curve by a monotone fit read at the inputs held in `scale`. Every edit (a press, drag,
 * nudge or whole reset) goes through `heldInPlace`, which keeps a point in x order and pins the
 * ends to x 0 and 100. It then goes through `pointsChanged`, which refreshes the reversed
 * `xs`/`ys` copies, recomputes the curve, tells the delegate when the user made the change, and
 * redraws. The chosen point is reported to the delegate separately by `reportPoint`. Delete does
 * nothing here: points are never removed by a key.
 */
#include "app/ui/editors/v2CurveEditorView.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/curves/math/MonotoneFit.h"
#include "app/curves/math/Resampling.h"
#include "app/ui/editors/ManualCurveEditorDelegate.h"

namespace appui {

namespace {
// The curve through the points, read at each of `at`; nothing without points.
std::vector<double> curveThrough(const QVector<QPointF>& points, const std::vector<double>& at) {
    std::vector<std::pair<double, double>> pairs;
    for (const QPointF& p : points) pairs.emplace_back(p.x(), p.y());
    return curves::monotoneCurveThrough(std::move(pairs), at, 0, 100);
}
} // namespace

// `scale` is copied from the initial output curve, so both start as the same 256 evenly spaced
// inputs from 0 to 100 (0, 100/255, ..., 100).
v2CurveEditorView::v2CurveEditorView(QWidget* parent)
    : PointEditorView(QSizeF(100, 100), parent),
      outputCurveValues(curves::linspace(256, 0, 100)),
      scale(outputCurveValues) {
    // The straight points' curve is exactly the identity.
    for (auto it = inputCurveValues.crbegin(); it != inputCurveValues.crend(); ++it) {
        // Filled from last point to first, the same order `updatePercentages` uses.
        xs.push_back(it->x());
        ys.push_back(it->y());
    }
}

QVector<QPointF> v2CurveEditorView::straightPercentPoints() {
    return {{0, 0}, {25, 25}, {50, 50}, {75, 75}, {100, 100}};
}

// Each point is held against the list as already updated, so a point given out of order is clamped
// between its neighbours. The ends land on x 0 and 100: {10,5},{50,60},{90,95} becomes
// {0,5},{50,60},{100,95}.
void v2CurveEditorView::startFrom(const QVector<QPointF>& percentPoints) {
    inputCurveValues = percentPoints.isEmpty() ? straightPercentPoints() : percentPoints;
    for (int i = 0; i < inputCurveValues.size(); ++i) inputCurveValues[i] = heldInPlace(i, inputCurveValues[i]);
    currentIndex = noPoint;
    activePoint = {0, 0};
    letGo();
    // False: loading points by itself does not call the delegate's `curveDidChange`.
    pointsChanged(false);
}

void v2CurveEditorView::setControlPoints(const QVector<QPointF>& percentPoints) {
    startFrom(percentPoints);
    // Runs `pointsChanged` a second time, now reporting the new curve to the delegate.
    pointsChanged(true);
}

void v2CurveEditorView::resetToStraight() { setControlPoints(straightPercentPoints()); }

void v2CurveEditorView::pointsChanged(bool byTheUser) {
    updatePercentages();
    // When the fit gives nothing, the previous output curve stays.
    if (auto curve = computeOutputCurve()) outputCurveValues = std::move(*curve);
    if (byTheUser && delegate != nullptr) delegate->curveDidChange();
    update();
}

void v2CurveEditorView::reportPoint(QPointF point) {
    if (delegate != nullptr) delegate->pointDidChange(point.x(), point.y());
}

// Ends get a one-value range (0 or 100). With points at x 0, 25 and 50, index 1 gets (0, 50). On
// an empty list, index 0 gives {0, 0} because that check comes first.
std::pair<double, double> v2CurveEditorView::inputRange(int index) const {
    const int last = static_cast<int>(inputCurveValues.size()) - 1;
    if (index <= 0) return {0, 0};
    if (index >= last) return {100, 100};
    return {inputCurveValues[index - 1].x(), inputCurveValues[index + 1].x()};
}

QPointF v2CurveEditorView::heldInPlace(int index, QPointF percent) const {
    QPointF held = placeInOrder(inputCurveValues, index, percent);
    if (index == 0) held.setX(0);
    // With a single point, index 0 is also the last, so its x ends as 100.
    if (index == inputCurveValues.size() - 1) held.setX(100);
    return held;
}

void v2CurveEditorView::movePoint(int index, double x, double y) {
    // A point that is not there is not moved in its stead.
    if (index < 0 || index >= inputCurveValues.size()) return;
    const QPointF held = heldInPlace(index, {x, y});
    const bool moved = held != inputCurveValues[index];
    inputCurveValues[index] = held;
    if (index == currentIndex) activePoint = held;
    // Reported even when unchanged; the curve is only recomputed and announced when the place
    // differs.
    reportPoint(held);
    if (moved) pointsChanged(true);
}

bool v2CurveEditorView::moveCurrentPoint(QPointF percent) {
    if (!hasCurrentPoint()) return false;
    // Only y is brought within the box here; x is bounded by `heldInPlace`.
    movePoint(currentIndex, percent.x(), withinBox(percent).y());
    return true;
}

void v2CurveEditorView::updatePercentages() {
    xs.clear();
    ys.clear();
    for (auto it = inputCurveValues.crbegin(); it != inputCurveValues.crend(); ++it) {
        xs.push_back(it->x());
        ys.push_back(it->y());
    }
}

std::optional<double> v2CurveEditorView::curveValue(double x) const {
    const auto value = curveThrough(inputCurveValues, {x});
    if (value.empty()) return std::nullopt;
    return value.front();
}

std::optional<std::vector<double>> v2CurveEditorView::computeOutputCurve() const {
    auto curve = curveThrough(inputCurveValues, scale);
    if (curve.empty()) return std::nullopt;
    return curve;
}

QVector<QPointF> v2CurveEditorView::pointsFromPercentages(const std::vector<double>& values) const {
    QVector<QPointF> points;
    const std::size_t count = std::min(values.size(), scale.size());
    // Pairs each input in `scale` with its value, up to the shorter of the two, mapped to view
    // units.
    for (std::size_t i = 0; i < count; ++i) points.push_back(toView({scale[i], values[i]}));
    return points;
}

int v2CurveEditorView::nearestInnerPoint(const QVector<QPointF>& shown, QPointF location) {
    // The end points are taken only by a hit, so that a stray press never
    // lands on the white or black end.
    const auto inner = shown.size() - 2;
    if (inner <= 0) return noPoint;
    // Drops both ends before the search and adds 1 to map back. With 5 points, a sub-list index of
    // 0 to 2 becomes 1 to 3; with 2 points there is no inner point.
    return pressedPointIndex(shown.mid(1, inner), location) + 1;
}

void v2CurveEditorView::choosePoint(int index) {
    // Set even when invalid, so `noPoint` clears the choice, but `activePoint` then keeps its last
    // place.
    currentIndex = index;
    if (!hasCurrentPoint()) return;
    activePoint = inputCurveValues[currentIndex];
    reportPoint(activePoint);
}

void v2CurveEditorView::mouseDown(QPointF location, Qt::KeyboardModifiers) {
    letGo();
    // A press on a point (the last hit) takes hold of it; one beside the
    // points, on the curve between two of them or anywhere else, chooses the
    // inner point nearest it across without taking hold of it.
    const QVector<int> hits = pointsHit(inputCurveValues, location);
    if (hits.isEmpty()) {
        choosePoint(nearestInnerPoint(toView(inputCurveValues), location));
    } else {
        choosePoint(hits.back());
        holdForDrag(location, inputCurveValues[hits.back()]);
    }
    update();
}

void v2CurveEditorView::mouseDragged(QPointF location) {
    if (!hasCurrentPoint()) return;
    if (const auto to = draggedTo(location)) movePoint(currentIndex, to->x(), to->y());
}

void v2CurveEditorView::mouseUp(QPointF) {
    const bool dragged = dragging();
    letGo();
    if (!dragged || !hasCurrentPoint()) return;
    // A drag that left the box puts the point back on its nearest edge; one
    // that did not is reported all the same, as the curve it ends on.
    const QPointF released = inputCurveValues[currentIndex];
    // If this moves the point, `movePoint` announces the curve; if not, the next line does, so a
    // finished drag is announced exactly once.
    moveCurrentPoint(released);
    if (inputCurveValues[currentIndex] == released) pointsChanged(true);
}

void v2CurveEditorView::pointsPutBack() {
    pointsChanged(true);
    // Chosen again so that the restored place is reported to the delegate.
    if (hasCurrentPoint()) choosePoint(currentIndex);
}

void v2CurveEditorView::keyDown(EditorKey key, bool shift) {
    const int count = static_cast<int>(inputCurveValues.size());
    const double step = nudgeStep(shift);
    QPointF nudge;
    switch (key) {
    case EditorKey::nextPoint:
    case EditorKey::previousPoint:
        if (const auto next = walkPoints(currentIndex, count, key == EditorKey::previousPoint)) choosePoint(*next);
        return;
    case EditorKey::right: nudge = {step, 0}; break;
    case EditorKey::left: nudge = {-step, 0}; break;
    case EditorKey::up: nudge = {0, step}; break;
    case EditorKey::down: nudge = {0, -step}; break;
    // No point is removed by a key in this editor.
    case EditorKey::removePoint:
    case EditorKey::other: return;
    }
    // Nudged in view units from where the point is, so the first key moves
    // it by one step.
    if (hasCurrentPoint()) moveCurrentPoint(nudged(inputCurveValues[currentIndex], nudge));
}

void v2CurveEditorView::focusInEvent(QFocusEvent* event) {
    PointEditorView::focusInEvent(event);
    if (const auto first = pointOnEntering(event->reason(), static_cast<int>(inputCurveValues.size()))) {
        choosePoint(*first);
        update();
    }
}

void v2CurveEditorView::drawRect(QPainter& painter) {
    drawEditor(painter);
    // Drawn after the editor so the ring sits over the dots and curve.
    drawChosenRing(painter, inputCurveValues, currentIndex, activeColor);
}

void v2CurveEditorView::drawEditor(QPainter& painter) {
    drawFrameAndGrid(painter, maxX(), maxY(), {0.25, 0.5, 0.75}, gridColor, true);
    if (inputCurveValues.isEmpty()) return;
    QPainterPath path;
    path.moveTo(toView(inputCurveValues.front()));
    for (const QPointF& p : inputCurveValues) {
        // A `moveTo` before each dot keeps the circles from being joined by lines.
        path.moveTo(toView(p));
        path.addEllipse(toView(p), 2, 2);
    }
    // The output values are percents at the `scale` inputs, giving the 256-sample line drawn over
    // the dots.
    const QVector<QPointF> curvePoints = pointsFromPercentages(outputCurveValues);
    if (!curvePoints.isEmpty()) {
        path.moveTo(curvePoints.front());
        for (const QPointF& p : curvePoints) path.lineTo(p);
    }
    painter.setPen(QPen(lineColor, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace appui
