/*
 * Supplies the shared machinery of the point editors: conversions between a box of units and the
 * view's coordinates, hit testing and order-keeping helpers for point lists, the frame, grid and
 * smooth path they draw, and Tab walking through points. It also follows each left press itself:
 * event() records the pointer and a copy of controlPoints() before YUpView passes the press on.
 * Escape can then put those points back through callOffPress, and a loss of focus or a hide ends
 * the press as a release at the last pointer position. Once a press has been ended that way, its
 * remaining moves and release are eaten.
 */
#include "app/ui/editors/PointEditorView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/curves/math/CubicCurveAlgorithm.h"

namespace appui {

// Both Tab with Shift and Backtab, which Qt sends for Shift-Tab on some platforms, step backwards;
// Backspace and Delete both remove.
EditorKey editorKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    switch (qtKey) {
    case Qt::Key_Tab: return (modifiers & Qt::ShiftModifier) ? EditorKey::previousPoint : EditorKey::nextPoint;
    case Qt::Key_Backtab: return EditorKey::previousPoint;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return EditorKey::removePoint;
    case Qt::Key_Right: return EditorKey::right;
    case Qt::Key_Left: return EditorKey::left;
    case Qt::Key_Up: return EditorKey::up;
    case Qt::Key_Down: return EditorKey::down;
    default: return EditorKey::other;
    }
}

PointEditorView::PointEditorView(QSizeF unitsBox, QWidget* parent) : YUpView(parent), unitsBox_(unitsBox) {
    // Strong focus lets both clicks and Tab give the view the keyboard, which its point keys need.
    setFocusPolicy(Qt::StrongFocus);
}

QPointF PointEditorView::toView(QPointF units) const {
    // An empty box maps everything to the origin rather than divide by zero; in a 100 by 100 box
    // shown 300 wide and high, (50, 20) becomes (150, 60).
    if (unitsBox_.isEmpty()) return {};
    return {units.x() / unitsBox_.width() * maxX(), units.y() / unitsBox_.height() * maxY()};
}

QPointF PointEditorView::toUnits(QPointF view) const {
    // A view with no width or height maps to the origin for the same reason.
    if (maxX() <= 0 || maxY() <= 0) return {};
    return {view.x() / maxX() * unitsBox_.width(), view.y() / maxY() * unitsBox_.height()};
}

QVector<QPointF> PointEditorView::toView(const QVector<QPointF>& units) const {
    QVector<QPointF> shown;
    shown.reserve(units.size());
    for (const QPointF& p : units) shown.push_back(toView(p));
    return shown;
}

QPointF PointEditorView::withinBox(QPointF units) const {
    // Clamps each coordinate into 0 up to the box's width or height.
    return {std::clamp(units.x(), 0.0, unitsBox_.width()), std::clamp(units.y(), 0.0, unitsBox_.height())};
}

int PointEditorView::followedIndex(const QVector<QPointF>& before, int chosen, const QVector<QPointF>& after) {
    // Finds the chosen point again by value after the list was rebuilt or reordered; an index off
    // the list, or a point no longer present, gives noPoint, and equal points match the first.
    if (!isPointOf(chosen, before)) return noPoint;
    const auto at = after.indexOf(before[chosen]);
    return at < 0 ? noPoint : static_cast<int>(at);
}

void PointEditorView::drawChosenRing(QPainter& painter, const QVector<QPointF>& points, int chosen,
                                     const QColor& color) const {
    if (!isPointOf(chosen, points)) return;
    QPainterPath ring;
    // Points are given in units; the ring is drawn at their place in the view.
    ring.addEllipse(toView(points[chosen]), 2.5, 2.5);
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ring);
}

QVector<int> PointEditorView::pointsHit(const QVector<QPointF>& points, QPointF location) const {
    // Hit testing is done in view coordinates, so the 10-unit tolerance is the view's, not the
    // box's.
    return hitIndices(toView(points), location);
}

// The press is held in view coordinates, so the drag distance is measured on screen; draggedTo
// converts the result back to units.
void PointEditorView::holdForDrag(QPointF location, QPointF point) { drag_.press(location, toView(point)); }

std::optional<QPointF> PointEditorView::draggedTo(QPointF location) {
    // QApplication::startDragDistance is the platform's threshold; nothing moves until the pointer
    // has gone that far.
    const auto to = drag_.pointFor(location, QApplication::startDragDistance());
    if (!to) return std::nullopt;
    return toUnits(*to);
}

QVector<int> PointEditorView::hitIndices(const QVector<QPointF>& points, QPointF location) {
    QVector<int> hits;
    // A point is hit within a 20 by 20 square centred on it, not a circle; every point hit is
    // returned in index order.
    for (int i = 0; i < points.size(); ++i)
        if (std::fabs(points[i].x() - location.x()) < 10 && std::fabs(points[i].y() - location.y()) < 10)
            hits.push_back(i);
    return hits;
}

int PointEditorView::pressedPointIndex(const QVector<QPointF>& points, QPointF location) {
    const QVector<int> hits = hitIndices(points, location);
    // Among overlapping hits the highest index is taken; with none, the point nearest in x, the
    // earlier one on a tie, and -1 for an empty list.
    if (!hits.isEmpty()) return hits.back();
    int nearest = -1;
    for (int i = 0; i < points.size(); ++i)
        if (nearest < 0 || std::fabs(points[i].x() - location.x()) < std::fabs(points[nearest].x() - location.x()))
            nearest = i;
    return nearest;
}

QPointF PointEditorView::placeInOrder(const QVector<QPointF>& points, int index, QPointF location) {
    if (index < 0 || index >= points.size()) return location;
    // A hundredth of a unit apart: enough to keep the order, too little to see.
    constexpr double gap = 0.01;
    double x = location.x();
    if (index == 0 || index == points.size() - 1) {
        // An end point keeps its x, unless it is the only point, which takes the location's.
        if (points.size() > 1) x = points[index].x();
    } else {
        // An inner point stays a gap inside its neighbours: neighbours at 40 and 60 and a location
        // at 70 give 59.99. When the neighbours are closer than two gaps, max collapses the range
        // at the left bound, so x becomes the left neighbour's plus 0.01.
        x = std::clamp(x, points[index - 1].x() + gap,
                       std::max(points[index - 1].x() + gap, points[index + 1].x() - gap));
    }
    return {x, location.y()};
}

int PointEditorView::wrappedIndex(int current, int count, bool backwards) {
    if (count <= 0) return 0;
    // Wraps round: backwards from 0, or from an index past the end, goes to the last; forwards
    // from the last or from a negative index goes to 0, and no points gives 0.
    if (backwards) return current <= 0 || current > count - 1 ? count - 1 : current - 1;
    return current + 1 >= count || current < 0 ? 0 : current + 1;
}

void PointEditorView::sortByX(QVector<QPointF>& points) {
    // Stable, so points of equal x keep their order, which removeRepeatedXs relies on to keep the
    // earlier one.
    std::stable_sort(points.begin(), points.end(), [](QPointF l, QPointF r) { return l.x() < r.x(); });
}

void PointEditorView::removeRepeatedXs(QVector<QPointF>& points) {
    // Only neighbours are compared, so the list must be sorted; the first of each run of exactly
    // equal x stays.
    for (int i = 1; i < points.size();) {
        if (points[i].x() == points[i - 1].x())
            points.removeAt(i);
        else
            ++i;
    }
}

void PointEditorView::drawFrameAndGrid(QPainter& painter, double width, double height, const QVector<double>& fractions,
                                       const QColor& gridColor, bool diagonal) {
    // Saved and restored so the caller's pen and brush survive; the box is filled with white at
    // three quarters opacity.
    painter.save();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.75));
    painter.drawRect(QRectF(0, 0, width, height));

    QPainterPath grid;
    for (double f : fractions) {
        grid.moveTo(f * width, 0);
        grid.lineTo(f * width, height);
    }
    for (double f : fractions) {
        grid.moveTo(0, f * height);
        grid.lineTo(width, f * height);
    }
    if (diagonal) {
        grid.moveTo(0, 0);
        grid.lineTo(width, height);
    }
    painter.setPen(QPen(gridColor, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(grid);
    painter.restore();
}

QPainterPath PointEditorView::smoothCurvePath(const QVector<QPointF>& points) {
    QPainterPath path;
    if (points.isEmpty()) return path;
    path.moveTo(points.front());
    // One or two points give a straight line from the first to the last.
    if (points.size() < 3) {
        path.lineTo(points.back());
        return path;
    }
    curves::CGCubicCurveAlgorithm<QPointF> algorithm;
    const auto segments = algorithm.controlPoints(std::vector<QPointF>(points.begin(), points.end()));
    for (int i = 1; i < points.size() && static_cast<std::size_t>(i - 1) < segments.size(); ++i) {
        const auto& segment = segments[static_cast<std::size_t>(i - 1)];
        // Each segment's control points come from the cubic algorithm; a small dot marks the
        // point, and moveTo resumes the curve there, since adding the ellipse began a new subpath.
        path.cubicTo(segment.controlPoint1, segment.controlPoint2, points[i]);
        path.addEllipse(points[i], 1, 1);
        path.moveTo(points[i]);
    }
    return path;
}

std::optional<int> PointEditorView::walkPoints(int current, int count, bool backwards) {
    const bool chosen = current >= 0 && current < count;
    // Past the last point forwards, before the first backwards, or with no points, Tab leaves the
    // view through the base QWidget's focusNextPrevChild, as this class's own returns false.
    if (count <= 0 || (chosen && current == (backwards ? 0 : count - 1))) {
        QWidget::focusNextPrevChild(!backwards);
        return std::nullopt;
    }
    // With no point chosen, Tab enters at the first point and Shift-Tab at the last.
    if (!chosen) return backwards ? count - 1 : 0;
    return backwards ? current - 1 : current + 1;
}

std::optional<int> PointEditorView::pointOnEntering(Qt::FocusReason reason, int count) {
    if (count <= 0) return std::nullopt;
    // Focus arriving by Tab chooses the first point and by Shift-Tab the last; a click or any
    // other reason chooses none.
    if (reason == Qt::TabFocusReason) return 0;
    if (reason == Qt::BacktabFocusReason) return count - 1;
    return std::nullopt;
}

// Returning false makes QWidget deliver Tab and Shift-Tab to keyPressEvent, so they walk the
// points instead of moving focus.
bool PointEditorView::focusNextPrevChild(bool) { return false; }

void PointEditorView::keyPressEvent(QKeyEvent* event) {
    // Escape calls off the press in hand and is eaten: a dialog would close
    // on it, and Edit Curves with it would drop the channels accepted.
    if (event->key() == Qt::Key_Escape && pressHeld_) {
        callOffPress();
        return;
    }
    const EditorKey key = editorKey(event->key(), event->modifiers());
    if (key == EditorKey::other) {
        // Ignored keys go on to the parent, so the dialog still gets Return, and Escape when no
        // press is held.
        event->ignore();
        return;
    }
    keyDown(key, (event->modifiers() & Qt::ShiftModifier) != 0);
    update();
}

void PointEditorView::endPressAsReleased() {
    if (!pressHeld_) return;
    pressHeld_ = false;
    // The press ends as a release at the last pointer position seen, so a drag cut short by focus
    // loss or hiding keeps where it got to.
    mouseUp(lastPointer_);
    update();
}

void PointEditorView::callOffPress() {
    pressHeld_ = false;
    const bool dragged = dragging();
    letGo();
    // A drag reported its curve as steps of a gesture still held: the
    // curve it ends on is reported, even where the point is back as it was.
    const bool moved = controlPoints() != pointsAtPress_;
    // The points return to the copy taken at the press.
    controlPoints() = pointsAtPress_;
    if (moved || dragged) pointsPutBack();
    update();
}

bool PointEditorView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut of the window takes the Escape that calls off a press.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && pressHeld_) {
            // Accepting the override makes Qt deliver Escape to keyPressEvent instead of a window
            // shortcut.
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            pressHeld_ = true;
            // The position is flipped into y-up coordinates before it is kept.
            lastPointer_ = flipped(mouse->position());
            // This copy, taken before the subclass sees the press, is what callOffPress restores.
            pointsAtPress_ = controlPoints();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) break;
        // The moves and the release of a press already ended are no longer
        // the press's: they move nothing.
        if (!pressHeld_) return true;
        lastPointer_ = flipped(mouse->position());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        // A release after the press was already ended or called off is eaten, so mouseUp does not
        // run a second time.
        if (!pressHeld_) return true;
        pressHeld_ = false;
        break;
    }
    default: break;
    }
    return YUpView::event(event);
}

void PointEditorView::focusOutEvent(QFocusEvent* event) {
    // Losing focus ends a held press as if released, as its release may never reach this view.
    endPressAsReleased();
    YUpView::focusOutEvent(event);
}

void PointEditorView::hideEvent(QHideEvent* event) {
    // Being hidden ends a held press the same way.
    endPressAsReleased();
    YUpView::hideEvent(event);
}

} // namespace appui
