/*
 * Turns a level number into a parsed level, and steps the save back when its level has no file.
 * Every lookup goes through one search that tries the game-data bundle first and then the
 * permanent one.
 */
#include "games/match3/game/LevelFiles.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/appshell/bundles/VarnelBundleManager.h"
#include "games/match3/entry/Match3Manager.h"
#include "games/match3/entry/VarnelSave.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"

namespace Match3 {
namespace {

engine::Ref<engine::TextAsset> FindFile(int level) {
    Quillstep::VarnelBundleManager& bundles = Quillstep::VarnelBundleManager::Instance(Quillstep::App::Of("Varnel"));
    const std::string path = kLevelFolder + LevelPath(level);
    if (auto file = bundles.LoadAssetSync<engine::TextAsset>(kGameDataBundle, path)) return file;
    return bundles.LoadAssetSync<engine::TextAsset>(Quillstep::VarnelBundleManager::BUNDLE_MANAGER_ASSET_BUNDLE, path);
}

}  // namespace

// The test loads the file itself, so each missing level that NearestLevel steps past costs two
// failed loads.
bool LevelExists(int level) { return static_cast<bool>(FindFile(level)); }

int NearestLevel(int level) {
    using Save = Quillstep::VarnelSaveData;
    // With files for 1 to 3, level 5 gives 3 and level 2 gives itself.
    if (LevelExists(level)) return level;
    // The save holds no level past its last, so no more are looked for than it counts.
    for (int before = std::min(level - 1, Save::kLastLevel); before >= Save::kFirstLevel; --before) {
        if (LevelExists(before)) return before;
    }
    return level;
}

int LevelToPlay() {
    const int level = NearestLevel(VarnelSave().Match3Level());
    VarnelSave().SetMatch3Level(level);
    return level;
}

std::optional<Level> LoadLevel(int level) {
    const engine::Ref<engine::TextAsset> file = FindFile(level);
    if (!file) {
        Debug::Log("Level with ID " + std::to_string(level) + " does not exist.");
        return {};
    }
    try {
        // Parse errors end as an empty result too, so callers have one failure to test for.
        return Level::Parse(LevelPath(level), file->text());
    } catch (const engine::FormatError& error) {
        Debug::LogError(error.what());
        return {};
    }
}

}  // namespace Match3
