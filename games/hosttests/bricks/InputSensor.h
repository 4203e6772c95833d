#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace com::ostrin::achievementstest {

/// The touch area that covers the screen.
class InputSensor final : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::DragHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override { PointerPosition = event.position; }
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool IsPointerDown = false;
    bool IsPoinerDownRecently = false;  ///< For a moment of real time after a press.
    engine::Vec2 PointerPosition;

private:
    engine::Routine ForgetPress();
};

}  // namespace com::ostrin::achievementstest
