/*
 * Turns the meter's fraction into a frame of the fill clip and passes presses straight to the
 * owner.
 */
#include "games/kart/screens/GuiTurboButton.h"

#include <cmath>

#include "frameworks/pavo/gui/GuiClip.h"

namespace Zipwick {

using namespace Pavo;

GuiTurboButton::GuiTurboButton(int numSections, std::string clipName, std::string controlId, BtnAction pressCallback)
    : EmbeddedButton(std::move(clipName), std::move(controlId), std::move(pressCallback)), numSections(numSections) {}

void GuiTurboButton::OnCreate() {
    fillClip = GetControl<GuiClip>("mcGuiFillLines");
    if (fillClip) fillClip->GotoAndStop(1);
}

int GuiTurboButton::FrameFor(int numSections, float fraction) {
    // Rounds down, so a section shows only when full: with 10 sections 0.99 gives frame 10, and
    // only 1 gives 11.
    return static_cast<int>(std::floor(static_cast<float>(numSections) * fraction)) + 1;
}

void GuiTurboButton::SetFill(float fraction) {
    // Kept even without a fill clip, so FillFrame() still answers.
    fillFrame = FrameFor(numSections, fraction);
    if (fillClip) fillClip->GotoAndStop(fillFrame);
}

void GuiTurboButton::OnUIPress(GuiControl& control, EventData) { Forward(control); }

}  // namespace Zipwick
