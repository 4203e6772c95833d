/*
 * Starts a scene change through SceneTransition and shows a loading screen only when it takes
 * long. StartLoad sets the transition up and arms a timer; if the bundle has not arrived after two
 * seconds, FadeIn covers the screen. The two flags admit one attempt at a time, until a failure
 * leads to Dismiss, which clears them.
 */
#include "games/herosar/flow/LoaderControl.h"

#include <utility>

#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kPatienceSeconds = 2;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void LoaderControl::Describe(Type<LoaderControl>& type) {
    type.Field("sceneTransition", &LoaderControl::sceneTransition)
        .Field("coin", &LoaderControl::coin)
        .Field("loadScreenGroup", &LoaderControl::loadScreenGroup)
        .Method("StartLoadNext", &LoaderControl::StartLoadNext)
        .Method("StartLoadHome", &LoaderControl::StartLoadHome)
        .Method("FadeIn", [](LoaderControl& self) { self.FadeIn(); });
}

void LoaderControl::OnStart() {
    // A load or a FadeIn may come before this, and its screen must not be hidden again.
    if (!loadingStarted && !fadedIn) loadScreenGroup->object().SetActive(false);
}

void LoaderControl::StartLoadNext(float holdTime) { StartLoad(holdTime, &SceneTransition::GoToNextScene); }

void LoaderControl::StartLoadHome(float holdTime) { StartLoad(holdTime, &SceneTransition::GoToHomeScene); }

void LoaderControl::StartLoad(float holdTime, void (SceneTransition::*go)()) {
    if (std::exchange(loadingStarted, true)) return;
    Timer::After(kPatienceSeconds, {this, &LoaderControl::ShowIfStillBusy});
    sceneTransition->onFailed.Add(this, &LoaderControl::Dismiss);
    // The transition reads these settings as it starts, so they come before the call.
    sceneTransition->SetTransitionDelay(true);
    sceneTransition->SetMinHoldTime(holdTime);
    (*sceneTransition.*go)();
}

void LoaderControl::ShowIfStillBusy() {
    if (sceneTransition->IsBusy()) FadeIn();
}

void LoaderControl::FadeIn(Callback<> callback) {
    // A second call does nothing, and its callback is dropped.
    if (std::exchange(fadedIn, true)) return;
    loadScreenGroup->object().SetActive(true);
    coin->SetActive(true);
    loadScreenGroup->alpha = 0;
    loadScreenGroup->interactable = loadScreenGroup->blocksRaycasts = true;
    Tween::Fade(*loadScreenGroup, 1, kFadeSeconds).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

void LoaderControl::Dismiss() {
    // Undoes what StartLoad registered, so that a new attempt has one listener and no timer left
    // from the old one.
    sceneTransition->onFailed.RemoveAll(*this);
    Timer::CancelAll(*this);
    loadingStarted = fadedIn = false;
    Tween::KillAll(*loadScreenGroup);
    loadScreenGroup->object().SetActive(false);
}

}  // namespace com::lantermoss::kestroar
