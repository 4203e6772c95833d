/*
 * Clears away what one game left before the next begins. OnCreate runs the whole of Clean in one
 * call: unspared root objects go first, then bundle loads, the bundle service, loaded bundles and
 * the cache, and last an engine clean-up is started. CleanerState is shared by the static and
 * instance methods: SaveGameObject fills its list, IsSpared reads that list during the sweep, and
 * IsCleaning follows the operation that Clean stores there. The temporary camera is made only
 * after the sweep, and OnStart then removes the cleaner itself.
 */
#include "container/launch/SceneCleaner.h"

#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/Platform.h"
#include "container/bundles/CacheManagement.h"
#include "container/logging/MemoryProfiler.h"
#include "platform/assets/BundleCache.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace OrvantContainer {
namespace {

using engine::Ref;
using engine::SceneObject;

/// An object's `OnDestroy` may make new objects, so destroying takes several rounds; but not endlessly many.
constexpr int kMaxDestructionRounds = 8;

struct CleanerState final : engine::Service {
    // An entry turns null when its object is gone, and stays in the list until the next
    // SaveGameObject drops it.
    std::vector<Ref<SceneObject>> gameObjectsToSaveAfterClean;
    // Null until the first clean-up, and kept once that is done, so IsCleaning has to test for
    // both.
    std::shared_ptr<engine::Operation> engineCleanUp;
};

CleanerState& State() { return engine::Use<CleanerState>(); }

void Report(std::string_view step) { Debug::Log(step, Debug::kProgress); }

// Takes a plain function pointer, so the lambdas passed in can capture nothing.
void UnloadBundlesWhere(bool (*matches)(const engine::Bundle&)) {
    for (const Ref<engine::Bundle>& bundle : engine::Bundle::All()) {
        if (bundle && matches(*bundle)) bundle->Unload(true);
    }
}

void UnloadBundles() {
    Report("Removing manifest from loaded bundles...");
    UnloadBundlesWhere([](const engine::Bundle& bundle) { return bundle.name().empty(); });
    Report("Removing manifest from resources...");
    UnloadBundlesWhere([](const engine::Bundle& bundle) { return !bundle.name().empty(); });
    Report("Unloading all Asset Bundles...");
    engine::Bundle::UnloadAll(true);
}

// The manifest is cached like a bundle, under the platform's own name, such as "Android".
void RemoveCachedManifest() { engine::BundleCache::RemoveAllVersions(NameOf(AppPlatform::Platform::PlatformName())); }

void ReportCompletion() {
    Report("Unloading unused assets... Done");
    MemoryProfiler::ShowMemoryConsumption("Scene clearing completed");
}

void CreateTempCamera() {
    SceneObject& object = SceneObject::Create("TempCamera");
    object.AddComponent<engine::AudioListener>();
    auto& camera = object.AddComponent<engine::Camera>();
    camera.clearMode = engine::ClearMode::SolidColor;
    camera.backgroundColor = engine::Color::Black;
}

}  // namespace

void SceneCleaner::Describe(engine::Type<SceneCleaner>& type) {
    type.Field("gameObjectNamesToSaveAfterClean", &SceneCleaner::gameObjectNamesToSaveAfterClean);
}

void SceneCleaner::SaveGameObject(SceneObject& object) {
    auto& saved = State().gameObjectsToSaveAfterClean;
    // Drops dead entries and an earlier entry for the same object, so saving twice does not add
    // twice: with A, null and B in the list, saving A leaves B and A.
    std::erase_if(saved, [&](const Ref<SceneObject>& each) { return !each || each == &object; });
    saved.emplace_back(object);
}

bool SceneCleaner::IsCleaning() { return State().engineCleanUp && !State().engineCleanUp->IsDone(); }

void SceneCleaner::OnCreate() {
    Report("Scene Cleaner Awaked");
    Clean();
    CreateTempCamera();
}

void SceneCleaner::OnStart() {
    Report("Scene Cleaner Started");
    engine::Destroy(object());
}

void SceneCleaner::Clean() {
    MemoryProfiler::ShowMemoryConsumption("Starting scene clearing...");
    // Objects go first, and at once: they save their state while their assets are still there, never run a frame
    // without them, and whatever they ask for on their way out is stopped by the steps below.
    Report("Creating all scene objects list...");
    Report("Cleaning objects...");
    DestroyUnsparedRoots();
    engine::Scenes::CancelBundleLoads();

    Report("Resetting ABM...");
    AssetBundles::AssetBundleManagement::Reset();
    UnloadBundles();
    Report("Cleaning bundles in cache...");
    CacheManagement::ClearBundles();
    Report("Removing manifest directory...");
    RemoveCachedManifest();

    Report("Resetting Time variables...");
    engine::Time::RestoreSettings();
    Report("Unloading unused assets...");
    State().engineCleanUp = engine::Engine::CleanUpAfterGame();
    // Chained to the operation, so that the closing memory figures are taken after the unloading
    // and can be compared with those logged at the start of Clean.
    State().engineCleanUp->Then(&ReportCompletion);
}

// Lists the roots afresh in each round, to catch those made by the round before. If a root's
// OnDestroy makes one more object, round one removes the root, round two the newcomer, and round
// three finds nothing and returns. After the eighth round, whatever still remains is left in
// place.
void SceneCleaner::DestroyUnsparedRoots() {
    for (int round = 0; round < kMaxDestructionRounds; ++round) {
        std::vector<Ref<SceneObject>> roots = engine::Scenes::AllRoots();
        std::erase_if(roots, [this](const Ref<SceneObject>& root) { return IsSpared(*root); });
        if (roots.empty()) return;
        // Every one is switched off before any is gone, as when a whole scene is unloaded.
        for (const Ref<SceneObject>& root : roots) {
            // Switching off one root may run code that destroys another in this list, so each
            // reference is tested again.
            if (root) root->SetActive(false);
        }
        for (const Ref<SceneObject>& root : roots) engine::DestroyNow(root);
    }
}

// A root is spared for being the cleaner's own, for being saved, or for its name. A listed name
// spares every root that bears it, while a dead entry in the saved list matches none.
bool SceneCleaner::IsSpared(const SceneObject& root) const {
    const auto& saved = State().gameObjectsToSaveAfterClean;
    return &root == &object() || std::count(saved.begin(), saved.end(), &root) > 0 ||
           std::ranges::count(gameObjectNamesToSaveAfterClean, root.name()) > 0;
}

}  // namespace OrvantContainer
