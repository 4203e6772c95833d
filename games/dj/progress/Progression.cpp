/*
 * Decides what the player has opened, from the order of the story levels and the stars earned on
 * them. Star counts come through a caller's lookup and nothing is cached, so each answer reflects
 * the stars at the time of the call. Unlock rules start as comma-separated text, which Populate
 * turns into typed items; GetAllUnlockedItems later matches those rules to levels by name and
 * gathers what is open.
 */
#include "games/dj/progress/Progression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Dj {
namespace {

// A level without a record counts as 0 stars. The lookup itself must be set, since calling an
// empty std::function throws.
int StarCount(const StarsOf& stars, const LevelData& level) { return stars(level.m_name).value_or(0); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// A member name in its exact case, or any whole number.
bool IsStage(std::string_view text) {
    if (std::ranges::find(kStageNames, text) != kStageNames.end()) return true;
    // std::from_chars rejects a leading plus, so it is dropped first. "+5" and "-3" pass; "12a"
    // fails because parsing stops before the end, and a number too large for int fails with an
    // error.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// The order of the tests settles names that fit several types: a song called "7" becomes a venue,
// and "LoopEffect" becomes FX, not a loop. Matching is case-sensitive.
UnlockType TypeOf(std::string_view name, const std::vector<SongData>& songs) {
    if (IsStage(name)) return UnlockType::Venue;
    if (std::ranges::any_of(songs, [name](const SongData& song) { return song.name == name; })) return UnlockType::Song;
    if (name.find("Effect") != std::string_view::npos) return UnlockType::FX;
    if (name.starts_with("Loop")) return UnlockType::Loop;
    return UnlockType::Sample;
}

void Append(std::vector<UnlockItem>& to, const std::vector<UnlockItem>& items) {
    to.insert(to.end(), items.begin(), items.end());
}

}  // namespace

// The free-play levels are tried first, so they win over a story level of the same name. The
// pointer leads into this object and lasts only as long as the level stays in place.
const LevelData* LevelProgression::GetLevelByName(std::string_view name) const {
    if (m_freestyleLevel.m_name == name) return &m_freestyleLevel;
    if (m_endlessLevel.m_name == name) return &m_endlessLevel;
    const auto level = std::ranges::find(m_levels, name, &LevelData::m_name);
    return level == m_levels.end() ? nullptr : &*level;
}

// Matches by name, so a copy of a level works too; -1 means the name is not in the story list.
int LevelProgression::GetLevelIndex(const LevelData& level) const {
    const auto found = std::ranges::find(m_levels, level.m_name, &LevelData::m_name);
    return found == m_levels.end() ? -1 : static_cast<int>(found - m_levels.begin());
}

namespace Progression {

// Walks the levels up to the target and stops at the first without a star. With stars 2, 0, 0 the
// second level is open and the third is not. The target's own stars play no part.
bool IsLevelUnlocked(const LevelProgression& progression, const LevelData& target, const StarsOf& stars) {
    for (const LevelData& level : progression.m_levels) {
        if (level.m_name == target.m_name) return true;
        if (StarCount(stars, level) <= 0) return false;
    }
    // Reached only when every story level has a star and none bears the target's name; otherwise
    // an unknown level gives false without a log entry.
    engine::Log::Error("Level {} is not part of the progression", engine::Strings::Excerpt(target.m_name));
    return false;
}

bool IsEndlessModeUnlocked(const LevelProgression& progression, const StarsOf& stars) {
    // The emptiness test must come first, as back() on an empty vector is undefined.
    return !progression.m_levels.empty() && StarCount(stars, progression.m_levels.back()) > 0;
}

bool IsFreestyleModeUnlocked(const LevelProgression& progression, const StarsOf& stars) {
    return !progression.m_levels.empty() && StarCount(stars, progression.m_levels.front()) > 0;
}

std::vector<UnlockItem> GetAllUnlockedItems(const std::vector<Unlock>& unlocks, const LevelProgression& progression,
                                            const StarsOf& stars) {
    std::vector<UnlockItem> items;
    for (const Unlock& rule : unlocks) {
        const auto level = std::ranges::find(progression.m_levels, rule.m_level, &LevelData::m_name);
        if (level == progression.m_levels.end()) {
            engine::Log::Error("Unlock references a level not in the progression: {}",
                               engine::Strings::Excerpt(rule.m_level));
            continue;
        }
        // The default items depend on the levels before this one, the star items on this level's
        // own count alone.
        if (IsLevelUnlocked(progression, *level, stars)) Append(items, rule.m_default);
        const int count = StarCount(stars, *level);
        // Tiers add up, highest first: an unlocked level with 2 stars yields its default items,
        // then m_star2, then m_star1.
        if (count >= 3) Append(items, rule.m_star3);
        if (count >= 2) Append(items, rule.m_star2);
        if (count >= 1) Append(items, rule.m_star1);
    }
    return items;
}

std::vector<UnlockItem> ParseUnlockDetails(std::string_view text, const std::vector<SongData>& songs) {
    std::vector<UnlockItem> items;
    for (;;) {
        const std::size_t comma = text.find(',');
        // With no comma left, the count is npos and substr takes the rest of the text. Adjacent
        // commas give an empty part, which is skipped, so "A,,B" yields two items.
        const std::string_view part = text.substr(0, comma);
        if (!part.empty()) {
            const std::string_view name = Trim(part);
            items.push_back({TypeOf(name, songs), std::string(name)});
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace Progression
void Unlocks::Populate(const UnlockCMSData& data, const std::vector<SongData>& songs) {
    std::vector<Unlock> rules;
    for (const UnlockData& row : data.m_unlocks) {
        // The values are matched by position, so their order must follow the members of Unlock.
        rules.push_back({row.m_level, Progression::ParseUnlockDetails(row.m_default, songs),
                         Progression::ParseUnlockDetails(row.m_star1, songs),
                         Progression::ParseUnlockDetails(row.m_star2, songs),
                         Progression::ParseUnlockDetails(row.m_star3, songs)});
    }
    // The old rules are replaced only once the whole import is parsed; references into the former
    // list are invalid afterwards.
    m_unlocks = std::move(rules);
}

}  // namespace Dj
