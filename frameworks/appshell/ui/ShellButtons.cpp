/*
 * Gives three kinds of button their behaviour through engine callbacks and scene fields. A double
 * tap is a countdown: ClickButton starts it, OnUpdate runs it down, and a tap that finds it still
 * running raises the event. The voice-line class polls its audio source, while the exit button
 * toggles a panel and leaves through LoadNextScene.
 */
#include "frameworks/appshell/ui/ShellButtons.h"

#include "container/Debug.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "platform/core/Time.h"

namespace Quillstep {

using namespace engine;

void DoubleTapButton::Describe(Type<DoubleTapButton>& type) {
    type.Base<ShellComponent>()
        .Field("OnDoubleTap", &DoubleTapButton::OnDoubleTap)
        .Field("m_clickTime", &DoubleTapButton::m_clickTime)
        .Field("m_radialFill", &DoubleTapButton::m_radialFill)
        .Method("ClickButton", &DoubleTapButton::ClickButton);
}

void DoubleTapButton::OnStart() { SetFill(0); }

void DoubleTapButton::SetFill(float amount) {
    if (m_radialFill) m_radialFill->fillAmount = amount;
}

void DoubleTapButton::ClickButton() {
    // At 0 or below no first tap is pending, so this one only opens the window. With m_clickTime
    // 1, a second tap 0.4 s later finds 0.6 left and raises the event.
    if (m_clickTimer <= 0) {
        m_clickTimer = m_clickTime;
        return SetFill(1);
    }
    OnDoubleTap.Raise();
    m_clickTimer = 0;
    SetFill(0);
}

void DoubleTapButton::OnUpdate() {
    if (m_clickTimer <= 0) return;
    m_clickTimer -= Time::Delta();
    SetFill(m_clickTimer > 0 ? m_clickTimer / m_clickTime : 0);
}

void DisableButtonDuringVO::Describe(Type<DisableButtonDuringVO>& type) {
    type.Base<ShellComponent>()
        .Field("m_audioSource", &DisableButtonDuringVO::m_audioSource)
        .Field("m_button", &DisableButtonDuringVO::m_button);
}

void DisableButtonDuringVO::OnUpdate() {
    // Written on each update, so an interactable state set elsewhere does not outlast the next
    // one.
    if (m_audioSource && m_button) m_button->SetInteractable(!m_audioSource->IsPlaying());
}

void PlaysetExitButton::Describe(Type<PlaysetExitButton>& type) {
    type.Base<ShellComponent>()
        .Field("m_ipSelectScene", &PlaysetExitButton::m_ipSelectScene)
        .Field("m_confirmPanel", &PlaysetExitButton::m_confirmPanel)
        .Field("m_pauseGameWhenConfirmPanelUp", &PlaysetExitButton::m_pauseGameWhenConfirmPanelUp)
        .Method("ClickButton", &PlaysetExitButton::ClickButton)
        .Method("ReturnToMenu", &PlaysetExitButton::ReturnToMenu);
}

void PlaysetExitButton::OnStart() {
    if (!m_confirmPanel) Debug::LogError("No Confirm Panel Set up! Can't leave this playset!");
}

void PlaysetExitButton::ClickButton() {
    if (!m_confirmPanel) return;
    // The same tap also closes an open panel, which sets the time scale to 1 rather than to its
    // earlier value.
    const bool shown = !m_confirmPanel->activeSelf();
    m_confirmPanel->SetActive(shown);
    if (m_pauseGameWhenConfirmPanelUp) Time::SetScale(shown ? 0 : 1);
}

void PlaysetExitButton::ReturnToMenu() { LoadNextScene(Shell(), m_ipSelectScene); }

}  // namespace Quillstep
