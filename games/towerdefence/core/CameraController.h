#pragma once

#include "games/towerdefence/core/Motion.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/Shaker.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

class ZoomSphere;

/// The level's camera. In the world view it circles a vertical axis at a fixed height and looks at it; in the point
/// view it rides the rail, a bone that the clip "Rail" moves, sampled at a rail frame and offset by the level's camera
/// rows. Zooming in and out are timed moves between the two; it can also turn or ride to a target by itself.
class CameraController final : public engine::Component {
public:
    enum class Mode { WORLD = 0, POINT = 1, TRANSITION = 2 };

    static constexpr float TIME_FOR_ZOOM_IN = 0.75f;
    static constexpr float TIME_FOR_ZOOM_OUT = 0.9f;
    static constexpr float TIME_TO_STAY_STILL = 0.3f;
    static constexpr float TIME_FOR_AUTO_MOVE = 0.5f;
    static constexpr float TIME_FOR_AUTO_SCROLL = 0.4f;

    static void Describe(engine::Type<CameraController>& type);

    engine::Ref<engine::Camera> Component() const { return cameraComponent; }
    /// The shake of the same object; may be absent.
    engine::Ref<Shaker> CameraShaker() const { return shaker; }
    engine::Ref<QuadraticBezierCurve> PointCurve() const { return pointCurve; }
    engine::Ref<QuadraticBezierCurve> IntroCurve() const { return introCurve; }
    engine::Ref<QuadraticBezierCurve> OutroCurve() const { return outroCurve; }
    engine::Ref<QuadraticBezierCurve> AccessibleCurve() const { return accessibleCurve; }
    Mode CurrentMode() const { return mode; }
    const CircularFloat& CurrentAngle() const { return rotationAngle; }
    float AnimationFrame() const { return animationFrame; }
    engine::Vec3 CamAxis() const;
    float CamRadius() const { return radius; }
    bool IsAutomatic() const { return automatic; }
    bool ZoomingInMiddle() const {
        return mode == Mode::TRANSITION && nextMode == Mode::POINT && timer >= 0.25f * totalTimer;
    }
    bool ZoomingOut() const { return mode == Mode::TRANSITION && nextMode == Mode::WORLD; }
    bool ZoomedOrZoomingOut() const { return mode == Mode::WORLD || ZoomingOut(); }

    engine::Vec3 CameraPosition() const { return GetPosition(rotationAngle, radius, height); }
    engine::Vec3 GetPosition(float angle, float distance, float atHeight) const;
    engine::Quat CameraRotation(engine::Vec3 position) const;
    /// The hero's place on its circle in the world view.
    engine::Vec3 GorvikWorldPosition(float angle) const;
    float DistanceToAxis() const;

    void Rotate(float degrees);
    void SetRotation(float degrees) { rotationAngle.Value(degrees); }
    void MoveRail(float delta);
    void SetRailCamera();
    void ZoomIn(float frame);
    void ZoomIn(const ZoomSphere& sphere);
    void ZoomOut();
    void ZoomOut(float angle);
    void SetAutoAngle(float angle);
    void SetAutoFrame(float frame);
    void CancelAuto();
    void SetImmediateFrame(float frame);
    void SetImmediateAngle(float angle);
    void ShowSheepCamera();
    void HideSheepCamera();
    bool QueueProtocol(int protocol);
    int QueuedProtocol() const { return queuedProtocol; }

    engine::Ref<engine::Transform> rotationAxis;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// With the developers' panel, the rail camera takes its typed values at once.
    void FollowTypedCamera();
    void UpdateAuto(float dt);
    void StartQueuedProtocol();
    void UpdateTransition(float dt);
    void RefreshTowerPoints() const;
    void StopMomentum() const;
    void RailOffsets(float& x, float& y, float& z, float& yaw, float& pitch) const;

    engine::Vec3 firstRotation;
    float height = 0;
    float radius = 0;
    engine::Ref<engine::Camera> cameraComponent;
    engine::Ref<Shaker> shaker;
    engine::Ref<QuadraticBezierCurve> pointCurve, introCurve, outroCurve, accessibleCurve;
    engine::Ref<engine::Animator> railAnimation;
    engine::Ref<engine::Transform> railBone;
    float maxFrame = 0;
    Mode mode = Mode::WORLD;
    CircularFloat rotationAngle{360, CircularFloat::Places::AsGiven};
    float animationFrame = 0;
    Mode nextMode = Mode::WORLD;
    engine::Vec3 fromPosition, toPosition;
    engine::Quat fromRotation, toRotation;
    float totalTimer = 0, timer = 0;
    bool automatic = false;
    float targetAngle = 0, targetFrame = -1;
    float autoTimer = 0;
    float autoFirstFrame = 0, autoFirstAngle = 0;
    int queuedProtocol = -1;
};

}  // namespace Kz9Tower
