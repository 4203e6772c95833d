#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quillstep {

/// A button that acts on a second tap within `m_clickTime` seconds of game time; a radial fill shows the time left.
class DoubleTapButton final : public ShellComponent {
public:
    static void Describe(engine::Type<DoubleTapButton>& type);

    void ClickButton();

    engine::Event<> OnDoubleTap;
    float m_clickTime = 1;
    engine::Ref<engine::Image> m_radialFill;  ///< May be absent.

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetFill(float amount);

    float m_clickTimer = 0;
};

/// Keeps a button from being tapped while a voice line plays.
class DisableButtonDuringVO final : public ShellComponent {
public:
    static void Describe(engine::Type<DisableButtonDuringVO>& type);

    engine::Ref<engine::AudioSource> m_audioSource;  ///< Without one, the button is left alone.
    engine::Ref<engine::Button> m_button;

private:
    void OnUpdate() override;
};

/// The exit of a playset: a first tap opens a confirmation panel, which may stop game time while it is up.
class PlaysetExitButton final : public ShellComponent {
public:
    static void Describe(engine::Type<PlaysetExitButton>& type);

    void ClickButton();
    void ReturnToMenu();

    std::string m_ipSelectScene;
    engine::Ref<engine::SceneObject> m_confirmPanel;
    bool m_pauseGameWhenConfirmPanelUp = false;

private:
    void OnStart() override;
};

/// Shown only when the app runs on its own: inside the module it hides its object as it starts.
class HideInContainer final : public ShellComponent {
public:
    static void Describe(engine::Type<HideInContainer>& type) { type.Base<ShellComponent>(); }

private:
    void OnStart() override { object().SetActive(false); }
};

}  // namespace Quillstep
