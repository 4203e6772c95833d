/*
 * Turns a control's JSON description into a two-faced sound button whose opening face matches the
 * mute setting, leaving its presses to the caller.
 */
#include "games/towerdefence/gui/GuiSoundButton.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"

namespace Kz9Tower {

engine::Owned<Pavo::GuiOnOffButtonState> MakeSoundButton(const std::string& name, const engine::Json& data,
                                                         Pavo::DisplayObject& container) {
    if (Pavo::Common::GetOptionalString(data, "type") != kSoundButtonKind) return nullptr;
    engine::Owned<Pavo::GuiOnOffButtonState> button =
        engine::MakeOwned<Pavo::GuiOnOffButtonState>(container, name, Pavo::Common::GetOptionalString(data, "onLink"),
                                                     Pavo::Common::GetOptionalString(data, "offLink"));
    // ToggleState flips the face instead of setting it, so it runs at most once, on the new
    // button.
    if (Pavo::SApplication::GetMuteBg()) button->ToggleState();
    return button;
}

}  // namespace Kz9Tower
