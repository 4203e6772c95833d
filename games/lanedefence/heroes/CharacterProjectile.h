#pragma once

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

/// What a hero's attack sends along a lane: it hits the first enemy it touches and ends at the tile of its range.
/// A piercing one flies on through enemies. It moves a fixed step a frame.
class CharacterProjectile final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<CharacterProjectile>& type);

    void Initialize(Direction direction, int range, bool isPiercing);
    void Pause() override { _isAlive = false; }
    void Resume() override { _isAlive = true; }

    static constexpr float kStep = 0.1f;   ///< World units a frame.
    static constexpr float kMaxReach = 5;  ///< From the centre, where it ends whatever it met.
    static constexpr float kRaise = 0.25f;

    engine::Ref<engine::SceneObject> _particles;     ///< The trail; may be absent. Left behind to fade near the end.
    engine::Ref<engine::SceneObject> _hitParticles;  ///< Played where it hits an enemy; may be absent.

private:
    void OnUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void End();
    void LeaveTrail();
    void LeaveImpact();

    Direction _direction = Direction::Up;
    int _range = 1;
    bool _isPiercing = false;
    bool _isAlive = false;
};

}  // namespace Wobbletons
