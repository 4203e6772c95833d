#pragma once

#include <memory>
#include <string_view>

#include "games/towerdefence/data/Buff.h"
#include "games/towerdefence/data/Combat.h"
#include "games/towerdefence/data/DemoData.h"

namespace Kz9Tower {

/// What a buff does to the enemy that carries it. The enemy owns the holder, so it outlives the buffs bound to it.
class BuffTarget {
public:
    virtual ~BuffTarget() = default;

    virtual void OnBuffHit(float damage, DamageType type) = 0;  ///< With effects, from no source.
    /// Counted: each true needs its false. They show and play what the change looks like.
    virtual void SetFrozen(bool active) = 0;
    virtual void SetAsleep(bool active) = 0;
    /// Take back one count with nothing shown or played, for a buff that another of its group replaces.
    virtual void ReleaseFrozen() = 0;
    virtual void ReleaseAsleep() = 0;
};

/// Hit points that a hit takes from an enemy, through its row's armour and its buffs' "mod_armor".
float DamageTaken(const DataEnemy& enemy, const BuffComponent& buffs, bool flier, bool camouflaged, float damage,
                  DamageType type, float curHp);

/// Builds buffs from the buff table, with their behaviour bound to an enemy.
class FactoryBuff {
public:
    explicit FactoryBuff(const DemoData& data) : m_data(data) {}

    /// An empty id gives none, silently; an unknown one logs and fails the assertion.
    std::unique_ptr<Buff> Create(std::string_view buffId, BuffTarget& enemy) const;
    /// For towers: the record's values with no behaviour.
    std::unique_ptr<Buff> Create(std::string_view buffId) const;
    /// None for a position that the table lacks.
    std::unique_ptr<Buff> Create(int position, BuffTarget& enemy) const;
    static std::unique_ptr<Buff> CreateInternal(const DataBuff* record, BuffTarget* enemy);

private:
    const DemoData& m_data;
};

}  // namespace Kz9Tower
