/*
 * Takes a scene change through its stages. SceneLoader starts the overlay, the hold time and the
 * bundle load side by side; once the bundle is there, BundleLoadFinish loads the scene with its
 * activation held back. WaitForAnimAndLoad then waits for the scene, the hold time and the overlay
 * in turn, and lets the scene in. A failure of the bundle or the scene ends in GiveUp, which
 * resets the state and tells the listeners.
 */
#include "games/herosar/flow/SceneTransition.h"

#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/herosar/flow/PermissionCheck.h"
#include "games/herosar/session/StringConst.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/scene/Scenes.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

// Progress at which a scene that is held back counts as loaded; waiting does not go on to 1.
constexpr float kReadyProgress = 0.9f;
constexpr float kOverlayLingerSeconds = 1;

struct SceneEntry {
    std::string_view scene;
    std::string_view bundle;
    bool needsCamera = false;
};

constexpr SceneEntry kScenes[] = {
    {StringConst::Scenes::Title, StringConst::Bundles::TitleBundle, false},
    {StringConst::Scenes::FaceTrack, StringConst::Bundles::FaceTrackBundle, true},
    {StringConst::Scenes::CharacterSelect, StringConst::Bundles::CharacterSelectBundle, false},
    {StringConst::Scenes::TargetRange, StringConst::Bundles::TargetRangeBundle, true},
};

SceneEntry EntryOf(std::string_view scene) {
    const auto found = std::ranges::find(kScenes, scene, &SceneEntry::scene);
    // An unlisted scene gives an empty bundle name and no camera request.
    return found == std::end(kScenes) ? SceneEntry{} : *found;
}

}  // namespace

void SceneTransition::Describe(Type<SceneTransition>& type) {
    type.Field("transitionPrefab", &SceneTransition::transitionPrefab)
        .Field("targetCanvas", &SceneTransition::targetCanvas)
        .Field("homeScene", &SceneTransition::homeScene)
        .Field("nextScene", &SceneTransition::nextScene)
        .Field("prevScene", &SceneTransition::prevScene)
        .Field("delayTransition", &SceneTransition::delayTransition)
        .Field("holdTime", &SceneTransition::holdTime)
        .Method("GoToNextScene", &SceneTransition::GoToNextScene)
        .Method("GoToHomeScene", &SceneTransition::GoToHomeScene)
        .Method("GoToPrevScene", &SceneTransition::GoToPrevScene)
        .Method("SetTransitionDelay", &SceneTransition::SetTransitionDelay)
        .Method("IgnoreTransition", &SceneTransition::IgnoreTransition)
        .Method("SetMinHoldTime", &SceneTransition::SetMinHoldTime)
        .Method("PrepareTransition", &SceneTransition::PrepareTransition)
        .Method("ActivateTransition", &SceneTransition::ActivateTransition)
        .Method("UnprepareTransition", &SceneTransition::UnprepareTransition);
}

std::string SceneTransition::GetSceneBundle(std::string_view targetScene) {
    return std::string(EntryOf(targetScene).bundle);
}

void SceneTransition::SceneLoader(const std::string& targetScene) {
    if (isLoading) return Debug::Log("SceneTransition: already loading new scene");
    if (targetScene.empty()) return Debug::LogWarning("SceneTransition: null scene given");

    if (!transitionPrefab || !targetCanvas) {
        // No overlay will set this, and WaitForAnimAndLoad would wait for it without end.
        animationDone = true;
    } else if (!delayTransition) {
        PrepareTransition();
        ActivateTransition();
    }
    // The hold time runs from the start of the change, not from the end of loading. With a hold of
    // 3 seconds, a load of 2 waits 1 more, and a load of 5 waits no longer.
    if (holdTime > 0) StartRoutine(DoHoldTime());
    // Set before the load is asked for, as is bundleLoadingScene: both callbacks rely on them, and
    // GiveUp must be able to clear the flag last.
    isLoading = true;
    if (EntryOf(targetScene).needsCamera) PermissionCheck::RequestPermission(PermissionType::CAMERA);
    bundleLoadingScene = targetScene;
    OrvantContainer::AssetBundles::AssetBundleManagement::LoadAssetBundle(GetSceneBundle(targetScene),
                                                                          {this, &SceneTransition::BundleLoadFinish},
                                                                          {this, &SceneTransition::BundleLoadError});
}

void SceneTransition::BundleLoadFinish() {
    const std::shared_ptr<SceneLoad> sceneLoad = Scenes::LoadAsync(bundleLoadingScene);
    sceneLoad->allowActivation = false;
    doneLoading = true;
    StartRoutine(WaitForAnimAndLoad(sceneLoad));
}

void SceneTransition::BundleLoadError(const std::string& bundleName, const std::string& message) {
    Debug::LogError("SceneTransition: Error loading bundle " + engine::Strings::Excerpt(bundleName) + ": " + message);
    GiveUp();
}

Routine SceneTransition::DoHoldTime() {
    co_await Seconds(holdTime);
    heldForTime = true;
}

// The routine holds its own share of the load, since the caller's pointer is gone by the time it
// resumes.
Routine SceneTransition::WaitForAnimAndLoad(std::shared_ptr<SceneLoad> sceneLoad) {
    co_await Until([&] { return sceneLoad->Failed() || sceneLoad->progress() >= kReadyProgress; });
    if (sceneLoad->Failed()) co_return GiveUp();
    co_await Until([this] { return holdTime <= 0 || heldForTime; });
    // A delayed overlay begins only here, with the scene ready and the hold time over, so it adds
    // its full length to the wait.
    if (delayTransition && !animationDone) {
        PrepareTransition();
        ActivateTransition();
    }
    co_await Until([this] { return animationDone; });
    sceneLoad->allowActivation = true;
}

void SceneTransition::GiveUp() {
    StopAllRoutines();
    isLoading = doneLoading = heldForTime = false;
    // With an overlay the next attempt has to play its own. Without one the flag stays, and so
    // does a choice made through IgnoreTransition.
    if (transitionObj) animationDone = false;
    UnprepareTransition();
    // Raised last, with the flags cleared and the overlay gone, so that a listener can start
    // another change.
    onFailed.Raise();
}

void SceneTransition::PrepareTransition() {
    // An overlay that is already prepared is kept, so SceneLoader can follow an earlier call
    // without making a second.
    if (transitionObj || !transitionPrefab || !targetCanvas) return;
    transitionObj = Clone(*transitionPrefab, targetCanvas->transform());
    transitionObj->rect().SetAnchoredPosition({});
    transitionObj->HideParts();
}

void SceneTransition::ActivateTransition() {
    if (!transitionObj) return;
    // The overlay stays for a second after its splash before the new scene may replace it.
    transitionObj->SplashAnimation().AppendInterval(kOverlayLingerSeconds).AppendCallback({this, [this] {
                                                                                               animationDone = true;
                                                                                           }});
}

void SceneTransition::UnprepareTransition() {
    if (transitionObj) DestroyNow(transitionObj->object());
}

}  // namespace com::lantermoss::kestroar
