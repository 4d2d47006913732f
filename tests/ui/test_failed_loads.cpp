// Measurement and .quad files that fail to load on the linearization screen,
// by the open panel and by Open Recent: the load-failure alert keeps its
// texts and says why in its detailed text, and Open Recent lists only files
// that load.
#include "tests/ui/linearization_screen_support.h"

namespace appui::uitest {
namespace {

// Message text of the measurement alert; the second test takes only the table's entries with this
// alert, as .quad failures raise their own.
const std::string loadFailure = "Failed to Load Measurement Data";
// Informative text that each measurement failure must show word for word.
const std::string loadFailureText =
    "Please check the measurement data format and load data again.\n\nIf this problem continues send the "
    "measurement data file using the send feedback form in the help menu.";

// One file that must fail: its name for traces, its file name in the test directory, its contents,
// the message text expected, and a part of the detailed text.
struct FailingFile {
    const char* name;
    const char* file;
    const char* contents; // nullptr: the file is missing
    const char* alert;
    // Empty for .quad entries, whose detailed text is not checked.
    const char* reason; // a part of the measurement alert's detailed text
};

// Five measurement failures and three .quad failures, covering binary, empty, unparsable, missing
// and field-less files.
const FailingFile failingFiles[] = {
    {"binary measurements", "binary.txt",
     "\x7f"
     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
     "Failed to Load Measurement Data", "binary.txt"},
    {"empty measurements", "empty.txt", "", "Failed to Load Measurement Data", "is empty"},
    {"a Lab field that is no number", "na.txt",
     "GRAY\tLAB_L\tLAB_A\tLAB_B\n0\t95\t0\t0\n50\tn/a\t0\t0\n100\t15\t0\t0\n", "Failed to Load Measurement Data",
     "n/a"},
    {"missing measurements", "gone.ti3", nullptr, "Failed to Load Measurement Data", "couldn't be opened"},
    {"a chart of spectral readings only", "spectral.txt",
     "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSPECTRAL_NM380\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1\t0.05\n",
     "Failed to Load Measurement Data", "no LAB_L field"},
    {"a .quad value that is no number", "bad.quad", "## QuadToneRIP K\n# K Curve\n12abc\n", "Failed to Load Quad File",
     ""},
    {"an empty .quad", "empty.quad", "", "Failed to Load Quad File", ""},
    {"a missing .quad", "gone.quad", nullptr, "Failed to Load Quad File", ""},
};

using FailedLoads = LinearizationScreenTest;

TEST_F(FailedLoads, AFileThatFailsIsNotAddedToOpenRecentAndOneFromTheListIsTakenOff) {
    // A good wedge and .quad load first, so Open Recent and both file-name labels hold known
    // entries, the last one loaded listed first.
    const auto wedge = labListFile(dir, "wedge.txt", darkMidtones());
    const auto quad = quadFile(dir, "curves.quad", eightInks);
    loadMeasurements(wedge);
    loadQuad(quad);
    ASSERT_EQ(services.recentDocuments(), (std::vector<std::filesystem::path>{quad, wedge}));
    // Each file fails twice: through the panel's loaders, then noted as a recent document and
    // opened from the list.
    for (const bool fromTheList : {false, true}) {
        for (const auto& failing : failingFiles) {
            SCOPED_TRACE(std::string(failing.name) + (fromTheList ? " from Open Recent" : " through the panel"));
            const auto file = dir.file(failing.file);
            // Removed first so a missing case finds no file and each pass writes its contents
            // afresh.
            std::filesystem::remove(file);
            if (failing.contents) test_support::writeBytes(file, failing.contents);
            // Cleared so the count below sees this attempt's alert only.
            services.alerts->shown.clear();
            if (fromTheList) {
                // The file joins the list here; the list afterwards being back to the two good
                // files shows it was taken off.
                platform::noteNewRecentDocument(file);
                screen->openFile(file);
            } else if (std::string(failing.file).ends_with(".quad")) {
                loadQuad(file);
            } else {
                loadMeasurements(file);
            }
            // One alert, an unchanged list and labels still naming the good files: a failed load
            // replaces nothing.
            ASSERT_EQ(services.alerts->shown.size(), 1u);
            EXPECT_EQ(services.alerts->shown.front().messageText, failing.alert);
            EXPECT_EQ(services.recentDocuments(), (std::vector<std::filesystem::path>{quad, wedge}));
            EXPECT_EQ(text("measurementFileNameLabel"), QStringLiteral("wedge.txt"));
            EXPECT_EQ(text("quadCurveFileNameLabel"), QStringLiteral("curves.quad"));
        }
    }
}

TEST_F(FailedLoads, TheMeasurementAlertKeepsItsTextsAndSaysWhyInItsDetailedText) {
    for (const auto& failing : failingFiles) {
        if (std::string(failing.alert) != loadFailure) continue;
        SCOPED_TRACE(failing.name);
        const auto file = dir.file(failing.file);
        if (failing.contents) test_support::writeBytes(file, failing.contents);
        services.alerts->shown.clear();
        loadMeasurements(file);
        ASSERT_EQ(services.alerts->shown.size(), 1u);
        const auto& alert = services.alerts->shown.front();
        EXPECT_EQ(alert.informativeText, loadFailureText);
        EXPECT_NE(alert.detailedText.find(failing.reason), std::string::npos) << alert.detailedText;
        // The detailed text must not end in a line break.
        EXPECT_NE(alert.detailedText.back(), '\n');
    }
}

} // namespace
} // namespace appui::uitest
