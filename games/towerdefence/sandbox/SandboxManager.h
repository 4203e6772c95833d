#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace Kz9Tower {

class WaveManager;

/// The developers' panel for trying levels quickly, on the object "SandboxUI": a level, a challenge and a wave to
/// start from, skipping the intro and the lessons, the endless waves on any level, a simulated notch, any tower built
/// on the selected point, and the rail camera driven by hand. The rest of the game asks it only while it exists.
class SandboxManager final : public engine::Object {
public:
    /// Finds its controls under `root`, which must hold every one of them.
    explicit SandboxManager(engine::SceneObject& root);
    ~SandboxManager() override;

    /// Absent unless the router has made the panel.
    static engine::Ref<SandboxManager> instance();

    bool SkipIntro() const;
    bool SkipTutorials() const;
    bool EndlessMode() const;
    bool ManualCamera() const;
    /// The typed camera values; text that is not a number reads as 0.
    float CamX() const;
    float CamY() const;
    float CamZ() const;
    float CamYaw() const;
    float CamPitch() const;
    void SetCamera(float x, float y, float z, float yaw, float pitch);
    /// Shows the rail camera's frame: "Frame: 12.35", ".5" below 1.
    void SetKeyFrame(float frame);
    /// How the label writes a frame: at most two decimals, and no digit before the point below 1.
    static std::string FrameText(float frame);

    /// Loads the waves of the chosen level and challenge from the typed wave.
    void InitWaveMananger(WaveManager& waveManager) const;
    void ShowSandboxTowerMenu(bool show);
    void OnPressTowerButton(int id);
    /// Shows or hides the whole panel.
    void OnSpecialHide();
    /// H shows or hides the side panel, even while a field is typed in.
    void Update();
    void Free();
    engine::Ref<engine::SceneObject> Panel() const { return uiCanvas; }

private:
    void StartLevel();
    void ToggleSidePanel();
    void OnFakeNotch(bool on);

    engine::Ref<engine::SceneObject> uiCanvas, sidePanel, towerPanel;
    engine::Ref<engine::InputField> inumLevelId, inumWaveId, inumX, inumY, inumZ, inumYaw, inumPitch;
    engine::Ref<engine::Dropdown> cmbChallenge;
    engine::Ref<engine::Toggle> chkSkipIntro, chkSkipTutorials, chkEndless, chkFakeNotch, manualCamera;
    engine::Ref<engine::Text> txtKeyframe;
    std::vector<engine::Ref<engine::Button>> pressed;  ///< Whose handlers `Free` removes.
};

}  // namespace Kz9Tower
