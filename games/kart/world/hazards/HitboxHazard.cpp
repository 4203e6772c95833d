/*
 * Settles what happens when a kart or a missile touches a solid hazard. StartCollision sorts the
 * agent by type and the hazard by its break flags, then calls the virtual HitVehicle, HitMissile
 * and Explode, which subclasses may replace. An explosion deletes the hazard, so whatever needs
 * its place or scene object has to run before that.
 */
#include "games/kart/world/hazards/HitboxHazard.h"

#include <algorithm>

#include "frameworks/pavo/util/Effect.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

// Gives 1 or -1, never 0; the callers compare with >=, so a dead-centre hit still gets a side.
float Side(bool positive) { return positive ? 1.f : -1.f; }

}  // namespace

HitboxHazard::HitboxHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                           float frontLength, float backLength, float distance, float horizontal, float vertical,
                           bool breakableByVehicles, bool breakableByMissiles, std::string hitFx, bool hfxTrackBundle,
                           std::string explodeFx, std::string explodeSfx, bool efxTrackBundle, std::string vehicleFx,
                           bool hitAnyway)
    : Interactable(track.rails(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      BreakableByVehicles(breakableByVehicles),
      BreakableByMissiles(breakableByMissiles),
      hitFx(std::move(hitFx)),
      hfxTrackBundle(hfxTrackBundle),
      explodeFx(std::move(explodeFx)),
      explodeSfx(std::move(explodeSfx)),
      efxTrackBundle(efxTrackBundle),
      vehicleFx(std::move(vehicleFx)),
      hitAnyway(hitAnyway),
      track(track) {
    Interactable::LocateSceneObject(true, true);
}

bool HitboxHazard::StartCollision(RailAgent& agent) {
    // A hidden hazard touches nothing, but one without any scene object still hits.
    if (sceneObject && !sceneObject->IsActive()) return false;
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) {
        // On this path neither a strong boost nor hitAnyway matters: the kart is hit and the
        // hazard stays.
        if (!BreakableByVehicles) {
            HitVehicle(*vehicle);
            if (!explodeSfx.empty()) vehicle->PlaySfx(explodeSfx);
            if (StdAnimator) StdAnimator->SetTrigger("Hit");
            return true;
        }
        // A strongly boosted kart is spared the tumble but still breaks the hazard. The hit comes
        // first, as its effect is placed on the hazard's object.
        if (hitAnyway || !vehicle->Effects().HasStrongBoost()) HitVehicle(*vehicle);
        Explode();
        return false;
    }
    if (auto* missile = dynamic_cast<Missile*>(&agent); missile && !missile->Deleted()) {
        // The missile is stopped whether or not the hazard breaks.
        if (BreakableByMissiles) Explode();
        HitMissile(*missile);
    }
    return false;
}

void HitboxHazard::HitVehicle(Vehicle& vehicle) {
    vehicle.Tumble();
    if (!hitFx.empty()) ShowHitFx(vehicle);
    if (!vehicleFx.empty()) vehicle.Vfx().Set(vehicleFx);
}

// Compares how far the boxes overlap across and along the road; the smaller overlap tells which
// faces met. Say the hazard reaches 1 each way and the kart spans -2.5 to -0.5 from its middle:
// from is -1, to is -0.5, along is 0.5. With 0.8 across, the hit is end-on, and a tie counts as a
// side hit.
void HitboxHazard::ShowHitFx(const Vehicle& vehicle) {
    const Pavo::AssetType bundle = hfxTrackBundle ? Zipwick::BundleKinds::TRACK : Pavo::AssetType::GAME_COMMON;
    const float across = std::max(std::min(Right(), vehicle.Right()) - std::max(Left(), vehicle.Left()), 0.f);
    const float toBack = LapDist().MinSignedDistance(vehicle.LapBack());
    const float toFront = LapDist().MinSignedDistance(vehicle.LapFront());
    const float from = std::max(-backLength, toBack), to = std::min(frontLength, toFront);
    const float along = std::max(to - from, 0.f);
    engine::Transform* onKart = vehicle.relativeY ? &vehicle.relativeY->transform() : nullptr;
    engine::Transform* onHazard = sceneObject ? &sceneObject->transform() : nullptr;
    const auto show = [&](engine::Transform* parent, engine::Vec3 at) {
        // Either parent may be absent; its half of the effect is then skipped.
        if (parent) track.CreateEffect(bundle, hitFx, at, parent);
    };
    if (across <= along) {  // From the side.
        const float middle = (from + to) / 2;
        // `middle` is measured from the hazard, so the kart's own offset is taken off to place it
        // on the kart: 0.2 with the kart at -0.5 gives 0.7.
        show(onKart, {vehicle.halfWidth * Side(horizontal >= vehicle.horizontal), 0,
                      middle - LapDist().MinSignedDistance(vehicle.Distance())});
        show(onHazard, {vehicle.halfWidth * Side(vehicle.horizontal >= horizontal), 0, middle});
        return;
    }
    // Middle of the shared width, in road coordinates. An overlap from -1.8 to -1 gives -1.4,
    // which is 0.6 from a hazard at -2.
    const float centre = (std::max(Left(), vehicle.Left()) + std::min(Right(), vehicle.Right())) / 2;
    if (vehicle.LapBack() <= LapBack()) {  // From behind.
        show(onKart, {centre - vehicle.horizontal, 0, vehicle.frontLength});
        show(onHazard, {centre - horizontal, 0, -backLength});
    } else {
        show(onKart, {centre - vehicle.horizontal, 0, -vehicle.backLength});
        show(onHazard, {centre - horizontal, 0, frontLength});
    }
}

void HitboxHazard::HitMissile(Missile& missile) { missile.Disappear(true); }

void HitboxHazard::Explode() {
    if (!explodeFx.empty() && sceneObject) {
        const Pavo::AssetType bundle = efxTrackBundle ? Zipwick::BundleKinds::TRACK : Pavo::AssetType::GAME_COMMON;
        // Created without a parent and turned to match the object, which is about to go.
        if (const auto fx = track.CreateEffect(bundle, explodeFx, sceneObject->transform().position())) {
            fx->transform().SetRotation(sceneObject->transform().rotation());
        }
    }
    if (!explodeSfx.empty() && sceneObject) track.PlayEnvSound(explodeSfx, sceneObject->transform().position());
    // The guard keeps a second explosion from deleting the hazard twice.
    if (!Deleted()) Delete();
}

}  // namespace Zipwick
