#pragma once

#include "frameworks/stagekit/Hub.h"
#include "frameworks/stagekit/Profile.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
}

namespace StageKit {

/// The base of the component that runs a game. It lies on a root of the first scene, and outlasts scene loads.
///
/// When it is created it hands in the profile and turns the engine's log off. In its first frame it keeps the screen
/// awake, gives "Main Canvas" to the screen manager, subscribes to the hub, and then calls `Start`.
class MainBase : public engine::Component {
public:
    static bool PAUSED();

    /// Raised in this order in every frame, before `Update`.
    struct FrameEvents {
        engine::Event<float> eventUpdateUnscaledTime;
        engine::Event<float> eventUpdate;
        engine::Event<> eventUpdateDebug;
    };
    static FrameEvents& Frame();

protected:
    void OnCreate() override;

    virtual Profile MakeProfile() const = 0;
    virtual void Start() = 0;
    virtual void Update(float /*unscaledDt*/) {}
    /// The event has been logged already.
    virtual void HandleFlowEvent(FLOW_EVENT event) = 0;
    virtual void OnSceneLoad(const std::string& scene) = 0;
    /// A level's bundle could not be had: drop what was begun for it. The screens have been closed, and the menu is
    /// loaded next. (If it was the menu that failed, it is simply asked for again a little later.)
    virtual void AbandonLevel() {}

    /// Opens "ScreenPause" and stops time. During a wipe the screen is refused: then it does nothing, and gives false.
    bool PauseWithScreen();
    /// Closes "ScreenPause" and lets time run.
    void ResumeFromScreen();
    /// The flag and the time scale alone.
    void SetPaused(bool paused);

private:
    void OnStart() final;
    void OnUpdate() final;

    void OnFlow(FLOW_EVENT event);
    engine::Routine ReturnToMenu(std::string failedBundle);

    engine::Ref<engine::Canvas> mainCanvas;
};

}  // namespace StageKit
