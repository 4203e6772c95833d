#pragma once

#include <string_view>
#include <vector>

namespace Jetvane {

inline constexpr int kLevelCount = 18;

namespace LEVEL_TYPE {
inline constexpr std::string_view STANDARD = "standard";
inline constexpr std::string_view OBJECTIVE = "objective";
inline constexpr std::string_view BOSS_PLANE = "boss_plane";
inline constexpr std::string_view BOSS_MAGICIAN = "boss_magician";
inline constexpr std::string_view BOSS_SKITTERBIT = "boss_skitterbit";
inline constexpr std::string_view BOSS_COMBO = "boss_combo";  ///< All three bosses.
}  // namespace LEVEL_TYPE

namespace OBJECTIVE_TYPE {
inline constexpr std::string_view ASPERAGUS = "asperagus";
inline constexpr std::string_view FEATHER = "feather";
inline constexpr std::string_view JEWELRY = "jewelry";
inline constexpr std::string_view LUNCH = "lunch";
inline constexpr std::string_view PIE = "pie";
inline constexpr std::string_view RECIPE = "recipe";
inline constexpr std::string_view WRENCH = "wrench";
inline constexpr std::string_view CHICKEN = "chickens";
}  // namespace OBJECTIVE_TYPE

/// One hand-built level.
struct Level {
    bool IsBoss() const { return type != LEVEL_TYPE::STANDARD && type != LEVEL_TYPE::OBJECTIVE; }
    bool HasPlane() const { return type == LEVEL_TYPE::BOSS_PLANE || type == LEVEL_TYPE::BOSS_COMBO; }
    bool HasMagician() const { return type == LEVEL_TYPE::BOSS_MAGICIAN || type == LEVEL_TYPE::BOSS_COMBO; }
    bool HasSkitterbit() const { return type == LEVEL_TYPE::BOSS_SKITTERBIT || type == LEVEL_TYPE::BOSS_COMBO; }

    std::string_view type;
    float difficulty = 0;  ///< The share of each tile's obstacles that is kept.
    bool night = false;
    int musicTrack = 0;        ///< Bosses have music of their own.
    std::string_view introVO;  ///< Of a standard level.
    int objectiveCount = 0;
    std::string_view objectiveType;
    std::string_view objectiveVerb;
    std::string_view introDialogue;
    std::vector<std::string_view> tiles;  ///< Ids of templates, first to last.
};

}  // namespace Jetvane
