/*
 * Keeps the match-3 game's progress as lookup tables while the game runs and as pairs of lists in
 * the file. `OnBeforeSerialize` fills the lists from the tables and `OnAfterDeserialize` does the
 * reverse, so queries and setters work on the tables. Queries about hotspots also ask the app's
 * hooks what the content holds. Many setters end in `WriteData`, which saves the record that
 * `SaveGame` holds; a change by one of the others stays in memory until a later write. The
 * components at the end load the save on start, write it on pause, quit and destruction, and reset
 * the game.
 */
#include "frameworks/appshell/saves/VarnelSaveData.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {
namespace {

using Saves = SaveGame<VarnelSaveData>;

/// `count` after `amount` more, kept within the most that the record holds either way. Spending is not stopped at
/// none: the callers check the count first.
int CountAfter(int count, int amount) {
    // The sum is made in 64 bits, since two large ints could overflow before the clamp sees them.
    // A count of 999,999,990 with 25 more gives 1,000,000,000; a count of 3 with -5 gives -2.
    constexpr std::int64_t kMost = VarnelSaveData::kMostCount;
    return static_cast<int>(std::clamp(std::int64_t{count} + amount, -kMost, kMost));
}

// Looks a key up without adding it, as `[]` on a map would. That matters for `HotspotChoices`,
// where the mere presence of a key means that the hotspot is complete.
template <class Table, class Key>
auto ValueOr(const Table& table, const Key& key, typename Table::mapped_type fallback) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : fallback;
}

// A hook may be unset, so callers test it before the call and choose their own fallback.
const AppHooks& Hooks() { return App::Of(VarnelSaveData::kApp).hooks(); }

}  // namespace

void VarnelSaveData::Describe(engine::Type<VarnelSaveData>& type) {
    // Only the lists are described, not the tables: a new table needs two lists here and an entry
    // in `KeyedTables`, or its content is not saved. The quoted names are the keys in the file, so
    // changing one cuts off the values of existing saves.
    type.Field("m_storyBeatIds", &VarnelSaveData::m_storyBeatIds)
        .Field("m_storyBeatStatus", &VarnelSaveData::m_storyBeatStatus)
        .Field("m_hotspotIds", &VarnelSaveData::m_hotspotIds)
        .Field("m_hotspotChoices", &VarnelSaveData::m_hotspotChoices)
        .Field("m_seenHotspotIds", &VarnelSaveData::m_seenHotspotIds)
        .Field("m_hasSeenHotspot", &VarnelSaveData::m_hasSeenHotspot)
        .Field("m_boosterTypes", &VarnelSaveData::m_boosterTypes)
        .Field("m_boosterAmt", &VarnelSaveData::m_boosterAmt)
        .Field("m_tutorials", &VarnelSaveData::m_tutorials)
        .Field("m_tutorialCompletion", &VarnelSaveData::m_tutorialCompletion)
        .Field("m_locations", &VarnelSaveData::m_locations)
        .Field("m_locationCompletion", &VarnelSaveData::m_locationCompletion)
        .Field("m_match3Level", &VarnelSaveData::m_match3Level)
        .Field("LocationProgression", &VarnelSaveData::LocationProgression)
        .Field("Location", &VarnelSaveData::Location)
        .Field("m_version", &VarnelSaveData::m_version)
        .Field("BgmEnabled", &VarnelSaveData::BgmEnabled)
        .Field("BgmVolume", &VarnelSaveData::BgmVolume)
        .Field("SoundEnabled", &VarnelSaveData::SoundEnabled)
        .Field("SoundVolume", &VarnelSaveData::SoundVolume)
        .Field("m_coins", &VarnelSaveData::m_coins)
        .Field("m_spells", &VarnelSaveData::m_spells);
}

// Takes no record: a setter called on a separate copy also starts this save, without handing that
// copy over.
void VarnelWriteSaveDataToDisk::WriteData() { Saves::Save(); }

void VarnelSaveData::SetHotspotChoice(const std::string& hotspotId, int choiceIdx) {
    // Stored before the check below, which counts a hotspot as complete once it has an entry,
    // whatever the choice: choice 0 counts too.
    HotspotChoices[hotspotId] = choiceIdx;
    // Looks at the player's current location, not at the one that the hotspot belongs to. The
    // write below then covers both the choice and the completion.
    if (!IsLocationComplete(Location) && GetIncompleteHotspotsForLocation(Location).empty()) {
        LocationCompletionStatus[Location] = true;
    }
    VarnelWriteSaveDataToDisk::WriteData();
}

int VarnelSaveData::GetHotspotChoice(const std::string& hotspotId) const {
    // 0 stands both for the first choice and for none made; `IsHotspotComplete` tells them apart.
    return ValueOr(HotspotChoices, hotspotId, 0);
}
bool VarnelSaveData::IsHotspotSeen(const std::string& hotspotId) const {
    return ValueOr(HasSeenHotspot, hotspotId, false);
}
bool VarnelSaveData::HasSeenStory(const std::string& id) const { return ValueOr(StoryBeatCompletion, id, false); }

void VarnelSaveData::SetStorySeen(const std::string& id, bool seen) {
    StoryBeatCompletion[id] = seen;
    VarnelWriteSaveDataToDisk::WriteData();
}

bool VarnelSaveData::IsLocationComplete(int location) const {
    return ValueOr(LocationCompletionStatus, location, false);
}

void VarnelSaveData::SetLocationComplete(int location, bool complete) {
    // Completion can be taken back with false, but the next `SetHotspotChoice` in that location
    // sets it again if no active hotspot is open there.
    LocationCompletionStatus[location] = complete;
    VarnelWriteSaveDataToDisk::WriteData();
}

void VarnelSaveData::SetLocation(int location) {
    const auto& name = Hooks().locationName;
    Debug::Log("set location: " + (name ? engine::Strings::Excerpt(name(location)) : std::to_string(location)));
    Location = location;
    VarnelWriteSaveDataToDisk::WriteData();
}

bool VarnelSaveData::IsTutorialComplete(const std::string& tutorial) const {
    return ValueOr(TutorialCompletionStatus, tutorial, false);
}

int VarnelSaveData::GetBoosterAmount(int booster) const { return ValueOr(Boosters, booster, 0); }

int VarnelSaveData::AddBooster(int booster, int amount) {
    // Held by reference, so the new stock lands in the table as well as in the result. Nothing is
    // written here, unlike for coins and spells.
    int& stock = Boosters[booster];
    return stock = CountAfter(stock, amount);
}

void VarnelSaveData::SetCoins(int coins) {
    m_coins = CountAfter(coins, 0);
    VarnelWriteSaveDataToDisk::WriteData();
}

// The sum is clamped before it is passed on, as a plain `m_coins + amount` could overflow before
// `SetCoins` limits it.
void VarnelSaveData::AddCoins(int amount) { SetCoins(CountAfter(m_coins, amount)); }

void VarnelSaveData::SetSpells(int spells) {
    m_spells = CountAfter(spells, 0);
    VarnelWriteSaveDataToDisk::WriteData();
}

void VarnelSaveData::AddSpells(int amount) { SetSpells(CountAfter(m_spells, amount)); }

// Level 90 stays 90, while 91 becomes 40. There is no lower limit here, and no write.
void VarnelSaveData::SetMatch3Level(int level) { m_match3Level = level > kLastLevel ? kReplayLevel : level; }

bool VarnelSaveData::HasUnlockedOverlook() const {
    // Before `::` the language looks only for namespaces and types, so `Location::kCount` means
    // the namespace although the record has an int member `Location`.
    for (int location = 0; location < Location::kCount; ++location) {
        // The overlook is left out, or it would have to be complete before it could unlock. The
        // other eight must all be.
        if (location != Location::OVERLOOK && !IsLocationComplete(location)) return false;
    }
    return true;
}

std::vector<std::string> VarnelSaveData::ActiveHotspots(int location) const {
    const AppHooks& hooks = Hooks();
    if (!hooks.hotspotIdsForLocation) return {};
    std::vector<std::string> active = hooks.hotspotIdsForLocation(location).value_or(std::vector<std::string>());
    // Without an `isTaskActive` hook no hotspot counts as active, so the result is empty.
    std::erase_if(active, [&](const std::string& id) { return !hooks.isTaskActive || !hooks.isTaskActive(id); });
    return active;
}

std::vector<std::string> VarnelSaveData::GetIncompleteHotspotsForLocation(int location) const {
    std::vector<std::string> open = ActiveHotspots(location);
    std::erase_if(open, [&](const std::string& id) { return IsHotspotComplete(id); });
    return open;
}

std::vector<std::string> VarnelSaveData::GetNewHotspotsForLocation(int location) const {
    const AppHooks& hooks = Hooks();
    std::vector<std::string> fresh = GetIncompleteHotspotsForLocation(location);
    std::erase_if(fresh, [&](const std::string& id) {
        // Here an unset hook lets every hotspot through, the opposite of `isTaskActive` above.
        const bool unlockable = !hooks.isHotspotUnlockable || hooks.isHotspotUnlockable(id);
        return !unlockable || IsHotspotSeen(id);
    });
    return fresh;
}

void VarnelSaveData::ClearData(bool writeSave) {
    const std::string version = m_version;
    // The lists are left alone: `OnBeforeSerialize` refills them from the emptied tables.
    HotspotChoices.clear();
    HasSeenHotspot.clear();
    StoryBeatCompletion.clear();
    Boosters.clear();
    TutorialCompletionStatus.clear();
    LocationCompletionStatus.clear();
    m_match3Level = kFirstLevel;
    LocationProgression = 0;
    Location = Location::NONE;
    BgmEnabled = SoundEnabled = true;
    BgmVolume = SoundVolume = 1;
    m_coins = 0;
    m_spells = STARTING_STARS;
    m_version = version;
    if (writeSave) VarnelWriteSaveDataToDisk::WriteData();
}

template <class Self>
auto VarnelSaveData::KeyedTables(Self& self) {
    // Passed to saving, loading and the length check alike, so the three cover the same tables.
    // The return type is deduced, so this body must stand before its first use below.
    return std::tuple{Keyed("m_storyBeatIds", self.m_storyBeatIds, self.m_storyBeatStatus, self.StoryBeatCompletion),
                      Keyed("m_hotspotIds", self.m_hotspotIds, self.m_hotspotChoices, self.HotspotChoices),
                      Keyed("m_seenHotspotIds", self.m_seenHotspotIds, self.m_hasSeenHotspot, self.HasSeenHotspot),
                      Keyed("m_boosterTypes", self.m_boosterTypes, self.m_boosterAmt, self.Boosters),
                      Keyed("m_tutorials", self.m_tutorials, self.m_tutorialCompletion, self.TutorialCompletionStatus),
                      Keyed("m_locations", self.m_locations, self.m_locationCompletion, self.LocationCompletionStatus)};
}

std::string VarnelSaveData::Beyond() const {
    if (Location < Location::NONE || Location >= Location::kCount) return "location " + std::to_string(Location);
    // Unlike `Location`, which ends at 8, the progression may equal `kCount`: 9 is accepted and 10
    // is refused.
    if (LocationProgression < 0 || LocationProgression > Location::kCount)
        return "location progression " + std::to_string(LocationProgression);
    if (m_match3Level < kFirstLevel)
        return fmt::format("match-3 level {}, and levels count from {}", m_match3Level, kFirstLevel);
    if (std::string boosters = OtherBoosters(); !boosters.empty()) return boosters;
    // Negative counts are accepted down to the limit, because `CountAfter` lets spending go below
    // none.
    const auto outside = [](int count) { return count < -kMostCount || count > kMostCount; };
    for (const auto& [what, count] : {std::pair{"coins", m_coins}, {"spells", m_spells}}) {
        if (outside(count))
            return fmt::format("{} {}, where a count runs from -{} to {}", count, what, kMostCount, kMostCount);
    }
    for (const auto& [kind, stock] : Boosters) {
        if (outside(stock))
            return fmt::format("a stock of {} of booster {}, where a count runs from -{} to {}", stock, kind,
                               kMostCount, kMostCount);
    }
    return LongerThanAnyContent(KeyedTables(*this));
}

std::string VarnelSaveData::OtherBoosters() const {
    // The file's list is the keys of the booster table, so it names each kind once.
    if (m_boosterTypes.size() > static_cast<std::size_t>(kBoosterKinds))
        return fmt::format("m_boosterTypes holds {} kinds, where the board has {}", m_boosterTypes.size(),
                           kBoosterKinds);
    for (const int kind : m_boosterTypes) {
        if (kind < 0 || kind >= kBoosterKinds)
            return fmt::format("m_boosterTypes holds kind {}, where the board's run from 0 to {}", kind,
                               kBoosterKinds - 1);
        // Counting anew for each entry is cheap, as the size check above leaves at most four. A
        // list of 0, 2, 2 is refused for kind 2.
        if (std::ranges::count(m_boosterTypes, kind) > 1)
            return fmt::format("m_boosterTypes holds kind {} twice", kind);
    }
    return {};
}

void VarnelSaveData::CopyFrom(const VarnelSaveData& other) {
    m_version = other.m_version;
    HotspotChoices = other.HotspotChoices;
    HasSeenHotspot = other.HasSeenHotspot;
    StoryBeatCompletion = other.StoryBeatCompletion;
    // Goes through the setter so that a stored 91 arrives as 40.
    SetMatch3Level(other.m_match3Level);
    // Assigned directly, as are the coins: `SetSpells` would write the file with the record half
    // copied. Tables are copied but not lists, so `other` must have had its `OnAfterDeserialize`
    // run.
    m_spells = other.m_spells;
    LocationProgression = other.LocationProgression;
    Location = other.Location;
    BgmEnabled = other.BgmEnabled;
    SoundEnabled = other.SoundEnabled;
    BgmVolume = other.BgmVolume;
    SoundVolume = other.SoundVolume;
    TutorialCompletionStatus = other.TutorialCompletionStatus;
    LocationCompletionStatus = other.LocationCompletionStatus;
    m_coins = other.m_coins;
    Boosters = other.Boosters;
    VarnelWriteSaveDataToDisk::WriteData();
}

void VarnelSaveData::OnBeforeSerialize() { WriteLists(KeyedTables(*this)); }

void VarnelSaveData::OnAfterDeserialize() { ReadLists(KeyedTables(*this)); }

void VarnelLoadSaveDataFromDisk::GetSave() { Saves::Load(); }

void VarnelWriteSaveDataOnApplicationQuit::OnCreate() {
    // A copy goes alone, and leaves the other components of its object be.
    if (instance() && instance() != this) return engine::DestroyNow(*this);
    BecomeInstance();
    engine::Scenes::KeepAcrossLoads(object());
}

void VarnelWriteSaveDataOnApplicationQuit::OnApplicationPause(bool paused) {
    if (paused) Write();
}

void VarnelWriteSaveDataOnApplicationQuit::Write() {
    // A copy destroyed in `OnCreate` fails the first test, so its `OnDestroy` writes nothing. The
    // second keeps a quit before the load from starting a save.
    if (instance() == this && Saves::IsLoaded()) VarnelWriteSaveDataToDisk::WriteData();
}

void ResetSaveData::Describe(engine::Type<ResetSaveData>& type) {
    type.Base<ShellComponent>().Method("ResetDataOnClick", &ResetSaveData::ResetDataOnClick);
}

void ResetSaveData::ResetDataOnClick() {
    VarnelSaveData& save = Saves::SaveData();
    save.ClearData(true);
    const AppHooks& hooks = Shell().hooks();
    // Must follow `ClearData`, which sets the progression to 0; before it, the hook would be asked
    // for the old game's location. `ClearData` wrote the file with `NONE`, so the write below is
    // what stores this location.
    save.Location = hooks.locationAt ? hooks.locationAt(save.LocationProgression) : Location::NONE;
    VarnelWriteSaveDataToDisk::WriteData();
}

}  // namespace Quillstep
