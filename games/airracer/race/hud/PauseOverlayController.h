#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace TQVarlowRacer {

/// What the stick shows while the thumb is off it.
class PauseOverlayController final : public engine::Component {
public:
    static void Describe(engine::Type<PauseOverlayController>& type);

    void Help() { Clone(*HelpOverlayPrefab); }
    /// Asks whether to leave the race.
    void Restart();
    void ExitRace();
    /// Only hides the overlay: time starts again with the next press on the stick.
    void Resume() { object().SetActive(false); }
    void Home();
    void PlaySFX();

    engine::Ref<engine::SceneObject> HelpOverlayPrefab;
    engine::Ref<engine::Button> exitRaceButton;
    engine::Ref<engine::SceneObject> dialogMessagePrefab;
    std::string exitDialogMessage;
    engine::Ref<engine::SceneObject> debugButtons;
    engine::Vec3 originalThumbPos;

private:
    void OnEnable() override;
    void OnStart() override { exitRaceButton->onClick.Add(this, &PauseOverlayController::PlaySFX); }
    void OnDestroy() override;
};

/// The hint to keep a thumb down, shown in the first race until it has been won.
class HoldThumbCallout final : public engine::Component {
public:
    static void Describe(engine::Type<HoldThumbCallout>& type);

    void ShouldShow();

    bool isiPhone = false;

private:
    void OnStart() override { ShouldShow(); }
};

}  // namespace TQVarlowRacer
