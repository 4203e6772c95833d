/*
 * Turns game events into progress on a fixed table of achievements. Each event method picks a
 * measure and an update, ChangeAll finds the records with that measure, and Change applies the
 * update and tells the platform when a record reaches its target. The constructor builds the
 * records from the table and then lays stored progress over them. Later changes stay in memory
 * until Save writes the whole list as JSON.
 */
#include "games/hosttests/achievements/Achievements.h"

#include "container/Debug.h"
#include "container/Platform.h"
#include "platform/core/Time.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace com::ostrin::achievementstest {

enum class Measure { Highscore, LevelsInARow, Levels, Score, BonusBricks, Bricks, BricksInAMinute, Balls };

namespace {

using enum Measure;

constexpr std::string_view kAchievementsKey = "GameAchievements";

/// An achievement's id is its place here.
constexpr struct {
    const char* name;
    int target;
    Measure measure;
} kAchievements[] = {
    {"Get 1000 Highscore", 1000, Highscore},
    {"Get 5000 Highscore", 5000, Highscore},
    {"Get 10000 Highscore", 10000, Highscore},
    {"Complete 3 Levels in a Row", 3, LevelsInARow},
    {"Complete 5 Levels in a Row", 5, LevelsInARow},
    {"Complete 10 Levels in a Row", 10, LevelsInARow},
    {"Complete 5 Levels", 5, Levels},
    {"Complete 10 Levels", 10, Levels},
    {"Complete 50 Levels", 50, Levels},
    {"Get 10000 Score", 10000, Score},
    {"Get 25000 Score", 25000, Score},
    {"Get 50000 Score", 50000, Score},
    {"Brake 10 Bonus Bricks", 10, BonusBricks},
    {"Brake 50 Bonus Bricks", 50, BonusBricks},
    {"Brake 100 Bonus Bricks", 100, BonusBricks},
    {"Brake 100 Bricks", 100, Bricks},
    {"Brake 500 Bricks", 500, Bricks},
    {"Brake 1000 Bricks", 1000, Bricks},
    {"Brake 50 Bricks within a minute", 50, BricksInAMinute},
    {"Get 3 Balls at the same time", 3, Balls},
    {"Get 5 Balls at the same time", 5, Balls},
};

// Two ways to apply a value: kAdd for amounts that pile up, kSet for a level reached, where only a
// new best counts.
constexpr auto kAdd = &AchievementRecord::AddValue;
constexpr auto kSet = &AchievementRecord::SetValue;

struct AchievementRecordsWrapper {
    static void Describe(engine::Type<AchievementRecordsWrapper>& type) {
        type.Field("AchievementRecords", &AchievementRecordsWrapper::AchievementRecords);
    }

    std::vector<AchievementRecord> AchievementRecords;
};

void Store(const AchievementRecordsWrapper& wrapper) {
    engine::StoredSettings::SetString(kAchievementsKey, engine::ToJson(wrapper).Dump());
}

}  // namespace

void AchievementRecord::Describe(engine::Type<AchievementRecord>& type) {
    type.Field("ID", &AchievementRecord::ID)
        .Field("Name", &AchievementRecord::Name)
        .Field("CurrentValue", &AchievementRecord::CurrentValue)
        .Field("TargetValue", &AchievementRecord::TargetValue);
}

// Taking the larger value means a lower one has no effect: with 700 stored, a highscore of 400
// leaves 700.
void AchievementRecord::SetValue(int value) {
    if (!IsCompleted()) CurrentValue = std::max(CurrentValue, value);
}

Achievements::Achievements() {
    // Ids follow table order and are also the key of stored progress, so reordering the table
    // would give saved values to other achievements.
    for (int id = 0; const auto& achievement : kAchievements)
        records.push_back({id++, achievement.name, 0, achievement.target});
    const std::string stored = engine::StoredSettings::GetString(kAchievementsKey);
    // With nothing stored, an empty list is written and the records keep their zeros; restoring
    // that list later changes nothing.
    stored.empty() ? Store({}) : Restore(stored);
}

void Achievements::DeclareStoredRecords() {
    engine::StoredRecords::Declare(
        {.kind = engine::StoredRecord::Kind::Setting, .name = std::string(kAchievementsKey)});
}

void Achievements::Restore(const std::string& stored) {
    try {
        const auto wrapper = engine::FromJson<AchievementRecordsWrapper>(engine::Json::Parse(stored));
        for (const AchievementRecord& saved : wrapper.AchievementRecords) {
            // Only the current value is taken over, so names and targets come from the table.
            // Entries whose id is outside the table are skipped.
            if (saved.ID >= 0 && saved.ID < std::ssize(records)) records[saved.ID].CurrentValue = saved.CurrentValue;
        }
    } catch (const engine::FormatError& failure) {
        // Parsing and conversion finish before the loop starts, so when either throws this error
        // the records still hold their zeros.
        Debug::LogWarning(std::string("The stored achievements are damaged, and start again: ") + failure.what());
        engine::StoredSettings::SetAside(kAchievementsKey, failure.what());
    }
}

void Achievements::Save() const { Store({records}); }

void Achievements::ScoreObtained(int newScore, int highscore) {
    ChangeAll(Highscore, kSet, highscore);
    ChangeAll(Score, kAdd, newScore);
}

void Achievements::LevelCompleted() {
    // The counter goes up before it is passed, so the first cleared level reports 1. Losing a
    // level resets the counter but not the best run in the records.
    ChangeAll(LevelsInARow, kSet, ++LevelCounter);
    ChangeAll(Levels, kAdd, 1);
}

void Achievements::LevelLost() {
    LevelCounter = 0;
    BrickCounter.clear();
}

void Achievements::BallAdded(int ballsCount) { ChangeAll(Balls, kSet, ballsCount); }
void Achievements::BonusBrickBroken() { ChangeAll(BonusBricks, kAdd, 1); }

void Achievements::BrickBroken() {
    ChangeAll(Bricks, kAdd, 1);
    // The new time goes in before old ones are dropped, so the deque is never empty in the loop,
    // which ends at the latest when front and back are the same entry. Bricks at 0, 30 and 60
    // seconds leave two, since the first is exactly a minute old.
    BrickCounter.push_front(engine::Time::Date());
    while (BrickCounter.front() - BrickCounter.back() >= std::chrono::minutes(1)) BrickCounter.pop_back();
    ChangeAll(BricksInAMinute, kSet, std::ssize(BrickCounter));
}

void Achievements::ChangeAll(Measure measure, Update update, int value) {
    for (const AchievementRecord& record : records) {
        if (kAchievements[record.ID].measure == measure) Change(record.ID, update, value);
    }
}

void Achievements::Change(int id, Update update, int value) {
    AchievementRecord& record = records.at(id);
    // This early return keeps a completion from being reported twice, also for records restored as
    // complete. At 9 of 10, adding 1 sends the event; the next call stops here.
    if (record.IsCompleted()) return;
    (record.*update)(value);
    if (record.IsCompleted()) OrvantContainer::AppPlatform::Platform::SendAchievementEvent(record.ID, record.Name);
}

}  // namespace com::ostrin::achievementstest
