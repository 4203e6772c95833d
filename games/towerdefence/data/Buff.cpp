/*
 * Keeps timed buffs on an actor, at most one per group, and decides critical hits with a
 * cool-down. AddBuff retires the group's present buff, stores the new one, shows its effect, runs
 * its start callback and only then creates its timers. Update advances those timers, which call
 * OnTick repeatedly and OnBuffEnd once the duration is over. Since callbacks can change the holder
 * or free its owner, the code takes its own share of a buff and puts the map in order before it
 * calls one.
 */
#include "games/towerdefence/data/Buff.h"

#include <fmt/format.h>
#include <limits>

#include "frameworks/pavo/util/Common.h"

namespace Kz9Tower {

Buff::Buff(std::string buffId, int rootBuffId, std::string effectId, float value, float duration, float interval,
           std::string fxName, bool fxScaling, Action onTick, Action onEnd)
    : buffId(std::move(buffId)),
      rootBuffId(rootBuffId),
      effectId(std::move(effectId)),
      value(value),
      duration(duration),
      interval(interval),
      fxName(std::move(fxName)),
      fxScaling(fxScaling),
      m_onTick(Or(std::move(onTick))),
      m_onEnd(Or(std::move(onEnd))) {}

// The effect goes first because the end callback may free the owner of `effects`; nothing reads it
// afterwards.
void Buff::OnEnd(const BuffEffects& effects) {
    Free(effects);
    m_onEnd(*this);
}

void Buff::InitEffect(const BuffEffects& effects) {
    // A non-zero fx was handed over by Replace, so the running effect carries on instead of being
    // created twice.
    if (fxName.empty() || fx != 0 || !effects.create) return;
    fx = effects.create(fxName, fxScaling ? fxScale : 1);
}

void Buff::Free(const BuffEffects& effects) {
    if (fx != 0 && effects.destroy) effects.destroy(fx, BuffComponent::kEffectDropDelay);
    // Zeroing the number makes a second Free harmless.
    fx = 0;
}

BuffComponent::BuffComponent(BuffEffects effects) : m_effects(std::move(effects)) {}

void BuffComponent::AddBuff(std::unique_ptr<Buff> added) {
    if (!added) return;
    const std::shared_ptr<Buff> buff = std::move(added);
    const int group = buff->rootBuffId;
    if (const auto active = m_activeBuffs.find(group); active != m_activeBuffs.end()) {
        const std::shared_ptr<Buff> old = active->second;
        Replace(*old, *buff);
    }
    // The buff must be in the map before OnStart, so that a start callback which looks up or
    // removes its own group finds it.
    m_activeBuffs[group] = buff;
    buff->InitEffect(m_effects);
    buff->OnStart();
    // The start callback may have replaced or removed it already.
    if (const auto still = m_activeBuffs.find(group); still != m_activeBuffs.end() && still->second == buff)
        CreateTimers(*buff);
}

// Retires the old buff without its end callback. Its timers go first, because their names are
// built from the group's counter, which CreateTimers will advance for the next buff. With equal
// ids the effect moves across and the old buff keeps 0; otherwise it is dropped with the usual
// delay. The map entry is already gone when OnReplaced runs.
void BuffComponent::Replace(Buff& old, Buff& next) {
    RemoveTimers(old.rootBuffId);
    m_activeBuffs.erase(old.rootBuffId);
    if (next.buffId == old.buffId)
        next.fx = std::exchange(old.fx, 0);
    else
        old.Free(m_effects);
    old.OnReplaced();
}

void BuffComponent::RemoveBuff(int group) {
    if (HasBuff(group)) OnBuffEnd(group);
}

bool BuffComponent::HasBuff(std::string_view buffId) const {
    for (const auto& [group, buff] : m_activeBuffs)
        if (buff->buffId == buffId) return true;
    return false;
}

int BuffComponent::EffectOf(std::string_view buffId) const {
    for (const auto& [group, buff] : m_activeBuffs)
        if (buff->buffId == buffId) return buff->fx;
    return 0;
}

float BuffComponent::GetModifierValue(std::string_view effectId) const {
    float sum = 0;
    for (const auto& [group, buff] : m_activeBuffs)
        if (buff->effectId == effectId) sum += buff->value;
    return sum;
}

void BuffComponent::OnBuffEnd(int group) {
    const auto active = m_activeBuffs.find(group);
    if (active == m_activeBuffs.end()) return;
    const std::shared_ptr<Buff> buff = active->second;  // The end callback may free this holder's owner.
    // Timers and entry go before the callback: a buff that it adds to the same group would
    // otherwise be erased here as if it were the old one.
    RemoveTimers(group);
    m_activeBuffs.erase(active);
    buff->OnEnd(m_effects);
}

void BuffComponent::Free() {
    m_timerComp.Free();
    for (auto& [group, buff] : m_activeBuffs) buff->Free(m_effects);
    // The name counters stay, so later buffs continue the numbering.
    m_activeBuffs.clear();
}

std::string BuffComponent::TimerName(int group, bool tick) const {
    // `at` throws for a group without a counter, so callers create or check the counter first.
    return fmt::format("{}{}ID{}", group, tick ? TICK_PREFIX : "", m_timerIdGen.at(group));
}

void BuffComponent::CreateTimers(Buff& buff) {
    const int group = buff.rootBuffId;
    int& counter = m_timerIdGen[group];
    counter = counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
    // The timers live in this holder, so they cannot outlast it. They name the group, not the buff: whatever holds the
    // group when one fires is what it acts on.
    m_timerComp.AddTimer(TimerName(group, false), buff.duration,
                         Pavo::TimerItem::Callback::Unowned([this, group] { OnBuffEnd(group); }), {},
                         /*active*/ true);
    m_timerComp.AddTimer(TimerName(group, true), buff.interval, Pavo::TimerItem::Callback::Unowned([this, group] {
                             if (const auto active = m_activeBuffs.find(group); active != m_activeBuffs.end()) {
                                 // This copy keeps the buff alive while its own tick callback
                                 // removes or replaces it.
                                 const std::shared_ptr<Buff> buff = active->second;
                                 buff->OnTick();
                             }
                         }),
                         {}, /*active*/ true, /*loop*/ true);
}

void BuffComponent::RemoveTimers(int group) {
    if (!m_timerIdGen.contains(group)) return;
    m_timerComp.RemoveTimer(TimerName(group, false));
    m_timerComp.RemoveTimer(TimerName(group, true));
}

bool CritHitComponent::TestCritical(bool triggerCooldown, float roll) {
    if (m_cooldownTimer > 0) return false;
    // A hit needs a roll strictly below the chance: with 0.25, a roll of 0.24 hits and 0.25
    // misses, and a chance of 0 cannot hit.
    if (roll >= critChance) return false;
    if (triggerCooldown) m_cooldownTimer = critCooldownTime;
    return true;
}

bool CritHitComponent::TestCritical(bool triggerCooldown) {
    // Testing the cool-down first avoids using up a random number while no hit is possible.
    return m_cooldownTimer <= 0 && TestCritical(triggerCooldown, Pavo::Common::Random());
}

void CritHitComponent::Update(float seconds) {
    if (m_cooldownTimer > 0) m_cooldownTimer -= seconds;
}

}  // namespace Kz9Tower
