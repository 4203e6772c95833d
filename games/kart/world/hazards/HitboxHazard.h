#pragma once

#include <string>

#include "games/kart/world/track/Interactable.h"

namespace engine {
class Animator;
}

namespace Zipwick {

class Missile;
class Track;
class Vehicle;

/// A thing on the road that tumbles the karts that touch it and stops missiles. A breakable one goes up in its
/// explosion when a kart (unless boosted hard, or `hitAnyway`) or a missile touches it; an unbreakable one hits a
/// kart once per touch, however long the touch lasts.
///
///     HitboxHazard rock(track, object, 1, 1, 1, 120, -2, 0, false, true, "fxRockHit", false, "fxRockBurst",
///                       "SND_ROCK", false, "", false);
///
/// The track outlives it. Effect names come from the common assets, or the track's when the flag says so.
class HitboxHazard : public Interactable {
public:
    HitboxHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                 float backLength, float distance, float horizontal, float vertical, bool breakableByVehicles,
                 bool breakableByMissiles, std::string hitFx, bool hfxTrackBundle, std::string explodeFx,
                 std::string explodeSfx, bool efxTrackBundle, std::string vehicleFx, bool hitAnyway);

    bool StartCollision(RailAgent& agent) override;
    virtual void Explode();
    virtual void HitVehicle(Vehicle& vehicle);
    virtual void HitMissile(Missile& missile);

    bool Breakable() const { return BreakableByVehicles || BreakableByMissiles; }

    bool BreakableByVehicles, BreakableByMissiles;
    std::string hitFx;
    bool hfxTrackBundle;
    std::string explodeFx, explodeSfx;
    bool efxTrackBundle;
    std::string vehicleFx;  ///< For the kart's effects controller, which karts do not carry yet.
    bool hitAnyway;
    engine::Ref<engine::Animator> StdAnimator;  ///< Told of each hit; may be absent.

protected:
    /// The hit effect twice where the two boxes meet: once on the kart, once on the hazard.
    void ShowHitFx(const Vehicle& vehicle);

    Track& track;
};

}  // namespace Zipwick
