#pragma once

#include <memory>
#include <vector>

#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

namespace Attribute {
class AttributeBase;
}

class EnemyActor;
class EnemySystem;
class Lane;
class SkillData;
class SpawnSchedule;
class SpecialSkillSystem;
class SpawnScheduleSystem;

/// A skill that acts by itself for the whole level, whichever hero is in play.
class IPassiveSkill {
public:
    virtual ~IPassiveSkill() = default;
    virtual engine::Ref<SkillData> GetSkillData() const = 0;
    virtual void Initialize(GameSession& session) = 0;
    virtual void End(GameSession& session) = 0;
};

/// Runs the passives placed under it: their levels' modifiers go into force as the level is set up, the passives and
/// their visuals start with the level, and the visuals rest while a special plays. At the end every modifier goes and
/// the passives are removed.
class PassiveSkillSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<PassiveSkillSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;
    void OnSpecialSkillActivated();
    void OnSpecialSkillCompleted();

    std::vector<engine::Ref<engine::SceneObject>> _skillRegistered;  ///< Each carries an `IPassiveSkill`.

private:
    void PlayVisuals(bool play);

    engine::Ref<SpecialSkillSystem> _specialSkillSystem;
};

/// Where a passive reads how strong it is: an attribute's value with its level's modifiers, or 0 without one.
float ValueOf(const engine::Ref<Attribute::AttributeBase>& attribute);

/// Whether a draw in [0, 100] falls within a chance in percent: 0 still lets a draw of exactly 0 through.
bool DrawWithin(float chancePercent);

/// Tamsel's: keeps watch over the spawns as they are scheduled, and warns of each on its lane.
class SkillPassiveTamselHearingAid final : public engine::Component, public IPassiveSkill {
public:
    static void Describe(engine::Type<SkillPassiveTamselHearingAid>& type);

    engine::Ref<SkillData> GetSkillData() const override { return _skillData; }
    void Initialize(GameSession& session) override;
    void End(GameSession& session) override;
    void OnSpawnScheduled(const std::shared_ptr<SpawnSchedule>& schedule);
    int watched() const { return static_cast<int>(_watchList.size()); }

    engine::Ref<SkillData> _skillData;
    float _notificationTime = 1;
    engine::Ref<engine::SceneObject> _notficationTemplate;  ///< May be absent: the watch is then silent.

private:
    bool _isActive = false;
    engine::Ref<SpawnScheduleSystem> _scheduler;
    std::vector<std::shared_ptr<SpawnSchedule>> _watchList;
    std::vector<engine::Ref<engine::SceneObject>> _notifications;
};

/// A warning of a spawn on its way, at the marker of its lane; it goes once the spawn is thrown, or after its time.
class SkillEffectHearingAidNotification final : public engine::Component {
public:
    static void Describe(engine::Type<SkillEffectHearingAidNotification>& type);

    void Initialize(const std::shared_ptr<SpawnSchedule>& schedule, float seconds);
    void End();

    engine::Ref<engine::SceneObject> _up;
    engine::Ref<engine::SceneObject> _down;
    engine::Ref<engine::SceneObject> _left;
    engine::Ref<engine::SceneObject> _right;

private:
    void OnUpdate() override;

    std::shared_ptr<SpawnSchedule> _schedule;
    float _timeLeft = 0;
};

/// Hobbert's: a kill may shut its lane for a while, and cage every enemy standing on it.
class SkillPassiveHobbertNoodleCage final : public engine::Component, public IPassiveSkill {
public:
    static void Describe(engine::Type<SkillPassiveHobbertNoodleCage>& type);

    engine::Ref<SkillData> GetSkillData() const override { return _skillData; }
    void Initialize(GameSession& session) override;
    void End(GameSession&) override {}
    void OnEnemyDeath(EnemyActor& enemy);
    void CreateEffect(engine::Vec3 position);

    engine::Ref<SkillData> _skillData;
    engine::Ref<Attribute::AttributeBase> _skillDuration;  ///< Seconds.
    engine::Ref<Attribute::AttributeBase> _skillChance;    ///< Percent.
    engine::Ref<engine::SceneObject> _effect;

private:
    engine::Ref<EnemySystem> _enemySystem;
};

/// Rakkle's: a beat on the tile next to the hero holds each enemy that lands there a while.
class SkillPassiveRakkleDrumBeats final : public engine::Component, public IPassiveSkill {
public:
    static void Describe(engine::Type<SkillPassiveRakkleDrumBeats>& type);

    engine::Ref<SkillData> GetSkillData() const override { return _skillData; }
    void Initialize(GameSession& session) override;
    void End(GameSession&) override {}
    void ApplySlow(Lane* lane);

    engine::Ref<SkillData> _skillData;
    engine::Ref<engine::SceneObject> _skillEffectTemplate;  ///< Carries a `SkillEffectDrumBeat`.
};

/// Holds an enemy landing on its tile for a share of the enemy's idle time. It stays for the level.
class SkillEffectDrumBeat final : public engine::Component, public ITileEffect {
public:
    static void Describe(engine::Type<SkillEffectDrumBeat>& type);

    bool isOneTimeEffect() const override { return false; }
    void Initialize(TileActor&) override {}
    void ApplyEffectOnEnter(engine::SceneObject& occupant) override;

    engine::Ref<Attribute::AttributeBase> _drumBeatEffect;  ///< Percent of the enemy's idle time.
};

/// Pimsy's: a kill may leave a mine on its tile, which freezes the next enemy to land there.
class SkillPassivePimsyIceMines final : public engine::Component, public IPassiveSkill {
public:
    static void Describe(engine::Type<SkillPassivePimsyIceMines>& type);

    engine::Ref<SkillData> GetSkillData() const override { return _skillData; }
    void Initialize(GameSession& session) override;
    void End(GameSession& session) override;
    void OnEnemyDeath(EnemyActor& enemy);
    void CreateIceMine(TileActor& tile);

    engine::Ref<SkillData> _skillData;
    engine::Ref<Attribute::AttributeBase> _iceMineChance;  ///< Percent.
    engine::Ref<engine::SceneObject> _iceMineTemplate;     ///< Carries a `SkillEffectIceMine`.

private:
    engine::Ref<EnemySystem> _enemySystem;
};

/// Freezes the first enemy that lands on its tile, then goes. Enemies hopping on or away leave it lying.
class SkillEffectIceMine final : public engine::Component, public ITileEffect {
public:
    static void Describe(engine::Type<SkillEffectIceMine>& type);

    bool isOneTimeEffect() const override { return true; }
    bool IsSpentBy(TileEvent event) const override { return event == TileEvent::Enter; }
    void Initialize(TileActor&) override {}
    void ApplyEffectOnEnter(engine::SceneObject& occupant) override;

    engine::Ref<engine::SceneObject> _activationEffect;            ///< May be absent.
    engine::Ref<Attribute::AttributeBase> _iceMineEffectDuration;  ///< Seconds.
};

/// Acts only through its level's modifiers.
class SkillPassiveFabulousFans final : public engine::Component, public IPassiveSkill {
public:
    static void Describe(engine::Type<SkillPassiveFabulousFans>& type);

    engine::Ref<SkillData> GetSkillData() const override { return _skillData; }
    void Initialize(GameSession&) override { _isActive = true; }
    void End(GameSession&) override { _isActive = false; }

    engine::Ref<SkillData> _skillData;
    engine::Ref<Attribute::AttributeBase> _powerUpSpawnChance;

private:
    bool _isActive = false;
};

}  // namespace Wobbletons
