/*
 * Turns the parsed content record into tables keyed by id and answers the game's queries about
 * dialogues, locations, tasks, art and interface texts. Loading parses the text first and touches
 * the tables only when that succeeds, so a bad text leaves them as they were. A query for an id
 * that the content lacks gives a neutral value, such as an empty text, a zero cost or a beat
 * without lines.
 */
#include "games/match3/content/ContentTables.h"

#include <fmt/format.h>
#include <algorithm>

#include "container/Debug.h"
#include "games/match3/entry/VarnelSave.h"
#include "platform/core/PerLaunch.h"

namespace Match3 {
namespace {

engine::PerLaunch<Globals> globals;

// The first value for a key stays: a duplicate id in the file is dropped, and a second load can
// add ids but not replace their values.
template <class Map, class Value>
void AddFirst(Map& map, const std::string& key, Value value) {
    map.try_emplace(key, std::move(value));
}

// The fallback has the map's value type, so callers can pass "" or {} for an empty text or list.
// The result is a copy, which later changes to the table do not reach.
template <class Map>
auto Lookup(const Map& map, const std::string& key, typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

Globals& Content() { return *globals; }

bool Globals::Load(std::string_view json) {
    const std::optional<CmsData> data = CmsData::TryParseJson(json);
    if (!CmsData::TryValidateJson(data)) return false;
    choiceArt.PopulateFromJson(*data);
    locationOrder.PopulateFromJson(*data);
    storyBeats.PopulateFromJson(*data);
    tasks.PopulateFromJson(*data);
    uiStrings.PopulateFromJson(*data);
    return true;
}

// A type outside the enumeration ends in its digits: "MOSS_LAKE_INTRO" with type 7 gives
// "MOSS_LAKE_INTRO_7".
std::string StoryBeatData::getInteractionId(const std::string& taskId, HotspotInteractionType type) {
    return taskId + "_" + NameOf(type);
}

// Collects the lines under their key first, so lines of one dialogue need not be adjacent in the
// file, then stores each group as one beat.
void StoryBeatData::PopulateFromJson(const CmsData& data) {
    engine::OrderedMap<std::string, std::vector<StoryBeatLine>> groups;
    for (const StoryBeatLine& line : data.m_dialogue)
        groups[getInteractionId(line.m_taskId, line.InteractionType())].push_back(line);
    for (auto& [key, lines] : groups) {
        // A beat from an earlier load stays whole; new lines are not appended to it.
        if (m_data.contains(key)) continue;
        // A group comes into being only together with its first line, so it is not empty here.
        const StoryBeatLine& first = lines.front();
        m_data.emplace(key, StoryBeat{key, first.m_taskId, first.InteractionType(), std::move(lines)});
    }
}

StoryBeat StoryBeatData::GetStoryBeat(const std::string& taskId, HotspotInteractionType type) const {
    return Lookup(m_data, getInteractionId(taskId, type), StoryBeat{});
}

void LocationOrderData::PopulateFromJson(const CmsData& data) {
    m_locationCount = static_cast<int>(data.m_locationOrder.size());
    // A place that no entry claims keeps this filler. With three entries placed at 0, 1 and 1,
    // place 1 holds the later entry and place 2 stays BRISAS_STUDIO.
    m_order.assign(data.m_locationOrder.size(), LocationId::BRISAS_STUDIO);
    for (const LocationOrder& entry : data.m_locationOrder) {
        if (entry.m_order >= 0 && entry.m_order < m_locationCount)
            m_order[static_cast<std::size_t>(entry.m_order)] = entry.Location();
        else
            Debug::LogWarning(fmt::format("The location order places {} at {}, outside the hub's {} places",
                                          NameOf(entry.Location()), entry.m_order, m_locationCount));
        // Plain assignment lets the last duplicate win. It also runs for an entry refused a place
        // above, so its cost and character are still known.
        m_cost[entry.m_location] = entry.m_unlockCost;
        m_characters[entry.m_location] = entry.MainCharacter();
    }
}

// Both limits are needed, since SetLocationCount can move the count away from the size of the
// list. A lower count hides the last places here, while GetOrder still searches them all.
LocationId LocationOrderData::GetLocation(int index) const {
    if (index < 0 || index >= m_locationCount || index >= static_cast<int>(m_order.size())) return LocationId::NONE;
    return m_order[static_cast<std::size_t>(index)];
}

int LocationOrderData::GetOrder(LocationId location) const {
    const auto found = std::ranges::find(m_order, location);
    return found == m_order.end() ? -1 : static_cast<int>(found - m_order.begin());
}

CharacterId LocationOrderData::GetCharacter(LocationId location) const {
    const auto found = m_characters.find(static_cast<int>(location));
    return found != m_characters.end() ? found->second : CharacterId::VESKA;
}

int LocationOrderData::getCost(LocationId location) const {
    const auto found = m_cost.find(static_cast<int>(location));
    return found != m_cost.end() ? found->second : 0;
}

// For ids A, B, A in one location, that location lists A, B, A, the first-seen list holds A, B,
// and the text, cost, state and requirements of A come from its first entry.
void TaskDescriptionData::PopulateFromJson(const CmsData& data) {
    for (const TaskDescription& task : data.m_taskDescriptions) {
        m_locations[task.m_locationId].push_back(task.m_taskId);
        if (std::ranges::find(m_firstSeen, task.m_taskId) == m_firstSeen.end()) m_firstSeen.push_back(task.m_taskId);
        AddFirst(m_descriptions, task.m_taskId, task.m_text);
        AddFirst(m_costs, task.m_taskId, task.m_cost);
        AddFirst(m_active, task.m_taskId, task.m_active);
        AddFirst(m_unlockRequirements, task.m_taskId, task.m_unlockRequirements);
    }
}

std::vector<std::string> TaskDescriptionData::GetTasks() const { return m_firstSeen; }

bool TaskDescriptionData::IsActive(const std::string& taskId) const { return Lookup(m_active, taskId, false); }

// The pointer leads into the table itself, so don't keep it across another load, which may grow
// the list.
const std::vector<std::string>* TaskDescriptionData::GetHotspotIdsForLocation(LocationId location) const {
    const auto found = m_locations.find(static_cast<int>(location));
    return found != m_locations.end() ? &found->second : nullptr;
}

std::vector<std::string> TaskDescriptionData::GetUnlockRequirements(const std::string& hotspotId) const {
    return Lookup(m_unlockRequirements, hotspotId, {});
}

// A hotspot without requirements, or one the content doesn't know, counts as unlockable, because
// the test over an empty list is true.
bool TaskDescriptionData::IsUnlockable(const std::string& hotspotId) const {
    const auto& choices = VarnelSave().HotspotChoices;
    return std::ranges::all_of(GetUnlockRequirements(hotspotId),
                               [&](const std::string& required) { return choices.contains(required); });
}

std::string TaskDescriptionData::GetTaskDescription(const std::string& taskId) const {
    return Lookup(m_descriptions, taskId, "");
}

int TaskDescriptionData::GetTaskCost(const std::string& taskId) const { return Lookup(m_costs, taskId, 0); }

void HotspotChoiceArtData::PopulateFromJson(const CmsData& data) {
    for (const HotspotChoiceArt& art : data.m_hotspotChoiceArt) AddFirst(m_filepaths, art.m_choiceId, art.m_filepath);
}

std::string HotspotChoiceArtData::getFilepath(const std::string& choiceId) const {
    return Lookup(m_filepaths, choiceId, "");
}

void UiStringsData::PopulateFromJson(const CmsData& data) {
    for (const UiStrings& string : data.m_uiStrings) AddFirst(m_strings, string.m_stringId, string.m_line);
}

std::string UiStringsData::getUiString(const std::string& stringId) const { return Lookup(m_strings, stringId, ""); }

}  // namespace Match3
