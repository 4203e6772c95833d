/*
 * Keeps an edition's save record in memory and moves it to and from the stored text. Worlds and
 * collectibles sit in two plain vectors searched by name, with new entries added at the end.
 * Loading parses into a separate record, checks it, and only then replaces the live one; saving
 * writes the whole live record. Nothing here saves on its own, so a caller that changes `data`
 * must call `Save()` afterwards.
 */
#include "games/portals/global/PlayerProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "container/Debug.h"
#include "games/portals/rounds/RoundTally.h"
#include "platform/core/Strings.h"

namespace Portals {

using namespace engine;

void Cookies::Describe(Type<Cookies>& type) {
    type.Field("arPlacementMessage", &Cookies::arPlacementMessage)
        .Field("isMuted", &Cookies::isMuted)
        .Field("justWorld1", &Cookies::justWorld1)
        .Field("puckLstLimited", &Cookies::puckLstLimited)
        .Field("onBoarding", &Cookies::onBoarding)
        .Field("viewedNonARHelp", &Cookies::viewedNonARHelp)
        .Field("viewedARHelp", &Cookies::viewedARHelp)
        .Field("isWendleTappable", &Cookies::isWendleTappable)
        .Field("tappedDoorOnce", &Cookies::tappedDoorOnce)
        .Field("enteredOceanWorld", &Cookies::enteredOceanWorld);
}

void UnlockItemData::Describe(Type<UnlockItemData>& type) {
    type.Field("itemName", &UnlockItemData::itemName).Field("wasShown", &UnlockItemData::wasShown);
}

void WorldProgressData::Describe(Type<WorldProgressData>& type) {
    type.Field("worldName", &WorldProgressData::worldName)
        .Field("roundProgress", &WorldProgressData::roundProgress)
        .Field("portraitProgress", &WorldProgressData::portraitProgress)
        .Field("lastPortraitProgress", &WorldProgressData::lastPortraitProgress)
        .Field("itemProgress", &WorldProgressData::itemProgress)
        .Field("worldComplete", &WorldProgressData::worldComplete);
}

void SaveData::Describe(Type<SaveData>& type) {
    type.Field("version", &SaveData::version)
        .Field("cookies", &SaveData::cookies)
        .Field("unlockedItems", &SaveData::unlockedItems)
        .Field("worldProgressData", &SaveData::worldProgressData);
}

bool SaveData::IsUnlocked(std::string_view itemName) const {
    return std::ranges::any_of(unlockedItems, [&](const UnlockItemData& item) { return item.itemName == itemName; });
}

bool SaveData::Unlock(std::string_view itemName) {
    // Both refusals come before the append, so this path lists a name at most once: a second find
    // of the same item, or an empty spot, leaves the vector as it was.
    if (itemName == kNothing || IsUnlocked(itemName)) return false;
    unlockedItems.push_back({.itemName = std::string(itemName)});
    return true;
}

WorldProgressData* SaveData::World(std::string_view worldName) {
    // The pointer handed out leads into the vector, so it can go stale as soon as `WorldOrNew`
    // appends another world.
    const auto found = std::ranges::find(worldProgressData, worldName, &WorldProgressData::worldName);
    return found == worldProgressData.end() ? nullptr : &*found;
}

bool SaveData::HasPlayedWorld(std::string_view worldName) const {
    return std::ranges::find(worldProgressData, worldName, &WorldProgressData::worldName) != worldProgressData.end();
}

WorldProgressData& SaveData::WorldOrNew(std::string_view worldName) {
    if (WorldProgressData* world = World(worldName)) return *world;
    return worldProgressData.emplace_back(WorldProgressData{.worldName = std::string(worldName)});
}

// DeleteAll is deliberately not described: no scene may bind it.
void PlayerProgress::Describe(Type<PlayerProgress>& type) {
    type.Base<Studio::PlayerProgress>().Field("data", &PlayerProgress::data);
}

PlayerProgress::PlayerProgress()
    : Studio::PlayerProgress({.versionAnywhere = true, .unreadableIsError = false, .logsDelete = true}) {}

void PlayerProgress::OnStart() {
    // An empty key is only reported; it does not stop the start.
    if (StoredPrefsIdString.empty()) Debug::LogError("Must have a custom value for string StoredPrefsIdString.");
}

std::optional<SaveData> PlayerProgress::Load(ContentCounts content) {
    const auto read = [&](const Json& record) {
        SaveData stored = FromJson<SaveData>(record);
        CheckListed("unlockedItems", stored.unlockedItems.size(), content.collectibles);
        CheckListed("worldProgressData", stored.worldProgressData.size(), content.worlds);
        for (const WorldProgressData& world : stored.worldProgressData) {
            // One bad counter rejects the whole record, not just its world: a `roundProgress` of
            // -1 throws, and so does a `portraitProgress` one above `kPortraitStages`. The round
            // and item counters are held to a lower bound only.
            const bool inRange = world.roundProgress >= 0 && world.itemProgress >= 0 && world.portraitProgress >= 0 &&
                                 world.portraitProgress <= kPortraitStages && world.lastPortraitProgress >= 0 &&
                                 world.lastPortraitProgress <= kPortraitStages;
            if (!inRange)
                throw FormatError(
                    fmt::format("the progress of {} is out of range", engine::Strings::Excerpt(world.worldName)));
        }
        // Comes last, so a throw from the checks above leaves the live record untouched.
        data = std::move(stored);
    };
    // On success the caller receives a copy, so later changes belong in `data`, not in the
    // returned value.
    if (!LoadInto(read)) return std::nullopt;
    return data;
}

void PlayerProgress::Save() const { Store(ToJson(data)); }

}  // namespace Portals
