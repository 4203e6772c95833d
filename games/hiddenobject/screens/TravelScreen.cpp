/*
 * Applies shared menu styling and state to named controls. Both methods look a control up by name
 * and leave it alone if it is absent or of another type, so screens with different layouts can
 * call them.
 */
#include "games/hiddenobject/screens/TravelScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "platform/ui/GraphicEffect.h"

namespace TrvHidden {

void TravelScreen::SetOutlines(std::initializer_list<std::pair<const char*, engine::Vec2>> outlines) {
    for (const auto& [name, distance] : outlines) {
        if (!ExistsControl(name)) continue;
        if (const auto text = GetControl<Pavo::GuiText>(name)) text->strokeLine().effectDistance = distance;
    }
}

void TravelScreen::ShowMuteState() {
    if (ExistsControl("mcGuiBtnMusic")) {
        // The switch takes the negated mute flag: muted music gives SetState(false), so "on" means
        // audible.
        if (const auto music = GetControl<Pavo::GuiOnOffSwitch>("mcGuiBtnMusic"))
            music->SetState(!Pavo::SApplication::GetMuteBg());
    }
    if (ExistsControl("mcGuiBtnSound")) {
        if (const auto sound = GetControl<Pavo::GuiOnOffSwitch>("mcGuiBtnSound"))
            sound->SetState(!Pavo::SApplication::GetMuteFx());
    }
}

}  // namespace TrvHidden
