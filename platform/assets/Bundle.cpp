/*
 * Gives the engine its view of a loaded bundle: lookups go to `contents`, while the list of
 * bundles, delayed loads and built-in resources come from BundleLibrary. Load, LoadAll and
 * FindAsset each pass Search a callback, whose result decides whether the search goes on.
 * FindAsset also follows the dependencies named in the index.
 */
#include "platform/assets/Bundle.h"

#include <algorithm>

#include "platform/assets/BundleContents.h"
#include "platform/assets/BundleLibrary.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
namespace {

/// The asset itself, or the part of a template that is of that kind.
Ref<Object> ViewAs(Asset& asset, const RefKind& kind) {
    // The asset's own type is tried first, so a template asked for as a Template comes back
    // itself. After that come the root, its transform and its components by index, and the first
    // that fits wins: of two fitting components, the one with the lower index.
    if (kind.accepts(asset)) return asset;
    const auto* pattern = dynamic_cast<Template*>(&asset);
    if (!pattern || !pattern->root()) return nullptr;

    SceneObject& root = *pattern->root();
    if (kind.accepts(root)) return root;
    if (kind.accepts(root.transform())) return root.transform();
    for (int i = 0; i < root.ComponentCount(); ++i) {
        if (kind.accepts(root.ComponentAt(i))) return root.ComponentAt(i);
    }
    return nullptr;
}

}  // namespace

std::vector<Ref<Bundle>> Bundle::All() { return Use<BundleLibrary>().All(); }

Ref<Bundle> Bundle::Find(std::string_view name) {
    Ref<Bundle> newest;
    // The loop runs to the end on purpose: the list is oldest first, so the last match overwrites
    // the older ones.
    for (const Ref<Bundle>& bundle : All()) {
        if (bundle->name() == name) newest = bundle;
    }
    return newest;
}

void Bundle::UnloadAll(bool withAssets) {
    // All returns a list of its own, which Unload does not shorten while the loop runs.
    for (const Ref<Bundle>& bundle : All()) {
        if (bundle) bundle->Unload(withAssets);
    }
}

Bundle::Bundle(ZipFile zip) : contents(std::make_unique<Contents>(*this, std::move(zip))) {}

Bundle::~Bundle() = default;

const std::string& Bundle::name() const { return contents->index.name; }

const std::string& Bundle::origin() const { return contents->zip.origin(); }

std::vector<std::string> Bundle::AssetPaths() const { return contents->AssetPaths(); }

std::vector<std::string> Bundle::SceneNames() const { return contents->SceneNames(); }

const std::vector<std::string>& Bundle::ScenePaths() const { return contents->ScenePaths(); }

bool Bundle::Contains(std::string_view asset) const { return contents->Contains(asset); }

Ref<Object> Bundle::Load(std::string_view asset, const RefKind& kind) {
    Ref<Object> found;
    // A candidate of the wrong kind yields null, and so false, which keeps the search going. If a
    // picture and a sprite are both called "star", asking for the sprite passes over the picture.
    contents->Search(asset, [&](Asset& candidate) { return static_cast<bool>(found = ViewAs(candidate, kind)); });
    return found;
}

void Bundle::Prepare(std::string_view asset) { contents->Prepare(asset); }

std::shared_ptr<AssetLoad> Bundle::LoadAsync(std::string_view asset, const RefKind& kind) {
    return Use<BundleLibrary>().LoadLater(*this, asset, kind);
}

std::vector<Ref<Object>> Bundle::LoadAll(std::string_view file, const RefKind& kind) {
    std::vector<Ref<Object>> all;
    for (const std::string& path : file.empty() ? AssetPaths() : std::vector{std::string(file)}) {
        contents->Search(path, [&](Asset& candidate) {
            if (const Ref<Object> match = ViewAs(candidate, kind)) all.push_back(match);
            // False even after a match, so that Search goes through everything the name leads to.
            return false;
        });
    }
    return all;
}

void Bundle::Unload(bool withAssets) {
    // Leaves the library first, so that All and Find stop giving it out. The object must outlast
    // all three steps, as `contents` is used last.
    Use<BundleLibrary>().Remove(*this);
    MakeAbsent();
    if (withAssets) contents->DestroyAssets();
}

Ref<Asset> Bundle::FindAsset(std::string_view asset, const RefKind& kind) {
    std::vector<Ref<Bundle>> sources{*this};
    // The list grows while it is walked, hence an index and not an iterator. If A depends on B,
    // and B on A and C, it becomes A, B, C: the count keeps A from being added again, which also
    // ends circular dependencies.
    for (std::size_t next = 0; next < sources.size(); ++next) {
        if (!sources[next]) continue;
        for (const std::string& dependency : sources[next]->contents->index.dependencies) {
            const Ref<Bundle> loaded = Find(dependency);
            if (loaded && std::ranges::count(sources, loaded) == 0) sources.push_back(loaded);
        }
    }
    // Added after the walk, so built-in resources come last and their dependencies are not
    // followed.
    std::ranges::copy(Use<BundleLibrary>().BuiltIn(), std::back_inserter(sources));

    Ref<Asset> found;
    for (const Ref<Bundle>& source : sources) {
        if (!source || found) continue;
        source->contents->Search(asset, [&](Asset& candidate) {
            if (kind.accepts(candidate)) found = candidate;
            return static_cast<bool>(found);
        });
    }
    return found;
}

std::optional<SceneFile> Bundle::FindScene(std::string_view nameOrPath) { return contents->ReadScene(nameOrPath); }

std::optional<SceneReading> Bundle::StartReadingScene(std::string_view nameOrPath) {
    return contents->StartReadingScene(nameOrPath);
}

}  // namespace engine
