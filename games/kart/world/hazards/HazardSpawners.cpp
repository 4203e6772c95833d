/*
 * Puts copies of a hidden hazard on the road, either on a random timer or when a kart drives into
 * a stretch of track. Both spawners turn their marker into a template when they are built and
 * leave the copying to an InstantiatorComponent, which hands each copy to the running race and
 * keeps just a reference. Each spawner's Update drops the references that have gone, and the
 * one-at-a-time rule depends on what is left.
 */
#include "games/kart/world/hazards/HazardSpawners.h"

#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kAppearReach = 1.5f;  ///< A spawned hazard is heard from farther away than other track sounds.

/// The template from a spawner's marker: it loops when its path is a circuit, and its marker is gone.
std::unique_ptr<DynamicHazard> Template(Track& track, EditorDynamicHazard& marker) {
    auto hazard = std::make_unique<DynamicHazard>(track, marker, marker.points.isCircuit);
    if (hazard->sceneObject) hazard->sceneObject->SetActive(false);
    // Comes after the hazard is built, because the constructor reads the marker and its points.
    engine::Destroy(marker);
    return hazard;
}

}  // namespace

InstantiatorComponent::InstantiatorComponent(std::unique_ptr<DynamicHazard> toSpawn) : toSpawn(std::move(toSpawn)) {
    // The parameter of the same name is null after the move, hence `this->`. An empty path leaves
    // the template's own horizontal as it was.
    if (!this->toSpawn->Points().list.empty()) this->toSpawn->horizontal = this->toSpawn->Points().list.front().H;
}

void InstantiatorComponent::Update() {
    std::erase_if(currentSpawned,
                  [](const engine::Ref<DynamicHazard>& hazard) { return !hazard || hazard->Deleted(); });
}

engine::Ref<DynamicHazard> InstantiatorComponent::Spawn() {
    engine::Ref<engine::SceneObject> object;
    if (const engine::Ref<engine::SceneObject> original = toSpawn->sceneObject) {
        // The original is shown just while it is cloned, then hidden again so that the template
        // never appears on the road.
        original->SetActive(true);
        object = engine::Clone(*original);
        original->SetActive(false);
    }
    engine::Owned<DynamicHazard> spawned;
    // The template's real type picks the copy's type: copied as a plain DynamicHazard, a
    // SmokeBombExplosion would lose its own behaviour.
    if (const auto* blast = dynamic_cast<const SmokeBombExplosion*>(toSpawn.get())) {
        spawned = engine::MakeOwned<SmokeBombExplosion>(*blast);
    } else {
        spawned = engine::MakeOwned<DynamicHazard>(object, *toSpawn);
    }
    spawned->Platform(toSpawn->Platform());
    // Taken before the move below, which leaves `spawned` empty.
    const engine::Ref<DynamicHazard> hazard = *spawned;
    currentSpawned.push_back(hazard);
    if (const auto race = RailsGame::instance()) race->AddTemporaryObject(std::move(spawned));
    return hazard;
}

PeriodicSpawn::PeriodicSpawn(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                             float frontLength, float backLength, float distance, float horizontal, float vertical,
                             EditorDynamicHazard& toSpawn, float minTime, float maxTime, bool multipleSimultaneous)
    : Interactable(track.rails(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      instantiator(Template(track, toSpawn)),
      multipleSimultaneous(multipleSimultaneous),
      minTime(minTime),
      maxTime(maxTime),
      timer(engine::Random::Range(minTime, maxTime)) {}

void PeriodicSpawn::Update(float deltaTime) {
    // Runs before the timer test, so a copy deleted since the last frame no longer blocks the next
    // one.
    instantiator.Update();
    if ((timer -= deltaTime) > 0) return;
    if (multipleSimultaneous || instantiator.CurrentSpawned().empty()) instantiator.Spawn();
    // A turn skipped because a copy is still about also draws a full new wait. With a range of 1
    // to 2, the next try comes 1 to 2 seconds later, not as soon as the road clears.
    timer = engine::Random::Range(minTime, maxTime);
}

TriggerSpawn::TriggerSpawn(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                           float frontLength, float backLength, float distance, float horizontal, float vertical,
                           EditorDynamicHazard& toSpawn, bool multipleSimultaneous, std::array<bool, 3> laps,
                           bool onlyFirstEachLap)
    : Interactable(track.rails(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      track(track),
      instantiator(Template(track, toSpawn)),
      multipleSimultaneous(multipleSimultaneous),
      laps(laps),
      onlyFirstEachLap(onlyFirstEachLap) {}

void TriggerSpawn::Update(float /*deltaTime*/) { instantiator.Update(); }

// Before its first crossing of the line a kart is on lap −1, and after the finish on lap 3: no lap rule holds it back.
bool TriggerSpawn::StartCollision(RailAgent& agent) {
    const auto* vehicle = dynamic_cast<const Vehicle*>(&agent);
    if (!vehicle) return false;
    // Leaves before the lap is marked, so a blocked crossing does not use up the lap's single
    // spawn.
    if (!multipleSimultaneous && !instantiator.CurrentSpawned().empty()) return true;
    const int lap = vehicle->Lap();
    if (lap >= 0 && lap < 3) {
        const auto index = static_cast<std::size_t>(lap);
        // The marks are shared by all karts. With laps {true, false, true} and onlyFirstEachLap,
        // the first kart on lap 0 spawns, a second on lap 0 does not, and lap 1 spawns nothing.
        if (!laps[index] || (onlyFirstEachLap && alreadyThisLap[index])) return true;
        alreadyThisLap[index] = true;
    }
    const engine::Ref<DynamicHazard> spawned = instantiator.Spawn();
    if (!sfxAppear.empty() && spawned && spawned->sceneObject) {
        track.PlayEnvSound(sfxAppear, spawned->sceneObject->transform().position(), 1, kAppearReach);
    }
    return true;
}

}  // namespace Zipwick
