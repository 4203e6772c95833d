#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class Player;
class RaceManager;

/// The points that the opponent steers for: the rings in order, and then one infinitely far beyond the last.
class TargetRingManager final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRingManager>& type);

    void ResetTargets();

    std::vector<engine::Vec3> targets;
    engine::Vec3 nextTarget;
    engine::Ref<engine::Transform> ringParent;

private:
    void OnFixedUpdate() override;
};

/// The computer's pilot. It flies at one speed, turns towards the next ring and away from what lies before it, and
/// never crashes. Its object also carries the `TargetRingManager`.
class Opponent final : public engine::Component {
public:
    static void Describe(engine::Type<Opponent>& type);

    static engine::Ref<Opponent> Instance();

    void StartRace() { allowedToRace = true; }
    void ResetRace();  ///< Holds it, and finds the rings anew.
    /// A whole number in [min, max) faster than that.
    void SetOpponentStartSpeed(float playerSpeed, int min, int max);

    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<RaceManager> raceManager;
    engine::Ref<engine::Transform> shipHolder;
    engine::Ref<Player> player;
    float speed = 300, turnSpeed = 2, crashChance = 0.5f;
    engine::Vec3 dirNormalized;
    bool allowedToRace = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    engine::Vec3 Heading() const;
    /// How a ray ahead, from `offset` aside, pushes the heading. Nothing if it touches nothing at all.
    std::optional<engine::Vec3> Feel(engine::Vec3 offset, float length, float weight) const;
    /// Feels on one side, and on the other only if that one is clear.
    engine::Vec3 FeelEitherSide(engine::Vec3 side) const;

    engine::Vec3 target;
};

}  // namespace TQVarlowRacer
