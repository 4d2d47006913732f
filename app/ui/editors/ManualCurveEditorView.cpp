/*
 * Keeps control points in view units and recomputes a resampled output curve from them through the
 * mouse and key hooks of the base. Each edit moves or adds points in inputCurveValues, then
 * updateCurve sorts them, converts them to percentages of the view, runs them through a Bezier
 * curve and interpolates the result. The delegate hears each reported point through pointDidChange
 * and each curve through curveDidChange. activePoint is the ringed marker, and editingCurrentPoint
 * is the index that drags, nudges and removals apply to.
 */
#include "app/ui/editors/ManualCurveEditorView.h"

#include <QPainter>
#include <QPainterPath>

#include "app/curves/math/BezierCurve.h"
#include "app/curves/math/Resampling.h"
#include "app/ui/editors/ManualCurveEditorDelegate.h"

namespace appui {

namespace {
// The fallback ramp is built with this many values, and the spline is stepped at its reciprocal.
constexpr int outputCurveLength = 101;
}

// Its points are in view units and reported in percent of the view: it maps
// none of them through the base's box.
ManualCurveEditorView::ManualCurveEditorView(QWidget* parent) : PointEditorView(QSizeF(100, 100), parent) {}

void ManualCurveEditorView::reportPoint(QPointF point) {
    if (delegate != nullptr) delegate->pointDidChange(point.x(), point.y());
}

void ManualCurveEditorView::reportCurve() {
    if (delegate != nullptr) delegate->curveDidChange();
}

// An index outside the list moves point 0 instead; with no points nothing is moved, yet the
// position is still reported.
void ManualCurveEditorView::movePoint(int index, double x, double y) {
    if (index >= 0 && index < inputCurveValues.size())
        inputCurveValues[index] = {x, y};
    else if (!inputCurveValues.isEmpty())
        inputCurveValues[0] = {x, y};
    reportPoint({x, y});
}

void ManualCurveEditorView::addPoint(double x, double y) {
    if (!(y > 0 || y < maxY())) return;
    // Appended, then stably sorted: a new point at the x of an existing one comes after it and is
    // the one removeDuplicateXs drops, so adding (300, 150) to (0, 0), (300, 300) leaves the list
    // as it was.
    inputCurveValues.push_back({x, y});
    sortByX(inputCurveValues);
    removeDuplicateXs();
}

void ManualCurveEditorView::removeDuplicateXs() { removeRepeatedXs(inputCurveValues); }

void ManualCurveEditorView::updateOutputPercentages() {
    outputCurveXs.clear();
    outputCurveYs.clear();
    for (const QPointF& p : inputCurveValues) {
        // Percent of the view's extent: a point at (150, 75) in a view 300 wide and 300 high gives
        // 50 and 25.
        outputCurveXs.push_back(p.x() / maxX() * 100);
        outputCurveYs.push_back(p.y() / maxY() * 100);
    }
}

void ManualCurveEditorView::updateCurve() {
    sortByX(inputCurveValues);
    updateOutputPercentages();
    const curves::ZWBezierCurveD bezier(outputCurveXs, outputCurveYs);
    // An absent Bezier result is passed on as empty, which computeOutputCurve answers with a
    // straight ramp.
    computeOutputCurve(bezier.outputYs.value_or(std::vector<double>{}));
    reportCurve();
}

void ManualCurveEditorView::computeOutputCurve(const std::vector<double>& values) {
    if (values.empty()) {
        // The ramp is built from 0 and the last control point's height as a fraction, so a last
        // point at 80 percent gives 0.8.
        const double top = outputCurveYs.empty() ? 0 : outputCurveYs.back();
        outputCurveValues = curves::ramp(outputCurveLength, 0, top / 100);
        return;
    }
    std::vector<double> positions;
    positions.reserve(values.size());
    // The samples are placed at their indices, which normalizeToUnit rescales before they are
    // interpolated against the values with the spline at steps of 1/101.
    for (std::size_t i = 0; i < values.size(); ++i) positions.push_back(static_cast<double>(i));
    curves::ZWInterpolateD interpolator;
    interpolator.interpolationStepValue = 1.0 / outputCurveLength;
    interpolator.interpolate(curves::normalizeToUnit(positions), values, "Spline");
    outputCurveValues = interpolator.outputArray;
    // The last value is set to 100 whatever the spline gave.
    if (!outputCurveValues.empty()) outputCurveValues.back() = 100;
}

void ManualCurveEditorView::removeEditedPoint() {
    if (editingCurrentPoint < 0 || editingCurrentPoint >= inputCurveValues.size()) return;
    if (inputCurveValues.size() == 1) return;
    inputCurveValues.removeAt(editingCurrentPoint);
}

void ManualCurveEditorView::mouseDown(QPointF location, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier) {
        addPoint(location.x(), location.y());
        reportPoint(location);
    } else {
        // Without a hit the edit goes to point 0; with several hits the last index wins, and each
        // hit reports the location once more.
        int hit = 0;
        for (int index : hitIndices(inputCurveValues, location)) {
            activePoint = location;
            reportPoint(location);
            hit = index;
        }
        // The curve is reported on every plain click, even when nothing moved.
        reportCurve();
        editingCurrentPoint = hit;
        reportPoint(location);
    }
    update();
}

void ManualCurveEditorView::mouseDragged(QPointF location) {
    activePoint = location;
    movePoint(editingCurrentPoint, location.x(), location.y());
    reportPoint(activePoint);
    update();
    // The curve is recomputed on every move of a drag, so the delegate hears each step of it.
    updateCurve();
}

void ManualCurveEditorView::mouseUp(QPointF location) {
    // Dropping a point outside the view's extent removes it; the marker then goes to the point now
    // at that index, or to the origin when none is.
    const bool outside = location.x() < 0 || location.x() > maxX() || location.y() < 0 || location.y() > maxY();
    if (outside) {
        removeEditedPoint();
        const bool remains = editingCurrentPoint >= 0 && editingCurrentPoint < inputCurveValues.size();
        activePoint = remains ? inputCurveValues[editingCurrentPoint] : QPointF(0, 0);
    } else {
        movePoint(editingCurrentPoint, location.x(), location.y());
    }
    update();
    updateCurve();
}

void ManualCurveEditorView::pointsPutBack() {
    const bool remains = editingCurrentPoint >= 0 && editingCurrentPoint < inputCurveValues.size();
    activePoint = remains ? inputCurveValues[editingCurrentPoint] : QPointF(0, 0);
    update();
    // Called once the base has restored the points held at the press, so the marker and curve are
    // rebuilt from them.
    updateCurve();
}

void ManualCurveEditorView::rightMouseUp(QPointF location) {
    addPoint(location.x(), location.y());
    // Only the point is reported here; the output curve is not recomputed until a later edit calls
    // updateCurve.
    reportPoint(location);
    update();
}

void ManualCurveEditorView::nudge(double dx, double dy) {
    // The step moves the marker and the edited point is set to it, so the point lands at the
    // marker's place plus the step.
    activePoint += QPointF(dx, dy);
    movePoint(editingCurrentPoint, activePoint.x(), activePoint.y());
    updateCurve();
}

void ManualCurveEditorView::keyDown(EditorKey key, bool shift) {
    const double step = nudgeStep(shift);
    switch (key) {
    case EditorKey::nextPoint:
    case EditorKey::previousPoint:
        // With 3 points, Tab from index 2 gives 0 and Shift-Tab from 0 gives 2.
        editingCurrentPoint = wrappedIndex(editingCurrentPoint, static_cast<int>(inputCurveValues.size()),
                                           key == EditorKey::previousPoint);
        if (editingCurrentPoint < inputCurveValues.size()) activePoint = inputCurveValues[editingCurrentPoint];
        break;
    case EditorKey::removePoint:
        if (editingCurrentPoint >= 0 && editingCurrentPoint < inputCurveValues.size()) {
            inputCurveValues.removeAt(editingCurrentPoint);
            // When the removed point was the last in the list, the marker goes to the origin, a
            // point at the origin is appended and point 0 is set to the origin too.
            if (editingCurrentPoint < inputCurveValues.size()) {
                activePoint = inputCurveValues[editingCurrentPoint];
                movePoint(editingCurrentPoint, activePoint.x(), activePoint.y());
            } else {
                activePoint = {0, 0};
                inputCurveValues.push_back({0, 0});
                movePoint(0, 0, 0);
            }
        }
        update();
        updateCurve();
        break;
    case EditorKey::right: nudge(step, 0); break;
    case EditorKey::left: nudge(-step, 0); break;
    case EditorKey::up: nudge(0, step); break;
    case EditorKey::down: nudge(0, -step); break;
    case EditorKey::other: break;
    }
}

void ManualCurveEditorView::drawRect(QPainter& painter) {
    drawEditor(painter);
    QPainterPath marker;
    // Drawn after the curve so the ring sits on top of it; its radius of 2.5 is in view units.
    marker.addEllipse(activePoint, 2.5, 2.5);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(marker);
}

void ManualCurveEditorView::drawEditor(QPainter& painter) {
    // The first point is pinned to the origin on every drawing.
    if (!inputCurveValues.isEmpty()) inputCurveValues[0] = {0, 0};
    // Gridlines at the quarters of the view, with the diagonal as the identity line.
    drawFrameAndGrid(painter, maxX(), maxY(), {0.25, 0.5, 0.75}, gridColor, true);
    painter.setPen(QPen(lineColor, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothCurvePath(inputCurveValues));
}

} // namespace appui
