/*
 * Chooses, places and removes the rooms of one chain. Initialize settles the order of the
 * templates, counts pick-ups in them and places rooms until the window ahead of the camera is
 * full; Refresh carries on in small steps during play. SpawnRandom decides which template comes
 * next and hands it to SpawnSpecific, which clones it, joins it to the last room and raises the
 * counts. Progress, the turn of the end room and the timing of swings and forced rooms all follow
 * from those counts.
 */
#include "games/herorunner/level/RoomBuilder.h"

#include "frameworks/common/ListExtensions.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

constexpr int kRedraws = 100;

float CameraZ() { return engine::Camera::Main()->transform().position().z; }

/// Whether the pick-up is switched on within its room template, whatever the template's own state.
bool IsOnWithin(const engine::SceneObject& candidate, const engine::SceneObject& item) {
    for (const engine::SceneObject* at = &item; at && at != &candidate; at = at->parent().Get()) {
        if (!at->activeSelf()) return false;
    }
    return true;
}

}  // namespace

bool RoomBuilder::EndRoomSpawned() const {
    return isMain && levelData && levelData->levelRoomAmount > 0 && RoomSpawned > levelData->levelRoomAmount;
}

RoomBuilder::RoomBuilder(Settings settings)
    : container(settings.container),
      prefabs(settings.prefabs),
      range(settings.range),
      first(settings.first),
      last(settings.last),
      neededCanisters(settings.canisters),
      neededZaptorZorbers(settings.zaptorZorbers),
      endingAt(settings.endingAt),
      isMain(settings.isMain),
      levelData(settings.levelData) {}

// Spacers don't count, but start, swing and end rooms do, and the result isn't capped: a level of
// 10 rooms with its start and end rooms placed as well gives 12 / 10 = 1.2.
float RoomBuilder::LevelCompletion() const {
    return levelData ? static_cast<float>(RoomSpawned) / static_cast<float>(levelData->levelRoomAmount) : 0.0f;
}

float RoomBuilder::Progress() const { return LevelCompletion(); }

bool RoomBuilder::CanPlace() const { return prefabs && !prefabs->empty() && engine::Camera::Main(); }

bool RoomBuilder::IsFull() const {
    return !rooms.empty() && rooms.back() && rooms.back()->Front().z >= CameraZ() + range.max;
}

bool RoomBuilder::FellBehind(const Room& room) const { return room.Front().z < CameraZ() + range.min; }

int RoomBuilder::WantedTutorialRoom() const { return isMain && IsTutorial() ? tutorialRoomToSpawn : 0; }

bool RoomBuilder::CheckToUseSpacers() const { return UsesSpacers() && RoomSpawned > 0 && !lastRoomSpawnedWasSpacer; }

void RoomBuilder::Initialize() {
    if (!CanPlace()) return;
    SelectRooms();
    for (;;) {
        if (IsFull()) return;
        // Past the end room the first fill stops, even with the window still open ahead. Refresh
        // has no such stop and goes on adding rooms after it.
        if (endingAt > 0 && RoomSpawned > endingAt) return;
        const int before = TotalSpawned();
        if (RoomSpawned == 0 && first) {
            SpawnSpecific(*first, false);
        } else if (last && endingAt > 0 && RoomSpawned == endingAt) {
            SpawnSpecific(*last, false);
        } else {
            SpawnRandom(WantedTutorialRoom());
        }
        if (TotalSpawned() == before) return;  // Nothing could be placed.
    }
}

void RoomBuilder::SelectRooms() {
    if (!IsTutorial()) ListExtensions::Shuffle(*prefabs);
    for (const engine::Ref<engine::SceneObject>& candidate : *prefabs) {
        // The size before the push is the candidate's index, so with endingAt 11 the candidates at
        // 0 to 11 are counted. Empty slots keep their place in the order.
        if (candidate && std::ssize(orderedRooms) <= endingAt) CountItemsOf(*candidate);
        orderedRooms.push_back(candidate);
    }
}

// Picks a list first, then a template from it. Outside tutorials a normal room comes from
// orderedRooms, each entry used once, and the random index decides only when that order is used
// up.
void RoomBuilder::SpawnRandom(int wantedRoom) {
    bool spacer = false, swing = false;
    const std::vector<engine::Ref<engine::SceneObject>>* list = prefabs;
    if (isMain && levelData) {
        if (CheckToUseSpacers()) {
            spacer = true;
            list = &levelData->spacers;
        } else if (levelData->HasWebSwingRooms() && WebSwingSpawned < std::ssize(levelData->webSwingSpawnAt)) {
            const MinMax& window = levelData->webSwingSpawnAt[WebSwingSpawned];
            const float progress = Progress();
            // For a window of 0.4 to 0.6, no swing is chosen below 0.4, each call inside has an
            // even chance, and past 0.6 it is certain, so a run of bad draws only delays it.
            if (progress > window.max || (progress >= window.min && engine::Random::Unit() < 0.5f)) {
                swing = true;
                list = &levelData->webSwingRooms;
            }
        }
    }
    if (list->empty()) return;
    const int index =
        KestroUtils::GetRandomIndexWithoutRepeat(static_cast<int>(list->size()), lastRoomSpawned, kRedraws);
    engine::Ref<engine::SceneObject> item = (*list)[index];

    if (IsTutorial() && isMain && !swing) {
        if (spacer) return SpawnSpecific(*list->front(), true);
        SpawnSpecific(*list->at(wantedRoom), false);
        // The index stops at the last room: with three rooms the order is 0, 1, 2, 2, and so on.
        if (tutorialRoomToSpawn + 1 < std::ssize(levelData->rooms)) ++tutorialRoomToSpawn;
        lastRoomSpawned = index;
        return;
    }
    if (!IsTutorial()) {
        const bool forcedPending =
            levelData && !levelData->rooms.empty() && CutsceneRoomSpawned < std::ssize(levelData->normalRoomSpawnAt);
        const ForcedRoom* forced = forcedPending ? &levelData->normalRoomSpawnAt[CutsceneRoomSpawned] : nullptr;
        // In a level of 10 rooms, a forced room with a min of 0.5 is due once 5 non-spacer rooms
        // are placed. It doesn't advance nextRoomIndex, so the normal room it replaces isn't lost.
        if (forced && Progress() >= forced->min && !spacer && isMain && forced->room) {
            item = forced->room;
            ++CutsceneRoomSpawned;
        } else if (!spacer && !swing && nextRoomIndex < orderedRooms.size()) {
            item = orderedRooms[nextRoomIndex++];
        }
    }
    if (!item) return;
    SpawnSpecific(*item, spacer);
    if (swing) {
        ++WebSwingSpawned;
    } else if (!spacer) {
        lastRoomSpawned = index;
    }
}

void RoomBuilder::CountItemsOf(const engine::SceneObject& candidate) {
    // Inactive objects are included because a template may itself be switched off, which would
    // hide all its pick-ups; IsOnWithin then drops those switched off inside it.
    for (const engine::Ref<Collectible>& item :
         candidate.GetComponentsInChildren<Collectible>(engine::Inactive::Include)) {
        if (!IsOnWithin(candidate, item->object())) continue;
        if (item->CollectibleType() == Collectible::Type::WebCanister) ++currentCanisters;
        if (item->CollectibleType() == Collectible::Type::ZaptorOrber) ++currentZaptorZorbers;
    }
}

void RoomBuilder::SpawnSpecific(engine::SceneObject& spawnPrefab, bool isSpacer) {
    // Must be read before the push below, or the room would be linked to itself.
    const engine::Ref<Room> previous = Last();
    engine::SceneObject& instance =
        engine::Clone(spawnPrefab, engine::Placement{container, engine::Vec3{}, engine::Quat{}});
    instance.SetActive(true);
    instance.SetName(spawnPrefab.name() + "_" + std::to_string(rooms.size()));
    const engine::Ref<Room> room = instance.GetComponent<Room>();
    if (!room)
        throw std::invalid_argument("A room template without a Room: " + engine::Strings::Excerpt(spawnPrefab.name()));
    rooms.push_back(room);
    room->LinkRoom(previous, nullptr);
    if (previous) {
        room->SetPosition(previous->Front());
        previous->NextRoom = room;
    } else {
        room->SetPosition({});
    }
    // The counts rise after the clone is switched on, so a pick-up that asks EndRoomSpawned while
    // it is created isn't counting its own room.
    if (isSpacer) {
        ++SpacerSpawned;
    } else {
        ++RoomSpawned;
    }
    lastRoomSpawnedWasSpacer = isSpacer;
}

void RoomBuilder::Refresh() {
    if (!CanPlace()) return;
    for (int i = static_cast<int>(rooms.size()) - 1; i >= 0; --i) {
        if (!rooms[i]) {
            rooms.erase(rooms.begin() + i);
        } else if (FellBehind(*rooms[i])) {
            Remove(*rooms[i]);
        }
    }
    if (IsFull()) return;
    // With spacers the end room follows one; a level without them places it as soon as its turn comes.
    const bool afterSpacer = lastRoomSpawnedWasSpacer || !UsesSpacers();
    if (last && afterSpacer && endingAt > 0 && RoomSpawned == endingAt) return SpawnSpecific(*last, false);
    SpawnRandom(WantedTutorialRoom());
}

void RoomBuilder::Remove(Room& room) {
    std::erase_if(rooms, [&](const engine::Ref<Room>& each) { return !each || each == &room; });
    engine::Destroy(room.object());
}

engine::Ref<Room> RoomBuilder::GetRoomAt(float distance) const {
    for (const engine::Ref<Room>& room : rooms) {
        // Both ends are included, so a z on a seam fits two rooms: with rooms at 0 to 20 and 20 to
        // 40, 20 gives the first.
        if (room && room->Back().z <= distance && room->Front().z >= distance) return room;
    }
    return nullptr;
}

}  // namespace Kestro
