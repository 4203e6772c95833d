/*
 * Gates a screen's control presses and runs each accepted one in a fixed order: the sound, then
 * the framework's own handler, then the subclass's `OnPress`. The helpers for outlines and mute
 * toggles find controls by name and pass over those a layout lacks.
 */
#include "games/hiddenobject/screens/MenuScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "games/hiddenobject/screens/Sounds.h"
#include "platform/ui/GraphicEffect.h"

namespace TrvHidden {

int MenuScreen::PressSound(const std::string&) const { return Sounds::HANDLE_SND_INTERFACE_BUTTON; }

void MenuScreen::OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) {
    if (!TakesPresses()) return;
    // A copy, taken before any handler runs, so `OnPress` gets the same name whatever the
    // framework's handler does to the control.
    const std::string name = control.name();
    Pavo::SApplication::PlaySound(PressSound(name));
    SScreen::OnUIPress(control, eventData);
    OnPress(name);
}

void MenuScreen::SetOutlines(std::initializer_list<std::pair<const char*, engine::Vec2>> outlines) {
    for (const auto& [name, distance] : outlines) {
        if (!ExistsControl(name)) continue;
        // Only the distance is set; the rest of the outline stays as it was.
        if (const auto text = GetControl<Pavo::GuiText>(name)) text->strokeLine().effectDistance = distance;
    }
}

void MenuScreen::ShowMuteState() {
    if (ExistsControl("mcGuiBtnMusic")) {
        if (const auto music = GetControl<Pavo::GuiOnOffSwitch>("mcGuiBtnMusic"))
            music->SetState(!Pavo::SApplication::GetMuteBg());
    }
    if (ExistsControl("mcGuiBtnSound")) {
        if (const auto sound = GetControl<Pavo::GuiOnOffSwitch>("mcGuiBtnSound"))
            sound->SetState(!Pavo::SApplication::GetMuteFx());
    }
}

}  // namespace TrvHidden
