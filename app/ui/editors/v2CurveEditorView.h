#pragma once
#include <QColor>
#include <QPointF>
#include <QSizeF>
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
// The first and last points keep their inputs (0 and 100) and an inner point
// stays between its neighbours, whatever is pressed, dragged, typed or
// nudged. A press that hits no point takes the inner point nearest it across
// without moving it, and no point is chosen until a press or Tab chooses one.
// The editor starts from the points it is given (the target in force) and
// reports a curve only once the user has changed the points: showing a
// target, or drawing it again, changes nothing.
class v2CurveEditorView : public PointEditorView {
    Q_OBJECT
public:
    explicit v2CurveEditorView(QWidget* parent = nullptr);

    // currentIndex before a press or Tab has chosen a point.
    static constexpr int noPoint = -1;
    // The five points of a straight target, in percent of the box.
    static QVector<QPointF> straightPercentPoints();

    ManualCurveEditorDelegate* delegate = nullptr; // not owned
    QVector<QPointF> inputCurveValues;             // five points once drawn
    std::vector<double> outputCurveValues;
    std::vector<double> xs; // control points in percent, last point first
    std::vector<double> ys;
    QColor lineColor = Qt::black;
    QColor gridColor = charts::named::lightGray();
    QColor activeColor = Qt::green;
    int currentIndex = noPoint;
    QPointF activePoint{0, 0};
    std::vector<double> scale; // 256 input positions from 0 to 100

    // Starts again from these points (percent of the box, in order of
    // input), made at the next drawing; no point is chosen and nothing is
    // reported until the user changes them.
    void startFrom(const QVector<QPointF>& percentPoints);
    // Points the user asked for as a whole (view units); the next drawing
    // reports their curve.
    void setControlPoints(const QVector<QPointF>& points);
    // The straight target's points at the next drawing, reported.
    void resetToStraight();
    // The control points in percent of the box, in point order.
    QVector<QPointF> percentPoints() const;
    // Whether a press or Tab has chosen one of the points.
    bool hasCurrentPoint() const { return currentIndex >= 0 && currentIndex < inputCurveValues.size(); }

    // Moves the chosen point as near the location as it may go (its input
    // held, its output kept within the box) and reports where it went; false
    // when no point is chosen.
    bool moveCurrentPoint(QPointF location);

    // Moves point i towards (x, y), its input held in place, and reports
    // where it went; an index outside the points moves nothing.
    virtual void movePoint(int index, double x, double y);
    virtual void updatePercentages();
    // The points of a curve given at the `scale` positions.
    virtual QVector<QPointF> pointsFromPercentages(const std::vector<double>& values) const;
    // The curve through the percentage pairs at x; nothing without a pair.
    virtual std::optional<double> curveValue(double x) const;
    // The curve at every `scale` position; nothing without a pair.
    std::optional<std::vector<double>> computeOutputCurve() const;

protected:
    virtual void drawEditor(QPainter& painter);

    void drawRect(QPainter& painter) override;
    void mouseDown(QPointF location, Qt::KeyboardModifiers modifiers) override;
    void mouseDragged(QPointF location) override;
    void mouseUp(QPointF location) override;
    void keyDown(EditorKey key, bool shift) override;
    // The points keep their place in the box when the view changes size.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where point `index` may go for a location: between its neighbours, the
    // end points at their own inputs.
    QPointF heldInPlace(int index, QPointF location) const;
    QPointF insideBox(QPointF location) const;
    // The press's point: the last point hit, or the inner point nearest
    // across; noPoint without points.
    int chosenPoint(QPointF location) const;
    void choosePoint(int index);
    void reportPoint(QPointF point);
    // The (xs, ys) pairs.
    std::vector<std::pair<double, double>> percentPairs() const;

    // Scales the points to the view's size when it is not the size they were
    // placed in (a resize event of a hidden view does not say the old size).
    void keepPointsInTheBox();

    QVector<QPointF> startPercent_ = straightPercentPoints();
    QSizeF placedIn_;
    // The user changed the points since the curve was last reported.
    bool pointsEdited_ = false;
    bool dragged_ = false;
};

} // namespace appui
