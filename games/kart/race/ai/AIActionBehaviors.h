#pragma once

#include <map>
#include <utility>

#include "games/kart/race/ai/AIBehaviors.h"
#include "games/kart/world/powerups/Powerup.h"

namespace Zipwick {

class Vehicle;

/// Acts once each time it starts, then pauses for its cooldown.
class AIBehaviorImmediate : public AIBehavior {
public:
    using AIBehavior::AIBehavior;

protected:
    void Start(const std::vector<engine::Ref<Interactable>>& seen) override;
};

/// Once its condition holds, waits a random time between its two delays, then acts in `OnFinish`: a driver's
/// reaction time. The condition is tested only at the start.
class AiBehaviorImmediateDelayed : public AIBehaviorContinuous {
public:
    AiBehaviorImmediateDelayed(AIInstance& driver, float minDelay, float maxDelay)
        : AIBehaviorContinuous(driver), minDelay(minDelay), maxDelay(maxDelay) {}

protected:
    void OnStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

    /// The held power-up.
    Powerup Held() const;

private:
    float minDelay, maxDelay, currentWait = 0;
};

/// On a ramp, a trick with the skill's chance; once a second at most.
class BehaviorAirtrick final : public AIBehaviorImmediate {
public:
    BehaviorAirtrick(AIInstance& driver, float chance);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>& seen) override;

    float chance;
};

/// Fires a full turbo after a while.
class BehaviorMindlessTurbo final : public AiBehaviorImmediateDelayed {
public:
    using AiBehaviorImmediateDelayed::AiBehaviorImmediateDelayed;

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnFinish(const std::vector<engine::Ref<Interactable>>& seen) override;
};

/// Fires a missile that would catch a rival within its reach, or a targeted effect with the leader in range.
class BehaviorPuShootAhead final : public AiBehaviorImmediateDelayed {
public:
    static constexpr float kCooldown = 1.5f;

    BehaviorPuShootAhead(AIInstance& driver, float reactionTime);
    /// Whether `held` would reach one of `karts` (the race's, leader first) from `kart`.
    static bool TargetInReach(const Vehicle& kart, Powerup held, const std::vector<engine::Owned<Vehicle>>& karts);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnFinish(const std::vector<engine::Ref<Interactable>>& seen) override;
};

/// Uses a weapon of near reach (the staff, the keytar) with a rival within its distances ahead or behind.
class BehaviorPuNear final : public AiBehaviorImmediateDelayed {
public:
    BehaviorPuNear(AIInstance& driver, float reactionTime);
    /// Whether another of `karts` is nearer to `kart` than `reach`: forward, backward.
    static bool RivalWithin(const Vehicle& kart, std::pair<float, float> reach,
                            const std::vector<engine::Owned<Vehicle>>& karts);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnFinish(const std::vector<engine::Ref<Interactable>>& seen) override;

    std::map<Powerup, std::pair<float, float>> dist;  ///< Forward and backward reach.
};

/// Drops a hazard when a follower will reach the spot in time.
class BehaviorPuDropBehind final : public AiBehaviorImmediateDelayed {
public:
    BehaviorPuDropBehind(AIInstance& driver, float reactionTime);
    /// Whether another of `karts` behind `kart`'s rear reaches the spot within `seconds`.
    static bool FollowerArrives(const Vehicle& kart, float seconds, const std::vector<engine::Owned<Vehicle>>& karts);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnFinish(const std::vector<engine::Ref<Interactable>>& seen) override;

    std::map<Powerup, float> time;  ///< Seconds within which a follower must reach the drop.
};

/// Uses a power-up on its own kart after a while, and a dropped one too when the driver drops at random.
class BehaviorPuMindless final : public AiBehaviorImmediateDelayed {
public:
    BehaviorPuMindless(AIInstance& driver, float minDelay, float maxDelay, bool includeDrops)
        : AiBehaviorImmediateDelayed(driver, minDelay, maxDelay), includeDrops(includeDrops) {}
    /// Whether `held` is used after the delay alone, whoever is about.
    static bool UsedAnyTime(Powerup held, bool includeDrops);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnFinish(const std::vector<engine::Ref<Interactable>>& seen) override;

    bool includeDrops;
};

/// Never keeps a power-up longer than `maxTime` seconds.
class BehaviorPuMax final : public AIBehaviorContinuous {
public:
    BehaviorPuMax(AIInstance& driver, float maxTime) : AIBehaviorContinuous(driver), maxTime(maxTime) {}

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override { timer = 0; }
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

    float maxTime, timer = 0;
};

}  // namespace Zipwick
