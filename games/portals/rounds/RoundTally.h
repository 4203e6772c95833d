#pragma once

#include <string>
#include <string_view>

#include "games/portals/global/PlayerProgress.h"

namespace Portals {

/// What one find did to the save record.
struct FindRecord {
    enum class Count {
        None,           ///< Nothing to collect, or the round's target was already reached in this visit.
        Counted,        ///< The round's count went up by one.
        RoundComplete,  ///< ... and reached the target.
    };

    bool unlocked = false;  ///< The collectible was new to the found list.
    Count count = Count::None;
    int itemCount = 0;  ///< The visit's count after this find, which the counter shows once the item lands.
};

/// The count of the round that one visit to a world plays. A find is written to the record at the moment of its
/// activation, for the world of the visit in which it happened: the item's flight to the counter is only shown, so
/// leaving the world or stopping the app during it loses nothing, and a world entered meanwhile gets none of it.
/// The caller saves the record after every change.
class RoundTally {
public:
    /// Sets up a visit: the world's entry is made, all counters 0, when the world is new. A world without rounds has
    /// a target of 0, and no find counts in it.
    static RoundTally Begin(SaveData& data, std::string_view worldName, int targetItemCount, int roundCount);

    /// A spot holding `itemName` was activated; `spawnsItem` when its collectible has a template to collect. Every
    /// real name joins the found list once; only a spawned item counts, and never past the target.
    FindRecord Find(SaveData& data, std::string_view itemName, bool spawnsItem);

    const std::string& worldName() const { return world; }
    int itemCount() const { return count; }
    int targetItemCount() const { return target; }

private:
    RoundTally(std::string worldName, int targetItemCount, int roundCount, int itemCount);

    static void CompleteRound(WorldProgressData& entry, int roundCount);

    std::string world;
    int target = 0;
    int rounds = 0;
    int count = 0;
};

/// The portrait shows at most this many completed rounds; reaching it completes the world.
inline constexpr int kPortraitStages = 3;

}  // namespace Portals
