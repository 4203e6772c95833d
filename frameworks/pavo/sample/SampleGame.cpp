/*
 * Packs a sample's files into asset bundles, with JSON tables that list them by group for the
 * framework's loader. The constructor makes the boot scene and the preload groups, so a sample can
 * add to them at once, and a group packs a file and records its entry in the same call. Sound
 * entries, settings and screens stay in memory until Finish turns them into tables. The manifest
 * is built from the groups' entries, so it has to be written after the last file is listed.
 */
#include "frameworks/pavo/sample/SampleGame.h"

#include <algorithm>

#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace Pavo::sample {
namespace {

using engine::Json;

Json SpatialSettings() {
    return {{"minDistance", 5},  {"minDistanceVol", 1}, {"midDistance", 20}, {"midDistanceVol", 0.5f},
            {"maxDistance", 60}, {"maxDistanceVol", 0}, {"doppler", 0}};
}

}  // namespace

FileGroup& FileGroup::List(const std::string& id, std::string_view type, std::string_view extension) {
    entries.Add({{"id", id}, {"path", id}, {"extension", extension}, {"type", type}, {"assetBundle", bundle.name()}});
    return *this;
}

FileGroup& FileGroup::AddJson(const std::string& id, const Json& table) {
    bundle.AddText(id + ".json", table.Dump());
    return List(id, "text", "json");
}

FileGroup& FileGroup::AddTexture(const std::string& id, const content::Picture& picture) {
    bundle.Add(id, picture);
    return List(id, "texture", "png");
}

FileGroup& FileGroup::AddClips(const ClipFile& file) {
    List(file.id(), "text", "json");
    for (const std::string& page : file.AddTo(bundle)) {
        if (listsPages) List(page, "texture", "png");
    }
    return *this;
}

SampleGame::SampleGame(content::Game& game, const Profile& profile) : screens(profile), game(game) {
    // With a flat manifest the game's first list is all that loads with it.
    groups.push_back({profile.loader.hasFlatManifest ? PreloadGroups(profile).front() : "", initBundle(), true});
    // With a flat manifest the one name here is the startup group's own, so Group finds it and
    // adds nothing. Otherwise three groups join the unnamed startup group.
    for (const std::string& name : PreloadGroups(profile)) Group(name);
    AddBootScene();
}

std::vector<std::string> SampleGame::PreloadGroups(const Profile& profile) {
    if (profile.loader.hasFlatManifest) return {"urlsPreload"};
    return {"preload", "ui_images", "localized"};
}

void SampleGame::AddBootScene() {
    const engine::Vec2 size = profile().app.referenceSize;
    game.ManagesItsOwnBundles();
    if (size.x < size.y) game.Portrait();

    content::Scene& boot = game.MainScene(game.AddBundle(game.name() + "_boot"), "Boot");
    boot.Add(content::Camera2D().Named("DefaultCamera"));
    boot.Add("Application").With(profile().ApplicationType());
    if (profile().app.usesSceneCanvas) boot.Add(content::ui::Canvas("AppCanvas", size));
}

content::Bundle& SampleGame::bundle(AssetType type) { return game.AddBundle(profile().bundles.names.at(type).pattern); }

FileGroup& SampleGame::Startup() { return groups.front(); }

// `bundle` counts only for a new group; one that exists keeps its own. The list never moves its
// elements, so references handed out earlier stay valid as groups are added.
FileGroup& SampleGame::Group(const std::string& name, content::Bundle& bundle) {
    const auto found = std::ranges::find(groups, name, &FileGroup::name);
    return found != groups.end() ? *found
                                 : groups.emplace_back(FileGroup(name, bundle, profile().loader.hasFlatManifest));
}

int SampleGame::AddSound(const std::string& id, const content::Sound& sound) {
    return AddSound(id, sound, Json::Object());
}

int SampleGame::AddMusic(const std::string& id, const content::Sound& music, int channel) {
    return AddSound(id, music, {{"b", true}, {"c", channel}, {"v", 0.5f}});
}

// The handle is the entry's index in `sounds`: the first sound gets 0, the third 2. Entries must
// therefore keep their order.
int SampleGame::AddSound(const std::string& id, const content::Sound& sound, const Json& fields,
                         content::Bundle* home) {
    const SoundTableTraits& keys = profile().app.sounds;
    // With no key to name its bundle, the entry can't say where the clip is. The clip then goes
    // into the common bundle, on which the init bundle is made to depend.
    if (!home && keys.bundleKey.empty()) {
        home = &bundle(AssetType::COMMON);
        initBundle().DependsOn(*home);
    }
    content::Bundle& holder = (home ? *home : initBundle()).Add(id, sound);

    Json entry = {{"l", id}, {"v", 1}, {"c", 0}, {"b", false}, {"vo", false}};
    entry.Set(keys.idKey, id);
    if (!keys.bundleKey.empty()) entry.Set(keys.bundleKey, holder.name());
    if (!keys.groupKey.empty()) entry.Set(keys.groupKey, 0);
    // Merged last, so that `fields` wins over the defaults: AddMusic turns "b" to true and "v"
    // from 1 to 0.5.
    sounds.Add(entry.Merge(fields));
    return static_cast<int>(sounds.size()) - 1;
}

void SampleGame::Finish() {
    AddScreens();
    AddSettings();
    WriteManifest();
}

void SampleGame::AddScreens() {
    // No file goes with the font, so texts are set in the engine's own.
    Startup().List(ScreenSet::kFont, "font", "ttf");
    Startup().AddJson("gui", screens.gui()).AddJson("styles", screens.styles());
    Startup().AddJson("strings", Json::Object().Merge(screens.strings()));
    Group(PreloadGroups(profile()).front()).AddTexture("error_image", content::Disc(32, content::kRed));
    if (!profile().display.materialBundle.empty())
        AddBlendMaterials(game.AddBundle(std::string(profile().display.materialBundle)));

    for (const ClipFile& file : screens.clipFiles()) {
        // Looked up before the call of Group, which would add a missing group.
        const bool hasOwnGroup = std::ranges::count(groups, file.id(), &FileGroup::name) > 0;
        if (!file.IsEmpty()) Group(hasOwnGroup ? file.id() : PreloadGroups(profile()).front()).AddClips(file);
    }
}

void SampleGame::AddSettings() {
    const AppTraits& app = profile().app;
    Json audio = {{"sounds", sounds}};
    if (app.sounds.hasSpatialSettings) audio.Set("spatial", SpatialSettings());
    if (app.hasEffectTable && !config.Has("effects")) config.Set("effects", Json::Array());

    if (app.sounds.resource == "config") {
        config.Merge(audio);
    } else {
        Startup().AddJson(app.sounds.resource, audio);
    }
    // Written after the effects and, in some games, the audio have been put into `config`.
    Startup().AddJson("config", config);
}

void SampleGame::WriteManifest() {
    Json manifest = Json::Object();
    for (const FileGroup& group : groups) {
        if (!group.name.empty()) manifest.Set(group.name, group.entries);
    }
    if (!profile().loader.hasFlatManifest) {
        // This lists "bundles" among the startup entries, so it must come before they are copied
        // into "urls". The named groups end up in bundles.json, and the manifest keeps only the
        // startup files.
        Startup().AddJson("bundles", manifest);
        manifest = {{"urls", Startup().entries}};
    }
    initBundle().AddText(profile().loader.manifestPath + ".json", manifest.Dump());
}

}  // namespace Pavo::sample
