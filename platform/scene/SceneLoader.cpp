#include "platform/scene/SceneLoader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

constexpr float kHeldProgress = 0.9f;
/// Objects can make others as they are destroyed. This many generations of them are followed.
constexpr int kMostSweeps = 8;

void DestroyRoots(FunctionRef<std::vector<Ref<SceneObject>>()> roots) {
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        for (const Ref<SceneObject>& root : roots()) DestroyNow(root);
    }
}

SceneReading AlreadyRead(SceneFile file) {
    std::promise<Json> content;
    content.set_value(std::move(file.content));
    return {std::move(file.path), content.get_future()};
}

std::string CannotLoad(std::string_view nameOrPath, std::string_view why) {
    return fmt::format("The scene \"{}\" cannot be loaded: {}", Strings::Excerpt(nameOrPath), why);
}

}  // namespace

std::optional<SceneReading> ContentSource::StartReadingScene(std::string_view nameOrPath) {
    std::optional<SceneFile> file = FindScene(nameOrPath);
    if (!file) return std::nullopt;
    return AlreadyRead(std::move(*file));
}

std::string_view WithoutExtensions(std::string_view path) {
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

bool IsSceneCalled(std::string_view path, std::string_view nameOrPath) {
    const std::string bare = "/" + std::string(WithoutExtensions(path));
    return path == nameOrPath || bare.ends_with("/" + std::string(WithoutExtensions(nameOrPath)));
}

SceneLoader::SceneLoader() : kept(MakeOwned<Scene>("KeptAcrossLoads", Scene::kFromBundle)) {
    active = scenes.emplace_back(MakeOwned<Scene>("Untitled", Scene::kFromBundle));
}

std::optional<SceneLoader::Found> SceneLoader::FindFile(std::string_view nameOrPath) const {
    const auto builtInWhere = [&](auto matches) -> std::optional<Found> {
        const auto found = std::ranges::find_if(builtIn, matches, &SceneFile::path);
        if (found == builtIn.end()) return std::nullopt;
        return Found{AlreadyRead(*found), nullptr, static_cast<int>(found - builtIn.begin())};
    };
    if (auto found = builtInWhere([&](const std::string& path) { return path == nameOrPath; })) return found;
    // A whole path names one scene, in whichever bundle holds it, before a newer bundle's scene of the same name.
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
            if (!*source) continue;
            std::optional<SceneReading> file = (*source)->StartReadingScene(nameOrPath);
            if (file && Strings::EqualIgnoringCase(WithoutExtensions(file->path), WithoutExtensions(nameOrPath))) {
                return Found{std::move(*file), *source};
            }
        }
    }
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        if (!*source) continue;
        if (std::optional<SceneReading> file = (*source)->StartReadingScene(nameOrPath))
            return Found{std::move(*file), *source};
    }
    return builtInWhere([&](const std::string& path) { return IsSceneCalled(path, nameOrPath); });
}

bool SceneLoader::CanLoad(std::string_view nameOrPath) const {
    try {
        std::optional<Found> found = FindFile(nameOrPath);
        if (found) found->file.content.get();
        return found.has_value();
    } catch (const FormatError&) {
        return false;
    }
}

void SceneLoader::ReadAhead(std::string_view nameOrPath) {
    if (std::ranges::count(readsAhead, nameOrPath, &ReadAheadFile::nameOrPath) > 0) return;
    try {
        if (std::optional<Found> found = FindFile(nameOrPath))
            readsAhead.push_back({std::string(nameOrPath), std::move(*found)});
    } catch (const FormatError&) {
        // The load that asks for it reads it again, and reports it.
    }
}

std::optional<SceneLoader::Found> SceneLoader::TakeReadAhead(std::string_view nameOrPath) {
    const auto read = std::ranges::find(readsAhead, nameOrPath, &ReadAheadFile::nameOrPath);
    if (read == readsAhead.end()) return std::nullopt;
    std::optional<Found> found = std::move(read->found);
    readsAhead.erase(read);
    if (found->buildIndex == Scene::kFromBundle && !found->source) return std::nullopt;
    return found;
}

std::shared_ptr<SceneLoad> SceneLoader::RequestLoad(std::string_view nameOrPath, LoadMode mode, bool isReplaceable) {
    Request request{std::make_shared<SceneLoad>(), std::nullopt, nullptr, mode, isReplaceable, requestCount++};
    try {
        request.toLoad = TakeReadAhead(nameOrPath);
        if (!request.toLoad) request.toLoad = FindFile(nameOrPath);
        if (!request.toLoad) throw FormatError("it is in no loaded bundle");
    } catch (const std::exception& failure) {
        request.operation->Fail(CannotLoad(nameOrPath, failure.what()));
        Log::Error(request.operation->error());
        return request.operation;
    }
    if (isReplaceable) std::erase_if(requests, [](const Request& earlier) { return earlier.isReplaceable; });
    return requests.emplace_back(std::move(request)).operation;
}

std::shared_ptr<Operation> SceneLoader::RequestUnload(Ref<Scene> scene) {
    const auto operation = std::make_shared<SceneLoad>();
    if (!scene || !scene->isLoaded || scene == kept.Get()) {
        operation->Fail("The scene to unload is not loaded");
    } else if (std::ranges::count_if(scenes, [](const Owned<Scene>& other) { return other->isLoaded; }) == 1) {
        operation->Fail(
            fmt::format("The scene \"{}\" is the only one, and cannot be unloaded", Strings::Excerpt(scene->name())));
        Log::Warning(operation->error());
    } else {
        scene->isLoaded = false;
        requests.push_back({.operation = operation, .toUnload = scene, .number = requestCount++});
    }
    return operation;
}

void SceneLoader::CancelBundleLoads() {
    std::erase_if(requests, [](const Request& request) {
        const bool isFromBundle = request.toLoad && request.toLoad->buildIndex == Scene::kFromBundle;
        if (isFromBundle) request.operation->completed.Clear();
        return isFromBundle;
    });
}

void SceneLoader::RunRequests() {
    for (const Request& request : requests) request.operation->SetProgress(kHeldProgress);
    const auto isReady = [limit = requestCount](const Request& request) {
        return request.number < limit && request.operation->allowActivation;
    };
    for (auto next = std::ranges::find_if(requests, isReady); next != requests.end();
         next = std::ranges::find_if(requests, isReady)) {
        Request request = std::move(*next);
        requests.erase(next);
        request.toLoad ? Load(request) : Unload(request);
        if (request.mode == LoadMode::Single) return;
    }
}

void SceneLoader::Load(Request& request) {
    DropReadsAhead();
    auto& [file, source, buildIndex] = *request.toLoad;
    if (buildIndex == Scene::kFromBundle && !source) {
        const std::string error =
            fmt::format("The bundle of the scene \"{}\" was unloaded before it", Strings::Excerpt(file.path));
        Log::Warning(error);
        return request.operation->Fail(error);
    }
    // Read on a worker since it was asked for, where its source could.
    Json content;
    try {
        content = file.content.get();
    } catch (const std::exception& failure) {
        request.operation->Fail(CannotLoad(file.path, failure.what()));
        Log::Error(request.operation->error());
        return;
    }

    Owned<Scene> made = MakeOwned<Scene>(file.path, buildIndex);
    Scene& scene = *made;
    const auto open = [&]() -> Scene& { return *scenes.emplace_back(std::move(made)); };
    if (request.mode == LoadMode::Single) {
        Close({scenes.begin(), scenes.end()}, open);
        Time::MarkSceneLoad();
    } else {
        open();
    }
    request.operation->scene = scene;
    ReadObjects(scene, content, {file.path, source});
    loaded.Raise(scene, request.mode);
    request.operation->Finish();
}

void SceneLoader::Unload(const Request& request) {
    // A single load may have taken the scene already.
    if (request.toUnload && scenes.size() > 1)
        Close({request.toUnload}, [this]() -> Scene& { return *scenes.front(); });
    request.operation->Finish();
}

void SceneLoader::Close(const std::vector<Ref<Scene>>& old, FunctionRef<Scene&()> next) {
    const auto oldRoots = [&] {
        std::vector<Ref<SceneObject>> roots;
        for (const Ref<Scene>& scene : old) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
        return roots;
    };
    for (const Ref<Scene>& scene : old) scene->isLoaded = false;
    DestroyRoots(oldRoots);

    for (const Ref<Scene>& scene : old) std::erase(scenes, scene.Get());
    Scene& heir = next();
    if (!active->isLoaded) active = heir;
    for (const Ref<SceneObject>& survivor : oldRoots()) SceneTree::Move(*survivor, nullptr, heir, Keep::Local);
    for (const Ref<Scene>& scene : old) unloaded.Raise(*scene);
}

void SceneLoader::DestroyAllObjects() {
    DestroyRoots([] { return Scenes::AllRoots(); });
}

void SceneLoader::Count(Census& census) const {
    census["scenes"] += static_cast<long>(scenes.size());
    census["scene loads"] += static_cast<long>(requests.size());
    census["scenes read ahead"] += static_cast<long>(readsAhead.size());
    census["handlers"] += loaded.HandlerCount() + unloaded.HandlerCount();
}

}  // namespace engine
