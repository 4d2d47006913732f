#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "app/curves/quad/QuadDataFile.h"
#include "app/curves/quad/QuadText.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/support/scratch_files.h"
#include "tests/support/shared_test_data.h"
#include "text_lines.h"

namespace curves {

using test_support::ScratchDirectory;

namespace {

// Known header lines for eight and four channels; the tests below show the ink count following the
// number of comma-separated names.
const std::string header8 = "## QuadToneRIP K,C,M,Y,LC,LM,LK,LLK";
const std::string header4 = "## QuadToneRIP K,C,M,Y";

using curves_test::joined;
using curves_test::linesOf;

// A .quad text with the given header, notes, and channels of 256 values
// (channel c holds c * 100 + i at line i).
std::string quadTextOf(const std::string& header, const std::vector<std::string>& notes, int channels,
                       const std::string& firstMarker = "# K Curve", const std::string& lineEnd = "\n") {
    // Marker names by channel index; there are ten, so channels must not exceed ten.
    const char* names[] = {"K", "C", "M", "Y", "LC", "LM", "LK", "LLK", "V", "MK"};
    std::string text = header + lineEnd;
    for (const auto& note : notes) text += note + lineEnd;
    for (int c = 0; c < channels; ++c) {
        // Only channel 0 takes firstMarker, so tests can vary the first channel line's spelling
        // while the rest stay "# <name> Curve".
        text += (c == 0 ? firstMarker : std::string("# ") + names[c] + " Curve") + lineEnd;
        // Values differ between channels: channel 2, step 10 holds 2 * 100 + 10 = 210.
        for (int i = 0; i < 256; ++i) text += std::to_string(c * 100 + i) + lineEnd;
    }
    return text;
}

// The same text with `count` values in channel `channel` instead of 256.
std::string withValues(const std::string& header, int channel, int count) {
    auto lines = linesOf(quadTextOf(header, {}, 4));
    const std::size_t first = 2 + static_cast<std::size_t>(channel) * 257; // the channel's first value
    // Keeps everything before the channel's values, writes 0 to count - 1 in their place, then
    // appends from the next marker onward, so only that channel's length changes.
    std::vector<std::string> edited(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
    for (int i = 0; i < count; ++i) edited.push_back(std::to_string(i));
    edited.insert(edited.end(), lines.begin() + static_cast<std::ptrdiff_t>(first + 256), lines.end());
    return joined(edited);
}

// The same text with value `index` of channel `channel` written as `line`.
std::string withValueLine(const std::string& header, int channel, int index, const std::string& line) {
    auto lines = linesOf(quadTextOf(header, {}, 4));
    lines[2 + static_cast<std::size_t>(channel) * 257 + static_cast<std::size_t>(index)] = line;
    return joined(lines);
}

// The result of load is not checked here, so tests judge the load by the fields it set.
std::shared_ptr<QuadDataFile> loaded(const std::string& text) {
    auto quad = std::make_shared<QuadDataFile>();
    quad->rawQuadData = quadtext::linesFromText(text);
    quad->load(quad->rawQuadData);
    return quad;
}

} // namespace

TEST(QuadFile, ParsesHeaderNotesNamesAndCurves) {
    platform::LogCapture log;
    // "# made # here" comes back as "made here", because every "# " is removed. A lone "#" becomes
    // an empty note line, which is why the notes end in "\n", and it is written back as "#".
    const auto quad = loaded(quadTextOf(header4, {"# Printer: test", "# made # here", "#"}, 4));
    EXPECT_TRUE(quad->isKnownHeader());
    EXPECT_EQ(quad->inkCount(), 4);
    EXPECT_EQ(quad->numInks, 4);
    EXPECT_EQ(quad->printerInfo, header4);
    EXPECT_EQ(quad->quadNotes, "Printer: test\nmade here\n");
    EXPECT_EQ(linesOf(quad->quadText(*quad->inputQuadCurveArray))[3], "#") << "a lone # written back as read";
    EXPECT_EQ(quad->inkList, (std::vector<std::string>{"# K Curve", "# C Curve", "# M Curve", "# Y Curve"}));
    ASSERT_EQ(quad->inputQuadCurveArray->size(), 4u);
    EXPECT_EQ((*quad->inputQuadCurveArray)[2][10], 210);
    EXPECT_EQ((*quad->inputQuadCurveArray)[3].size(), 256u);
    // Parsing lines alone leaves isQuad false.
    EXPECT_FALSE(quad->isQuad);
}

TEST(QuadFile, LineEndsHeadersAndMarkers) {
    platform::LogCapture log;
    const auto lf = loaded(quadTextOf(header8, {"# a"}, 8));
    const auto crlf = loaded(quadTextOf(header8, {"# a"}, 8, "# K Curve", "\r\n"));
    // CRLF text must read exactly like LF text: the same curves, notes and ink names.
    EXPECT_EQ(crlf->inputQuadCurveArray, lf->inputQuadCurveArray);
    EXPECT_EQ(crlf->quadNotes, lf->quadNotes);
    EXPECT_EQ(crlf->inkList, lf->inkList);

    // Notes of every kind written and read back: "# " is removed, "\r" dropped.
    std::string notes = "#\n## x\nB\xC3\xBCtten \xE6\x97\xA5\r\n\rMK curve \n" + std::string(1 << 17, 'x');
    std::string notesBack = "#\n#x\nB\xC3\xBCtten \xE6\x97\xA5\nMK curve \n" + std::string(1 << 17, 'x');
    // 400 more lines that read "K Curve" without "# "; each must stay a note.
    for (int i = 0; i < 400; ++i) notes += "\nK Curve", notesBack += "\nK Curve";
    // Spellings the first channel line may take: with or without "# ", with MK, and in other
    // letter cases. Each must load with the note intact and be kept verbatim as the first ink
    // name.
    for (const std::string marker :
         {"# K Curve", "K Curve", "MK Curve", "# K curve", "# K CURVE", "# MK Curve", "# MK curve", "# MK CURVE"}) {
        const auto quad = loaded(quadTextOf(header8, {"# note"}, 8, marker));
        EXPECT_EQ(quad->quadNotes, "note") << marker;
        EXPECT_EQ(quad->inkList.front(), marker);
        // A note line that reads as a channel line, typed with "# " or without, stays a note.
        quad->quadNotes = marker + "\n# " + marker + "\n" + notes;
        const auto text = quad->quadText(*quad->inputQuadCurveArray);
        EXPECT_EQ(quadtext::readBackFault(text, header8, quad->inkList, *quad->inputQuadCurveArray), std::nullopt);
        const auto back = loaded(text);
        const auto bare = marker.substr(marker.starts_with("# ") ? 2 : 0);
        EXPECT_TRUE(back->quadNotes == bare + "\n" + bare + "\n" + notesBack) << "the notes as typed";
        // Saving what was read back must not change the notes again, so round trips are stable
        // after the first.
        EXPECT_TRUE(loaded(back->quadText(*back->inputQuadCurveArray))->quadNotes == back->quadNotes) << "every save";
    }
    // Every known header line gives its ink count.
    EXPECT_EQ(quadtext::inkCountOfHeader("## QuadToneRIP MK,C,M,Y,R,OR,PK,GL"), 8);
    EXPECT_EQ(quadtext::inkCountOfHeader("## QuadToneRIP K,C,M,Y,LC,LM,LK,LLK,OR,GR"), 10);
    EXPECT_EQ(quadtext::inkCountOfHeader("## QuadToneRIP K,C,M,Y,LC,LM"), 6);
    EXPECT_EQ(quadtext::inkCountOfHeader("## QuadToneRIP K,C,M,Y,LC,LM,LK"), 7);
    // Blanks after a header line say nothing.
    EXPECT_EQ(quadtext::inkCountOfHeader("## QuadToneRIP K,C,M,Y \t"), 4);
    // A blank before the header makes it unknown (0), while trailing blanks are ignored. "# K
    // curve" counts as a marker, but a lower-case k does not.
    EXPECT_EQ(quadtext::inkCountOfHeader(" ## QuadToneRIP K,C,M,Y"), 0);
    EXPECT_FALSE(quadtext::isChannelMarker("# k curve"));
}

// A value line is a number from 0 to 65535, blanks around it ignored; any
// other line where a value belongs refuses the file (it counted as 0, or as
// itself when out of range).
TEST(QuadFile, ValueLinesReadAsQuadValuesOrRefuseTheFile) {
    const struct {
        std::string line;
        std::optional<double> value; // nothing: the file is refused
    } cases[] = {
        {"12.7", 12.7},
        {" 12", 12},
        {"12 \t", 12},
        {"1e3", 1000},
        {"0", 0},
        {"65535", 65535},
        {"-0", 0},
        {"-5", {}},
        {"70000", {}},
        {"65535.5", {}},
        {"1e308", {}},
        {"nan", {}},
        {"inf", {}},
        {"-inf", {}},
        {"12abc", {}},
        {"", {}},
        {" ", {}},
        {"0x10", {}},
        {"1,5", {}},
        {std::string("12\0", 3), {}},
        {std::string("\0", 1), {}},
    };
    for (const auto& c : cases) {
        // New services and log for each case, so the alert count is this case's alone.
        platform::ScriptedServices services;
        platform::LogCapture log;
        auto lines = quadtext::linesFromText(quadTextOf(header4, {}, 4));
        lines[2] = c.line;
        QuadDataFile quad;
        EXPECT_EQ(quad.load(lines), c.value.has_value()) << c.line;
        if (c.value) {
            EXPECT_EQ((*quad.inputQuadCurveArray)[0][0], *c.value) << c.line;
        }
        EXPECT_EQ(services.alerts->shown.size(), c.value ? 0u : 1u) << c.line;
    }
}

// The failures a user must hear about; the object keeps what it had.
TEST(QuadFile, FailedLoadsSaySoAndKeepThePreviousCurves) {
    platform::ScriptedServices services;
    platform::LogCapture log;
    QuadDataFile quad;
    // A good load first, so later failures can be checked against the state it left.
    ASSERT_TRUE(quad.load(quadtext::linesFromText(quadTextOf(header4, {"# first"}, 4))));
    const auto before = quad.inputQuadCurveArray;

    // A header with a fifth name is unknown and fails; this attempt writes "false" to standard
    // output.
    EXPECT_FALSE(quad.load(quadtext::linesFromText(quadTextOf(header4 + ",Q", {}, 4))));
    EXPECT_TRUE(log.standardOutputContains("false"));
    // Cut in half, the eight-channel text ends inside a channel, and this alert is the one that
    // names 8 channels.
    auto truncated = quadTextOf(header8, {}, 8);
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(quad.load(quadtext::linesFromText(truncated)));
    // Notes with no channel line, and then no lines at all, also fail.
    EXPECT_FALSE(quad.load(quadtext::linesFromText(header4 + "\n# only notes\n# more")));
    EXPECT_FALSE(quad.load({}));

    // Four failures, four warnings, all with the same title.
    ASSERT_EQ(services.alerts->shown.size(), 4u);
    for (const auto& alert : services.alerts->shown) {
        EXPECT_EQ(alert.messageText, "Failed to Load Quad File");
        EXPECT_EQ(alert.style, platform::AlertStyle::warning);
    }
    EXPECT_NE(services.alerts->shown[1].informativeText.find("8 channels"), std::string::npos);
    // None of the failures changed the object: curves, ink count, notes and ink names are still
    // those of the first load.
    EXPECT_EQ(quad.inputQuadCurveArray, before);
    EXPECT_EQ(quad.numInks, 4);
    EXPECT_EQ(quad.quadNotes, "first");
    EXPECT_EQ(quad.inkList.size(), 4u);
}

// The parser answers a whole file or the fault, never a part of a file.
TEST(QuadText, ParsesWholeFilesOrNamesTheFault) {
    using Fault = quadtext::ParseError::Fault;
    // Text ending halfway, and text that loses its last value line. For the latter, the final line
    // feed is popped and everything from the last remaining line feed is erased, so channel Y ends
    // at 554 with 255 values. Third, text with only its final line feed removed.
    auto halfTheChannels = quadTextOf(header8, {}, 8);
    halfTheChannels.resize(halfTheChannels.size() / 2);
    auto lastValueMissing = quadTextOf(header4, {}, 4);
    lastValueMissing.pop_back();
    lastValueMissing.erase(lastValueMissing.rfind('\n'));
    auto noFinalLineFeed = quadTextOf(header4, {}, 4);
    noFinalLineFeed.pop_back();
    // A short channel before the last one is shortChannel, because the next marker comes early. A
    // short last channel is endsEarly, because the text runs out first. A long channel is
    // longChannel wherever it is.
    const struct {
        const char* name;
        std::string text;
        std::optional<Fault> fault;
    } cases[] = {
        {"four channels", quadTextOf(header4, {"# n"}, 4), std::nullopt},
        {"eight channels, no notes", quadTextOf(header8, {}, 8), std::nullopt},
        {"header with a trailing blank", quadTextOf(header4 + " ", {}, 4), std::nullopt},
        {"header with a leading blank", quadTextOf(" " + header4, {}, 4), Fault::unknownHeader},
        {"first channel line with trailing blanks", quadTextOf(header4, {"# n"}, 4, "# K curve \t"), std::nullopt},
        {"a value that is no number", withValueLine(header4, 1, 9, "n/a"), Fault::unreadableValue},
        {"a value beyond 65535", withValueLine(header4, 2, 0, "70000"), Fault::unreadableValue},
        {"a negative value in the last channel", withValueLine(header4, 3, 255, "-5"), Fault::unreadableValue},
        {"no text", "", Fault::unknownHeader},
        {"notes only", header4 + "\n# only notes\n# more", Fault::noChannelLine},
        {"half the channels", halfTheChannels, Fault::endsEarly},
        {"last value missing", lastValueMissing, Fault::endsEarly},
        {"a channel of 255 values", withValues(header4, 1, 255), Fault::shortChannel},
        {"a channel of 257 values", withValues(header4, 1, 257), Fault::longChannel},
        {"the last channel of 255 values", withValues(header4, 3, 255), Fault::endsEarly},
        {"the last channel of 257 values", withValues(header4, 3, 257), Fault::longChannel},
        {"the first channel empty", withValues(header4, 0, 0), Fault::shortChannel},
        {"a note after the last channel", quadTextOf(header4, {}, 4) + "# made by hand\n",
         Fault::linesAfterLastChannel},
        {"a fifth channel", quadTextOf(header4, {}, 5), Fault::linesAfterLastChannel},
        {"blank lines after the last channel", quadTextOf(header4, {}, 4) + "\n \n\t\n", std::nullopt},
        {"no line feed after the last value", noFinalLineFeed, std::nullopt},
        {"byte-order mark", "\xEF\xBB\xBF" + quadTextOf(header4, {}, 4), std::nullopt},
    };
    for (const auto& c : cases) {
        // A ParseError must carry the expected fault and a non-empty reason; a success must hold
        // one curve of channelLength for each ink name.
        const auto parsed = quadtext::parse(quadtext::linesFromText(c.text));
        if (const auto* error = std::get_if<quadtext::ParseError>(&parsed)) {
            EXPECT_EQ(error->fault, c.fault) << c.name;
            EXPECT_FALSE(error->reason.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(c.fault) << c.name;
        const auto& contents = std::get<quadtext::Contents>(parsed);
        EXPECT_EQ(contents.inkList.size(), contents.curves.size()) << c.name;
        for (const auto& curve : contents.curves) EXPECT_EQ(curve.size(), quadtext::channelLength) << c.name;
    }
}

TEST(QuadFile, LongNotesAreReadUpToTheFirstChannelLine) {
    platform::LogCapture log;
    std::vector<std::string> notes;
    for (int i = 0; i < 200; ++i) notes.push_back("# note " + std::to_string(i));
    // 200 notes before the first marker are all read as notes, and the values still start right
    // after that marker.
    const auto quad = loaded(quadTextOf(header4, notes, 4));
    ASSERT_EQ(quad->inputQuadCurveArray->size(), 4u);
    EXPECT_EQ((*quad->inputQuadCurveArray)[0][0], 0);
    EXPECT_EQ(quad->inkList.front(), "# K Curve");
    EXPECT_EQ(linesOf(*quad->quadNotes).size(), 200u);
}

// Writing truncates toward zero and clamps to 0..65535: 12.7 gives 12, 99.999 gives 99, -3 gives
// 0, 65535.9 and 70000 give 65535, NaN gives 0, and the infinities go to the nearer end.
TEST(QuadFile, WritesTruncatedClampedValuesWithoutFinalLineFeed) {
    platform::LogCapture log;
    const auto quad = loaded(quadTextOf(header4, {"# kept # here"}, 4));
    auto curves = *quad->inputQuadCurveArray;
    curves[0][0] = 12.7;
    curves[0][1] = -3;
    curves[0][2] = 65535.9;
    curves[0][3] = 70000;
    curves[0][4] = std::numeric_limits<double>::quiet_NaN();
    curves[0][5] = std::numeric_limits<double>::infinity();
    curves[0][6] = -std::numeric_limits<double>::infinity();
    curves[0][7] = 99.999;
    const std::string text = quad->quadText(curves);
    // The text has no final line feed; its last line is channel Y's value 255, which is 3 * 100 +
    // 255 = 555.
    EXPECT_NE(text.back(), '\n');
    const auto lines = linesOf(text);
    // Header, one note line, and 257 lines per channel: 2 + 4 * 257 = 1030.
    ASSERT_EQ(lines.size(), 2u + 4 * 257);
    EXPECT_EQ(lines[0], header4);
    EXPECT_EQ(lines[1], "# kept here");
    EXPECT_EQ(lines[2], "# K Curve");
    const std::vector<std::string> values(lines.begin() + 3, lines.begin() + 11);
    EXPECT_EQ(values, (std::vector<std::string>{"12", "0", "65535", "65535", "0", "65535", "0", "99"}));
    EXPECT_EQ(lines.back(), "555");
    // The ink names appear on standard output as a bracketed list of quoted strings.
    EXPECT_TRUE(log.standardOutputContains("[\"# K Curve\", \"# C Curve\", \"# M Curve\", \"# Y Curve\"]"));

    // Written text reads back to the same whole-number curves.
    QuadDataFile back;
    // The written text loads again: whole numbers are unchanged, and 12.7 is now 12.
    ASSERT_TRUE(back.load(quadtext::linesFromText(text)));
    EXPECT_EQ((*back.inputQuadCurveArray)[3], curves[3]);
    EXPECT_EQ((*back.inputQuadCurveArray)[0][0], 12);
}

TEST(QuadFile, NotesBlockAndMissingCurves) {
    platform::LogCapture log;
    QuadDataFile quad;
    quad.printerInfo = header4;
    quad.inkList = {"# K Curve", "# C Curve"};
    // With no notes, quadText writes a fixed maker line as the only note.
    quad.quadNotes.reset();
    const auto lines = linesOf(quad.quadText({std::vector<double>(10, 7)}));
    EXPECT_EQ(lines[1], "# Silvermark Tintsmith-DN v2.4");
    // Two ink names make two channels of 257 lines, though only one curve of 10 values is passed.
    ASSERT_EQ(lines.size(), 2u + 2 * 257);
    EXPECT_EQ(lines[3 + 9], "7");
    EXPECT_EQ(lines[3 + 10], "0"); // missing values are written as 0
    EXPECT_EQ(lines.back(), "0");
}

TEST(QuadFile, BlendingSaveAddsTheMakerLineAndWritesAtomically) {
    ScratchDirectory dir;
    platform::ScriptedServices services;
    platform::LogCapture log;
    QuadDataFile quad;
    // With no ink names the save does nothing, and no panel is requested.
    quad.saveQuadFile({std::vector<double>(256, 1)});
    EXPECT_TRUE(services.savePanel->requests.empty()); // no ink names: nothing

    quad.printerInfo = header4;
    quad.inkList = {"# K Curve", "# C Curve", "# M Curve", "# Y Curve"};
    quad.quadNotes = "Blend: warm\nK 80%";
    services.savePanel->answers.push_back(dir.file("blend.quad"));
    quad.saveQuadFile(std::vector<std::vector<double>>(4, std::vector<double>(256, 100.5)));
    ASSERT_EQ(services.savePanel->requests.size(), 1u);
    EXPECT_EQ(services.savePanel->requests[0].allowedFileTypes, std::vector<std::string>{"quad"});
    const auto lines = linesOf(test_support::readBytes(dir.file("blend.quad")));
    EXPECT_EQ(lines[0], header4);
    EXPECT_EQ(lines[1], "# Silvermark Tintsmith v2");
    EXPECT_EQ(lines[2], "# Blend: warm");
    EXPECT_EQ(lines[3], "# K 80%");
    EXPECT_EQ(lines[5], "100");

    // Notes that already begin with the maker's name get no added maker line.
    quad.quadNotes = "Silvermark own notes";
    services.savePanel->answers.push_back(dir.file("own.quad"));
    quad.saveQuadFile(std::vector<std::vector<double>>(4, std::vector<double>(256, 0)));
    EXPECT_EQ(linesOf(test_support::readBytes(dir.file("own.quad")))[1], "# Silvermark own notes");

    // A failed write is shown, not only printed, and leaves no file.
    const auto bad = dir.file("missing") / "x.quad";
    services.savePanel->answers.push_back(bad);
    quad.saveQuadFile(std::vector<std::vector<double>>(4, std::vector<double>(256, 0)));
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_EQ(services.alerts->shown[0].messageText, "Error Saving Quad File");
    EXPECT_EQ(services.alerts->shown[0].style, platform::AlertStyle::critical);
    EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST(QuadFile, SaveQuadTextShowsWriteErrors) {
    ScratchDirectory dir;
    platform::ScriptedServices services;
    platform::LogCapture log;
    const auto quad = loaded(quadTextOf(header4, {"# n"}, 4));
    const auto curves = *quad->inputQuadCurveArray;
    const auto text = quad->quadText(curves);
    services.savePanel->answers.push_back(dir.file("out.quad"));
    // The first save takes the queued path at once. The second finds no answer queued, so the
    // panel stays pending until confirm supplies the directory, whose write fails with an alert.
    quad->saveQuadText(text, curves);
    EXPECT_EQ(test_support::readBytes(dir.file("out.quad")), text);
    quad->saveQuadText(text, curves);
    ASSERT_TRUE(services.savePanel->hasPending()); // the panel does not block
    services.savePanel->confirm(dir.path());       // a directory cannot be written as a file
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_EQ(services.alerts->shown[0].messageText, "Error Saving Quad File");
    EXPECT_FALSE(services.alerts->shown[0].informativeText.empty());

    // Text a writer gone wrong made ("# " + the note "K Curve"; a value off),
    // or a first ink name that is no channel line: no panel, and why.
    auto lines = linesOf(text);
    // A first value of 1 instead of 0 would read back differently from the curves, so the save is
    // refused, and the reason names the channel, step and values.
    lines[3] = "1";
    quad->saveQuadText(joined(lines), curves);
    // The note line written as "# K Curve" would open as the first channel line, so the save is
    // refused.
    lines[1] = "# K Curve";
    quad->saveQuadText(joined(lines), curves);
    // With a first ink name that is no channel line, no channel line follows the notes, and
    // saveQuadFile refuses before any panel.
    quad->inkList[0] = "# LK Curve";
    quad->saveQuadFile(curves);
    const auto& shown = services.alerts->shown;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].informativeText,
              "The file was not saved: read back, the channel \"# K Curve\" would hold 1 at step 0, not 0.");
    EXPECT_NE(shown[2].informativeText.find("not open again. The channel \"# K Curve\" has 0"), std::string::npos);
    EXPECT_NE(shown[3].informativeText.find("No channel line follows the notes."), std::string::npos);
    // Only the first two saves reached a panel; the three refusals were shown without one.
    EXPECT_EQ(services.savePanel->requests.size(), 2u);

    // The largest file the open takes, from either save, opens again; a byte more is refused before any panel.
    quad->inkList[0] = "# K Curve";
    const auto big = dir.file("big.quad");
    for (const bool blending : {false, true}) {
        // Sets notes of the given length and saves big.quad by either route. It then checks that a
        // file exists exactly when it reopens and loads, removes it, and returns the written size,
        // or 0 if nothing was written.
        const auto save = [&](std::size_t notes) {
            quad->quadNotes = std::string(notes, 'n');
            services.savePanel->answers.assign({big});
            blending ? quad->saveQuadFile(curves) : quad->saveQuadText(quad->quadText(curves), curves);
            const auto size = std::filesystem::exists(big) ? std::filesystem::file_size(big) : 0;
            const auto opened = size ? QuadDataFile::openQuadFile(big) : nullptr;
            EXPECT_EQ(opened && opened->load(opened->rawQuadData) && std::filesystem::remove(big), size > 0);
            return size;
        };
        // A one-byte note gives size s, and each extra note byte adds one file byte, so 1 +
        // maximumFileBytes - s note bytes reach exactly the limit of 1048576. One byte more is
        // refused.
        const auto notes = 1 + quadtext::maximumFileBytes - save(1);
        EXPECT_EQ(save(notes), quadtext::maximumFileBytes);
        EXPECT_EQ(save(notes + 1), 0u);
        EXPECT_EQ(shown.back().informativeText,
                  "The file was not saved: it would be 1048577 bytes, too large to open "
                  "again (more than 1 MB). The notes are too long to keep in the file: shorten them and save again.");
    }
    // Each pass of the loop adds two panels for its two written saves and none for the refused
    // one: 2 + 2 * 2 = 6.
    EXPECT_EQ(services.savePanel->requests.size(), 6u) << "no panel for a file that would not open";
}

TEST(QuadFile, OpenPanelsReadAndNoteTheFile) {
    ScratchDirectory dir;
    platform::ScriptedServices services;
    platform::LogCapture log;
    const auto file = dir.file("curve.quad");
    test_support::writeBytes(file, quadTextOf(header4, {"# n"}, 4));

    // A nullopt answer is a cancel, so no file is returned.
    services.openPanel->answers.push_back(std::nullopt);
    EXPECT_EQ(QuadDataFile::chooseQuadFile(), nullptr);
    services.openPanel->answers.push_back(file);
    const auto quad = QuadDataFile::chooseQuadFile();
    ASSERT_NE(quad, nullptr);
    const auto& options = services.openPanel->requests.back();
    EXPECT_EQ(options.title, "Choose a quad file");
    EXPECT_EQ(options.allowedFileTypes, std::vector<std::string>{"quad"});
    EXPECT_FALSE(options.canChooseDirectories);
    EXPECT_FALSE(options.allowsMultipleSelection);
    EXPECT_EQ(quad->fileName, "curve.quad");
    // chooseQuadFile only reads lines into rawQuadData and leaves parsing to load; the final line
    // feed leaves an empty last line.
    EXPECT_TRUE(quad->inputQuadCurveArray->empty()); // read, not parsed
    EXPECT_EQ(quad->rawQuadData.back(), "");         // the final line feed
    EXPECT_TRUE(quad->load(quad->rawQuadData));
    EXPECT_EQ(services.recentDocuments(), std::vector<std::filesystem::path>{file});

    // An unreadable path shows one alert and adds no recent document.
    EXPECT_EQ(QuadDataFile::openQuadFile(dir.file("absent.quad")), nullptr);
    ASSERT_EQ(services.alerts->shown.size(), 1u);
    EXPECT_NE(services.alerts->shown[0].informativeText.find("could not be read"), std::string::npos);
    EXPECT_EQ(services.recentDocuments().size(), 1u);
}

TEST(QuadFile, RealFilesReadAndWriteBack) {
    SKIP_WITHOUT_SHARED_TEST_DATA();
    platform::LogCapture log;
    // An eight-ink file with lower-case channel labels: K holds 13762 at its last step, and C is
    // all zero.
    const auto k = QuadDataFile::openQuadFile(test_support::sharedTestFile("quad/k-only-8ink-lowercase-labels.quad"));
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->load(k->rawQuadData));
    EXPECT_EQ(k->numInks, 8);
    EXPECT_EQ(k->inkList.front(), "# K curve");
    EXPECT_EQ((*k->inputQuadCurveArray)[0][255], 13762);
    EXPECT_EQ((*k->inputQuadCurveArray)[1], std::vector<double>(256, 0));
    EXPECT_EQ(linesOf(*k->quadNotes).size(), 12u);

    const auto mk = QuadDataFile::openQuadFile(test_support::sharedTestFile("quad/mk-only-10ink.quad"));
    ASSERT_NE(mk, nullptr);
    ASSERT_TRUE(mk->load(mk->rawQuadData));
    EXPECT_EQ(mk->numInks, 10);
    EXPECT_EQ((*mk->inputQuadCurveArray)[9][255] > 30000, true);
    QuadDataFile back;
    // The ten-ink file written back and parsed again must give the same curves and ink names.
    ASSERT_TRUE(back.load(quadtext::linesFromText(mk->quadText(*mk->inputQuadCurveArray))));
    EXPECT_EQ(back.inputQuadCurveArray, mk->inputQuadCurveArray);
    EXPECT_EQ(back.inkList, mk->inkList);
}

} // namespace curves
