#pragma once
#include <QPointF>
#include <QSizeF>
#include <QVector>
#include <optional>

#include "app/ui/editors/DragFromPress.h"
#include "app/ui/widgets/YUpView.h"

class QPainterPath;

namespace appui {

// The keys the curve editors act on.
enum class EditorKey { nextPoint, previousPoint, removePoint, right, left, up, down, other };

// Tab and Shift-Tab (which arrives as Backtab) select the next and previous
// point; Backspace (the Delete key of many keyboards) and Delete remove; the
// arrows nudge.
EditorKey editorKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Base of the curve editors: a y-up view that takes keyboard focus when
// clicked, keeps Tab and Shift-Tab for itself instead of moving the focus,
// and redraws after every key it acts on. Keys it has no use for (Escape
// with no press in hand, Return, Enter, letters) go on to the window.
//
// The control points are kept in the curve's own units, in a box from 0 to
// `unitsBox` across and up, whatever the view's size; they are mapped to the
// view only to be drawn and hit. A resize, however large, moves none of them,
// and the curve read from them does not depend on the window's size. A press
// hits a point within ten view units; a point moves only by a drag that
// starts on it (DragFromPress), measured in view units.
//
// Escape while the left button pressed on the editor is still held calls
// off the press: the points go back to where the press found them (and are
// reported so), and the key goes no further, so the window stays open. A
// press ended otherwise (the focus lost, the editor hidden) ends as its
// release at the pointer's last place would: an editor never keeps a point
// where only a drag in progress may put it.
class PointEditorView : public YUpView {
    Q_OBJECT
public:
    explicit PointEditorView(QSizeF unitsBox, QWidget* parent = nullptr);

    // The chosen index while no point is chosen.
    static constexpr int noPoint = -1;
    // Whether an index names one of the points.
    static bool isPointOf(int index, const QVector<QPointF>& points) { return index >= 0 && index < points.size(); }
    // The chosen point through a change of the points (one added, or all
    // replaced): its index among the new points where it still stands there,
    // at the same input and value, and noPoint where it does not. An index
    // kept as it was would name another point, or none, after the change,
    // while the ring still marked the old place; the keys would then move
    // what the editor does not show as chosen.
    static int followedIndex(const QVector<QPointF>& before, int chosen, const QVector<QPointF>& after);

    // The box the points are kept in: from 0 to its width across and from 0
    // to its height up, spread over the whole view.
    QSizeF unitsBox() const { return unitsBox_; }
    // Between the curve's units and the view's y-up units. A view not yet
    // laid out has no size to measure by: everything in it is at 0.
    QPointF toView(QPointF units) const;
    QPointF toUnits(QPointF view) const;
    QVector<QPointF> toView(const QVector<QPointF>& units) const;

    // The number of view units a nudge moves: 1, or 10 with Shift.
    static double nudgeStep(bool shift) { return shift ? 10 : 1; }

    // Whether a point is being dragged: the curve shown is a step of a
    // gesture still held.
    bool draggingPoint() const { return drag_.dragging(); }

    // Indices of the points closer than 10 units to the location in both x and
    // y, in list order.
    static QVector<int> hitIndices(const QVector<QPointF>& points, QPointF location);

    // The point a press takes hold of: the last of the hit points, or, when
    // the press is on none (on the curve between two of them), the point
    // nearest it across; -1 without points.
    static int pressedPointIndex(const QVector<QPointF>& points, QPointF location);
    // Where point `index` goes when dragged to the location: its x kept
    // strictly between its neighbours' and the end points' x kept, so that a
    // drag never reorders the points the curve runs through.
    static QPointF placeInOrder(const QVector<QPointF>& points, int index, QPointF location);

    // The index after (or before) the current one, wrapping around the list.
    static int wrappedIndex(int current, int count, bool backwards);

    // Stable sort by x ascending.
    static void sortByX(QVector<QPointF>& points);
    // Removes every point whose x equals the x of the point before it (the
    // earlier one stays).
    static void removeRepeatedXs(QVector<QPointF>& points);

    // The editors' frame and grid: the frame filled white at 75 % opacity and
    // stroked black at width 1.5, then grid lines at the given fractions of
    // the width and height, and the diagonal when asked, at width 0.5.
    static void drawFrameAndGrid(QPainter& painter, double width, double height, const QVector<double>& fractions,
                                 const QColor& gridColor, bool diagonal);

    // A smooth cubic curve through the points with a dot of radius 1 on every
    // point after the first; a straight line from the first to the last point
    // when there are fewer than three.
    static QPainterPath smoothCurvePath(const QVector<QPointF>& points);

protected:
    virtual void keyDown(EditorKey key, bool shift) = 0;
    // The control points as the subclass keeps them, taken at every press
    // so that Escape can put them back.
    virtual QVector<QPointF>& controlPoints() = 0;
    // The points were put back as the press found them: the subclass shows
    // and reports them as after any edit of its own.
    virtual void pointsPutBack() = 0;

    // The points (units) a press at a view location hits, in list order.
    QVector<int> pointsHit(const QVector<QPointF>& points, QPointF location) const;
    // A press at a view location takes hold of a point standing at `point`
    // (units), to be dragged once the pointer has gone the drag distance.
    void holdForDrag(QPointF location, QPointF point);
    // Where the held point goes with the pointer at a view location, in
    // units; nothing without a hold or within the drag distance.
    std::optional<QPointF> draggedTo(QPointF location);
    bool dragging() const { return drag_.dragging(); }
    void letGo() { drag_.release(); }
    // The control points as the left button's last press found them.
    const QVector<QPointF>& pointsAtPress() const { return pointsAtPress_; }
    // A point (units) moved by a step of view units: a nudge moves the point
    // on the screen by the same step whatever the view's size.
    QPointF nudged(QPointF units, QPointF viewStep) const { return toUnits(toView(units) + viewStep); }
    // A place (units) brought within the box on each axis: where a point
    // goes when moved past an edge.
    QPointF withinBox(QPointF units) const;
    // The ring that marks the chosen point (units), drawn only for a point
    // that is chosen.
    void drawChosenRing(QPainter& painter, const QVector<QPointF>& points, int chosen, const QColor& color) const;

    // Tab and Shift+Tab walk the points: the index after (before) `current`
    // among `count` points, the first (last) when none is chosen. Past the
    // last point (before the first) the walk leaves the editor: the keyboard
    // focus moves on to the window's next (previous) control and nothing is
    // answered, so that the keys reach the rest of the window.
    std::optional<int> walkPoints(int current, int count, bool backwards);
    // Entered by Tab, the walk starts at the first point; by Shift+Tab, at
    // the last; nothing for focus given otherwise.
    static std::optional<int> pointOnEntering(Qt::FocusReason reason, int count);

    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) final;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The held left button's press ends here as its release would.
    void endPressAsReleased();
    // The held left button's press called off: the points as it found them.
    void callOffPress();

    QSizeF unitsBox_;
    DragFromPress drag_;
    // Whether the left button pressed on the editor is still held, and the
    // pointer's last place while it is (y-up view units).
    bool pressHeld_ = false;
    QPointF lastPointer_;
    QVector<QPointF> pointsAtPress_;
};

} // namespace appui
