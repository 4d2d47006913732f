// The blending screen offscreen, by its controls' object names: start-up,
// the tone and c0/c1 sliders, the read-outs and summary, the pop-ups and the
// a*/b* graph data.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "Charts/types/line/LineChartData.h"
#include "Charts/types/line/LineChartDataSet.h"
#include "Charts/types/line/LineChartView.h"
#include "app/ui/blending/QuadCurveGraphPanelController.h"
#include "app/ui/editors/CustomCurveEditorVC.h"
#include "app/ui/graphs/InkPercentGraph.h"
#include "app/ui/graphs/LabABGraphData.h"
#include "app/ui/graphs/QuadCurveGraph.h"
#include "app/ui/widgets/ColorSampleView.h"
#include "app/ui/widgets/InkDisplayColors.h"
#include "app/ui/widgets/PopUpItems.h"
#include "tests/support/scratch_files.h"
#include "tests/ui/blending_screen_support.h"

namespace appui {
namespace {

using test_support::ScratchDirectory;
using uitest::BlendingScreenFixture;

// The nine tone sliders in a fixed order: cyan, magenta, then yellow, each as highlight, midtone
// and shadow. Index i here matches toneLabels[i], the fractions array in the tone-fraction test,
// and the index order of every nine-value preset array below.
const char* const toneSliders[] = {"cyanHighlightSlider",    "cyanMidtoneSlider",    "cyanShadowSlider",
                                   "magentaHighlightSlider", "magentaMidtoneSlider", "magentaShadowSlider",
                                   "yellowHighlightSlider",  "yellowMidtoneSlider",  "yellowShadowSlider"};
// The read-out label for each slider in toneSliders, at the same index. Each one shows its
// slider's integer position as plain text, for example "58" for position 58.
const char* const toneLabels[] = {"cyanHighlightLimitLabel", "cyanMidtoneLimitLabel", "cyanShadowLimitLabel",
                                  "mHighlightLabel",         "mMidtoneLabel",         "mShadowLabel",
                                  "yHighlightLabel",         "yMidtoneLabel",         "yShadowLabel"};

// Reads each slider's integer position in toneSliders order. Indices 0–2 are cyan, 3–5 magenta and
// 6–8 yellow, so the result compares directly with preset arrays such as neutralGloss.
std::array<int, 9> sliderPositions(const BlendingScreenFixture& f) {
    std::array<int, 9> positions{};
    for (std::size_t i = 0; i < 9; ++i) positions[i] = f.slider(toneSliders[i])->value();
    return positions;
}

// Splits on '\n' and keeps a trailing empty piece: "a\nb" gives {"a","b"}, "a\n" gives {"a",""}
// and "" gives {""}. A summary that ended in a newline would therefore count one line too many.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    result.push_back(text.substr(start));
    return result;
}

TEST(BlendingScreen, StartsOnTheFirstPrinterWithTheNeutralPresetAndItsSummaryAfterOneTurn) {
    BlendingScreenFixture f;
    auto& screen = *f.screen;
    EXPECT_EQ(f.popUp("printerModelSelectionMenu")->currentIndex(), 0);
    EXPECT_EQ(f.popUp("inkSetPopupSelectionMenu")->currentIndex(), 0);
    EXPECT_EQ(screen.inkset(), curves::Inkset::UCK3);
    EXPECT_EQ(screen.KCMYtoningBlend->inkset, curves::Inkset::UCK3);
    // printerModelSelection is not the pop-up index. For item 0 it is 8, and the PrinterCase table
    // below gives the value for every item.
    EXPECT_EQ(screen.printerModelSelection, 8);
    EXPECT_EQ(screen.toner(), curves::TonerType::neutral);

    // The toner pop-up's item order matters to later tests: index 0 is Custom, 1 is Neutral, 3 is
    // Warm and 4 is Selenium.
    QComboBox* toner = f.popUp("tonerSelectionPopupMenu");
    QStringList titles;
    for (int i = 0; i < toner->count(); ++i) titles << toner->itemText(i);
    EXPECT_EQ(titles, QStringList({"Custom", "Neutral", "Warm Neutral", "Warm", "Selenium"}));
    EXPECT_EQ(toner->currentText(), QStringLiteral("Neutral"));

    // The neutral preset of the first ink set on gloss, on sliders and labels.
    const std::array<int, 9> neutralGloss{58, 48, 20, 37, 29, 7, 0, 0, 0};
    // Each stored fraction is the slider position divided by 100. cyanHighlight at 58 gives cHP
    // 0.58, and magentaShadow at 7 (index 5) gives mSP 0.07.
    EXPECT_EQ(sliderPositions(f), neutralGloss);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(f.text(toneLabels[i]), QString::number(neutralGloss[i])) << toneLabels[i];
    EXPECT_DOUBLE_EQ(screen.cHP, 0.58);
    EXPECT_DOUBLE_EQ(screen.mSP, 0.07);

    // The read-outs wait for the event loop.
    EXPECT_EQ(f.text("highlightLabLLabel"), QString());
    // Both the read-outs and the notes summary stay empty until turn() lets the queued update run
    // on the event loop.
    EXPECT_EQ(f.notes(), "");
    BlendingScreenFixture::turn();
    const auto summary = lines(f.notes());
    // Six lines are expected: Lab values at 25%, 50% and 75%, then one settings line per ink. Each
    // settings line gives the highlight, midtone and shadow fractions to two decimals.
    ASSERT_EQ(summary.size(), 6u) << f.notes();
    EXPECT_EQ(summary[0].rfind("25%: L: ", 0), 0u);
    EXPECT_EQ(summary[1].rfind("50%: L: ", 0), 0u);
    EXPECT_EQ(summary[2].rfind("75%: L: ", 0), 0u);
    EXPECT_EQ(summary[3], "Cyan Settings: 0.58, 0.48, 0.20");
    EXPECT_EQ(summary[4], "Magenta Settings: 0.37, 0.29, 0.07");
    EXPECT_EQ(summary[5], "Yellow Settings: 0.00, 0.00, 0.00");
    EXPECT_NE(f.notes().back(), '\n');

    const auto& ramp = screen.KCMYtoningBlend->blendedCIELab;
    ASSERT_EQ(ramp.size(), 21u);
    // Only the highlight read-outs carry a "L*: "-style prefix. The midtone and shadow ones,
    // checked next, are the bare number to two decimals.
    EXPECT_EQ(f.text("highlightLabLLabel"), QString::asprintf("L*: %.2f", ramp[5].L));
    EXPECT_EQ(f.text("highlightLabALabel"), QString::asprintf("a*: %.2f", ramp[5].a));
    EXPECT_EQ(f.text("highlightLabBLabel"), QString::asprintf("b*: %.2f", ramp[5].b));
    EXPECT_EQ(f.text("midtoneLabLLabel"), QString::asprintf("%.2f", ramp[10].L));
    EXPECT_EQ(f.text("shadowLabBLabel"), QString::asprintf("%.2f", ramp[15].b));
    // The %% in the format string yields the literal "25%" that starts the summary line.
    EXPECT_EQ(summary[0],
              QString::asprintf("25%%: L: %.2f a: %.2f b: %.2f", ramp[5].L, ramp[5].a, ramp[5].b).toStdString());

    // The ink list is there from the start, and the blend was posted.
    EXPECT_EQ(screen.quadData->inkList, curves::InkList().inkListfor8Ink);
    // posted records the payloads the screen sends. The latest blended-curves payload must be the
    // blend itself, one curve for each of the first printer's 8 channels.
    ASSERT_FALSE(f.posted.objects().empty());
    EXPECT_EQ(f.posted.last<BlendedCurvesPayload>(), screen.KCMYtoningBlend->blendedCurve);
    EXPECT_EQ(f.posted.last<BlendedCurvesPayload>().size(), 8u);
    EXPECT_EQ(f.find<ColorSampleView>("blendedSampleView")->colorSamples, ramp);
    // At start-up the cyan/magenta/yellow tone controls are shown and the dual-tone group is
    // hidden.
    EXPECT_FALSE(f.find<QGroupBox>("kcmyToneCotrolStackView")->isHidden());
    EXPECT_TRUE(f.find<QGroupBox>("DualQuadToneControlStackView")->isHidden());
}

TEST(BlendingScreen, ATonerSliderMoveShowsItsValueSwitchesToCustomAndRecomputes) {
    BlendingScreenFixture f;
    BlendingScreenFixture::turn();
    const auto before = f.screen->KCMYtoningBlend->blendedCurve;
    const std::string notesBefore = f.notes();
    const QString labelBefore = f.text("highlightLabLLabel");
    f.posted.clear();

    // drag acts as a user move, unlike setValue, which the next test shows starts no action.
    // Position 30 becomes cHP 0.3.
    f.drag("cyanHighlightSlider", 30);
    EXPECT_DOUBLE_EQ(f.screen->cHP, 0.3);
    EXPECT_EQ(f.text("cyanHighlightLimitLabel"), QStringLiteral("30"));
    EXPECT_EQ(f.popUp("tonerSelectionPopupMenu")->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(f.screen->toner(), curves::TonerType::custom) << "the toner in force shows Custom too";
    // Each user move posts exactly once. The blend is recomputed at once, while the notes and the
    // Lab read-outs keep their old text until the next turn.
    EXPECT_EQ(f.posted.objects().size(), 1u);
    EXPECT_NE(f.screen->KCMYtoningBlend->blendedCurve, before);
    EXPECT_EQ(f.notes(), notesBefore) << "until the queued update runs";
    EXPECT_EQ(f.text("highlightLabLLabel"), labelBefore);

    BlendingScreenFixture::turn();
    EXPECT_EQ(lines(f.notes())[3], "Cyan Settings: 0.30, 0.48, 0.20");
    EXPECT_NE(f.text("highlightLabLLabel"), labelBefore);

    // Keys move it too.
    QTest::keyClick(f.slider("magentaShadowSlider"), Qt::Key_Right);
    EXPECT_EQ(f.text("mShadowLabel"), QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(f.screen->mSP, 0.08);
}

TEST(BlendingScreen, ValuesSetInCodeStartNoActionAndEveryToneSliderWritesItsOwnFraction) {
    BlendingScreenFixture f;
    f.posted.clear();
    // Setting a position in code leaves the toner on Neutral, posts nothing and keeps cHP at 0.58,
    // even though the slider now reads 10.
    f.slider("cyanHighlightSlider")->setValue(10);
    EXPECT_EQ(f.popUp("tonerSelectionPopupMenu")->currentText(), QStringLiteral("Neutral"));
    EXPECT_TRUE(f.posted.objects().empty());
    EXPECT_DOUBLE_EQ(f.screen->cHP, 0.58);

    // Pointers to the stored fractions, in the same order as toneSliders, so fractions[i] belongs
    // to slider i.
    const double* fractions[] = {&f.screen->cHP, &f.screen->cMP, &f.screen->cSP, &f.screen->mHP, &f.screen->mMP,
                                 &f.screen->mSP, &f.screen->yHP, &f.screen->yMP, &f.screen->ySP};
    for (std::size_t i = 0; i < 9; ++i) {
        // Slider i goes to 41 + i (cyanHighlight 41 up to yellowShadow 49), so a slider that wrote
        // another slider's fraction would show up as a mismatch.
        f.drag(toneSliders[i], 41 + static_cast<int>(i));
        EXPECT_DOUBLE_EQ(*fractions[i], (41 + static_cast<double>(i)) / 100) << toneSliders[i];
        EXPECT_EQ(f.text(toneLabels[i]), QString::number(41 + i)) << toneLabels[i];
    }
    // One post for each of the nine drags. yVec holds the yellow fractions from indices 6–8:
    // positions 47, 48 and 49 give 0.47, 0.48 and 0.49.
    EXPECT_EQ(f.posted.objects().size(), 9u);
    EXPECT_EQ(f.screen->KCMYtoningBlend->yVec, (std::vector<double>{0.47, 0.48, 0.49}));
}

// position is where the c0 or c1 slider is dragged, ownLabel is the label the dragged slider then
// shows, and other is the partner slider's position and label.
struct PairCase {
    int position;
    int ownLabel;
    int other;
};

TEST(BlendingScreen, PairedSlidersMoveEachOtherFromTheTruncatedStoredFraction) {
    // The dragged label and the partner are derived by truncating the stored fraction times 100.
    // In double arithmetic 0.29*100 falls just below 29, so the label reads 28 and the partner
    // 100-28 = 72. Likewise 58 gives 57 and 43, while 0.30*100 lands just above 30 and keeps 30
    // and 70.
    const PairCase cases[] = {{30, 30, 70}, {29, 28, 72},  {57, 56, 44}, {58, 57, 43},
                              {0, 0, 100},  {100, 100, 0}, {1, 1, 99},   {50, 50, 50}};
    const char* const points[] = {"Highlight", "Midtone", "Shadow"};
    BlendingScreenFixture f;
    for (const char* point : points) {
        // The names are built as c0Highlight, c1Highlight and so on. Each pair is tested in both
        // directions.
        const std::string c0 = std::string("c0") + point, c1 = std::string("c1") + point;
        for (const auto& c : cases) {
            f.popUp("tonerSelectionPopupMenu")->setCurrentIndex(1);
            // A c0 move must leave this blend unchanged and must post nothing. Posted is cleared
            // so any post would show.
            const auto blend = f.screen->KCMYtoningBlend->blendedCurve;
            f.posted.clear();
            f.drag((c0 + "Slider").c_str(), c.position);
            EXPECT_EQ(f.text((c0 + "LimitLabel").c_str()), QString::number(c.ownLabel)) << c0 << " " << c.position;
            EXPECT_EQ(f.slider((c1 + "Slider").c_str())->value(), c.other) << c0 << " " << c.position;
            EXPECT_EQ(f.text((c1 + "LimitLabel").c_str()), QString::number(c.other)) << c0 << " " << c.position;
            EXPECT_EQ(f.popUp("tonerSelectionPopupMenu")->currentIndex(), 0) << "a c0 move selects Custom";
            EXPECT_EQ(f.screen->toner(), curves::TonerType::custom) << "and makes it the toner in force";
            EXPECT_EQ(f.screen->KCMYtoningBlend->blendedCurve, blend) << "the blend does not change";
            EXPECT_TRUE(f.posted.objects().empty()) << "and is not posted again";

            f.popUp("tonerSelectionPopupMenu")->setCurrentIndex(1);
            f.drag((c1 + "Slider").c_str(), c.position);
            EXPECT_EQ(f.text((c1 + "LimitLabel").c_str()), QString::number(c.ownLabel)) << c1 << " " << c.position;
            EXPECT_EQ(f.slider((c0 + "Slider").c_str())->value(), c.other) << c1 << " " << c.position;
            EXPECT_EQ(f.text((c0 + "LimitLabel").c_str()), QString::number(c.other)) << c1 << " " << c.position;
            EXPECT_EQ(f.popUp("tonerSelectionPopupMenu")->currentIndex(), 1) << "a c1 move keeps the toner";
        }
    }
    // The last pass drags c1Shadow to 50, which sets c0Shadow to 100-50, so both shadow fractions
    // end at 0.5.
    EXPECT_DOUBLE_EQ(f.screen->c1SP, 0.5);
    EXPECT_DOUBLE_EQ(f.screen->c0SP, 0.5);
}

// What the blending screen shows and uses of an ink set: the tone sliders,
// the Lab read-outs, the blend.
struct InkSetInUse {
    // Slider positions in toneSliders order.
    std::vector<int> tone;
    // The nine Lab read-out texts: highlight, then midtone, then shadow, each as L, a and b.
    std::vector<QString> readOuts;
    // The blended curve, one vector per channel.
    std::vector<std::vector<double>> blend;
    // The defaulted comparison compares the three fields member by member, so two ink sets in use
    // are equal only if their sliders, read-outs and blend all match.
    bool operator==(const InkSetInUse&) const = default;
};

InkSetInUse inkSetInUse(const BlendingScreenFixture& f) {
    InkSetInUse used;
    for (const char* name : {"cyanHighlightSlider", "cyanMidtoneSlider", "cyanShadowSlider", "magentaHighlightSlider",
                             "magentaMidtoneSlider", "magentaShadowSlider", "yellowHighlightSlider",
                             "yellowMidtoneSlider", "yellowShadowSlider"})
        used.tone.push_back(f.slider(name)->value());
    for (const char* name :
         {"highlightLabLLabel", "highlightLabALabel", "highlightLabBLabel", "midtoneLabLLabel", "midtoneLabALabel",
          "midtoneLabBLabel", "shadowLabLLabel", "shadowLabALabel", "shadowLabBLabel"})
        used.readOuts.push_back(f.text(name));
    used.blend = f.screen->KCMYtoningBlend->blendedCurve;
    return used;
}

TEST(BlendingScreenPopUps, APrinterModelThatMovesTheInkSetPopUpBlendsWithTheInkSetShown) {
    BlendingScreenFixture byHand;
    // The reference is the PSeries K3 ink set chosen directly. The turn fills the read-outs before
    // they are captured.
    byHand.choose("inkSetPopupSelectionMenu", 1); // PSeries K3
    BlendingScreenFixture::turn();
    const InkSetInUse pSeriesK3 = inkSetInUse(byHand);
    for (const int printer : {4, 5}) {
        SCOPED_TRACE(printer);
        BlendingScreenFixture f;
        // Going to item 3 first ensures the state differs from PSeries K3. The ASSERT_NE keeps the
        // later equality from passing without any change.
        f.choose("printerModelSelectionMenu", 3); // P-series Pro 10-channel printer: PSeries Pro10
        BlendingScreenFixture::turn();
        ASSERT_NE(inkSetInUse(f), pSeriesK3);
        f.choose("printerModelSelectionMenu", printer);
        BlendingScreenFixture::turn();
        EXPECT_EQ(f.popUp("inkSetPopupSelectionMenu")->currentText(), QStringLiteral("PSeries K3"));
        EXPECT_TRUE(inkSetInUse(f) == pSeriesK3) << "the sliders, read-outs and blend are not PSeries K3's";
    }
}

struct PrinterCase {
    // tag is the printer pop-up index chosen; the other fields are what that choice must produce.
    int tag;
    int printerModelSelection;
    curves::Inkset inkset;
    int inkSetIndex;
    std::vector<std::string> inkList;
    std::size_t blendedChannels; // the ten-channel ink set's tables carry V and MK
};

TEST(BlendingScreenPopUps, EachPrinterModelSetsItsChannelsInkSetAndInkSetPopUp) {
    const curves::InkList lists;
    const PrinterCase cases[] = {
        {0, 8, curves::Inkset::UCK3, 0, lists.inkListfor8Ink, 8},
        {1, 10, curves::Inkset::UCK3, 0, lists.inkListfor10Ink, 8},
        {2, 8, curves::Inkset::PSeriesK3, 1, lists.inkListfor8Ink, 8},
        {3, 11, curves::Inkset::PSeriesPro10, 2, lists.inkListforPro10Ink, 10},
        // The last two move the ink-set pop-up to PSeries K3 and blend with it.
        {4, 8, curves::Inkset::PSeriesK3, 1, lists.inkListfor8Ink, 8},
        {5, 10, curves::Inkset::PSeriesK3, 1, lists.inkListfor10Ink, 8},
    };
    for (const auto& c : cases) {
        BlendingScreenFixture f;
        // Starting from ink set 3 lets tags 4 and 5 show that they move the ink-set pop-up away
        // from it.
        f.choose("inkSetPopupSelectionMenu", 3); // CCProHDMK3 first, so that tags 4 and 5 show they leave it
        // The model shown chosen again changes nothing: another one shows
        // first.
        f.choose("printerModelSelectionMenu", c.tag == 1 ? 2 : 1);
        f.choose("printerModelSelectionMenu", c.tag);
        EXPECT_EQ(f.screen->printerModelSelection, c.printerModelSelection) << c.tag;
        EXPECT_EQ(f.screen->inkset(), c.inkset) << c.tag;
        EXPECT_EQ(f.screen->KCMYtoningBlend->inkset, c.inkset) << c.tag;
        EXPECT_EQ(f.popUp("inkSetPopupSelectionMenu")->currentIndex(), c.inkSetIndex) << c.tag;
        EXPECT_EQ(f.screen->quadData->inkList, c.inkList) << c.tag;
        // Only the ten-channel ink set blends 10 curves. Tag 1 has a 10-name ink list yet an
        // 8-curve blend.
        EXPECT_EQ(f.screen->KCMYtoningBlend->blendedCurve.size(), c.blendedChannels) << c.tag;
    }
}

struct InksetCase {
    // tag is the ink-set pop-up index chosen. printerBefore is where the printer pop-up sits
    // beforehand, and printerAfter is where it must end.
    int tag;
    int printerBefore;
    curves::Inkset inkset;
    int printerAfter;
    std::vector<std::string> inkList;
};

TEST(BlendingScreenPopUps, EachInkSetRebuildsTheModelAndMovesThePrinterPopUpWhereItMust) {
    const curves::InkList lists;
    const InksetCase cases[] = {
        {0, 1, curves::Inkset::UCK3, 1, lists.inkListfor8Ink},
        {0, 3, curves::Inkset::UCK3, 0, lists.inkListfor8Ink},
        {1, 0, curves::Inkset::PSeriesK3, 2, lists.inkListfor8Ink},
        {2, 0, curves::Inkset::PSeriesPro10, 3, lists.inkListforPro10Ink},
        {3, 3, curves::Inkset::CCProHDMK3, 0, lists.inkListfor8Ink},
        {3, 2, curves::Inkset::CCProHDMK3, 2, lists.inkListfor8Ink},
    };
    for (const auto& c : cases) {
        BlendingScreenFixture f;
        // The printer pop-up is positioned with setCurrentIndex. printerAfter then shows whether
        // the ink-set choice moved it: UCK3 moves it from 3 to 0 but leaves 1 alone.
        f.popUp("printerModelSelectionMenu")->setCurrentIndex(c.printerBefore);
        // The ink set shown chosen again changes nothing: another one shows
        // first.
        auto* inkSets = f.popUp("inkSetPopupSelectionMenu");
        // If the wanted ink set is already shown, another is shown first, so the choice below is a
        // real change.
        if (inkSets->currentIndex() == c.tag) inkSets->setCurrentIndex(c.tag == 0 ? 1 : 0);
        f.screen->inksetType = curves::InksetType::Dual;
        f.posted.clear();
        const auto blend = f.screen->KCMYtoningBlend->blendedCurve;
        f.choose("inkSetPopupSelectionMenu", c.tag);
        EXPECT_EQ(f.screen->inkset(), c.inkset) << c.tag;
        EXPECT_EQ(f.screen->KCMYtoningBlend->inkset, c.inkset) << c.tag;
        EXPECT_EQ(f.screen->inksetType, curves::InksetType::KCMY) << c.tag;
        EXPECT_EQ(f.popUp("printerModelSelectionMenu")->currentIndex(), c.printerAfter) << c.tag;
        EXPECT_EQ(f.screen->quadData->inkList, c.inkList) << c.tag;
        // Posted when the ink set blends other curves.
        EXPECT_EQ(f.posted.objects().empty(), f.screen->KCMYtoningBlend->blendedCurve == blend) << c.tag;
        EXPECT_TRUE(f.slider("yellowShadowSlider")->isEnabled());
    }
}

TEST(BlendingScreenPopUps, MediaRebuildsTheInksOnlyForTheCmyToneControlsAndGravureZeroesThem) {
    BlendingScreenFixture f;
    // Matte loads the neutral preset's matte positions onto the nine sliders.
    f.choose("mediaTypePopupMenu", 1); // Matte: the neutral preset's matte row
    EXPECT_EQ(f.screen->KCMYtoningBlend->mediaType, curves::MediaType::Matte);
    EXPECT_EQ(sliderPositions(f), (std::array<int, 9>{19, 24, 29, 15, 44, 72, 0, 0, 0}));

    f.choose("mediaTypePopupMenu", 2); // Gravure: every tone control at 0
    EXPECT_EQ(f.screen->KCMYtoningBlend->mediaType, curves::MediaType::Gravure);
    EXPECT_EQ(sliderPositions(f), (std::array<int, 9>{}));
    EXPECT_DOUBLE_EQ(f.screen->cHP, 0);

    // A toner chosen on gravure media is in force, its tone still at 0.
    f.posted.clear();
    // On gravure, Selenium becomes the toner in force but its tone stays at 0, and nothing is
    // posted.
    f.choose("tonerSelectionPopupMenu", 4);
    EXPECT_EQ(f.screen->toner(), curves::TonerType::selenium);
    EXPECT_EQ(sliderPositions(f), (std::array<int, 9>{}));
    EXPECT_TRUE(f.posted.objects().empty());

    // While the tone controls are not the cyan/magenta/yellow ones, a media
    // choice only updates the ink list.
    f.choose("printerModelSelectionMenu", 3);
    f.screen->inksetType = curves::InksetType::Dual;
    f.posted.clear();
    f.screen->quadData->inkList.clear();
    f.choose("mediaTypePopupMenu", 0);
    // The media type stays Gravure and nothing is posted, because only the ink list is updated on
    // this path.
    EXPECT_EQ(f.screen->KCMYtoningBlend->mediaType, curves::MediaType::Gravure);
    EXPECT_TRUE(f.posted.objects().empty());
    EXPECT_EQ(f.screen->quadData->inkList, curves::InkList().inkListforPro10Ink);
    EXPECT_TRUE(isItemEnabled(f.popUp("printerModelSelectionMenu"), 3));
}

TEST(BlendingScreenPopUps, TonerTitlesLoadTheirPresetsAndCustomKeepsTheUsersTone) {
    struct TonerCase {
        int index;
        curves::TonerType toner;
        std::array<int, 9> gloss;
    };
    // Warm comes first so each choice differs from the one before it. Neutral's gloss row here
    // matches the start-up values.
    const TonerCase cases[] = {
        {3, curves::TonerType::warm, {0, 0, 0, 5, 5, 5, 2, 2, 2}},
        {2, curves::TonerType::warmNeutral, {13, 24, 4, 16, 19, 1, 0, 0, 0}},
        {4, curves::TonerType::selenium, {54, 50, 10, 52, 40, 25, 0, 0, 0}},
        {1, curves::TonerType::neutral, {58, 48, 20, 37, 29, 7, 0, 0, 0}},
    };
    BlendingScreenFixture f;
    for (const auto& c : cases) {
        f.choose("tonerSelectionPopupMenu", c.index);
        EXPECT_EQ(f.screen->toner(), c.toner) << c.index;
        EXPECT_EQ(sliderPositions(f), c.gloss) << c.index;
    }
    // A tone of the user's is "Custom", which has no presets: a media there
    // and back keeps it, and so does "Custom" chosen.
    f.drag("cyanHighlightSlider", 90);
    for (const int media : {1, 0}) f.choose("mediaTypePopupMenu", media);
    f.choose("tonerSelectionPopupMenu", 0);
    EXPECT_EQ(f.screen->toner(), curves::TonerType::custom);
    EXPECT_EQ(f.slider("cyanHighlightSlider")->value(), 90);

    // Roads from a fresh screen: the pop-up's toner is in force on every medium, the user's own
    // tone (63) outlasts a look at gravure unless a slider moves there, and the blend is the tone shown.
    using Step = std::pair<const char*, int>; // a pop-up's item chosen or a slider dragged
    // own is the user's tone, and the others are pop-up choices by item index: toner 0 Custom,
    // toner 3 Warm, and media 0 gloss, 1 matte, 2 gravure.
    const Step own{"cyanHighlightSlider", 63}, custom{"tonerSelectionPopupMenu", 0}, warm{"tonerSelectionPopupMenu", 3},
        gloss{"mediaTypePopupMenu", 0}, matte{"mediaTypePopupMenu", 1}, gravure{"mediaTypePopupMenu", 2};
    const std::array<int, 9> warmGloss{0, 0, 0, 5, 5, 5, 2, 2, 2}, ownTone{63, 48, 20, 37, 29, 7, 0, 0, 0};
    // Traces: after Custom the Warm tone stays through matte. An own tone survives a visit to
    // gravure and back to gloss. Moving yellowShadow to 9 while on gravure makes gravure's zeros
    // plus 9 the user's tone.
    const std::pair<std::vector<Step>, std::array<int, 9>> roads[] = {
        {{warm, custom, matte}, warmGloss},
        {{own, warm}, warmGloss},
        {{gravure, warm, gloss}, warmGloss},
        {{own, gravure, warm, gloss}, warmGloss},
        {{own, gravure, gloss}, ownTone},
        {{own, gravure, {"yellowShadowSlider", 9}, gloss}, {0, 0, 0, 0, 0, 0, 0, 0, 9}},
    };
    for (const auto& [steps, tone] : roads) {
        SCOPED_TRACE(testing::Message() << steps.size() << " steps from " << steps.front().first);
        BlendingScreenFixture r;
        for (const auto& [name, value] : steps)
            r.screen->findChild<QComboBox*>(QLatin1String(name)) ? r.choose(name, value) : r.drag(name, value);
        EXPECT_EQ(sliderPositions(r), tone);
        const auto& m = *r.screen->KCMYtoningBlend;
        for (std::size_t i = 0; i < 9; ++i)
            EXPECT_EQ((i < 3 ? m.cVec : i < 6 ? m.mVec : m.yVec)[i % 3], tone[i] / 100.0);
    }

    // The toner shown chosen again changes nothing: curves finished in the
    // curve editor stay in force.
    f.choose("tonerSelectionPopupMenu", 1);
    auto edited = f.screen->KCMYtoningBlend->blendedCurve;
    // Channel 0 is altered at entry 128 so the edited set is plainly distinct from any blend.
    edited[0][128] += 1000;
    f.screen->didUpdateCurves(edited);
    f.posted.clear();
    // Repeating the Neutral choice must keep the curves handed back through didUpdateCurves, and
    // must post nothing.
    f.choose("tonerSelectionPopupMenu", 1);
    EXPECT_EQ(f.screen->KCMYtoningBlend->blendedCurve, edited);
    EXPECT_TRUE(f.posted.objects().empty()) << "nothing recomputed";
}

TEST(BlendingScreen, TheABGraphPlotsAStarThenBStarEveryFivePercentInTheirColours) {
    BlendingScreenFixture f;
    const auto& data = f.screen->inkPercentData();
    ASSERT_TRUE(data);
    // Two data sets are expected: index 0 holds a* and index 1 holds b*. Each has one colour from
    // labABGraphColors at the same index.
    ASSERT_EQ(data->dataSetCount(), 2);
    const auto& ramp = f.screen->KCMYtoningBlend->blendedCIELab;
    const QString labels[] = {QStringLiteral("Lab_A"), QStringLiteral("Lab_B")};
    for (int s = 0; s < 2; ++s) {
        auto set = std::dynamic_pointer_cast<charts::LineChartDataSet>(data->getDataSetByIndex(s));
        ASSERT_TRUE(set);
        EXPECT_EQ(set->label(), labels[s]);
        ASSERT_EQ(set->colors().size(), 1u);
        EXPECT_EQ(set->colors().front(), labABGraphColors()[static_cast<std::size_t>(s)]);
        EXPECT_EQ(set->lineWidth(), 2);
        EXPECT_FALSE(set->isDrawCirclesEnabled());
        EXPECT_FALSE(set->isDrawValuesEnabled());
        ASSERT_EQ(set->entryCount(), 21);
        for (int i = 0; i < 21; ++i) {
            const auto entry = set->entryForIndex(i);
            // 21 entries at x = 5*i span 0 to 100, matching the Lab ramp's 5% steps.
            EXPECT_EQ(entry->x(), 5.0 * i);
            EXPECT_EQ(entry->y(), s == 0 ? ramp[static_cast<std::size_t>(i)].a : ramp[static_cast<std::size_t>(i)].b);
        }
    }
    EXPECT_EQ(labABGraphColors()[0], QColor(255, 0, 0));
    EXPECT_EQ(labABGraphColors()[1], QColor(0, 0, 255));
}

} // namespace
} // namespace appui

namespace appui {
namespace {

using test_support::ScratchDirectory;
using uitest::BlendingScreenFixture;

TEST(BlendingScreenCurveEditor, GetsTheBlendAndInkNamesAndItsCurvesAreSavedUntilTheNextRefresh) {
    ScratchDirectory dir;
    BlendingScreenFixture f;
    f.choose("printerModelSelectionMenu", 1); // ten channels: the editor gets ten names
    CustomCurveEditorVC editor;
    // Only the "CustomCurveEditor" identifier wires up the editor. Any other identifier leaves
    // editorDelegate null.
    f.screen->prepareForSegue(QStringLiteral("SomethingElse"), &editor);
    EXPECT_EQ(editor.editorDelegate, nullptr) << "other segues are ignored";

    // This segue gives the editor the screen as delegate, the ink names and the blend as both
    // input and output. It also copies the blend into quadData's output array.
    f.screen->prepareForSegue(QStringLiteral("CustomCurveEditor"), &editor);
    EXPECT_EQ(editor.editorDelegate, f.screen.get());
    EXPECT_EQ(editor.inkList, curves::InkList().inkListfor10Ink);
    EXPECT_EQ(editor.manualQuadInput, f.screen->KCMYtoningBlend->blendedCurve);
    EXPECT_EQ(editor.manualQuadOutput, f.screen->KCMYtoningBlend->blendedCurve);
    EXPECT_EQ(f.screen->quadData->outputQuadCurveArray, f.screen->KCMYtoningBlend->blendedCurve);
    EXPECT_TRUE(f.log.standardOutputContains("quadDataInkList when editing setup [\"# K Curve\", \"# C Curve\""));

    // The editor hands back a set: posted, and what a save writes.
    auto edited = f.screen->KCMYtoningBlend->blendedCurve;
    // Every entry of channel 0 is set to 1000. The reloaded file must show 256 such values, so a
    // channel holds 256 entries.
    for (auto& v : edited[0]) v = 1000;
    f.posted.clear();
    editor.editorDelegate->didUpdateCurves(edited);
    EXPECT_EQ(f.posted.last<BlendedCurvesPayload>(), edited);
    EXPECT_EQ(f.screen->quadData->outputQuadCurveArray, edited);
    const auto file = dir.file("edited.quad");
    // The save panel answers with this path. After the save, the file is read back and parsed to
    // check what was written.
    f.services.savePanel->answers.push_back(file);
    f.screen->saveQuadButtonPressed();
    curves::QuadDataFile back;
    ASSERT_TRUE(back.load(curves::quadtext::linesFromText(test_support::readBytes(file))));
    EXPECT_EQ((*back.inputQuadCurveArray)[0], std::vector<double>(256, 1000));

    // Any later change blends afresh.
    f.drag("cyanShadowSlider", 44);
    EXPECT_NE(f.screen->KCMYtoningBlend->blendedCurve[0], edited[0]);
}

TEST(BlendingScreenCurveEditor, TheEditButtonOpensTheEditorOnTheBlend) {
    BlendingScreenFixture f;
    // The click opens the editor as a child of the screen, already given the 8-ink list and the
    // current blend.
    f.find<QPushButton>("customCurveButton")->click();
    auto* editor = f.screen->findChild<CustomCurveEditorVC*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->inkList, curves::InkList().inkListfor8Ink);
    EXPECT_EQ(editor->manualQuadInput, f.screen->KCMYtoningBlend->blendedCurve);
    editor->close();
}

} // namespace
} // namespace appui

namespace appui {
namespace {

// Counts the layout requests a widget receives.
class LayoutRequests final : public QObject {
public:
    // The filter is installed on the watched widget when this object is built, so only requests
    // arriving after construction are counted.
    explicit LayoutRequests(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;
    // Returning false lets every event, layout requests included, reach the widget as usual. Only
    // LayoutRequest events are counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

// A read-out that changes its text on a step would lay the screen out again,
// and the window's tab widget would then repaint all it holds.
TEST(BlendingScreen, SliderStepsChangeTheReadOutsWithoutLayingTheScreenOutAgain) {
    uitest::BlendingScreenFixture f;
    // A fixed size and a shown window make layout happen. The two turns let pending layout
    // requests settle before counting starts.
    f.screen->resize(1100, 780);
    f.screen->show();
    f.turn();
    f.turn();
    // Created only after the settling turns, so the count covers just the slider steps.
    const LayoutRequests requests(f.screen.get());
    struct Step {
        const char* slider;
        int position;
    };
    // One, two and three digits; Lab values of both signs as the blend moves.
    const Step steps[] = {{"cyanMidtoneSlider", 100},    {"cyanMidtoneSlider", 5},      {"yellowShadowSlider", 100},
                          {"magentaHighlightSlider", 0}, {"yellowHighlightSlider", 60}, {"cyanShadowSlider", 42}};
    for (const auto& step : steps) {
        f.drag(step.slider, step.position);
        f.turn();
    }
    EXPECT_EQ(requests.count, 0);
    for (auto* label : f.screen->findChildren<QLabel*>()) {
        // Only visible labels whose minimum and maximum sizes are equal are checked. For those,
        // the text must fit the fixed width.
        if (!label->isVisible() || label->minimumSize() != label->maximumSize()) continue;
        EXPECT_LE(label->sizeHint().width(), label->width())
            << label->objectName().toStdString() << " clips " << label->text().toStdString();
    }
}

TEST(BlendingScreenGraph, ASliderStepMovesTheValuesOfTheShownLines) {
    uitest::BlendingScreenFixture f;
    const auto shown = f.screen->inkPercentData();
    f.drag("yellowShadowSlider", 80);
    EXPECT_EQ(f.screen->inkPercentData(), shown) << "the same chart data, its values written in place";
    const auto& ramp = f.screen->KCMYtoningBlend->blendedCIELab;
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(shown->getDataSetByIndex(0)->entryForIndex(i)->y(), ramp[static_cast<std::size_t>(i)].a);
        EXPECT_EQ(shown->getDataSetByIndex(1)->entryForIndex(i)->y(), ramp[static_cast<std::size_t>(i)].b);
    }
    // The left axis still ends at 15 after the values move.
    EXPECT_EQ(f.find<charts::LineChartView>("inkPercentGraph")->leftAxis()->axisMaximum(), 15);
}

TEST(BlendingScreenGraph, SpansZeroToHundredAndMinusToPlusFifteenWhateverTheValues) {
    uitest::BlendingScreenFixture f;
    auto* graph = f.find<charts::LineChartView>("inkPercentGraph");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->data(), f.screen->inkPercentData());
    EXPECT_EQ(graph->xAxis()->axisMaximum(), 100);
    EXPECT_EQ(graph->xAxis()->labelCount(), 11);
    EXPECT_TRUE(graph->xAxis()->isForceLabelsEnabled());
    EXPECT_FALSE(graph->isScaleXEnabled());
    EXPECT_FALSE(graph->isScaleYEnabled());
    EXPECT_TRUE(graph->isDrawGridBackgroundEnabled());
    EXPECT_TRUE(graph->legend()->isEnabled());
    EXPECT_EQ(graph->rightAxis()->labelCount(), 11);
    EXPECT_FALSE(graph->leftAxis()->drawTopYLabelEntryEnabled());
    EXPECT_FALSE(graph->rightAxis()->drawTopYLabelEntryEnabled());
    EXPECT_FALSE(graph->leftAxis()->drawBottomYLabelEntryEnabled());

    // Values far beyond the range do not widen it.
    showInkPercentData(*graph, labABChartData({std::vector<double>(21, 40.0), std::vector<double>(21, -40.0)}));
    for (const auto& axis : {graph->leftAxis(), graph->rightAxis()}) {
        EXPECT_EQ(axis->axisMinimum(), -15);
        EXPECT_EQ(axis->axisMaximum(), 15);
    }
    EXPECT_EQ(graph->chartDescription()->text(), QString());
}

} // namespace
} // namespace appui

namespace appui {
namespace {

TEST(BlendingScreenQuadCurvePanel, HasTheChannelNamesFromTheStartAndShowsTheBlendAsItThenStands) {
    uitest::BlendingScreenFixture f;
    auto& panel = *f.screen->quadCurveWindowPanel;
    // The panel has the 8-ink names before it is shown. As a tool window, it starts hidden.
    EXPECT_EQ(panel.inklist, curves::InkList().inkListfor8Ink);
    EXPECT_TRUE(panel.windowFlags() & Qt::Tool);
    EXPECT_FALSE(panel.isVisible());

    // Choosing item 3 switches the panel to the ten-channel list even while the panel is hidden.
    f.choose("printerModelSelectionMenu", 3);
    EXPECT_EQ(panel.inklist, curves::InkList().inkListforPro10Ink) << "the panel follows the chosen list";
    // Once shown, the panel's graph carries the current blend and the screen's ink list, with at
    // least one data set drawn.
    f.find<QPushButton>("showQuadCurvePanelButton")->click();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.quadCurveGraphView->quadCurve, f.screen->KCMYtoningBlend->blendedCurve);
    EXPECT_EQ(panel.quadCurveGraphView->inkList, f.screen->quadData->inkList);
    ASSERT_TRUE(panel.quadCurveGraphView->data());
    EXPECT_GE(panel.quadCurveGraphView->data()->dataSetCount(), 1);

    // It keeps following later blends.
    f.drag("magentaHighlightSlider", 66);
    EXPECT_EQ(panel.quadCurveGraphView->quadCurve, f.screen->KCMYtoningBlend->blendedCurve);
    panel.close();
}

} // namespace
} // namespace appui
