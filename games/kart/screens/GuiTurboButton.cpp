#include "games/kart/screens/GuiTurboButton.h"

#include <cmath>

#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"

namespace Zipwick {

using namespace Pavo;

GuiTurboButton::GuiTurboButton(int numSections, std::string clipName, std::string controlId, BtnAction pressCallback)
    : SScreen(std::move(clipName)),
      numSections(numSections),
      controlId(std::move(controlId)),
      pressCallback(std::move(pressCallback)) {}

void GuiTurboButton::OnCreate() {
    fillClip = GetControl<GuiClip>("mcGuiFillLines");
    if (fillClip) fillClip->GotoAndStop(1);
}

void GuiTurboButton::PlaceIn(SScreen& owner) {
    if (const engine::Ref<GuiContent> holder = owner.GetControl<GuiContent>(controlId)) {
        holder->SetParentOf(gameObject());
    }
    SetPosition(0, 0);  // The middle of the holder.
}

int GuiTurboButton::FrameFor(int numSections, float fraction) {
    return static_cast<int>(std::floor(static_cast<float>(numSections) * fraction)) + 1;
}

void GuiTurboButton::SetFill(float fraction) {
    fillFrame = FrameFor(numSections, fraction);
    if (fillClip) fillClip->GotoAndStop(fillFrame);
}

void GuiTurboButton::OnUIPress(GuiControl& control, EventData) {
    control.SetName(controlId);
    pressCallback(control);
}

}  // namespace Zipwick
