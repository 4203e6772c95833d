#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/app/SavedRecord.h"
#include "platform/core/Type.h"
#include "platform/scene/Single.h"

// The save file holds these classes' full names.
namespace Korvane::Kz9Tower::Game::Data {

/// One level's progress: its stars, its state, a state that the level map has still to show, its challenges.
class Level {
public:
    enum class LevelState { UNLOCKED = 0, LOCKED = 1, NEW_UNLOCK = 2 };
    enum class ChallengeState { LOCKED = 0, UNLOCKED = 1, COMPLETE = 2 };

    static void Describe(engine::Type<Level>& type);

    Level() = default;
    Level(int stars, int challengeCount);

    std::optional<LevelState> NextState() const { return nextState; }
    /// A present state equal to the current one is ignored; anything else, none included, is kept.
    void SetNextState(std::optional<LevelState> state);
    bool IsInState(LevelState wanted) const { return state == wanted || nextState == wanted; }
    void UnlockChallenge(int index);
    void UnlockChallenges();
    bool IsChallengeUnlocked(int index) const;
    int GetChallengeStars() const;

    int numStars = 0;  ///< Of the last clear, 0 to 3; 0 for not cleared.
    LevelState state = LevelState::LOCKED;
    std::vector<ChallengeState> challenges;

private:
    std::optional<LevelState> nextState;
};

struct SaveObject {
    static constexpr int NUM_LEVELS = 12;
    static constexpr int NUM_TROPHIES = 6;
    /// The towers of the help book, by help id: the positions 0 to 14 of the "towerInfo" table.
    static constexpr int TOWER_HELP_IDS = 15;
    static constexpr int CURRENT_VERSION = 14;
    /// The most that a running count holds. A bug defeated every second of ten years of play stays below a third of
    /// it: a record beyond it is none that the game wrote, and a count that reaches it stays there.
    static constexpr int MOST_COUNTED = 1'000'000'000;

    static void Describe(engine::Type<SaveObject>& type);

    /// A fresh record: every level locked, two help entries open.
    static SaveObject Fresh();

    Level* GetLevel(int number);  ///< 1-based; none outside 1 to 12.
    const Level* GetLevel(int number) const;
    bool IsLevelCleared(int number) const;
    int GetLastLevelUnlocked() const;
    Level& GetEndless() { return endless; }
    const Level& GetEndless() const { return endless; }
    /// No more enemies or towers than the game has.
    bool HoldsNoMoreThanTheGame() const;
    /// What makes the first level that the game could not have written so, said, or nothing: a story level of other
    /// than two challenges, the endless level with any, or stars outside 0 to 3.
    std::string LevelTheGameNeverWrites() const;
    /// What makes the first met enemy, tower help or count that the game could not have written so, said, or
    /// nothing: an enemy kind or a tower help id outside the game's, one listed twice, or a count below 0 or beyond
    /// `MOST_COUNTED`.
    std::string TallyTheGameNeverWrites() const;
    /// Adds `amount` to `count`, up to `MOST_COUNTED`, and gives the new count.
    static int Count(int& count, int amount);
    const std::vector<int>& GetUnlockedEnemies() const { return enemiesUnlocked; }
    void UnlockEnemy(int kind);
    const std::vector<int>& GetUnlockedTowers() const { return towersUnlocked; }
    void UnlockTower(int helpId);
    int GetTrophyLevel(int trophy) const { return trophies.at(static_cast<std::size_t>(trophy)); }
    void SetTrophyLevel(int trophy, int level) { trophies.at(static_cast<std::size_t>(trophy)) = level; }

    std::vector<Level> levels;
    Level endless;
    std::vector<int> towersUnlocked;
    std::vector<int> enemiesUnlocked;
    std::vector<int> trophies;  ///< The level reached for each trophy; -1 for none yet.
    int bugsDefeated = 0;
    int protocolsUsed = 0;
    int lastEndlessWave = -1;
    bool tutorialLevel1 = false;
    int dataVersion = 0;
};

}  // namespace Korvane::Kz9Tower::Game::Data

namespace Kz9Tower {

using Korvane::Kz9Tower::Game::Data::Level;
using Korvane::Kz9Tower::Game::Data::SaveObject;
using LevelState = Level::LevelState;
using ChallengeState = Level::ChallengeState;

inline constexpr Pavo::SaveWarnings kSaveWarnings{.damaged = "Saved data corrupted or out of date. Resetting."};

/// The player's progress. Changes stay in memory until a `Save`, except where a change says it saves. A write leaves
/// the old file whole when it fails, since the engine writes a temporary file and renames it.
class SaveManager final : public engine::Object,
                          public engine::Single<SaveManager>,
                          public Pavo::SaveFiles<SaveObject, kSaveWarnings> {
public:
    /// In a folder of its own, since other games have a "save.dat" too.
    static constexpr std::string_view SAVE_FILE_NAME = "towerdefence/save.dat";
    static constexpr int NUM_LEVELS = SaveObject::NUM_LEVELS;
    static constexpr int DATA_VERSION = SaveObject::CURRENT_VERSION;
    static constexpr int ENDLESS_UNLOCK_STARS = 50;

    /// Loads the file, or writes a fresh one. A damaged one, or one of another version, is set aside first.
    SaveManager();

    using SaveFiles::Save;
    void Save() const { Save(m_data, SAVE_FILE_NAME); }
    void ResetData();
    void Free() { ClearInstance(); }

    Level* GetLevelData(int number) { return m_data.GetLevel(number); }
    Level& GetEndlessData() { return m_data.endless; }
    bool IsLevelClear(int number) const { return m_data.IsLevelCleared(number); }
    ChallengeState GetChallengeState(int number, int index) const;
    int GetLastLevelUnlocked() const { return m_data.GetLastLevelUnlocked(); }
    bool AllLevelsUnlocked() const { return m_data.GetLevel(NUM_LEVELS)->state == LevelState::UNLOCKED; }
    int GetTotalStars() const;
    bool EndlessUnlocked() const { return m_data.endless.state == LevelState::UNLOCKED; }
    bool EndlessAvailable() const;
    int EndlessRecord() const { return m_data.lastEndlessWave; }
    void SetEndlessRecord(int wave) { m_data.lastEndlessWave = wave; }
    int GetTrophyLevel(int trophy) const { return m_data.GetTrophyLevel(trophy); }
    bool GetTutorialLevel1() const { return m_data.tutorialLevel1; }
    const std::vector<int>& GetUnlockedEnemies() const { return m_data.enemiesUnlocked; }
    std::vector<int> GetUnlockedTowers() const { return m_data.towersUnlocked; }

    void RegisterLevelClear(int number, int stars);      ///< Saves.
    void RegisterChallengeClear(int number, int index);  ///< Saves.
    void UpdateEndlessState();
    void SetTrophyLevel(int trophy, int level) { m_data.SetTrophyLevel(trophy, level); }
    int AddBugDefeated(int amount) { return SaveObject::Count(m_data.bugsDefeated, amount); }
    int AddProtocolUsed(int amount) { return SaveObject::Count(m_data.protocolsUsed, amount); }
    void PassedTutorialLevel1();  ///< Saves.
    void UnlockEnemy(int kind) { m_data.UnlockEnemy(kind); }
    void UnlockTower(int helpId) { m_data.UnlockTower(helpId); }
    void UnlockTowers(const std::vector<int>& helpIds);
    void UnlockEndless() { m_data.endless.SetNextState(LevelState::UNLOCKED); }
    /// Developer shortcuts, for levels up to `highest` (1 to 12).
    void ClearLevels(int highest, bool withChallenges);
    void UnlockAllLevels(int highest);

    const SaveObject& data() const { return m_data; }

private:
    Level& StoryLevel(int number);

    Pavo::SavedRecord<SaveObject> m_saved;
    SaveObject m_data;
};

}  // namespace Kz9Tower
