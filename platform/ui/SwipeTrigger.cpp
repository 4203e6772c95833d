/*
 * Raises one of four events when a swipe ends, using a gesture that is made anew at each enabling
 * and switched off at disabling.
 */
#include "platform/ui/SwipeTrigger.h"

namespace engine {

void SwipeTrigger::Describe(Type<SwipeTrigger>& type) {
    type.Field("onSwipeLeft", &SwipeTrigger::onSwipeLeft)
        .Field("onSwipeRight", &SwipeTrigger::onSwipeRight)
        .Field("onSwipeDown", &SwipeTrigger::onSwipeDown)
        .Field("onSwipeUp", &SwipeTrigger::onSwipeUp);
}

void SwipeTrigger::OnEnable() {
    swipe = MakeOwned<SwipeGesture>();
    swipe->exclusive = false;
    swipe->stateChanged.Add(this, &SwipeTrigger::Report);
}

void SwipeTrigger::OnDisable() { swipe->SetEnabled(false); }

void SwipeTrigger::Report() {
    // The gesture reports other changes of state too; without this test one swipe could raise its
    // event before it has ended.
    if (!swipe->HasEnded()) return;
    switch (swipe->endDirection()) {
        case SwipeDirection::Left: return onSwipeLeft.Raise();
        case SwipeDirection::Right: return onSwipeRight.Raise();
        case SwipeDirection::Down: return onSwipeDown.Raise();
        case SwipeDirection::Up: return onSwipeUp.Raise();
        case SwipeDirection::Any: return;
    }
}

}  // namespace engine
