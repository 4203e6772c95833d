#pragma once

#include <vector>

#include "games/herorunner/app/GameData.h"
#include "games/herorunner/level/Room.h"

namespace Kestro {

/// Lays a chain of rooms along z and keeps only those in a window around the camera: it fills the window ahead and
/// destroys the rooms that fell behind. The main builder lays the track (start room, normal rooms, spacers, web-swing
/// and forced rooms, end room); another lays the side terrain from its own pieces.
///
/// Web canisters and zaptor orbers are counted once, in the rooms chosen at the start, so a level's totals are known
/// before its first pick-up and never grow during play.
class RoomBuilder {
public:
    struct Settings {
        std::vector<engine::Ref<engine::SceneObject>>* prefabs = nullptr;  ///< Shuffled in place, outside tutorials.
        MinMax range;
        engine::Ref<engine::Transform> container;
        engine::Ref<engine::SceneObject> first, last;
        int endingAt = 0;  ///< The count of non-spacer rooms at which the end room comes; 0 or less: never.
        bool isMain = false;
        int canisters = 0, zaptorZorbers = 0;
        engine::Ref<LevelData> levelData;
    };

    /// Call `Initialize` to fill the window: the owner keeps the builder first, so that what the first rooms hold can
    /// ask it how far the level has come.
    explicit RoomBuilder(Settings settings);
    /// Chooses the order of the rooms and fills the window at once.
    void Initialize();

    /// Whether this main builder has placed its level's last normal room.
    bool EndRoomSpawned() const;

    engine::Ref<Room> First() const { return rooms.empty() ? nullptr : rooms.front(); }
    engine::Ref<Room> Last() const { return rooms.empty() ? nullptr : rooms.back(); }
    const std::vector<engine::Ref<Room>>& Rooms() const { return rooms; }
    int TotalSpawned() const { return RoomSpawned + SpacerSpawned; }
    int NumberOfCanisters() const { return currentCanisters; }
    int NumberOfZaptorZorbers() const { return currentZaptorZorbers; }
    /// What the level asked for when the builder was made.
    int NeededCanisters() const { return neededCanisters; }
    int NeededZaptorZorbers() const { return neededZaptorZorbers; }
    float LevelCompletion() const;
    /// The oldest room that spans that z.
    engine::Ref<Room> GetRoomAt(float distance) const;
    bool CheckToUseSpacers() const;

    /// Once a frame: drops what fell behind, and adds at most one room.
    void Refresh();
    void Remove(Room& room);

    int RoomSpawned = 0;  ///< Rooms placed that are not spacers.
    int CutsceneRoomSpawned = 0;
    int SpacerSpawned = 0;
    int WebSwingSpawned = 0;

private:
    void SelectRooms();
    void SpawnRandom(int wantedRoom);
    void SpawnSpecific(engine::SceneObject& spawnPrefab, bool isSpacer);
    bool CanPlace() const;
    bool IsFull() const;
    bool FellBehind(const Room& room) const;
    float Progress() const;
    int WantedTutorialRoom() const;
    bool IsTutorial() const { return levelData && levelData->isTutorialLevel; }
    /// Spacers and swings belong to the main builder.
    bool UsesSpacers() const { return isMain && levelData && levelData->HasSpacers(); }
    void CountItemsOf(const engine::SceneObject& candidate);

    std::vector<engine::Ref<Room>> rooms;
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<engine::SceneObject>>* prefabs;
    MinMax range;
    std::vector<engine::Ref<engine::SceneObject>> orderedRooms;
    engine::Ref<engine::SceneObject> first, last;
    int neededCanisters = 0, neededZaptorZorbers = 0;
    int currentCanisters = 0, currentZaptorZorbers = 0;
    int endingAt = 0;
    bool isMain = false;
    int lastRoomSpawned = -1;
    int tutorialRoomToSpawn = 0;
    bool lastRoomSpawnedWasSpacer = false;
    std::size_t nextRoomIndex = 0;
    engine::Ref<LevelData> levelData;
};

}  // namespace Kestro
