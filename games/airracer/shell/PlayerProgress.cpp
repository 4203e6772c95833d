/*
 * Loads, checks, upgrades and saves the player's record, and works out which race opens next. The
 * record in data starts as a new player's, and Load uses it as the measure for the stored one
 * before replacing it. Cups and races are known by their position in the roster, so the record and
 * the roster must agree in order and count. Changes stay in memory until Save writes them.
 */
#include "games/airracer/shell/PlayerProgress.h"

#include <fmt/format.h>

#include <utility>

#include "container/Debug.h"
#include "games/airracer/shell/GameManager.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredSettings.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

/// A record from before the roster grew lacks the new cups and races.
void Pad(SaveData& stored, const SaveData& fresh) {
    // Given a new record with 2, 1 and 1 races, a stored one with a single cup of one race gains
    // that cup's second race and then the two other cups. What is added is copied from the new
    // player's record, including whether it is unlocked. Nothing already stored is changed.
    for (std::size_t cup = 0; cup < fresh.cups.size(); ++cup) {
        if (cup == stored.cups.size()) stored.cups.push_back(fresh.cups[cup]);
        // Taken after the push_back above, which may move the cups and leave an earlier reference
        // dangling.
        std::vector<RaceProgressData>& races = stored.cups[cup].races;
        while (races.size() < fresh.cups[cup].races.size()) races.push_back(fresh.cups[cup].races[races.size()]);
    }
}

/// What a stored record holds beyond the record of a new player, whose cups and races are the roster's, or beyond the
/// ships' parts and skins; or nothing.
std::string Beyond(const SaveData& stored, const SaveData& fresh) {
    // Comes first because the loop below uses the stored cup numbers to index the fresh cups.
    if (stored.cups.size() > fresh.cups.size())
        return fmt::format("{} cups, where the game has {}", stored.cups.size(), fresh.cups.size());
    for (std::size_t cup = 0; cup < stored.cups.size(); ++cup) {
        const std::size_t races = stored.cups[cup].races.size(), roster = fresh.cups[cup].races.size();
        if (races > roster) return fmt::format("{} races in cup {}, where the game has {}", races, cup, roster);
    }
    // Both the chosen parts and the unlocked amounts must lie from 0 to kLastPart, the last
    // included. Skins, below, stop one short of kSkinCount.
    for (const int part : {stored.wing, stored.engine, stored.wings.unlockedAmount, stored.engines.unlockedAmount}) {
        if (part < 0 || part > kLastPart) return fmt::format("part {}, where the game has {}", part, kLastPart + 1);
    }
    for (const int skin : {stored.skinNum, stored.QFinSkinNum}) {
        if (skin < 0 || skin >= kSkinCount) return fmt::format("skin {}, where a ship has {}", skin, kSkinCount);
    }
    return {};
}

}  // namespace

// IsOutdated searches the stored text for the name "version", and the new player's record in
// Roster.cpp uses "version" and "cups", so renaming those fields affects both places.
void SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field("version", &SaveData::version)
        .Field("playAs", &SaveData::playAs)
        .Field("skinNum", &SaveData::skinNum)
        .Field("wing", &SaveData::wing)
        .Field("engine", &SaveData::engine)
        .Field("wings", &SaveData::wings)
        .Field("engines", &SaveData::engines)
        .Field("QFinUnlocked", &SaveData::QFinUnlocked)
        .Field("QFinSelected", &SaveData::QFinSelected)
        .Field("QFinSkinNum", &SaveData::QFinSkinNum)
        .Field("cups", &SaveData::cups);
}

// Judges by the second race of the first cup, which UnlockNext opens after the first is won. With
// fewer than two races in that cup the answer is always false.
bool SaveData::HasWonFirstRace() const {
    return !cups.empty() && cups[0].races.size() > 1 && cups[0].races[1].unlocked;
}

void PlayerProgress::Describe(engine::Type<PlayerProgress>& type) {
    type.Field("currentVersionNumber", &PlayerProgress::currentVersionNumber)
        .Field("data", &PlayerProgress::data)
        .Method("Save", &PlayerProgress::Save)
        .Method("Delete", &PlayerProgress::Delete)
        .Method("DeleteAll", &PlayerProgress::DeleteAll);
}

// Returns true only when data has been replaced by a stored record. On a FormatError, data keeps
// what it held before, since parsing, checking and padding work on a separate copy.
bool PlayerProgress::Load() {
    if (!StoredSettings::Has(kKey)) {
        Debug::LogWarning("There is no saved data to load.");
        return false;
    }
    jsonData = StoredSettings::GetString(kKey);
    try {
        SaveData stored = FromJson<SaveData>(Json::Parse(jsonData));
        // Thrown inside the try on purpose: a record with, say, four cups against the game's three
        // is logged and set aside just like one that cannot be parsed.
        if (const std::string beyond = Beyond(stored, data); !beyond.empty())
            throw FormatError("it holds more than the game has: " + beyond);
        Pad(stored, data);
        data = std::move(stored);
        return true;
    } catch (const FormatError& error) {
        Debug::LogError(fmt::format("{} cannot be read: {}", kKey, error.what()));
        // Kept, so that the next save does not write over what a player may still get back.
        StoredSettings::SetAside(kKey, error.what());
        return false;
    }
}

void PlayerProgress::Save() const {
    StoredSettings::SetString(kKey, ToJson(data).Dump());
    StoredSettings::Flush();
}

// Leaves data in memory as it is, so a later Save stores it again.
void PlayerProgress::Delete() const { StoredSettings::Delete(kKey); }

void PlayerProgress::SetAsideOutdated() const {
    StoredSettings::SetAside(kKey, fmt::format("its version is {}, older than {}", data.version, currentVersionNumber));
}

// Meant to be called after Load, which fills jsonData. A record that never mentions a version
// counts as outdated whatever number data holds. An equal or newer version does not: with a
// current version of 2, version 1 is outdated and 2 is not.
bool PlayerProgress::IsOutdated() const {
    return !Strings::Contains(jsonData, "version") || data.version < currentVersionNumber;
}

// With the sample roster, race 0 of cup 0 leads to {0, 1}, race 1 to {1, 0}, and the race of cup 2
// to the default pair, which means there is no next race. The ssize calls keep the comparisons
// with int signed.
CupLevelPair PlayerProgress::GetNextRace(int currentCupNum, int currentLevelNum) const {
    if (currentLevelNum + 1 < std::ssize(Roster().Cup(currentCupNum).levels))
        return {currentCupNum, currentLevelNum + 1};
    if (currentCupNum + 1 < std::ssize(Roster().cups)) return {currentCupNum + 1, 0};
    return {};
}

CupLevelPair PlayerProgress::UnlockNext(int currentCupNum, int currentLevelNum) {
    const CupLevelPair next = GetNextRace(currentCupNum, currentLevelNum);
    // After the last race there is nothing to unlock, but the save below still runs.
    if (next != CupLevelPair{}) data.Race(next).unlocked = true;
    // Opens the cup as well when the next race lies in a later one: winning race 1 of cup 0
    // unlocks cup 1 and its race 0. Within a cup the two numbers are equal and the cup's flag is
    // left alone.
    if (next.cupNum > currentCupNum) data.cups.at(next.cupNum).unlocked = true;
    Save();
    return next;
}

void RaceProgressData::Describe(engine::Type<RaceProgressData>& type) {
    type.Field("unlocked", &RaceProgressData::unlocked).Field("bestTime", &RaceProgressData::bestTime);
}

void CupProgressData::Describe(engine::Type<CupProgressData>& type) {
    type.Field("unlocked", &CupProgressData::unlocked).Field("races", &CupProgressData::races);
}

// Beyond holds this amount to the same range as a part's number, so 0 is a valid value.
void PartsProgressData::Describe(engine::Type<PartsProgressData>& type) {
    type.Field("unlockedAmount", &PartsProgressData::unlockedAmount);
}

}  // namespace TQVarlowRacer
