#pragma once

#include <string>
#include <vector>

#include "games/dj/music/AudioLoop.h"
#include "games/dj/requests/AudienceRequest.h"

namespace Dj {

/// A level of the game: its song, its length and what its stars cost.
struct LevelData {
    std::string m_name;  ///< The key of its saved stars.
    int m_timeLimitSeconds = 0;
    SongData m_song;
    int m_starThreshold1 = 0, m_starThreshold2 = 0, m_starThreshold3 = 0;
    std::vector<AudienceRequestData> m_requestList;

    /// Three stars at the third threshold or above, down to none below the first; a threshold reached earns its star.
    int StarsFor(int score) const {
        if (score >= m_starThreshold3) return 3;
        if (score >= m_starThreshold2) return 2;
        return score >= m_starThreshold1 ? 1 : 0;
    }
};

}  // namespace Dj
