#pragma once

#include <optional>
#include <vector>

#include "games/kart/world/track/Interactable.h"
#include "platform/core/Owned.h"

namespace Zipwick {

class AIInstance;

/// A source of a computer driver's goals: at each refresh of its plan it may start, add interests, and finish.
/// `elapsed` is the length of the last refresh interval, in seconds.
class AIBehavior {
public:
    static constexpr int ID_NORMAL_DRIVE = 0;
    static constexpr int ID_EVADE = 100;
    static constexpr int ID_ANTICIPATE_CURVE = 200;
    static constexpr int ID_BOOST_PAD = 300;
    static constexpr int ID_COIN = 400;
    static constexpr int ID_VEHICLE = 500;
    static constexpr int ID_PUBOX = 600;

    explicit AIBehavior(AIInstance& driver) : driver(driver) {}
    virtual ~AIBehavior() = default;

    virtual void Update(float elapsed, const std::vector<engine::Ref<Interactable>>& seen);

protected:
    virtual bool CanStart() const { return lastUsedTimer <= 0; }
    virtual void Start(const std::vector<engine::Ref<Interactable>>& seen) = 0;
    virtual bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) = 0;
    virtual void OnStart(const std::vector<engine::Ref<Interactable>>& seen) = 0;

    AIInstance& driver;  ///< Owns the behaviour.
    float cooldown = 0;  ///< The pause after the behaviour ends.
    float lastUsedTimer = 0;
};

/// Runs from its start until it reports that it has finished.
class AIBehaviorContinuous : public AIBehavior {
public:
    using AIBehavior::AIBehavior;

    void Update(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

protected:
    bool CanStart() const override { return lastUsedTimer <= 0 && !isActive; }
    void Start(const std::vector<engine::Ref<Interactable>>& seen) override;
    /// True when finished.
    virtual bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) = 0;
    virtual void OnFinish(const std::vector<engine::Ref<Interactable>>& seen) { (void)seen; }

    bool isActive = false;
};

/// The road ahead: a zone at the far end of the driver's vision, as wide as the road it sees as drivable.
class BehaviorNormalDrive final : public AIBehaviorContinuous {
public:
    BehaviorNormalDrive(AIInstance& driver, float weight);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) override { return true; }
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override {}
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

    float weight;
    engine::Owned<Interactable> positiveFeedback;
};

/// The side of the road to take before the next bend: the tighter the bend for the kart, the narrower the band
/// away from its push.
class BehaviorAnticipateCurve final : public AIBehaviorContinuous {
public:
    BehaviorAnticipateCurve(AIInstance& driver, float weight);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override { nextCurveNode.reset(); }
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

    float weight;
    engine::Owned<Interactable> beforeCurve;
    std::optional<int> nextCurveNode;
};

/// The coins ahead that the driver sees, while its turbo meter wants them.
class BehaviorCoin final : public AIBehaviorContinuous {
public:
    BehaviorCoin(AIInstance& driver, float weight, bool withFullTurbo)
        : AIBehaviorContinuous(driver), weight(weight), withFullTurbo(withFullTurbo) {}

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override {}
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;
    bool WantsCoins() const;

    float weight;
    bool withFullTurbo;  ///< Goes for coins even with a full meter.
};

/// The power-up boxes ahead that the driver sees.
class BehaviorPuBox final : public AIBehaviorContinuous {
public:
    BehaviorPuBox(AIInstance& driver, float weight) : AIBehaviorContinuous(driver), weight(weight) {}

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override {}
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

    float weight;
};

}  // namespace Zipwick
