/*
 * Gives graphs conditions of two sorts: one is pushed by a variable's writes, the others are
 * polled and answer from the input or camera of the moment.
 */
#include "frameworks/selfievariables/graph/KitConditions.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace Variables {

void OnGameStateVariableChanged::Describe(engine::Type<OnGameStateVariableChanged>& type) {
    type.Field("variable", &OnGameStateVariableChanged::variable);
}

void OnGameStateVariableChanged::OnEnable() {
    // The asset is kept so that OnDisable leaves the same one, even if the slot has come to name
    // another meanwhile.
    heard = Read(variable);
    if (heard)
        heard->OnValueChanged().Add(
            *this, [this](const engine::Ref<GameState>&, const engine::Ref<GameState>&) { YieldResult(true); });
}

void OnGameStateVariableChanged::OnDisable() {
    // Removed by owner, since the lambda added above has no name to remove it by.
    if (heard) heard->OnValueChanged().RemoveAll(*this);
    heard = {};
}

bool IsTouchUp::OnCheck() {
    // Touch 0 is asked for only once there is one.
    if (engine::Input::TouchCount() == 0) return false;
    return engine::Input::GetTouch(0).IsLifted();
}

void IsWithinScreen::Describe(engine::Type<IsWithinScreen>& type) {
    type.Field("targetCamera", &IsWithinScreen::targetCamera);
}

bool IsWithinScreen::OnCheck() {
    const engine::Vec3 screen = Read(targetCamera)->WorldToScreenPoint(agent().transform().position());
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return screen.x >= 0 && screen.x <= width && screen.y >= 0 && screen.y <= height;
}

}  // namespace Variables
