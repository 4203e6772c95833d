#pragma once

#include <string_view>

#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreen.h"

namespace QEL::Gui {

/// The scene object that content put into a screen's control goes under: the control's clip, or the control itself.
/// Absent, silently, when the screen has no such control.
inline engine::Ref<engine::SceneObject> HolderOf(const Pavo::SScreen& screen, std::string_view control) {
    if (!screen.ExistsControl(control)) return nullptr;
    const engine::Ref<Pavo::GuiControl> holder = screen.GetControl(control);
    const engine::Ref<Pavo::SAnimation> clip = holder->clip();
    return clip ? clip->gameObject() : holder->gameObject();
}

/// Puts `child` into the control of `parent`; nothing happens when there is no such control.
inline void PutInto(const Pavo::SScreen& parent, std::string_view control, Pavo::SScreen& child) {
    if (const engine::Ref<engine::SceneObject> holder = HolderOf(parent, control)) child.SetParent(holder);
}

}  // namespace QEL::Gui
