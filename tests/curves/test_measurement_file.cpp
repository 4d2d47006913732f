/*
 * Exercises the measurement-file loader by writing bytes into a scratch directory and loading them
 * by path, from raw bytes, or through the scripted open panel. It checks the lines kept, how text
 * that is not UTF-8 is decoded, the recent-documents list, and the single load-failure alert. Each
 * test gets a fresh fixture whose MeasurementTestEnvironment records alerts, open-panel requests
 * and recent documents. Loops that need a clean alert count or log for each case build a local
 * environment inside the loop and check that one instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "app/curves/core/TextDecoding.h"
#include "measurement_helpers.h"
#include "tests/support/scratch_files.h"

namespace curves {

namespace {

class MeasurementFileTest : public ::testing::Test {
protected:
    // Created before each test and destroyed after it; alerts, open-panel requests and recent
    // documents are read through env.services.
    MeasurementTestEnvironment env;
    test_support::ScratchDirectory scratch;
    // Members are initialized in declaration order, so scratch already exists when dir is taken
    // from it; declaring dir above scratch would read an unconstructed object.
    const std::filesystem::path dir = scratch.path();

    // Returns the same scratch path it wrote, so a test loads exactly the bytes it supplied under
    // the name it chose.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        test_support::writeBytes(scratch.file(name), bytes);
        return scratch.file(name);
    }
};

} // namespace

// Calls the alert directly with no file, to pin the warning style and the exact title and text;
// later tests compare failed loads against that title.
TEST_F(MeasurementFileTest, LoadFailureAlertTexts) {
    showMeasurementLoadError();
    ASSERT_EQ(env.alertCount(), 1u);
    const auto& alert = env.services.alerts->shown.front();
    EXPECT_EQ(alert.style, platform::AlertStyle::warning);
    EXPECT_EQ(alert.messageText, "Failed to Load Measurement Data");
    EXPECT_EQ(alert.informativeText,
              "Please check the measurement data format and load data again.\n\n"
              "If this problem continues send the measurement data file using the send feedback form in the help "
              "menu.");
}

// The extension is upper case here, and the stored filename is only the last path component with
// its case kept.
TEST_F(MeasurementFileTest, ReadsNameLinesAndNotesRecentDocument) {
    const auto path = write("Wedge Data.CSV", "GRAY,L,a,b\n1,95,0,0\n");
    const auto file = loadMeasurementFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename, "Wedge Data.CSV");
    EXPECT_TRUE(file->isCSV);
    // The final line feed leaves an empty last entry, so "1,95,0,0\n" ends the list with "".
    EXPECT_EQ(*file->measurementData, (std::vector<std::string>{"GRAY,L,a,b", "1,95,0,0", ""}));
    EXPECT_EQ(env.services.recentDocuments(), (std::vector<std::filesystem::path>{path}));
    EXPECT_EQ(env.alertCount(), 0u);
}

TEST_F(MeasurementFileTest, OpensWithoutARecentDocumentsController) {
    // With the delegate gone there is nothing to note recent documents in, and the load must still
    // succeed and record nothing.
    platform::services().delegate.reset();
    const auto file = loadMeasurementFile(write("w.txt", "L*\n95\n"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename, "w.txt");
    EXPECT_TRUE(env.services.recentDocuments().empty());
    EXPECT_EQ(env.alertCount(), 0u);
}

// Lines split at a line feed and at a lone carriage return. In "\r\n" only the line feed splits,
// so each line keeps its "\r". Empty input still gives one empty line, and "a\rb\r" gives a, b and
// a final empty entry.
TEST_F(MeasurementFileTest, LineEndsOfEveryPlatform) {
    EXPECT_EQ(*measurementFileFromBytes("L*\ta*", "a.txt")->measurementData, (std::vector<std::string>{"L*\ta*"}));
    EXPECT_EQ(*measurementFileFromBytes("a\rb\r", "a.txt")->measurementData, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(*measurementFileFromBytes("a\r\nb\r\n", "a.txt")->measurementData,
              (std::vector<std::string>{"a\r", "b\r", ""}));
    EXPECT_EQ(*measurementFileFromBytes("a\n\nb", "a.txt")->measurementData, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(*measurementFileFromBytes("", "a.txt")->measurementData, (std::vector<std::string>{""}));
}

namespace {

// Writes a byte-order mark for the chosen order, then each 16-bit unit as two bytes, low byte
// first for little-endian. For 'L' (0x004C), little-endian appends 0x4C then 0x00.
std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

} // namespace

// Text that is not UTF-8 is read in the encoding it is in, so that the same
// wedge loads the same way whatever its editor saved it as.
TEST_F(MeasurementFileTest, TextInOtherEncodingsReadsLikeUtf8) {
    // The same wedge as bytes and as UTF-16 units, so that every encoding below must decode to
    // identical lines.
    const std::string wedge = "L*\ta*\tb*\n95.1\t0\t-1\n50.2\t0\t0\n10.3\t0\t1\n";
    const std::u16string wedge16 = u"L*\ta*\tb*\n95.1\t0\t-1\n50.2\t0\t0\n10.3\t0\t1\n";
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged; // what the developer's log says, "" for nothing
    };
    const Case cases[] = {
        {"utf-8", wedge, ""},
        {"utf-8 with byte-order mark", "\xEF\xBB\xBF" + wedge, ""},
        {"utf-16 little-endian", utf16(wedge16, true), "read as UTF-16LE"},
        {"utf-16 big-endian", utf16(wedge16, false), "read as UTF-16BE"},
        {"latin-1 in a comment line", "L*\ta*\tb*\xB0\n95.1\t0\t-1\n50.2\t0\t0\n10.3\t0\t1\n", "read as Latin-1"},
    };
    for (const auto& c : cases) {
        // A new environment for each case, so the log and the alert count hold this case's output
        // alone.
        MeasurementTestEnvironment local;
        const auto file = loadMeasurementFile(write("wedge.txt", c.bytes));
        ASSERT_TRUE(file) << c.name;
        // Index 1 is the first data line after the header, and it must equal the UTF-8 text
        // exactly once decoded.
        ASSERT_GE(file->measurementData->size(), 4u) << c.name;
        EXPECT_EQ((*file->measurementData)[1], "95.1\t0\t-1") << c.name;
        EXPECT_EQ(file->detectFileType(), "miscWithHeader") << c.name;
        // The raw bytes also go through loadMeasurementText, whose reader must average to the same
        // three Lab triples in every encoding.
        const auto loaded = loadMeasurementText(c.bytes);
        ASSERT_TRUE(loaded.ok) << c.name;
        EXPECT_EQ(loaded.reader->averagedMeasurements, (std::vector<CIELab>{{95.1, 0, -1}, {50.2, 0, 0}, {10.3, 0, 1}}))
            << c.name;
        // Only the cases that name a log line check for it.
        if (*c.logged) {
            EXPECT_TRUE(local.log.devLogContains(c.logged)) << c.name;
        }
        EXPECT_EQ(local.alertCount(), 0u) << c.name;
    }
}

TEST_F(MeasurementFileTest, Latin1AndBrokenUtf16DecodeToUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"latin-1 letters", "Messung \xE9\xFC\xB0", "Messung \xC3\xA9\xC3\xBC\xC2\xB0"},
        {"utf-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"utf-16 lone surrogate", std::string("\xFF\xFE\x00\xD8\x41\x00", 6),
         "\xEF\xBF\xBD"
         "A"},
        {"utf-16 odd last byte", std::string("\xFE\xFF\x00\x41\x42", 5), "A\xEF\xBF\xBD"},
        // Line by line: one stray Latin-1 byte leaves the UTF-8 lines as they are.
        {"utf-8 lines beside a latin-1 line",
         "Hahnem\xC3\xBChle\n21\xB0"
         "C\r\nPapier \xC3\xA9t\xC3\xA9\n",
         "Hahnem\xC3\xBChle\n21\xC2\xB0"
         "C\r\nPapier \xC3\xA9t\xC3\xA9\n"},
        {"old Macintosh line ends", "\xC3\xBC\r\xB0\r\xC3\xA9", "\xC3\xBC\r\xC2\xB0\r\xC3\xA9"},
        {"a byte-order mark before a latin-1 line", "\xEF\xBB\xBF\xC3\xBC\n\xB0", "\xC3\xBC\n\xC2\xB0"},
        {"a latin-1 line without a line end", "\xC3\xBC\n\xE9", "\xC3\xBC\n\xC3\xA9"},
    };
    for (const auto& c : cases) {
        // Each case must decode to exactly the expected UTF-8 and pass isValidUtf8. A leading
        // byte-order mark is dropped. A lone surrogate or an odd last byte becomes one replacement
        // sequence while the text around it still decodes. Latin-1 is chosen line by line, so
        // lines already in UTF-8 stay untouched.
        const auto decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.name;
        EXPECT_TRUE(isValidUtf8(decoded.text)) << c.name;
    }
    // Noise is Latin-1 text too: it reads, and recognition then refuses it.
    std::string binary;
    // 4096 bytes of arithmetic noise: decoding accepts them, the file loads, type detection
    // refuses it, and exactly one alert results.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) & 0xFF));
    const auto file = loadMeasurementFile(write("noise.ti3", binary));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->detectFileType(), "Could not load file");
    EXPECT_EQ(env.alertCount(), 1u);
}

// Files that cannot be read end in the one load-failure alert, with the
// reason in the developer's log; a named pipe is refused at once instead of
// waiting for a writer.
TEST_F(MeasurementFileTest, UnreadableFilesShowTheAlertAndLogWhy) {
    const auto pipe = dir / "pipe.txt";
    // A FIFO in the scratch directory, used to show that the loader turns it away at once rather
    // than waiting for a writer.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::string logged;
    };
    // Each path is paired with the reason its alert must give: a path never written, a file one
    // byte over maximumMeasurementFileBytes, the pipe, and the scratch directory itself.
    const Case cases[] = {
        {dir / "vanished.txt", "No such file"},
        {write("big.txt", std::string(maximumMeasurementFileBytes + 1, '1')), "too large"},
        {pipe, "named pipe"},
        {dir, "folder"},
    };
    for (const auto& c : cases) {
        MeasurementTestEnvironment local;
        EXPECT_FALSE(loadMeasurementFile(c.path)) << c.path;
        ASSERT_EQ(local.alertCount(), 1u) << c.path;
        EXPECT_EQ(local.services.alerts->shown[0].messageText, "Failed to Load Measurement Data");
        EXPECT_TRUE(local.alertSays(c.logged)) << c.path;
        // No failed load adds anything to the recent documents.
        EXPECT_TRUE(local.services.recentDocuments().empty());
    }
}

TEST_F(MeasurementFileTest, OpenPanelOptionsAndCancel) {
    // With no answer queued, the panel reports a cancel: no file and no alert, yet the request and
    // its options are still recorded.
    EXPECT_FALSE(chooseMeasurementFile());
    EXPECT_EQ(env.alertCount(), 0u);
    ASSERT_EQ(env.services.openPanel->requests.size(), 1u);
    const auto& options = env.services.openPanel->requests.front();
    EXPECT_EQ(options.title, "Choose a measurement file");
    EXPECT_EQ(options.allowedFileTypes, (std::vector<std::string>{"txt", "csv", "ti3"}));
    EXPECT_TRUE(options.showsResizeIndicator);
    EXPECT_FALSE(options.showsHiddenFiles);
    EXPECT_FALSE(options.canChooseDirectories);
    EXPECT_TRUE(options.canChooseFiles);
    EXPECT_FALSE(options.allowsMultipleSelection);

    const auto path = write("w.ti3", "CTI3\n");
    // A queued answer is returned by the next panel request; the .ti3 file loads with isCSV false.
    env.services.openPanel->answers.push_back(path);
    const auto file = chooseMeasurementFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename, "w.ti3");
    EXPECT_FALSE(file->isCSV);
}

} // namespace curves
