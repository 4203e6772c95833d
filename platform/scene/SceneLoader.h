#pragma once

#include "platform/core/Service.h"
#include "platform/scene/Scenes.h"

namespace engine {

/// Owns the loaded scenes, and carries out the loads and unloads that were asked for. Internal to this folder.
class SceneLoader final : public Service {
public:
    SceneLoader();

    std::shared_ptr<SceneLoad> RequestLoad(std::string_view nameOrPath, LoadMode mode, bool isReplaceable);
    std::shared_ptr<Operation> RequestUnload(Ref<Scene> scene);
    bool CanLoad(std::string_view nameOrPath) const;
    void ReadAhead(std::string_view nameOrPath);
    void DropReadsAhead() { readsAhead.clear(); }
    void CancelBundleLoads();

    /// Carries out the requests made so far, up to and including the first single load.
    void RunRequests();
    void DestroyAllObjects();

    void CleanUp() override {
        CancelBundleLoads();
        DropReadsAhead();
    }
    void Count(Census& census) const override;

    std::vector<Owned<Scene>> scenes;
    Owned<Scene> kept;  ///< Holds the objects that outlast loads; it is not among `scenes`.
    Ref<Scene> active;
    std::vector<Ref<ContentSource>> sources;
    std::vector<SceneFile> builtIn;
    Event<Scene&, LoadMode> loaded;
    Event<Scene&> unloaded;

private:
    struct Found {
        SceneReading file;
        Ref<ContentSource> source;
        int buildIndex = Scene::kFromBundle;
    };

    struct Request {
        std::shared_ptr<SceneLoad> operation;
        std::optional<Found> toLoad;
        Ref<Scene> toUnload;
        LoadMode mode = LoadMode::Additive;
        bool isReplaceable = false;
        std::uint64_t number = 0;
    };

    /// A scene's file that was read ahead, under the name or path that it was asked for by.
    struct ReadAheadFile {
        std::string nameOrPath;
        Found found;
    };

    std::optional<Found> FindFile(std::string_view nameOrPath) const;
    /// What was read ahead for that name or path, if its source is still there.
    std::optional<Found> TakeReadAhead(std::string_view nameOrPath);
    void Load(Request& request);
    void Unload(const Request& request);
    /// Destroys the objects of `old`, makes `next` active if need be, and tells the handlers.
    void Close(const std::vector<Ref<Scene>>& old, FunctionRef<Scene&()> next);

    std::vector<Request> requests;
    std::vector<ReadAheadFile> readsAhead;
    std::uint64_t requestCount = 0;
};

/// Whether a scene's file is the one meant: by its name, or by the end of its path, with or without extensions.
bool IsSceneCalled(std::string_view path, std::string_view nameOrPath);
/// The path without its extensions.
std::string_view WithoutExtensions(std::string_view path);

}  // namespace engine
