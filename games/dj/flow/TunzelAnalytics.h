#pragma once

#include <string>
#include <vector>

namespace Dj {

enum class GameplayTypeEnum { Story, Endless, Freestyle, Playback };

/// What the game tells the host: the game's name, then "Mode", "Song" or "Level", then the value.
///
///     TunzelAnalytics::SelectLevel(1);  // the host hears "Tunzel_Level_2"
struct TunzelAnalytics {
    static constexpr const char* GameName = "Tunzel";
    static constexpr const char* ModeEvent = "Mode";
    static constexpr const char* SongEvent = "Song";
    static constexpr const char* LevelEvent = "Level";

    static std::vector<std::string> ModeParts(GameplayTypeEnum mode);
    static std::vector<std::string> SongParts(const std::string& analyticsName);
    /// The level's place in the story, from 0; the host hears it from 1.
    static std::vector<std::string> LevelParts(int levelIndex);

    static void SelectMode(GameplayTypeEnum mode);
    static void SelectSong(const std::string& analyticsName);
    static void SelectLevel(int levelIndex);
};

}  // namespace Dj
