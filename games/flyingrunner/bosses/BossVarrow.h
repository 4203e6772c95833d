#pragma once

#include <array>

#include "games/flyingrunner/levels/LaneData.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"

namespace Jetvane {

class Player;

/// A magician who slows the flyer down, conjures four bricks into different lanes, and vanishes.
class BossVarrow final : public engine::Component {
public:
    void Initialize(Player& flyer);
    /// Does nothing unless it has been initialised.
    void StartSequence();

private:
    enum class Phase { Waiting, Appearing, Conjuring, Leaving };

    void OnUpdate() override;
    void Enter(Phase next, float seconds);
    void SpawnBrick();

    engine::Ref<Player> player;
    engine::Ref<engine::Animator> model;
    engine::Ref<engine::ParticleSystem> smoke;
    std::vector<engine::Ref<engine::Animator>> boxes;
    std::array<LANE, 8> laneSpawnOptions{LANE::TOP_LEFT, LANE::TOP_CENTER,   LANE::TOP_RIGHT,   LANE::CENTER_LEFT,
                                         LANE::CENTER,   LANE::CENTER_RIGHT, LANE::BOTTOM_LEFT, LANE::BOTTOM_RIGHT};
    Phase phase = Phase::Waiting;
    float timer = 0;
    int boxesSpawned = 0;
};

}  // namespace Jetvane
