#pragma once

#include "platform/scene/RectTransform.h"

namespace engine {

/// The base of what the player operates: buttons, sliders, scroll views, sticks. Gesture recognisers leave the fingers
/// that land on one alone. It uses none of the update hooks, so they are free for subclasses.
class Control : public Component {
public:
    Control();

protected:
    /// Once a frame while enabled, after layout, in unscaled time.
    virtual void Advance(float /*seconds*/) {}

private:
    friend class UiService;
};

}  // namespace engine
