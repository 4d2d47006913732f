#include "app/curves/math/SplineSmoother.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/curves/math/Resampling.h"
#include "app/curves/math/RunMean.h"
#include "app/curves/math/SampleGrid.h"

namespace curves {

namespace {

// The sampler of a spline through keyframes at `times` read at the 256
// steps, each where its sample lies.
// The times depend on the input count and the stride alone, which the three
// channels of a wedge and successive slider moves mostly share, so the last
// one made on this thread is kept for the next.
const SharedTimesSampler& samplerAt(const std::vector<double>& times) {
    thread_local std::optional<SharedTimesSampler> sampler;
    if (!sampler || sampler->times() != times) sampler.emplace(times, stepGrid.times());
    return *sampler;
}

} // namespace

v2SplineSmoother::v2SplineSmoother(std::vector<double> input, double fraction) : inputArrayToSmooth(std::move(input)) {
    const auto& in = inputArrayToSmooth;
    const int count = static_cast<int>(in.size());
    // Without a first sample there is nothing to start the spline from.
    if (count == 0) return;
    // At least 2 points (a stride of 0 would never end) and at most the count.
    const double wanted = std::isfinite(fraction) ? std::trunc(count * fraction) : 0.0;
    nPointsToSpline = static_cast<int>(std::min(std::max(wanted, 2.0), static_cast<double>(count)));
    const int stride = count / nPointsToSpline;

    // Each keyframe sits where the samples it stands for lie, sample k at
    // k / (count - 1): the first sample at 0, the mean of samples i ... i + 2
    // at sample i + 1, the last sample at 1. Spread evenly instead, every
    // mean would land a stride after its samples, and the curve with it.
    const double last = std::max(count - 1, 1);
    const auto keep = [&](double y, int sample) {
        inputYPoints.push_back(y);
        inputXPoints.push_back(sample / last);
    };
    inputYPoints.reserve(static_cast<std::size_t>(count / stride + 3));
    inputXPoints.reserve(inputYPoints.capacity());
    keep(in[0], 0);
    for (int i = 0; i + 1 < count - 1; i += stride) keep(runMean(in.data() + i, 3), i + 1);
    if (count > 1) keep(in.back(), count - 1);

    const auto& sampler = samplerAt(inputXPoints);
    if (sampler.fits(inputYPoints)) {
        std::vector<double> tangents;
        sampler.tangentsOf(inputYPoints.data(), tangents);
        smoothedValues.resize(sampler.sampleCount());
        for (std::size_t k = 0; k < smoothedValues.size(); ++k)
            smoothedValues[k] = sampler.sample(k, inputYPoints.data(), tangents.data());
    } else {
        // A value that is not a number drops out of the keyframes; the others
        // keep their places.
        smoothedValues = stepGrid.read(KeyframeCurve(inputXPoints, inputYPoints, KeyframeCurve::Shape::spline));
    }
    if (smoothedValues.size() > 255) smoothedValues[255] = in.back();
}

} // namespace curves
