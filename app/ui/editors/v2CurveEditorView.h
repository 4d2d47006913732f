#pragma once
#include <QColor>
#include <QPointF>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

#include "Charts/drawing/NamedColors.h"
#include "app/ui/editors/PointEditorView.h"

namespace appui {

class ManualCurveEditorDelegate;

// The manual-curve dialogs' editor: five control points, moved by mouse or
// arrow keys, define the output curve, read at 256 input positions
// (percent). The curve is drawn through the points in order of input by a
// monotone cubic that stays within 0 ... 100 and never falls (heights that
// would fall are pooled), so a target made of it never swings out of the box
// nor turns back; points on the diagonal give exactly the identity.
//
// The points are kept in percent of the box (the base's units), and mapped
// to the view only to be drawn and hit: a resize, however large, moves none
// of them.
//
// The first and last points keep their inputs (0 and 100) and an inner point
// stays between its neighbours, whatever is pressed, dragged, typed or
// nudged. A point moves only by a drag that starts on it and has gone the
// platform's drag distance, and then by the pointer's displacement. A press
// that hits no point takes the inner point nearest it across without moving
// it; no point is chosen until a press or Tab chooses one. Tab walks the
// points and, past the last (Shift+Tab before the first), moves on to the
// window's other controls; Return, and Escape with no press in hand, go to
// the window.
//
// The editor starts from the points it is given (the target in force) and
// reports a curve, at once, only when the user has changed the points:
// showing a target, drawing it or resizing changes nothing. The curves of a
// drag are steps of a gesture still held (draggingPoint); the curve it ends
// on, released or called off by Escape, is reported once more, settled.
class v2CurveEditorView : public PointEditorView {
    Q_OBJECT
public:
    explicit v2CurveEditorView(QWidget* parent = nullptr);

    // The five points of a straight target, in percent of the box.
    static QVector<QPointF> straightPercentPoints();

    ManualCurveEditorDelegate* delegate = nullptr; // not owned
    // The control points in percent of the box, in order of input.
    QVector<QPointF> inputCurveValues = straightPercentPoints();
    // The curve through them at the `scale` positions, 0 ... 100.
    std::vector<double> outputCurveValues;
    std::vector<double> xs; // control points in percent, last point first
    std::vector<double> ys;
    QColor lineColor = Qt::black;
    QColor gridColor = charts::named::lightGray();
    QColor activeColor = Qt::green;
    int currentIndex = noPoint; // none until a press or Tab chooses one
    QPointF activePoint{0, 0};  // the chosen point, percent
    std::vector<double> scale;  // 256 input positions from 0 to 100

    // Shows these points (percent, in order of input; the straight target's
    // when empty); no point is chosen and nothing is reported.
    void startFrom(const QVector<QPointF>& percentPoints);
    // Points the user asked for as a whole (percent); their curve is
    // reported.
    void setControlPoints(const QVector<QPointF>& percentPoints);
    // The straight target's points, reported.
    void resetToStraight();
    // Whether a press or Tab has chosen one of the points.
    bool hasCurrentPoint() const { return isPointOf(currentIndex, inputCurveValues); }

    // The inputs (percent) point `index` may take: between its neighbours',
    // the end points only their own.
    std::pair<double, double> inputRange(int index) const;

    // Moves the chosen point to a place in percent, its input held between
    // its neighbours and its output kept within the box, and reports where
    // it went; false when no point is chosen.
    bool moveCurrentPoint(QPointF percent);

    // Moves point i towards (x, y) in percent, its input held in place, and
    // reports where it went; an index outside the points moves nothing.
    virtual void movePoint(int index, double x, double y);
    virtual void updatePercentages();
    // The view points of a curve given at the `scale` positions.
    virtual QVector<QPointF> pointsFromPercentages(const std::vector<double>& values) const;
    // The curve through the points at x; nothing without points.
    virtual std::optional<double> curveValue(double x) const;
    // The curve at every `scale` position; nothing without points.
    std::optional<std::vector<double>> computeOutputCurve() const;

    // From the view's y-up units to percent of the box (toView maps back).
    QPointF toPercent(QPointF view) const { return toUnits(view); }

protected:
    virtual void drawEditor(QPainter& painter);

    void drawRect(QPainter& painter) override;
    void mouseDown(QPointF location, Qt::KeyboardModifiers modifiers) override;
    void mouseDragged(QPointF location) override;
    void mouseUp(QPointF location) override;
    void keyDown(EditorKey key, bool shift) override;
    QVector<QPointF>& controlPoints() override { return inputCurveValues; }
    void pointsPutBack() override;
    // Entered by Tab, the walk starts at the first point; by Shift+Tab, at
    // the last.
    void focusInEvent(QFocusEvent* event) override;

private:
    // Where point `index` may go for a place in percent: its input within
    // inputRange (a hair inside a neighbour's), its output as given.
    QPointF heldInPlace(int index, QPointF percent) const;
    // The inner point nearest the location across, among the points as
    // shown; noPoint without inner points.
    static int nearestInnerPoint(const QVector<QPointF>& shown, QPointF location);
    void choosePoint(int index);
    void reportPoint(QPointF point);
    // The curve recomputed from the points; reported when the user changed
    // them.
    void pointsChanged(bool byTheUser);
};

} // namespace appui
