/*
 * Loads a .quad file from an open panel or a dropped path, and saves curves as .quad text. Loading
 * takes two calls: chooseQuadFile or openQuadFile reads and decodes the bytes into rawQuadData,
 * then the caller calls load, which parses those lines and fills printerInfo, quadNotes,
 * inputQuadCurveArray, inkList and numInks. Both saves build text from those fields with
 * quadtext::write. saveQuadText opens a save panel only when quadtext::readBackFault finds that
 * the text would reopen unchanged. Failures are reported with alerts.
 */
#include "app/curves/quad/QuadDataFile.h"

#include <variant>

#include "app/curves/core/PrintedLines.h"
#include "app/curves/core/TextDecoding.h"
#include "app/curves/saving/SaveThroughPanel.h"
#include "platform/FileIO.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace curves {

namespace {

void showQuadLoadError(const std::string& reason) {
    platform::showAlert({platform::AlertStyle::warning, "Failed to Load Quad File", reason});
}

std::string inkListText(const std::vector<std::string>& names) {
    std::string text = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += "\"" + names[i] + "\"";
    }
    return text + "]";
}

// The blending save's notes: the maker line comes first unless the notes
// already begin with one.
std::string withMakerLine(std::string notesBlock) {
    // rfind from position 0 can only match at the start, so a maker line further down the notes
    // still gets one added in front.
    if (notesBlock.rfind("# Silvermark", 0) != 0) return "# Silvermark Tintsmith v2\n" + notesBlock;
    return notesBlock;
}

std::shared_ptr<QuadDataFile> readQuadFile(const std::filesystem::path& file) {
    std::string contents;
    // The read is capped at quadtext::maximumFileBytes, so an oversized file fails here, before it
    // is split into lines.
    if (const auto result = platform::readWholeFile(file, contents, quadtext::maximumFileBytes); !result) {
        showQuadLoadError("The file could not be read: " + result.errorDescription);
        // A file that cannot be read is taken off Open Recent, so the menu stops offering it.
        platform::forgetRecentDocument(file);
        return nullptr;
    }
    // Text saved as UTF-16 or Latin-1 is read in its own encoding.
    auto read = quadtext::linesOfFile(contents);
    // The text has already been decoded by now; this only records the encoding in the developer
    // log.
    if (read.encoding != TextEncoding::utf8)
        platform::devLog(file.filename().string() + " is not UTF-8; read as " +
                         std::string(encodingName(read.encoding)));
    auto quad = std::make_shared<QuadDataFile>();
    quad->rawQuadData = std::move(read.lines);
    quad->fileName = file.filename().string();
    quad->filePath = file;
    // A file goes on Open Recent only after its bytes were read; parsing happens later and is not
    // checked here.
    platform::noteNewRecentDocument(file);
    return quad;
}

} // namespace

std::shared_ptr<QuadDataFile> QuadDataFile::chooseQuadFile() {
    platform::OpenPanelOptions options;
    options.title = "Choose a quad file";
    options.showsResizeIndicator = true;
    options.showsHiddenFiles = false;
    options.canChooseDirectories = false;
    options.canChooseFiles = true;
    options.allowsMultipleSelection = false;
    options.allowedFileTypes = {"quad"};
    const auto file = platform::runOpenPanel(options);
    // Cancelling the panel returns nothing, with no alert.
    if (!file) return nullptr;
    return readQuadFile(*file);
}

std::shared_ptr<QuadDataFile> QuadDataFile::openQuadFile(const std::filesystem::path& file) {
    return readQuadFile(file);
}

// This checks the raw first line, so it can be asked before load is called.
bool QuadDataFile::isKnownHeader() const { return inkCount() > 0; }

int QuadDataFile::inkCount() const { return rawQuadData.empty() ? 0 : quadtext::inkCountOfHeader(rawQuadData.front()); }

bool QuadDataFile::load(const std::vector<std::string>& lines) {
    auto parsed = quadtext::parse(lines);
    if (const auto* error = std::get_if<quadtext::ParseError>(&parsed)) {
        // The value of the header test, as the program has always printed it.
        if (error->fault == quadtext::ParseError::Fault::unknownHeader)
            platform::printToStandardOutput(printed::unknownQuadHeader);
        showQuadLoadError(error->reason);
        return false;
    }
    auto& contents = std::get<quadtext::Contents>(parsed);
    // parse reads exactly the header's ink count of channels, so this equals that count.
    numInks = static_cast<int>(contents.curves.size());
    printerInfo = std::move(contents.header);
    quadNotes = std::move(contents.notes);
    inputQuadCurveArray = std::move(contents.curves);
    inkList = std::move(contents.inkList);
    return true;
}

std::string QuadDataFile::quadText(const Curves& curves) const {
    // The ink list is printed on every call, before the text is built.
    platform::printToStandardOutput(inkListText(inkList));
    return quadtext::write(printerInfo, quadtext::notesBlock(quadNotes), inkList, curves);
}

void QuadDataFile::saveQuadFile(const Curves& curves) const {
    // Without ink names, nothing is printed and no panel opens.
    if (inkList.empty()) return;
    platform::printToStandardOutput(inkListText(inkList));
    saveQuadText(quadtext::write(printerInfo, withMakerLine(quadtext::notesBlock(quadNotes)), inkList, curves), curves);
}

void QuadDataFile::saveQuadText(std::string text, const Curves& curves) const {
    // The text is checked against printerInfo, inkList and the curves, using the same size limit,
    // decoding and parser that opening uses.
    if (const auto fault = quadtext::readBackFault(text, printerInfo, inkList, curves)) {
        showSaveErrorAlert("The file was not saved: " + *fault);
        return;
    }
    saveThroughPanel("quad", std::move(text));
}

} // namespace curves
