#include "games/lanedefence/progress/StoredProgress.h"

#include <fmt/format.h>

#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {

constexpr std::string_view kProgress = "LevelProgress";
/// Far beyond the levels of the saga, for the checks over every sample.
constexpr int kOversized = 1'000'000;

/// Stores `value` under `key` when it beats what is there.
void Raise(const std::string& key, int value) {
    if (engine::StoredSettings::GetInt(key) < value) engine::StoredSettings::SetInt(key, value);
}

}  // namespace

int StoredProgress::LoadProgress(int lastLevel) {
    const std::string key = Key(kProgress);
    const int progress = engine::StoredSettings::GetInt(key);
    if (progress >= 0 && progress <= lastLevel) return progress;
    // A level beyond the last is no record that the game wrote: it is kept aside, and the saga starts afresh.
    engine::StoredSettings::SetAside(key, fmt::format("the game has no level {}", progress));
    return 0;
}

void StoredProgress::Declare() {
    using engine::StoredRecord;
    engine::StoredRecords::Declare({.kind = StoredRecord::Kind::Number, .name = Key(kProgress), .writeOversized = [] {
                                        engine::StoredSettings::SetInt(Key(kProgress), kOversized);
                                    }});
    // The rest are switches and marks under the prefix, several named after the content: each level's best result
    // and unlocking, each skill's level, each lesson done, the sound, the cheat, the first play and the cutscenes.
    engine::StoredRecords::Declare(
        {.kind = StoredRecord::Kind::Number, .name = std::string(kPrefix), .isPrefix = true});
}

int StoredProgress::LoadScore(std::string_view levelName) { return engine::StoredSettings::GetInt(Key(levelName)); }

void StoredProgress::SaveScore(std::string_view levelName, int levelNumber, int result) {
    if (result < 1) return;
    Raise(Key(levelName), result);
    Raise(Key(kProgress), levelNumber);
    engine::StoredSettings::Flush();
}

void StoredProgress::EraseAll() { engine::StoredSettings::DeleteWithPrefix(kPrefix); }

}  // namespace Wobbletons
