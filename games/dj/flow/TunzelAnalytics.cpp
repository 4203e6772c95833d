/*
 * Builds the words of an analytics event for a mode, a song or a level, and hands them to the host
 * platform in one call.
 */
#include "games/dj/flow/TunzelAnalytics.h"

#include <array>
#include <string_view>

#include "container/Platform.h"

namespace Dj {
namespace {

using OrvantContainer::AppPlatform::Platform;

// Indexed by `GameplayTypeEnum`, so the order must follow the enum: Story is sent as "Performance"
// and Playback as "Gallery".
constexpr std::array<std::string_view, 4> kModeNames{"Performance", "Endless", "Freestyle", "Gallery"};

}  // namespace

std::vector<std::string> TunzelAnalytics::ModeParts(GameplayTypeEnum mode) {
    // A mode beyond the table gives an empty last part instead of a read past its end.
    const auto index = static_cast<std::size_t>(mode);
    return {GameName, ModeEvent, index < kModeNames.size() ? std::string(kModeNames[index]) : std::string()};
}

std::vector<std::string> TunzelAnalytics::SongParts(const std::string& analyticsName) {
    return {GameName, SongEvent, analyticsName};
}

std::vector<std::string> TunzelAnalytics::LevelParts(int levelIndex) {
    return {GameName, LevelEvent, std::to_string(levelIndex + 1)};
}

void TunzelAnalytics::SelectMode(GameplayTypeEnum mode) { Platform::SendAnalyticsEvent(ModeParts(mode)); }
void TunzelAnalytics::SelectSong(const std::string& name) { Platform::SendAnalyticsEvent(SongParts(name)); }
void TunzelAnalytics::SelectLevel(int levelIndex) { Platform::SendAnalyticsEvent(LevelParts(levelIndex)); }

}  // namespace Dj
