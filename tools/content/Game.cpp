#include "tools/content/Game.h"

#include <algorithm>

#include "platform/storage/Files.h"

namespace content {

namespace Files = engine::Files;

Bundle& Game::AddBundle(const std::string& name) {
    const auto bundle = std::ranges::find(bundles, name, &Bundle::name);
    return bundle != bundles.end() ? *bundle : bundles.emplace_back(name);
}

Scene& Game::MainScene() {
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

Game& Game::AddFile(const std::string& path, engine::Bytes bytes) {
    files[path] = std::move(bytes);
    return *this;
}

void Game::Write(const std::string& folder) const {
    std::vector<engine::BundleContent> contents;
    for (const Bundle& bundle : bundles) contents.push_back(bundle.ToContent());
    engine::WriteBundles(Files::Join(folder, "Android"), contents);
    for (const auto& [path, bytes] : files) Files::WriteBytes(Files::Join(folder, path), bytes);
    // Last, because the build takes this file as the sign that the rest is there.
    Files::WriteText(Files::Join(folder, "Config.json"), config.Dump(2) + "\n");
}

}  // namespace content
