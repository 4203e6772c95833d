/*
 * Runs a level's passive skills: a system component brings them up and down, and the passives
 * listen to session events or plant effects on tiles. Modifiers are added in `InitializeSystem`,
 * before `StartSystem` initializes the passives, so strengths read later through `ValueOf` can
 * include them. Passives that act on kills draw a chance first, then find the lane or tile from
 * the dead enemy's footing. Tile effects act later, when an occupant enters, by adding a timed
 * effect to it.
 */
#include "games/lanedefence/skills/PassiveSkills.h"

#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/board/Board.h"
#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/skills/SkillData.h"
#include "games/lanedefence/skills/SpecialSkills.h"
#include "games/lanedefence/skills/TimedEffects.h"
#include "games/lanedefence/spawning/SpawnScheduleSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"

namespace Wobbletons {
namespace {

constexpr float kPercent = 100;

template <class Interface, class Call>
void ForEachBelow(const engine::SceneObject& top, Call call) {
    // The cast crosses from a component to an interface it may also implement, and components
    // without it are skipped. Inactive objects are included, so a hidden passive is still
    // initialized and ended.
    for (const engine::Ref<engine::Component>& found :
         top.GetComponentsInChildren<engine::Component>(engine::Inactive::Include))
        if (auto* carried = found ? dynamic_cast<Interface*>(found.Get()) : nullptr) call(*carried);
}

IPassiveSkill* PassiveOn(const engine::Ref<engine::SceneObject>& holder) {
    if (!holder) return nullptr;
    // Answers the first passive on the holder itself: a second one there, or one on a child, adds
    // no modifiers in `InitializeSystem`.
    for (const engine::Ref<engine::Component>& found : holder->GetComponents<engine::Component>())
        if (auto* passive = found ? dynamic_cast<IPassiveSkill*>(found.Get()) : nullptr) return passive;
    return nullptr;
}

/// A fresh timed effect on the enemy, which removes itself at its end.
template <class Effect>
void StartOn(engine::SceneObject& enemy, float seconds) {
    // Adds a component of its own at each call instead of looking for one already running.
    Effect& effect = enemy.AddComponent<Effect>();
    effect.Initialize(true);
    effect.StartEffect(seconds);
}

TileActor* TileOf(const EnemyActor& enemy, LaneSystem* lanes) {
    // The result is null when the enemy has no lane in its footing or the lane system has no such
    // lane; the caller then does nothing.
    const Footing& footing = enemy.footing();
    Lane* lane = lanes && footing.lane ? lanes->GetLane(*footing.lane) : nullptr;
    return lane ? lane->GetTile(footing.tile) : nullptr;
}

}  // namespace

float ValueOf(const engine::Ref<Attribute::AttributeBase>& attribute) {
    // A missing attribute counts as 0, which gives a zero duration, or a chance that only a draw
    // of exactly 0 meets. Without an attribute system the attribute's own `GetValue()` stands in.
    if (!attribute) return 0;
    const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance();
    return attributes ? attributes->EvaluateValue(*attribute) : attribute->GetValue();
}

// A chance of 30 passes draws from 0 to 30; 100 or more passes every draw, and a negative one
// none.
bool DrawWithin(float chancePercent) { return engine::Random::Range(0.f, kPercent) <= chancePercent; }

void PassiveSkillSystem::Describe(engine::Type<PassiveSkillSystem>& type) {
    type.Field("_skillRegistered", &PassiveSkillSystem::_skillRegistered)
        .Method("OnSpecialSkillActivated", &PassiveSkillSystem::OnSpecialSkillActivated)
        .Method("OnSpecialSkillCompleted", &PassiveSkillSystem::OnSpecialSkillCompleted);
}

// A locked passive still runs: only its level's modifiers stay out.
void PassiveSkillSystem::InitializeSystem(GameSession&) {
    const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance();
    if (!attributes) return;
    // Goes by the registered list, while `StartSystem` walks the children: a passive placed below
    // this object but not registered is initialized all the same, yet its modifiers stay out.
    for (const engine::Ref<engine::SceneObject>& registered : _skillRegistered) {
        IPassiveSkill* passive = PassiveOn(registered);
        const engine::Ref<SkillData> skill = passive ? passive->GetSkillData() : nullptr;
        const SkillLevel* level = skill ? skill->getCurrentValue() : nullptr;
        if (!level) continue;
        for (const engine::Ref<Attribute::AttributeModifier>& modifier : level->_modifiers)
            if (modifier) attributes->AddModifier(*modifier);
    }
}

void PassiveSkillSystem::StartSystem(GameSession& session) {
    if (SpecialSkillSystem* special = session.GetSessionSystem<SpecialSkillSystem>()) {
        // Kept so that `ShutdownSystem` can take off the same two handlers; it stays empty in a
        // session without a special skill system.
        _specialSkillSystem = *special;
        special->EventSpecialSkillActivated.Add(this, &PassiveSkillSystem::OnSpecialSkillActivated);
        special->EventSpecialSkillCompleted.Add(this, &PassiveSkillSystem::OnSpecialSkillCompleted);
    }
    ForEachBelow<IPassiveSkill>(object(), [&session](IPassiveSkill& passive) { passive.Initialize(session); });
    PlayVisuals(true);
}

void PassiveSkillSystem::ShutdownSystem(GameSession& session) {
    if (_specialSkillSystem) {
        _specialSkillSystem->EventSpecialSkillActivated.Remove(this, &PassiveSkillSystem::OnSpecialSkillActivated);
        _specialSkillSystem->EventSpecialSkillCompleted.Remove(this, &PassiveSkillSystem::OnSpecialSkillCompleted);
    }
    // The passives end before their modifiers are cleared and the registered objects destroyed, so
    // `End` can still read strengths and detach handlers.
    ForEachBelow<IPassiveSkill>(object(), [&session](IPassiveSkill& passive) { passive.End(session); });
    if (const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance())
        attributes->ClearModifiers();
    for (const engine::Ref<engine::SceneObject>& registered : _skillRegistered)
        if (registered) engine::Destroy(*registered);
}

void PassiveSkillSystem::OnSpecialSkillActivated() { PlayVisuals(false); }
void PassiveSkillSystem::OnSpecialSkillCompleted() { PlayVisuals(true); }

void PassiveSkillSystem::PlayVisuals(bool play) {
    // Looks the visuals up afresh at each call, so one added since the last call is reached too.
    ForEachBelow<IVFXPlayer>(object(), [play](IVFXPlayer& visual) {
        if (play)
            visual.PlayVFX();
        else
            visual.Stop();
    });
}

void SkillPassiveTamselHearingAid::Describe(engine::Type<SkillPassiveTamselHearingAid>& type) {
    type.Field("_skillData", &SkillPassiveTamselHearingAid::_skillData)
        .Field("_notificationTime", &SkillPassiveTamselHearingAid::_notificationTime)
        .Field("_notficationTemplate", &SkillPassiveTamselHearingAid::_notficationTemplate);
}

void SkillPassiveTamselHearingAid::Initialize(GameSession& session) {
    _isActive = true;
    if (SpawnScheduleSystem* scheduler = session.GetSessionSystem<SpawnScheduleSystem>()) {
        _scheduler = *scheduler;
        scheduler->EventSpawnScheduled.Add(this, &SkillPassiveTamselHearingAid::OnSpawnScheduled);
    }
    _watchList.clear();
    _notifications.clear();
}

void SkillPassiveTamselHearingAid::End(GameSession&) {
    if (_scheduler) _scheduler->EventSpawnScheduled.Remove(this, &SkillPassiveTamselHearingAid::OnSpawnScheduled);
    _isActive = false;
    // Warnings that ended by themselves are still listed, so each ref is tested before use.
    for (const engine::Ref<engine::SceneObject>& shown : _notifications)
        if (const engine::Ref<SkillEffectHearingAidNotification> notification =
                shown ? shown->GetComponent<SkillEffectHearingAidNotification>() : nullptr)
            notification->End();
}

// Each throw is warned of on its lane while it waits, for at most the warning's time.
void SkillPassiveTamselHearingAid::OnSpawnScheduled(const std::shared_ptr<SpawnSchedule>& schedule) {
    if (!_isActive || !schedule) return;
    _watchList.push_back(schedule);
    // Finished schedules are dropped only when a new one arrives, so until then `watched()` may
    // count some that are already done.
    std::erase_if(_watchList, [](const auto& watched) { return watched->isDone(); });
    if (!_notficationTemplate) return;
    engine::SceneObject& shown = engine::Clone(*_notficationTemplate, transform());
    if (const engine::Ref<SkillEffectHearingAidNotification> notification =
            shown.GetComponent<SkillEffectHearingAidNotification>())
        notification->Initialize(schedule, _notificationTime);
    _notifications.emplace_back(shown);
}

void SkillEffectHearingAidNotification::Describe(engine::Type<SkillEffectHearingAidNotification>& type) {
    type.Field("_up", &SkillEffectHearingAidNotification::_up)
        .Field("_down", &SkillEffectHearingAidNotification::_down)
        .Field("_left", &SkillEffectHearingAidNotification::_left)
        .Field("_right", &SkillEffectHearingAidNotification::_right);
}

void SkillEffectHearingAidNotification::Initialize(const std::shared_ptr<SpawnSchedule>& schedule, float seconds) {
    _schedule = schedule;
    // Set before the lane is looked up, so a warning with no lane stays where it was cloned but
    // still runs out.
    _timeLeft = seconds;
    const Lane* lane = schedule ? schedule->target() : nullptr;
    if (!lane) return;
    // Indexed by the lane's direction, so this order must match the numeric values of `Direction`.
    // An unset marker leaves the warning unmoved.
    const engine::Ref<engine::SceneObject> markers[] = {_up, _down, _left, _right};
    if (const engine::Ref<engine::SceneObject>& marker = markers[static_cast<int>(lane->direction())])
        transform().SetPosition(marker->transform().position());
}

void SkillEffectHearingAidNotification::OnUpdate() {
    // Counts scaled time: the warning stays up longer on a slowed clock, and at scale 0 its
    // countdown stands still.
    _timeLeft -= engine::Time::Delta();
    // A warning without a schedule goes on its first update.
    if (!_schedule || _schedule->isDone() || _timeLeft <= 0) End();
}

void SkillEffectHearingAidNotification::End() { engine::Destroy(object()); }

void SkillPassiveHobbertNoodleCage::Describe(engine::Type<SkillPassiveHobbertNoodleCage>& type) {
    type.Field("_skillData", &SkillPassiveHobbertNoodleCage::_skillData)
        .Field("_skillDuration", &SkillPassiveHobbertNoodleCage::_skillDuration)
        .Field("_skillChance", &SkillPassiveHobbertNoodleCage::_skillChance)
        .Field("_effect", &SkillPassiveHobbertNoodleCage::_effect);
}

void SkillPassiveHobbertNoodleCage::Initialize(GameSession& session) {
    EnemySystem* enemies = session.GetSessionSystem<EnemySystem>();
    if (!enemies) return;
    _enemySystem = *enemies;
    enemies->EventEnemyDeath.Add(this, &SkillPassiveHobbertNoodleCage::OnEnemyDeath);
}

void SkillPassiveHobbertNoodleCage::OnEnemyDeath(EnemyActor& enemy) {
    if (!DrawWithin(ValueOf(_skillChance))) return;
    LaneSystem* lanes = _enemySystem ? _enemySystem->laneSystem() : nullptr;
    Lane* lane = lanes && enemy.footing().lane ? lanes->GetLane(*enemy.footing().lane) : nullptr;
    if (!lane) return;
    // The lane is shut even when no tile on it is held or `_effect` is unset; the loop below only
    // places the clones.
    lane->DisableForDuration(ValueOf(_skillDuration));
    for (int index = 0; index < lane->length(); ++index) {
        const Tile* tile = lane->tiles() ? lane->tiles()->GetTile(index) : nullptr;
        // `_enemySystem` needs no test here, since the lane was found through it. A tile whose
        // holder the system does not find gets no effect.
        if (tile && _enemySystem->Find(tile->Holder())) CreateEffect(lane->TilePosition(index));
    }
}

void SkillPassiveHobbertNoodleCage::CreateEffect(engine::Vec3 position) {
    if (_effect) engine::Clone(*_effect, {.position = position, .rotation = engine::Quat::Identity});
}

void SkillPassiveRakkleDrumBeats::Describe(engine::Type<SkillPassiveRakkleDrumBeats>& type) {
    type.Field("_skillData", &SkillPassiveRakkleDrumBeats::_skillData)
        .Field("_skillEffectTemplate", &SkillPassiveRakkleDrumBeats::_skillEffectTemplate);
}

void SkillPassiveRakkleDrumBeats::Initialize(GameSession& session) {
    if (LaneSystem* lanes = session.GetSessionSystem<LaneSystem>())
        for (Lane* lane : lanes->GetLanes()) ApplySlow(lane);
}

void SkillPassiveRakkleDrumBeats::ApplySlow(Lane* lane) {
    // Tile 0 is the one next to the hero. The beat is planted once for each lane as the level
    // starts, and a lane without that tile, or a tile without a `TileEffectHandler`, goes without.
    TileActor* first = lane && _skillEffectTemplate ? lane->GetTile(0) : nullptr;
    if (!first) return;
    if (const engine::Ref<TileEffectHandler> effects = first->GetComponent<TileEffectHandler>())
        effects->AddEffect(*_skillEffectTemplate);
}

void SkillEffectDrumBeat::Describe(engine::Type<SkillEffectDrumBeat>& type) {
    type.Field("_drumBeatEffect", &SkillEffectDrumBeat::_drumBeatEffect);
}

void SkillEffectDrumBeat::ApplyEffectOnEnter(engine::SceneObject& occupant) {
    const engine::Ref<EnemyActor> enemy = occupant.GetComponent<EnemyActor>();
    // An occupant that is no enemy, or an enemy without data, counts as idling for 0 seconds, and
    // the effect is then started with a length of 0.
    const float idle = enemy && enemy->enemyData() ? enemy->enemyData()->_idleDuration : 0;
    // At 50 percent, an enemy that idles for 2 seconds is held for 50 / 100 * 2 = 1 second.
    StartOn<SlowEffect>(occupant, ValueOf(_drumBeatEffect) / kPercent * idle);
}

void SkillPassivePimsyIceMines::Describe(engine::Type<SkillPassivePimsyIceMines>& type) {
    type.Field("_skillData", &SkillPassivePimsyIceMines::_skillData)
        .Field("_iceMineChance", &SkillPassivePimsyIceMines::_iceMineChance)
        .Field("_iceMineTemplate", &SkillPassivePimsyIceMines::_iceMineTemplate);
}

void SkillPassivePimsyIceMines::Initialize(GameSession& session) {
    EnemySystem* enemies = session.GetSessionSystem<EnemySystem>();
    if (!enemies) return;
    _enemySystem = *enemies;
    enemies->EventEnemyDeath.Add(this, &SkillPassivePimsyIceMines::OnEnemyDeath);
}

void SkillPassivePimsyIceMines::End(GameSession&) {
    // Empty when `Initialize` found no enemy system, in which case no handler was attached.
    if (_enemySystem) _enemySystem->EventEnemyDeath.Remove(this, &SkillPassivePimsyIceMines::OnEnemyDeath);
}

void SkillPassivePimsyIceMines::OnEnemyDeath(EnemyActor& enemy) {
    if (!DrawWithin(ValueOf(_iceMineChance))) return;
    // The mine goes on the tile of the dead enemy's footing; an enemy on no lane leaves none.
    if (TileActor* tile = TileOf(enemy, _enemySystem ? _enemySystem->laneSystem() : nullptr)) CreateIceMine(*tile);
}

void SkillPassivePimsyIceMines::CreateIceMine(TileActor& tile) {
    if (!_iceMineTemplate) return;
    if (const engine::Ref<TileEffectHandler> effects = tile.GetComponent<TileEffectHandler>())
        effects->AddEffect(*_iceMineTemplate);
}

void SkillEffectIceMine::Describe(engine::Type<SkillEffectIceMine>& type) {
    type.Field("_activationEffect", &SkillEffectIceMine::_activationEffect)
        .Field("_iceMineEffectDuration", &SkillEffectIceMine::_iceMineEffectDuration);
}

void SkillEffectIceMine::ApplyEffectOnEnter(engine::SceneObject& occupant) {
    // The duration is read at the moment of contact, so it follows the modifiers in force then,
    // not those from when the mine was laid.
    StartOn<FreezeEffect>(occupant, ValueOf(_iceMineEffectDuration));
    // Placed where the mine lies rather than at the occupant, and as a separate clone, since this
    // entry also spends the mine.
    if (_activationEffect)
        engine::Clone(*_activationEffect, {.position = transform().position(), .rotation = engine::Quat::Identity});
}

// The skill attaches no handler and plants no effect, so its object must be in `_skillRegistered`
// for `InitializeSystem` to pick up its modifiers.
void SkillPassiveFabulousFans::Describe(engine::Type<SkillPassiveFabulousFans>& type) {
    type.Field("_skillData", &SkillPassiveFabulousFans::_skillData)
        .Field("_powerUpSpawnChance", &SkillPassiveFabulousFans::_powerUpSpawnChance);
}

}  // namespace Wobbletons
