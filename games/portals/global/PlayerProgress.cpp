#include "games/portals/global/PlayerProgress.h"

#include <fmt/format.h>

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredSettings.h"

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
    if (itemName == kNothing || IsUnlocked(itemName)) return false;
    unlockedItems.push_back({.itemName = std::string(itemName)});
    return true;
}

WorldProgressData* SaveData::World(std::string_view worldName) {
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
    type.Field("StoredPrefsIdString", &PlayerProgress::StoredPrefsIdString)
        .Field("currentVersion", &PlayerProgress::currentVersion)
        .Field("data", &PlayerProgress::data)
        .Method("Save", &PlayerProgress::Save)
        .Method("Delete", &PlayerProgress::Delete);
}

void PlayerProgress::OnStart() {
    if (StoredPrefsIdString.empty()) Debug::LogError("Must have a custom value for string StoredPrefsIdString.");
}

std::optional<SaveData> PlayerProgress::Load() {
    const std::string key = Key();
    if (!StoredSettings::Has(key)) {
        Debug::LogWarning("There is no saved data to load.");
        return std::nullopt;
    }
    const std::string text = StoredSettings::GetString(key);
    try {
        data = FromJson<SaveData>(Json::Parse(text));
    } catch (const FormatError& error) {
        // Set aside, so that the next save does not write over what a player may still get back.
        Debug::LogWarning(fmt::format("{} cannot be read: {}", key, error.what()));
        StoredSettings::SetAside(key, error.what());
        return std::nullopt;
    }
    jsonData = text;
    return data;
}

void PlayerProgress::Save() const {
    StoredSettings::SetString(Key(), ToJson(data).Dump());
    StoredSettings::Flush();
}

void PlayerProgress::Delete() const {
    StoredSettings::Delete(Key());
    Debug::Log("delete called.");
}

void PlayerProgress::DeleteAll() const { Delete(); }

bool PlayerProgress::IsOutdated() const {
    return !jsonData.empty() && (!Strings::Contains(jsonData, "version") || data.version < currentVersion);
}

}  // namespace Portals
