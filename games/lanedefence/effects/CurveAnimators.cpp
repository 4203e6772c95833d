/*
 * Drives a fade, a turn or a size from one curve, and holds two small components for scene
 * objects. The base class keeps the time and raises the end event; each controller supplies
 * FindTarget and Apply. SetUp must come before Restart, which does nothing until a target has been
 * found.
 */
#include "games/lanedefence/effects/CurveAnimators.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {

constexpr float kDegreesPerTurn = 360;

// Returns the component rather than the interface, because the engine's reference holds
// components. Live casts it back at each use and gives null for an empty one.
template <class Interface>
engine::Ref<engine::Component> FindOn(engine::SceneObject& object) {
    for (const engine::Ref<engine::Component>& found : object.GetComponents<engine::Component>())
        if (found && dynamic_cast<Interface*>(found.Get())) return found;
    return {};
}

template <class Interface>
Interface* Live(const engine::Ref<engine::Component>& target) {
    return target ? dynamic_cast<Interface*>(target.Get()) : nullptr;
}

}  // namespace

void CurveAnimator::SetUp() {
    hasTarget = FindTarget();
    if (!hasTarget || !_isActiveOnStart) return;
    // Only the automatic start depends on _isActiveOnStart; the target is looked up either way, so
    // a later Restart can work.
    _currentDuration = 0;
    _isActive = true;
}

void CurveAnimator::Restart() {
    if (!hasTarget) return;
    _currentDuration = 0;
    _isActive = true;
}

void CurveAnimator::Halt(bool rewinds) {
    _isActive = false;
    if (rewinds) _currentDuration = 0;
}

void CurveAnimator::OnUpdate() {
    if (!_isActive) return;
    // The value is applied before time moves on, so the first frame shows the curve at 0. With a
    // duration of 1 and frames of 0.4 s it applies 0, 0.4 and 0.8; time then reaches 1.2 and the
    // event is raised. Later frames apply the curve at 1.2 and return below. A duration of zero or
    // less goes straight to the curve at 1, without dividing.
    Apply(_curve.Evaluate(_duration > 0 ? _currentDuration / _duration : 1));
    if (_currentDuration > _duration) return;
    _currentDuration += _isTimeScaled ? engine::Time::Delta() : engine::Time::UnscaledDelta();
    // Raised last, so a listener may call Restart or Halt and nothing here overwrites it.
    if (_currentDuration > _duration) EventFadeComplete.Raise();
}

void FadeController::Describe(engine::Type<FadeController>& type) {
    DescribeCurve(type);
    type.Method("StartFade", &FadeController::StartFade).Method("StopFade", &FadeController::StopFade);
}

bool FadeController::FindTarget() { return bool(_fadeableTarget = FindOn<IFadeable>(object())); }

void FadeController::Apply(float value) {
    _currentAlpha = value;
    if (IFadeable* target = Live<IFadeable>(_fadeableTarget)) target->Fade(value);
}

void RotateController::Describe(engine::Type<RotateController>& type) {
    DescribeCurve(type);
    type.Method("StartFade", &RotateController::StartFade).Method("StopFade", &RotateController::StopFade);
}

bool RotateController::FindTarget() { return bool(_rotatableTarget = FindOn<IRotatable>(object())); }

void RotateController::Apply(float value) {
    _rotation = value;
    // A curve value of 0.25 becomes 90 degrees, while _rotation keeps the 0.25.
    if (IRotatable* target = Live<IRotatable>(_rotatableTarget)) target->Rotate(value * kDegreesPerTurn);
}

void ScaleController::Describe(engine::Type<ScaleController>& type) {
    DescribeCurve(type);
    type.Method("StartScale", &ScaleController::StartScale).Method("StopScale", &ScaleController::StopScale);
}

bool ScaleController::FindTarget() { return bool(_scalableTarget = FindOn<IScalable>(object())); }

void ScaleController::Apply(float value) {
    _currentScale = value;
    if (IScalable* target = Live<IScalable>(_scalableTarget)) target->Scale(value);
}

void ScaleTarget::Describe(engine::Type<ScaleTarget>& type) { type.Method("Scale", &ScaleTarget::Scale); }

void ScaleTarget::Scale(float scale) { transform().SetLocalScale(engine::Vec3::One * scale); }

void DestroyThis::Describe(engine::Type<DestroyThis>& type) { type.Method("Destroy", &DestroyThis::Destroy); }

void DestroyThis::Destroy() { engine::Destroy(object()); }

}  // namespace Wobbletons
