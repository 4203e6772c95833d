/*
 * Filters the presses that reach a screen, so that one counts only when TakesPress allows it and
 * the screen is not closing. Clicks and finger-downs both lead to Press, and pressOn decides which
 * of the two does. A press that passes plays its sound, is remembered through SScreen::OnUIPress
 * and ends in OnPress. Closing taps set a flag that nothing here clears.
 */
#include "frameworks/pavo/screens/MenuScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {

void MenuScreen::OnUIPress(GuiControl& control, EventData eventData) {
    if (pressOn == PressOn::Down) return SScreen::OnUIPress(control, eventData);
    Press(control, eventData);
}

void MenuScreen::OnUIStartPress(GuiControl& control, EventData eventData) {
    if (pressOn == PressOn::Down) Press(control, eventData);
}

void MenuScreen::OnUIFinishPress(GuiControl& control, EventData) {
    // Checked afresh: if the press itself resumed the screen, it is no longer at rest, and by
    // default its lifting is dropped.
    if (pressOn == PressOn::Down && !closing && TakesPress(control.name())) OnPressEnd(control.name());
}

bool MenuScreen::TakeClosingTap(const std::string& tapName) {
    if (closing || !IsAtRest()) return false;
    BeginClosing(tapName);
    return true;
}

bool MenuScreen::CloseByTap(const std::string& tapName) {
    if (!TakeClosingTap(tapName)) return false;
    PlayPressSound(tapName);
    OnResumeScreen();
    return true;
}

void MenuScreen::BeginClosing(const std::string& cause) {
    closing = true;
    m_lastControlClicked = cause;
}

std::optional<int> MenuScreen::PressSound(const std::string&) const {
    const auto& sound = ScreenTraits::Current().pressSound;
    // A number is used as the handle itself, a string is looked up as a sound id, and anything
    // else means silence.
    if (const int* handle = std::get_if<int>(&sound)) return *handle;
    if (const std::string* id = std::get_if<std::string>(&sound)) return SApplication::GetSoundHandle(*id);
    return std::nullopt;
}

void MenuScreen::PlayPressSound(const std::string& name) const {
    if (const std::optional<int> sound = PressSound(name)) SApplication::PlaySound(*sound);
}

bool MenuScreen::TakePress(const std::string& name) {
    if (closing || !TakesPress(name)) return false;
    PlayPressSound(name);
    return true;
}

void MenuScreen::Press(GuiControl& control, EventData eventData) {
    // The press may free this screen, and the control with it.
    const std::string name = control.name();
    if (!TakePress(name)) return;
    // Remembered before OnPress, so LastPressed already gives this control there.
    SScreen::OnUIPress(control, eventData);
    OnPress(name);
}

}  // namespace Pavo
