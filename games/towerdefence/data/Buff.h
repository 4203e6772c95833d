#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frameworks/pavo/util/TimerComponent.h"

namespace Kz9Tower {

/// Effect ids that the game itself sums.
inline constexpr std::string_view MOD_SPEED = "mod_speed";
inline constexpr std::string_view MOD_ARMOR = "mod_armor";

/// Shows and drops the looping effects of buffs on their actor. Effects are numbered; 0 is none.
struct BuffEffects {
    std::function<int(const std::string& name, float scale)> create;
    std::function<void(int effect, float delaySeconds)> destroy;
};

/// A timed effect on an enemy or a tower: damage over time, a modifier, a freeze or a sleep.
class Buff {
public:
    using Action = std::function<void(Buff&)>;

    Buff(std::string buffId, int rootBuffId, std::string effectId, float value, float duration, float interval,
         std::string fxName = {}, bool fxScaling = false, Action onTick = {}, Action onEnd = {});

    void SetStartCallback(Action action) { m_onStart = Or(std::move(action)); }
    void SetTickCallback(Action action) { m_onTick = Or(std::move(action)); }
    void SetEndCallback(Action action) { m_onEnd = Or(std::move(action)); }
    /// Run instead of the end callback when a buff of the same group takes this one's place: it takes back what the
    /// start did (a counted freeze or sleep, say) with no effect or sound, since the actor goes straight to the next.
    void SetReplacedCallback(Action action) { m_onReplaced = Or(std::move(action)); }

    void OnStart() { m_onStart(*this); }
    void OnTick() { m_onTick(*this); }
    void OnReplaced() { m_onReplaced(*this); }
    /// Drops the effect after a while, then runs the end callback.
    void OnEnd(const BuffEffects& effects);
    void InitEffect(const BuffEffects& effects);
    void Free(const BuffEffects& effects);

    const std::string buffId;
    const int rootBuffId;  ///< At most one buff of a group is active on an actor.
    std::string effectId;  ///< What `value` adds to: "mod_speed", "mod_armor", ...
    float value;           ///< The modifier, or the whole damage of damage over time.
    float duration;        ///< Seconds.
    float interval;        ///< Seconds between ticks.
    std::string fxName;    ///< Empty for no effect.
    bool fxScaling;
    float fxScale = 1;
    int fx = 0;  ///< The shown effect, or 0.

private:
    static Action Or(Action action) {
        return action ? std::move(action) : [](Buff&) {};
    }

    Action m_onTick;
    Action m_onEnd;
    Action m_onStart = Or({});
    Action m_onReplaced = Or({});
};

/// The buffs of one actor, one per group, each with a duration timer and a tick timer. The actor advances it in
/// seconds. Callbacks may add and remove buffs, and may free the holder's owner.
class BuffComponent {
public:
    static constexpr std::string_view TICK_PREFIX = "_tick";
    static constexpr float kEffectDropDelay = 2;  ///< Seconds that an ended buff's effect stays to fade.

    explicit BuffComponent(BuffEffects effects = {});

    void AddBuff(std::unique_ptr<Buff> buff);  ///< None is ignored.
    void RemoveBuff(int group);
    bool HasBuff(int group) const { return m_activeBuffs.contains(group); }
    bool HasBuff(std::string_view buffId) const;
    /// The shown effect of the active buff `buffId`, or 0.
    int EffectOf(std::string_view buffId) const;
    float GetModifierValue(std::string_view effectId) const;  ///< 0 when no buff adds to it.
    void Update(float seconds) { m_timerComp.Update(seconds); }
    void OnBuffEnd(int group);
    /// Forgets every buff without its end callback, dropping their effects.
    void Free();

    /// Timer names, for the record: "3ID2" and "3_tickID2" are the second buff of group 3.
    bool HasTimer(std::string_view id) const { return m_timerComp.IsTimerActive(id); }

private:
    void Replace(Buff& old, Buff& next);
    void CreateTimers(Buff& buff);
    void RemoveTimers(int group);
    std::string TimerName(int group, bool tick) const;

    Pavo::TimerComponent m_timerComp;
    std::map<int, std::shared_ptr<Buff>> m_activeBuffs;
    std::map<int, int> m_timerIdGen;  ///< Buffs added per group; wraps to 0 after the largest int.
    BuffEffects m_effects;
};

/// A chance of a critical hit, with a cool-down after one.
class CritHitComponent {
public:
    CritHitComponent(float chance, float cooldown) : critChance(chance), critCooldownTime(cooldown) {}

    /// `roll` is a draw from 0 to 1.
    bool TestCritical(bool triggerCooldown, float roll);
    bool TestCritical(bool triggerCooldown);  ///< Draws from the framework's generator.
    void Update(float seconds);

    float critChance;
    float critCooldownTime;

private:
    float m_cooldownTimer = -1;
};

}  // namespace Kz9Tower
