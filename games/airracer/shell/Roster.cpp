/*
 * Registers the fields of the roster's types with the engine, each under the name of its C++
 * member. The describing functions are static and chain calls on one type object, so they touch no
 * roster instance. The types nest: the roster holds cups and two pilots, a cup holds races and a
 * prize, and a race holds its opponent.
 */
#include "games/airracer/shell/Roster.h"

namespace TQVarlowRacer {

using namespace engine;

void ShipStat::Describe(engine::Type<ShipStat>& type) {
    type.Field("agility", &ShipStat::agility).Field("speed", &ShipStat::speed).Field("shield", &ShipStat::shield);
}

void UnlockItem::Describe(engine::Type<UnlockItem>& type) {
    type.Field("type", &UnlockItem::type)
        .Field("name", &UnlockItem::name)
        .Field("unlockPartImage", &UnlockItem::unlockPartImage)
        .Field("customizerLockedImage", &UnlockItem::customizerLockedImage)
        .Field("customizerUnlockedImage", &UnlockItem::customizerUnlockedImage)
        .Field("agility", &UnlockItem::agility)
        .Field("speed", &UnlockItem::speed)
        .Field("shield", &UnlockItem::shield);
}

// RosterData::Pilot() compares the requested id with a constant, not with the `id` registered
// here, so the two have to agree.
void PlayerData::Describe(engine::Type<PlayerData>& type) {
    type.Field("id", &PlayerData::id)
        .Field("name", &PlayerData::name)
        .Field("company", &PlayerData::company)
        .Field("personality", &PlayerData::personality)
        .Field("quote", &PlayerData::quote)
        .Field("profileImage", &PlayerData::profileImage)
        .Field("tqTypeImage", &PlayerData::tqTypeImage)
        .Field("selectedVO", &PlayerData::selectedVO);
}

// An opponent's ratings are ShipSettingsLevels, not the floats of ShipStat and UnlockItem, and the
// last one is named `shields`, not `shield`.
void OpponentData::Describe(engine::Type<OpponentData>& type) {
    type.Field("name", &OpponentData::name)
        .Field("company", &OpponentData::company)
        .Field("title", &OpponentData::title)
        .Field("unlockedImage", &OpponentData::unlockedImage)
        .Field("lockedImage", &OpponentData::lockedImage)
        .Field("startingGateImage", &OpponentData::startingGateImage)
        .Field("shipPrefab", &OpponentData::shipPrefab)
        .Field("agility", &OpponentData::agility)
        .Field("speed", &OpponentData::speed)
        .Field("shields", &OpponentData::shields);
}

// The two override fields are offsets, in spite of their names: with a speed of 280, a min of -10
// and a max of 10 give 270 to 289.
void RaceData::Describe(engine::Type<RaceData>& type) {
    type.Field("name", &RaceData::name)
        .Field("ringAmount", &RaceData::ringAmount)
        .Field("opponentData", &RaceData::opponentData)
        .Field("CupVariantPrefab", &RaceData::CupVariantPrefab)
        .Field("environmentIndex", &RaceData::environmentIndex)
        .Field("opponentSpeed", &RaceData::opponentSpeed)
        .Field("opponentSpeedOverrideMin", &RaceData::opponentSpeedOverrideMin)
        .Field("opponentSpeedOverrideMax", &RaceData::opponentSpeedOverrideMax);
}

// A race's place in `levels` is its levelNum, which the progress record uses too.
void CupData::Describe(engine::Type<CupData>& type) {
    type.Field("name", &CupData::name)
        .Field("thumbnail", &CupData::thumbnail)
        .Field("levels", &CupData::levels)
        .Field("unlockItem", &CupData::unlockItem)
        .Field("textLine2", &CupData::textLine2);
}

// A cup's place in `cups` is its cupNum. Saved progress is looked up by the same number, so
// reordering cups would give one cup's record to another.
void RosterData::Describe(engine::Type<RosterData>& type) {
    type.Field("cups", &RosterData::cups).Field("player1", &RosterData::player1).Field("player2", &RosterData::player2);
}

}  // namespace TQVarlowRacer
