/*
 * Turns rows of the buff table into live buffs and works out what a hit takes from an enemy. The
 * Create overloads look a row up by id or position and hand it to CreateInternal, which builds the
 * Buff from its values. When an enemy is given, Bind then adds callbacks chosen by the row's type;
 * a buff made without one carries values only. The callbacks keep a reference to the enemy and act
 * on it when the buff starts, ticks, ends or is replaced.
 */
#include "games/towerdefence/data/FactoryBuff.h"

#include "frameworks/pavo/app/AppLog.h"

namespace Kz9Tower {
namespace {

using BuffType = DataBuff::BuffType;

void Bind(Buff& buff, const DataBuff& record, BuffTarget& enemy) {
    switch (record.type) {
        case BuffType::DOT: {
            // Worked out once and captured by value, so the callback does not need the record
            // later.
            const float damage = record.DamagePerTick();
            buff.SetTickCallback([&enemy, damage](Buff&) { enemy.OnBuffHit(damage, DamageType::LASER); });
            break;
        }
        case BuffType::FREEZE:
            buff.SetStartCallback([&enemy](Buff&) { enemy.SetFrozen(true); });
            buff.SetEndCallback([&enemy](Buff&) { enemy.SetFrozen(false); });
            // The count that the start callback took must be given back here too, or the enemy
            // would stay frozen after the replacing buff ends.
            buff.SetReplacedCallback([&enemy](Buff&) { enemy.ReleaseFrozen(); });
            break;
        case BuffType::SLEEP:
            buff.SetStartCallback([&enemy](Buff&) { enemy.SetAsleep(true); });
            buff.SetEndCallback([&enemy](Buff&) { enemy.SetAsleep(false); });
            buff.SetReplacedCallback([&enemy](Buff&) { enemy.ReleaseAsleep(); });
            break;
        case BuffType::SIMPLE_MOD: break;  // It counts through its effect id alone.
    }
}

}  // namespace

float DamageTaken(const DataEnemy& enemy, const BuffComponent& buffs, bool flier, bool camouflaged, float damage,
                  DamageType type, float curHp) {
    const HitTarget target{.armor = enemy.Armor(type),
                           .modArmor = buffs.GetModifierValue(MOD_ARMOR),
                           .flier = flier,
                           .camouflaged = camouflaged};
    return DamageTaken(target, damage, type, curHp);
}

std::unique_ptr<Buff> FactoryBuff::Create(std::string_view buffId, BuffTarget& enemy) const {
    if (buffId.empty()) return nullptr;
    return CreateInternal(m_data.GetDataBuff(buffId), &enemy);
}

std::unique_ptr<Buff> FactoryBuff::Create(std::string_view buffId) const {
    if (buffId.empty()) return nullptr;
    return CreateInternal(m_data.GetDataBuff(buffId), nullptr);
}

std::unique_ptr<Buff> FactoryBuff::Create(int position, BuffTarget& enemy) const {
    const DataBuff* record = m_data.GetDataBuff(position);
    // A missing row stops here, because CreateInternal would fail its assertion on null.
    return record ? CreateInternal(record, &enemy) : nullptr;
}

std::unique_ptr<Buff> FactoryBuff::CreateInternal(const DataBuff* record, BuffTarget* enemy) {
    // The id lookups pass their result on unchecked, so an unknown id is caught here, before the
    // row is read.
    Pavo::AppLog::Assert(record != nullptr, "Couldn't find the specified buff ID");
    auto buff = std::make_unique<Buff>(record->buffId, record->rootBuffId, record->modifierId, record->modifierValue,
                                       record->duration, record->interval, record->fxName, record->fxScaling);
    if (enemy) Bind(*buff, *record, *enemy);
    return buff;
}

}  // namespace Kz9Tower
