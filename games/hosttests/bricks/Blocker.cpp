/*
 * Runs the overlay's restart slider, which sinks while the mouse is up and raises the restart
 * event when full, and tests points against the achievements button.
 */
#include "games/hosttests/bricks/Blocker.h"

#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"

namespace com::ostrin::achievementstest {
namespace {
constexpr float kSliderFallAFrame = 0.05f;
}

void Blocker::Describe(engine::Type<Blocker>& type) {
    type.Field("MainText", &Blocker::MainText)
        .Field("HintText", &Blocker::HintText)
        .Field("RestartSlider", &Blocker::RestartSlider)
        .Field("Background", &Blocker::Background)
        .Field("RestartedText", &Blocker::RestartedText)
        .Field("AchievementsButton", &Blocker::AchievementsButton)
        .Field("Achievements", &Blocker::achievements);
}

bool Blocker::IsAchievementsButtonHitted(engine::Vec2 position) const {
    const engine::RectTransform& button = AchievementsButton->rect();
    // The point must be in the same coordinates as the button's position.
    return engine::Rect::Around(button.transform().position().xy(), button.size()).Contains(position);
}

void Blocker::OnUpdate() {
    // The step is per update, so a slider released at 0.5 is empty after about ten updates.
    if (!engine::Input::MouseHeld()) RestartSlider->SetValue(RestartSlider->value() - kSliderFallAFrame);
}

void Blocker::SetRestartSliderShown(bool shown) {
    Background->object().SetActive(shown);
    RestartSlider->object().SetActive(shown);
}

void Blocker::RestartIfFull(float value) {
    if (value < 1) return;
    // Emptying the slider before raising the event means listeners find it reset; a change to 0
    // reported back here ends at the first check.
    RestartSlider->SetValue(0);
    RestartLevel.Raise();
}

}  // namespace com::ostrin::achievementstest
