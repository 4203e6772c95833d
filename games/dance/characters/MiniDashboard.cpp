/*
 * Keeps two numbers, shows them in text fields and copies them to the character controller. A
 * button's step goes through Nudge and typed text through Parse. Both store the number and then
 * call ConfigUpdate, which writes both fields and both controller values again.
 */
#include "games/dance/characters/MiniDashboard.h"

#include "games/dance/characters/CharacterController.h"
#include "platform/core/Strings.h"

namespace Tressol::Nivra::UI {
namespace {
constexpr double kFourDecimals = 10'000;
}

void MiniDashboard::Describe(engine::Type<MiniDashboard>& type) {
    type.Field("animSpeed", &MiniDashboard::animSpeed)
        .Field("offSet", &MiniDashboard::offSet)
        .Field("animSpeedTime", &MiniDashboard::animSpeedTime)
        .Field("offsetTime", &MiniDashboard::offsetTime)
        .Field("characterController", &MiniDashboard::characterController)
        .Method("ConfigUpdate", &MiniDashboard::ConfigUpdate)
        .Method("AnimUp", &MiniDashboard::AnimUp)
        .Method("AnimDown", &MiniDashboard::AnimDown)
        .Method("OffsetUp", &MiniDashboard::OffsetUp)
        .Method("OffsetDown", &MiniDashboard::OffsetDown)
        .Method("AnimSpeedUpdated", &MiniDashboard::AnimSpeedUpdated)
        .Method("OffsetUpdated", &MiniDashboard::OffsetUpdated);
}

void MiniDashboard::OnStart() {
    ConfigUpdate();
    // The handlers are added after the first ConfigUpdate, so that filling in the initial texts
    // does not call them.
    offSet->onValueChanged.Add(this, &MiniDashboard::OffsetUpdated);
    animSpeed->onValueChanged.Add(this, &MiniDashboard::AnimSpeedUpdated);
}

void MiniDashboard::ConfigUpdate() {
    animSpeed->SetText(engine::Strings::Of(animSpeedTime));
    offSet->SetText(engine::Strings::Of(offsetTime));
    characterController->AnimSpeedTime = animSpeedTime;
    characterController->OffSetTime = offsetTime;
}

void MiniDashboard::Nudge(float& value, float step) {
    // Rounds the old value to four decimals before the step is added, so that float errors do not
    // pile up over many presses: 1.10002 becomes 1.1, and a step of 0.1 then gives 1.2.
    value = static_cast<float>(std::nearbyint(value * kFourDecimals) / kFourDecimals) + step;
    ConfigUpdate();
}

void MiniDashboard::Parse(float& value, const std::string& text) {
    const std::optional<float> number = engine::Strings::ToFloat(text);
    // Leaves the number, the field and the controller as they were, so text may pass through an
    // unreadable state while it is typed.
    if (!number) return;
    value = *number;
    ConfigUpdate();
}

}  // namespace Tressol::Nivra::UI
