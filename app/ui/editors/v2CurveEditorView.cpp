#include "app/ui/editors/v2CurveEditorView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/curves/math/MonotoneFit.h"
#include "app/curves/math/Resampling.h"
#include "app/ui/editors/ManualCurveEditorDelegate.h"

namespace appui {

v2CurveEditorView::v2CurveEditorView(QWidget* parent) : PointEditorView(parent), scale(curves::linspace(256, 0, 100)) {}

QVector<QPointF> v2CurveEditorView::straightPercentPoints() {
    return {{0, 0}, {25, 25}, {50, 50}, {75, 75}, {100, 100}};
}

void v2CurveEditorView::startFrom(const QVector<QPointF>& percentPoints) {
    startPercent_ = percentPoints.isEmpty() ? straightPercentPoints() : percentPoints;
    inputCurveValues.clear();
    currentIndex = noPoint;
    activePoint = {0, 0};
    pointsEdited_ = false;
    dragged_ = false;
    update();
}

void v2CurveEditorView::setControlPoints(const QVector<QPointF>& points) {
    // Given in the view's units as it is now.
    keepPointsInTheBox();
    inputCurveValues = points;
    pointsEdited_ = true;
    update();
}

void v2CurveEditorView::resetToStraight() {
    startFrom(straightPercentPoints());
    pointsEdited_ = true;
}

QVector<QPointF> v2CurveEditorView::percentPoints() const {
    QVector<QPointF> percent;
    for (const QPointF& p : inputCurveValues) percent.push_back({p.x() / maxX() * 100, p.y() / maxY() * 100});
    return percent;
}

void v2CurveEditorView::reportPoint(QPointF point) {
    if (delegate != nullptr) delegate->pointDidChange(point.x(), point.y());
}

QPointF v2CurveEditorView::heldInPlace(int index, QPointF location) const {
    QPointF held = placeInOrder(inputCurveValues, index, location);
    if (index == 0) held.setX(0);
    if (index == inputCurveValues.size() - 1) held.setX(std::max(0.0, maxX()));
    return held;
}

QPointF v2CurveEditorView::insideBox(QPointF location) const {
    return {std::clamp(location.x(), 0.0, std::max(0.0, maxX())), std::clamp(location.y(), 0.0, std::max(0.0, maxY()))};
}

void v2CurveEditorView::movePoint(int index, double x, double y) {
    // A point that is not there is not moved in its stead.
    if (index < 0 || index >= inputCurveValues.size()) return;
    const QPointF held = heldInPlace(index, {x, y});
    if (held != inputCurveValues[index]) pointsEdited_ = true;
    inputCurveValues[index] = held;
    reportPoint(held);
}

bool v2CurveEditorView::moveCurrentPoint(QPointF location) {
    keepPointsInTheBox();
    if (!hasCurrentPoint()) return false;
    movePoint(currentIndex, location.x(), insideBox(location).y());
    activePoint = inputCurveValues[currentIndex];
    update();
    return true;
}

void v2CurveEditorView::updatePercentages() {
    xs.clear();
    ys.clear();
    for (auto it = inputCurveValues.crbegin(); it != inputCurveValues.crend(); ++it) {
        xs.push_back(it->x() / maxX() * 100);
        ys.push_back(it->y() / maxY() * 100);
    }
}

std::vector<std::pair<double, double>> v2CurveEditorView::percentPairs() const {
    std::vector<std::pair<double, double>> points;
    const std::size_t count = std::min(xs.size(), ys.size());
    for (std::size_t k = 0; k < count; ++k) points.emplace_back(xs[k], ys[k]);
    return points;
}

std::optional<double> v2CurveEditorView::curveValue(double x) const {
    const auto value = curves::monotoneCurveThrough(percentPairs(), {x}, 0, 100);
    if (value.empty()) return std::nullopt;
    return value.front();
}

std::optional<std::vector<double>> v2CurveEditorView::computeOutputCurve() const {
    auto curve = curves::monotoneCurveThrough(percentPairs(), scale, 0, 100);
    if (curve.empty()) return std::nullopt;
    return curve;
}

QVector<QPointF> v2CurveEditorView::pointsFromPercentages(const std::vector<double>& values) const {
    QVector<QPointF> points;
    const std::size_t count = std::min(values.size(), scale.size());
    for (std::size_t i = 0; i < count; ++i) points.push_back({scale[i] / 100 * maxX(), values[i] / 100 * maxY()});
    return points;
}

int v2CurveEditorView::chosenPoint(QPointF location) const {
    const QVector<int> hits = hitIndices(inputCurveValues, location);
    if (!hits.isEmpty()) return hits.back();
    // A press on the curve between two points, or anywhere else, takes the
    // inner point nearest it across: the end points are taken only by a hit,
    // so that a stray press never lands on the white or black end.
    const auto inner = inputCurveValues.size() - 2;
    if (inner <= 0) return noPoint;
    return pressedPointIndex(inputCurveValues.mid(1, inner), location) + 1;
}

void v2CurveEditorView::choosePoint(int index) {
    currentIndex = index;
    if (!hasCurrentPoint()) return;
    activePoint = inputCurveValues[currentIndex];
    reportPoint(activePoint);
}

void v2CurveEditorView::mouseDown(QPointF location, Qt::KeyboardModifiers) {
    dragged_ = false;
    keepPointsInTheBox();
    // Before the first drawing there are no points to take.
    if (inputCurveValues.isEmpty()) return;
    choosePoint(chosenPoint(location));
    update();
}

void v2CurveEditorView::mouseDragged(QPointF location) {
    if (!hasCurrentPoint()) return;
    dragged_ = true;
    movePoint(currentIndex, location.x(), location.y());
    activePoint = inputCurveValues[currentIndex];
    update();
}

void v2CurveEditorView::mouseUp(QPointF) {
    // A press and release without a drag leaves the point where it was; a
    // drag that left the box puts the point back on its nearest edge.
    if (!hasCurrentPoint() || !dragged_) return;
    dragged_ = false;
    moveCurrentPoint(insideBox(inputCurveValues[currentIndex]));
}

void v2CurveEditorView::keyDown(EditorKey key, bool shift) {
    const double step = nudgeStep(shift);
    QPointF nudge;
    switch (key) {
    case EditorKey::nextPoint:
    case EditorKey::previousPoint:
        if (inputCurveValues.isEmpty()) return;
        choosePoint(
            wrappedIndex(currentIndex, static_cast<int>(inputCurveValues.size()), key == EditorKey::previousPoint));
        return;
    case EditorKey::right: nudge = {step, 0}; break;
    case EditorKey::left: nudge = {-step, 0}; break;
    case EditorKey::up: nudge = {0, step}; break;
    case EditorKey::down: nudge = {0, -step}; break;
    case EditorKey::removePoint:
    case EditorKey::other: return;
    }
    // Nudged from where the point is, so the first key moves it by one step.
    if (hasCurrentPoint()) moveCurrentPoint(inputCurveValues[currentIndex] + nudge);
}

void v2CurveEditorView::resizeEvent(QResizeEvent* event) {
    PointEditorView::resizeEvent(event);
    keepPointsInTheBox();
}

void v2CurveEditorView::keepPointsInTheBox() {
    const QSizeF now(maxX(), maxY());
    if (now.isEmpty()) return;
    if (!inputCurveValues.isEmpty() && !placedIn_.isEmpty() && now != placedIn_) {
        const double sx = now.width() / placedIn_.width();
        const double sy = now.height() / placedIn_.height();
        for (int i = 0; i < inputCurveValues.size(); ++i)
            inputCurveValues[i] = heldInPlace(i, {inputCurveValues[i].x() * sx, inputCurveValues[i].y() * sy});
        activePoint = {activePoint.x() * sx, activePoint.y() * sy};
    }
    placedIn_ = now;
}

void v2CurveEditorView::drawRect(QPainter& painter) {
    drawEditor(painter);
    if (!hasCurrentPoint()) return;
    QPainterPath marker;
    marker.addEllipse(activePoint, 2.5, 2.5);
    painter.setPen(QPen(activeColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(marker);
}

void v2CurveEditorView::drawEditor(QPainter& painter) {
    keepPointsInTheBox();
    const double w = maxX();
    const double h = maxY();
    if (inputCurveValues.isEmpty()) {
        for (const QPointF& p : startPercent_) inputCurveValues.push_back({p.x() / 100 * w, p.y() / 100 * h});
        for (int i = 0; i < inputCurveValues.size(); ++i) inputCurveValues[i] = heldInPlace(i, inputCurveValues[i]);
    }
    drawFrameAndGrid(painter, w, h, {0.25, 0.5, 0.75}, gridColor, true);

    QPainterPath path;
    path.moveTo(inputCurveValues.front());
    updatePercentages();
    for (const QPointF& p : inputCurveValues) {
        path.moveTo(p);
        path.addEllipse(p, 2, 2);
    }
    if (auto curve = computeOutputCurve()) outputCurveValues = std::move(*curve);
    const QVector<QPointF> curvePoints = pointsFromPercentages(outputCurveValues);
    if (!curvePoints.isEmpty()) {
        path.moveTo(curvePoints.front());
        for (const QPointF& p : curvePoints) path.lineTo(p);
    }
    // Only a curve the user changed is reported: a drawing of the target in
    // force, however often, leaves it in force as it is.
    if (pointsEdited_ && delegate != nullptr) {
        pointsEdited_ = false;
        delegate->curveDidChange();
    }

    painter.setPen(QPen(lineColor, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace appui
