/*
 * Holds a tutorial card at its clip's stop until a tap or its owner dismisses it, then lets the
 * clip play on to its finish, where the end callback runs.
 */
#include "games/towerdefence/gui/GuiMessage.h"

#include "frameworks/pavo/gui/GuiText.h"
#include "platform/input/Input.h"

namespace Kz9Tower {

GuiMessage::GuiMessage(std::string clipName, EndMessageCallback onMessageEnd)
    : SScreen(std::move(clipName)), m_onMessageEnd(std::move(onMessageEnd)) {}

void GuiMessage::SetTitleId(std::string_view textId) {
    if (ExistsControl("mcGuiTxtTitle")) SetControlText("mcGuiTxtTitle", std::string(textId));
}

void GuiMessage::SetDescriptionId(std::string_view textId) {
    if (ExistsControl("mcGuiTxtDescription")) SetControlText("mcGuiTxtDescription", std::string(textId));
}

bool GuiMessage::TappedThisFrame() {
    if (engine::Input::MouseDown(0)) return true;
    return engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

// Before the clip has stopped this only sets the flag, and Update resumes the clip at the stop if
// taps are off.
void GuiMessage::Dismiss() {
    m_resumed = true;
    if (IsStopped()) OnResumeScreen();
}

void GuiMessage::Update(float dt) {
    SScreen::Update(dt);
    if (!IsStopped()) return;
    // A tap before the card holds is not remembered; a dismissal asked for meanwhile is.
    if (m_inputEnabled ? TappedThisFrame() : m_resumed) Dismiss();
}

// The callback is called through a local copy, because freeing the card would destroy the member
// while it runs.
void GuiMessage::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // The owner usually frees the card here.
    if (const EndMessageCallback end = m_onMessageEnd) end();
}

}  // namespace Kz9Tower
