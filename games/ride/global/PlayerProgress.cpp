/*
 * Keeps the player's record in memory and moves it to and from the studio's store as JSON. Load
 * checks a stored record fully before it replaces the live data, while gains and purchases change
 * the live data directly. AddPoints does not save, so its caller must; Purchase saves by itself.
 */
#include "games/ride/global/PlayerProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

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
    // Being listed is what counts: the item's unlocked flag is not read.
    return std::ranges::any_of(unlockedItems, [&](const UnlockItemData& item) { return item.itemName == itemName; });
}

void SaveData::AddPoints(int gain) {
    // The sum is made in 64 bits, so it cannot overflow before the cap applies: 999,999,999 plus 5
    // becomes 1,000,000,000.
    points = static_cast<int>(std::min<std::int64_t>(std::int64_t{points} + gain, kMostPoints));
}

void PlayerProgress::Describe(Type<PlayerProgress>& type) {
    type.Base<Studio::PlayerProgress>()
        .Field("data", &PlayerProgress::data)
        .Method("DeleteAll", &PlayerProgress::DeleteAll);
}

PlayerProgress::PlayerProgress()
    : Studio::PlayerProgress(
          {.id = "QBTrundleLine", .versionAnywhere = false, .unreadableIsError = true, .logsDelete = false}) {}

std::optional<SaveData> PlayerProgress::Load(std::size_t itemsOnOffer) {
    const auto read = [&](const Json& record) {
        // Parsed into a local record, so that a throw from any check below leaves the live data as
        // it was.
        SaveData stored = FromJson<SaveData>(record);
        CheckListed("unlockedItems", stored.unlockedItems.size(), itemsOnOffer);
        // The drive controls have two layouts.
        if (stored.cookies.joystickNum != 0 && stored.cookies.joystickNum != 1)
            throw FormatError(fmt::format("there is no drive layout {}", stored.cookies.joystickNum));
        // Points are spent only when there are enough, and a race's best is the points that it gathered.
        for (const auto& [what, value] : {std::pair{"", stored.points}, {"a best race of ", stored.highscore}}) {
            // Both ends are allowed, so a record that AddPoints stopped at the ceiling still
            // loads.
            if (value < 0 || value > SaveData::kMostPoints)
                throw FormatError(
                    fmt::format("it holds {}{} points, outside 0 to {}", what, value, SaveData::kMostPoints));
        }
        data = std::move(stored);
    };
    if (!LoadInto(read)) return std::nullopt;
    // The caller gets a copy; changes to it do not reach the live record.
    return data;
}

void PlayerProgress::Save() const { Store(ToJson(data)); }

// Checks neither the balance nor whether the item is already listed, so the caller must. Buying at
// 8 with 5 points would store -3, which Load then refuses as unreadable.
void PlayerProgress::Purchase(const std::string& itemName, int price) {
    data.unlockedItems.push_back({.unlocked = true, .itemName = itemName});
    data.points -= price;
    // Saved once, after both changes, so the stored record never holds the item without its price
    // taken.
    Save();
}

}  // namespace QBTrundleLine
