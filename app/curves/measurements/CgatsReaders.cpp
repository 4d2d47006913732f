/*
 * Reads the three CGATS-family formats into Lab measurements. Each parser finds the field-name row
 * and the LAB_L column, reads NUMBER_OF_SETS, and passes the lines to cgats::dataRows and
 * cgats::labRows, returning false as soon as either refuses; those helpers record the reason
 * themselves. Outside linearization the Lab rows are kept as read. For linearization the rows are
 * cut to a chart's grey ramp, possibly reordered, read again, and passed with their device
 * positions to finishWithCommonTail. Indices found in rawData's lines are used on
 * measurementData2DArray, so the two must stay row for row aligned.
 */
#include "app/curves/measurements/CgatsReaders.h"

#include "app/curves/measurements/CgatsKeywords.h"
#include "app/curves/measurements/DeviceColumns.h"
#include "platform/Log.h"

namespace curves {

namespace {

// Logged when a file is read for partitioning rather than linearization; the Lab rows are then
// kept one per patch, as read.
constexpr const char* partitioningCustomCurveNote =
    "For Partitioning Custom Curve.\nReturning measurements without averaging";

// Read in place of rawData when it holds nothing, so each search finds no keyword and the load is
// refused with a reason.
const std::vector<std::string> noLines;

} // namespace

bool CgatsCIELab::parseMeasurements() {
    const auto& lines = rawData ? *rawData : noLines;
    const auto& rows = measurementData2DArray;

    numOfFields = cgats::valueOf(lines, rows, cgats::numberOfFields, 1).value_or("");

    const auto names = cgats::fieldNameLineIndex(lines);
    if (!names) return refused(cgats::noDataFormatReason());
    // lumIndex only decides below whether the linearization path sorts the rows; it is never used
    // as a column here.
    lumIndex = cgats::fieldIndex(rows[*names], "RGB_R");
    labLIndex = cgats::fieldIndex(rows[*names], "LAB_L");
    if (labLIndex < 0) return refused(cgats::noLabFieldReason(rows[*names]));

    // A missing NUMBER_OF_SETS, or one that is no integer, gives 0, which dataRows refuses unless
    // the data block is empty.
    totalSamples = cgats::integerValue(cgats::valueOf(lines, rows, cgats::numberOfSets).value_or(""));
    auto data = cgats::dataRows(lines, rows[*names], totalSamples);
    if (!data) return false;
    dataSets = std::move(*data);

    auto labs = cgats::labRows(dataSets, labLIndex);
    if (!labs) return false;
    // This is a copy, not a move: labs is reassigned on the linearization path, and outside it
    // this copy is the result.
    measuredLab = *labs;
    if (!forLinearization) {
        platform::devLog(partitioningCustomCurveNote);
        return true;
    }
    const auto device = cgats::DeviceColumns::of(rows[*names]);
    // This drops, in place and in order, every patch outside the grey ramp. It fails only when
    // fewer than two ramp patches remain.
    if (!cgats::keepGreyRampOfAChart(dataSets, device)) return false;
    // The sort comes after the filtering and before both reads below, so the Lab rows and the
    // device positions come out in the same order.
    if (lumIndex >= 0) cgats::sortByThirdFieldDescending(dataSets);
    // Every row left was already read without failure at the first labRows call, so this read
    // cannot fail and *labs is used unchecked.
    labs = cgats::labRows(dataSets, labLIndex);
    // devicePositions is empty when there is neither an R nor a K column. Otherwise it gives one
    // position per kept row, because the filter kept only rows whose position column reads.
    finishWithCommonTail(std::move(*labs), cgats::devicePositions(dataSets, device));
    return true;
}

// Unlike the plain reader, this one never sorts, so the rows stay in file order. It also keeps its
// data rows in a local rather than in a member.
bool SpyderPrintCgatsCIELab::parseMeasurements() {
    const auto& lines = rawData ? *rawData : noLines;
    const auto& rows = measurementData2DArray;

    const auto names = cgats::fieldNameLineIndex(lines);
    if (!names) return refused(cgats::noDataFormatReason());
    labLIndex = cgats::fieldIndex(rows[*names], "LAB_L");
    if (labLIndex < 0) return refused(cgats::noLabFieldReason(rows[*names]));

    totalSamples = cgats::integerValue(cgats::valueOf(lines, rows, cgats::numberOfSets).value_or(""));
    // numOfFields is not read from the file here; the logged count is the member's own value.
    platform::devLog("Number of CGATS data fields: " + std::to_string(numOfFields));

    auto data = cgats::dataRows(lines, rows[*names], totalSamples);
    if (!data) return false;
    auto labs = cgats::labRows(*data, labLIndex);
    if (!labs) return false;
    if (!forLinearization) {
        measuredLab = std::move(*labs);
        platform::devLog(partitioningCustomCurveNote);
        return true;
    }
    const auto device = cgats::DeviceColumns::of(rows[*names]);
    if (!cgats::keepGreyRampOfAChart(*data, device)) return false;
    labs = cgats::labRows(*data, labLIndex);
    finishWithCommonTail(std::move(*labs), cgats::devicePositions(*data, device));
    return true;
}

bool ArgyllCIELab::parseMeasurements() {
    const auto& lines = rawData ? *rawData : noLines;
    const auto& rows = measurementData2DArray;
    if (lines.empty()) {
        platform::devLog("Can not read loaded measurement data file");
        return refused("The file holds no lines.");
    }

    // The search for the format row notes every field it looks at.
    auto rowWithFieldBeginning = [&](std::string_view keyword, bool logEachField) -> std::optional<std::size_t> {
        // The search runs over split rows, not lines, and matches any field of a row by prefix.
        // The first matching row wins.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const auto& field : rows[r]) {
                if (logEachField) platform::devLog("Finding Data Format Index");
                if (field.starts_with(keyword)) return r;
            }
        return std::nullopt;
    };

    const auto format = rowWithFieldBeginning(cgats::beginDataFormat, true);
    // The field names are the row after the format keyword. A keyword on the last row leaves no
    // names and is refused like a missing one.
    if (!format || *format + 1 >= rows.size()) return refused(cgats::noDataFormatReason());
    const auto& names = rows[*format + 1];
    lumIndex = cgats::fieldIndex(names, "RGB_R");
    labLIndex = cgats::fieldIndex(names, "LAB_L");
    if (labLIndex < 0) return refused(cgats::noLabFieldReason(names));

    // The count is the second field of that row. With no such row, or a row of one field,
    // totalSamples keeps its earlier value, which is 0 on a fresh reader.
    if (const auto sets = rowWithFieldBeginning(cgats::numberOfSets, false); sets && rows[*sets].size() >= 2)
        totalSamples = cgats::integerValue(rows[*sets][1]);

    auto data = cgats::dataRows(lines, names, totalSamples);
    if (!data) return false;
    dataSets = std::move(*data);
    // beginDataRowIndex is the index of the line right after BEGIN_DATA, the first line the data
    // rows can start on.
    if (const auto begin = cgats::beginDataLineIndex(lines)) beginDataRowIndex = static_cast<int>(*begin + 1);

    auto labs = cgats::labRows(dataSets, labLIndex);
    if (!labs) return false;
    measuredLab = *labs;
    platform::devLog("Measured CIELab: " + debugDescription(measuredLab));

    if (!forLinearization) {
        platform::devLog("For Partitioning.\nReturning measurements without averaging");
        // For partitioning, this reader passes the readings through regroupInto21Steps, which the
        // plain CGATS reader does not do.
        measuredLab = regroupInto21Steps(measuredLab);
        return true;
    }
    const auto device = cgats::DeviceColumns::of(names);
    if (!cgats::keepGreyRampOfAChart(dataSets, device)) return false;
    if (lumIndex >= 0) cgats::sortByThirdFieldDescending(dataSets);
    labs = cgats::labRows(dataSets, labLIndex);
    finishWithCommonTail(std::move(*labs), cgats::devicePositions(dataSets, device));
    return true;
}

} // namespace curves
