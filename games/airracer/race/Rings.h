#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class Player;
class RaceManager;

/// A ring, with the children "Inner_Ring" and "Light", and somewhere below it a trigger named "Gate".
class RingController final : public engine::Component {
public:
    static void Describe(engine::Type<RingController>& type);

    /// The ring whose "Gate" this is. Absent for any other collider.
    static engine::Ref<RingController> OfGate(const engine::Collider& collider);

    bool Missed() const { return missed; }
    void SetMissed(bool value) { missed = value; }
    bool Passed() const { return passed; }  ///< By either ship.
    void SetPassed(bool value);             ///< Also lights it for a moment.

    engine::Ref<engine::Material> litInnerRingMaterial, originalMaterial;
    bool successPass = false;  ///< The player flew through it.

private:
    void SetLit(bool lit);
    engine::Routine ResetInnerMaterial();

    bool missed = false;
    bool passed = false;
};

/// Watches the rings fall behind the player, who flies along z, and reports those that were missed.
class RingManager final : public engine::Component {
public:
    static void Describe(engine::Type<RingManager>& type);

    static engine::Ref<RingManager> Instance();

    void ResetUnflaggedRings();
    void PassGate(const engine::SceneObject& ring, float volume);
    /// Reports one at most.
    void CheckForMissedRings();
    void UpdateRemainingRingCount();

    engine::Ref<Player> player;                                  ///< If absent, the scene's.
    std::vector<engine::Ref<engine::Transform>> unflaggedRings;  ///< All but the missed ones.
    int remainingRingCount = -1;  ///< Not yet behind the player; -1 until the race begins.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    bool IsBehindPlayer(const engine::Transform& ring) const;

    engine::Ref<RaceManager> raceManager;
    std::vector<engine::Ref<RingController>> totalRingsList;  ///< Those still ahead.
};

/// On the player's ship: credits the rings that it flies through.
class GateCollider final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lights the finish ring that this "FinishLine" trigger belongs to.
void LightFinishRing(const engine::SceneObject& finishLine);

}  // namespace TQVarlowRacer
