#pragma once
#include <QColor>
#include <QPointF>
#include <QVector>
#include <cstddef>
#include <utility>
#include <vector>

#include "app/ui/editors/PointEditorView.h"

namespace appui {

// The editor of one ink channel: x spans the channel's input 0 to 255 over
// the view's width, y its output 0 to 65535 over the height. Points are
// dragged, added with a right-click, removed with Delete or by dragging them
// out of the view, nudged with the arrows and stepped through with Tab (past
// the last point Tab moves on to the window's next control). The channel
// is drawn over a 10 x 10 grid, optionally over the points as loaded in grey.
// A point moved by a drag or a key stays within the channel's range, and a
// right-click released outside the view adds nothing.
//
// The keys move and remove the point the ring marks, and nothing while no
// point is chosen. Through every change of the points the chosen point stays
// chosen where it still stands (a point added beside it, a whole-curve edit
// that keeps it, a channel loaded with it), and otherwise none is chosen.
//
// The two end points hold the channel's ends: they move up and down but keep
// their inputs, and neither Delete nor a drop outside the view removes them
// (Delete on one does nothing; one dropped outside goes back to where the
// press found it). So the points always make a curve from input 0 to 255,
// and a key or a drag never leaves a channel without one.
//
// Every point here (the control points, the original curve, the step points
// and the active point) is in channel units: input 0 to 255, output 0 to
// 65535. The view's size only draws them; the curve handed back is the same
// whatever size the window had while the points were edited.
//
// The points loaded from a channel only sample it (every twelfth input):
// a step or a steep start between two of them is the channel's own, and
// stays. The editor draws and hands back the channel itself, except between
// two neighbouring points that were not neighbours as loaded (one of them
// moved or added, or a point between them removed): there the smooth curve
// through the points runs. A touch of one point therefore changes the
// channel only between that point's neighbours, and a point put back where
// it was changes nothing; the whole-curve edits (smooth, zero, fill) replace
// every point, so the whole channel. They keep the ends at the edges too:
// smooth thins only the inner points.
//
// A point moves only by a drag that starts on it and has gone the platform's
// drag distance, and then by the pointer's displacement, kept in x order with
// the ends at the edges. A press beside the points chooses the one nearest
// across for the keys and moves nothing, nor does a click whose hand moved a
// pixel or two.
class QuadCurveEditorView : public PointEditorView {
    Q_OBJECT
public:
    explicit QuadCurveEditorView(QWidget* parent = nullptr);

    // The channel's last input and its full ink.
    static constexpr double lastInput = 255;
    static constexpr double fullInk = 65535;
    static constexpr std::size_t channelLength = 256;

    bool showOriginalCurve = false;
    QVector<QPointF> originalCurveValues;
    // The control points, in x order.
    QVector<QPointF> inputCurveValues;
    std::vector<double> outputCurveXs;
    std::vector<double> outputCurveYs;
    QColor lineColor = Qt::black;
    // The chosen point: its index (noPoint, or any index past the points,
    // when none is), and where it stands, (0, 0) when none is.
    int editingCurrentPoint = 0;
    QPointF activePoint{0, 0};
    QPointF step25Point{0, 0};
    QPointF step50Point{0, 0};
    QPointF step75Point{0, 0};

    // The points of a 256-value channel (inputs 0, 12, ..., 252, then 255
    // with the last value) and the width of the box (255); sets the step
    // points to the curve's values at 25, 50 and 75 % input.
    std::pair<QVector<QPointF>, double> loadQuadCurve(const std::vector<double>& curve);
    // The control points as they are: the inputs and outputs of the curve.
    void updateOutputCurve();
    // The 256 values drawn and handed back: the channel last loaded where
    // its points stand as loaded, the curve through the points elsewhere
    // (everywhere without a channel). Points that make no curve (fewer than
    // two, or not in rising input order) give the channel as loaded, or
    // nothing without one.
    std::vector<double> editedChannel() const;

    // The points become these (a channel loaded, a whole-curve edit, a
    // point added), the chosen point followed through the change.
    void replacePoints(const QVector<QPointF>& points);

    // Whole-curve edits. Smoothing keeps every second inner point and both
    // ends, however often it is pressed.
    void smoothPoints();
    void zeroCurve();
    void fillToStepPoint(QPointF stepPoint);

    // Point i becomes (x, y); past the end point 0 does, and an empty list
    // gets the point as its first.
    void setPoint(int index, double x, double y);
    void addPoint(double x, double y);
    void removeDuplicateXPoints();

protected:
    void drawRect(QPainter& painter) override;
    void mouseDown(QPointF location, Qt::KeyboardModifiers modifiers) override;
    void mouseDragged(QPointF location) override;
    void mouseUp(QPointF location) override;
    void rightMouseUp(QPointF location) override;
    void keyDown(EditorKey key, bool shift) override;
    QVector<QPointF>& controlPoints() override { return inputCurveValues; }
    void pointsPutBack() override;
    // Entered by Tab, the walk starts at the first point; by Shift+Tab, at
    // the last.
    void focusInEvent(QFocusEvent* event) override;

private:
    bool hasChosenPoint() const { return isPointOf(editingCurrentPoint, inputCurveValues); }
    bool isEditedPointAnEnd() const;
    // activePoint follows the point now chosen.
    void showChosenPoint();
    bool pointsMakeACurve() const;
    // Whether the channel's own value holds at an input: the input lies on a
    // point standing as loaded, or between two such points that were
    // neighbours when loaded. `k` is the last point at or before the input.
    bool keepsLoadedValue(int k, double input) const;
    // The chosen point goes to a place in channel units, kept in x order and
    // within the channel's range; nothing moves while none is chosen.
    void moveEditedPoint(QPointF to);

    // The channel last loaded and the points it gave.
    std::vector<double> loadedChannel_;
    QVector<QPointF> loadedPoints_;
};

} // namespace appui
