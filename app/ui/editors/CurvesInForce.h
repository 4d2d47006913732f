#pragma once
#include <optional>
#include <vector>

namespace appui {

// The ink curves a screen has in force: the ones it computed, or curves
// finished in Edit Curves from them. Whether a recomputation changed
// anything is decided here, once, at its result, whatever control started
// it: a result equal to the curves the finished edits were made on changes
// nothing, and the edits stay in force (a setting that smooths the same, a
// target drawn again, a slider dragged away and back); a result that differs
// replaces them. Without edits, a result equal to the curves in force
// changes nothing either, so nothing is shown or posted again.
//
// A step of a gesture still held (a slider's handle, a point being dragged)
// is shown live and decides nothing: the result the gesture ends on does.
class CurvesInForce {
public:
    using Curves = std::vector<std::vector<double>>;

    // The screen computed `curves`, as a step of a gesture still held or as
    // a settled result. Answers whether the curves in force (or shown live)
    // are other than before.
    bool computed(const Curves& curves, bool held);
    // The live result of a gesture, settled as it ends; the same answer.
    bool settle();
    // Curves finished in Edit Curves from `madeFrom`, the curves in force.
    void finished(const Curves& madeFrom, Curves edited);
    // A new file loaded: what the edits were made from is gone with them.
    void startAfresh();

    // The curves to show and save: the live ones while a gesture is held,
    // else the finished edits while they stay, else the computed ones.
    const Curves& inForce() const;
    bool holdsEdits() const { return edits_.has_value(); }

private:
    bool settled(Curves curves);

    // The screen's own last settled result: what the edits were made from.
    Curves computed_;
    std::optional<Curves> edits_;
    std::optional<Curves> live_;
};

} // namespace appui
