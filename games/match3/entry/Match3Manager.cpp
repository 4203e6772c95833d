/*
 * Holds the launch's one Match3Manager and turns scene names, typed text and level numbers into
 * the forms the game loads by.
 */
#include "games/match3/entry/Match3Manager.h"

#include <charconv>

#include "platform/core/PerLaunch.h"

namespace Match3 {
namespace {

engine::PerLaunch<Match3Manager> manager;
constexpr std::string_view kSceneSuffix = ".orvant";

}  // namespace

Match3Manager& Match3Manager::instance() { return *manager; }

std::string ScenePathOf(const std::string& scene) {
    // A name that contains the suffix anywhere is taken as a full path.
    if (scene.find(kSceneSuffix) != std::string::npos) return scene;
    return "Assets/Scenes/" + scene + std::string(kSceneSuffix);
}

int ParseLevelNumber(const std::string& text) {
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole text must be a number: " 12 " gives 12, while "12a", an empty text and a number
    // too large for an int give 0.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return level;
}

std::string LevelPath(int level) { return "Levels/" + std::to_string(level) + ".json"; }

}  // namespace Match3
