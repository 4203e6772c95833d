#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace engine {
class Dropdown;
class InputField;
class Slider;
class Toggle;
}  // namespace engine

namespace Zipwick {

/// The developers' panel for trying races with chosen settings and tuning the child's kart as it drives. The router
/// makes it from the init bundle's "SandboxUI" only in a developer's scene, where the application is a sandbox; it
/// lasts across scenes. Wherever it exists, the game takes its values: the track, mode and racer of a race started
/// from it, the difficulty, the number of computers, whether the intro and the tutorials are skipped, and the curve
/// push. Its widgets come with the panel, and any may be absent.
class SandboxManager final : public engine::Component, public engine::Single<SandboxManager> {
public:
    static void Describe(engine::Type<SandboxManager>& type);

    bool SkipIntro() const;
    bool SkipTutorials() const;
    /// -1 when the field holds no number.
    int NumOpponents() const;
    int Difficulty() const;
    void Difficulty(int difficulty);
    std::string RacerId() const;
    /// Changes nothing for a racer that the list does not offer.
    void RacerId(const std::string& id);
    float CurvePush() const;

    void OnPressStart();
    void OnPressHide();
    void OnPressPowerup();
    void UpdateAccel(float value);
    void UpdateSpeed(float value);
    void UpdateHandling(float value);
    void UpdateDurability(float value);
    void UpdateCurvePush(float value);
    /// The panel's notch box and its special hide button are bound to these; this game gives them nothing to do.
    void OnFakeNotch(bool /*on*/) {}
    void OnSpecialHide() {}

    engine::Ref<engine::Dropdown> cmbTrack, cmbMode, cmbRacer, cmbDifficulty;
    engine::Ref<engine::InputField> inumCpuCount;
    engine::Ref<engine::Toggle> chkSkipIntro, chkSkipTutorials, chkFakeNotch;
    engine::Ref<engine::SceneObject> sidePanel;
    engine::Ref<engine::Dropdown> cmbPowerup;
    engine::Ref<engine::InputField> inumAccel, inumSpeed, inumHandling, inumDurability, inumCurvePush;
    engine::Ref<engine::Slider> sldAccel, sldSpeed, sldHandling, sldDurability, sldCurvePush;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Loads the tuning widgets from the child's kart when a race begins, and locks them outside races.
    void EnableTuning(bool enabled);

    std::optional<bool> tuningEnabled;  ///< Unknown until the first frame sets it.
};

}  // namespace Zipwick
