#pragma once

#include <string>
#include <vector>

#include "games/match3/content/Ids.h"

namespace Match3 {

/// Every location, in the order of its value read as unsigned: `NONE` (-1) comes last.
std::vector<LocationId> LocationsInUnsignedOrder();

/// Hotspot ids key the save's choices, the task table and, with a suffix, the dialogues: "BRISAS_STUDIO_HS3".
struct HotspotIdGenerator {
    static constexpr int kFirstHotspot = 1, kLastHotspot = 5;
    static constexpr int kFirstTask = 1, kLastTask = 3;
    static constexpr int kFirstChoice = 1, kLastChoice = 3;
    static constexpr const char* HOTSPOT_PREFIX = "_HS";
    static constexpr const char* TASK_PREFIX = "_TASK";

    static std::string CreateHotspotId(LocationId location, int hotspot);
    static std::string CreateTaskId(LocationId location, int hotspot, int task);
    /// The task id and "_a", "_b" or "_c" for choices 0 to 2; empty for any other.
    static std::string CreateChoiceId(LocationId location, int hotspot, int task, int choice);
    /// Hotspots 1 to 5 of every location, in ascending unsigned order: 0 to 8, then `NONE`.
    static std::vector<std::string> CreateAllHotspotIds();
    static std::vector<std::string> CreateAllTaskIds();
};

}  // namespace Match3
