#pragma once

#include <vector>

#include "games/lanedefence/levels/LevelData.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Curve.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AnimatorOverrideSet;
}

namespace Wobbletons {

/// One kind of enemy, or the boss.
class EnemyData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<EnemyData>& type);

    /// The ground covered and the height reached at `completion` of a hop; straight, and a plain arc, without curves.
    float GroundAt(float completion) const;
    float HeightAt(float completion) const;

    EnemyType _type = EnemyType::MEATBALL;
    bool _isBoss = false;
    std::vector<engine::Ref<engine::Sprite>> _itemSprites;
    /// Takes the clip set out of a copy of `_animationsHolder`; without one, `_animations` stays as it is.
    void LoadAnimations();

    engine::Ref<engine::AnimatorOverrideSet> _animations;  ///< The thrower's clips for this kind; may be absent.
    engine::Ref<engine::SceneObject> _animationsHolder;    ///< May be absent: a template with an `AnimationHolder`.
    engine::Color _debugColor = engine::Color::White;
    int _health = 1;
    int _points = 1;
    int _maxTilePerMove = 1;
    float _idleDuration = 1;
    float _movementDuration = 0.5f;
    float _baseHeight = 0;
    engine::Curve _movementCurve;
    float _jumpHeight = 0.5f;
    engine::Curve _jumpCurve;
    int _frameAttack = 0;
};

/// Every kind the scene offers, and those of the level in play, one for each row of its spawn table.
class EnemyList final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyList>& type);

    void PrepareList(const LevelData& level);
    /// The first of the level's kinds of that type, or none.
    EnemyData* GetEnemy(EnemyType type) const;

    std::vector<engine::Ref<EnemyData>> _enemyList;

private:
    std::vector<engine::Ref<EnemyData>> _enemySpawnableList;
};

}  // namespace Wobbletons
