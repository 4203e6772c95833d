#pragma once

#include "platform/ui/Selectable.h"

namespace engine {

/// Raises `onClick` when a graphic at or below its object is tapped, if it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    /// As if it had been tapped.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> onClick;
};

}  // namespace engine
