#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SigilIDCreator {

/// The landing screen. The scene calls `StartPermissions` when the animation of `PressPlay` is over.
class LandingController final : public engine::Component {
public:
    static void Describe(engine::Type<LandingController>& type);

    void PressPlay();
    void StartPermissions() { GoToRehearsal(); }
    void GoToRehearsal();
    /// Asks for the camera and the microphone together, and goes on only with both.
    engine::Routine AskPermissions();
    void ShowPermissionsPanel() { permissionsPanel->SetActive(true); }
    void HidePermissionsPanel() { permissionsPanel->SetActive(false); }
    /// The material is an asset, so the fade would otherwise outlast the screen.
    void ResetPlayMaterial();

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Image> playSelectCircle;
    engine::Ref<engine::SceneObject> permissionsPanel;
    engine::Ref<engine::SceneObject> colorBlocker;  ///< Covers the screen while it is left.
    engine::Ref<engine::Text> permissionText;       ///< Unused.

private:
    void OnStart() override;
    void OnDestroy() override { ResetPlayMaterial(); }
    engine::Routine Welcome();
    /// May be absent.
    engine::Ref<engine::Material> PlayMaterial() const;

    engine::Ref<engine::TweenAnimation> playScaleTween;  ///< The play button's idle pulse.
};

}  // namespace SigilIDCreator
