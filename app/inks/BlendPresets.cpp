/*
 * Sets the blending screen's toner sliders from a fixed table keyed by toner type and ink set. For
 * the selected media it uses the row's gloss or matte percentages. applyTonerPresets is the entry
 * point: gravure media reset every slider, four toner types look up their table row, and the rest
 * print a line and leave the sliders as they are. After any branch it updates the blend model,
 * renders the preview and refreshes the blend, in that order. Each percent is written to the limit
 * label, the slider and the fraction together.
 */
#include "app/inks/BlendPresets.h"

#include "app/curves/core/PrintedLines.h"
#include "app/inks/TonerColorModel.h"
#include "platform/Log.h"

namespace inks {

namespace {

// One table row: the percentages to use for one toner on one ink set, with one list for gloss
// media and one for matte.
struct TonerPresetRow {
    curves::TonerType toner;
    curves::Inkset inkset;
    TonePercents gloss;
    TonePercents matte;
};

// Cyan, magenta and yellow, each at highlight, midtone and shadow.
constexpr TonerPresetRow presetRows[] = {
    {curves::TonerType::warm, curves::Inkset::UCK3, {0, 0, 0, 5, 5, 5, 2, 2, 2}, {0, 0, 0, 5, 14, 26, 23, 36, 64}},
    {curves::TonerType::warm, curves::Inkset::PSeriesK3, {0, 0, 0, 5, 5, 5, 2, 2, 2}, {0, 0, 0, 7, 4, 20, 4, 7, 10}},
    {curves::TonerType::warm,
     curves::Inkset::PSeriesPro10,
     {0, 0, 0, 14, 9, 17, 10, 4, 12},
     {0, 0, 0, 4, 7, 13, 4, 7, 23}},
    {curves::TonerType::warm, curves::Inkset::CCProHDMK3, {0, 0, 0, 5, 5, 5, 2, 2, 2}, {0, 0, 0, 0, 6, 16, 0, 0, 0}},
    {curves::TonerType::warmNeutral,
     curves::Inkset::UCK3,
     {13, 24, 4, 16, 19, 1, 0, 0, 0},
     {10, 6, 0, 10, 15, 20, 0, 0, 5}},
    {curves::TonerType::warmNeutral,
     curves::Inkset::PSeriesK3,
     {3, 15, 4, 21, 15, 0, 9, 7, 0},
     {10, 10, 8, 10, 10, 16, 0, 0, 0}},
    {curves::TonerType::warmNeutral,
     curves::Inkset::PSeriesPro10,
     {0, 16, 48, 8, 11, 37, 8, 0, 2},
     {17, 19, 0, 10, 15, 6, 0, 0, 13}},
    {curves::TonerType::warmNeutral,
     curves::Inkset::CCProHDMK3,
     {32, 24, 3, 24, 16, 2, 0, 0, 0},
     {21, 29, 32, 16, 29, 38, 0, 0, 0}},
    {curves::TonerType::neutral,
     curves::Inkset::UCK3,
     {58, 48, 20, 37, 29, 7, 0, 0, 0},
     {19, 24, 29, 15, 44, 72, 0, 0, 0}},
    {curves::TonerType::neutral,
     curves::Inkset::PSeriesK3,
     {54, 39, 21, 44, 21, 14, 0, 0, 0},
     {21, 29, 32, 16, 29, 38, 0, 0, 0}},
    {curves::TonerType::neutral,
     curves::Inkset::PSeriesPro10,
     {46, 36, 76, 32, 24, 60, 0, 0, 0},
     {45, 32, 3, 32, 27, 15, 0, 0, 0}},
    {curves::TonerType::neutral,
     curves::Inkset::CCProHDMK3,
     {58, 48, 20, 37, 29, 7, 0, 0, 0},
     {19, 72, 73, 20, 54, 41, 0, 0, 0}},
    {curves::TonerType::selenium,
     curves::Inkset::UCK3,
     {54, 50, 10, 52, 40, 25, 0, 0, 0},
     {16, 63, 100, 26, 78, 100, 0, 0, 0}},
    {curves::TonerType::selenium,
     curves::Inkset::PSeriesK3,
     {54, 50, 10, 52, 40, 25, 0, 0, 0},
     {25, 26, 20, 26, 47, 80, 0, 0, 0}},
    {curves::TonerType::selenium,
     curves::Inkset::PSeriesPro10,
     {49, 33, 80, 51, 32, 95, 0, 0, 0},
     {60, 50, 21, 44, 45, 43, 0, 0, 0}},
    {curves::TonerType::selenium,
     curves::Inkset::CCProHDMK3,
     {54, 50, 10, 52, 40, 25, 0, 0, 0},
     {16, 63, 100, 26, 78, 100, 0, 0, 0}},
};

// A linear search that returns the first match. Each toner and ink set pair appears once in the
// table. Returns null for an ink set with no row.
const TonerPresetRow* findPresetRow(curves::TonerType toner, curves::Inkset inkset) {
    for (const auto& row : presetRows) {
        if (row.toner == toner && row.inkset == inkset) return &row;
    }
    return nullptr;
}

// `missingLine` is what an ink set without rows prints.
void applyTonerTable(BlendingScreen& screen, curves::TonerType toner, std::string_view missingLine) {
    // When no row exists, the missing line is printed and the sliders keep their values.
    // applyTonerPresets still updates and redraws the blend afterwards.
    const TonerPresetRow* row = findPresetRow(toner, screen.inkset());
    if (!row) {
        platform::printToStandardOutput(missingLine);
        return;
    }
    // An empty optional compares unequal to both titles, so a screen with no media title resets
    // the sliders, just as any other title does.
    const std::optional<std::string> title = screen.selectedMediaTitle();
    if (title == "Gloss") {
        applyTonePercents(screen, row->gloss);
    } else if (title == "Matte") {
        applyTonePercents(screen, row->matte);
    } else {
        resetTonerSliders(screen);
    }
}

} // namespace

bool printsWithoutToner(curves::MediaType media) {
    // Only these two media types skip toner.
    return media == curves::MediaType::Gravure || media == curves::MediaType::DTPGravure;
}

void applyTonePercents(BlendingScreen& screen, const TonePercents& percents) {
    // The i-th position takes the i-th percent, so percents needs an entry for every position in
    // tonerPositions.
    for (std::size_t i = 0; i < tonerPositions.size(); ++i) {
        const TonerPosition position = tonerPositions[i];
        const int percent = percents[i];
        screen.setLimitLabelValue(position, percent);
        screen.setSliderValue(position, percent);
        // The fraction is the percent over 100; a percent of 37 gives 0.37.
        screen.setFraction(position, percent / 100.0);
    }
}

// The reset goes through the same path with a value-initialised TonePercents, so the labels,
// sliders and fractions stay in step.
void resetTonerSliders(BlendingScreen& screen) { applyTonePercents(screen, TonePercents{}); }

void applyWarmPreset(BlendingScreen& screen) {
    // Only warm prints its own missing line; the other three toners share printed::tonerMissing.
    applyTonerTable(screen, curves::TonerType::warm, curves::printed::warmTonerMissing);
}

void applyWarmNeutralPreset(BlendingScreen& screen) {
    applyTonerTable(screen, curves::TonerType::warmNeutral, curves::printed::tonerMissing);
}

void applyNeutralPreset(BlendingScreen& screen) {
    applyTonerTable(screen, curves::TonerType::neutral, curves::printed::tonerMissing);
}

void applySeleniumPreset(BlendingScreen& screen) {
    applyTonerTable(screen, curves::TonerType::selenium, curves::printed::tonerMissing);
}

void applyTonerPresets(BlendingScreen& screen) {
    TonerColorModel& model = screen.blendModel();
    // On gravure media the toner choice is ignored and every slider is reset.
    if (printsWithoutToner(model.mediaType)) {
        resetTonerSliders(screen);
    } else {
        switch (screen.toner()) {
        case curves::TonerType::warm: applyWarmPreset(screen); break;
        case curves::TonerType::warmNeutral: applyWarmNeutralPreset(screen); break;
        case curves::TonerType::neutral: applyNeutralPreset(screen); break;
        case curves::TonerType::selenium: applySeleniumPreset(screen); break;
        case curves::TonerType::k3:
        case curves::TonerType::cool:
        case curves::TonerType::sepia:
        // These toner types have no table rows; the line is printed and the sliders are left
        // unchanged.
        case curves::TonerType::custom: platform::printToStandardOutput(curves::printed::customToner); break;
        }
    }
    // The model is updated after the sliders are set and before the preview is drawn from it,
    // whichever branch ran.
    model.updateBlend();
    screen.renderBlendPreview();
    screen.refreshBlend();
}

} // namespace inks
