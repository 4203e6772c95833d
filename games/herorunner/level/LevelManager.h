#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frameworks/vyk/core/Singleton.h"
#include "games/herorunner/app/GameData.h"
#include "games/herorunner/level/RoomBuilder.h"
#include "platform/render/Light.h"

namespace Kestro {

namespace Player {
class Kestro;
}
class Zaptor;
class ObjectiveSystem;
class TutorialWindow;

/// What the hero's web balls and contacts hit: the boss and the breakables. Each registers itself with the level
/// manager before its first frame and leaves when destroyed.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    /// Only while a level manager exists.
    virtual void Register();
    virtual void UnRegister();
    /// `tag` is the hitter's: "Player", "Projectile" or "space"; `jumpOn` says that the hero came down on it.
    virtual void Hit(const std::string& tag, bool jumpOn) = 0;
};

/// The hub of a level scene. When the scene starts it takes the loaded level's data, makes the chosen hero, finds the
/// boss, starts the music and lays the track and the side terrain as chains of rooms; during play it keeps both
/// chains filled around the camera and a ground under the hero, answers questions about the level's progress and
/// keeps the targets that the hero's web balls aim at.
class LevelManager final : public VYK::Singleton<LevelManager> {
public:
    static void Describe(engine::Type<LevelManager>& type);

    engine::Ref<Kestro::ObjectiveSystem> ObjectiveSystem() const { return objectiveSystem; }
    /// The last normal room of the level is placed.
    bool EndRoomSpawned() const;
    bool CanSpawnZaptorOrber() const;
    int NumberOfCanisters() const;
    /// Never more than the level's meter holds.
    int NumberOfZaptorZorbers() const;
    float LevelCompletion() const;
    bool IsBossFightLevel() const { return static_cast<bool>(Zaptor); }
    void ZaptorOrberSpawned() { ++ZaptorOrberSpawnedAmount; }
    void RegisterTargetables(ITargetable& targetable);
    void UnRegisterTargetables(ITargetable& targetable);
    engine::Ref<Room> GetCurrentRoom(float distance) const;
    /// The nearest target ahead of the hero, at most 100 units along the run; the first registered of two alike.
    engine::Ref<engine::Transform> GetClosestTargetable() const;
    void GetSceneVisualData();
    RoomBuilder* Tracks() const { return tracks.get(); }
    RoomBuilder* Terrains() const { return terrains.get(); }
    const std::vector<engine::Ref<ITargetable>>& Targetables() const { return targetables; }

    engine::Ref<Kestro::ObjectiveSystem> objectiveSystem;
    engine::Ref<Kestro::LevelData> LevelData;
    engine::Ref<Player::Kestro> Kestro;
    engine::Ref<Kestro::Zaptor> Zaptor;
    int ZaptorOrberSpawnedAmount = 0;
    engine::Ref<Kestro::TutorialWindow> tutorialWindow;
    engine::Ref<engine::SceneObject> ground;
    engine::Ref<engine::Light> MainLight;
    float MainLightIntensity = 1;
    bool ShowSceneLightGlow = true;
    engine::Color BuildingWindowGlowColor, StreetGlowColor, HorizonGlowColor;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Transform& AddContainer(const std::string& name);

    std::unique_ptr<RoomBuilder> tracks, terrains;
    std::vector<engine::Ref<ITargetable>> targetables;
};

}  // namespace Kestro
