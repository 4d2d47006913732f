#include "app/curves/math/MovingAverager.h"

#include <algorithm>

#include "app/curves/math/RunMean.h"

namespace curves {

namespace {

// The mean of values[first ... last], read in place.
double meanOf(const std::vector<double>& values, std::size_t first, std::size_t last) {
    return runMean(values.data() + first, last - first + 1);
}

} // namespace

std::vector<double> v2MovingAverager::average() const {
    const auto& in = inputMeausurements;
    const long long n = static_cast<long long>(in.size());
    long long w = windowSize | 1;
    // The window must fit inside the input, or it would read and write past it.
    if (w >= n) w = (n - 1) % 2 == 1 ? n - 1 : n - 2;
    if (w < 3) return in;

    // Each output is the mean of a window centred on its own sample: w
    // samples where the window fits, and near the ends as many as reach
    // equally far on both sides (growing from the first sample, shrinking
    // to the last, which keep their measured values). A window off its
    // sample, by even half a sample, would move the whole curve that far.
    const long long reach = (w - 1) / 2;
    std::vector<double> out(in.size());
    for (long long k = 0; k < n; ++k) {
        const long long r = std::min({k, reach, n - 1 - k});
        out[static_cast<std::size_t>(k)] = meanOf(in, static_cast<std::size_t>(k - r), static_cast<std::size_t>(k + r));
    }
    return out;
}

} // namespace curves
