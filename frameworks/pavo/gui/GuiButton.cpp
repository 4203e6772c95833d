/*
 * Joins a control's clip to an SButton on the same object, which shows the looks. The SButton is
 * made with the first clip and reused for later ones, so the four callback setters need a clip to
 * have been set before them. Clicks reach OnClick through the SButton's click event, or through
 * the control's own listeners where the game listens on collisions.
 */
#include "frameworks/pavo/gui/GuiButton.h"

#include "frameworks/pavo/display/SButton.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {
namespace {

constexpr int kNormalFrame = 1;
constexpr int kOverFrame = 2;
constexpr int kPressedFrame = 3;
constexpr int kDisabledFrame = 4;

}  // namespace

GuiButton::GuiButton(DisplayObject& display, std::string name) : GuiControl(display, std::move(name)) {
    type = TYPE_BUTTON;
}

void GuiButton::SetClip(const std::string& clipName) {
    GuiControl::SetClip(clipName);
    if (!m_clip) return;

    const bool listensItself = ScreenTraits::Current().controls.listensOnCollisions;
    if (!m_button) {
        m_button = gameObject()->AddComponent<SButton>();
        // Added only when the button is made. Added for each clip, it would run OnClick several
        // times for one click.
        if (!listensItself) m_button->AddClickEvent({this, [this] { OnClick(nullptr); }});
    }
    // Every time: the listeners may have been on a layer of the old clip.
    if (listensItself) SetListeners();
    m_button->SetAnimationWithStates(*m_clip, kNormalFrame, kOverFrame, kPressedFrame, kDisabledFrame);
}

void GuiButton::SetEnabled(bool enabled) {
    m_enabled = enabled;
    m_state = enabled ? STATE_ENABLED : STATE_DISABLED;
    SetInteractive(enabled);
    if (m_button) m_button->SetStateEnabled(enabled);
}

void GuiButton::SetPressedCallback(ButtonCallback callback) { m_button->onButtonDown = std::move(callback); }
void GuiButton::SetReleasedCallback(ButtonCallback callback) { m_button->onButtonUp = std::move(callback); }
void GuiButton::SetEnterCallback(ButtonCallback callback) { m_button->onButtonEnter = std::move(callback); }
void GuiButton::SetExitCallback(ButtonCallback callback) { m_button->onButtonExit = std::move(callback); }

void GuiButton::Free() {
    // The SButton lets go of its listeners and clip before the base class frees its part.
    if (m_button) m_button->Free();
    engine::Destroy(std::exchange(m_button, nullptr));
    GuiControl::Free();
}

}  // namespace Pavo
