#include "app/ui/editors/QuadCurveEditorView.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

#include "Charts/drawing/NamedColors.h"
#include "app/curves/math/BezierCurve.h"

namespace appui {

QuadCurveEditorView::QuadCurveEditorView(QWidget* parent) : PointEditorView(QSizeF(lastInput, fullInk), parent) {}

void QuadCurveEditorView::setPoint(int index, double x, double y) {
    if (index >= 0 && index < inputCurveValues.size())
        inputCurveValues[index] = {x, y};
    else if (!inputCurveValues.isEmpty())
        inputCurveValues[0] = {x, y};
    else
        inputCurveValues.push_back({x, y});
    update();
}

void QuadCurveEditorView::addPoint(double x, double y) {
    QVector<QPointF> points = inputCurveValues;
    points.push_back({x, y});
    sortByX(points);
    removeRepeatedXs(points);
    replacePoints(points);
}

void QuadCurveEditorView::replacePoints(const QVector<QPointF>& points) {
    editingCurrentPoint = followedIndex(inputCurveValues, editingCurrentPoint, points);
    inputCurveValues = points;
    showChosenPoint();
}

void QuadCurveEditorView::showChosenPoint() {
    activePoint = hasChosenPoint() ? inputCurveValues[editingCurrentPoint] : QPointF(0, 0);
    update();
}

void QuadCurveEditorView::removeDuplicateXPoints() {
    removeRepeatedXs(inputCurveValues);
    update();
}

void QuadCurveEditorView::zeroCurve() { replacePoints({{0, 0}, {lastInput, 0}}); }

void QuadCurveEditorView::fillToStepPoint(QPointF stepPoint) {
    QVector<QPointF> points;
    for (int k = 0; k <= 10; ++k) points.push_back({k * lastInput / 10, stepPoint.y()});
    replacePoints(points);
}

void QuadCurveEditorView::smoothPoints() {
    if (inputCurveValues.isEmpty()) return;
    // The last point is the channel's end, its value the ink limit: it stays
    // as it is, whatever its index, so a smoothing never lowers the limit and
    // a second one thins the inner points again instead of the ends.
    QVector<QPointF> kept;
    for (int i = 0; i + 1 < inputCurveValues.size(); i += 2) kept.push_back(inputCurveValues[i]);
    kept.push_back(inputCurveValues.back());
    if (kept.size() > 1 && kept.back().x() < lastInput) kept.back().setX(lastInput);
    replacePoints(kept);
}

std::pair<QVector<QPointF>, double> QuadCurveEditorView::loadQuadCurve(const std::vector<double>& curve) {
    // A step point whose input the curve does not reach stays where it was.
    const auto stepAt = [&](std::size_t input, double fraction, QPointF& step) {
        if (input < curve.size()) step = {fraction * lastInput, curve[input]};
    };
    stepAt(63, 0.25, step25Point);
    stepAt(127, 0.5, step50Point);
    stepAt(191, 0.75, step75Point);
    QVector<QPointF> points;
    for (std::size_t input = 0; input < curve.size(); input += 12)
        points.push_back({static_cast<double>(input), curve[input]});
    if (!curve.empty()) points.push_back({lastInput, curve.back()});
    loadedChannel_ = curve;
    loadedPoints_ = points;
    return {points, lastInput};
}

bool QuadCurveEditorView::keepsLoadedValue(int k, double input) const {
    const QVector<QPointF>& points = inputCurveValues;
    if (loadedChannel_.size() != channelLength || input < points.front().x() || input > points.back().x()) return false;
    const auto loaded = loadedPoints_.indexOf(points[k]);
    if (input == points[k].x()) return loaded >= 0;
    return loaded >= 0 && loaded + 1 < loadedPoints_.size() && k + 1 < points.size() &&
           loadedPoints_[loaded + 1] == points[k + 1];
}

bool QuadCurveEditorView::pointsMakeACurve() const {
    if (inputCurveValues.size() < 2) return false;
    for (int i = 1; i < inputCurveValues.size(); ++i)
        if (!(inputCurveValues[i].x() > inputCurveValues[i - 1].x())) return false;
    return true;
}

std::vector<double> QuadCurveEditorView::editedChannel() const {
    // Points that make no curve hand back the channel as loaded, never the
    // flat line a spline read through them would give.
    if (!pointsMakeACurve()) return loadedChannel_.size() == channelLength ? loadedChannel_ : std::vector<double>{};
    std::vector<curves::point> points;
    for (const QPointF& p : inputCurveValues) points.push_back({p.x(), p.y()});
    const curves::SplineThroughPoints curve(points);
    std::vector<double> channel(channelLength);
    int k = 0;
    for (std::size_t i = 0; i < channelLength; ++i) {
        const auto input = static_cast<double>(i);
        while (k + 1 < inputCurveValues.size() && inputCurveValues[k + 1].x() <= input) ++k;
        if (keepsLoadedValue(k, input)) {
            channel[i] = loadedChannel_[i];
        } else {
            // A swing of the curve below no ink is softened to 0.66 of its depth.
            const double value = curve.valueAt(input);
            channel[i] = value < 0 ? value * 0.66 : value;
        }
    }
    return channel;
}

void QuadCurveEditorView::updateOutputCurve() {
    outputCurveXs.clear();
    outputCurveYs.clear();
    for (const QPointF& p : inputCurveValues) {
        outputCurveXs.push_back(p.x());
        outputCurveYs.push_back(p.y());
    }
}

bool QuadCurveEditorView::isEditedPointAnEnd() const {
    return editingCurrentPoint == 0 || editingCurrentPoint == inputCurveValues.size() - 1;
}

void QuadCurveEditorView::mouseDown(QPointF location, Qt::KeyboardModifiers) {
    letGo();
    editingCurrentPoint = pressedPointIndex(toView(inputCurveValues), location);
    showChosenPoint();
    // Only a press on a point can drag it; one beside the points chooses the
    // nearest across without taking hold of it.
    if (hasChosenPoint() && pointsHit({activePoint}, location).size() == 1) holdForDrag(location, activePoint);
}

void QuadCurveEditorView::moveEditedPoint(QPointF to) {
    // setPoint would move point 0 in the place of a point that is not there.
    if (!hasChosenPoint()) return;
    activePoint = placeInOrder(inputCurveValues, editingCurrentPoint, withinBox(to));
    setPoint(editingCurrentPoint, activePoint.x(), activePoint.y());
}

void QuadCurveEditorView::mouseDragged(QPointF location) {
    if (const auto to = draggedTo(location)) moveEditedPoint(*to);
}

void QuadCurveEditorView::mouseUp(QPointF location) {
    // A press that never became a drag moves and removes nothing.
    const auto to = draggedTo(location);
    const bool dragged = dragging();
    letGo();
    if (!dragged || !to) return;
    const bool outside = location.x() < 0 || location.x() > maxX() || location.y() < 0 || location.y() > maxY();
    if (!outside) {
        moveEditedPoint(*to);
    } else if (hasChosenPoint() && isEditedPointAnEnd()) {
        // An end point is not removed: dropped outside, it goes back, as
        // Escape would put it.
        inputCurveValues = pointsAtPress();
        pointsPutBack();
    } else {
        if (hasChosenPoint()) inputCurveValues.removeAt(editingCurrentPoint);
        showChosenPoint();
    }
}

void QuadCurveEditorView::pointsPutBack() { showChosenPoint(); }

void QuadCurveEditorView::rightMouseUp(QPointF location) {
    // A point left or right of the view would become an end in place of
    // the one at the edge; one above or below it would stand past full ink
    // or below none.
    if (location.x() < 0 || location.x() > maxX() || location.y() < 0 || location.y() > maxY()) return;
    const QPointF at = toUnits(location);
    addPoint(at.x(), at.y());
}

void QuadCurveEditorView::focusInEvent(QFocusEvent* event) {
    PointEditorView::focusInEvent(event);
    if (const auto first = pointOnEntering(event->reason(), static_cast<int>(inputCurveValues.size()))) {
        editingCurrentPoint = *first;
        showChosenPoint();
    }
}

void QuadCurveEditorView::keyDown(EditorKey key, bool shift) {
    const double step = nudgeStep(shift);
    QPointF nudge;
    switch (key) {
    case EditorKey::nextPoint:
    case EditorKey::previousPoint:
        if (const auto next = walkPoints(editingCurrentPoint, static_cast<int>(inputCurveValues.size()),
                                         key == EditorKey::previousPoint)) {
            editingCurrentPoint = *next;
            showChosenPoint();
        }
        return;
    case EditorKey::removePoint:
        // Only an inner point goes, and the point after it, at worst the
        // end, is chosen in its place.
        if (!hasChosenPoint() || isEditedPointAnEnd()) return;
        inputCurveValues.removeAt(editingCurrentPoint);
        showChosenPoint();
        return;
    case EditorKey::right: nudge = {step, 0}; break;
    case EditorKey::left: nudge = {-step, 0}; break;
    case EditorKey::up: nudge = {0, step}; break;
    case EditorKey::down: nudge = {0, -step}; break;
    case EditorKey::other: return;
    }
    // Nudged from where the chosen point stands.
    if (hasChosenPoint()) moveEditedPoint(nudged(inputCurveValues[editingCurrentPoint], nudge));
}

void QuadCurveEditorView::drawRect(QPainter& painter) {
    QVector<double> tenths;
    for (int k = 0; k <= 10; ++k) tenths.push_back(k / 10.0);
    drawFrameAndGrid(painter, maxX(), maxY(), tenths, charts::named::gray(), false);

    // The channel as Accept would hand it back, each value at its input,
    // and a dot on every point after the first when there are three or more.
    const std::vector<double> channel = editedChannel();
    if (channel.empty()) return;
    QPainterPath path;
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const QPointF at = toView(QPointF(static_cast<double>(i), channel[i]));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    if (inputCurveValues.size() >= 3)
        for (int i = 1; i < inputCurveValues.size(); ++i) path.addEllipse(toView(inputCurveValues[i]), 1, 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lineColor, 2.5));
    painter.drawPath(path);
    if (showOriginalCurve && originalCurveValues.size() >= 3) {
        const QVector<QPointF> original = toView(originalCurveValues);
        painter.setPen(QPen(charts::named::gray(), 1));
        painter.drawPolyline(original.data(), static_cast<int>(original.size()));
    }
    drawChosenRing(painter, inputCurveValues, editingCurrentPoint, Qt::black);
}

} // namespace appui
