#pragma once

#include <gmock/gmock.h>

#include "platform/assets/BundleCache.h"
#include "platform/storage/Files.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"

namespace OrvantContainer {

/// A splash scene in "splash", and a main scene in "main", which needs "art", which needs "base".
inline content::Game SplashGame(const std::string& name = "demo", const std::string& artText = "one") {
    content::Game game(name);
    content::Bundle& base = game.AddBundle("base").AddText("palette.txt", "red");
    content::Bundle& art = game.AddBundle("art").AddText("motto.txt", artText).DependsOn(base);
    game.SplashScene(game.AddBundle("splash"), "Splash").Add("Logo");
    game.MainScene(game.AddBundle("main").DependsOn(art), "Main").Add("Hero");
    return game;
}

/// One bundle of about `kilobytes`, named after the game.
inline content::Game PlainGame(const std::string& name, int kilobytes = 0) {
    engine::Bytes noise(kilobytes * 1024);
    std::uint32_t state = 1;
    for (auto& byte : noise) byte = (state = state * 1664525 + 1013904223) >> 24;
    content::Game game(name);
    game.bundle().AddFile({"noise.bytes", noise});
    game.MainScene().Add("Hero");
    return game;
}

/// The names of the files that were fetched since the last call.
inline std::vector<std::string> TakeFetched(rig::Rig& rig) {
    std::vector<std::string> names;
    for (const std::string& path : rig.server.paths()) names.emplace_back(engine::Files::NameOf(path));
    rig.server.ClearRequests();
    return names;
}

inline std::vector<std::string> CachedBundles() {
    std::vector<std::string> names;
    for (const std::string& folder : engine::Files::FoldersIn(engine::BundleCache::Folder())) {
        if (!engine::Files::FoldersIn(folder).empty()) names.emplace_back(engine::Files::NameOf(folder));
    }
    return names;
}

/// Starts a launch that is meant to stop, and returns its error lines as one text.
inline std::string FailToLaunch(rig::Rig& rig, const std::string& url) {
    std::string errors;
    const auto previous =
        std::exchange(rig.module().onLaunchError, [&](const std::string& line) { errors += line + "\n"; });
    rig.module().SendMessage("StartGame", url);
    rig.Step();
    rig.RunUntil([&] { return !rig.module().IsLaunching(); });
    rig.module().onLaunchError = previous;
    return errors;
}

}  // namespace OrvantContainer
