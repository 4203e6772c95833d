/*
 * Keeps the tuning of an enemy kind and narrows the scene's kinds down to those a level uses.
 * PrepareList has to run first: it matches spawn rows to kinds, loads the clips of the matches and
 * drops its references to the rest. GetEnemy searches only that prepared list, so before then it
 * finds nothing. GroundAt and HeightAt turn a hop's progress into a share of ground and height, by
 * curve where there are keys and by formula otherwise.
 */
#include "games/lanedefence/enemies/EnemyData.h"

#include <algorithm>
#include <numbers>

#include "games/lanedefence/animation/AnimationBehaviours.h"
#include "platform/animation/AnimatorGraph.h"

namespace Wobbletons {

void EnemyData::Describe(engine::Type<EnemyData>& type) {
    type.Field("_type", &EnemyData::_type)
        .Field("_isBoss", &EnemyData::_isBoss)
        .Field("_itemSprites", &EnemyData::_itemSprites)
        .Field("_animations", &EnemyData::_animations)
        .Field("_animationsHolder", &EnemyData::_animationsHolder)
        .Field("_debugColor", &EnemyData::_debugColor)
        .Field("_health", &EnemyData::_health)
        .Field("_points", &EnemyData::_points)
        .Field("_maxTilePerMove", &EnemyData::_maxTilePerMove)
        .Field("_idleDuration", &EnemyData::_idleDuration)
        .Field("_movementDuration", &EnemyData::_movementDuration)
        .Field("_baseHeight", &EnemyData::_baseHeight)
        .Field("_movementCurve", &EnemyData::_movementCurve)
        .Field("_jumpHeight", &EnemyData::_jumpHeight)
        .Field("_jumpCurve", &EnemyData::_jumpCurve)
        .Field("_frameAttack", &EnemyData::_frameAttack);
}

// The present set goes in beside the holder and the result replaces it, so a kind named by two
// spawn rows passes through here twice, the second time starting from the first result.
void EnemyData::LoadAnimations() { _animations = AnimationHolder::TakeFrom(_animationsHolder, _animations); }

float EnemyData::GroundAt(float completion) const {
    return _movementCurve.keys.empty() ? completion : _movementCurve.Evaluate(completion);
}

float EnemyData::HeightAt(float completion) const {
    if (!_jumpCurve.keys.empty()) return _jumpCurve.Evaluate(completion);
    // Half a sine wave: 0 at the start, 1 at completion 0.5 and about 0 again at 1. The clamp
    // holds a completion of 1.2 at the end of the arc, where the sine would otherwise turn
    // negative.
    return std::sin(std::clamp(completion, 0.f, 1.f) * std::numbers::pi_v<float>);
}

void EnemyList::Describe(engine::Type<EnemyList>& type) { type.Field("_enemyList", &EnemyList::_enemyList); }

void EnemyList::PrepareList(const LevelData& level) {
    _enemySpawnableList.clear();
    for (const SpawnRow& row : level._spawnDetails.spawnTable) {
        const auto found = std::ranges::find_if(
            _enemyList, [&row](const engine::Ref<EnemyData>& data) { return data && data->_type == row.enemy; });
        if (found == _enemyList.end()) {
            // An empty reference holds the place of a row without a match, so entries stay in step
            // with the rows; GetEnemy steps over it.
            _enemySpawnableList.emplace_back();
            continue;
        }
        (*found)->LoadAnimations();
        _enemySpawnableList.push_back(*found);
    }
    // The kinds that the level never throws are let go, so that their clips need never load.
    for (engine::Ref<EnemyData>& data : _enemyList)
        if (std::ranges::find(_enemySpawnableList, data) == _enemySpawnableList.end()) data = nullptr;
}

EnemyData* EnemyList::GetEnemy(EnemyType type) const {
    for (const engine::Ref<EnemyData>& data : _enemySpawnableList)
        if (data && data->_type == type) return data.Get();
    return nullptr;
}

}  // namespace Wobbletons
