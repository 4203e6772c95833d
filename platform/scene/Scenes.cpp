/*
 * Answers the public scene calls from the state of one shared `SceneLoader`, which holds the
 * loaded scenes, the kept scene, the content sources and the built-in scenes. Loads and unloads
 * are passed on as requests. Moving a root between scenes is done here at once, through the links
 * of `SceneTree`.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

SceneLoader& Loader() { return Use<SceneLoader>(); }

}  // namespace

// "maps/Cave.json" gives the label "Cave". Without a slash, `rfind` gives `npos`, and adding 1
// wraps it to 0, so the whole name is used.
Scene::Scene(std::string path, int buildIndex)
    : file(std::move(path)), label(WithoutExtensions(file).substr(file.rfind('/') + 1)), index(buildIndex) {}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(roots.size());
    for (const Transform* root : roots) objects.emplace_back(root->object());
    return objects;
}

Scene& Scenes::Active() { return *Loader().active; }

void Scenes::SetActive(Scene& scene) {
    // A scene that is being unloaded, or the one for kept objects, cannot become active; such a
    // call is ignored.
    if (scene.IsLoaded() && &scene != Loader().kept.Get()) Loader().active = scene;
}

Ref<Scene> Scenes::Find(std::string_view nameOrPath) {
    Ref<Scene> latest;
    for (const Owned<Scene>& scene : Loader().scenes) {
        // The loop runs on after a match, so that the last one wins.
        if (IsSceneCalled(scene->path(), nameOrPath)) latest = scene;
    }
    return latest;
}

std::vector<Ref<Scene>> Scenes::All() { return {Loader().scenes.begin(), Loader().scenes.end()}; }

void Scenes::Load(std::string_view nameOrPath, LoadMode mode) {
    Loader().RequestLoad(nameOrPath, mode, mode == LoadMode::Single);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view nameOrPath, LoadMode mode) {
    return Loader().RequestLoad(nameOrPath, mode, false);
}

std::shared_ptr<Operation> Scenes::UnloadAsync(Ref<Scene> scene) { return Loader().RequestUnload(scene); }
bool Scenes::CanLoad(std::string_view nameOrPath) { return Loader().CanLoad(nameOrPath); }
void Scenes::ReadAhead(std::string_view nameOrPath) { Loader().ReadAhead(nameOrPath); }
void Scenes::CancelBundleLoads() { Loader().CancelBundleLoads(); }

Event<Scene&, LoadMode>& Scenes::Loaded() { return Loader().loaded; }
Event<Scene&>& Scenes::Unloaded() { return Loader().unloaded; }

void Scenes::KeepAcrossLoads(SceneObject& root) { MoveToScene(root, *Loader().kept); }

void Scenes::MoveToScene(SceneObject& root, Scene& scene) {
    const Ref<Scene> home = root.scene();
    // Leaves alone an object that is in no scene, such as a template's, and one that has a parent.
    if (!home || home == &scene || root.parent() || !scene.IsLoaded()) return;
    // The object is a root of some scene before and after, so its activity cannot change and no
    // `UpdateActivity` is needed.
    SceneTree::Unlink(root);
    SceneTree::Link(root, scene);
}

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
    std::vector<Ref<SceneObject>> all;
    const auto append = [&](const Scene& scene) { std::ranges::copy(scene.Roots(), std::back_inserter(all)); };
    for (const Owned<Scene>& scene : Loader().scenes) append(*scene);
    append(*Loader().kept);
    return all;
}

void Scenes::AddSource(ContentSource& source) {
    // A source that is added again moves to the end, where it takes precedence, and is not listed
    // twice. Sources that have gone are dropped on the way.
    std::erase_if(Loader().sources, [&](const Ref<ContentSource>& known) { return !known || known == &source; });
    Loader().sources.emplace_back(source);
    // The new source's scene may win over one that was read ahead.
    Loader().DropReadsAhead();
}

void Scenes::AddBuiltIn(SceneFile scene) { Loader().builtIn.push_back(std::move(scene)); }

}  // namespace engine
