#pragma once

#include "platform/core/Operation.h"
#include "platform/scene/ContentSource.h"
#include "platform/scene/SceneObject.h"

namespace engine {

/// A loaded scene. It owns its root objects.
class Scene final : public Object {
public:
    static constexpr int kFromBundle = -1;

    Scene(std::string path, int buildIndex);

    const std::string& name() const { return label; }
    const std::string& path() const { return file; }
    std::string Path() const override { return file; }
    /// Its place among the module's built-in scenes, or `kFromBundle`.
    int buildIndex() const { return index; }
    /// False as soon as its unloading has been asked for.
    bool IsLoaded() const { return isLoaded; }

    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class SceneLoader;
    friend class SceneTree;

    std::string file;
    std::string label;
    int index;
    bool isLoaded = true;
    std::vector<Transform*> roots;
};

enum class LoadMode { Single, Additive };

/// The loading of one scene.
class SceneLoad : public Operation {
public:
    /// While false, the load waits at a progress of 0.9.
    bool allowActivation = true;
    Ref<Scene> scene;  ///< Set once it is loaded.
};

/// The loaded scenes, and the loading of others.
///
/// A load never happens inside the call that asks for it, but early in a frame, in this order: the old scenes'
/// objects are destroyed, `Unloaded`, the new objects' `OnCreate` and `OnEnable`, `Loaded`, the operation's
/// completion; `OnStart` comes later in that frame. A scene that cannot be found is logged, and its operation fails.
struct Scenes {
    /// Where new root objects go. There always is one.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// By name or path; the one loaded last.
    static Ref<Scene> Find(std::string_view nameOrPath);
    static std::vector<Ref<Scene>> All();

    /// Of several single loads asked for in this way in one frame, only the last happens.
    static void Load(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
    /// Fails for the only loaded scene, and for one that is absent or already unloading.
    static std::shared_ptr<Operation> UnloadAsync(Ref<Scene> scene);
    static bool CanLoad(std::string_view nameOrPath);
    /// Begins to read the scene's file on a worker, where its source can, for a load of it that may be asked for soon:
    /// that load takes what was read, and its frame does not wait for the reading. The next load that is carried out
    /// drops what no load took. A scene that cannot be found or read is reported by the load that asks for it.
    static void ReadAhead(std::string_view nameOrPath);
    /// Drops the loads of bundle scenes that have not happened yet. Their operations never complete.
    static void CancelBundleLoads();

    static Event<Scene&, LoadMode>& Loaded();
    static Event<Scene&>& Unloaded();

    /// Makes a root object outlast scene loads (not the clean-up). An object that has a parent is left as it is.
    static void KeepAcrossLoads(SceneObject& root);
    static void MoveToScene(SceneObject& root, Scene& scene);
    /// The roots of all loaded scenes and then those kept across loads, active or not.
    static std::vector<Ref<SceneObject>> AllRoots();

    /// Offers the source's scenes for as long as it is present. Of two scenes with one name, the later source's wins.
    static void AddSource(ContentSource& source);
    /// A scene of the module itself. It wins over bundles only when asked for by its whole path.
    static void AddBuiltIn(SceneFile scene);
};

/// The first component of that class or interface in all loaded scenes, in the order of their trees.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

}  // namespace engine
