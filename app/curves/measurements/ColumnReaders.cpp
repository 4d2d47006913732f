/*
 * Reads measurement files whose Lab values stand in fixed columns rather than under keywords. The
 * readers fix the Lab column and pick the rows after their format's header lines, through
 * nonBlankRows or rowsWithField. They turn those rows into Lab values with labColumns, which
 * defers to cgats::labValues, and hand the result to finishWithCommonTail or
 * finishWithoutAveraging. A refusal returns false after the helper has noted its reason. The
 * miscellaneous reader also reads single columns of L* or density, converting densities with
 * lightnessOfDensity. The data-tool reader first takes each row's GRAY value as its position on
 * the wedge and drops the rows whose GRAY does not read.
 */
#include "app/curves/measurements/ColumnReaders.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/curves/core/FieldSplitting.h"
#include "app/curves/core/MessageText.h"
#include "app/curves/measurements/CgatsKeywords.h"
#include "app/curves/measurements/MeasurementFile.h"
#include "platform/Log.h"

namespace curves {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows [first, end) without the blank ones.
Rows nonBlankRows(const Rows& rows, std::size_t first, std::size_t end) {
    // An end past the last row is clamped, so callers may pass rows.size() or any larger bound; a
    // first row past the end gives an empty list.
    Rows kept;
    for (std::size_t r = first; r < end && r < rows.size(); ++r)
        if (!isBlankRow(rows[r])) kept.push_back(rows[r]);
    return kept;
}

// The Lab values of rows [first, end), blank rows skipped. Nothing when a row
// is too short for the Lab columns or a Lab field is no number (the reason
// given).
std::optional<std::vector<CIELab>> labColumns(const Rows& rows, std::size_t first, std::size_t end, int labLIndex,
                                              bool commaIsDecimalPoint) {
    // Blank rows are dropped before labValues numbers the measurements, so a refusal names a patch
    // by its place among the non-blank rows, not by its file line.
    return cgats::labValues(nonBlankRows(rows, first, end), labLIndex, commaIsDecimalPoint);
}

// One row per line, so row indices keep matching line indices.
Rows splitEach(const std::vector<std::string>& lines, std::vector<std::string> (*split)(std::string_view)) {
    Rows rows;
    rows.reserve(lines.size());
    for (const auto& line : lines) rows.push_back(split(line));
    return rows;
}

} // namespace

double MiscMeasurementDataFile::lightnessOfDensity(double density) {
    // Y is the reflectance. Density 1 gives Y = 0.1 and L* = 116 * cbrt(0.1) - 16, about 37.8;
    // density 0 gives L* = 100.
    const double Y = std::pow(10.0, -density);
    // 0.008856 is the CIE breakpoint, reached near density 2.05. Below it the linear segment on
    // the next line applies, about 903.3 * Y, so density 2.5 gives about 2.9.
    if (Y > 0.008856) return 116 * std::cbrt(Y) - 16;
    return (841.0 / 108.0 * Y + 4.0 / 29.0) * 116 - 16;
}

std::optional<std::vector<double>> MiscMeasurementDataFile::singleColumnValues(std::size_t firstRow) const {
    std::vector<double> values;
    const auto rows = nonBlankRows(measurementData2DArray, firstRow, measurementData2DArray.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Commas are read as decimal points in every branch that calls this.
        const auto value = cgats::measuredValue(rows[r][0], true);
        if (!value) {
            // The measurement number counts non-blank rows from firstRow, starting at 1.
            noteRefusalReason("Measurement " + std::to_string(r + 1) + " is " + quotedForMessage(rows[r][0]) +
                              ", which is no number; the file is not read.");
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

bool MiscMeasurementDataFile::parseMeasurements() {
    const auto& rows = measurementData2DArray;
    if (rows.empty()) return refused("The file holds no lines.");
    const auto& firstRow = rows.front();
    // Only the first field of the first row decides the layout, without regard to case: "L*" or
    // "Lab" selects Lab, and "Density" selects densities.
    std::string header = firstRow.front();
    std::transform(header.begin(), header.end(), header.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool labHeader = header.starts_with("l");
    // Lab is tested first, so a header beginning with L never counts as density.
    const bool densityHeader = !labHeader && header.starts_with("d");
    // The column count comes from the first row alone. Later rows too short for three Lab fields
    // are refused by labValues, not here.
    const bool severalColumns = firstRow.size() >= 2;
    if (labHeader || densityHeader) labLIndex = 0;

    auto lightnessList = [](const std::vector<double>& values) {
        std::vector<CIELab> labs;
        for (double v : values) labs.push_back(CIELab{v, 0, 0});
        return labs;
    };
    auto densityList = [](const std::vector<double>& values) {
        std::vector<CIELab> labs;
        for (double d : values) labs.push_back(CIELab{lightnessOfDensity(d), 0, 0});
        return labs;
    };

    std::vector<CIELab> parsed;
    if (labHeader && severalColumns) {
        // A headed Lab table: the data starts at row 1, and commas are not taken as decimal
        // points, unlike in the headerless table below.
        auto labs = labColumns(rows, 1, rows.size(), 0, false);
        if (!labs) return false;
        parsed = std::move(*labs);
    } else if (labHeader || densityHeader) {
        auto values = singleColumnValues(1);
        if (!values) return false;
        // temp keeps the raw column values, L* or densities, next to the converted Lab list.
        temp = std::move(*values);
        parsed = labHeader ? lightnessList(temp) : densityList(temp);
    } else if (severalColumns) {
        // With no header, row 0 is already data, and decimal commas are accepted.
        auto labs = labColumns(rows, 0, rows.size(), 0, true);
        if (!labs) return false;
        parsed = std::move(*labs);
    } else {
        // A headerless column: its first line is a value too. A spread of more
        // than 4 between the first and last value means L*, else densities.
        auto values = singleColumnValues(0);
        if (!values) return false;
        if (values->empty()) return refused("No measurements were found in the file.");
        temp = std::move(*values);
        // If the first value is 96.1 and the last 18.4, they differ by 77.7, so the column is L*.
        // If they are 0.05 and 2.10, they differ by 2.05, so they are densities. A single value
        // has no spread and is read as a density.
        parsed = std::fabs(temp.front() - temp.back()) > 4 ? lightnessList(temp) : densityList(temp);
    }
    finishWithCommonTail(std::move(parsed));
    return true;
}

bool QTRLinearizeDataCIELabFile::parseMeasurements() {
    labLIndex = 2;
    const auto& rows = measurementData2DArray;
    std::vector<CIELab> parsed;
    // Three header lines and six closing lines take nine rows, so a data row needs at least ten.
    // With fewer rows, an empty list goes to finishWithCommonTail and the load still returns true.
    // With 30 rows, rows 3 through 23 are read.
    if (rows.size() >= 10) {
        auto labs = labColumns(rows, 3, rows.size() - 6, labLIndex, false);
        if (!labs) return false;
        parsed = std::move(*labs);
    }
    finishWithCommonTail(std::move(parsed));
    return true;
}

namespace {

// Rows from `first` on that hold a value in the field at `required`, shorter
// and blank rows skipped.
Rows rowsWithField(const Rows& rows, std::size_t first, std::size_t required) {
    Rows kept;
    for (std::size_t r = first; r < rows.size(); ++r)
        if (rows[r].size() > required && !isBlankLine(rows[r][required])) kept.push_back(rows[r]);
    return kept;
}

} // namespace

bool TSMCIELabFile::parseMeasurements() {
    labLIndex = 1;
    // The two header lines are skipped, and each row must hold L* at index 1; decimal commas are
    // accepted.
    const auto rows = rowsWithField(measurementData2DArray, 2, 1);
    auto labs = labColumns(rows, 0, rows.size(), labLIndex, true);
    if (!labs) return false;
    // finishWithoutAveraging is used here instead of the common tail, because each row is already
    // one step.
    finishWithoutAveraging(std::move(*labs));
    return true;
}

bool StepWedgeToolCIELabFile::parseMeasurements() {
    labLIndex = 2;
    // The header row is skipped, and each row must reach L* at index 2.
    const auto rows = rowsWithField(measurementData2DArray, 1, 2);
    auto labs = labColumns(rows, 0, rows.size(), labLIndex, false);
    if (!labs) return false;
    if (!forLinearization) {
        // For partitioning, the readings go through regroupInto21Steps and the common tail is
        // skipped.
        measuredLab = regroupInto21Steps(*labs);
        return true;
    }
    finishWithCommonTail(std::move(*labs));
    return true;
}

std::vector<std::vector<std::string>> DataToolCIELabFile::splitRows(const std::vector<std::string>& lines) const {
    // In a CSV file commas separate the fields, which is why grayPositions does not read commas as
    // decimal points there.
    if (isCSV) return splitEach(lines, splitAtCommas);
    return MeasurementData::splitRows(lines);
}

bool DataToolCIELabFile::parseMeasurements() {
    labLIndex = 1;
    // Row 0 is the GRAY header; only rows with a value in the L* field go on.
    auto rows = rowsWithField(measurementData2DArray, 1, 1);
    // This must run before labColumns: it removes the rows whose GRAY does not read, so the Lab
    // list and the positions stay one to one.
    const auto positions = grayPositions(rows);
    if (!positions) return false;
    auto labs = labColumns(rows, 0, rows.size(), labLIndex, false);
    if (!labs) return false;
    finishWithCommonTail(std::move(*labs), *positions);
    return true;
}

std::optional<std::vector<double>> DataToolCIELabFile::grayPositions(Rows& rows) const {
    // The GRAY column is the input value each patch was printed at; a tab-
    // separated file may write it with a decimal comma. A row whose GRAY
    // value does not read cannot be placed on the wedge, so it is left out,
    // as an unreadable patch of a colour chart is: counting every row as an
    // even step instead would misplace all the others.
    std::vector<double> positions;
    Rows placed;
    std::string unplaced;
    std::size_t unplacedCount = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Commas count as decimal points only when the file is not CSV, because in a CSV they have
        // already split the fields.
        if (const auto value = cgats::realValue(rows[r][0], !isCSV)) {
            positions.push_back(*value);
            // Rows are moved out of `rows` as they are placed. After a refusal, `rows` holds
            // moved-from entries and must not be used.
            placed.push_back(std::move(rows[r]));
            continue;
        }
        constexpr std::size_t named = 10;
        // At most ten bad rows are named, numbered from 1 over the rows passed in, then a single
        // ", ..." follows. With 12 bad rows, the first ten are named and the list ends with ",
        // ...".
        if (++unplacedCount <= named)
            unplaced += std::string(unplacedCount > 1 ? ", " : "") + "measurement " + std::to_string(r + 1) + " (" +
                        quotedForMessage(rows[r][0]) + ")";
        else if (unplacedCount == named + 1)
            unplaced += ", ...";
    }
    // rows.size() is still the count before removal, because moved-from entries remain in it until
    // the assignment below.
    if (unplacedCount > 0)
        platform::devLog("The GRAY value of " + std::to_string(unplacedCount) + " of the " +
                         std::to_string(rows.size()) +
                         " rows does not read as a number; those rows are left out: " + unplaced + ".");
    if (placed.size() < 2) {
        noteRefusalReason(std::to_string(placed.size()) + " of the " + std::to_string(rows.size()) +
                          " rows have a GRAY value that reads; at least two are needed.");
        return std::nullopt;
    }
    rows = std::move(placed);
    return positions;
}

std::vector<std::vector<std::string>> ColorMunkiCIELabFile::splitRows(const std::vector<std::string>& lines) const {
    return splitEach(lines, splitAtCommas);
}

} // namespace curves
