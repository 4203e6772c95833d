#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/herosar/flow/SplashAnimator.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"

namespace com::lantermoss::kestroar {

/// Changes to another of the game's scenes: fetches its bundle, and holds it back until the overlay has played and the
/// hold time has passed. Each scene has one, which makes one change at a time.
class SceneTransition final : public engine::Component {
public:
    static void Describe(engine::Type<SceneTransition>& type);

    /// Empty for a scene that is not the game's.
    static std::string GetSceneBundle(std::string_view targetScene);

    void GoToNextScene() { SceneLoader(nextScene); }
    void GoToHomeScene() { SceneLoader(homeScene); }
    void GoToPrevScene() { SceneLoader(prevScene); }

    // Settings for the next change.
    /// Plays the overlay once the new scene is ready, rather than at once.
    void SetTransitionDelay(bool state) { delayTransition = state; }
    void IgnoreTransition() { animationDone = true; }
    void SetMinHoldTime(float newHoldTime) { holdTime = newHoldTime; }

    /// From the start of a change until its bundle has arrived.
    bool IsBusy() const { return isLoading && !doneLoading; }

    void PrepareTransition();
    void ActivateTransition();
    void UnprepareTransition();

    engine::Ref<SplashAnimator> transitionPrefab;  ///< Without it, or without the canvas, there is no overlay.
    engine::Ref<engine::RectTransform> targetCanvas;
    std::string homeScene, nextScene, prevScene;
    /// The change has been given up, and another may be started.
    engine::Event<> onFailed;

private:
    void SceneLoader(const std::string& targetScene);
    void BundleLoadFinish();
    void BundleLoadError(const std::string& bundleName, const std::string& message);
    engine::Routine DoHoldTime();
    engine::Routine WaitForAnimAndLoad(std::shared_ptr<engine::SceneLoad> sceneLoad);
    void GiveUp();

    bool isLoading = false;
    bool doneLoading = false;
    bool animationDone = false;
    bool delayTransition = false;
    float holdTime = 0;
    bool heldForTime = false;
    engine::Ref<SplashAnimator> transitionObj;
    std::string bundleLoadingScene;
};

}  // namespace com::lantermoss::kestroar
