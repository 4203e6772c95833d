#pragma once

#include <string>
#include <vector>

#include "frameworks/vyk/core/StateMachine.h"
#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/windows/Layer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace VYK {

/// The base of every screen and popup. A window plays its intro, stays idle while it is used, and after `Close` plays
/// its outro, leaves the window manager and destroys its object. Animated intros and outros end with the clip events
/// "OnFadeInComplete" and "OnFadeOutComplete"; without an animation each phase lasts one frame. The listed buttons
/// are inactive while the window opens or closes.
///
/// A derived window that overrides `OnCreate` or `OnUpdate` calls the base's first.
class BaseWindow : public engine::Component {
public:
    enum WindowState { None = 0, Intro = 1, Idle = 2, Outro = 3 };

    static void Describe(engine::Type<BaseWindow>& type);

    /// `instant` skips the outro animation.
    void Close(bool instant = false);
    void EnableButtons(bool enable);
    int GetLayer() const { return m_Layer.Value(); }
    int CurrentState() const { return m_WindowSM.CurrentState(); }
    int Canvas() const { return m_Canvas; }
    void SetCanvas(int canvas) { m_Canvas = canvas; }
    /// The back key: a popup closes and takes it; others let it pass to the window below.
    virtual bool OnBackButton();

    void OnFadeInComplete();
    void OnFadeOutComplete();

    Layer m_Layer;
    std::vector<engine::Ref<EventSelectable>> m_ButtonsToDisable;
    std::string m_AnimIn, m_AnimOut;  ///< Animator triggers; empty means no animation.
    engine::Event<> OnIntroEnter, OnOutroEnter, OnIntroExit, OnOutroExit;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnabledCanvasGroup(bool enable);
    virtual void InitStateMachine();

    virtual void StateIntro_Enter();
    virtual void StateIntro_Exit();
    virtual void StateIdle_Enter();
    virtual void StateIdle_Update();
    virtual void StateOutro_Enter();
    virtual void StateOutro_Exit();

    virtual void WindowOpened() {}
    virtual void WindowIdle() {}
    virtual void WindowClosed() {}

    StateMachine m_WindowSM;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Animator> m_Animator;
    int m_Canvas = 0;
};

}  // namespace VYK
