#pragma once
#include <QPointF>
#include <optional>

namespace appui {

// A press on a point, and whether the pointer has since gone far enough to
// drag it. A hand that moves a pixel or two while clicking (usual with a
// mouse, and with a touchpad's pressed click) is no drag: the point moves
// only once the pointer has gone the platform's drag distance from the press,
// and then by the pointer's displacement from the press, so that it never
// jumps to where the pointer is.
class DragFromPress {
public:
    // A press at `at` on a point that stood at `pointAt`.
    void press(QPointF at, QPointF pointAt);
    void release() { press_.reset(); }
    bool pressed() const { return press_.has_value(); }
    bool dragging() const { return press_ && press_->dragging; }

    // Where the pressed point goes with the pointer at `location`: nothing
    // before a press, or while the pointer is still within `dragDistance`
    // (Manhattan length) of the press; once past it, for the rest of the
    // press, the point's place at the press moved by the displacement.
    std::optional<QPointF> pointFor(QPointF location, double dragDistance);

private:
    struct Press {
        QPointF at;
        QPointF pointAt;
        bool dragging = false;
    };
    std::optional<Press> press_;
};

} // namespace appui
