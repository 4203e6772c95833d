/*
 * Gives a buff again and again to the enemies inside a trigger volume. The trigger callbacks keep
 * the list of enemies, a 150 ms timer walks it and hands out new buffs, and the per-frame update
 * stops that timer once the effect on the same object is missing or finished. The ticks therefore
 * follow the effect, not the duration field.
 */
#include "games/towerdefence/actors/GroundHazard.h"

#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Settings.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// The collider may sit on a child of the enemy, so the search goes up through the parents; null
// means no enemy, and both callbacks ignore it.
engine::Ref<BaseEnemy> EnemyOf(engine::Collider& other) { return other.object().GetComponentInParent<BaseEnemy>(); }

}  // namespace

void GroundHazard::Describe(engine::Type<GroundHazard>& type) {
    type.Field("duration", &GroundHazard::duration)
        .Field("dps", &GroundHazard::dps)
        .Field("buffId", &GroundHazard::buffId)
        .Field("accumulateBuff", &GroundHazard::accumulateBuff);
}

void GroundHazard::OnCreate() {
    enemies.clear();
    fxComp = GetComponent<Pavo::Effect>();
}

void GroundHazard::OnStart() {
    timerComp.AddTimer(TM_TICK, TICK_SECONDS * 1000, {this, &GroundHazard::Tick}, {}, true, true);
}

void GroundHazard::OnUpdate() {
    // The timer counts in milliseconds: a 0.02 s frame adds 20 towards the 150 of one tick.
    timerComp.Update(engine::Time::Delta() * 1000);
    if (timerComp.IsTimerActive(TM_TICK) && (!fxComp || fxComp->isFinished)) timerComp.ActivateTimer(TM_TICK, false);
}

std::vector<engine::Ref<BaseEnemy>> GroundHazard::GetEnemiesAffected() const {
    std::vector<engine::Ref<BaseEnemy>> alive;
    for (const engine::Ref<BaseEnemy>& enemy : enemies)
        if (enemy) alive.push_back(enemy);
    return alive;
}

void GroundHazard::Tick() {
    const DemoData* tables = Settings::data();
    if (!tables) return;
    // From the last entry: one that has gone is dropped, and ends this tick.
    for (std::size_t i = enemies.size(); i-- > 0;) {
        const engine::Ref<BaseEnemy> enemy = enemies[i];
        if (!enemy) {
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        if (!accumulateBuff && enemy->HasBuff(buffId)) continue;
        std::unique_ptr<Buff> buff = FactoryBuff(*tables).Create(buffId, *enemy);
        if (!buff) continue;
        // Set before the move below gives the buff away; a dps of 0 keeps the value the factory
        // chose.
        if (dps != 0) buff->value = dps;
        enemy->AddGenericBuff(std::move(buff));
        if (!buffFxRotation) continue;
        if (const engine::Ref<Pavo::Effect> effect = enemy->BuffEffectOf(buffId))
            effect->transform().SetLocalEulerAngles(*buffFxRotation);
    }
}

void GroundHazard::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<BaseEnemy> enemy = EnemyOf(other)) enemies.push_back(enemy);
}

void GroundHazard::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<BaseEnemy> enemy = EnemyOf(other);
    if (!enemy) return;
    const auto found = std::ranges::find_if(enemies, [&](const auto& listed) { return listed.Get() == enemy.Get(); });
    // One exit removes one entry, so an enemy listed twice through two colliders stays until both
    // have left.
    if (found != enemies.end()) enemies.erase(found);
}

}  // namespace Kz9Tower
