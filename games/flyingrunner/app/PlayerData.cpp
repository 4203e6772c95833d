#include "games/flyingrunner/app/PlayerData.h"

#include <fmt/ranges.h>
#include <algorithm>
#include <optional>

#include "frameworks/qzv/Cloud.h"
#include "frameworks/stagekit/sound/MuteSetting.h"
#include "games/flyingrunner/app/Names.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr std::string_view kNextLevelKey = "jetvane_next_level";
constexpr std::string_view kRanksKey = "jetvane_ranks_fixed";
constexpr int kBestRank = 3;
/// Far beyond the levels, for the checks over every sample.
constexpr int kOversizedLevel = 1'000'000;

/// Far more ranks than levels, for the checks over every sample.
constexpr std::size_t kOversizedRanks = 100'000;

/// Ranks that are not numbers, or more of them than there are levels, are no record that this game wrote: why, or
/// nothing for a record that it can read. Numbers out of range read as no rank.
std::optional<std::string> WhyRanksCannotBeUsed(std::string_view ranks) {
    if (ranks.empty()) return std::nullopt;
    const auto count = static_cast<std::size_t>(std::ranges::count(ranks, '.')) + 1;
    if (count > static_cast<std::size_t>(kLevelCount))
        return fmt::format("it holds {} ranks, and the game has {} levels", count, kLevelCount);
    const bool numbers = std::ranges::all_of(Strings::Split(ranks, '.'),
                                             [](const std::string& rank) { return Strings::ToInt(rank).has_value(); });
    if (!numbers) return "its ranks are not all numbers";
    return std::nullopt;
}

PerLaunch<PlayerData::Ranks> levelRanks;
}  // namespace

void PlayerData::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = std::string(kRanksKey), .writeOversized = [] {
                                StoredSettings::SetString(
                                    kRanksKey, Strings::Join(std::vector<std::string>(kOversizedRanks, "1"), "."));
                            }});
    StoredRecords::Declare({.kind = StoredRecord::Kind::Number,
                            .name = std::string(kNextLevelKey),
                            .writeOversized = [] { StoredSettings::SetInt(kNextLevelKey, kOversizedLevel); }});
}

void PlayerData::Load() {
    int next = StoredSettings::GetInt(kNextLevelKey);
    // The level after the last win is at most one past the last level.
    if (next < 0 || next > kLevelCount) {
        StoredSettings::SetAside(kNextLevelKey, fmt::format("the game has no level {}", next));
        next = 0;
    }
    QZV::Cloud::Set(CLOUD::INT_NEXT_LEVEL, next);
    StageKit::MuteSetting::Load();
    const std::string ranks = StoredSettings::GetString(kRanksKey);
    // The next save writes the ranks anew: what cannot be read is kept aside first.
    if (const std::optional<std::string> why = WhyRanksCannotBeUsed(ranks)) StoredSettings::SetAside(kRanksKey, *why);
    *levelRanks = ParseRanks(ranks);
}

void PlayerData::Save() {
    StoredSettings::SetInt(kNextLevelKey, QZV::Cloud::GetInt(CLOUD::INT_NEXT_LEVEL));
    StoredSettings::SetString(kRanksKey, ArrayToString(*levelRanks));
    StageKit::MuteSetting::Save();
    StoredSettings::Flush();
}

PlayerData::Ranks& PlayerData::LevelRanks() { return *levelRanks; }

PlayerData::Ranks PlayerData::ParseRanks(std::string_view text) {
    Ranks ranks{};
    const std::vector<std::string> pieces = Strings::Split(text, '.');
    for (std::size_t i = 0; i < std::min(pieces.size(), ranks.size()); ++i) {
        const int rank = Strings::ToInt(pieces[i]).value_or(0);
        if (rank > 0 && rank <= kBestRank) ranks[i] = rank;
    }
    return ranks;
}

std::string PlayerData::ArrayToString(const Ranks& ranks) { return fmt::to_string(fmt::join(ranks, ".")); }

}  // namespace Jetvane
