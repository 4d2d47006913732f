/*
 * Checks measurements before they are used and words any refusal in the user's terms. One check
 * refuses the first value that is not finite or whose L* lies outside 0 to 100, naming it by its
 * 1-based place and its values. The other needs two steps at least, spanning minimumLightnessRange
 * from first to last. Both answer nothing when the list passes.
 */
#include "app/curves/measurements/MeasurementValidity.h"

#include <cmath>

#include "platform/NumberText.h"

namespace curves {

namespace {

std::string labText(const CIELab& lab) {
    return "L* " + platform::shortestDecimalText(lab.L) + ", a* " + platform::shortestDecimalText(lab.a) + ", b* " +
           platform::shortestDecimalText(lab.b);
}

} // namespace

// It stops at the first bad measurement; an empty list passes.
std::optional<std::string> unusableMeasurementReason(const std::vector<CIELab>& measured) {
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const auto& lab = measured[i];
        // Named by its place and its values, so that it can be found in the file.
        const std::string which = "Measurement " + std::to_string(i + 1) + " (" + labText(lab) + ") has ";
        const struct {
            const char* name;
            double value;
        } fields[] = {{"an L*", lab.L}, {"an a*", lab.a}, {"a b*", lab.b}};
        for (const auto& field : fields)
            if (!std::isfinite(field.value)) return which + field.name + " that is not a finite number.";
        // NaN is already caught above. The bounds are inclusive, so 0 and 100 pass.
        if (lab.L < 0 || lab.L > 100) return which + "an L* outside 0 to 100.";
    }
    return std::nullopt;
}

std::optional<std::string> unlinearizableStepsReason(const std::vector<CIELab>& steps) {
    if (steps.empty()) return "No measurements were found in the file.";
    if (steps.size() < 2) return "Only one step was measured: a wedge needs two at least to linearize against.";
    // Lightness is taken as first minus last, so the list must run lightest first: 95 down to 5
    // gives 90, while a list from black to white gives a negative range and is refused.
    const double range = steps.front().L - steps.back().L;
    // The negated comparison refuses a NaN range too, which a plain less-than test would let
    // through.
    if (!(range >= minimumLightnessRange))
        return "The wedge runs from L* " + platform::shortestDecimalText(steps.front().L) + " to L* " +
               platform::shortestDecimalText(steps.back().L) + ": a range below " +
               platform::shortestDecimalText(minimumLightnessRange) + " L* is too small to linearize against.";
    return std::nullopt;
}

} // namespace curves
