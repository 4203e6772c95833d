#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/dj/flow/LevelData.h"
#include "platform/scene/Asset.h"

namespace Dj {

enum class UnlockType { Song, Loop, Venue, Sample, FX };

struct UnlockItem {
    static void Describe(engine::Type<UnlockItem>& type);

    UnlockType m_unlockType = UnlockType::Sample;
    std::string m_value;  ///< The item's name: a venue's member name, a song's name, a loop asset's name.
    bool operator==(const UnlockItem&) const = default;
};

/// What one story level opens: at once once it is unlocked, and for each star that it has earned.
struct Unlock {
    static void Describe(engine::Type<Unlock>& type);

    std::string m_level;
    std::vector<UnlockItem> m_default, m_star1, m_star2, m_star3;
};

/// The story levels in play order, and the two free-play levels.
struct LevelProgression {
    std::vector<LevelData> m_levels;
    LevelData m_freestyleLevel, m_endlessLevel;

    const LevelData* GetLevelByName(std::string_view name) const;
    int GetLevelIndex(const LevelData& level) const;
};

/// The story progression as the game's content holds it.
class StoryProgression final : public engine::DataAsset, public LevelProgression {
public:
    static void Describe(engine::Type<StoryProgression>& type);
};

/// One story level's rules as the content source writes them: each list a comma-separated line of item names.
struct UnlockData {
    static void Describe(engine::Type<UnlockData>& type);
    std::string m_level, m_default, m_star1, m_star2, m_star3;
};
struct UnlockCMSData {
    static void Describe(engine::Type<UnlockCMSData>& type);
    std::vector<UnlockData> m_unlocks;
};

/// The unlock rules, one or more for each story level.
class Unlocks final : public engine::DataAsset {
public:
    static void Describe(engine::Type<Unlocks>& type);

    /// Replaces the rules by those of the import, in its order, each name given its type against `songs`.
    void Populate(const UnlockCMSData& data, const std::vector<SongData>& songs);

    std::vector<Unlock> m_unlocks;
};

/// The best star count of a level by its name; 0 for one never finished.
using StarsOf = std::function<std::optional<int>(const std::string& levelName)>;

namespace Progression {

/// The first story level always is; every later one needs a star on every level before it.
bool IsLevelUnlocked(const LevelProgression& progression, const LevelData& target, const StarsOf& stars);
bool IsEndlessModeUnlocked(const LevelProgression& progression, const StarsOf& stars);
bool IsFreestyleModeUnlocked(const LevelProgression& progression, const StarsOf& stars);
/// In the order of the rules; an item may come more than once.
std::vector<UnlockItem> GetAllUnlockedItems(const std::vector<Unlock>& unlocks, const LevelProgression& progression,
                                            const StarsOf& stars);
/// A comma-separated list of item names, each given the first type that fits: a venue, a song of `songs`, an
/// effect, a loop, else a sample.
std::vector<UnlockItem> ParseUnlockDetails(std::string_view text, const std::vector<SongData>& songs);

}  // namespace Progression
}  // namespace Dj
