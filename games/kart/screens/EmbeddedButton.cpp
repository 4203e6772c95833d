/*
 * Hosts a small screen inside its owner's control and reports its presses under one id.
 */
#include "games/kart/screens/EmbeddedButton.h"

#include "frameworks/pavo/gui/GuiContent.h"

namespace Zipwick {

using namespace Pavo;

EmbeddedButton::EmbeddedButton(std::string clipName, std::string controlId, BtnAction pressCallback)
    : SScreen(std::move(clipName)), controlId(std::move(controlId)), pressCallback(std::move(pressCallback)) {}

void EmbeddedButton::PlaceIn(SScreen& owner) {
    if (const engine::Ref<GuiContent> holder = owner.GetControl<GuiContent>(controlId)) {
        holder->SetParentOf(gameObject());
    }
    SetPosition(0, 0);  // The middle of the holder.
}

// The rename comes before the callback, which reads the name; nothing may follow the callback,
// since it may free this object.
void EmbeddedButton::Forward(GuiControl& control) {
    control.SetName(controlId);
    pressCallback(control);
}

}  // namespace Zipwick
