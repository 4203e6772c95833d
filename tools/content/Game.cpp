/*
 * Gathers a game's bundles, settings and loose files in memory, and `Write` puts them in a folder.
 * Choosing a scene does two things at once: it records the bundle and scene names in `config` and
 * adds the scene to the bundle. The dependencies between bundles are checked before the first file
 * is written, so a wrong one leaves the folder untouched.
 */
#include "tools/content/Game.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace content {

namespace Files = engine::Files;

namespace {
constexpr const char* kConfig = "Config.json";
constexpr const char* kBundleFolder = "Android";

using Dependencies = std::map<std::string, std::vector<std::string>>;

/// Throws on a dependency that the game does not have, or one that leads back to where `path` began.
void FollowDependencies(const Dependencies& all, std::vector<std::string>& path) {
    // `path` is the chain of names from the first bundle to the current one. It is shared by all
    // levels of the recursion, so each name pushed is popped again after its own dependencies are
    // done.
    const auto own = all.find(path.back());
    if (own == all.end()) throw std::invalid_argument(fmt::format("No bundle \"{}\" is made", path.back()));
    for (const std::string& next : own->second) {
        // A name already on the chain closes a circle: with A needing B and B needing A, the
        // message shows A -> B -> A. Two bundles that share a dependency are no circle, because
        // the shared one has left the chain before the second branch reaches it.
        if (std::ranges::count(path, next) != 0) {
            throw std::invalid_argument(
                fmt::format("The bundles {} -> {} depend on each other in a circle", fmt::join(path, " -> "), next));
        }
        path.push_back(next);
        FollowDependencies(all, path);
        path.pop_back();
    }
}

void CheckDependencies(const std::vector<engine::BundleContent>& bundles) {
    Dependencies all;
    // The map is filled before the first walk, so a bundle may depend on one that was added after
    // it.
    for (const engine::BundleContent& bundle : bundles) all[bundle.name] = bundle.dependencies;
    for (const engine::BundleContent& bundle : bundles) {
        std::vector<std::string> path{bundle.name};
        FollowDependencies(all, path);
    }
}

}  // namespace

Bundle& Game::AddBundle(const std::string& name) {
    // The bundles are kept in a `std::list`, so references handed out earlier stay valid when
    // another bundle is added.
    const auto bundle = std::ranges::find(bundles, name, &Bundle::name);
    return bundle != bundles.end() ? *bundle : bundles.emplace_back(name);
}

Scene& Game::MainScene() {
    // Takes the names from an earlier choice if there was one. Otherwise they are the game's name
    // and "Main", and the call below records them as the choice.
    return MainScene(AddBundle(config["sceneBundleName"].StringOr(gameName)), config["sceneName"].StringOr("Main"));
}

Scene& Game::MainScene(Bundle& bundle, const std::string& name) {
    config.Merge({{"sceneBundleName", bundle.name()}, {"sceneName", name}});
    return bundle.AddScene(name);
}

Scene& Game::SplashScene(Bundle& bundle, const std::string& name) {
    config.Merge({{"splashScreenBundleSceneName", bundle.name()}, {"splashScreenSceneName", name}});
    return bundle.AddScene(name);
}

Game& Game::ManagesItsOwnBundles() {
    config.Set("useCustomAssetBundlesManager", 1);
    return *this;
}

Game& Game::Portrait() {
    config.Set("portrait", true);
    return *this;
}

Game& Game::Listed(std::string title, std::string group) {
    config.Set("title", std::move(title));
    if (!group.empty()) config.Set("group", std::move(group));
    return *this;
}

Game& Game::AddFile(const std::string& path, engine::Bytes bytes) {
    if (!Files::StaysInside(path))
        throw std::invalid_argument(fmt::format("\"{}\" would leave the game's folder", path));
    // The slash is part of the comparison: "Android/x" is refused, while "Android.txt" passes.
    if (path == kConfig || path.starts_with(kBundleFolder + std::string("/"))) {
        throw std::invalid_argument(fmt::format("\"{}\" would take the place of the game's own file", path));
    }
    // A second file at the same path replaces the first.
    files[path] = std::move(bytes);
    return *this;
}

void Game::Write(const std::string& folder) const {
    std::vector<engine::BundleContent> contents;
    for (const Bundle& bundle : bundles) contents.push_back(bundle.ToContent());
    CheckDependencies(contents);
    engine::WriteBundles(Files::Join(folder, kBundleFolder), contents);
    for (const auto& [path, bytes] : files) Files::WriteBytes(Files::Join(folder, path), bytes);
    // Last, because the build takes this file as the sign that the rest is there.
    Files::WriteText(Files::Join(folder, kConfig), config.Dump(2) + "\n");
}

}  // namespace content
