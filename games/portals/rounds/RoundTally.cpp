/*
 * Keeps a visit's count of finds and the saved one in step: a visit resumes from the record, and a
 * counted find raises both. The find that reaches the target closes the round in the record alone.
 */
#include "games/portals/rounds/RoundTally.h"

#include "container/Debug.h"

namespace Portals {

RoundTally::RoundTally(std::string worldName, int targetItemCount, int roundCount, int itemCount)
    : world(std::move(worldName)), target(targetItemCount), rounds(roundCount), count(itemCount) {}

RoundTally RoundTally::Begin(SaveData& data, std::string_view worldName, int targetItemCount, int roundCount) {
    const WorldProgressData& entry = data.WorldOrNew(worldName);
    return RoundTally(std::string(worldName), targetItemCount, roundCount, entry.itemProgress);
}

FindRecord RoundTally::Find(SaveData& data, std::string_view itemName, bool spawnsItem) {
    FindRecord record{.unlocked = data.Unlock(itemName), .itemCount = count};
    // The name is unlocked before this test, so a find that doesn't count still joins the list.
    // After the round's end `count` stays at the target, which keeps later finds out of the next
    // round's zeroed progress.
    if (!spawnsItem || count >= target) return record;

    record.itemCount = ++count;
    // The entry is looked up again at each find: a load in between replaces the whole record.
    WorldProgressData& entry = data.WorldOrNew(world);
    entry.itemProgress = count;
    record.count = FindRecord::Count::Counted;
    if (count < target) return record;

    CompleteRound(entry, rounds);
    record.count = FindRecord::Count::RoundComplete;
    return record;
}

void RoundTally::CompleteRound(WorldProgressData& entry, int roundCount) {
    entry.itemProgress = 0;
    // The index stops at the last round: with 3 rounds it goes 0, 1, 2, then stays 2.
    if (entry.roundProgress + 1 <= roundCount - 1) {
        ++entry.roundProgress;
        Debug::Log("you got everything from this world! - increment world round and come back for more stufffff");
    } else {
        Debug::Log("there are no more rounds to play in this world soooo don't increment.");
    }
    // Replays of the last round still add stages, up to the cap.
    if (entry.portraitProgress < kPortraitStages && ++entry.portraitProgress == kPortraitStages) {
        entry.worldComplete = true;
    }
}

}  // namespace Portals
