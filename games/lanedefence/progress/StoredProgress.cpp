#include "games/lanedefence/progress/StoredProgress.h"

#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {

constexpr std::string_view kProgress = "LevelProgress";

/// Stores `value` under `key` when it beats what is there.
void Raise(const std::string& key, int value) {
    if (engine::StoredSettings::GetInt(key) < value) engine::StoredSettings::SetInt(key, value);
}

}  // namespace

int StoredProgress::LoadProgress() { return engine::StoredSettings::GetInt(Key(kProgress)); }

int StoredProgress::LoadScore(std::string_view levelName) { return engine::StoredSettings::GetInt(Key(levelName)); }

void StoredProgress::SaveScore(std::string_view levelName, int levelNumber, int result) {
    if (result < 1) return;
    Raise(Key(levelName), result);
    Raise(Key(kProgress), levelNumber);
    engine::StoredSettings::Flush();
}

void StoredProgress::EraseAll() { engine::StoredSettings::DeleteWithPrefix(kPrefix); }

}  // namespace Wobbletons
