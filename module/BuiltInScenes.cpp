#include "module/BuiltInScenes.h"

#include "platform/core/Service.h"
#include "platform/scene/SceneReader.h"

namespace orvant {
namespace {

using OrvantContainer::BuildDate;
using OrvantContainer::GameLoader;

constexpr const char* kFirstScene = R"({"objects": [{"name": "GameLoader", "components": [
    {"type": "OrvantContainer.GameObjectSaver"},
    {"type": "OrvantContainer.AppPlatform.Platform", "DebugGameUrls": []},
    {"type": "OrvantContainer.GameLoader", "AutoRun": false},
    {"type": "VLMOUtils.UserProfile"}
]}]})";

constexpr const char* kCleanScene = R"({"objects": [{"name": "SceneCleaner", "components": [
    {"type": "OrvantContainer.SceneCleaner"}
]}]})";

/// Keeps the module's own assets out of every clean-up.
struct BuiltInAssets final : engine::Service {
    BuiltInAssets() { buildDate->DateTime = ORVANT_BUILD_DATE; }

    engine::Owned<BuildDate> buildDate = engine::MakeOwned<BuildDate>();
};

}  // namespace

GameLoader& StartBuiltInScenes() {
    engine::Scenes::AddBuiltIn({GameLoader::kCleanScenePath, engine::Json::Parse(kCleanScene)});
    const auto roots =
        engine::ReadObjects(engine::Scenes::Active(), engine::Json::Parse(kFirstScene), {"Scenes/Start"});
    GameLoader& loader = roots.at(0)->RequireComponent<GameLoader>();
    loader.BuildDate = engine::Use<BuiltInAssets>().buildDate;
    return loader;
}

}  // namespace orvant
