#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/kart/world/hazards/DynamicHazard.h"

namespace Zipwick {

class EditorDynamicHazard;

/// Keeps a moving hazard as a template, never raced itself, and puts copies of it on the road.
///
///     InstantiatorComponent spawner(std::move(templateHazard));
///     spawner.Spawn();   // a copy joins the race
///     spawner.Update();  // forgets the copies that have gone
class InstantiatorComponent {
public:
    explicit InstantiatorComponent(std::unique_ptr<DynamicHazard> toSpawn);

    void Update();
    /// A new copy, at the template's place and time on its timetable, handed to the race.
    engine::Ref<DynamicHazard> Spawn();

    const DynamicHazard& ToSpawn() const { return *toSpawn; }
    const std::vector<engine::Ref<DynamicHazard>>& CurrentSpawned() const { return currentSpawned; }

private:
    std::unique_ptr<DynamicHazard> toSpawn;
    std::vector<engine::Ref<DynamicHazard>> currentSpawned;  ///< Owned by the race.
};

/// A place on the track where a moving hazard appears every so often, between `minTime` and `maxTime` seconds.
class PeriodicSpawn final : public Interactable {
public:
    PeriodicSpawn(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                  float backLength, float distance, float horizontal, float vertical, EditorDynamicHazard& toSpawn,
                  float minTime, float maxTime, bool multipleSimultaneous);

    void Update(float deltaTime) override;
    const InstantiatorComponent& Instantiator() const { return instantiator; }

private:
    InstantiatorComponent instantiator;
    bool multipleSimultaneous;
    float minTime, maxTime;
    float timer;
};

/// A stretch of road that makes a moving hazard appear when a kart drives into it, on the laps it allows.
class TriggerSpawn final : public Interactable {
public:
    TriggerSpawn(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                 float backLength, float distance, float horizontal, float vertical, EditorDynamicHazard& toSpawn,
                 bool multipleSimultaneous, std::array<bool, 3> laps, bool onlyFirstEachLap);

    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;
    const InstantiatorComponent& Instantiator() const { return instantiator; }

    std::string sfxAppear;

private:
    Track& track;
    InstantiatorComponent instantiator;
    bool multipleSimultaneous;
    std::array<bool, 3> laps;
    bool onlyFirstEachLap;
    std::array<bool, 3> alreadyThisLap{};
};

}  // namespace Zipwick
