#pragma once

#include "frameworks/studio/ar/ArTapToPlace.h"
#include "platform/devices/ar/ArTracking.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace QBTrundleLine {

/// The upright slider beside the open tray that sizes the AR world.
class ARScaleModalVerticle final : public engine::Component {
public:
    static void Describe(engine::Type<ARScaleModalVerticle>& type);

    void Show();
    void Hide();
    void Kill() { Destroy(object()); }

    engine::Ref<engine::SceneObject> arSessionToScale;  ///< The AR origin.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::TweenAnimation> slideTween;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ReadScale();
};

/// Developer buttons that size the AR world in steps of a half.
class ARScaleDebugControls final : public engine::Component {
public:
    static void Describe(engine::Type<ARScaleDebugControls>& type);

    void ScaleUp();
    void ScaleDown();

    engine::Ref<engine::SceneObject> arSessionToScale;
    engine::Ref<engine::Text> scaleText;
    std::string message;

private:
    void OnUpdate() override;
};

/// Puts the chosen world's picture on the placement pin.
class ARPinSpriteSetter final : public engine::Component {
public:
    static void Describe(engine::Type<ARPinSpriteSetter>&) {}

private:
    void OnEnable() override;
};

using ARTapToPlace = Studio::ARTapToPlace;

/// The studio's check screen, whose AR button leads to the Menu scene and whose other leads to Play.
class ARDetection final : public Studio::ARDetection {
public:
    static void Describe(engine::Type<ARDetection>& type) { type.Base<Studio::ARDetection>(); }

    void GotoAR() override;
    void Goto3rdPerson() override;

private:
    void OnEnable() override;
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
