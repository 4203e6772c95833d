/*
 * Parses the config into lists of minigames, characters, boards and achievements, then narrows
 * them to what the running version offers. The settings own these lists, and the settings, version
 * manager and data manager live together in one per-launch holder. Settings must be created before
 * the version manager, because setting up a version filters their lists and copies the resulting
 * sizes into the global state. Later lookups read the narrowed lists.
 */
#include "games/party/core/GameData.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "platform/core/Object.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace QEL {
namespace {

using Pavo::Common::GetInt;
using Pavo::Common::GetString;

struct Singletons {
    std::unique_ptr<Settings> settings;
    std::unique_ptr<VersionManager> versions;
    std::unique_ptr<DataManager> data;
    // Kept beside the managers, so the number outlives `VersionManager::Free` and can be read by
    // `ValidateVersion` without an instance.
    int version = 0;
};
engine::PerLaunch<Singletons> s_singletons;

// `Record` must be constructible from one JSON element. A missing or non-array list is logged and
// gives an empty result, so the other lists still load.
template <class Record>
std::vector<Record> ReadList(const engine::Json& config, std::string_view key) {
    std::vector<Record> records;
    const engine::Json& list = config[key];
    if (!list.IsArray()) {
        Pavo::AppLog::Error("The config file has no list \"" + std::string(key) + "\"");
        return records;
    }
    for (const engine::Json& element : list.items()) records.emplace_back(element);
    return records;
}

// Erases in place for good: going to a higher version later does not bring records back, which
// takes a new `Settings`.
template <class Record>
void KeepAvailable(std::vector<Record>& records) {
    std::erase_if(records, [](const Record& record) { return !VersionManager::ValidateVersion(record.version); });
}

// Filters a copy, so the stored list stays as it was and the result follows the version running at
// the time of the call.
template <class Record>
std::vector<Record> Available(const std::vector<Record>& records) {
    std::vector<Record> available = records;
    KeepAvailable(available);
    return available;
}

// Indexes count from 0. With 3 records, 2 gives the last one, while -1 and 3 are logged and give
// null.
template <class Record>
const Record* AtIndex(const std::vector<Record>& records, int index, std::string_view kind) {
    if (index >= 0 && index < static_cast<int>(records.size())) return &records[static_cast<std::size_t>(index)];
    Pavo::AppLog::Error("[GameData] " + std::string(kind) +
                        " index not found in config data: " + std::to_string(index));
    return nullptr;
}

}  // namespace

DataMinigame::DataMinigame(const engine::Json& data)
    : id(GetInt(data, "id")),
      order(GetInt(data, "order")),
      name(GetString(data, "name")),
      analyticsId(GetString(data, "analyticsId")),
      version(GetString(data, "version")) {}

DataCharacter::DataCharacter(const engine::Json& data)
    : name(GetString(data, "name")),
      price(GetInt(data, "gems")),
      numOrder(GetInt(data, "order")),
      version(GetString(data, "version")),
      sizeIndex(GetInt(data, "size")),
      scale(GetInt(data, "scale")) {}

DataBoard::DataBoard(const engine::Json& data)
    : sceneId(GetString(data, "sceneId")),
      bundleId(GetString(data, "bundleId")),
      analyticsId(GetString(data, "analyticsId")),
      version(GetString(data, "version")),
      order(GetInt(data, "order")),
      id(GetInt(data, "id")) {}

DataAchievements::DataAchievements(const engine::Json& data)
    : value(GetInt(data, "v")), version(GetString(data, "version")) {}

// The lists start out unfiltered; `SetupGameVersion` narrows them afterwards.
GameData::GameData(const engine::Json& config)
    : dataMinigames(ReadList<DataMinigame>(config, "minigames")),
      dataCharacters(ReadList<DataCharacter>(config, "characters")),
      dataBoards(ReadList<DataBoard>(config, "boards")),
      dataAchievements(ReadList<DataAchievements>(config, "achievements")) {}

void GameData::SetupGameVersion(int /*version: the filter follows the running edition*/) {
    KeepAvailable(dataMinigames);
    KeepAvailable(dataCharacters);
    KeepAvailable(dataBoards);
    KeepAvailable(dataAchievements);
}

// Searches by the record's `id`, not its position, and the first match wins. The pointer leads
// into the stored list, so do not keep it across `SetupGameVersion` or `Free`.
const DataMinigame* GameData::GetMinigameData(int id) const {
    for (const DataMinigame& minigame : dataMinigames) {
        if (minigame.id == id) return &minigame;
    }
    Pavo::AppLog::Error("Minigame of id '" + std::to_string(id) + "' not found on the config file.");
    return nullptr;
}

// Takes a position from 0, unlike `boardSelected`, which counts from 1.
const DataBoard* GameData::GetBoardData(int index) const { return AtIndex(dataBoards, index, "Board"); }

const DataCharacter* GameData::GetCharacterData(int index) const { return AtIndex(dataCharacters, index, "Character"); }

std::vector<int> GameData::GetAvailableMinigameIds() const {
    std::vector<int> ids;
    for (const DataMinigame& minigame : Available(dataMinigames)) ids.push_back(minigame.id);
    return ids;
}

std::vector<std::string> GameData::GetAvailableCharacterNames() const {
    std::vector<std::string> names;
    for (const DataCharacter& character : Available(dataCharacters)) names.push_back(character.name);
    return names;
}

// Returns copies that the caller may sort or change without touching the stored list.
std::vector<DataMinigame> GameData::GetAvailableMinigamesData() const { return Available(dataMinigames); }

std::vector<DataBoard> GameData::GetAvailableBoardsData() const { return Available(dataBoards); }

void GameData::Free() {
    dataMinigames.clear();
    dataCharacters.clear();
    dataBoards.clear();
    dataAchievements.clear();
}

Settings& Settings::Create(const engine::Json& config) {
    // The old settings go before the new ones are built, so references taken from them end here,
    // and `Settings::instance` throws if called during construction.
    s_singletons->settings.reset();
    return *(s_singletons->settings = std::make_unique<Settings>(config));
}

Settings& Settings::Create() { return Create(Pavo::AppResources::GetJSONData("config")); }

Settings::Settings(const engine::Json& config) {
    const engine::Json& settings = config["settings"];
    // Building the settings also changes the application's limit on the time step.
    Pavo::SApplication::SetMaxDeltaTime(Pavo::Common::GetFloat(settings, "MAX_DELTA_TIME"));
    zuviId = GetString(settings, "ZUVI_ID", "");
    data = std::make_unique<GameData>(config);
}

bool Settings::Exists() { return s_singletons.Exists() && s_singletons->settings != nullptr; }

// Throws when no settings exist, unlike the other two managers' `instance`, which return null.
// Callers that can run earlier should ask `Exists` first.
Settings* Settings::instance() {
    if (!Exists()) throw engine::AbsentObject("the party game's settings");
    return s_singletons->settings.get();
}

GameData& Settings::gameData() { return *instance()->data; }

// Does nothing when there are no settings, so a repeated call is harmless.
void Settings::Free() {
    if (!Exists()) return;
    s_singletons->settings->data->Free();
    s_singletons->settings.reset();
}

VersionManager& VersionManager::Create(int versionId) {
    s_singletons->versions.reset();
    return *(s_singletons->versions = std::make_unique<VersionManager>(versionId));
}

VersionManager* VersionManager::instance() { return s_singletons->versions.get(); }

int VersionManager::VERSION() { return s_singletons->version; }

VersionManager::VersionManager(int versionId) { SetupVersion(versionId); }

void VersionManager::SetupVersion(int version) {
    // Must be set before the lists are filtered, because `ValidateVersion` compares each record
    // with this stored number.
    s_singletons->version = version;
    GameData& data = Settings::gameData();
    data.SetupGameVersion(version);
    GlobalState& global = Global::Shared();
    // Counted after the filter, so the totals cover available records and not everything in the
    // config.
    global.TOTAL_CHARACTERS = static_cast<int>(data.characters().size());
    global.TOTAL_MINIGAMES = static_cast<int>(data.minigames().size());
    global.TOTAL_PARTYBOARDS = static_cast<int>(data.boards().size());
    // Matches the exact version, so any version other than these two gets an empty suffix.
    m_clipId = version == FOURTH_VERSION ? "_Mossfolk" : version == FIFTH_VERSION ? "_Rvj" : "";
    Pavo::AppLog::Info(std::string("Setup version - ") + (version == FOURTH_VERSION  ? "Fourth Launch"
                                                          : version == FIFTH_VERSION ? "Fifth Launch"
                                                                                     : "Default Launch"));
}

// Decides whether a record belongs to the running version. No version means available everywhere,
// a known name sets a minimum, and an unknown name is logged and refused. A "FOURTH" record, for
// example, stays for `FOURTH_VERSION` and anything higher.
bool VersionManager::ValidateVersion(std::string_view strVersion) {
    const int running = VERSION();
    if (strVersion.empty()) return true;
    // The first three launches came out together.
    if (strVersion == "FIRST" || strVersion == "SECOND" || strVersion == "THIRD") return running >= THIRD_VERSION;
    if (strVersion == "FOURTH") return running >= FOURTH_VERSION;
    if (strVersion == "FIFTH") return running >= FIFTH_VERSION;
    Pavo::AppLog::Warn("VersionManager::ValidateVersion() - Unknown version: " + engine::Strings::Excerpt(strVersion));
    return false;
}

void VersionManager::Free() {
    if (s_singletons.Exists()) s_singletons->versions.reset();
}

// The new manager is built before the assignment destroys the previous one, the reverse of the
// order in `Settings::Create`.
DataManager& DataManager::Create() { return *(s_singletons->data = std::make_unique<DataManager>()); }

DataManager* DataManager::instance() { return s_singletons->data.get(); }

void DataManager::Free() {
    if (s_singletons.Exists()) s_singletons->data.reset();
}

}  // namespace QEL
