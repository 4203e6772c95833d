/*
 * Keeps the player's progress, level by level, and the music option, and changes them in answer to
 * play. GameData's levels go into a shared list through UseGameData, and ProgressionSave builds,
 * extends and measures its own entries by that list. ProgressionManager is the way in for the rest
 * of the game: it fetches the record, changes it and writes it. When a map is loaded the manager
 * notes its level and listens for completed objectives, each of which may unlock an achievement of
 * that level. UseGameData has to come before Reset or Update for these to have levels to work
 * with.
 */
#include "games/herorunner/app/Progression.h"

#include "games/herorunner/gameplay/Objectives.h"
#include "games/herorunner/level/LevelManager.h"

#include "frameworks/vyk/save/SaveGame.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredRecords.h"

namespace Kestro {
namespace {

using AchievementName = ProgressionSave::AchievementName;

// Two lists in step: orders[i] belongs to ids[i], so they must be cleared and filled together.
struct Levels {
    std::vector<std::string> ids;
    std::vector<int> orders;
    bool given = false;  ///< The game's data has been handed over, with however many levels it holds.
};
// Filled by UseGameData and read by Reset, Beyond, Update and UnlockNextLevel.
engine::PerLaunch<Levels> gameLevels;

// Guards the cast to AchievementName in OnObjectiveCompleted. The -1 that OnCompleted passes for
// an objective without data fails here.
bool IsKnown(int achievement) { return achievement >= 0 && achievement <= 4; }

/// A record keeps the entries of levels that the content has since dropped, up to as many again as it has now.
constexpr std::size_t kTimesTheLevels = 2;
/// Far more level entries than any content has, for the checks over every sample.
constexpr int kOversizedLevels = 5000;

std::string SaveFileName(std::string_view kind) { return fmt::format("{}/{}", VYK::SaveGame::SAVE_FOLDER_NAME, kind); }
std::string KeptName(std::string_view kind) { return fmt::format("{}/{}", VYK::SaveGame::DAMAGED_FOLDER_NAME, kind); }

// Writes locked levels L0 to L4999 straight to the file, past the normal saving. Beyond reports
// such a record as long as the game has fewer than 2500 levels, since 5000 must exceed twice their
// number.
void WriteOversizedProgression() {
    ProgressionSave save;
    for (int level = 0; level < kOversizedLevels; ++level) save.levels.emplace_back(fmt::format("L{}", level), true);
    engine::SaveFile::WriteBytes(SaveFileName("ProgressionSave"), engine::AsBytes(engine::ToJson(save).Dump()));
}

}  // namespace

// The three heroes' achievements come with a JustUnlocked flag each; the canister and sorber ones
// have none, which the switches below have to respect.
void ProgressionSave::SavedLevel::Describe(engine::Type<SavedLevel>& type) {
    type.Field("levelName", &SavedLevel::levelName)
        .Field("torvelAchievement", &SavedLevel::torvelAchievement)
        .Field("torvelAchievementJustUnlocked", &SavedLevel::torvelAchievementJustUnlocked)
        .Field("kestroAchievement", &SavedLevel::kestroAchievement)
        .Field("kestroAchievementJustUnlocked", &SavedLevel::kestroAchievementJustUnlocked)
        .Field("nimbraAchievement", &SavedLevel::nimbraAchievement)
        .Field("nimbraAchievementJustUnlocked", &SavedLevel::nimbraAchievementJustUnlocked)
        .Field("canisterAchievement", &SavedLevel::canisterAchievement)
        .Field("zaptorSorberAchievement", &SavedLevel::zaptorSorberAchievement)
        .Field("newStateShownInSelector", &SavedLevel::newStateShownInSelector)
        .Field("isLocked", &SavedLevel::isLocked);
}

// A level created locked has its new state still to be shown once it opens. One created unlocked,
// as the tutorial is in Reset, counts as already shown.
ProgressionSave::SavedLevel::SavedLevel(std::string newLevelName, bool locked)
    : levelName(std::move(newLevelName)), newStateShownInSelector(!locked), isLocked(locked) {}

// Changes the entry in memory; ProgressionManager::UnlockAchievement does the writing.
void ProgressionSave::SavedLevel::UnlockAchievement(AchievementName achievement) {
    switch (achievement) {
        case AchievementName::Torvel: torvelAchievement = torvelAchievementJustUnlocked = true; break;
        case AchievementName::Kestro: kestroAchievement = kestroAchievementJustUnlocked = true; break;
        case AchievementName::Nimbra: nimbraAchievement = nimbraAchievementJustUnlocked = true; break;
        case AchievementName::Canister: canisterAchievement = true; break;
        case AchievementName::ZaptorSorber: zaptorSorberAchievement = true; break;
    }
}

void ProgressionSave::SavedLevel::SetUnlockAchievementSeen(AchievementName achievement) {
    switch (achievement) {
        case AchievementName::Torvel: torvelAchievementJustUnlocked = false; break;
        case AchievementName::Kestro: kestroAchievementJustUnlocked = false; break;
        case AchievementName::Nimbra: nimbraAchievementJustUnlocked = false; break;
        // The other two achievements have no flag to clear.
        default: break;
    }
}

bool ProgressionSave::SavedLevel::IsAchievementUnlocked(AchievementName achievement) const {
    switch (achievement) {
        case AchievementName::Torvel: return torvelAchievement;
        case AchievementName::Kestro: return kestroAchievement;
        case AchievementName::Nimbra: return nimbraAchievement;
        case AchievementName::Canister: return canisterAchievement;
        case AchievementName::ZaptorSorber: return zaptorSorberAchievement;
    }
    // Reached for a number that is none of the five values, which a cast from int could produce.
    return false;
}

// Exactly one, not at least one: counts of 0, 1, 2 and 3 give false, true, false and false, so the
// answer turns back to false with the second achievement.
bool ProgressionSave::SavedLevel::IsFirstAchievementUnlocked() const { return HeroAchievements() == 1; }
bool ProgressionSave::SavedLevel::AreAllAchievementUnlocked() const { return HeroAchievements() == 3; }

// Reads just the flag, so a hero's achievement that is still locked also counts as seen. Check
// IsAchievementUnlocked as well where the difference matters.
bool ProgressionSave::SavedLevel::IsAchievementUnlockSeen(AchievementName achievement) const {
    switch (achievement) {
        case AchievementName::Torvel: return !torvelAchievementJustUnlocked;
        case AchievementName::Kestro: return !kestroAchievementJustUnlocked;
        case AchievementName::Nimbra: return !nimbraAchievementJustUnlocked;
        default: return false;
    }
}

void ProgressionSave::Describe(engine::Type<ProgressionSave>& type) {
    type.Base<VYK::BaseSave>()
        .Field("lastLevelUnlocked", &ProgressionSave::lastLevelUnlocked)
        .Field("levels", &ProgressionSave::levels)
        .Field("zaptorzorberTutorialDone", &ProgressionSave::zaptorzorberTutorialDone)
        .Field("obstacleTutorialDone", &ProgressionSave::obstacleTutorialDone);
}

// Replaces the earlier list, so a second call does not double it. The save itself is untouched;
// Update adds what it lacks.
void ProgressionSave::UseGameData(const GameData& data) {
    gameLevels->ids.clear();
    gameLevels->orders.clear();
    // Set even if the data holds no levels, so that Beyond can tell an empty game from data that
    // has not arrived.
    gameLevels->given = true;
    for (const GameData::Level& level : data.Levels()) {
        gameLevels->ids.push_back(level.id);
        gameLevels->orders.push_back(level.levelOrderIndex);
    }
}

void ProgressionSave::Reset() {
    lastLevelUnlocked = 0;
    levels.clear();
    // Only the tutorial starts unlocked.
    for (const std::string& id : gameLevels->ids) levels.emplace_back(id, id != GameData::kTutorialId);
    Save();
}

std::string ProgressionSave::Beyond() const {
    // Before the game's data is handed over there is nothing to measure by. A game whose data holds no levels plays
    // none, and a save that lists any was not written for it.
    if (!gameLevels->given || levels.size() <= kTimesTheLevels * gameLevels->ids.size()) return {};
    // With 10 levels in the game, 20 entries pass and 21 are reported; an empty result means the
    // size is acceptable.
    return fmt::format("{} levels, where the game has {}", levels.size(), gameLevels->ids.size());
}

// Adds the levels the save does not know yet, as locked, and keeps entries the content no longer
// has. New ones go to the end, so existing positions do not shift, and the file is written only if
// something was added.
void ProgressionSave::Update() {
    bool added = false;
    for (const std::string& id : gameLevels->ids) {
        if (GetLevelSaveByID(id)) continue;
        levels.emplace_back(id, true);
        added = true;
    }
    if (added) Save();
}

// Null for an unknown level. The pointer leads into the `levels` vector, so do not keep it across
// Reset or Update, which can clear or move the entries.
ProgressionSave::SavedLevel* ProgressionSave::GetLevelSaveByID(std::string_view levelID) {
    const auto found = std::ranges::find(levels, levelID, &SavedLevel::levelName);
    return found == levels.end() ? nullptr : &*found;
}

bool ProgressionSave::IsAchievementUnlocked(std::string_view levelID, AchievementName achievement) {
    const SavedLevel* level = GetLevelSaveByID(levelID);
    return level && level->IsAchievementUnlocked(achievement);
}

void ProgressionSave::UnlockAllLevel() {
    for (SavedLevel& level : levels) level.UnlockLevel();
    // Set to the number of entries, not to an order index from the game's data.
    lastLevelUnlocked = static_cast<int>(levels.size());
}

void ProgressionSave::UnlockAllAchievements() {
    for (int i = 0; i < std::ssize(levels); ++i) UnlockAllLevelAchievements(i);
}

void ProgressionSave::UnlockAllLevelAchievements(int level) {
    // A bad index makes at() throw std::out_of_range instead of writing outside the vector; a
    // negative one becomes a huge unsigned number and throws too.
    SavedLevel& saved = levels.at(level);
    // The JustUnlocked flags stay as they were, so these unlocks are not marked as new.
    saved.torvelAchievement = saved.kestroAchievement = saved.nimbraAchievement = true;
}

// Looks at the last entry alone, and one hero's achievement there is enough. An empty save counts
// as not completed.
bool ProgressionSave::IsMainPathCompleted() const {
    if (levels.empty()) return false;
    const SavedLevel& last = levels.back();
    return last.torvelAchievement || last.kestroAchievement || last.nimbraAchievement;
}

// Starts at index 1, so the first entry is passed over. If entry 1 has all three and entry 2 has
// two, the result is 2; with no such entry, or fewer than two entries, it is -1.
int ProgressionSave::GetFirstLevelWithoutEveryAchievements() const {
    for (int i = 1; i < std::ssize(levels); ++i) {
        if (!levels[i].AreAllAchievementUnlocked()) return i;
    }
    return -1;
}

void OptionSave::Describe(engine::Type<OptionSave>& type) {
    type.Base<VYK::BaseSave>().Field("musicOn", &OptionSave::musicOn);
}

void OptionSave::Reset() {
    musicOn = true;
    Save();
}

void ProgressionManager::Describe(engine::Type<ProgressionManager>& type) {
    type.Method("SaveProgression", &ProgressionManager::SaveProgression);
}

void ProgressionManager::DeclareRecords() {
    VYK::SaveGame::DeclareRecord<ProgressionSave>("ProgressionSave");
    VYK::SaveGame::DeclareRecord<OptionSave>("OptionSave");
    using engine::StoredRecords;
    // The progression record brings its own oversized writer, as its list of levels can grow;
    // OptionSave describes a single flag.
    StoredRecords::Declare({.name = SaveFileName("ProgressionSave"),
                            .writeOversized = WriteOversizedProgression,
                            .keptAs = KeptName("ProgressionSave")});
    StoredRecords::Declare({.name = SaveFileName("OptionSave"), .keptAs = KeptName("OptionSave")});
    // What each write leaves of the one before, read when the save cannot be.
    for (const char* kind : {"ProgressionSave", "OptionSave"}) {
        const std::string backup(VYK::SaveGame::BACKUP_SUFFIX);
        // The suffix goes on both names, so a damaged backup that is kept does not take the place
        // of the kept main file.
        StoredRecords::Declare({.name = SaveFileName(kind) + backup, .keptAs = KeptName(kind) + backup});
    }
}

// The methods below rely on repeated calls giving the same record: they often change it through
// one call and write it through the next.
ProgressionSave& ProgressionManager::Save() { return VYK::SaveGame::Get<ProgressionSave>(); }

void ProgressionManager::OnStart() {
    // The result is not used; the call has the record fetched at the start and not at the first
    // question about it.
    Save();
    if (!ApplicationManager::Exists()) return;
    if (const engine::Ref<GameData> data = ApplicationManager::Instance()->GameData()) {
        data->RegisterMapLoadedCallback({this, &ProgressionManager::OnMapLoaded});
    }
}

void ProgressionManager::OnDestroy() {
    Singleton::OnDestroy();
    // Checked again because the application manager may already be gone when this object is
    // destroyed.
    if (!ApplicationManager::Exists()) return;
    if (const engine::Ref<GameData> data = ApplicationManager::Instance()->GameData()) {
        data->UnregisterMapLoadedCallback({this, &ProgressionManager::OnMapLoaded});
    }
}

// Opens the level whose id is given; it does not work out which one comes next, so the caller
// passes the level to open.
void ProgressionManager::UnlockNextLevel(std::string_view levelID) {
    ProgressionSave& save = Save();
    if (ProgressionSave::SavedLevel* level = save.GetLevelSaveByID(levelID)) level->UnlockLevel();
    const auto at = std::ranges::find(gameLevels->ids, levelID);
    if (at == gameLevels->ids.end()) return;
    // The position found in ids picks the matching entry of orders.
    const int order = gameLevels->orders[at - gameLevels->ids.begin()];
    // The highest order only rises: with 4 stored, an order of 3 or 4 returns here and 5 goes on
    // to be stored and written.
    if (save.lastLevelUnlocked >= order) return;
    save.lastLevelUnlocked = order;
    save.Save();
}

void ProgressionManager::UnlockAchievement(std::string_view levelID, AchievementName achievement) {
    ProgressionSave::SavedLevel* level = Save().GetLevelSaveByID(levelID);
    // Stopping at one already unlocked keeps a replay from raising its JustUnlocked flag again
    // after the player has seen it.
    if (!level || level->IsAchievementUnlocked(achievement)) return;
    level->UnlockAchievement(achievement);
    Save().Save();
}

bool ProgressionManager::IsAchievemenUnlocked(std::string_view levelID, AchievementName achievement) {
    return Save().IsAchievementUnlocked(levelID, achievement);
}

void ProgressionManager::SetUnlockAchievementSeen(std::string_view levelID, AchievementName achievement) {
    if (ProgressionSave::SavedLevel* level = Save().GetLevelSaveByID(levelID))
        level->SetUnlockAchievementSeen(achievement);
    Save().Save();
}

bool ProgressionManager::IsUnlockAchievementSeen(std::string_view levelID, AchievementName achievement) {
    const ProgressionSave::SavedLevel* level = Save().GetLevelSaveByID(levelID);
    return level && level->IsAchievementUnlockSeen(achievement);
}

bool ProgressionManager::IsLevelLocked(std::string_view levelID) {
    const ProgressionSave::SavedLevel* level = Save().GetLevelSaveByID(levelID);
    // A level the save does not know counts as locked.
    return !level || level->isLocked;
}

// Gives the live entry, or null. Changes made through it reach the file with the next save, for
// example by SaveProgression.
ProgressionSave::SavedLevel* ProgressionManager::GetLevelByID(std::string_view levelID) {
    return Save().GetLevelSaveByID(levelID);
}

int ProgressionManager::LastLevelUnlocked() { return Save().lastLevelUnlocked; }
// Counts the save's entries, which may include levels the content has dropped.
int ProgressionManager::LevelCount() { return static_cast<int>(Save().levels.size()); }

bool ProgressionManager::IsLevelFirstAchievement(std::string_view levelID) {
    const ProgressionSave::SavedLevel* level = Save().GetLevelSaveByID(levelID);
    return level && level->IsFirstAchievementUnlocked();
}

bool ProgressionManager::AreAllAchievementUnlocked(std::string_view levelID) {
    const ProgressionSave::SavedLevel* level = Save().GetLevelSaveByID(levelID);
    return level && level->AreAllAchievementUnlocked();
}

bool ProgressionManager::IsMainPathCompleted() { return Save().IsMainPathCompleted(); }
int ProgressionManager::GetFirstLevelWithoutEveryAchievements() {
    return Save().GetFirstLevelWithoutEveryAchievements();
}
void ProgressionManager::SaveProgression() { Save().Save(); }

void ProgressionManager::UnlockAllLevel() {
    Save().UnlockAllLevel();
    // The record's own UnlockAllLevel does not write, so the manager does.
    Save().Save();
}

void ProgressionManager::UnlockAllAchievements() { Save().UnlockAllAchievements(); }
void ProgressionManager::UnlockAllLevelAchievements(int level) { Save().UnlockAllLevelAchievements(level); }
// Reset writes the record itself.
void ProgressionManager::ResetProgression() { Save().Reset(); }
bool ProgressionManager::IsZaptorzorberTutorialDone() { return Save().zaptorzorberTutorialDone; }

void ProgressionManager::CompleteZaptorzorberTutorial() {
    Save().zaptorzorberTutorialDone = true;
    Save().Save();
}

bool ProgressionManager::IsObstacleTutorialDone() { return Save().obstacleTutorialDone; }

void ProgressionManager::CompleteObstacleTutorial() {
    Save().obstacleTutorialDone = true;
    Save().Save();
}

// Takes a plain int, so the number is checked before the cast. An unknown one unlocks nothing, but
// the progress is still written.
void ProgressionManager::OnObjectiveCompleted(int objectiveName) {
    if (IsKnown(objectiveName)) UnlockAchievement(currentLevelID, static_cast<AchievementName>(objectiveName));
    SaveProgression();
}

void ProgressionManager::OnMapLoaded(const GameData::Level& level) {
    // Set before the early return, so it is right even for a map without objectives;
    // OnObjectiveCompleted credits achievements to this level.
    currentLevelID = level.id;
    if (!LevelManager::Exists() || !LevelManager::Instance()->ObjectiveSystem()) return;
    LevelManager::Instance()->ObjectiveSystem()->ObjectiveCompleted.Add(this, &ProgressionManager::OnCompleted);
}

void ProgressionManager::OnCompleted(Objective& objective) {
    const engine::Ref<ObjectiveData> data = objective.ObjectiveData();
    // Without data there is no achievement to name, and -1 lets OnObjectiveCompleted skip the
    // unlocking.
    OnObjectiveCompleted(data ? static_cast<int>(data->objectiveName) : -1);
}

}  // namespace Kestro
