#pragma once
#include <QPointF>
#include <QVector>
#include <vector>

#include "app/curves/core/CIELab.h"
#include "app/curves/measurements/DormantRecords.h"

// The objects attached to the notifications between the screens, dialogs and
// panels (platform::NotificationCenter carries them in a std::any).
namespace appui {

// "com.Vellumcrest.updatedManualCurveControl" and
// "com.Vellumcrest.updatedV2ManualCurveControl": a manual curve, 256
// percentages, and the points it was drawn through (percent of the box, in
// point order), from which the dialog shows that curve again; and whether it
// is a step of a drag still held, shown live until the curve the drag ends
// on comes.
struct ManualCurvePayload {
    std::vector<double> curve;
    QVector<QPointF> points;
    bool dragHeld = false;
    bool operator==(const ManualCurvePayload&) const = default;
};

// "com.Vellumcrest.updatedColorInkArrays": the original samples, then the
// corrected ones; either may be empty.
using LabRampsPayload = std::vector<std::vector<curves::CIELab>>;

// "com.Vellumcrest.didUpdateBlendedQuadValues": the blended channel curves,
// 256 values each in quad units.
using BlendedCurvesPayload = std::vector<std::vector<double>>;

// "com.Vellumcrest.didUpdateColorInkLimits": one limiter per ink ramp.
using ColorInkLimitsPayload = std::vector<curves::ColorInkLimiter>;

} // namespace appui
