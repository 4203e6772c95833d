#pragma once

#include <string>
#include <string_view>

namespace Match3 {

// The content numbers these in its file. Hotspot ids, dialogue keys and animator triggers are built from the member
// names, spelled exactly so.

enum class LocationId : int {
    NONE = -1,
    BRISAS_STUDIO = 0,
    SCHOOL_GROUNDS,
    TOWER_DORM,
    FIELD_GYM,
    HAIR_SALON,
    MOSS_LAKE,
    CURIO_EXT,
    OVERLOOK,
    QUENDRY_PLAZA,
};
enum class CharacterId : int { VESKA, BRISA, PERRIN, GORSE, ULRIC, YSOLT, TANSY, KOBB, ORIEL, SULVANE, DR_HASKETT };
enum class MoodId : int { IDLE, SURPRISED, EXCITED, FROWN };
enum class PoseId : int { IDLE, HANDS_GESTURE, HANDS_BEHIND, HANDS_HIPS, HANDS_FOLDED };
enum class SpeakerId : int { LEFT, RIGHT };
enum class HotspotInteractionType : int { UNLOCKED, COMPLETED, ACTIVATED };

/// The member's name; a value that is no member gives its decimal digits.
std::string NameOf(LocationId value);
std::string NameOf(CharacterId value);
std::string NameOf(MoodId value);
std::string NameOf(PoseId value);
std::string NameOf(HotspotInteractionType value);

}  // namespace Match3
