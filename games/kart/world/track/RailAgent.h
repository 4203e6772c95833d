#pragma once

#include <limits>
#include <vector>

#include "games/kart/race/track/SplineNode.h"
#include "games/kart/world/track/Interactable.h"
#include "platform/core/math/Quat.h"

namespace Zipwick {

class Track;
struct DataVehicleCommon;

/// A track object that drives along the rail by itself: every kart and every missile. Each update sets its speed,
/// moves it along the lap, notices the finish line and new sections, lets bends and conveyors push it sideways,
/// brings its height down under gravity, lets the subclass touch what it meets, and places its scene object.
///
///     agent.Init();
///     agent.Update(deltaTime);  // seconds
///
/// The track and the shared vehicle values outlive it.
class RailAgent : public Interactable {
public:
    RailAgent(Track& track, const DataVehicleCommon& common, engine::Ref<engine::SceneObject> sceneObject,
              float halfWidth, float frontLength, float backLength, float distance, float horizontal, float maxSpeed,
              float accel);

    void Update(float deltaTime) override;
    void LocateSceneObject(bool alignHorizontal, bool alignVertical) override;
    using Interactable::Platform;
    /// Onto a platform, its height becomes relative to the platform's top; off it, to the rail again, in the air.
    /// Either way its model turns to its new ground over half a second.
    void Platform(engine::Ref<Interactable> platform) override;

    virtual float GetMaxSpeed() const { return maxSpeed * rampSpeedFactor; }
    virtual float GetAccel() const { return accel; }
    /// Back to a start: still, on the centre line at the lap's start, with no contacts.
    virtual void Init();
    /// Takes over the height and platform of the agent that launches this one.
    virtual void Init(const RailAgent& parent);

    void ToMaxSpeed() { currentSpeed = GetMaxSpeed(); }
    bool Stopped() const { return stopped; }
    void Stopped(bool value);
    bool IsGliding() const { return isGliding; }
    void IsGliding(bool value);
    void SetForcedAccel(float value);
    void ClearForcedAccel() { hasForcedAccel = false; }
    void SetMinSpeed(float speed, float speedAccel);
    void ResetMinSpeed() { SetMinSpeed(0, 0); }
    void SetGravityFactor(float factor) { gravityFactor = factor; }
    void ResetGravity() { gravityFactor = 1; }
    void SetConveyorPush(float speed);
    void StopConveyorPush() {
        conveyorPushSpeed = 0;
        conveyorPushSign = 1;
    }
    void SetFwdConveyorSpeed(float speed);
    bool IsColliding(const Interactable& object) const;
    /// Settles a freshly dropped object on a ramp of the track that it overlaps: before the ramp's start, or on its
    /// surface, tilted with it.
    void SetObjectInRamp(Interactable& object) const;
    bool IsFalling() const;

    Zipwick::Track& GetTrack() const { return track; }
    float CurrentSpeed() const { return currentSpeed; }
    float VerticalSpeed() const { return ySpeed; }
    float CurrentRampAngle() const { return currentRampPitch; }
    float MinHeight() const { return minHeight; }

    bool useConveyors = false;
    bool useCurvePush = true;
    float curvePushFactor = 1;
    float maxSpeed, accel;
    float rampSpeedFactor = 1;  ///< The cosine of the ramp's angle while on one.
    float rampHeight = 0, rampPitch = 0, rampPitchTime = 0.125f;
    float rampBackDistanceToEnd = std::numeric_limits<float>::max();
    bool ReverseMovement = false;
    float currentSpeed = 0;
    engine::Ref<Interactable> dropBeforeZone;  ///< The zone that dropped objects go to the start of; may be absent.

protected:
    /// Tests contacts, after the move.
    virtual void PreVisualsUpdate(float deltaTime) { (void)deltaTime; }
    virtual void HorizontalPushes(float deltaTime, float travelledDistance, float curvePushDistance);
    virtual void Fall(float deltaTime);
    /// `hitSpeed` is the vertical speed at touch-down, negative downward.
    virtual void OnCollideFloor(float hitSpeed) { (void)hitSpeed; }
    virtual void OnLapComplete() {}
    virtual void OnJumpExit(bool nerfTumbling) { (void)nerfTumbling; }
    virtual void OnGlidingChange(bool gliding) { (void)gliding; }
    virtual void UpdateConstantY();
    virtual void ModifyVertical(float value);
    virtual void RefreshVisuals(float deltaTime);

    void CollideWithInteractable(Interactable& object, float deltaTime);
    void CollideWithStatic(float deltaTime);
    template <class Sequence>
    void CollideWithList(const Sequence& objects, float deltaTime) {
        for (const auto& object : objects) CollideWithInteractable(*object, deltaTime);
    }

    Track& track;
    const DataVehicleCommon& common;
    float ySpeed = 0;
    engine::Vec3 gravityDir = engine::Vec3::Up;
    Zipwick::SplineNode prevNode;
    float currentRampPitch = 0;
    bool stopped = false;
    bool onAir = false;
    bool isAirSliding = false;
    float airSlideAngle = 0;
    bool alignRelativePos = true;  ///< The scene object stands at its sideways and vertical offset from the rail.
    float curvePushRemaining = 0, curvePushSpeed = 0, curvePushSign = 1;
    float minSpeed = 0, minSpeedAccel = 0;
    float gravityFactor = 1;
    bool hasForcedAccel = false;
    float forcedAccel = 0;
    float conveyorPushSpeed = 0, conveyorPushSign = 0;
    float fwdConveyorSpeed = 0, fwdConveyorDropoff = 0;
    float rotAdjustTime = 0, rotAdjustTimer = 0;
    engine::Quat oldRotation;
    float minHeight = 0;  ///< Of the raised floor of the current section; 0 is the rail.
    bool isGliding = false;

private:
    friend class Ramp;
    friend class Jumper;

    void UpdateSpeed(float deltaTime);
    void OnSectionChange(float& curvePushDistance);

    std::vector<engine::Ref<Interactable>> currentCollisions;  ///< In the order met.
};

}  // namespace Zipwick
