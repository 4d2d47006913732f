#include "app/ui/editors/CurvesInForce.h"

#include <utility>

namespace appui {

const CurvesInForce::Curves& CurvesInForce::inForce() const {
    if (live_) return *live_;
    return edits_ ? *edits_ : computed_;
}

bool CurvesInForce::computed(const Curves& curves, bool held) {
    if (!held) return settled(curves);
    const bool changed = curves != inForce();
    live_ = curves;
    return changed;
}

bool CurvesInForce::settle() {
    if (!live_) return false;
    Curves last = *live_;
    return settled(std::move(last));
}

bool CurvesInForce::settled(Curves curves) {
    // Compared with what is shown: the live curves of a gesture, if any.
    const Curves before = inForce();
    live_.reset();
    if (curves != computed_) {
        edits_.reset();
        computed_ = std::move(curves);
    }
    return inForce() != before;
}

void CurvesInForce::finished(const Curves& madeFrom, Curves edited) {
    // Edits made on top of edits were made, in the end, from the same
    // computed curves.
    live_.reset();
    if (!edits_) computed_ = madeFrom;
    edits_ = std::move(edited);
}

void CurvesInForce::startAfresh() {
    edits_.reset();
    live_.reset();
    computed_.clear();
}

} // namespace appui
