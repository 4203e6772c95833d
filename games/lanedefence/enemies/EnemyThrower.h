#pragma once

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Direction.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace Wobbletons {

class EnemyData;
class Lane;

/// Stands at the far end of a lane, throws an enemy on its clip's throw frame, and goes once its last clip ends.
/// Without an animator it throws and goes at once.
class EnemyThrower final : public engine::Component, public IAttacker, public IAnimationEndListener {
public:
    static void Describe(engine::Type<EnemyThrower>& type);

    void Initialize(EnemyData& enemy, Lane& lane);
    int FrameAttack() const override;
    void Attack() override;
    void AnimationEnd(const std::string& animationClipName) override;

    bool isActive() const { return _isActive; }
    EnemyData* enemyData() const { return _enemyData.Get(); }
    Lane* lane() const { return _lane.Get(); }

    /// Raised on the throw frame, with the kind and the lane.
    engine::Event<EnemyThrower&> EventSpawnEnemy;
    /// Raised as the thrower is done.
    engine::Event<EnemyThrower&> EventEnemyThrower;

private:
    bool _isActive = false;
    bool thrown = false;
    Direction _direction = Direction::Left;
    engine::Ref<EnemyData> _enemyData;
    engine::Ref<Lane> _lane;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Wobbletons
