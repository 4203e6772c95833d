#pragma once

#include "games/recorder/clap/Clapper.h"
#include "games/recorder/clap/RadioButton.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace SigilIDCreator {

/// The clapper's section of the settings panel: its switch, its threshold, and an area in which to try it.
class SettingsClapperController final : public engine::Component {
public:
    static void Describe(engine::Type<SettingsClapperController>& type);

    /// The switch's click. The same click must flip the `RadioButton`.
    void ToggleOnOff() { StartRoutine(DisplayControls()); }
    /// Shows the stored choice.
    void ToggleBasedOnValue();
    void PlayVO();
    void ShowClapHeard(bool value);
    void FlashBackground();

    engine::Ref<engine::SceneObject> controlsGO;  ///< The slider and the test area.
    engine::Ref<RadioButton> toggleButton;
    engine::Ref<Clapper> clapper;
    engine::Ref<engine::Slider> volumeSlider;  ///< Its value is the threshold itself.
    engine::Ref<engine::Image> flashBackground;
    engine::Ref<engine::Image> handBGFlash;
    engine::Ref<engine::Image> handsBG;
    engine::Ref<engine::Image> tryClappingImage;
    engine::Ref<engine::Image> clapHeardImage;
    engine::Ref<engine::Animator> clapAnimator;
    bool onByDefault = true;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void ApplyThreshold();
    void SettleFlash();
    bool IsTesting() const;
    void ClapListener(int numOfClaps);
    void ClapGroupListener(int numOfClaps);
    engine::Routine DisplayControls();
    engine::Routine DelayedIfTooLoadVO();
    engine::Routine ClapHeardTimeout();

    bool previewClapperListening = false;
};

}  // namespace SigilIDCreator
