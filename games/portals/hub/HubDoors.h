#pragma once

#include <string_view>
#include <vector>

#include "games/portals/content/WorldData.h"
#include "games/portals/global/PlayerProgress.h"
#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Portals {

class PuckController;
class PuckHandler;
class WendleController;
class WendleTapController;

/// The hub's doors, one a world, of which one shows at a time (the first world is the Trophy Room), and the making and
/// taking away of the world behind the chosen door, with all that hangs on them.
class HubDoors final : public engine::Component {
public:
    static void Describe(engine::Type<HubDoors>& type);

    HubDoors();

    void LeftArrow() { Select(UpdateIndex(-1)); }
    void RightArrow() { Select(UpdateIndex(1)); }
    /// The door `direction` away from the chosen one; below the first is the last, past the last the first.
    int UpdateIndex(int direction) const;
    int GetDoorIndex() const { return index; }
    void HideShowDoor();
    void HideDoors();
    void HideSelectDoors();
    /// The part of the chosen door that hides once the camera has passed into the world.
    engine::Ref<engine::SceneObject> GetCurrentDoorSceneObject() const;
    void CreateWorld();
    /// The guide's lines, the world's interface and the level event of the world just made.
    void StartGameLogicOncePastPortalFX();
    void DestroyWorld();
    bool HasPlayedWorld(std::string_view val) const;
    /// The first progress entry of that world; none for a world never played.
    WorldProgressData* GetWorldProgressData(std::string_view val) const;
    engine::Routine EnableWendleTapOnFinish();
    /// The guide figure of the world being played, which the world may lack.
    engine::Ref<engine::SceneObject> WorldFigure() const;

    engine::Ref<engine::SceneObject> worldContainer;
    engine::Ref<engine::SceneObject> worldPlaceTrigger;
    std::vector<engine::Ref<engine::SceneObject>> doorGOs;
    std::vector<engine::Ref<WorldData>> worldGOs;  ///< The Trophy Room first, then "World 1".
    engine::Ref<engine::SceneObject> arrowSelect;
    engine::Ref<engine::SceneObject> portalFX;
    engine::Ref<engine::SceneObject> pucksGO;
    engine::Ref<PuckHandler> puckHandler;           ///< The two-puck toggle, where the hub has one ...
    engine::Ref<PuckController> puckController;     ///< ... or the carousel of pucks, one a door.
    engine::Ref<engine::SceneObject> currentWorld;  ///< Keeps its value after the world has gone.
    int index;  ///< The chosen door; the edition's first door until the scene says otherwise.
    engine::Ref<WendleController> wendleController;
    engine::Ref<WendleTapController> wendleTapController;
    std::vector<engine::Vec3> doorStartScale;

    static constexpr int kTrophyRoomIndex = 0;
    static constexpr int kFirstWorldIndex = 1;
    static constexpr int kOceanWorldIndex = 2;

private:
    void OnCreate() override;
    void Select(int door);
    WorldData* SelectedWorld() const;
    void LeaveWorldRules();
    void GreetInTrophyRoom(engine::SceneObject& figure, const WorldData& room);
    void ShowThePucksAgain();
    void PointTo(engine::Ref<engine::SceneObject> (PuckController::*hint)() const);
};

/// What differs in how an edition's hub sets a world going: when play starts, and how the Trophy Room greets.
class HubFlow {
public:
    virtual ~HubFlow() = default;

    /// Whether the camera walking into the spawn trigger makes the world (or only a door walked into does).
    virtual bool SpawnTriggerMakesWorld() const = 0;
    /// Just after the world has been made under the hub.
    virtual void WorldMade(HubDoors& hub) const = 0;
    /// Once the camera has passed the portal into the world; the door's leaf is hidden already.
    virtual void WorldEntered(HubDoors& hub) const = 0;
    /// The Trophy Room's guide welcomes on visits after the first and answers taps.
    virtual bool TrophyRoomGuideGreetsEveryVisit() const = 0;

    /// The flow of the edition being played.
    static const HubFlow& Current();
};

/// Makes the world when a door is walked into.
class HubWorldSpawnTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<HubWorldSpawnTrigger>& type);

    void CreateWorld();

    engine::Event<> OnWorldCreate;
    engine::Ref<HubDoors> hubDoors;
    engine::Ref<engine::SceneObject> hubWorldKillTrigger;
    engine::Ref<engine::SceneObject> lobbyGO;  ///< The lobby's scenery without AR.
    bool worldCreated = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Takes the world away when the camera walks back into the lobby.
class HubWorldKillTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<HubWorldKillTrigger>& type);

    void KillWorld();

    engine::Event<> OnWorldDestroyed;
    engine::Ref<HubDoors> hubDoors;
    engine::Ref<engine::SceneObject> portalFX;
    engine::Ref<engine::SceneObject> lobbyGO;
    engine::Ref<engine::SceneObject> camGO;  ///< Set by the bakery's scenes; read by nothing.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Starts the world's play once the camera is past the portal.
class WorldEnterTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<WorldEnterTrigger>& type);

    engine::Ref<HubDoors> hubDoors;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Sets how the camera without AR clears: the sky in the lobby, a plain colour inside a world.
class SkyboxController final : public engine::Component {
public:
    static void Describe(engine::Type<SkyboxController>& type);

    void ChangeCameraClearFlags(int flag);

    engine::Ref<engine::Camera> cam;

private:
    void OnStart() override;
};

/// Whether a collider is the camera's: the tag "MainCamera".
bool IsCamera(const engine::Collider& collider);

}  // namespace Portals
