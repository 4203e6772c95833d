/*
 * Polls touch and mouse input each frame and folds both into one event.
 */
#include "frameworks/selfievariables/ClickHandler.h"

#include "platform/input/Input.h"

namespace Variables {

void ClickHandler::Describe(engine::Type<ClickHandler>& type) {
    type.Field("m_clickAction", &ClickHandler::m_clickAction);
}

void ClickHandler::OnUpdate() {
    const auto touches = engine::Input::Touches();
    const bool touchBegan = std::ranges::any_of(
        touches, [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; });
    // One test covers both sources, so two fingers landing together, or a touch beside a mouse
    // press, still raise one event.
    if (touchBegan || engine::Input::MouseDown(0)) m_clickAction.Raise();
}

}  // namespace Variables
