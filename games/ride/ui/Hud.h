#pragma once

#include "games/ride/race/ScoreController.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"

namespace QBTrundleLine {

/// The Play scene's buttons and point counter.
class HudController final : public engine::Component {
public:
    static void Describe(engine::Type<HudController>& type);

    /// Hides every navigation button but the settings button.
    void HideAllNavButtons();
    void ShowAllNavButtons();
    void ShowCameraSwap(bool value);
    void ShowPointCounter(bool value);

    engine::Ref<engine::SceneObject> cameraSwapButton, settingsButton, navigationButtons;
    engine::Ref<PointCounterController> pointCounter;
};

/// An arrow at the screen's edge that points to the vehicle while it is out of sight.
class OffScreenDirectionIndicator final : public engine::Component {
public:
    static void Describe(engine::Type<OffScreenDirectionIndicator>& type);

    void Init(engine::SceneObject& obj);
    void StartPulse();
    void StopPulse();

    engine::Ref<engine::TweenAnimation> pulse;
    engine::Vec3 screenPos;
    engine::Vec2 onScreenPos;
    float max = 0;
    engine::Ref<engine::SceneObject> watchObject;
    engine::Ref<engine::Transform> icon;
    bool pulseStarted = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SetVisible(bool visible);

    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace QBTrundleLine
