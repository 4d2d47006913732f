/*
 * Holds one press on a point and turns later pointer positions into the point's dragged place.
 */
#include "app/ui/editors/DragFromPress.h"

namespace appui {

void DragFromPress::press(QPointF at, QPointF pointAt) { press_ = Press{at, pointAt, false}; }

std::optional<QPointF> DragFromPress::pointFor(QPointF location, double dragDistance) {
    if (!press_) return std::nullopt;
    const QPointF moved = location - press_->at;
    if (!press_->dragging && moved.manhattanLength() < dragDistance) return std::nullopt;
    // Latched: later moves back within the distance still drag.
    press_->dragging = true;
    return press_->pointAt + moved;
}

} // namespace appui
