/*
 * Implements two progress records that share one scheme: tables in memory serve the getters and
 * setters, and parallel lists stand in for them when the record is written or read.
 * OnBeforeSerialize fills the lists from the tables, and OnAfterDeserialize rebuilds the tables
 * from the lists. Several kinds of entry share a table and are told apart only by how their keys
 * are built, so the key helpers must stay in step between getter and setter, and with saves
 * already written.
 */
#include "frameworks/appshell/saves/FerritSaveData.h"

#include "frameworks/appshell/saves/KeyedTable.h"

namespace Quillstep {
namespace {

// Keeps how-to-play marks apart from other ids in the flag table: screen "Intro" is stored under
// "HTP-Intro".
constexpr const char* kHowToPlay = "HTP-";
// Costumes and worn props share the properties table. A place called "costume" would give the same
// key as the costume itself, so that name is taken.
constexpr const char* kCostume = "_costume";

// Hands back a copy and never inserts, so asking for an unknown key leaves nothing behind to be
// saved.
template <class Table>
auto ValueOr(const Table& table, const std::string& key, typename Table::mapped_type fallback) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : fallback;
}

/// The seen mark of a how-to-play screen is its new-flag turned false.
bool HasSeen(const engine::OrderedMap<std::string, bool>& flags, const std::string& htpName) {
    const auto found = flags.find(kHowToPlay + htpName);
    // A missing flag counts as not seen, in line with GetNewFlag, which calls a missing id new.
    return found != flags.end() && !found->second;
}

}  // namespace

// The tables are not registered themselves; their lists are, under the names that the file uses.
void FerritSaveData::Describe(engine::Type<FerritSaveData>& type) {
    type.Field("m_newFlagKeys", &FerritSaveData::m_newFlagKeys)
        .Field("m_newFlagValues", &FerritSaveData::m_newFlagValues)
        .Field("m_propertiesKeys", &FerritSaveData::m_propertiesKeys)
        .Field("m_propertiesValues", &FerritSaveData::m_propertiesValues)
        .Field("m_version", &FerritSaveData::m_version)
        .Field("m_isAudioMuted", &FerritSaveData::m_isAudioMuted);
}

// Empties the tables but not the lists, which keep their old entries until OnBeforeSerialize
// refills them.
void FerritSaveData::Reset() {
    m_version = kVersion;
    m_isAudioMuted = false;
    ResetNewFlags();
    ResetProperties();
}

bool FerritSaveData::GetNewFlag(const std::string& flagId) const { return ValueOr(m_newFlags, flagId, true); }
bool FerritSaveData::GetHTPSeen(const std::string& htpName) const { return HasSeen(m_newFlags, htpName); }
void FerritSaveData::SetHTPSeen(const std::string& htpName) { m_newFlags[kHowToPlay + htpName] = false; }

// An unknown id gives an empty text, which a caller can't tell from a stored empty one.
std::string FerritSaveData::GetProperty(const std::string& propId) const {
    return ValueOr(m_properties, propId, std::string());
}

std::string FerritSaveData::GetCharacterCostume(const std::string& characterName) const {
    return GetProperty(characterName + kCostume);
}

void FerritSaveData::SetCharacterCostume(const std::string& characterName, const std::string& costumeName) {
    SetProperty(characterName + kCostume, costumeName);
}

// "Fox" and "hat" give "Fox_hat". The getter and the setter both build their key here, so they
// can't drift apart.
std::string FerritSaveData::CreateWearableString(const std::string& characterName, const std::string& propLocation) {
    return characterName + "_" + propLocation;
}

std::string FerritSaveData::GetCharacterWearable(const std::string& characterName,
                                                 const std::string& propLocation) const {
    return GetProperty(CreateWearableString(characterName, propLocation));
}

// The prop comes before the place, and both are strings, so swapped arguments still compile. Each
// place holds one prop: a second one for "hat" replaces the first.
void FerritSaveData::SetCharacterWearable(const std::string& characterName, const std::string& propName,
                                          const std::string& propLocation) {
    SetProperty(CreateWearableString(characterName, propLocation), propName);
}

// Returns auto, so this definition has to stay ahead of the methods that call it. A new table
// belongs in this list, or it is neither written, read nor checked for length.
template <class Self>
auto FerritSaveData::KeyedTables(Self& self) {
    return std::tuple{Keyed("m_newFlagKeys", self.m_newFlagKeys, self.m_newFlagValues, self.m_newFlags),
                      Keyed("m_propertiesKeys", self.m_propertiesKeys, self.m_propertiesValues, self.m_properties)};
}

// Gives the first oversized table only: 5000 flag keys yield "m_newFlagKeys holds 5000", whatever
// the properties hold.
std::string FerritSaveData::Beyond() const { return LongerThanAnyContent(KeyedTables(*this)); }

// A new field has to be added here by hand, or copies silently keep their own value for it.
void FerritSaveData::CopyFrom(const FerritSaveData& other) {
    m_version = other.m_version;
    m_isAudioMuted = other.m_isAudioMuted;
    m_newFlags = other.m_newFlags;
    m_properties = other.m_properties;
}

void FerritSaveData::OnBeforeSerialize() { WriteLists(KeyedTables(*this)); }

void FerritSaveData::OnAfterDeserialize() { ReadLists(KeyedTables(*this)); }

void DronkleSaveData::Describe(engine::Type<DronkleSaveData>& type) {
    type.Field("m_highScoresKeys", &DronkleSaveData::m_highScoresKeys)
        .Field("m_highScoresValues", &DronkleSaveData::m_highScoresValues)
        .Field("m_newFlagKeys", &DronkleSaveData::m_newFlagKeys)
        .Field("m_newFlagValues", &DronkleSaveData::m_newFlagValues)
        .Field("m_version", &DronkleSaveData::m_version)
        .Field("m_isAudioMuted", &DronkleSaveData::m_isAudioMuted)
        .Field("m_playerCompletedIntro", &DronkleSaveData::m_playerCompletedIntro)
        .Field("m_djName", &DronkleSaveData::m_djName)
        .Field("m_djAvatarName", &DronkleSaveData::m_djAvatarName);
}

// Sets fields one by one, since assigning a fresh record would also clear m_djName and
// m_djAvatarName.
void DronkleSaveData::Reset() {
    m_isAudioMuted = false;
    m_playerCompletedIntro = false;
    m_version = kVersion;
    ResetHighScores();
    ResetNewFlags();
}

bool DronkleSaveData::GetNewFlag(const std::string& flagId) const { return ValueOr(m_newFlags, flagId, true); }
bool DronkleSaveData::GetHTPSeen(const std::string& htpName) const { return HasSeen(m_newFlags, htpName); }
// Stores false, the same mark that SetNewFlag would leave under the prefixed id, so ResetNewFlags
// makes every how-to-play screen unseen again.
void DronkleSaveData::SetHTPSeen(const std::string& htpName) { m_newFlags[kHowToPlay + htpName] = false; }

int DronkleSaveData::GetHighScore(const std::string& scoreId) const { return ValueOr(m_highScores, scoreId, 0); }

int DronkleSaveData::SetHighScore(const std::string& scoreId, int value) {
    const auto found = m_highScores.find(scoreId);
    // With 120 stored, 90 changes nothing. The first score for an id is kept whatever its size, so
    // a negative one is stored too.
    if (found == m_highScores.end() || value > found->second) m_highScores[scoreId] = value;
    return value;
}

template <class Self>
auto DronkleSaveData::KeyedTables(Self& self) {
    return std::tuple{Keyed("m_highScoresKeys", self.m_highScoresKeys, self.m_highScoresValues, self.m_highScores),
                      Keyed("m_newFlagKeys", self.m_newFlagKeys, self.m_newFlagValues, self.m_newFlags)};
}

std::string DronkleSaveData::Beyond() const { return LongerThanAnyContent(KeyedTables(*this)); }

void DronkleSaveData::CopyFrom(const DronkleSaveData& other) {
    m_version = other.m_version;
    m_isAudioMuted = other.m_isAudioMuted;
    m_highScores = other.m_highScores;
    m_newFlags = other.m_newFlags;
    m_playerCompletedIntro = other.m_playerCompletedIntro;
    m_djName = other.m_djName;
    m_djAvatarName = other.m_djAvatarName;
}

void DronkleSaveData::OnBeforeSerialize() { WriteLists(KeyedTables(*this)); }

// Discards whatever the tables held before, even when a list proves too long and its table stays
// empty.
void DronkleSaveData::OnAfterDeserialize() { ReadLists(KeyedTables(*this)); }

}  // namespace Quillstep
