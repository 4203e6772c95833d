#pragma once

#include <string>

#include "frameworks/pavo/gui/GuiButtonState.h"
#include "platform/core/Json.h"

namespace Kz9Tower {

/// The kind of control that the title and the pause popup add for their sound button.
inline constexpr const char* kSoundButtonKind = "on_off_state";

/// An on/off state button of the description's "onLink" and "offLink" clip families. It opens on its off face while
/// the music is muted, so that its face says what the next tap will do. Null for any other kind.
engine::Owned<Pavo::GuiOnOffButtonState> MakeSoundButton(const std::string& name, const engine::Json& data,
                                                         Pavo::DisplayObject& container);

}  // namespace Kz9Tower
