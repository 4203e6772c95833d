/*
 * Declares an overlay whose owner sets its texts and switches its parts on and off, and which
 * reports back through one event when the restart slider is filled. The references are followed
 * without a check, so they must be set before use.
 */
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace com::ostrin::achievementstest {

/// The overlay that shows whenever the game stands still, with the restart slider and the achievements button.
class Blocker final : public engine::Component {
public:
    static void Describe(engine::Type<Blocker>& type);

    bool IsActive() const { return object().activeSelf(); }
    void SetActive(bool active) { object().SetActive(active); }
    void SetMainText(std::string mainText) { MainText->text = std::move(mainText); }
    void SetHintText(std::string hintText) { HintText->text = std::move(hintText); }

    // The slider and its background are switched together, so neither is left showing alone.
    void ShowRestartSlider() { SetRestartSliderShown(true); }
    void HideRestartSlider() { SetRestartSliderShown(false); }
    void ShowRestartedText() { RestartedText->SetActive(true); }
    void HideRestartedText() { RestartedText->SetActive(false); }
    void ShowAchievements() { achievements->SetActive(true); }
    void HideAchievements() { achievements->SetActive(false); }
    bool IsAchievementsButtonHitted(engine::Vec2 position) const;

    engine::Ref<engine::Text> MainText, HintText;
    engine::Ref<engine::Slider> RestartSlider;
    engine::Ref<engine::Image> Background;  ///< Behind the slider.
    engine::Ref<engine::SceneObject> RestartedText;
    engine::Ref<engine::Image> AchievementsButton;
    engine::Ref<engine::SceneObject> achievements;  ///< The panel.
    // Raised once the slider's value reaches 1; the overlay itself restarts nothing, so a listener
    // has to do it.
    engine::Event<> RestartLevel;

private:
    // Connects the slider to the restart check, so every reported change of its value is tested.
    void OnCreate() override { RestartSlider->onValueChanged.Add(this, &Blocker::RestartIfFull); }
    void OnUpdate() override;

    void SetRestartSliderShown(bool shown);
    void RestartIfFull(float value);
};

}  // namespace com::ostrin::achievementstest
