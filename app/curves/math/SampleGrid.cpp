/*
 * Fills vectors from this grid: every sample's place in 0 to 1 through time, places in 0 to 100
 * through linspace, and a keyframe curve read at each place, which gives nothing for a curve
 * without keyframes.
 */
#include "app/curves/math/SampleGrid.h"

namespace curves {

std::vector<double> SampleGrid::times() const {
    std::vector<double> values(count_);
    for (std::size_t k = 0; k < count_; ++k) values[k] = time(k);
    return values;
}

std::vector<double> SampleGrid::percents() const { return linspace(static_cast<int>(count_), 0, 100); }

std::vector<double> SampleGrid::read(const KeyframeCurve& curve) const {
    std::vector<double> values;
    if (curve.empty()) return values;
    values.reserve(count_);
    std::size_t segment = KeyframeCurve::unknownSegment;
    for (std::size_t k = 0; k < count_; ++k) values.push_back(curve.valueAt(time(k), segment));
    return values;
}

} // namespace curves
