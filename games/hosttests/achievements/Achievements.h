#pragma once

#include <chrono>
#include <deque>

#include "platform/core/Service.h"
#include "platform/core/Type.h"

namespace com::ostrin::achievementstest {

/// What an achievement counts.
enum class Measure;

struct AchievementRecord {
    static void Describe(engine::Type<AchievementRecord>& type);

    bool IsCompleted() const { return CurrentValue >= TargetValue; }
    // A completed record no longer changes, and progress never goes down.
    void AddValue(int value) { SetValue(IsCompleted() ? CurrentValue : CurrentValue + value); }
    void SetValue(int value);

    int ID = 0;
    std::string Name;
    int CurrentValue = 0;
    int TargetValue = 0;
};

/// The book of achievements: it turns what happens in the game into progress, and reports each completion once.
/// It is a service, `engine::Use<Achievements>()`, because a run of cleared levels goes on from launch to launch.
class Achievements final : public engine::Service {
public:
    /// Reads the stored progress.
    Achievements();
    /// Declares the stored progress to the checks.
    static void DeclareStoredRecords();

    const std::vector<AchievementRecord>& GetActualAchievements() const { return records; }

    void ScoreObtained(int newScore, int highscore);
    void LevelCompleted();
    void LevelLost();
    void BallAdded(int ballsCount);
    void BrickBroken();
    void BonusBrickBroken();
    void Save() const;

    void AddValueToAchievement(int id, int value) { Change(id, &AchievementRecord::AddValue, value); }
    void SetValueToAchievement(int id, int value) { Change(id, &AchievementRecord::SetValue, value); }

private:
    using Update = void (AchievementRecord::*)(int);

    void Restore(const std::string& stored);
    void ChangeAll(Measure measure, Update update, int value);
    void Change(int id, Update update, int value);

    std::vector<AchievementRecord> records;                          ///< By id.
    int LevelCounter = 0;                                            ///< Levels cleared in a row.
    std::deque<std::chrono::system_clock::time_point> BrickCounter;  ///< The last minute's bricks, newest first.
};

}  // namespace com::ostrin::achievementstest
