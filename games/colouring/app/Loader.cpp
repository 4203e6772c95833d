/*
 * Connects start-up and scene changes to MainManager. Loader waits for onInitCompleted and then
 * has the manager preload, while LoaderScene pauses briefly and then asks for the scene stored in
 * sceneToLoad.
 */
#include "games/colouring/app/Loader.h"

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/colouring/app/ABSceneLoader.h"
#include "games/colouring/app/MainManager.h"

namespace VelmoraColoring {

using namespace engine;

namespace {
// Added to every change made through MainManager::LoadScene, on top of the time the bundles take.
constexpr float kLoaderSceneSeconds = 1;
}

void Loader::Describe(Type<Loader>& type) { type.Method("LoadGame", &Loader::LoadGame); }

void Loader::OnStart() {
    if (const Ref<MainManager> main = MainManager::Instance())
        main->ABLoader().onInitCompleted.Add(this, &Loader::LoadGame);
}

void Loader::LoadGame() {
    Debug::Log("Start loading Menu");
    if (const Ref<MainManager> main = MainManager::Instance()) main->PreloadAssets();
}

void LoaderScene::Describe(Type<LoaderScene>&) {}

void LoaderScene::OnStart() { StartRoutine(OnStartRoutine()); }

Routine LoaderScene::OnStartRoutine() {
    co_await Seconds(kLoaderSceneSeconds);
    if (const Ref<MainManager> main = MainManager::Instance()) main->LoadNextScene();
}

void VersionNum::Describe(Type<VersionNum>& type) {
    type.Field("txtVer", &VersionNum::txtVer).Field("scriptVer", &VersionNum::scriptVer);
}

// With the header's default scriptVer the label reads "qrtnx v2.3.5".
void VersionNum::OnCreate() { Common::SetText(txtVer, "qrtnx " + scriptVer); }

}  // namespace VelmoraColoring
