#pragma once

#include <string>
#include <vector>

#include "frameworks/vyk/core/Singleton.h"
#include "frameworks/vyk/save/BaseSave.h"
#include "games/herorunner/app/GameData.h"

namespace Kestro {

class Objective;

/// The player's progress: which levels are open, what each has given, which hints were seen. It holds an entry for
/// every level of the game data: a record stored before the game gained levels gains them, locked, when it is read.
class ProgressionSave final : public VYK::BaseSave {
public:
    enum class AchievementName { Torvel = 0, Kestro = 1, Nimbra = 2, Canister = 3, ZaptorSorber = 4 };

    struct SavedLevel {
        static void Describe(engine::Type<SavedLevel>& type);

        SavedLevel() = default;
        SavedLevel(std::string newLevelName, bool locked);

        void UnlockLevel() { isLocked = false; }
        /// Sets it, and for a hero also its just-unlocked flag.
        void UnlockAchievement(AchievementName achievement);
        void SetUnlockAchievementSeen(AchievementName achievement);
        bool IsAchievementUnlocked(AchievementName achievement) const;
        /// Exactly one hero achievement.
        bool IsFirstAchievementUnlocked() const;
        bool AreAllAchievementUnlocked() const;
        /// For a hero: not just unlocked. False otherwise.
        bool IsAchievementUnlockSeen(AchievementName achievement) const;

        std::string levelName;
        bool torvelAchievement = false, torvelAchievementJustUnlocked = false;
        bool kestroAchievement = false, kestroAchievementJustUnlocked = false;
        bool nimbraAchievement = false, nimbraAchievementJustUnlocked = false;
        bool canisterAchievement = false;
        bool zaptorSorberAchievement = false;
        bool newStateShownInSelector = false;
        bool isLocked = false;

    private:
        int HeroAchievements() const { return torvelAchievement + kestroAchievement + nimbraAchievement; }
    };

    static void Describe(engine::Type<ProgressionSave>& type);
    /// The levels whose entries the record keeps. The application manager hands them in at start.
    static void UseGameData(const GameData& data);

    /// One entry a level, "Tutorial" alone open; written at once.
    void Reset() override;
    /// Adds the levels that the game data has and the record lacks, locked.
    void Update() override;
    /// Far more level entries than the game data has.
    std::string Beyond() const override;

    SavedLevel* GetLevelSaveByID(std::string_view levelID);
    bool IsAchievementUnlocked(std::string_view levelID, AchievementName achievement);
    void UnlockAllLevel();
    void UnlockAllAchievements();
    void UnlockAllLevelAchievements(int level);
    bool IsMainPathCompleted() const;
    /// The first position from 1 on whose hero achievements are not all set; -1 when none.
    int GetFirstLevelWithoutEveryAchievements() const;

    int lastLevelUnlocked = 0;
    std::vector<SavedLevel> levels;
    bool zaptorzorberTutorialDone = false;
    bool obstacleTutorialDone = false;
};

/// The options: music on or off.
class OptionSave final : public VYK::BaseSave {
public:
    static void Describe(engine::Type<OptionSave>& type);
    void Reset() override;

    bool musicOn = true;
};

/// The game's face of the progress record: it unlocks levels and achievements and saves after each change.
class ProgressionManager final : public VYK::Singleton<ProgressionManager> {
public:
    using AchievementName = ProgressionSave::AchievementName;

    static void Describe(engine::Type<ProgressionManager>& type);
    /// Makes the store read the two records by their names. Once, at start.
    static void DeclareRecords();

    void UnlockNextLevel(std::string_view levelID);
    void UnlockAchievement(std::string_view levelID, AchievementName achievement);
    bool IsAchievemenUnlocked(std::string_view levelID, AchievementName achievement);
    void SetUnlockAchievementSeen(std::string_view levelID, AchievementName achievement);
    bool IsUnlockAchievementSeen(std::string_view levelID, AchievementName achievement);
    bool IsLevelLocked(std::string_view levelID);
    ProgressionSave::SavedLevel* GetLevelByID(std::string_view levelID);
    int LastLevelUnlocked();
    int LevelCount();
    bool IsLevelFirstAchievement(std::string_view levelID);
    bool AreAllAchievementUnlocked(std::string_view levelID);
    bool IsMainPathCompleted();
    int GetFirstLevelWithoutEveryAchievements();
    void SaveProgression();
    void UnlockAllLevel();
    void UnlockAllAchievements();
    void UnlockAllLevelAchievements(int level);
    void ResetProgression();
    bool IsZaptorzorberTutorialDone();
    void CompleteZaptorzorberTutorial();
    bool IsObstacleTutorialDone();
    void CompleteObstacleTutorial();
    /// What a completed objective gives: its achievement, and a save in every case.
    void OnObjectiveCompleted(int objectiveName);
    void OnMapLoaded(const GameData::Level& level);

    const std::string& CurrentLevelID() const { return currentLevelID; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCompleted(Objective& objective);
    ProgressionSave& Save();

    std::string currentLevelID;
};

}  // namespace Kestro
