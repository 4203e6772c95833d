#pragma once

#include <string>
#include <vector>

#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "platform/animation/TimelinePlayer.h"

namespace Kz9Tower {

class BaseEnemy;

/// On a protocol's cutscene: the frames of its timeline (60 a second) at which the level thaws and the protocol acts,
/// and, for a cutscene that flies the camera, its rail and the frames of its flight in and out.
class ProtocolTimeline final : public engine::Component {
public:
    static void Describe(engine::Type<ProtocolTimeline>& type);

    engine::Ref<QuadraticBezierCurve> cameraRail;  ///< May be absent: the camera then stays where it is.
    int zoomInStartFrame = 0;
    int zoomInEndFrame = 0;
    int actionFrame = 0;
    int unfreezeFrame = 0;
    int zoomOutStartFrame = 0;
    int zoomOutEndFrame = 0;
};

/// 3s² - 2s³ of s clamped to 0..1: the camera's ease along a cutscene's rail.
float RailEase(float s);

/// One of the hero's special powers: the level freezes behind a fade, the protocol's cutscene plays, and at its action
/// frame (or at its end, whichever comes first) the protocol acts, once. The cutscene's end finishes the action.
class ProtocolAction : public GorvikAction {
public:
    static constexpr int STATE_BEGIN = 0;
    static constexpr int STATE_CUTSCENE = 1;
    static constexpr int STATE_END = 2;
    static constexpr float kTimelineFrameRate = 60;

    ProtocolAction(GorvikActor& gorvik, std::string cutsceneName);

    void Update() override;
    Destination GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>& hotspot) const override;
    /// The cutscene has ended: the level thaws, and a protocol that has not acted yet acts now.
    void SetToEnd();
    int State() const { return state; }
    bool Acted() const { return acted; }

protected:
    virtual void PerformAction() = 0;
    void Act();

private:
    void BeginCutscene();
    void Thaw();
    void FlyRail(float frame) const;

    int state = STATE_BEGIN;
    std::string cutsceneName;
    engine::Ref<ProtocolTimeline> protocol;
    engine::Ref<engine::TimelinePlayer> timeline;
    engine::Ref<engine::Animator> fade;  ///< May be absent: a level without a fade just freezes.
    bool acted = false;
};

/// The bombard: from the zoomed view the hero fires a shell at the tapped ground. Only the enemies that stood within
/// its blast when the protocol began are hurt.
class Bombard2Action final : public ProtocolAction {
public:
    static constexpr int GORVIK_BULLET_ID = 10;

    Bombard2Action(GorvikActor& gorvik, engine::Vec3 endPosition);

    void Start() override;
    void Finish() override;

private:
    void PerformAction() override;

    engine::Vec3 endPosition;
    float radius = 0;
    std::vector<engine::Ref<BaseEnemy>> targets;
};

/// The firewall: a box flies from the hero to the walkable ground nearest the tap and opens into a wall across the
/// path. Aimed where no such ground lies within reach, it is not confirmed, and the hero refuses it.
class FirewallAction final : public ProtocolAction {
public:
    static constexpr float TIME_FOR_BOX_TRAVEL = 0.4f;
    static constexpr float TIME_FOR_FIREWALL = 0.1f;
    static constexpr float TIME_TO_OPEN_BOX = 0.45f;
    static constexpr float kGroundReach = 20;
    static constexpr int kFirewallGround = 1 << 9;  ///< Where a wall may stand.
    static constexpr int kPathGround = 449;         ///< The walkers' ground: areas 0, 6, 7 and 8.

    FirewallAction(GorvikActor& gorvik, engine::Vec3 target);

    void Start() override;
    void Update() override;
    void Finish() override;
    bool Confirmed() const { return confirmed; }
    engine::Vec3 FirewallPosition() const { return firewallPosition; }
    engine::Quat FirewallRotation() const { return firewallRotation; }

private:
    void PerformAction() override;
    void MoveBox();

    engine::Vec3 firewallPosition;
    engine::Quat firewallRotation;
    bool confirmed = false;
    engine::Vec3 boxFromPos;
    engine::Quat boxFromRot;
    engine::Quat boxToRot;
    engine::Ref<engine::Animator> firewallBox;
    engine::Ref<engine::SceneObject> boxObject;  ///< The box on its way; gone once it has opened.
    float boxTimer = 0;
    bool alreadyMoved = false;
    bool alreadyCreatedFirewall = false;
};

/// A protocol played from the wide world view: the hero flies out of it first, and the cutscene starts 0.75 s later.
class ZoomOutProtocolAction : public ProtocolAction {
public:
    static constexpr float TIME_TO_LEAVE = 0.75f;

    using ProtocolAction::ProtocolAction;

    void Start() override;
    void Update() override;
    void Finish() override;
    Destination GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>& hotspot) const override;

private:
    bool left = false;
};

/// Puts every walker to sleep; fliers keep flying.
class SleepAction2 final : public ZoomOutProtocolAction {
public:
    explicit SleepAction2(GorvikActor& gorvik);

private:
    void PerformAction() override;
};

/// Rockets on every flier; a second later each that is still there takes an air-to-air hit.
class AirToAirAction final : public ZoomOutProtocolAction {
public:
    static constexpr float TIME_TO_KILL = 1;

    explicit AirToAirAction(GorvikActor& gorvik);

    void Update() override;
    void Finish() override;

private:
    void PerformAction() override;

    float killTimer = 0;
};

}  // namespace Kz9Tower
