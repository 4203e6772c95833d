#pragma once

#include <string>
#include <vector>

#include "games/airracer/shell/Roster.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

inline constexpr int kLastPart = 2;   ///< Wings and engines are numbered from 0.
inline constexpr int kSkinCount = 6;  ///< Of either ship, numbered from 0.

struct RaceProgressData {
    static void Describe(engine::Type<RaceProgressData>& type);

    bool unlocked = false;
    float bestTime = 0;  ///< Seconds; 0 until the race is won.
};

struct CupProgressData {
    static void Describe(engine::Type<CupProgressData>& type);

    bool unlocked = false;
    std::vector<RaceProgressData> races;
};

struct PartsProgressData {
    static void Describe(engine::Type<PartsProgressData>& type);

    bool Has(int part) const { return part <= unlockedAmount; }

    int unlockedAmount = 0;  ///< The highest part that is unlocked.
};
using WingsProgressData = PartsProgressData;
using EnginesProgressData = PartsProgressData;

/// All that the game remembers. Its lists have the roster's shape.
struct SaveData {
    static void Describe(engine::Type<SaveData>& type);

    RaceProgressData& Race(CupLevelPair race) { return cups.at(race.cupNum).races.at(race.levelNum); }
    /// For a wing or an engine.
    PartsProgressData& Parts(UnlockType type) { return type == UnlockType::Wing ? wings : engines; }
    bool HasWonFirstRace() const;

    int version = 0;
    std::string playAs;  ///< Empty until a pilot is chosen.
    int skinNum = 0;     ///< Of the Cindrel.
    int wing = 0, engine = 0;
    WingsProgressData wings;
    EnginesProgressData engines;
    bool QFinUnlocked = false, QFinSelected = false;
    int QFinSkinNum = 0;
    std::vector<CupProgressData> cups;
};

/// Keeps the record in the stored settings. The record that content gives it is that of a new player.
class PlayerProgress final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerProgress>& type);

    static constexpr const char* kKey = "PlayerProgress";

    /// Makes the stored record the live one. False if there is none, or if it cannot be read.
    bool Load();
    void Save() const;
    void Delete() const;
    /// Moves a record that `IsOutdated` aside, where a player may still get it back, in place of deleting it.
    void SetAsideOutdated() const;
    void DeleteAll() const { Delete(); }
    SaveData& GetData() { return data; }
    /// Whether the record that was loaded is too old to use.
    bool IsOutdated() const;

    /// After the very last race comes the first.
    CupLevelPair GetNextRace(int currentCupNum, int currentLevelNum) const;
    /// Unlocks the race after that one, and saves.
    CupLevelPair UnlockNext(int currentCupNum, int currentLevelNum);

    int currentVersionNumber = 0;
    SaveData data;

private:
    std::string jsonData;
};

}  // namespace TQVarlowRacer
