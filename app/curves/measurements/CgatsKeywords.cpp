/*
 * Reads CGATS measurement text that is already split into lines and into rows of fields: it finds
 * keyword lines, the field-name line after BEGIN_DATA_FORMAT and the BEGIN_DATA line, collects the
 * data rows up to END_DATA, and turns the L*, a* and b* fields into CIELab values. Rows are
 * indexed like lines, so the index of a keyword's line also picks its row. A failed read gives
 * nothing. dataRows and labValues record why through noteRefusalReason, and noDataFormatReason and
 * noLabFieldReason build such reasons for callers.
 */
#include "app/curves/measurements/CgatsKeywords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/curves/core/FieldSplitting.h"
#include "app/curves/core/MessageText.h"
#include "app/curves/measurements/MeasurementFile.h"
#include "platform/NumberText.h"

namespace curves {

namespace cgats {

namespace {

// A count of 1 gives "1 field". Any other count, 0 included, gives the plural, as in "3 fields".
std::string fieldCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " field" : " fields"); }

} // namespace

// Leading spaces and tabs are skipped, and an empty or blank line matches nothing. The match is by
// prefix, so a BEGIN_DATA_FORMAT line also matches BEGIN_DATA.
bool lineBeginsWith(std::string_view line, std::string_view keyword) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    return line.substr(start).starts_with(keyword);
}

std::optional<std::size_t> findLine(const std::vector<std::string>& lines, std::string_view keyword, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lineBeginsWith(lines[i], keyword)) return i;
    return std::nullopt;
}

// Gives the second field of the row at the keyword's line. It gives nothing when the keyword is
// not found, when its line lies past the rows, or when that row holds only the keyword.
std::optional<std::string> valueOf(const std::vector<std::string>& lines, const Rows& rows, std::string_view keyword,
                                   std::size_t from) {
    const auto index = findLine(lines, keyword, from);
    if (!index || *index >= rows.size() || rows[*index].size() < 2) return std::nullopt;
    return rows[*index][1];
}

// Spaces, tabs and carriage returns are removed first, so "1 024\r" reads 1024. Text that does not
// parse gives 0.
long long integerValue(std::string_view text) {
    std::string cleaned;
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\t') cleaned.push_back(c);
    return platform::parseWholeInteger(cleaned).value_or(0);
}

std::optional<std::size_t> fieldNameLineIndex(const std::vector<std::string>& lines) {
    const auto format = findLine(lines, beginDataFormat);
    // The field names sit on the line right after BEGIN_DATA_FORMAT, so that keyword on the last
    // line gives nothing.
    if (!format || *format + 1 >= lines.size()) return std::nullopt;
    return *format + 1;
}

std::optional<std::size_t> beginDataLineIndex(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Because the match is by prefix, a BEGIN_DATA_FORMAT line would pass for BEGIN_DATA. The
        // loop therefore steps onto the line after it, the field-name line, tests that line, and
        // then moves past it.
        if (lineBeginsWith(lines[i], beginDataFormat)) {
            ++i;
            if (i >= lines.size()) break;
        }
        if (lineBeginsWith(lines[i], beginData)) return i;
    }
    return std::nullopt;
}

// The comparison is exact, with no trimming. The first equal name wins, and an absent name gives
// -1.
int fieldIndex(const std::vector<std::string>& fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == name) return static_cast<int>(i);
    return -1;
}

// With a comma as decimal point, every comma becomes a dot, so "12,5" reads 12.5.
std::optional<double> realValue(std::string_view field, bool commaIsDecimalPoint) {
    const auto trimmed = trimWhitespace(field);
    if (!commaIsDecimalPoint) return platform::parseFiniteDouble(trimmed);
    return platform::parseFiniteDouble(replaceAll(trimmed, ',', '.'));
}

namespace {

// A leading '+' is dropped first, because from_chars does not take one. The result is true only
// when the whole text is a number beyond the range of double, such as "1e999", or spells infinity
// or NaN, such as "inf" or "nan".
bool spellsNonFiniteNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || result.ptr != text.data() + text.size()) return false;
    return result.ec == std::errc::result_out_of_range || (result.ec == std::errc() && !std::isfinite(value));
}

} // namespace

// A field that spells a number out of range or not finite gives NaN, so its row still counts as
// read. Text that is no number at all gives nothing.
std::optional<double> measuredValue(std::string_view field, bool commaIsDecimalPoint) {
    if (const auto value = realValue(field, commaIsDecimalPoint)) return value;
    const auto trimmed = trimWhitespace(field);
    const bool nonFinite =
        commaIsDecimalPoint ? spellsNonFiniteNumber(replaceAll(trimmed, ',', '.')) : spellsNonFiniteNumber(trimmed);
    if (nonFinite) return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// a* and b* must directly follow the L* column, so the row needs labLIndex + 3 fields; an L* index
// of 4, for example, needs 7. The problem text is worded to follow "Measurement n".
LabReading readLabRow(const std::vector<std::string>& row, int labLIndex, bool commaIsDecimalPoint) {
    if (labLIndex < 0 || row.size() < static_cast<std::size_t>(labLIndex) + 3)
        return {std::nullopt, "has " + fieldCount(row.size()) + ", too few for L*, a* and b*"};
    const auto at = static_cast<std::size_t>(labLIndex);
    constexpr const char* names[] = {"L*", "a*", "b*"};
    double values[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = measuredValue(row[at + i], commaIsDecimalPoint);
        if (!value)
            return {std::nullopt, "has the " + std::string(names[i]) + " field " + quotedForMessage(row[at + i]) +
                                      ", which is no number"};
        values[i] = *value;
    }
    return {CIELab{values[0], values[1], values[2]}, {}};
}

std::optional<std::vector<CIELab>> labValues(const Rows& rows, int labLIndex, bool commaIsDecimalPoint) {
    std::vector<CIELab> labs;
    labs.reserve(rows.size());
    // Reading stops at the first row that cannot be read. The reason counts rows from 1.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto reading = readLabRow(rows[r], labLIndex, commaIsDecimalPoint);
        if (!reading.lab) {
            noteRefusalReason("Measurement " + std::to_string(r + 1) + " " + reading.problem +
                              "; the file is not read.");
            return std::nullopt;
        }
        labs.push_back(*reading.lab);
    }
    return labs;
}

std::optional<Rows> dataRows(const std::vector<std::string>& lines, const std::vector<std::string>& fieldNames,
                             long long count) {
    const auto begin = beginDataLineIndex(lines);
    if (!begin) {
        noteRefusalReason("The file has no BEGIN_DATA line: where its measurements begin cannot be found.");
        return std::nullopt;
    }
    // A trailing tab on the format line names no field.
    auto named = fieldNames.size();
    while (named > 0 && fieldNames[named - 1].empty()) --named;
    Rows data;
    // Without an END_DATA line, the rows run to the end of the text. Blank lines are skipped, and
    // every other line must split into exactly the counted number of fields.
    for (std::size_t i = *begin + 1; i < lines.size() && !lineBeginsWith(lines[i], endData); ++i) {
        if (isBlankLine(lines[i])) continue;
        auto fields = splitDataFields(lines[i], named);
        if (fields.size() != named) {
            noteRefusalReason("Line " + std::to_string(i + 1) + " has " + fieldCount(fields.size()) +
                              ", but the data format names " + std::to_string(named) + "; the file is not read.");
            return std::nullopt;
        }
        data.push_back(std::move(fields));
    }
    // The rows must number at least 1 and match NUMBER_OF_SETS exactly; NUMBER_OF_SETS 21 with 20
    // rows is refused. A count under 1 is caught before the cast.
    if (count < 1 || static_cast<unsigned long long>(count) != data.size()) {
        noteRefusalReason("NUMBER_OF_SETS gives " + std::to_string(count) + " rows, but " +
                          std::to_string(data.size()) + " data rows follow BEGIN_DATA.");
        return std::nullopt;
    }
    return data;
}

std::string noDataFormatReason() {
    return "The file has no BEGIN_DATA_FORMAT line followed by the names of its fields: which column holds what "
           "cannot be told.";
}

std::string noLabFieldReason(const std::vector<std::string>& fieldNames) {
    std::vector<std::string_view> named;
    // Names are trimmed, and blank names are left out of both the tests and the list.
    for (const auto& name : fieldNames)
        if (!isBlankLine(name)) named.push_back(trimWhitespace(name));
    std::string reason = "The data format has no LAB_L field: each measurement's L*, a* and b* are read from the "
                         "fields LAB_L, LAB_A and LAB_B.";
    if (named.empty()) return reason + "\nIt names no fields at all.";
    // What the user can do comes before the list of what the file holds.
    const auto holds = [&](std::string_view prefix) {
        return std::any_of(named.begin(), named.end(), [&](std::string_view name) { return name.starts_with(prefix); });
    };
    std::vector<std::string> unread;
    if (holds("SPECTRAL_")) unread.emplace_back("spectral readings");
    if (holds("XYZ_")) unread.emplace_back("XYZ values");
    if (holds("D_")) unread.emplace_back("densities");
    // One kind reads "Its densities", two read "Its XYZ values and densities", and three read "Its
    // spectral readings, XYZ values and densities".
    for (std::size_t i = 0; i < unread.size(); ++i)
        reason += (i == 0 ? "\nIts " : i + 1 == unread.size() ? " and " : ", ") + unread[i];
    if (!unread.empty()) reason += " are not read here: measure or export the chart with L*a*b* values.";
    // The first few names and the last tell what the file holds.
    constexpr std::size_t listed = 3;
    reason += "\nIt names " + fieldCount(named.size()) + ": ";
    // Up to three names are quoted, then "..." when more than four exist, then the last name. Five
    // names a to e give a, b, c, ..., e, while four give all four.
    for (std::size_t i = 0; i < named.size() && i < listed; ++i) reason += (i ? ", " : "") + quotedForMessage(named[i]);
    if (named.size() > listed + 1) reason += ", ...";
    if (named.size() > listed) reason += ", " + quotedForMessage(named.back());
    return reason + ".";
}

// A comma is always taken as the decimal point here.
std::optional<std::vector<CIELab>> labRows(const Rows& rows, int labLIndex) { return labValues(rows, labLIndex, true); }

// Orders rows by their third field read as a number, largest first. Rows with fewer than three
// fields, or with no number there, sort last. stable_sort keeps equal keys in their original
// order.
void sortByThirdFieldDescending(Rows& rows) {
    auto key = [](const std::vector<std::string>& row) {
        if (row.size() < 3) return -std::numeric_limits<double>::infinity();
        return realValue(row[2], true).value_or(-std::numeric_limits<double>::infinity());
    };
    std::vector<std::pair<double, std::size_t>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keyed.emplace_back(key(rows[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first > r.first; });
    Rows sorted;
    sorted.reserve(rows.size());
    // Each row is moved into its new place, and the result then replaces rows.
    for (const auto& [k, i] : keyed) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

} // namespace cgats

} // namespace curves
