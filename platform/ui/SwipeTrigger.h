#pragma once

#include "platform/core/Event.h"
#include "platform/input/Gesture.h"
#include "platform/scene/Component.h"

namespace engine {

/// While enabled, offers to scene bindings the swipes that begin anywhere on the screen but on a control.
class SwipeTrigger final : public Component {
public:
    static void Describe(Type<SwipeTrigger>& type);

    Event<> onSwipeLeft, onSwipeRight, onSwipeDown, onSwipeUp;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Report();

    Owned<SwipeGesture> swipe;
};

}  // namespace engine
