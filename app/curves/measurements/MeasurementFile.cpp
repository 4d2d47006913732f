/*
 * Reads measurement files from disk or from memory into MeasurementFile objects, recognises their
 * kind from the first line, and gathers the reasons a load is refused for the load-failure alert.
 * Each MeasurementLoad makes itself the current load while it lives, so noteRefusalReason appends
 * to the innermost live load and showMeasurementLoadError reads from that same load.
 * loadMeasurementFile and detectKind each open their own load, and on failure they note a reason
 * and show the alert before returning. Kinds and their kind strings are mapped both ways through
 * one table.
 */
#include "app/curves/measurements/MeasurementFile.h"

#include "app/curves/core/FieldSplitting.h"
#include "app/curves/core/RegularExpressionChecks.h"
#include "app/curves/core/TextDecoding.h"
#include "platform/FatalError.h"
#include "platform/FileIO.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace curves {

namespace {

// Only the space character is dropped; tabs and other whitespace stay in the text.
std::string withoutSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != ' ') result.push_back(c);
    return result;
}

// The number of first-line characters recognition looks at; anything beyond it is cut off before
// matching.
constexpr std::size_t recognitionLength = 4096;

} // namespace

namespace {
// The innermost live load, or null outside any load; with no load, reasons go only to the
// developer's log.
MeasurementLoad* currentLoad = nullptr;
}

// The constructor remembers the enclosing load and the destructor restores it. Loads must
// therefore end in the reverse order they began, as scoped locals do.
MeasurementLoad::MeasurementLoad() : outer_(currentLoad) { currentLoad = this; }
MeasurementLoad::~MeasurementLoad() { currentLoad = outer_; }

void noteRefusalReason(std::string_view reason) {
    platform::devLog(reason);
    if (!currentLoad) return;
    auto& reasons = currentLoad->reasons_;
    // A line feed goes between reasons, never before the first, so reasons() never ends in one:
    // "A" then "B" gives "A\nB".
    if (!reasons.empty()) reasons.push_back('\n');
    reasons.append(reason);
}

void showMeasurementLoadError() {
    // Every refusal gives its reason; should one not, the alert still says
    // what kind of trouble it is rather than show an empty text.
    std::string reason = currentLoad ? currentLoad->reasons() : std::string();
    // Shown when nothing was noted, for example when no MeasurementLoad is live.
    if (reason.empty()) reason = "The file holds no measurements this program can read.";
    platform::showAlert(platform::AlertContent{
        platform::AlertStyle::warning, "Failed to Load Measurement Data",
        "Please check the measurement data format and load data again.\n\n"
        "If this problem continues send the measurement data file using the send feedback form in the help menu.",
        std::move(reason)});
}

std::shared_ptr<MeasurementFile> measurementFileFromBytes(std::string_view bytes, const std::filesystem::path& file) {
    // Text that is not UTF-8 comes from older programs (Latin-1) or from
    // editors that save UTF-16; it is read in its own encoding, byte-order
    // mark dropped, rather than refused.
    const auto decoded = decodeText(bytes);
    // Only the developer's log hears of the encoding; the text is read either way.
    if (decoded.encoding != TextEncoding::utf8)
        platform::devLog(file.filename().string() + " is not UTF-8; read as " +
                         std::string(encodingName(decoded.encoding)));

    auto measurementFile = std::make_shared<MeasurementFile>();
    const std::string extension = platform::lowercasedExtension(file);
    // The extension is lowercased first, so "DATA.CSV" also counts as CSV.
    measurementFile->isCSV = extension == "csv";
    // The lines keep their spaces: the readers split fields at runs of spaces,
    // so padded columns and mixed separators read as separate numbers.
    measurementFile->measurementData = splitMeasurementLines(decoded.text);
    measurementFile->filename = file.filename().string();
    measurementFile->path = file;
    return measurementFile;
}

std::shared_ptr<MeasurementFile> loadMeasurementFile(const std::filesystem::path& file) {
    const MeasurementLoad load;
    std::string bytes;
    // A failed read gives its own error description as the alert's reason. The file is taken off
    // Open Recent, and no MeasurementFile is made.
    if (const auto result = platform::readWholeFile(file, bytes, maximumMeasurementFileBytes); !result) {
        noteRefusalReason(result.errorDescription);
        showMeasurementLoadError();
        platform::forgetRecentDocument(file);
        return nullptr;
    }
    auto measurementFile = measurementFileFromBytes(bytes, file);
    // Success puts the file on Open Recent; that list is touched only here, not in
    // measurementFileFromBytes.
    if (measurementFile)
        platform::noteNewRecentDocument(file);
    else
        platform::forgetRecentDocument(file);
    return measurementFile;
}

std::shared_ptr<MeasurementFile> chooseMeasurementFile() {
    platform::OpenPanelOptions options;
    options.title = "Choose a measurement file";
    options.allowedFileTypes = {"txt", "csv", "ti3"};
    options.showsResizeIndicator = true;
    options.showsHiddenFiles = false;
    options.canChooseDirectories = false;
    options.canChooseFiles = true;
    options.allowsMultipleSelection = false;
    const auto chosen = platform::runOpenPanel(options);
    // A cancelled panel answers nothing without showing any alert.
    if (!chosen) return nullptr;
    return loadMeasurementFile(*chosen);
}

namespace {

struct KindName {
    MeasurementKind kind;
    std::string_view text;
};

// Both lookups take the first entry that matches, and each kind and each text appears once, so
// kindText and measurementKindOfText undo each other. "Could not load file" maps back to
// unrecognised.
constexpr KindName kindNames[] = {
    {MeasurementKind::cgats, "CGATS"},
    {MeasurementKind::spyderPrintCgats, "SpyderPrintCGATS"},
    {MeasurementKind::ti3, "TI3"},
    {MeasurementKind::dataTool, "dataTool"},
    {MeasurementKind::colorMunki, "ColorMunki File"},
    {MeasurementKind::qtrLinearizeData, "QTR-Linearize-Data-out file"},
    {MeasurementKind::qtrCreateICC, "QTR-Create-ICC File"},
    {MeasurementKind::spyderPrint, "SpyderPrint File"},
    {MeasurementKind::miscWithHeader, "miscWithHeader"},
    {MeasurementKind::stepWedgeTool, "StepWedgeTool File"},
    {MeasurementKind::tsmCIELab, "TSMCIELab"},
    {MeasurementKind::density, "Density File"},
    {MeasurementKind::unrecognised, "Could not load file"},
};

} // namespace

std::string_view kindText(MeasurementKind kind) {
    for (const auto& name : kindNames)
        if (name.kind == kind) return name.text;
    // Every enumerator is listed above, so this is reached only for a value outside the enum.
    platform::fatalError("kindText: a measurement kind without a kind string");
}

std::optional<MeasurementKind> measurementKindOfText(std::string_view text) {
    for (const auto& name : kindNames)
        if (name.text == text) return name.kind;
    return std::nullopt;
}

MeasurementKind MeasurementFile::detectKind() const {
    // Its own load makes the alert below show only recognition's reason, not those of an enclosing
    // load.
    const MeasurementLoad load;
    namespace rx = RegularExpressionChecks;
    std::string firstLine;
    if (measurementData && !measurementData->empty()) firstLine = measurementData->front();
    // Recognition sees the first line without spaces (except in .ti3 files),
    // as the formats' first lines have always been matched.
    if (platform::lowercasedExtension(filename.value_or("")) != "ti3") firstLine = withoutSpaces(firstLine);
    // Every format's first line is short; looking further into a huge one
    // would only cost time.
    if (firstLine.size() > recognitionLength) firstLine.resize(recognitionLength);

    struct Rule {
        const std::regex& (*pattern)();
        MeasurementKind kind;
    };
    // Rules are tried in this order and the first match decides. Two patterns both give cgats, and
    // earlier entries win when a line matches several.
    static const Rule rules[] = {
        {rx::cgats, MeasurementKind::cgats},
        {rx::lgoRowLength, MeasurementKind::cgats},
        {rx::beginDataFormat, MeasurementKind::spyderPrintCgats},
        {rx::cti3, MeasurementKind::ti3},
        {rx::gray, MeasurementKind::dataTool},
        {rx::name, MeasurementKind::colorMunki},
        {rx::qtrLinearizeData, MeasurementKind::qtrLinearizeData},
        {rx::qtrCreateICC, MeasurementKind::qtrCreateICC},
        {rx::spyderPrintNumeric, MeasurementKind::spyderPrint},
        {rx::lStarHeader, MeasurementKind::miscWithHeader},
        {rx::patch, MeasurementKind::stepWedgeTool},
        {rx::tintsmith, MeasurementKind::tsmCIELab},
        {rx::density, MeasurementKind::density},
    };
    for (const auto& rule : rules)
        if (rx::finds(rule.pattern(), firstLine)) return rule.kind;
    // The filename, or "The measurement file" when there is none, starts the reason. Outside .ti3
    // files a first line of only spaces is empty after stripping, so it counts as empty.
    noteRefusalReason(filename.value_or("The measurement file") +
                      (firstLine.empty()
                           ? " is empty: its first line holds nothing to recognise."
                           : " is of no kind this program reads: its first line is not one it recognises."));
    showMeasurementLoadError();
    return MeasurementKind::unrecognised;
}

// It goes through detectKind, so an unrecognised file also shows the alert here and answers "Could
// not load file".
std::string MeasurementFile::detectFileType() const { return std::string(kindText(detectKind())); }

} // namespace curves
