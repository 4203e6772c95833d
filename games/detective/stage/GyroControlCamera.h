#pragma once

#include "games/detective/app/Constants.h"
#include "games/detective/stage/Snacks.h"
#include "games/detective/stage/ViewObject.h"
#include "platform/ui/Raycaster.h"

namespace NivraOstrell {

/// Turns the stage's camera with the device or with a finger. A tap anywhere picks what is in the middle of the view.
class GyroControlCamera final : public engine::Component {
public:
    static void Describe(engine::Type<GyroControlCamera>& type);

    /// A pitch as Euler angles read back, kept within 30 degrees of level.
    static float ClampPitch(float degrees);

    INPUT_TYPE inputType() const { return input; }

    engine::Vec3 offsetRotation;  ///< Degrees, on top of the device's turn.
    /// Tells taps on the scene from taps on a button. Without it no tap counts.
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetInput(INPUT_TYPE type);
    void SetCheck();
    void OnRecenter();
    void CheckRotation();
    void LookAhead();
    void OnUserTap(engine::Vec2 position);
    void OnDrag(float dx, float dy);

    INPUT_TYPE input = INPUT_TYPE::NONE;
    bool followsGyroscope = false;
    bool doRaycast = false;
    // What is in the middle of the view: at most one of the two.
    engine::Ref<ViewObject> curViewObject;
    engine::Ref<ViewSnacks> curSnackObject;
};

}  // namespace NivraOstrell
