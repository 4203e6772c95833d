#pragma once

#include "frameworks/stagekit/screens/PauseScreenBase.h"
#include "frameworks/stagekit/screens/TitleScreenBase.h"

namespace Jetvane {

/// The title, with its start button.
class ScreenSplash final : public StageKit::TitleScreenBase {
public:
    static void Describe(engine::Type<ScreenSplash>& type) { type.Base<TitleScreenBase>(); }

    void StartClick() override;

private:
    void Init() override;
};

/// A panel over the map, with nothing but a close button.
class ScreenUpgrade final : public StageKit::SplashScreenBase {
public:
    static void Describe(engine::Type<ScreenUpgrade>& type);

    void CloseClick();
};

/// A spinner. Its opening is the sign to build the level's world.
class ScreenLoading final : public StageKit::ScreenBase {
private:
    void Init() override;
    void Update(float dt) override;

    engine::Ref<engine::SceneObject> spinner;
};

class ScreenPause final : public StageKit::PauseScreenBase {
public:
    static void Describe(engine::Type<ScreenPause>& type);

    void ResumeClick();
    void QuitClick();
    void SoundOff() { SetMuted(true); }
    void SoundOn();

private:
    void ShowMuted(bool muted) override;

    engine::Ref<engine::SceneObject> soundOnButton;
    engine::Ref<engine::SceneObject> soundOffButton;
};

}  // namespace Jetvane
