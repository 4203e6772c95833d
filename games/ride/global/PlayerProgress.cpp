#include "games/ride/global/PlayerProgress.h"

#include <fmt/format.h>

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredSettings.h"

namespace QBTrundleLine {

using namespace engine;

void Cookies::Describe(Type<Cookies>& type) {
    type.Field("arPlacementMessage", &Cookies::arPlacementMessage)
        .Field("isMuted", &Cookies::isMuted)
        .Field("uiTutorialShown", &Cookies::uiTutorialShown)
        .Field("trayTutorialShown", &Cookies::trayTutorialShown)
        .Field("joystickNum", &Cookies::joystickNum);
}

void UnlockItemData::Describe(Type<UnlockItemData>& type) {
    type.Field("unlocked", &UnlockItemData::unlocked).Field("itemName", &UnlockItemData::itemName);
}

void SaveData::Describe(Type<SaveData>& type) {
    type.Field("version", &SaveData::version)
        .Field("playAs", &SaveData::playAs)
        .Field("points", &SaveData::points)
        .Field("highscore", &SaveData::highscore)
        .Field("cookies", &SaveData::cookies)
        .Field("unlockedItems", &SaveData::unlockedItems);
}

bool SaveData::IsUnlocked(std::string_view itemName) const {
    return std::ranges::any_of(unlockedItems, [&](const UnlockItemData& item) { return item.itemName == itemName; });
}

void PlayerProgress::Describe(Type<PlayerProgress>& type) {
    type.Field("StoredPrefsIdString", &PlayerProgress::StoredPrefsIdString)
        .Field("currentVersion", &PlayerProgress::currentVersion)
        .Field("data", &PlayerProgress::data)
        .Method("Save", &PlayerProgress::Save)
        .Method("Delete", &PlayerProgress::Delete)
        .Method("DeleteAll", &PlayerProgress::DeleteAll);
}

std::optional<SaveData> PlayerProgress::Load() {
    const std::string key = Key();
    if (!StoredSettings::Has(key)) {
        Debug::LogWarning("There is no saved data to load.");
        return std::nullopt;
    }
    jsonData = StoredSettings::GetString(key);
    try {
        data = FromJson<SaveData>(Json::Parse(jsonData));
        return data;
    } catch (const FormatError& error) {
        Debug::LogError(fmt::format("{} cannot be read: {}", key, error.what()));
        StoredSettings::SetAside(key, error.what());
        jsonData.clear();
        return std::nullopt;
    }
}

void PlayerProgress::Save() const {
    StoredSettings::SetString(Key(), ToJson(data).Dump());
    StoredSettings::Flush();
}

void PlayerProgress::Delete() const { StoredSettings::Delete(Key()); }

// The settings are the app's, shared with the other games: only this game's key is ours to remove.
void PlayerProgress::DeleteAll() const { Delete(); }

bool PlayerProgress::IsOutdated() const {
    return !jsonData.empty() && (!Strings::Contains(jsonData, "\"version\"") || data.version < currentVersion);
}

void PlayerProgress::Purchase(const std::string& itemName, int price) {
    data.unlockedItems.push_back({.unlocked = true, .itemName = itemName});
    data.points -= price;
    Save();
}

}  // namespace QBTrundleLine
