#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curves {

// The kinds of measurement file recognition tells apart. Each has its kind
// string as text ("CGATS", "TI3", ...); `unrecognised` is the answer for text
// of no known kind.
enum class MeasurementKind {
    cgats,
    spyderPrintCgats,
    ti3,
    dataTool,
    colorMunki,
    qtrLinearizeData,
    qtrCreateICC,
    spyderPrint,
    miscWithHeader,
    stepWedgeTool,
    tsmCIELab,
    density,
    unrecognised,
};

// The kind string of a kind.
std::string_view kindText(MeasurementKind kind);
// The kind a kind string names; nothing for text that names none.
std::optional<MeasurementKind> measurementKindOfText(std::string_view text);

// A measurement file as read: its name and its lines. Made by
// chooseMeasurementFile or loadMeasurementFile and handed to the
// linearization model, which asks detectKind for its kind and builds the
// matching reader (makeMeasurementReader, MeasurementReaderFactory.h).
class MeasurementFile {
public:
    std::optional<std::string> filename;
    // Where it was read from: a load that fails takes it off Open Recent.
    std::filesystem::path path;
    std::optional<std::vector<std::string>> measurementData = std::vector<std::string>{};
    bool isCSV = false;

    // The kind of the first line (see the table in the .cpp), matched
    // without its spaces except in ".ti3" files, within its first 4096
    // characters. When no pattern matches, the load-failure alert is shown
    // and the answer is `unrecognised`.
    MeasurementKind detectKind() const;
    // The same as its kind string.
    std::string detectFileType() const;
};

// Measurement files are small (a 256-step wedge measured five times, with
// spectral columns, stays under 1 MB); larger files are refused with the
// alert rather than read and split into fields in memory.
inline constexpr std::size_t maximumMeasurementFileBytes = std::size_t{4} << 20;

// Runs the open panel "Choose a measurement file" (txt, csv, ti3) and reads
// the chosen file. Nothing when the user cancels; nothing, after the
// load-failure alert, when the file cannot be read.
std::shared_ptr<MeasurementFile> chooseMeasurementFile();

// The same reading for a file dropped on the linearization screen.
std::shared_ptr<MeasurementFile> loadMeasurementFile(const std::filesystem::path& file);

// The reading of file contents already in memory, named by `file` (its
// extension decides the clean-up). The bytes are decoded by decodeText
// (TextDecoding.h): UTF-8, UTF-16 with its byte-order mark, else Latin-1.
// Does not touch the Open Recent list.
std::shared_ptr<MeasurementFile> measurementFileFromBytes(std::string_view bytes, const std::filesystem::path& file);

// The modal warning "Failed to Load Measurement Data". Within a
// MeasurementLoad, the reasons given to it (noteRefusalReason) are the
// alert's detailed text, one to a line: why the file was refused, and
// nothing else of what the load wrote to the developer's log.
void showMeasurementLoadError();

// Gives the reason a measurement file is refused, in the user's terms (which
// field or line is at fault, and why): one line of the alert's detailed text
// when the innermost MeasurementLoad shows it. The line goes to the
// developer's log too, where the readers' notes and value listings stay.
void noteRefusalReason(std::string_view reason);

// The span of one measurement load (reading the file, recognising it, a
// reader reading it, or the model taking it). Loads nest; a reason goes to
// the innermost, whose alert shows it.
class MeasurementLoad {
public:
    MeasurementLoad();
    ~MeasurementLoad();
    MeasurementLoad(const MeasurementLoad&) = delete;
    MeasurementLoad& operator=(const MeasurementLoad&) = delete;

    // The reasons given so far, one to a line, without a final line feed.
    const std::string& reasons() const { return reasons_; }

private:
    friend void noteRefusalReason(std::string_view reason);
    std::string reasons_;
    MeasurementLoad* outer_;
};

} // namespace curves
