/*
 * Recomputes, step by step, what the linearization model derives from its measurements. Each of
 * the three Lab channels is smoothed with a moving average and a spline, and the lightness is
 * fitted to a list that never falls or never rises. A correction curve is then found by scanning
 * that fit for each target, and the smoothed samples are read back at every correction value. The
 * quad curves are resampled to 1024 points, read through the correction and reduced to 256. Curves
 * become keyframes (finite pairs sorted by time) that are read on a grid by linear, cubic Hermite
 * or monotone cubic joins. recompute chains the steps from a model's inputs, recomputeWithModel
 * gathers the model's own results, and sameBits compares the two.
 */
#include "tests/support/reference_recompute.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Numerics/Numerics.h"
#include "app/curves/linearization/BinaryLinearization.h"
#include "app/curves/linearization/CorrectionCurve.h"
#include "app/curves/math/Resampling.h"
#include "app/curves/math/SampleGrid.h"

namespace reference {

namespace {

// Parallel lists of equal length; after finiteKeyframesByTime, x never decreases.
struct Keyframes {
    std::vector<double> x;
    std::vector<double> y;
};

// A pair is dropped when either value is NaN or infinite, and entries past the shorter list are
// ignored. The stable sort keeps pairs with equal times in their input order.
Keyframes finiteKeyframesByTime(const std::vector<double>& xs, const std::vector<double>& ys) {
    struct Key {
        double x, y;
    };
    std::vector<Key> keys;
    const std::size_t count = std::min(xs.size(), ys.size());
    for (std::size_t i = 0; i < count; ++i)
        if (std::isfinite(xs[i]) && std::isfinite(ys[i])) keys.push_back({xs[i], ys[i]});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& l, const Key& r) { return l.x < r.x; });
    Keyframes frames;
    for (const auto& key : keys) {
        frames.x.push_back(key.x);
        frames.y.push_back(key.y);
    }
    return frames;
}

// A zero-width segment (two keyframes at one time) gets slope 0 instead of a division by zero.
double secant(const Keyframes& k, std::size_t i, std::size_t j) {
    const double h = k.x[j] - k.x[i];
    return h == 0 ? 0.0 : (k.y[j] - k.y[i]) / h;
}

// One-sided secants at the two ends and the secant across both neighbouring segments inside. Needs
// at least two keyframes.
double tangent(const Keyframes& k, std::size_t i) {
    const std::size_t last = k.x.size() - 1;
    if (i == 0) return secant(k, 0, 1);
    if (i == last) return secant(k, last - 1, last);
    return secant(k, i - 1, i + 1);
}

// The tangents of the monotone cubic (Fritsch and Carlson): the spline's,
// flat where the keyframes turn or stand still, then each segment's pair, in
// units of its secant, cut back into the circle of radius 3.
std::vector<double> monotoneTangents(const Keyframes& k) {
    const std::size_t last = k.x.size() - 1;
    std::vector<double> m;
    for (std::size_t i = 0; i <= last; ++i) m.push_back(tangent(k, i));
    for (std::size_t i = 1; i < last; ++i)
        if (!(secant(k, i - 1, i) * secant(k, i, i + 1) > 0)) m[i] = 0;
    for (std::size_t i = 0; i < last; ++i) {
        const double d = secant(k, i, i + 1);
        if (d == 0) {
            m[i] = 0;
            m[i + 1] = 0;
            continue;
        }
        // a and b are the tangents measured in secants. When the point (a, b) lies outside the
        // circle of radius 3, both are scaled onto it. For example, with d = 1 and tangents 3 and
        // 3, r2 = 18 and tau = 0.707, so both become 2.12.
        double a = m[i] / d;
        double b = m[i + 1] / d;
        if (a < 0) m[i] = a = 0;
        if (b < 0) m[i + 1] = b = 0;
        const double r2 = a * a + b * b;
        if (r2 > 9) {
            const double tau = 3 / std::sqrt(r2);
            m[i] = tau * a * d;
            m[i + 1] = tau * b * d;
        }
    }
    return m;
}

enum class Join { linear, spline, monotone };

// Times before the first keyframe or after the last take the end values. upper_bound finds the
// first time above t, so i is the last keyframe at or below t. For example, with x = {0, 0.5, 1}
// and t = 0.7, upper_bound lands on index 2, so i = 1.
double valueAt(const Keyframes& k, double t, Join join, const std::vector<double>& monotone = {}) {
    if (t <= k.x.front()) return k.y.front();
    if (t >= k.x.back()) return k.y.back();
    const std::size_t i = static_cast<std::size_t>(std::upper_bound(k.x.begin(), k.x.end(), t) - k.x.begin()) - 1;
    if (t == k.x[i]) return k.y[i];
    const double h = k.x[i + 1] - k.x[i];
    if (h == 0) return k.y[i + 1];
    if (join == Join::linear) return k.y[i] + (k.y[i + 1] - k.y[i]) * ((t - k.x[i]) / h);
    if (join == Join::monotone) {
        // The cubic as the straight line between the keyframes plus what the
        // tangents add to it, held within the segment's range.
        const double u = (t - k.x[i]) / h;
        const double d = (k.y[i + 1] - k.y[i]) / h;
        const double value =
            k.y[i] + (t - k.x[i]) * (d + (1 - u) * ((1 - u) * (monotone[i] - d) - u * (monotone[i + 1] - d)));
        // The clamp keeps the value within the two keyframes' values, so the curve never
        // overshoots between them.
        return std::clamp(value, std::min(k.y[i], k.y[i + 1]), std::max(k.y[i], k.y[i + 1]));
    }
    // Cubic Hermite basis on the unit segment, with the tangents from tangent() scaled by the
    // segment width. Nothing clamps this result, so it can overshoot the keyframes.
    const double u = (t - k.x[i]) / h;
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double h00 = 2 * u3 - 3 * u2 + 1;
    const double h10 = u3 - 2 * u2 + u;
    const double h01 = -2 * u3 + 3 * u2;
    const double h11 = u3 - u2;
    return h00 * k.y[i] + h10 * h * tangent(k, i) + h01 * k.y[i + 1] + h11 * h * tangent(k, i + 1);
}

bool allFinite(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Only a strict drop counts: equal neighbours, an empty list and a single value never fall.
bool everFalls(const std::vector<double>& values) {
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[i - 1]) return true;
    return false;
}

// The list that never rises closest to `values` in least squares, by pool
// adjacent violators: while a pool's mean lies below the next one's, the two
// are joined. Each pool's mean is summed from its values in order. A list
// that never rises is its own fit.
std::vector<double> neverRisingFit(const std::vector<double>& values) {
    bool rises = false;
    for (std::size_t i = 1; i < values.size(); ++i) rises = rises || values[i] > values[i - 1];
    // With no strict rise anywhere, the list already never rises and is returned as it stands.
    if (!rises) return values;
    struct Pool {
        std::size_t first, count;
    };
    // Each mean is summed afresh from the values rather than updated as pools join, so the sum
    // always runs in the same order.
    const auto mean = [&](const Pool& pool) {
        double sum = 0;
        for (std::size_t i = pool.first; i < pool.first + pool.count; ++i) sum += values[i];
        return sum / static_cast<double>(pool.count);
    };
    std::vector<Pool> pools;
    for (std::size_t i = 0; i < values.size(); ++i) pools.push_back({i, 1});
    // Example {1, 3, 2}: 1 < 3 joins the first two into a pool with mean 2. 2 < 2 fails, and so
    // does the last check, giving the fit {2, 2, 2}.
    for (std::size_t p = 0; p + 1 < pools.size();) {
        if (mean(pools[p]) < mean(pools[p + 1])) {
            pools[p].count += pools[p + 1].count;
            pools.erase(pools.begin() + static_cast<std::ptrdiff_t>(p) + 1);
            if (p > 0) --p; // the joined pool may now lie below the one before
        } else {
            ++p;
        }
    }
    std::vector<double> fit;
    for (const auto& pool : pools) fit.insert(fit.end(), pool.count, mean(pool));
    return fit;
}

// CorrectionCurve::lightnessToCorrect: a list that rises from its first
// value to its last is fitted never to fall, as the mirror of its negation.
std::vector<double> lightnessToCorrect(const std::vector<double>& smoothed) {
    // A list shorter than two or holding a value that is not finite comes back unchanged.
    if (smoothed.size() < 2 || !allFinite(smoothed)) return smoothed;
    // When the last value is not above the first (equal included), the list is fitted never to
    // rise.
    if (!(smoothed.back() > smoothed.front())) return neverRisingFit(smoothed);
    std::vector<double> negated;
    for (const double v : smoothed) negated.push_back(-v);
    auto fit = neverRisingFit(negated);
    for (double& v : fit) v = -v;
    return fit;
}

// The keyframes read at every sample of a grid (nothing without a keyframe).
std::vector<double> readOnGrid(const Keyframes& keys, const curves::SampleGrid& grid, Join join,
                               const std::vector<double>& monotone = {}) {
    std::vector<double> samples;
    // The loop test stops at once when there are no keyframes, so an empty curve yields no
    // samples.
    for (std::size_t k = 0; !keys.x.empty() && k < grid.count(); ++k)
        samples.push_back(valueAt(keys, grid.time(k), join, monotone));
    return samples;
}

// The keyframe times of a curve: the 256 steps', or its values spread evenly.
std::vector<double> keyframeTimes(const std::vector<double>& curve) {
    return curve.size() == 256 ? curves::stepGrid.times()
                               : curves::normalizeToUnit(curves::ramp(static_cast<int>(curve.size()), 0, 1));
}

// resize pads with zeros or cuts, so callers can always index 0 ... 1023.
std::vector<double> resampleTo1024(const std::vector<double>& curve) {
    auto samples = readOnGrid(finiteKeyframesByTime(keyframeTimes(curve), curve), curves::fineGrid, Join::spline);
    samples.resize(1024, 0.0);
    return samples;
}

} // namespace

// Samples at 0, step, 2 x step, ... while below 1, each time worked out as k x step so no sum
// drifts. A step of 0.25 gives times 0, 0.25, 0.5 and 0.75. The result is empty without finite
// keyframes or when step is not positive or is NaN.
std::vector<double> interpolate(const std::vector<double>& xs, const std::vector<double>& ys, bool spline,
                                double step) {
    const Keyframes keys = finiteKeyframesByTime(xs, ys);
    std::vector<double> samples;
    const Join join = spline ? Join::spline : Join::linear;
    if (!keys.x.empty() && step > 0) {
        samples.push_back(valueAt(keys, 0.0, join));
        for (double k = 1;; ++k) {
            const double t = k * step;
            if (!(t < 1)) break;
            samples.push_back(valueAt(keys, t, join));
        }
    }
    return samples;
}

// The result holds one entry per target: 0 first, 100 last, and one position in percent for each
// interior target.
std::vector<double> makeCorrectionCurve(const curves::CorrectionCurve& curve) {
    const auto& target = curve.finalTargetArray;
    const auto& densities = curve.densitiesToCorrect;
    const std::size_t n = target.size();
    if (n < 2 || densities.size() < 2) return {};
    // g is the spacing in percent between densities; 21 densities give g = 5.
    const double g = 100.0 / static_cast<double>(densities.size() - 1);
    // The lightness as corrected, searched as falling (negated when it rises).
    auto L = lightnessToCorrect(densities);
    const bool usable = allFinite(L);
    // A rising fit is negated, and so is each target below, so the scan always searches a falling
    // list.
    const double sign = usable && L.back() > L.front() ? -1 : 1;
    for (double& v : L) v *= sign;
    std::vector<double> out{0};
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double d = sign * target[k];
        double value = 100;
        if (std::isfinite(d) && !usable) {
            const auto [i, v, u] = curves::CorrectionCurve::indexOfValue(densities, d);
            // When the two values found are equal, the bracket has no width and the position is
            // taken at index i without interpolating.
            value = v == u ? static_cast<double>(i) * g : (d - u) * g / (v - u) + static_cast<double>(i) * g;
        } else if (std::isfinite(d)) {
            // p is the first index whose value is at or below d. Example: L = {90, 70, 50}, g =
            // 50, d = 60 gives p = 2 and (60 - 70) x 50 / (50 - 70) + 50 = 75. A target at or
            // above the first value maps to 0, and one below every value maps to the last
            // position.
            std::size_t p = 0;
            while (p < L.size() && L[p] > d) ++p;
            if (p == 0)
                value = 0;
            else if (p == L.size())
                value = static_cast<double>(p - 1) * g;
            else
                value = (d - L[p - 1]) * g / (L[p] - L[p - 1]) + static_cast<double>(p - 1) * g;
        }
        // A target that is not finite leaves 100, and any result that is not finite becomes 100.
        out.push_back(std::isfinite(value) ? value : 100);
    }
    out.push_back(100);
    return out;
}

namespace {

std::vector<double> monotoneTo1024(const std::vector<double>& curve) {
    const Keyframes keys = finiteKeyframesByTime(keyframeTimes(curve), curve);
    // Tangents are only needed with two keyframes or more; with one, valueAt returns an end value
    // before the monotone branch.
    const auto tangents = keys.x.size() < 2 ? std::vector<double>() : monotoneTangents(keys);
    auto samples = readOnGrid(keys, curves::fineGrid, Join::monotone, tangents);
    samples.resize(1024, 0.0);
    return samples;
}

// The positions the reduction reads: the two points around each of the
// outputs 0 ... 254, which lie at b x 1023 / 255.
std::vector<double> keptPositions(const std::vector<double>& t) {
    // j = floor(b x 1023 / 255), so b = 1 reads t[4] and t[5], and b = 254 reads t[1018] and
    // t[1019]. The positions are clamped as read() below clamps them, 510 in all.
    std::vector<double> kept;
    for (std::size_t b = 0; b < 255; ++b) {
        const auto j = static_cast<std::size_t>(static_cast<double>(b) * 1023 / 255);
        for (const double tj : {t[j], t[j + 1]}) kept.push_back(std::isnan(tj) ? 0.0 : std::clamp(tj, 0.0, 100.0));
    }
    return kept;
}

} // namespace

std::vector<std::vector<double>> linearize(const std::vector<double>& correction,
                                           const std::vector<std::vector<double>>& quadCurves) {
    auto t = resampleTo1024(correction);
    // The spline is replaced by the monotone cubic only for a finite correction that never falls
    // but whose spline positions do fall.
    if (allFinite(correction) && !everFalls(correction) && everFalls(keptPositions(t))) t = monotoneTo1024(correction);
    const bool positionsGoBack = everFalls(keptPositions(t));
    // The grid runs from 0 to 100 in 1023 equal steps.
    const auto grid = curves::ramp(1024, 0, 100.0 / 1023);
    const std::size_t last = grid.size() - 1;
    // Each of the first 1023 correction positions c is located in the grid and q is interpolated
    // linearly between grid[i] and grid[i + 1]. At the last index, the upper point is taken as
    // (1023, 1023). When both ends are 0, the result is 0. The last point is copied from q as it
    // stands.
    const auto read = [&](const std::vector<double>& q) {
        std::vector<double> out(1024, 0.0);
        for (std::size_t j = 0; j < last; ++j) {
            const double c = std::isnan(t[j]) ? 0.0 : std::clamp(t[j], 0.0, 100.0);
            const std::size_t i = curves::binarySearchIndex(grid, c);
            const double w = grid[i];
            const double m = q[i];
            double f = 1023;
            double g = 1023;
            if (i + 1 < grid.size()) {
                f = grid[i + 1];
                g = q[i + 1];
            }
            out[j] = (m == 0 && g == 0) ? 0.0 : (g - m) / (f - w) * (c - w) + m;
        }
        out[last] = q[last];
        return out;
    };
    std::vector<std::vector<double>> full;
    for (const auto& curve : quadCurves) {
        auto out = read(resampleTo1024(curve));
        // A curve switches to its monotone cubic only when the correction positions never fall,
        // the curve is finite and never falls, and its own reduction to 256 still falls.
        if (!positionsGoBack && allFinite(curve) && !everFalls(curve) &&
            everFalls(curves::BinaryLinearization::reduceTo256({out}).front()))
            out = read(monotoneTo1024(curve));
        full.push_back(std::move(out));
    }
    return curves::BinaryLinearization::reduceTo256(full);
}

std::vector<curves::CIELab> correctMeasurements(const std::vector<double>& stepArray,
                                                const std::vector<double>& correction,
                                                const std::vector<curves::CIELab>& smoothed) {
    // Only as many steps as there are smoothed samples are used. Fewer than two leave no segment
    // to interpolate, and the result is empty.
    const std::size_t count = std::min(stepArray.size(), smoothed.size());
    if (count < 2) return {};
    const std::vector<double> steps(stepArray.begin(), stepArray.begin() + static_cast<std::ptrdiff_t>(count));
    std::vector<curves::CIELab> corrected;
    for (const double value : correction) {
        const double v = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 100.0);
        // The index is capped at count - 2, so i + 1 is always a valid step even for values at or
        // past the last step.
        const std::size_t i = std::min(curves::binarySearchIndex(steps, v), count - 2);
        const double s0 = steps[i];
        const double s1 = steps[i + 1];
        const auto& c0 = smoothed[i];
        const auto& c1 = smoothed[i + 1];
        // L, a and b are each interpolated linearly between the bracketing steps.
        corrected.push_back({(v - s0) * (c1.L - c0.L) / (s1 - s0) + c0.L, (v - s0) * (c1.a - c0.a) / (s1 - s0) + c0.a,
                             (v - s0) * (c1.b - c0.b) / (s1 - s0) + c0.b});
    }
    // The corrected samples come out in the reverse order of the correction values.
    std::reverse(corrected.begin(), corrected.end());
    return corrected;
}

std::vector<double> movingAverage(const std::vector<double>& in, int windowSize) {
    const auto meanOf = [&](std::size_t first, std::size_t last) {
        return numerics::mean(std::vector<double>(in.begin() + static_cast<std::ptrdiff_t>(first),
                                                  in.begin() + static_cast<std::ptrdiff_t>(last) + 1));
    };
    const long long n = static_cast<long long>(in.size());
    // The window is forced odd: 4 becomes 5 and 5 stays 5.
    long long w = windowSize | 1;
    // A window not shorter than the list shrinks to the largest odd number below its length: 6
    // values give 5, and 7 give 5. Below 3, the list is returned unchanged.
    if (w >= n) w = (n - 1) % 2 == 1 ? n - 1 : n - 2;
    if (w < 3) return in;
    std::vector<double> out;
    for (long long k = 0; k < n; ++k) {
        // The half-width shrinks near each end so the window stays centred. The first and last
        // values therefore stay as they are, and the second averages three.
        const long long r = std::min({k, (w - 1) / 2, n - 1 - k});
        out.push_back(meanOf(static_cast<std::size_t>(k - r), static_cast<std::size_t>(k + r)));
    }
    return out;
}

std::vector<double> splineSmooth(const std::vector<double>& in, double fraction) {
    const int count = static_cast<int>(in.size());
    if (count == 0) return {};
    // The number of points is trunc(count x fraction), held between 2 and count. With 21 values
    // and fraction 0.25, that gives 5 points and a stride of 4.
    const double wanted = std::isfinite(fraction) ? std::trunc(count * fraction) : 0.0;
    const int points = static_cast<int>(std::min(std::max(wanted, 2.0), static_cast<double>(count)));
    const int stride = count / points;
    std::vector<double> ys{in[0]}, samples{0};
    // Each triple mean is placed at its centre, i + 1. In the example above, i takes 0, 4, 8, 12
    // and 16, giving keyframes at 1, 5, 9, 13 and 17 between the ends at 0 and 20. The loop test
    // keeps i + 2 below count.
    for (int i = 0; i + 1 < count - 1; i += stride) {
        const auto u = static_cast<std::size_t>(i);
        ys.push_back(numerics::mean(std::vector<double>{in[u], in[u + 1], in[u + 2]}));
        samples.push_back(i + 1);
    }
    // A single value gives one keyframe only, read as a constant.
    if (count > 1) ys.push_back(in.back()), samples.push_back(count - 1);
    auto smoothed =
        readOnGrid(finiteKeyframesByTime(curves::normalizeToUnit(samples), ys), curves::stepGrid, Join::spline);
    // Entry 255 is set to the last input value exactly, whatever the spline gives there.
    if (smoothed.size() > 255) smoothed[255] = in.back();
    return smoothed;
}

Recomputation recompute(const curves::v2LinearizationDataModel& model) {
    Recomputation r;
    for (std::size_t c = 0; c < 3; ++c)
        r.smoothed.push_back(
            splineSmooth(movingAverage(model.separatedLABArrays[c], model.avgWindowSize), model.splinePercent));
    // Only the lightness channel is fitted; a and b stay as smoothed.
    r.smoothed[0] = lightnessToCorrect(r.smoothed[0]);
    curves::CorrectionCurve curve;
    curve.densitiesToCorrect = r.smoothed[0];
    curve.makeLinearTarget(r.smoothed[0]);
    // Each manual value is mapped through the slope and intercept that makeLinearTarget left on
    // the curve.
    for (const double m : model.manualCurve) curve.finalTargetArray.push_back(m * curve.slope + curve.intercept);
    r.correction = makeCorrectionCurve(curve);
    r.corrected = correctMeasurements(model.stepArray, r.correction,
                                      curves::v2LinearizationDataModel::labArrayFromChannels(r.smoothed));
    // The quad curves are linearized only when a quad with input curves is loaded; otherwise
    // linearized stays empty.
    if (model.quadData && model.quadData->inputQuadCurveArray)
        r.linearized = linearize(r.correction, *model.quadData->inputQuadCurveArray);
    return r;
}

Recomputation recomputeWithModel(curves::v2LinearizationDataModel& model) {
    // updateCorrection runs first so the fields read below hold results for the model's current
    // settings. An absent correction or set of curves reads as empty.
    model.updateCorrection();
    Recomputation r;
    r.smoothed = model.smoothedMeasuredValues;
    r.correction = model.correctionCurve->correctionCurveArray.value_or(std::vector<double>());
    r.corrected = model.correctedMeasurements;
    r.linearized = model.linearizedQuadCurves().value_or(curves::v2LinearizationDataModel::Curves());
    return r;
}

// memcmp rather than ==, so NaNs with the same bits match while 0.0 and -0.0 differ. Empty lists
// match without their data pointers being read.
bool sameBits(const std::vector<double>& x, const std::vector<double>& y) {
    return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
}

bool sameBits(const std::vector<std::vector<double>>& x, const std::vector<std::vector<double>>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!sameBits(x[i], y[i])) return false;
    return true;
}

bool sameBits(const std::vector<curves::CIELab>& x, const std::vector<curves::CIELab>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Only the three fields are copied out and compared, so nothing else the struct may hold
        // enters the comparison.
        const double a[] = {x[i].L, x[i].a, x[i].b};
        const double b[] = {y[i].L, y[i].a, y[i].b};
        if (std::memcmp(a, b, sizeof a) != 0) return false;
    }
    return true;
}

bool sameBits(const Recomputation& x, const Recomputation& y) {
    return sameBits(x.smoothed, y.smoothed) && sameBits(x.correction, y.correction) &&
           sameBits(x.linearized, y.linearized) && sameBits(x.corrected, y.corrected);
}

} // namespace reference
