#pragma once

#include <string>

#include "games/towerdefence/actors/GorvikActor.h"
#include "platform/animation/TimelinePlayer.h"

namespace Kz9Tower {

/// On a protocol's cutscene: the frames of its timeline (60 a second) at which the level thaws and the protocol acts.
class ProtocolTimeline final : public engine::Component {
public:
    static void Describe(engine::Type<ProtocolTimeline>& type);

    int actionFrame = 0;
    int unfreezeFrame = 0;
};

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

    int state = STATE_BEGIN;
    std::string cutsceneName;
    engine::Ref<ProtocolTimeline> protocol;
    engine::Ref<engine::TimelinePlayer> timeline;
    engine::Ref<engine::Animator> fade;  ///< May be absent: a level without a fade just freezes.
    bool acted = false;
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
