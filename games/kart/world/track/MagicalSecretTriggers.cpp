/*
 * Runs a track's hidden scenes, which the player's kart sets off by driving through zones. Entry
 * checks the lap, the player and the magical aura: a ready aura turns on the disco light, spawns
 * effects, calls the HUD or opens the secret, and an active one brings out the pet. Opening the
 * secret also starts the aura on the kart. Exits undo the entry or add a last step, and some zones
 * then set alreadyActivated so as not to run again. Entry returns true even when nothing happens,
 * so a kart has to leave and come back to be checked anew.
 */
#include "games/kart/world/track/MagicalSecretTriggers.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

/// The kart that a secret's zone answers to: any kart once its first lap has begun (before its first crossing of
/// the line, on the grid, a kart is on lap -1).
Vehicle* Racing(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    return vehicle && vehicle->Lap() >= 0 ? vehicle : nullptr;
}

/// The child's kart, once its first lap has begun.
Vehicle* RacingPlayer(RailAgent& agent) {
    Vehicle* vehicle = Racing(agent);
    return vehicle && vehicle->isPlayer ? vehicle : nullptr;
}

// Null counts as no, so a check that passes also proves that the kart is there, and callers use it
// without another test.
bool AuraReady(const Vehicle* vehicle) { return vehicle && vehicle->GetIsMagicalAuraIsReadyActivated(); }
bool AuraOn(const Vehicle* vehicle) { return vehicle && vehicle->GetIsMagicalAuraActivate(); }

// Visits direct children only, not their own children. A missing parent means no visits, which
// lets callers pass optional scenery unchecked.
template <class Visit>
void ForEachChild(const engine::Ref<engine::SceneObject>& parent, Visit visit) {
    if (!parent) return;
    for (const engine::Ref<engine::Transform>& child : parent->transform().Children()) visit(child->object());
}

void SetAnimatorBool(engine::SceneObject& object, std::string_view name, bool value) {
    if (const auto animator = object.GetComponent<engine::Animator>()) animator->SetBool(name, value);
}

}  // namespace

TriggerSmirkle::TriggerSmirkle(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                               float frontLength, float backLength, float distance, float horizontal, float vertical,
                               engine::Ref<engine::SceneObject> currentSmirkle, TypeOfPet currentValueTypePet)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      smirkle(currentSmirkle),
      typePet(currentValueTypePet),
      currentSound(charSound.at(static_cast<std::size_t>(currentValueTypePet))) {
    if (smirkle) smirkleAnimator = smirkle->GetComponent<engine::Animator>();
}

bool TriggerSmirkle::StartCollision(RailAgent& agent) {
    Vehicle* vehicle = RacingPlayer(agent);
    if (!AuraOn(vehicle) || alreadyActivated) return true;
    if (smirkle) smirkle->transform().SetLocalScale(engine::Vec3::One);
    if (smirkleAnimator) smirkleAnimator->SetBool("SetAppear", true);
    Pavo::SApplication::PlaySound(fmt::format("{}{}_IN", Global::SND_PET, currentSound));
    // Without settings for the current track the event is left out, but the pet and its sound have
    // already started.
    if (const DataTrack* track = Settings::data().GetTrack(Global::Race().track)) {
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MAGICAL, track->analyticsId);
    }
    return true;
}

// The pet leaves with the kart that brought it, whoever drove in: it appears once in a race.
void TriggerSmirkle::StopCollision(RailAgent& agent) {
    if (!AuraOn(Racing(agent)) || alreadyActivated) return;
    if (smirkleAnimator) smirkleAnimator->SetBool("SetAppear", false);
    // The UFO's leaving sound has no suffix; the other pets take _1 for a draw below 0.5 and _2
    // otherwise.
    const std::string_view variation = typePet == TypeOfPet::UFO ? "" : Pavo::Common::Random() < 0.5f ? "_1" : "_2";
    Pavo::SApplication::PlaySound(fmt::format("{}{}_OUT{}", Global::SND_PET, currentSound, variation));
    // Set on leaving and not on entry, because this method returns early once it is set and the
    // pet would then stay out.
    alreadyActivated = true;
}

bool TriggerDiscoSpotLight::StartCollision(RailAgent& agent) {
    if (Vehicle* vehicle = RacingPlayer(agent); AuraReady(vehicle)) vehicle->SetDiscoSpotLight(true);
    return true;
}

void TriggerDiscoSpotLight::StopCollision(RailAgent& agent) {
    // The aura is not asked here, so the light goes off even if the aura's state changed while the
    // kart was inside.
    if (Vehicle* vehicle = RacingPlayer(agent)) vehicle->SetDiscoSpotLight(false);
}

TriggerInstantiateVFX::TriggerInstantiateVFX(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject,
                                             float halfWidth, float frontLength, float backLength, float distance,
                                             float horizontal, float vertical,
                                             std::vector<std::string> sObjectsToInstantiate)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      sObjectsToInstantiate(std::move(sObjectsToInstantiate)) {}

bool TriggerInstantiateVFX::StartCollision(RailAgent& agent) {
    Vehicle* vehicle = RacingPlayer(agent);
    // The copies are attached under relativeY, so without it there is nothing to hang them on.
    if (!AuraReady(vehicle) || !vehicle->relativeY) return true;
    for (const std::string& name : sObjectsToInstantiate) {
        const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Zipwick::BundleKinds::TRACK, name);
        // A name that does not load is logged and passed over, so the remaining effects still
        // appear.
        if (!original) {
            Pavo::SApplication::Warn(
                fmt::format("The secret's effect {} is not in the track's bundle", engine::Strings::Excerpt(name)));
            continue;
        }
        engine::SceneObject& copy = engine::Clone(*original, vehicle->relativeY->transform());
        copy.SetActive(true);
        currentObjects.push_back(copy);
        // The animators are looked for on the copy's direct children; a child without one is just
        // switched on.
        ForEachChild(copy, [](engine::SceneObject& child) {
            child.SetActive(true);
            SetAnimatorBool(child, "Activated", true);
        });
    }
    return true;
}

void TriggerInstantiateVFX::StopCollision(RailAgent& agent) {
    if (!AuraReady(Racing(agent))) return;
    // The copies are switched off, not destroyed, and stay in the list; another entry makes its
    // own copies.
    for (const engine::Ref<engine::SceneObject>& object : currentObjects) {
        if (object) object->SetActive(false);
    }
}

TriggerMagicalSecret::TriggerMagicalSecret(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject,
                                           float halfWidth, float frontLength, float backLength, float distance,
                                           float horizontal, float vertical, Scenery scenery)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      scenery(std::move(scenery)) {}

// Rock_BC (Instance) becomes Rock_BC_MS, and Rock_BC comes back unchanged. Rock has no base colour
// mark and gives an empty string, which ChangeMaterials takes as a slot to leave alone.
std::string TriggerMagicalSecret::SecretMaterialName(std::string_view name) {
    constexpr std::string_view kBaseColour = "_BC", kOwnCopy = "_BC (Instance)", kSecret = "_BC_MS";
    if (name.find(kBaseColour) == std::string_view::npos) return {};
    std::string secret(name);
    if (const std::size_t at = secret.find(kOwnCopy); at != std::string::npos) {
        secret.replace(at, kOwnCopy.size(), kSecret);
    }
    return secret;
}

bool TriggerMagicalSecret::StartCollision(RailAgent& agent) {
    Vehicle* vehicle = RacingPlayer(agent);
    if (!AuraReady(vehicle) || alreadyActivated) return true;
    ChangeMaterials();
    // The first object is shown and the second hidden. The size checks allow a list of none or
    // one, and further entries are not touched.
    const auto& pair = scenery.objectsToShowAndHidde;
    if (!pair.empty() && pair[0]) pair[0]->SetActive(true);
    if (pair.size() > 1 && pair[1]) pair[1]->SetActive(false);
    for (const engine::Ref<engine::SceneObject>& system : scenery.tpParticleSystems) {
        if (system) system->SetActive(true);
    }
    ForEachChild(scenery.tpHazardsToHide, [](engine::SceneObject& hazard) { hazard.SetActive(false); });
    ForEachChild(scenery.tpPortalToMagicalSecret,
                 [](engine::SceneObject& arc) { SetAnimatorBool(arc, "ArcActivated", true); });
    ForEachChild(scenery.tpAnimator, [](engine::SceneObject& part) {
        part.SetActive(true);
        SetAnimatorBool(part, "MagicalSecretsStart", true);
    });
    // Entry asks for a ready aura but exit for an active one, so the coins come out only if the
    // aura is active when the kart leaves.
    vehicle->StartMagicalAura();
    Pavo::SApplication::PlaySound(Global::SND_FIREWORKS_LOOP);
    return true;
}

void TriggerMagicalSecret::ChangeMaterials() const {
    ForEachChild(scenery.tpChangeMaterial, [](engine::SceneObject& part) {
        const auto renderer = part.GetComponent<engine::Renderer>();
        if (!renderer) return;
        renderer->SetEnabled(true);
        // The list is edited as a local copy and handed back whole. A slot whose name has no base
        // colour mark, or whose secret material does not load, keeps what it had, so the slots
        // stay in order.
        std::vector<engine::Ref<engine::Material>> materials = renderer->materials();
        for (engine::Ref<engine::Material>& material : materials) {
            const std::string secret = material ? SecretMaterialName(material->name()) : std::string();
            if (secret.empty()) continue;
            if (auto found = Pavo::AssetManager::Load<engine::Material>(Zipwick::BundleKinds::TRACK, secret)) {
                material = found;
            }
        }
        renderer->sharedMaterials = std::move(materials);
    });
}

// The secret's coins come out behind the kart that opened it.
void TriggerMagicalSecret::StopCollision(RailAgent& agent) {
    if (!AuraOn(Racing(agent)) || alreadyActivated || !scenery.tpCoinsMagicalSecret) return;
    ForEachChild(scenery.tpCoinsMagicalSecret, [](engine::SceneObject& coin) {
        SetAnimatorBool(coin, "CoinsAppear", true);
        coin.SetActive(true);
    });
    // From here on neither entry nor exit does anything, so the scenery is not switched a second
    // time.
    alreadyActivated = true;
}

bool TriggerPopUpMagicalSecret::StartCollision(RailAgent& agent) {
    if (!AuraReady(RacingPlayer(agent)) || alreadyActivated) return true;
    // The race or its HUD may be absent; the zone then shows nothing, yet leaving it still uses it
    // up.
    if (const auto race = RailsGame::instance()) {
        if (const auto hud = race->Hud()) hud->OnMagicalDoorReached();
    }
    return true;
}

void TriggerPopUpMagicalSecret::StopCollision(RailAgent& agent) {
    // Used up on leaving, so that the entry before it can still call the HUD. A pass without a
    // ready aura at the exit costs nothing, and the zone can work on a later lap.
    if (AuraReady(Racing(agent)) && !alreadyActivated) alreadyActivated = true;
}

}  // namespace Zipwick
