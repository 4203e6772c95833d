#pragma once

#include "games/herosar/flow/SceneTransition.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace com::lantermoss::kestroar {

/// Starts a change of scene, and covers the screen if its bundle is slow to come. If the change fails, the cover goes
/// away and it can be started again.
class LoaderControl final : public engine::Component {
public:
    static void Describe(engine::Type<LoaderControl>& type);

    void StartLoadNext(float holdTime = 0);
    void StartLoadHome(float holdTime = 0);
    /// Shows the loading screen now. It swallows touches.
    void FadeIn(engine::Callback<> callback = {});
    bool IsLoading() const { return loadingStarted; }

    engine::Ref<SceneTransition> sceneTransition;
    engine::Ref<engine::SceneObject> coin;
    engine::Ref<engine::CanvasGroup> loadScreenGroup;

private:
    void OnStart() override;

    void StartLoad(float holdTime, void (SceneTransition::*go)());
    void ShowIfStillBusy();
    void Dismiss();

    bool loadingStarted = false;
    bool fadedIn = false;
};

}  // namespace com::lantermoss::kestroar
