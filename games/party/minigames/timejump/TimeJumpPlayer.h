#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace QEL::TimeJump {

class TimeJumpMinigame;
class TimeJumpParams;

/// One player's spot by the wheel: taps jump it, and a hazard that finds it on the ground takes a life.
class TimeJumpPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<TimeJumpPlayer>& type);

    void Setup(int playerId, TimeJumpMinigame& game);
    /// A tap: ignored while a cooldown runs.
    void TryJump();
    /// `seconds` of play.
    void GameUpdate(float seconds);
    void OnHit(bool dead);

    /// The height of a jump `t` seconds before its landing, out of `jumpTime`: a parabola 2 units high.
    static float JumpHeight(float t, float jumpTime);

    int playerId() const { return m_playerId; }
    bool airborne() const { return m_playerJumpTime > 0; }
    bool takingOff() const { return m_playerPreJumpTime > 0; }

    bool m_hazardHit = false;  ///< Inside a hazard volume.

private:
    void OnCreate() override;
    void OnStart() override;
    const TimeJumpParams& params() const;
    void Appear();

    engine::Ref<engine::ParticleSystem> m_hitFx, m_jumpFx, m_loseFx, m_appearFx;
    engine::Ref<engine::Renderer> m_meshRenderer;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<TimeJumpMinigame> m_game;
    int m_playerId = 0;
    float m_playerPreJumpTime = 0;
    float m_playerJumpTime = 0;
    float m_disappearTime = 0;
    float m_jumpCooldown = 0;
    float m_hitCooldown = 0;
};

/// A hazard volume: a player inside it is hit when on the ground.
class TimeJumpHazardTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<TimeJumpHazardTrigger>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// A warning volume ahead of the hazard, for the computer players.
class TimeJumpAIHazardTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<TimeJumpAIHazardTrigger>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace QEL::TimeJump
