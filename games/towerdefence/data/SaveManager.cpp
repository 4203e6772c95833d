/*
 * Keeps the player's progress and decides what a clear unlocks. SaveManager holds one SaveObject,
 * loaded in its constructor with RefusesBrokenLists as the check, and changes it through its own
 * methods. Registering a clear first records the stars or the challenge, then updates the endless
 * level from the new totals, and saves last. Those steps set a level's pending next state and
 * leave its current state alone, whereas ClearLevels and UnlockAllLevels write current states
 * directly. The checks on a loaded record answer with a text that says what is wrong, or an empty
 * one when they find nothing.
 */
#include "games/towerdefence/data/SaveManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/SaveRecord.h"
#include "platform/storage/SaveFile.h"

namespace Korvane::Kz9Tower::Game::Data {
namespace {

constexpr std::size_t kStoryChallenges = 2;
constexpr int kMostStars = 3;
/// A record that lists more than the game has is none that it wrote: each is listed once, when it is first met.
constexpr std::size_t kEnemyKinds = 16;
constexpr std::size_t kTowerKinds = SaveObject::TOWER_HELP_IDS;
constexpr int kEndlessLevel = 13;
const std::vector<int> kFirstTowerHelp = {0, 8};

}  // namespace

void Level::Describe(engine::Type<Level>& type) {
    type.Field("numStars", &Level::numStars)
        .Field("state", &Level::state)
        .Field("nextState", &Level::nextState)
        .Field("challenges", &Level::challenges);
}

// A count of 0, as the endless level has, gives no challenges. The count must not be negative,
// since the cast would turn it into a huge size.
Level::Level(int stars, int challengeCount)
    : numStars(stars), challenges(static_cast<std::size_t>(challengeCount), ChallengeState::LOCKED) {}

// Asking for the state that the level already has changes nothing, not even a different state that
// is pending. An empty value clears the pending one.
void Level::SetNextState(std::optional<LevelState> pending) {
    if (pending && *pending == state) return;
    nextState = pending;
}

// An index out of range is ignored, which lets RegisterChallengeClear ask for the one after the
// last. Only a locked challenge changes, so a completed one is not set back.
void Level::UnlockChallenge(int index) {
    if (index < 0 || index >= static_cast<int>(challenges.size())) return;
    ChallengeState& challenge = challenges[static_cast<std::size_t>(index)];
    if (challenge == ChallengeState::LOCKED) challenge = ChallengeState::UNLOCKED;
}

void Level::UnlockChallenges() {
    for (int i = 0; i < static_cast<int>(challenges.size()); ++i) UnlockChallenge(i);
}

bool Level::IsChallengeUnlocked(int index) const {
    return index >= 0 && index < static_cast<int>(challenges.size()) &&
           challenges[static_cast<std::size_t>(index)] != ChallengeState::LOCKED;
}

// A completed challenge is worth one star.
int Level::GetChallengeStars() const {
    return static_cast<int>(std::ranges::count(challenges, ChallengeState::COMPLETE));
}

void SaveObject::Describe(engine::Type<SaveObject>& type) {
    type.Field("levels", &SaveObject::levels)
        .Field("endless", &SaveObject::endless)
        .Field("towersUnlocked", &SaveObject::towersUnlocked)
        .Field("enemiesUnlocked", &SaveObject::enemiesUnlocked)
        .Field("trophies", &SaveObject::trophies)
        .Field("bugsDefeated", &SaveObject::bugsDefeated)
        .Field("protocolsUsed", &SaveObject::protocolsUsed)
        .Field("lastEndlessWave", &SaveObject::lastEndlessWave)
        .Field("tutorialLevel1", &SaveObject::tutorialLevel1)
        .Field("dataVersion", &SaveObject::dataVersion);
}

// The challenge counts given here must match those that LevelTheGameNeverWrites expects, or a new
// record would be refused when it is loaded again.
SaveObject SaveObject::Fresh() {
    SaveObject fresh;
    fresh.levels.assign(NUM_LEVELS, Level(0, static_cast<int>(kStoryChallenges)));
    fresh.endless = Level(0, 0);
    fresh.towersUnlocked = kFirstTowerHelp;
    fresh.trophies.assign(NUM_TROPHIES, -1);
    fresh.dataVersion = CURRENT_VERSION;
    return fresh;
}

// Levels are numbered from 1, so number 1 is levels[0]; 0 and numbers past the end give null.
Level* SaveObject::GetLevel(int number) {
    if (number < 1 || number > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(number - 1)];
}

// Shares the other overload's lookup, which modifies nothing, and hands the result back as const.
const Level* SaveObject::GetLevel(int number) const { return const_cast<SaveObject*>(this)->GetLevel(number); }

bool SaveObject::IsLevelCleared(int number) const {
    const Level* level = GetLevel(number);
    return level && level->numStars > 0;
}

// Takes the first level in state NEW_UNLOCK, so levels[4] gives 5. On a fresh record level 1 has
// that state only as pending, hence the second test. With neither, the answer is the endless
// level's number if that level is not locked, or else the last story level.
int SaveObject::GetLastLevelUnlocked() const {
    const auto fresh = std::ranges::find(levels, Level::LevelState::NEW_UNLOCK, &Level::state);
    if (fresh != levels.end()) return static_cast<int>(fresh - levels.begin()) + 1;
    if (!levels.empty() && levels.front().NextState() == Level::LevelState::NEW_UNLOCK) return 1;
    return endless.state != Level::LevelState::LOCKED ? kEndlessLevel : NUM_LEVELS;
}

void SaveObject::UnlockEnemy(int kind) {
    if (std::ranges::find(enemiesUnlocked, kind) == enemiesUnlocked.end()) enemiesUnlocked.push_back(kind);
}

void SaveObject::UnlockTower(int helpId) {
    if (std::ranges::find(towersUnlocked, helpId) == towersUnlocked.end()) towersUnlocked.push_back(helpId);
}

bool SaveObject::HoldsNoMoreThanTheGame() const {
    return enemiesUnlocked.size() <= kEnemyKinds && towersUnlocked.size() <= kTowerKinds;
}

// Reports the first mismatch, story levels in order and the endless one last. If levels[2] holds 4
// stars, the text is "level 3 holds 4 stars, where a clear earns 0 to 3".
std::string SaveObject::LevelTheGameNeverWrites() const {
    // Every level is written whole from the first record on, with its challenges, and a clear earns 0 to 3 stars.
    const auto never = [](const Level& level, std::string_view name, std::size_t challenges) -> std::string {
        if (level.challenges.size() != challenges)
            return fmt::format("{} holds {} challenges, where it has {}", name, level.challenges.size(), challenges);
        if (level.numStars < 0 || level.numStars > kMostStars)
            return fmt::format("{} holds {} stars, where a clear earns 0 to {}", name, level.numStars, kMostStars);
        return {};
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::string said = never(levels[i], fmt::format("level {}", i + 1), kStoryChallenges);
        if (!said.empty()) return said;
    }
    return never(endless, "the endless level", 0);
}

namespace {

/// What makes a list of ids that the game adds to once each, from its `kinds`, none that it wrote, or nothing.
std::string IdsTheGameNeverWrites(const std::vector<int>& ids, std::string_view what, std::string_view has,
                                  std::size_t kinds) {
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        // With 16 kinds, ids 0 to 15 pass.
        if (*id < 0 || *id >= static_cast<int>(kinds))
            return fmt::format("it {} {}, where the game has {} 0 to {}", what, *id, has, kinds - 1);
        // Searches only the ids before this one, so in 0, 8, 0 the third finds the first and is
        // reported as a repeat.
        if (std::find(ids.begin(), id, *id) != id) return fmt::format("it {} {} twice", what, *id);
    }
    return {};
}

}  // namespace

std::string SaveObject::TallyTheGameNeverWrites() const {
    // An enemy is met, and a tower's help unlocked, only from the game's own kinds, each of which the book shows.
    if (std::string said = IdsTheGameNeverWrites(enemiesUnlocked, "has met enemy", "enemies", kEnemyKinds);
        !said.empty())
        return said;
    if (std::string said = IdsTheGameNeverWrites(towersUnlocked, "unlocks tower help", "towers", kTowerKinds);
        !said.empty())
        return said;
    const auto never = [](int count, std::string_view name) -> std::string {
        if (count >= 0 && count <= MOST_COUNTED) return {};
        return fmt::format("it counts {} {}, where a count runs from 0 to {}", count, name, MOST_COUNTED);
    };
    std::string said = never(bugsDefeated, "bugs defeated");
    return said.empty() ? never(protocolsUsed, "protocols used") : said;
}

// The sum is made in long long, so it cannot overflow an int before it is clamped. The stored
// result stays within 0 to MOST_COUNTED, the range that TallyTheGameNeverWrites accepts; a
// negative amount stops at 0.
int SaveObject::Count(int& count, int amount) {
    count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + amount, 0, MOST_COUNTED));
    return count;
}

}  // namespace Korvane::Kz9Tower::Game::Data

namespace Kz9Tower {

using Pavo::AppLog;

namespace {

/// The record of a first launch: the first level waits to be shown unlocked.
SaveObject FreshRecord() {
    SaveObject fresh = SaveObject::Fresh();
    // Set as pending, which is what GetLastLevelUnlocked looks for on level 1. The pointer is not
    // null, as Fresh has just filled the levels.
    fresh.GetLevel(1)->SetNextState(Level::LevelState::NEW_UNLOCK);
    return fresh;
}

// Returns the reason to refuse a record. Whole lists matter beyond loading: UpdateEndlessState
// looks up level NUM_LEVELS through StoryLevel, which asserts that it exists.
std::string RefusesBrokenLists(const SaveObject& saved) {
    const bool whole =
        saved.levels.size() == SaveObject::NUM_LEVELS && saved.trophies.size() == SaveObject::NUM_TROPHIES;
    if (!whole) return "its levels or trophies are not whole";
    // Comes before the tally, which compares each id with those before it, so that work is done
    // only on lists of limited length.
    if (!saved.HoldsNoMoreThanTheGame()) return "it lists more enemies or towers than the game has";
    if (std::string said = saved.TallyTheGameNeverWrites(); !said.empty()) return said;
    return saved.LevelTheGameNeverWrites();
}

}  // namespace

SaveManager::SaveManager() : m_saved(std::string(SAVE_FILE_NAME), DATA_VERSION, FreshRecord, kSaveWarnings) {
    BecomeInstance();
    m_data = m_saved.Load(RefusesBrokenLists);
}

void SaveManager::ResetData() { m_data = m_saved.Reset(); }

// For numbers that must exist: a wrong one fails the assertion, where GetLevel would answer with
// null.
Level& SaveManager::StoryLevel(int number) {
    Level* level = m_data.GetLevel(number);
    AppLog::Assert(level != nullptr, fmt::format("No level {}", number));
    return *level;
}

// The cast only reuses StoryLevel's check, and nothing is modified. An index out of range throws
// from at().
ChallengeState SaveManager::GetChallengeState(int number, int index) const {
    return const_cast<SaveManager*>(this)->StoryLevel(number).challenges.at(static_cast<std::size_t>(index));
}

// A level with 3 stars and both challenges complete adds 5. The endless level is not counted.
int SaveManager::GetTotalStars() const {
    int total = 0;
    for (const Level& level : m_data.levels) total += level.numStars + level.GetChallengeStars();
    return total;
}

bool SaveManager::EndlessAvailable() const {
    const Level& endless = m_data.endless;
    return endless.IsInState(LevelState::NEW_UNLOCK) || endless.IsInState(LevelState::UNLOCKED);
}

void SaveManager::RegisterLevelClear(int number, int stars) {
    Level& level = StoryLevel(number);
    level.numStars = stars;  // A replay may lower them.
    // Only a clear made while the level is in state NEW_UNLOCK opens the next one, so replaying an
    // UNLOCKED level does not. After the last level GetLevel gives null and nothing more opens.
    if (level.state == LevelState::NEW_UNLOCK)
        if (Level* next = m_data.GetLevel(number + 1)) next->SetNextState(LevelState::NEW_UNLOCK);
    level.SetNextState(LevelState::UNLOCKED);
    // A clear opens just the first challenge; completing that one opens the second.
    level.UnlockChallenge(0);
    // Must follow the change to numStars, because it reads the stars.
    UpdateEndlessState();
    Save();
}

void SaveManager::RegisterChallengeClear(int number, int index) {
    Level* level = m_data.GetLevel(number);
    if (!level) return;
    level->challenges.at(static_cast<std::size_t>(index)) = ChallengeState::COMPLETE;
    // Completing index 1 of two asks for index 2, which UnlockChallenge ignores.
    level->UnlockChallenge(index + 1);
    UpdateEndlessState();
    Save();
}

// There are two ways to the endless level: enough stars in total make UNLOCKED pending, and
// clearing the last story level makes NEW_UNLOCK pending. The stars are tested first and return at
// once, so that the lesser state does not replace UNLOCKED.
void SaveManager::UpdateEndlessState() {
    Level& endless = m_data.endless;
    if (endless.state != LevelState::UNLOCKED && GetTotalStars() >= ENDLESS_UNLOCK_STARS) {
        endless.SetNextState(LevelState::UNLOCKED);
        return;
    }
    if (EndlessAvailable() || StoryLevel(NUM_LEVELS).numStars == 0) return;
    endless.SetNextState(LevelState::NEW_UNLOCK);
}

void SaveManager::PassedTutorialLevel1() {
    m_data.tutorialLevel1 = true;
    Save();
}

void SaveManager::UnlockTowers(const std::vector<int>& helpIds) {
    for (int id : helpIds) UnlockTower(id);
}

// ClearLevels(5, false) gives levels 1 to 4 three stars and makes level 5 NEW_UNLOCK. `highest`
// must be an existing story level. This neither updates the endless level nor calls Save.
void SaveManager::ClearLevels(int highest, bool withChallenges) {
    for (int number = 1; number < highest; ++number) {
        Level& level = StoryLevel(number);
        level.state = LevelState::UNLOCKED;
        // Drops a pending state, which would otherwise still be waiting to replace the one just
        // set.
        level.SetNextState(std::nullopt);
        level.numStars = 3;
        if (withChallenges) std::ranges::fill(level.challenges, ChallengeState::COMPLETE);
    }
    StoryLevel(highest).state = LevelState::NEW_UNLOCK;
}

void SaveManager::UnlockAllLevels(int highest) {
    // Starts at 2, so level 1 keeps its stars and challenges and only gets a pending state below.
    // The levels from 2 up to the one before `highest` lose their stars.
    for (int number = 2; number < highest; ++number) {
        Level& level = StoryLevel(number);
        level.numStars = 0;
        level.state = LevelState::UNLOCKED;
        level.SetNextState(std::nullopt);
        // Assigned directly, so unlike with UnlockChallenge a completed first challenge also goes
        // back to UNLOCKED.
        level.challenges.at(0) = ChallengeState::UNLOCKED;
    }
    StoryLevel(1).SetNextState(LevelState::UNLOCKED);
    StoryLevel(highest).state = LevelState::NEW_UNLOCK;
    m_data.endless.state = LevelState::UNLOCKED;
}

}  // namespace Kz9Tower
