/*
 * Builds the text ids of hotspots, tasks and choices by extending one another: a task id starts
 * with its hotspot id, and a choice id with its task id. The two list builders walk the same
 * location order, so their results line up by location.
 */
#include "games/match3/hotspots/HotspotIdGenerator.h"

namespace Match3 {
std::vector<LocationId> LocationsInUnsignedOrder() {
    std::vector<LocationId> locations;
    // The loop needs the enum values from the first to the last named location to be consecutive.
    for (int location = static_cast<int>(LocationId::BRISAS_STUDIO);
         location <= static_cast<int>(LocationId::QUENDRY_PLAZA); ++location)
        locations.push_back(static_cast<LocationId>(location));
    locations.push_back(LocationId::NONE);
    return locations;
}

std::string HotspotIdGenerator::CreateHotspotId(LocationId location, int hotspot) {
    return NameOf(location) + HOTSPOT_PREFIX + std::to_string(hotspot);
}

std::string HotspotIdGenerator::CreateTaskId(LocationId location, int hotspot, int task) {
    return CreateHotspotId(location, hotspot) + TASK_PREFIX + std::to_string(task);
}

std::string HotspotIdGenerator::CreateChoiceId(LocationId location, int hotspot, int task, int choice) {
    static constexpr const char* kSuffixes[] = {"_a", "_b", "_c"};
    // Choices count from 0 here, while hotspots and tasks count from 1: hotspot 3, task 1, choice
    // 0 of BRISAS_STUDIO gives "BRISAS_STUDIO_HS3_TASK1_a".
    if (choice < 0 || choice >= static_cast<int>(std::size(kSuffixes))) return {};
    return CreateTaskId(location, hotspot, task) + kSuffixes[choice];
}

std::vector<std::string> HotspotIdGenerator::CreateAllHotspotIds() {
    std::vector<std::string> ids;
    for (const LocationId location : LocationsInUnsignedOrder())
        for (int hotspot = kFirstHotspot; hotspot <= kLastHotspot; ++hotspot)
            ids.push_back(CreateHotspotId(location, hotspot));
    return ids;
}

std::vector<std::string> HotspotIdGenerator::CreateAllTaskIds() {
    std::vector<std::string> ids;
    // Ten locations, `NONE` included, with 5 hotspots of 3 tasks give 150 ids.
    for (const LocationId location : LocationsInUnsignedOrder())
        for (int hotspot = kFirstHotspot; hotspot <= kLastHotspot; ++hotspot)
            for (int task = kFirstTask; task <= kLastTask; ++task) ids.push_back(CreateTaskId(location, hotspot, task));
    return ids;
}

}  // namespace Match3
