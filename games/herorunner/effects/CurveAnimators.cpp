/*
 * Drives an object's position, scale or material colours from a curve or gradient while the
 * component is enabled. Enabling records the starting state, later frames apply the curve to that
 * record, and disabling writes the record back. Looping movers read the game clock in OnUpdate,
 * while the others run a routine that counts time from enabling. Because results are worked out
 * from the record and not from the last frame, changes don't build up.
 */
#include "games/herorunner/effects/CurveAnimators.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

// Any value above 0 would do: it just keeps the loop in Animate going.
constexpr float kRunning = 0.001f;
constexpr std::string_view kColor = "_Color", kEmission = "_EmissionColor";

engine::Curve::Wrap WrapFor(bool loop) { return loop ? engine::Curve::Wrap::Loop : engine::Curve::Wrap::Clamp; }

}  // namespace

void AnimUtil_Position::Describe(engine::Type<AnimUtil_Position>& type) {
    type.Field("animationCurve", &AnimUtil_Position::animationCurve)
        .Field("loop", &AnimUtil_Position::loop)
        .Field("speed", &AnimUtil_Position::speed)
        .Field("axis", &AnimUtil_Position::axis)
        .Field("originalLocalPos", &AnimUtil_Position::originalLocalPos)
        .Field("offset", &AnimUtil_Position::offset)
        .Field("remainingTime", &AnimUtil_Position::remainingTime)
        .Field("evalTime", &AnimUtil_Position::evalTime);
}

void AnimUtil_Position::OnEnable() {
    remainingTime = kRunning;
    originalLocalPos = transform().localPosition();
    // The wrap mode and the routine are chosen here, so changing `loop` on an enabled component
    // doesn't switch them.
    animationCurve.wrap = WrapFor(loop);
    offset = {};
    evalTime = 0;
    if (!loop) StartRoutine(Animate());
}

// Changes just the chosen axis of `offset`; the others keep the 0 set in OnEnable.
void AnimUtil_Position::Show(float value) {
    switch (axis) {
        case Axis::X: offset.x = value; break;
        case Axis::Y: offset.y = value; break;
        case Axis::Z: offset.z = value; break;
        case Axis::All: offset = {value, value, value}; break;
    }
    transform().SetLocalPosition(originalLocalPos + offset);
}

void AnimUtil_Position::OnUpdate() {
    // Using the shared clock keeps objects with the same curve and speed in step, whenever they
    // were enabled.
    if (loop) Show(animationCurve.Evaluate(engine::Time::Now() * speed));
}

engine::Routine AnimUtil_Position::Animate() {
    transform().SetLocalPosition(originalLocalPos);
    // Runs until the component is disabled: nothing counts the remaining time down.
    while (remainingTime > 0) {
        evalTime += engine::Time::Delta();
        // Past the end of the curve the clamp holds its last value. At speed 2, 0.25 s after
        // enabling shows the curve at 0.5.
        Show(animationCurve.Evaluate(evalTime * speed));
        co_await engine::NextFrame();
    }
}

// Without this, the next OnEnable would record the displaced position as its start, and the object
// would drift with each toggle.
void AnimUtil_Position::OnDisable() { transform().SetLocalPosition(originalLocalPos); }

void AnimUtil_Scale::Describe(engine::Type<AnimUtil_Scale>& type) {
    type.Field("animationCurve", &AnimUtil_Scale::animationCurve)
        .Field("loop", &AnimUtil_Scale::loop)
        .Field("speed", &AnimUtil_Scale::speed)
        .Field("startDuration", &AnimUtil_Scale::startDuration)
        .Field("initialScale", &AnimUtil_Scale::initialScale)
        .Field("finalScale", &AnimUtil_Scale::finalScale)
        .Field("graphValue", &AnimUtil_Scale::graphValue);
}

void AnimUtil_Scale::OnEnable() {
    initialScale = transform().localScale();
    finalScale = engine::Vec3::One;
    graphValue = 0;
    animationCurve.wrap = WrapFor(loop);
    // Just the sign of `startDuration` counts here, so 0.1 and 5 play alike. With neither it nor
    // `loop`, the scale is left alone.
    if (!loop && startDuration > 0) StartRoutine(Animate());
}

engine::Routine AnimUtil_Scale::Animate() {
    for (float time = 0;; time += engine::Time::Delta()) {
        graphValue = animationCurve.Evaluate(time * speed);
        // The curve is a factor on the starting scale: 1 keeps the size and 0.5 halves it. The
        // first value is taken at time 0.
        transform().SetLocalScale(initialScale * graphValue);
        co_await engine::NextFrame();
    }
}

void AnimUtil_Scale::OnUpdate() {
    if (!loop) return;
    graphValue = animationCurve.Evaluate(engine::Time::Now() * speed);
    transform().SetLocalScale(initialScale * graphValue);
}

// Left at a factor of 0.5, the object would be recorded at half size when enabled again.
void AnimUtil_Scale::OnDisable() { transform().SetLocalScale(initialScale); }

void AnimUtil_MaterialColorGradient::Describe(engine::Type<AnimUtil_MaterialColorGradient>& type) {
    type.Field("gameObject", &AnimUtil_MaterialColorGradient::gameObject)
        .Field("gradient", &AnimUtil_MaterialColorGradient::gradient)
        .Field("speed", &AnimUtil_MaterialColorGradient::speed)
        .Field("evalTime", &AnimUtil_MaterialColorGradient::evalTime)
        .Field("remainingTime", &AnimUtil_MaterialColorGradient::remainingTime)
        .Field("startColor", &AnimUtil_MaterialColorGradient::startColor)
        .Field("startColorEmissive", &AnimUtil_MaterialColorGradient::startColorEmissive)
        .Field("duration", &AnimUtil_MaterialColorGradient::duration);
}

void AnimUtil_MaterialColorGradient::OnEnable() {
    evalTime = 0;
    remainingTime = duration;
    const engine::Ref<engine::Renderer> renderer = gameObject ? gameObject->GetComponent<engine::Renderer>() : nullptr;
    if (renderer) {
        // OnDisable writes these colours back through `gameObject`, so it must name the same
        // object until then.
        startColor = renderer->material().GetColor(kColor);
        startColorEmissive = renderer->material().GetColor(kEmission);
    }
    StartRoutine(Animate());
}

engine::Routine AnimUtil_MaterialColorGradient::Animate() {
    while (evalTime < duration) {
        // `duration` is measured in scaled time: at speed 2, a duration of 1 is over after half a
        // second.
        evalTime += engine::Time::Delta() * speed;
        // The time isn't divided by `duration`: with 2, the gradient reaches its end halfway
        // through.
        const engine::Color added = gradient.Evaluate(evalTime);
        // Looked up each frame, so a target that goes missing is skipped while the time runs on.
        // After the loop the last colours stay until OnDisable.
        if (const engine::Ref<engine::Renderer> renderer =
                gameObject ? gameObject->GetComponent<engine::Renderer>() : nullptr) {
            renderer->material().SetColor(kEmission, startColorEmissive + added);
            renderer->material().SetColor(kColor, startColor + added);
        }
        co_await engine::NextFrame();
    }
}

void AnimUtil_MaterialColorGradient::OnDisable() {
    if (const engine::Ref<engine::Renderer> renderer =
            gameObject ? gameObject->GetComponent<engine::Renderer>() : nullptr) {
        renderer->material().SetColor(kColor, startColor);
        renderer->material().SetColor(kEmission, startColorEmissive);
    }
    evalTime = 0;
    remainingTime = duration;
}

}  // namespace Kestro
