#pragma once

#include <optional>
#include <vector>

#include "games/kart/world/track/Interactable.h"
#include "games/kart/world/utils/Intervals.h"
#include "platform/core/Owned.h"

namespace Zipwick {

class AIBrain;
class AIInstance;
class Vehicle;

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

/// The other karts: which to hit and which to keep away from, by the driver's aggression and defensiveness and by
/// what each kart carries; a kart to hit is a target that reaches half a second ahead of it.
class BehaviorVehicle final : public AIBehaviorContinuous {
public:
    static constexpr float HITBOX_WEIGHT = 60;            ///< A hit that the driver's own power-up wins.
    static constexpr float WEIGHT_ADVANTAGE_WEIGHT = 15;  ///< A bump that a shield or a heavier kart wins.

    explicit BehaviorVehicle(AIInstance& driver) : AIBehaviorContinuous(driver) {}

    /// `first` running into `second` hurts `second` and not `first`.
    static bool ShouldHit(const Vehicle& first, const Vehicle& second);
    static bool HasShieldAdvantage(const Vehicle& first, const Vehicle& second);

    struct Decision {
        std::optional<bool> crash;  ///< True: hit it; false: keep away from it; none: indifferent.
        float weight = 0;           ///< Of the target behind it; 0 for none.
    };
    /// What a driver of this aggression and defensiveness (0 to 3) makes of another kart.
    static Decision Decide(const Vehicle& own, const Vehicle& other, int aggression, int defensiveness);

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) override { return true; }
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override {}
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;
    Interactable& TargetFor(const Vehicle& other);

    std::vector<std::pair<engine::Ref<const Vehicle>, engine::Owned<Interactable>>> positiveFeedback;
};

/// The gaps between the hazards, walls and karts to keep away from ahead: the road up to the edge of vision is cut
/// into slices where those areas begin or end, and each free gap of a slice becomes a target. Walls alone at the
/// kart narrow the band that it treats as drivable.
class BehaviorEvade final : public AIBehaviorContinuous {
public:
    static constexpr int MAX_DIVISIONS = 20;

    BehaviorEvade(AIInstance& driver, float weight, float dynamicHazardsTimeError, float internalOffset);
    /// Whether `kart` keeps away from `object`: a hazard ahead, a wall, or a kart that `brain`'s crash list says to
    /// avoid, in the kart's height band.
    static bool ShouldEvade(const Vehicle& kart, const Interactable& object, const AIBrain& brain);

private:
    struct Area {
        bool isWall;
        Rectangle rect;
        float start = 0, end = 0;  ///< Forward from the kart's rear.
    };

    bool ShouldEvade(const Interactable& object) const;
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override {}
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;
    void MeasureAreas();
    void AddGaps();

    float weight;
    float dynamicHazardsTimeError;  ///< Seconds by which the driver misjudges a moving hazard's arrival.
    std::vector<engine::Owned<Interactable>> divisions;
    std::vector<Area> toEvade;
    std::vector<float> endPoints;
    Intervals intervals;
};

/// The boost pads ahead, one of each row, while the driver is not already riding a boost; a pad being driven over
/// is left alone until it is behind.
class BehaviorBoostPad final : public AIBehaviorContinuous {
public:
    /// Numbers the rows of the pads met one after another: pads side by side, of one back and one length, share a
    /// row, and so a plan takes one of them.
    class Rows {
    public:
        int Of(const Interactable& pad);

    private:
        int row = -1;
        std::optional<std::pair<float, float>> last;  ///< The back and the length of the last pad.
    };

    BehaviorBoostPad(AIInstance& driver, float weight) : AIBehaviorContinuous(driver), weight(weight) {}

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override { banned.clear(); }
    void OnFinish(const std::vector<engine::Ref<Interactable>>&) override { banned.clear(); }
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;
    bool IsBanned(const Interactable& pad) const;

    float weight;
    std::vector<engine::Ref<Interactable>> banned;  ///< In use.
};

/// The forward conveyors ahead.
class BehaviorConveyorBelt final : public AIBehaviorContinuous {
public:
    BehaviorConveyorBelt(AIInstance& driver, float weight) : AIBehaviorContinuous(driver), weight(weight) {}

private:
    bool IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) override;
    void OnStart(const std::vector<engine::Ref<Interactable>>&) override {}
    bool OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) override;

    float weight;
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
