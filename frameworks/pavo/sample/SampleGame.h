#pragma once

#include <list>

#include "frameworks/pavo/sample/ScreenSet.h"
#include "tools/content/Game.h"

namespace Pavo::sample {

/// Files that load together. Each call puts a file into the group's bundle and lists it.
class FileGroup {
public:
    FileGroup& AddJson(const std::string& id, const engine::Json& table);
    FileGroup& AddTexture(const std::string& id, const content::Picture& picture);
    /// Packs the file as it is now.
    FileGroup& AddClips(const ClipFile& file);
    /// Lists a file without adding one. `type` is "text", "texture", "audio" or "font".
    FileGroup& List(const std::string& id, std::string_view type, std::string_view extension);

private:
    friend class SampleGame;

    FileGroup(std::string name, content::Bundle& bundle, bool listsPages)
        : name(std::move(name)), bundle(bundle), listsPages(listsPages) {}

    std::string name;
    content::Bundle& bundle;
    bool listsPages;  ///< Elsewhere the loader finds them by itself.
    engine::Json entries = engine::Json::Array();
};

/// All that a game on the framework needs to start, in its profile's layout: the boot scene, the bundles, the urls
/// manifest with its groups, and the files "gui", "styles", "strings", "audio" and "config".
///
///     void samples::Orchard(Game& game) {
///         SampleGame sample(game, Orchard::PavoProfile());
///         sample.screens.Add("menu").Backdrop().Button("mcPlay", "Play", {});
///         sample.AddSound("SND_CLICK", Tone(880));
///         sample.Group("level_1").AddJson("apples", {{"count", 5}});
///         sample.Finish();
///     }
class SampleGame {
public:
    SampleGame(content::Game& game, const Profile& profile);
    SampleGame(const SampleGame&) = delete;

    /// The groups that a game's first loader screen asks for. All of them exist.
    static std::vector<std::string> PreloadGroups(const Profile& profile);

    /// It holds "Application", the camera "DefaultCamera" and, if the game wants one, "AppCanvas".
    content::Scene& bootScene() { return game.MainScene(); }
    content::Bundle& initBundle() { return bundle(AssetType::INIT); }
    /// For a kind with a plain name. Any other bundle is simply added to the `content::Game`.
    content::Bundle& bundle(AssetType type);

    /// The files that load with the manifest, before any group.
    FileGroup& Startup();
    /// The group of that name, which is added if there is none; by default its files go into the init bundle.
    FileGroup& Group(const std::string& name) { return Group(name, initBundle()); }
    FileGroup& Group(const std::string& name, content::Bundle& bundle);

    // Each gives the sound's handle. Its clip goes into a bundle that is always loaded.
    int AddSound(const std::string& id, const content::Sound& sound);
    int AddMusic(const std::string& id, const content::Sound& music, int channel = 1);
    /// `fields` replaces keys of the sound's entry. With a `home`, the game must load that bundle first.
    int AddSound(const std::string& id, const content::Sound& sound, const engine::Json& fields,
                 content::Bundle* home = nullptr);

    /// Writes the tables and the manifest; call it last. A clip file of `screens` goes into the group that has its
    /// id for a name, or else into the first of `PreloadGroups`.
    void Finish();

    ScreenSet screens;
    engine::Json config = engine::Json::Object();  ///< The file "config".

private:
    const Profile& profile() const { return screens.profile(); }
    void AddBootScene();
    void AddScreens();
    void AddSettings();
    void WriteManifest();

    content::Game& game;
    std::list<FileGroup> groups;  ///< `Startup` comes first.
    engine::Json sounds = engine::Json::Array();
};

}  // namespace Pavo::sample
