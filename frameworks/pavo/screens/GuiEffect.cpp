/*
 * Plays a screen as a one-shot effect: a press on the background can resume it once, and its
 * finish runs the callback and then marks it for deletion.
 */
#include "frameworks/pavo/screens/GuiEffect.h"

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {

GuiEffect::GuiEffect(std::string effectName, ControlAction callback)
    : SScreen(std::move(effectName)), m_callback(std::move(callback)) {}

void GuiEffect::OnCreate() {
    if (!ScreenTraits::Current().effectsTakePresses) return;
    SetControlVisible("mcGuiTextTab", false);
    if (const engine::Ref<SAnimation> background = ExistsControl("mcGuiBg") ? GetControl("mcGuiBg")->clip() : nullptr) {
        background->SetInteractive(true);
        background->onPointerClick.Add(this, &GuiEffect::OnPressBackground);
    }
}

void GuiEffect::OnPressBackground() {
    // The flag is cleared as it is read, so a second press does nothing until activePress is set
    // again.
    if (std::exchange(activePress, false)) OnResumeScreen();
}

void GuiEffect::OnFinishScreen() {
    SScreen::OnFinishScreen();
    m_callback(*this);
    // Set last, so the callback still finds it false.
    isAwaitingDelete = true;
}

}  // namespace Pavo
