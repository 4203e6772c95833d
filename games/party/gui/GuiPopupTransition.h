#pragma once

#include <functional>
#include <string_view>

#include "games/party/gui/CallbackPopup.h"

namespace QEL::Gui {

/// A full-screen transition that a screen adds as its popup with a skin. It plays once, removes itself from its
/// parent, and then calls `OnCallback`, which may change the screen or add another popup to the same parent.
class GuiPopupTransition : public CallbackPopup<Pavo::SScreen> {
public:
    GuiPopupTransition(std::string clip, std::string_view skin) : CallbackPopup(std::move(clip)), m_skin(skin) {}

private:
    void OnCreate() override;

    std::string m_skin;
};

class GuiPopupSpecialTransition final : public GuiPopupTransition {
public:
    explicit GuiPopupSpecialTransition(std::string_view skin) : GuiPopupTransition("mcGuiSpecialTransition", skin) {}
};

class GuiPopupNormalTransition final : public GuiPopupTransition {
public:
    explicit GuiPopupNormalTransition(std::string_view skin) : GuiPopupTransition("mcGuiNormalTransition", skin) {}
};

/// Adds a transition to `parent` whose end calls `then`.
template <class Transition>
void AddTransition(Pavo::SScreen& parent, std::string_view skin, std::function<void()> then = {}) {
    engine::Ref<Pavo::SScreen> popup = parent.AddPopup(Pavo::MakeScreen<Transition>(skin));
    if (const auto transition = popup.As<GuiPopupTransition>()) transition->OnCallback = std::move(then);
}

}  // namespace QEL::Gui
