#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/dj/music/AudioLoop.h"
#include "games/dj/requests/AudienceRequest.h"

namespace Dj {

/// The venues. A member's name is also its key for venue unlocks and new-item flags.
enum class GameStageEnum { ZellasRoom, Restuarant, Holi, GrooveHall };
inline constexpr std::array<std::string_view, 4> kStageNames{"ZellasRoom", "Restuarant", "Holi", "GrooveHall"};
inline std::string_view StageName(int stage) {
    return stage >= 0 && stage < static_cast<int>(kStageNames.size()) ? kStageNames[stage] : std::string_view{};
}

/// A level of the game: its song, its length and what its stars cost.
struct LevelData {
    static void Describe(engine::Type<LevelData>& type);

    std::string m_name;  ///< The key of its saved stars.
    int m_timeLimitSeconds = 0;
    SongData m_song;
    int m_starThreshold1 = 0, m_starThreshold2 = 0, m_starThreshold3 = 0;
    std::vector<AudienceRequestData> m_requestList;
    GameStageEnum m_stage = GameStageEnum::ZellasRoom;
    std::string m_cutsceneName;  ///< Played before the level; blank for none.
    std::string m_htpName;       ///< The how-to-play page of its first start; blank for none.
    engine::Ref<engine::Sprite> m_sprite;

    /// Three stars at the third threshold or above, down to none below the first; a threshold reached earns its star.
    int StarsFor(int score) const {
        if (score >= m_starThreshold3) return 3;
        if (score >= m_starThreshold2) return 2;
        return score >= m_starThreshold1 ? 1 : 0;
    }
};

}  // namespace Dj
