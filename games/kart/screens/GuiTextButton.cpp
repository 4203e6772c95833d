/*
 * A press is handed to the owner first and then starts the button's own closing; Rearm undoes that
 * closing.
 */
#include "games/kart/screens/GuiTextButton.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"

namespace Zipwick {

using namespace Pavo;

GuiTextButton::GuiTextButton(std::string clipName, std::string textId, std::string controlId, BtnAction pressCallback)
    : EmbeddedButton(std::move(clipName), std::move(controlId), std::move(pressCallback)), textId(std::move(textId)) {}

void GuiTextButton::OnCreate() {
    SetControlText("mcGuiTxtName", textId, "");
    SetControlText("mcGuiTxtNameS", textId, "");
}

void GuiTextButton::Rearm() {
    // A button still coming in or standing keeps its state and its animation.
    if (m_state != ST_TRANSITION_END && m_state != ST_END) return;
    m_state = ST_INIT;
    if (const engine::Ref<SAnimation> body = clip()) body->GotoAndPlay(1, false);
}

void GuiTextButton::OnUIPress(GuiControl& control, EventData eventData) {
    // Presses during the coming in or the closing are dropped, so one closing forwards one press.
    if (!IsStopped()) return;
    Forward(control);
    SScreen::OnUIPress(control, eventData);
    OnResumeScreen();
}

}  // namespace Zipwick
