#pragma once

#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/gameplay/Ranges.h"
#include "platform/render/Camera.h"
#include "platform/scene/Asset.h"

namespace Kestro {

namespace Player {
class Kestro;
}

/// Where the gameplay camera sits and how it follows.
class KestroCameraData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<KestroCameraData>& type);

    engine::Vec3 offset{0, 4, -4};       ///< From the followed point.
    engine::Vec3 lookAtOffset{0, 0, 7};  ///< From the hero, when aimed.
    float limitX = 0.5f;                 ///< Half the width followed sideways about x = 0.
    float limitY = 4;                    ///< Above the ground, a jumping hero is followed in height.
    float smoothXSpeed = 0.2f;
    MinMax smoothYSpeed{0.1f, 0.4f};
};

/// The gameplay camera rig: behind and above the hero, exact along the run, loose sideways within a narrow box, and
/// careful in height: it holds through ordinary jumps and locks onto the hero when it is high, falls off an edge or
/// meets ground at another height. It also keeps the world's bend centred on the hero, and shakes.
class KestroCamera final : public engine::Component {
public:
    struct Shake {
        static void Describe(engine::Type<Shake>& type);
        float amplitude = 0.1f, stretch = 100, duration = 0.1f;
    };

    static void Describe(engine::Type<KestroCamera>& type);

    engine::Ref<engine::Camera> Cam() const { return myCamera; }
    engine::Vec3 PlayerPosition() const;
    engine::Vec3 BoxPosition() const;
    /// Each only while no shake runs.
    void ShakeDefault();
    void ShakeIntense();
    void StopFollowing() { isFollowing = false; }
    void HardLookAtTarget();
    bool LockHeightToTarget() const { return lockHeightToTarget; }
    float WantedCameraHeight() const { return wantedCameraHeight; }

    Shake defaultShake{0.1f, 100, 0.1f};
    Shake intenseShake{0.1f, 100, 1};
    engine::Ref<KestroCameraData> data;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    engine::Routine Shaking(Shake shake);

    engine::Ref<Player::Kestro> target;
    engine::Ref<engine::Camera> myCamera;
    engine::Vec3 wantedCameraPosition, wantedTargetPosition;
    float wantedCameraHeight = 0;
    bool lockHeightToTarget = false;
    float lockHeight = 0;
    float smoothSpeedY = 0;
    float webslingIntroTimer = 0;
    FloatSmoothDamp heightSpeedDamp{0};
    Vector3SmoothDamp positionDamp;
    bool isFollowing = true;
    engine::RoutineHandle shaking;
};

/// The camera that draws the HUD; it jitters when the hero is hurt.
class KestroHudCamera final : public engine::Component {
public:
    static void Describe(engine::Type<KestroHudCamera>& type);

    void ShakeDefault();
    /// Shakes for half of `duration`: the time left and the time gone meet halfway.
    engine::Routine PlayCameraShakeAnimation(float amplitude, float duration);
    void EndShake();

    float amplitude = 5;
    float duration = 1;

private:
    void OnCreate() override;

    engine::Ref<engine::Camera> myCamera;
    engine::Vec3 originalPosition;
    engine::RoutineHandle shaking;
};

/// The four values of the world's bend, shared by every material that bends.
namespace WorldBend {
void Set(float horizontalSize, float verticalSize, float horizontalOffset, float verticalOffset);
}

}  // namespace Kestro
