#pragma once

#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace Zipwick {

/// The racer's kart at the finish: its car animator brakes and poses, and the driver, while the car stands or brakes,
/// sits on the seat "Char"; otherwise it is back where it started. Its animations' events may call its methods.
///
///     outro.SetCharAnim(3);  // the winner's pose, and the shadow's
///
/// On the root of the racer's end-level model; its animators may be absent.
class OutroVehicle final : public engine::Component {
public:
    static void Describe(engine::Type<OutroVehicle>& type);

    /// The car brakes.
    void SetCarAnim();
    void SetCarAnim(int animation);
    /// 3 is the winner's, which the shadow cheers too.
    void SetCharAnim(int animation);
    /// The driver leaves the car, and stands beside it.
    void SetOutCharacter();

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> charBone, charModel;
    engine::Ref<engine::Animator> car, character, shadow;
    engine::Vec3 startPosition;
    engine::Quat startRotation;
};

/// On an object of the outro's cutscene: when the timeline shows it, the racer's car brakes into its pose.
class OutroVehicleTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<OutroVehicleTrigger>& type);

    int anim = 1;
    engine::Ref<OutroVehicle> outroVehicle;  ///< Set by the outro; absent, nothing happens.

private:
    void OnEnable() override;
};

/// On an object of the outro's cutscene: when the timeline shows it, the driver takes its pose: 3 for a winner, 2 for
/// a place on the podium, 1 otherwise.
class OutroCharTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<OutroCharTrigger>& type);

    int anim = 1;
    engine::Ref<OutroVehicle> outroVehicle;  ///< Set by the outro; absent, nothing happens.

private:
    void OnEnable() override;
};

}  // namespace Zipwick
