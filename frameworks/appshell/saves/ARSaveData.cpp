/*
 * Holds a record of progress as keyed tables in memory and turns them into parallel key and value
 * lists, and back, around a write or a read. The getters and setters work on the tables alone.
 * OnBeforeSerialize refills the lists from the tables, and OnAfterDeserialize rebuilds the tables
 * from the lists, so it must run before the tables of a loaded record are used. Asking for an
 * unlock state can add an entry, while asking for a score, a seen mark or a tutorial count changes
 * nothing.
 */
#include "frameworks/appshell/saves/ARSaveData.h"

#include "frameworks/appshell/saves/KeyedTable.h"

namespace Quillstep {
namespace {

// A missing key is inserted with the fallback, so a mere lookup can lengthen the table, and the
// getters built on this can't be const.
template <class Table>
auto StoredOr(Table& table, const std::string& key, typename Table::mapped_type fallback) {
    const auto found = table.find(key);
    if (found != table.end()) return found->second;
    return table[key] = fallback;
}

// Leaves the table untouched, which lets the const getters use it.
template <class Table>
auto ValueOr(const Table& table, const std::string& key, typename Table::mapped_type fallback) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : fallback;
}

// Scene "Intro" with state 2 gives "Intro_2". That count sits in the same table as the one under
// plain "Intro", but neither is derived from the other.
std::string TutorialKey(const std::string& scene, int state) { return scene + "_" + std::to_string(state); }

}  // namespace

// Registers the lists and not the tables, so a change to a table reaches the lists that are saved
// only through OnBeforeSerialize.
void ARSaveData::Describe(engine::Type<ARSaveData>& type) {
    type.Field("m_unlockedPackagesKeys", &ARSaveData::m_unlockedPackagesKeys)
        .Field("m_unlockedPackagesValues", &ARSaveData::m_unlockedPackagesValues)
        .Field("m_unlockedAssetsKeys", &ARSaveData::m_unlockedAssetsKeys)
        .Field("m_unlockedAssetsValues", &ARSaveData::m_unlockedAssetsValues)
        .Field("m_HighScoresKeys", &ARSaveData::m_HighScoresKeys)
        .Field("m_HighScoresValues", &ARSaveData::m_HighScoresValues)
        .Field("m_seenAssetsKeys", &ARSaveData::m_seenAssetsKeys)
        .Field("m_seenAssetsValues", &ARSaveData::m_seenAssetsValues)
        .Field("m_tutorialCountKeys", &ARSaveData::m_tutorialCountKeys)
        .Field("m_tutorialCountValues", &ARSaveData::m_tutorialCountValues)
        .Field("m_version", &ARSaveData::m_version)
        .Field("m_isAudioMuted", &ARSaveData::m_isAudioMuted);
}

PackageUnlockStates ARSaveData::GetIsPackageUnlocked(const std::string& packageName) {
    return StoredOr(m_unlockedPackages, packageName, PackageUnlockStates::LOCKED);
}

PackageUnlockStates ARSaveData::SetIsPackageUnlocked(const std::string& packageName, PackageUnlockStates value) {
    return m_unlockedPackages[packageName] = value;
}

ItemUnlockStates ARSaveData::GetUnlockState(const std::string& guid) {
    return StoredOr(m_unlockedAssets, guid, ItemUnlockStates::LOCKED);
}

ItemUnlockStates ARSaveData::SetUnlockState(const std::string& guid, ItemUnlockStates value) {
    return m_unlockedAssets[guid] = value;
}

int ARSaveData::GetHighScore(const std::string& guid) const { return ValueOr(m_HighScores, guid, 0); }

int ARSaveData::SetHighScore(const std::string& guid, int value) {
    const auto found = m_HighScores.find(guid);
    // With 50 stored, a value of 30 leaves 50 in place, yet 30 is returned. A first score is
    // stored even when it is 0 or negative.
    if (found == m_HighScores.end() || value > found->second) m_HighScores[guid] = value;
    return value;
}

bool ARSaveData::GetAssetSeen(const std::string& guid) const { return ValueOr(m_seenAssets, guid, false); }

int ARSaveData::GetNumTimesWatched(const std::string& scene) const { return ValueOr(m_tutorialCounts, scene, 0); }

int ARSaveData::GetNumTimesWatched(const std::string& scene, int state) const {
    return ValueOr(m_tutorialCounts, TutorialKey(scene, state), 0);
}

int ARSaveData::SetNumTimesWatched(int value, const std::string& scene) { return m_tutorialCounts[scene] = value; }

int ARSaveData::SetNumTimesWatched(int value, const std::string& scene, int state) {
    return m_tutorialCounts[TutorialKey(scene, state)] = value;
}

void ARSaveData::Reset() {
    // Set aside because the assignment that follows replaces every field, the lists included.
    const bool showAlternates = m_showAlternateImages;
    *this = ARSaveData();
    m_showAlternateImages = showAlternates;
}

template <class Self>
auto ARSaveData::KeyedTables(Self& self) {
    // The entries refer to the record's own members, so the tuple must not outlive the record.
    return std::tuple{
        Keyed("m_unlockedPackagesKeys", self.m_unlockedPackagesKeys, self.m_unlockedPackagesValues,
              self.m_unlockedPackages),
        Keyed("m_unlockedAssetsKeys", self.m_unlockedAssetsKeys, self.m_unlockedAssetsValues, self.m_unlockedAssets),
        Keyed("m_HighScoresKeys", self.m_HighScoresKeys, self.m_HighScoresValues, self.m_HighScores),
        Keyed("m_seenAssetsKeys", self.m_seenAssetsKeys, self.m_seenAssetsValues, self.m_seenAssets),
        Keyed("m_tutorialCountKeys", self.m_tutorialCountKeys, self.m_tutorialCountValues, self.m_tutorialCounts)};
}

// Measures the key lists and not the tables, so entries added since the lists were last filled
// don't count.
std::string ARSaveData::Beyond() const { return LongerThanAnyContent(KeyedTables(*this)); }

// Leaves the lists alone; OnBeforeSerialize refills them from the copied tables.
void ARSaveData::CopyFrom(const ARSaveData& other) {
    m_version = other.m_version;
    m_isAudioMuted = other.m_isAudioMuted;
    m_showAlternateImages = other.m_showAlternateImages;
    m_HighScores = other.m_HighScores;
    m_tutorialCounts = other.m_tutorialCounts;
    m_unlockedPackages = other.m_unlockedPackages;
    m_unlockedAssets = other.m_unlockedAssets;
    m_seenAssets = other.m_seenAssets;
}

void ARSaveData::OnBeforeSerialize() { WriteLists(KeyedTables(*this)); }

void ARSaveData::OnAfterDeserialize() {
    ReadLists(KeyedTables(*this));
    // Overrides the flag that was read: a "0.1.0" record with the flag false still ends up muted.
    if (m_version == kMutedVersion) m_isAudioMuted = true;
}

}  // namespace Quillstep
