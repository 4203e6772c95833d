#pragma once

#include <list>
#include <map>
#include <string>

#include "tools/content/Bundle.h"

namespace content {

/// All that a game's URL serves: "Config.json", the bundles and their manifest, and any loose files.
///
///     void samples::Orchard(Game& game) {
///         game.bundle().Add("apple", Emoji("🍎"));
///         game.MainScene().Add("Game").With("Orchard.Game", {{"fruit", "apple"}});
///     }
class Game {
public:
    explicit Game(std::string name) : gameName(std::move(name)) {}

    const std::string& name() const { return gameName; }

    /// The bundle that is named after the game.
    Bundle& bundle() { return AddBundle(gameName); }
    /// The bundle of that name, which is added if there is none.
    Bundle& AddBundle(const std::string& name);

    /// The scene that the launch ends in. Unless one was chosen, it is "Main" in bundle().
    Scene& MainScene();
    /// Chooses the main scene, and adds it if there is none.
    Scene& MainScene(Bundle& bundle, const std::string& name);
    /// The same for the scene that shows while the main scene's bundle downloads.
    Scene& SplashScene(Bundle& bundle, const std::string& name);
    /// Tells the container that the game loads and unloads its other bundles by itself.
    Game& ManagesItsOwnBundles();

    /// Tells the desktop host to hold the screen upright, as the phone app's catalogue would.
    Game& Portrait();
    /// What the desktop host's picker calls the game, as the catalogue would, and the framework that it is a copy of,
    /// under which the picker groups it with the other copies. Without a title it shows the sample's name.
    Game& Listed(std::string title, std::string group = {});

    /// A file outside the bundles, at `path` from the game's URL. Throws `std::invalid_argument` on a path that leaves
    /// the game's folder, and on "Config.json" or one in "Android/", which the game writes itself.
    Game& AddFile(const std::string& path, engine::Bytes bytes);
    Game& AddText(const std::string& path, std::string_view text) { return AddFile(path, engine::ToBytes(text)); }

    /// Writes everything into the folder. The same content gives the same bytes. Throws if a bundle depends on one
    /// that the game lacks, or on one that depends on it in turn.
    void Write(const std::string& folder) const;

private:
    std::string gameName;
    Json config = Json::Object();
    std::list<Bundle> bundles;
    std::map<std::string, engine::Bytes> files;
};

}  // namespace content
