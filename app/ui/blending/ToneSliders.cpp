/*
 * Holds the blending screen's nine tone sliders and three c0/c1 slider pairs, each with its
 * read-out label, all taken from the Designer form. It turns each user move into the fraction the
 * controller stores. connectActions sends user moves and drags to the controller's callbacks.
 * toneMoved, c0Moved and c1Moved then update the read-outs and return the fractions. Presets work
 * the other way through setSliderValue and setReadOut.
 */
#include "app/ui/blending/ToneSliders.h"

#include <QLabel>
#include <QSlider>
#include <cmath>

#include "app/ui/widgets/ReadOutLabels.h"
#include "app/ui/widgets/UserActions.h"
#include "ui_v2InkModelBlendingViewController.h"

namespace appui {

namespace {
// A stored fraction as the whole percentage the c0/c1 read-outs show,
// truncated: 0.29 shows as 28, since 0.29 x 100 falls just below 29.
int truncatedPercent(double fraction) { return static_cast<int>(std::trunc(fraction * 100)); }
} // namespace

// Both arrays are indexed by casting a TonerPosition or a point number to size_t, so a row out of
// place here would move and label the wrong control.
ToneSliders::ToneSliders(Ui::v2InkModelBlendingViewController& form)
    // In TonerPosition order.
    : tones_{{
          {form.cyanHighlightSlider, form.cyanHighlightLimitLabel},
          {form.cyanMidtoneSlider, form.cyanMidtoneLimitLabel},
          {form.cyanShadowSlider, form.cyanShadowLimitLabel},
          {form.magentaHighlightSlider, form.mHighlightLabel},
          {form.magentaMidtoneSlider, form.mMidtoneLabel},
          {form.magentaShadowSlider, form.mShadowLabel},
          {form.yellowHighlightSlider, form.yHighlightLabel},
          {form.yellowMidtoneSlider, form.yMidtoneLabel},
          {form.yellowShadowSlider, form.yShadowLabel},
      }},
      pairs_{{
          {form.c0HighlightSlider, form.c1HighlightSlider, form.c0HighlightLimitLabel, form.c1HighlightLimitLabel},
          {form.c0MidtoneSlider, form.c1MidtoneSlider, form.c0MidtoneLimitLabel, form.c1MidtoneLimitLabel},
          {form.c0ShadowSlider, form.c1ShadowSlider, form.c0ShadowLimitLabel, form.c1ShadowLimitLabel},
      }} {}

void ToneSliders::connectActions(Actions actions) {
    // Each lambda copies the one std::function it needs, together with its position or point, so
    // it does not depend on actions outliving this call.
    for (inks::TonerPosition position : inks::tonerPositions)
        onUserSliderMove(tone(position).slider, [moved = actions.toneMoved, position](int) { moved(position); });
    for (int point = 0; point < 3; ++point) {
        const Pair& pair = pairs_[static_cast<std::size_t>(point)];
        onUserSliderMove(pair.c0Slider, [moved = actions.c0Moved, point](int) { moved(point); });
        onUserSliderMove(pair.c1Slider, [moved = actions.c1Moved, point](int) { moved(point); });
    }
    forEachSlider([&](QSlider* slider) { onUserSliderDrag(slider, actions.dragStarted, actions.dragEnded); });
}

bool ToneSliders::dragHeld() const {
    bool held = false;
    // Stops asking once one handle is found down; with no handle down the answer is false.
    forEachSlider([&](QSlider* slider) { held = held || slider->isSliderDown(); });
    return held;
}

void ToneSliders::forEachSlider(const std::function<void(QSlider*)>& act) const {
    for (const Tone& t : tones_) act(t.slider);
    for (const Pair& pair : pairs_) {
        act(pair.c0Slider);
        act(pair.c1Slider);
    }
}

const ToneSliders::Tone& ToneSliders::tone(inks::TonerPosition position) const {
    return tones_[static_cast<std::size_t>(position)];
}

// A slider moved to 35 shows "35" and returns 0.35.
double ToneSliders::toneMoved(inks::TonerPosition position) {
    const Tone& moved = tone(position);
    moved.readOut->setText(QString::number(moved.slider->value()));
    return moved.slider->value() / 100.0;
}

// The other slider is set in code, so it fires no move action of its own and causes no second
// store or refresh. Moving to 25 gives 0.25, read-out 25, other slider and read-out 75, and
// returns 0.25 untruncated.
double ToneSliders::movePair(QSlider& moved, QLabel& movedReadOut, QSlider& other, QLabel& otherReadOut) {
    const double fraction = moved.value() / 100.0;
    movedReadOut.setText(QString::number(truncatedPercent(fraction)));
    const int otherPercent = 100 - truncatedPercent(fraction);
    other.setValue(otherPercent);
    otherReadOut.setText(QString::number(otherPercent));
    return fraction;
}

// The partner fraction is 1 - c0, taken from the untruncated fraction and not read from the other
// slider.
ToneSliders::PairFractions ToneSliders::c0Moved(int point) {
    const Pair& pair = pairs_[static_cast<std::size_t>(point)];
    const double c0 = movePair(*pair.c0Slider, *pair.c0ReadOut, *pair.c1Slider, *pair.c1ReadOut);
    return {c0, 1 - c0};
}

ToneSliders::PairFractions ToneSliders::c1Moved(int point) {
    const Pair& pair = pairs_[static_cast<std::size_t>(point)];
    const double c1 = movePair(*pair.c1Slider, *pair.c1ReadOut, *pair.c0Slider, *pair.c0ReadOut);
    return {1 - c1, c1};
}

// Reads slider values, not read-outs or stored fractions. applyPresetsOfTonerInForce keeps this as
// the user's tone while a gravure medium shows 0.
inks::TonePercents ToneSliders::positions() const {
    inks::TonePercents shown{};
    for (std::size_t i = 0; i < tones_.size(); ++i) shown[i] = tones_[i].slider->value();
    return shown;
}

void ToneSliders::setReadOut(inks::TonerPosition position, int percent) {
    tone(position).readOut->setText(QString::number(percent));
}

// A value set here fires no toneMoved action, so a preset does not switch the toner to Custom.
void ToneSliders::setSliderValue(inks::TonerPosition position, int percent) {
    tone(position).slider->setValue(percent);
}

void ToneSliders::keepReadOutSizes() {
    const QStringList percent{QStringLiteral("100")};
    for (const Tone& t : tones_) keepReadOutSize(*t.readOut, percent);
    for (const Pair& pair : pairs_) {
        keepReadOutSize(*pair.c0ReadOut, percent);
        keepReadOutSize(*pair.c1ReadOut, percent);
    }
}

} // namespace appui
