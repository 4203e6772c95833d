#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/match3/content/CmsData.h"
#include "platform/core/OrderedMap.h"

namespace Match3 {

/// A dialogue: the lines that play, in file order, when a task or a location reaches one interaction.
struct StoryBeat {
    std::string InteractionId;  ///< Its dialogue key, such as "BRISAS_STUDIO_HS2_COMPLETED".
    std::string TaskId;
    HotspotInteractionType InteractionType = HotspotInteractionType::UNLOCKED;
    std::vector<StoryBeatLine> Lines;
};

class StoryBeatData {
public:
    static std::string getInteractionId(const std::string& taskId, HotspotInteractionType type);
    void PopulateFromJson(const CmsData& data);
    /// An empty beat (no id, no lines) when there is none.
    StoryBeat GetStoryBeat(const std::string& taskId, HotspotInteractionType type) const;

private:
    std::unordered_map<std::string, StoryBeat> m_data;
};

class LocationOrderData {
public:
    void PopulateFromJson(const CmsData& data);
    /// `NONE` off the order.
    LocationId GetLocation(int index) const;
    LocationId GetNextLocation(int index) const { return GetLocation(index); }
    /// The first place that holds the location; -1 when none does.
    int GetOrder(LocationId location) const;
    CharacterId GetCharacter(LocationId location) const;  ///< `VESKA` for an unknown location.
    int getCost(LocationId location) const;               ///< 0 for an unknown location.
    int LocationCount() const { return m_locationCount; }
    void SetLocationCount(int count) { m_locationCount = count; }

private:
    std::vector<LocationId> m_order;
    std::unordered_map<int, int> m_cost;
    std::unordered_map<int, CharacterId> m_characters;
    int m_locationCount = 0;
};

class TaskDescriptionData {
public:
    void PopulateFromJson(const CmsData& data);
    /// Each task id once, in the order of its first appearance.
    std::vector<std::string> GetTasks() const;
    bool IsActive(const std::string& taskId) const;
    /// The location's task ids, duplicates kept; none when it has no task.
    const std::vector<std::string>* GetHotspotIdsForLocation(LocationId location) const;
    std::vector<std::string> GetUnlockRequirements(const std::string& hotspotId) const;
    /// Every hotspot that it requires has a choice in the save.
    bool IsUnlockable(const std::string& hotspotId) const;
    std::string GetTaskDescription(const std::string& taskId) const;
    int GetTaskCost(const std::string& taskId) const;

private:
    std::unordered_map<std::string, std::string> m_descriptions;
    std::unordered_map<std::string, int> m_costs;
    engine::OrderedMap<int, std::vector<std::string>> m_locations;
    std::unordered_map<std::string, bool> m_active;
    std::unordered_map<std::string, std::vector<std::string>> m_unlockRequirements;
    std::vector<std::string> m_firstSeen;
};

class HotspotChoiceArtData {
public:
    void PopulateFromJson(const CmsData& data);
    std::string getFilepath(const std::string& choiceId) const;

private:
    std::unordered_map<std::string, std::string> m_filepaths;
};

class UiStringsData {
public:
    void PopulateFromJson(const CmsData& data);
    std::string getUiString(const std::string& stringId) const;  ///< Empty when unknown.

private:
    std::unordered_map<std::string, std::string> m_strings;
};

/// The game's content tables, filled once a launch from the content file and read by every other part.
struct Globals {
    StoryBeatData storyBeats;
    HotspotChoiceArtData choiceArt;
    LocationOrderData locationOrder;
    TaskDescriptionData tasks;
    UiStringsData uiStrings;

    /// Fills every table, in the shell's order; false, with the warning logged, when the text is no content.
    bool Load(std::string_view json);
};

/// This launch's tables: empty until the start scene has read the content.
Globals& Content();

}  // namespace Match3
