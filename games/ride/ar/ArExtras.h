#pragma once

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

/// The simple template of tap-to-place: a pin at the floor under the middle of the screen, and a copy of the object
/// for each new touch.
class ARTapToPlace final : public engine::Component {
public:
    static void Describe(engine::Type<ARTapToPlace>& type);

    engine::Ref<engine::SceneObject> objectToPlace, placementIndicator;
    bool placementPoseIsValid = false;

private:
    void OnUpdate() override;
    engine::Pose placementPose;  ///< Where the next object goes, and which way it faces.
};

/// The template's test of AR, with a button into the AR scene and one into the third-person one.
class ARDetection final : public engine::Component {
public:
    static void Describe(engine::Type<ARDetection>& type);

    void GotoAR();
    void Goto3rdPerson();

    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Button> arButton;

private:
    void OnEnable() override;
    engine::Routine Detect();
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
