/*
 * Runs the countdown behind a skill's timed effect and passes its start and end to the enemy's
 * slow or freeze responder. StartEffect switches the responder on, OnUpdate spends the time, and
 * Stop switches it off again; an object without the responder is left alone.
 */
#include "games/lanedefence/skills/TimedEffects.h"

#include "games/lanedefence/enemies/EnemyStatus.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

void TimedEffect::Describe(engine::Type<TimedEffect>& type) { type.Method("Stop", &TimedEffect::Stop); }

void TimedEffect::StartEffect(float duration) {
    _duration = duration;
    _isActive = true;
    Activate(object());
}

// Pause only stops the count and does not lift the effect, so this applies it again on top of
// itself; the time left is untouched.
void TimedEffect::Resume() {
    _isActive = true;
    Activate(object());
}

void TimedEffect::Stop() {
    _duration = 0;
    _isActive = false;
    Disable(object());
    if (_isScriptedRemovedAtEnd) engine::Destroy(*this);
}

void TimedEffect::OnUpdate() {
    if (!_isActive) return;
    _duration -= engine::Time::Delta();
    if (_duration <= 0) Stop();
}

void SlowEffect::Activate(engine::SceneObject& target) {
    if (const engine::Ref<EnemySlow> slow = target.GetComponent<EnemySlow>()) slow->ApplySlow();
}

void SlowEffect::Disable(engine::SceneObject& target) {
    if (const engine::Ref<EnemySlow> slow = target.GetComponent<EnemySlow>()) slow->RemoveSlow();
}

void FreezeEffect::Activate(engine::SceneObject& target) {
    if (const engine::Ref<EnemyFrozen> frozen = target.GetComponent<EnemyFrozen>()) frozen->FreezeTarget();
}

void FreezeEffect::Disable(engine::SceneObject& target) {
    if (const engine::Ref<EnemyFrozen> frozen = target.GetComponent<EnemyFrozen>()) frozen->UnfreezeTarget();
}

}  // namespace Wobbletons
