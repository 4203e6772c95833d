/*
 * Plays the figure that appears at a lane's far end, throws one enemy and vanishes. Initialize
 * places and dresses it, then starts the animation; the animation calls Attack, which raises
 * EventSpawnEnemy, and later AnimationEnd, which hides the sprites and raises EventEnemyThrower.
 * Listeners must be in place before Initialize.
 */
#include "games/lanedefence/enemies/EnemyThrower.h"

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneLayout.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/render/SpriteRenderer.h"

namespace Wobbletons {

void EnemyThrower::Describe(engine::Type<EnemyThrower>& type) {
    type.Field("EventSpawnEnemy", &EnemyThrower::EventSpawnEnemy)
        .Field("EventEnemyThrower", &EnemyThrower::EventEnemyThrower)
        .Method("Attack", &EnemyThrower::Attack)
        .Method("AnimationEnd", [](EnemyThrower& self, const std::string& name) { self.AnimationEnd(name); });
}

void EnemyThrower::Initialize(EnemyData& enemy, Lane& lane) {
    _enemyData = enemy;
    _lane = lane;
    _direction = lane.direction();
    _isActive = true;
    const LaneLayout layout{.direction = _direction, .length = lane.length()};
    const int tile = layout.ThrowerTile(enemy._isBoss);
    // A negative tile, such as -1, is drawn at tile 0; the sorting order below uses the same
    // limit.
    transform().SetPosition(lane.TilePosition(std::max(tile, 0)));
    _animator = object().GetComponentInChildren<engine::Animator>();
    if (const engine::Ref<engine::SpriteRenderer> sprite = object().GetComponentInChildren<engine::SpriteRenderer>()) {
        sprite->flipX = _direction == Direction::Left;
        sprite->sortingOrder = LayeredOrder(CustomSortingLayers::Enemies, layout.SortingOrder(std::max(tile, 0)));
    }
    if (!_animator) {
        // With no animation to call back, the throw and the ending run here in the same order. The
        // return must follow, as the last event lets its listener destroy this object.
        Attack();
        AnimationEnd("Disappear");
        return;
    }
    if (enemy._animations) _animator->SetOverrides(enemy._animations);
    _animator->SetTrigger(_direction == Direction::Up ? "Front" : _direction == Direction::Down ? "Back" : "Side");
    _animator->SetTrigger("Appear");
}

int EnemyThrower::FrameAttack() const { return _enemyData ? _enemyData->_frameAttack : 0; }

void EnemyThrower::Attack() {
    // Sets the flag before anything is raised, so a repeated or nested call cannot throw a second
    // enemy.
    if (std::exchange(thrown, true)) return;
    _isActive = false;
    if (_animator) _animator->SetTrigger("Disappear");
    EventSpawnEnemy.Raise(*this);
}

void EnemyThrower::AnimationEnd(const std::string&) {
    // An ending that comes before the throw, such as that of the appearing clip, is ignored. The
    // name plays no part; only the flag decides.
    if (!thrown) return;
    _isActive = false;
    if (_animator) _animator->SetEnabled(false);
    for (const engine::Ref<engine::SpriteRenderer>& sprite : object().GetComponentsInChildren<engine::SpriteRenderer>())
        sprite->SetEnabled(false);
    // Kept last, because EnemySystem answers by destroying the thrower.
    EventEnemyThrower.Raise(*this);
}

}  // namespace Wobbletons
