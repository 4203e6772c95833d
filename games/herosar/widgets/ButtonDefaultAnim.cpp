/*
 * Moves a button between its rest scale and a smaller one on pointer events that it subscribes to
 * at start. Pressing, letting go and being disabled while held each stop the running motion first,
 * so that two tweens never pull at the same scale.
 */
#include "games/herosar/widgets/ButtonDefaultAnim.h"

#include <utility>

#include "games/herosar/session/SharedUtilities.h"
#include "platform/core/Type.h"
#include "platform/ui/EventTrigger.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void ButtonDefaultAnim::Describe(Type<ButtonDefaultAnim>& type) {
    type.Field("useStartingScaleAsDefault", &ButtonDefaultAnim::useStartingScaleAsDefault);
}

void ButtonDefaultAnim::Pulse(SceneObject& button, int times) {
    // The pulse starts whether or not the button has this component; without it, no handle is kept
    // here to end it by.
    const Sequence pulse = SharedUtilities::ButtonPulseSequence(button.rect()).SetLoops(times);
    if (const auto press = button.GetComponent<ButtonDefaultAnim>()) press->SetSequence(pulse);
}

// No press could reach the earlier sequence any more.
void ButtonDefaultAnim::SetSequence(Sequence seq) { std::exchange(runSequence, seq).Kill(); }

void ButtonDefaultAnim::OnStart() {
    // Only x is read, and it becomes the rest scale of all three axes.
    if (useStartingScaleAsDefault) startScale = transform().localScale().x;
    EventTrigger& trigger = object().GetOrAddComponent<EventTrigger>();
    trigger.onPointerDown.Add(this, &ButtonDefaultAnim::ButtonDown);
    trigger.onPointerUp.Add(this, &ButtonDefaultAnim::ButtonUp);
}

// An inactive button is told of no lift, so it lets go by itself.
void ButtonDefaultAnim::OnDisable() {
    // A button that was not held keeps its pulse and its scale.
    if (!std::exchange(isHeld, false)) return;
    KillMotion();
    transform().SetLocalScale(Vec3::One * startScale);
}

void ButtonDefaultAnim::ButtonDown() {
    isHeld = true;
    KillMotion();
    SharedUtilities::ButtonPressDownAnim(rect(), {}, startScale * SharedUtilities::kDefaultButtonScaleDown);
}

void ButtonDefaultAnim::ButtonUp() {
    isHeld = false;
    KillMotion();
    SharedUtilities::ButtonPressUpAnim(rect(), {}, startScale);
}

void ButtonDefaultAnim::KillMotion() {
    Tween::KillAll(transform());
    runSequence.Kill();
}

}  // namespace com::lantermoss::kestroar
