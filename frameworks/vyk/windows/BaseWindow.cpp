/*
 * Runs a window's life as a state machine that `OnCreate` starts in Intro and `OnUpdate` advances.
 * Intro and Outro either set an animator trigger and wait for the clip to call back, or ask for
 * the next state themselves. `Close` forces Outro, and leaving Outro drops the window's record and
 * destroys its object.
 */
#include "frameworks/vyk/windows/BaseWindow.h"

#include "frameworks/vyk/windows/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace VYK {

void Layer::Describe(engine::Type<Layer>& type) {
    type.Field("m_Value", &Layer::m_Value).Field("m_Group", &Layer::m_Group);
}

void BaseWindow::Describe(engine::Type<BaseWindow>& type) {
    // `Close` is wrapped in a lambda because a member function pointer carries no default
    // argument; called by name, it takes no parameters and keeps the outro animation.
    type.Field("m_Layer", &BaseWindow::m_Layer)
        .Field("m_ButtonsToDisable", &BaseWindow::m_ButtonsToDisable)
        .Field("m_AnimIn", &BaseWindow::m_AnimIn)
        .Field("m_AnimOut", &BaseWindow::m_AnimOut)
        .Field("OnIntroEnter", &BaseWindow::OnIntroEnter)
        .Field("OnOutroEnter", &BaseWindow::OnOutroEnter)
        .Field("OnIntroExit", &BaseWindow::OnIntroExit)
        .Field("OnOutroExit", &BaseWindow::OnOutroExit)
        .Method("Close", [](BaseWindow& window) { window.Close(false); })
        .Method("OnFadeInComplete", &BaseWindow::OnFadeInComplete)
        .Method("OnFadeOutComplete", &BaseWindow::OnFadeOutComplete);
}

void BaseWindow::OnCreate() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    m_Animator = GetComponent<engine::Animator>();
    // Comes last, since entering Intro reads the two components fetched above.
    InitStateMachine();
}

void BaseWindow::InitStateMachine() {
    using Type = StateMachine::CallbackType;
    for (int state : {None, Intro, Idle, Outro}) m_WindowSM.AddState(state);
    m_WindowSM.AddCallback(Intro, Type::ENTER, [this] { StateIntro_Enter(); });
    m_WindowSM.AddCallback(Intro, Type::EXIT, [this] { StateIntro_Exit(); });
    m_WindowSM.AddCallback(Idle, Type::ENTER, [this] { StateIdle_Enter(); });
    m_WindowSM.AddCallback(Idle, Type::UPDATE, [this] { StateIdle_Update(); });
    m_WindowSM.AddCallback(Outro, Type::ENTER, [this] { StateOutro_Enter(); });
    m_WindowSM.AddCallback(Outro, Type::EXIT, [this] { StateOutro_Exit(); });
    // Set once the callbacks are in place, so that the first entry into Intro finds its handler.
    m_WindowSM.SetState(Intro);
}

void BaseWindow::OnUpdate() { m_WindowSM.OnUpdate(); }

bool BaseWindow::OnBackButton() {
    // Tests the window's own group, not the layer it was opened at: a Menu window opened at layer
    // 65 still lets the key pass.
    if (m_Layer.m_Group != Layer::Group::Popup) return false;
    Close(false);
    return true;
}

void BaseWindow::EnableButtons(bool enable) {
    for (const engine::Ref<EventSelectable>& button : m_ButtonsToDisable) {
        if (button) button->SetActive(enable);
    }
}

void BaseWindow::EnabledCanvasGroup(bool enable) {
    if (m_CanvasGroup) m_CanvasGroup->interactable = enable;
}

void BaseWindow::StateIntro_Enter() {
    OnIntroEnter.Raise();
    EnabledCanvasGroup(false);
    // The window now stays in Intro until the clip calls `OnFadeInComplete` or something closes
    // it.
    if (m_Animator && !m_AnimIn.empty()) return m_Animator->SetTrigger(m_AnimIn);
    m_WindowSM.SetState(Idle);
    EnableButtons(false);
}

void BaseWindow::StateIntro_Exit() {
    OnIntroExit.Raise();
    WindowOpened();
}

void BaseWindow::StateIdle_Enter() {
    EnabledCanvasGroup(true);
    EnableButtons(true);
}

void BaseWindow::StateIdle_Update() { WindowIdle(); }

void BaseWindow::StateOutro_Enter() {
    OnOutroEnter.Raise();
    // `Close(true)` also ends up here, because it has cleared the animator.
    if (!m_Animator || m_AnimOut.empty()) {
        m_WindowSM.SetState(None);
        return;
    }
    m_Animator->SetTrigger(m_AnimOut);
}

void BaseWindow::StateOutro_Exit() {
    // Listeners and `WindowClosed` run first, while the window still exists; destroying the object
    // comes last.
    OnOutroExit.Raise();
    WindowClosed();
    // Finds nothing to remove when `WindowManager::CloseWindow` has already dropped the record.
    if (WindowManager::Exists()) WindowManager::Instance()->RemoveRecord(*this);
    engine::Destroy(object());
}

void BaseWindow::Close(bool instant) {
    if (instant) m_Animator = nullptr;
    EnableButtons(false);
    EnabledCanvasGroup(false);
    m_WindowSM.ForceSetState(Outro);
}

void BaseWindow::OnFadeInComplete() {
    // Ignores a late clip event: if the window was closed during its intro, it must not return
    // from Outro to Idle.
    if (CurrentState() == Intro) m_WindowSM.SetState(Idle);
}

void BaseWindow::OnFadeOutComplete() {
    static constexpr const char* names[] = {"None", "Intro", "Idle", "Outro"};
    const int state = CurrentState();
    engine::Log::Info(std::string("Fade Out Completed ") + (state >= 0 && state <= Outro ? names[state] : "None"));
    // Leaving Outro is what triggers `StateOutro_Exit`, and with it the destruction of the window.
    if (state == Outro) m_WindowSM.SetState(None);
}

}  // namespace VYK
