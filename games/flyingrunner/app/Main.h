#pragma once

#include <string_view>

#include "frameworks/stagekit/app/MainBase.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "platform/core/Owned.h"

namespace Jetvane {

class World;

/// Runs the game: turns flow events and scene loads into screens, and builds and drives each level's world.
class Main final : public StageKit::MainBase {
public:
    /// The stored setting of the mute switch.
    static constexpr std::string_view kMuteKey = "jetvane_mute";

    /// Present from the opening of the loading screen until the return to the menu.
    engine::Ref<World> world() const { return currentWorld.ref(); }

private:
    StageKit::Profile MakeProfile() const override;
    void Start() override;
    void Update(float unscaledDt) override;
    void OnLateUpdate() override;
    void OnDestroy() override { DestroyWorld(); }
    void HandleFlowEvent(FLOW_EVENT event) override;
    void OnSceneLoad(const std::string& scene) override;
    void AbandonLevel() override;

    void SetDefaults();
    void BuildWorld();
    void DestroyWorld();
    void OnLoadingComplete();
    void OnVideoComplete() { AfterWipe({this, &Main::BeginLevel}); }
    void BeginLevel();
    void OpenMenu();
    void ExitToMainMenu();
    /// No screen opens during a wipe, so a step that the game cannot do without waits for its end.
    void AfterWipe(engine::Callback<> step);

    engine::Owned<World> currentWorld;
    engine::Callback<> waitingStep;
    bool hasLeftALevel = false;
};

}  // namespace Jetvane
