#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/match3/content/Ids.h"

namespace Match3 {

/// One line of a dialogue, as the content file gives it.
struct StoryBeatLine {
    std::string m_line;
    int m_lineNo = 0;  ///< Carried, never used for the order: the file's order is the playing order.
    int m_speaker = 0;
    int m_moodId = 0;
    int m_poseId = 0;
    std::string m_taskId;  ///< A hotspot id, or a location name and "_INTRO" or "_OUTRO".
    int m_interactionType = 0;

    CharacterId Speaker() const { return static_cast<CharacterId>(m_speaker); }
    MoodId Mood() const { return static_cast<MoodId>(m_moodId); }
    PoseId Pose() const { return static_cast<PoseId>(m_poseId); }
    HotspotInteractionType InteractionType() const { return static_cast<HotspotInteractionType>(m_interactionType); }
    std::string ToString() const;
};

struct LocationOrder {
    int m_location = 0;
    int m_order = 0;  ///< Place in the hub, from 0.
    int m_mainCharacter = 0;
    int m_unlockCost = 0;

    LocationId Location() const { return static_cast<LocationId>(m_location); }
    CharacterId MainCharacter() const { return static_cast<CharacterId>(m_mainCharacter); }
    std::string ToString() const;
};

struct TaskDescription {
    int m_locationId = 0;
    std::string m_taskId;  ///< The hotspot id: the location's name, "_HS" and its number.
    std::vector<std::string> m_unlockRequirements;
    std::string m_text;
    int m_cost = 0;  ///< In spells.
    bool m_active = false;

    LocationId Location() const { return static_cast<LocationId>(m_locationId); }
    std::string ToString() const;
};

struct HotspotChoiceArt {
    std::string m_choiceId;
    std::string m_filepath;
    std::string ToString() const;
};

struct UiStrings {
    std::string m_stringId;
    std::string m_line;
    std::string ToString() const;
};

/// The whole content file, "Assets/Game Data/CmsData.json". A missing list reads as empty; unknown keys are ignored.
struct CmsData {
    static constexpr const char* kPath = "Assets/Game Data/CmsData.json";

    std::vector<StoryBeatLine> m_dialogue;
    std::vector<LocationOrder> m_locationOrder;
    std::vector<TaskDescription> m_taskDescriptions;
    std::vector<HotspotChoiceArt> m_hotspotChoiceArt;
    std::vector<UiStrings> m_uiStrings;
    std::string m_exportDate;

    /// Empty, with the warning "Failed to parse JSON: ..." logged, when the text is no content record.
    static std::optional<CmsData> TryParseJson(std::string_view text);
    static bool TryValidateJson(const std::optional<CmsData>& data) { return data.has_value(); }
    std::string ToString() const;
};

}  // namespace Match3
