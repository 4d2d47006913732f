#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/curves/measurements/MeasurementFile.h"
#include "app/curves/measurements/MeasurementReaderFactory.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedServices.h"

namespace curves {

// Measurement text in memory, loaded the way the linearization model loads a
// file: recognition, the kind's reader, readMeasurements.
struct LoadedMeasurements {
    std::string kind;
    std::shared_ptr<MeasurementData> reader;
    bool ok = false;
};

inline LoadedMeasurements loadMeasurementText(std::string_view text, const std::string& name = "wedge.txt") {
    LoadedMeasurements result;
    auto file = measurementFileFromBytes(text, name);
    if (!file) return result;
    const MeasurementKind kind = file->detectKind();
    result.kind = kindText(kind);
    result.reader = makeMeasurementReader(kind, *file);
    if (result.reader) result.ok = result.reader->readMeasurements();
    return result;
}

// Quiet logs and scripted services for the duration of a test. Every
// load-failure alert shown meanwhile must say why in its detailed text, in
// a few plain lines, none of them one the readers print to the log.
struct MeasurementTestEnvironment {
    platform::ScriptedServices services;
    platform::LogCapture log;
    std::size_t alertCount() const { return services.alerts->shown.size(); }
    // The last alert gives this reason, and the developer's log has it too.
    bool alertSays(std::string_view reason) const {
        return alertCount() > 0 && services.alerts->shown.back().detailedText.find(reason) != std::string::npos &&
               log.devLogContains(reason);
    }
    ~MeasurementTestEnvironment() {
        for (const auto& [style, message, informative, why] : services.alerts->shown)
            for (const char* printed : {"Finding Data Format Index", "Measured CIELab", "Number of CGATS", "For Part"})
                EXPECT_TRUE(!why.empty() && why.size() <= 400 && why.find(printed) == std::string::npos) << why;
    }
};

} // namespace curves
