/*
 * Turns pointer presses and releases on its object into two events without data, so listeners
 * learn that one happened but not where.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Tressol::Nivra::UI {

/// Offers the press and the release of its object to scene bindings.
class ButtonClicker final : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler {
public:
    // Bindings find the events by these strings, as the record and dance buttons in Controls.cpp
    // do, so a renamed field must be renamed there too.
    static void Describe(engine::Type<ButtonClicker>& type) {
        type.Field("ButtonDown", &ButtonClicker::ButtonDown).Field("ButtonUp", &ButtonClicker::ButtonUp);
    }

    void OnPointerDown(const engine::PointerEvent&) override { ButtonDown.Raise(); }
    void OnPointerUp(const engine::PointerEvent&) override { ButtonUp.Raise(); }

    engine::Event<> ButtonDown, ButtonUp;
};

}  // namespace Tressol::Nivra::UI
