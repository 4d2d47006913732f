#pragma once
#include <cstddef>
#include <vector>

#include "app/curves/math/Resampling.h"

namespace curves {

// A grid of samples that spans its range from end to end: of n samples,
// sample k lies at k / (n - 1) of the range, the first on its start and the
// last on its end. The linearization works on two: the 256 steps that the
// measurements, the smoothed channels, the correction and the ink curves
// are given on, and the 1024 points the ink curves are read on between
// them. Every reader on that road takes the places of its samples from
// here, so that none reads a value a step away from where it was sampled.
class SampleGrid {
public:
    explicit constexpr SampleGrid(std::size_t count) : count_(count) {}

    constexpr std::size_t count() const { return count_; }
    constexpr std::size_t last() const { return count_ - 1; }

    // Where sample k lies in 0 ... 1: exactly 0 and 1 at the ends.
    constexpr double time(std::size_t k) const { return static_cast<double>(k) / static_cast<double>(last()); }
    // Where sample k lies counted in samples of `other`: sample b of 256
    // lies at b x 1023 / 255 of the 1024 points, a whole point only at 0,
    // 341, 682 and 1023.
    constexpr double placeOn(const SampleGrid& other, std::size_t k) const {
        return static_cast<double>(k) * static_cast<double>(other.last()) / static_cast<double>(last());
    }

    // Every sample's place in 0 ... 1, and in 0 ... 100 as linspace(count,
    // 0, 100) gives it.
    std::vector<double> times() const;
    std::vector<double> percents() const;
    // The curve read at every sample (nothing when it has no keyframes).
    std::vector<double> read(const KeyframeCurve& curve) const;

private:
    std::size_t count_;
};

// The 256 steps of the linearization, and the 1024 points between them.
inline constexpr SampleGrid stepGrid{256};
inline constexpr SampleGrid fineGrid{1024};

} // namespace curves
