#pragma once

#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// Moves its object from where it was enabled by a curve, on one axis or all three.
class AnimUtil_Position final : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1, Z = 2, All = 3 };

    static void Describe(engine::Type<AnimUtil_Position>& type);

    engine::Curve animationCurve;
    bool loop = false;  ///< Follows the game clock, repeating the curve; otherwise plays the curve once from enabling.
    float speed = 1;
    Axis axis = Axis::Y;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    engine::Routine Animate();
    void Show(float value);

    engine::Vec3 originalLocalPos, offset;
    float remainingTime = 1;
    float evalTime = 0;
};

/// Scales its object from its scale when enabled by a curve.
class AnimUtil_Scale : public engine::Component {
public:
    static void Describe(engine::Type<AnimUtil_Scale>& type);

    engine::Curve animationCurve;
    bool loop = false;
    float speed = 1;
    float startDuration = 0;  ///< Without it the curve does not run once.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    engine::Routine Animate();

    engine::Vec3 initialScale, finalScale;
    float graphValue = 0;
};

/// The same, as designers place it on looping props.
class AnimUtil_Scale_Loop final : public AnimUtil_Scale {
public:
    static void Describe(engine::Type<AnimUtil_Scale_Loop>& type) { type.Base<AnimUtil_Scale>(); }
};

/// Adds a gradient to a renderer's own colour and glow over a duration.
class AnimUtil_MaterialColorGradient final : public engine::Component {
public:
    static void Describe(engine::Type<AnimUtil_MaterialColorGradient>& type);

    engine::Ref<engine::SceneObject> gameObject;
    engine::Gradient gradient;
    float speed = 1;
    float duration = 1;  ///< Seconds; the gradient spans 0 to 1 and holds its last colour after.

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Animate();

    float evalTime = 0;
    float remainingTime = 1;
    engine::Color startColor, startColorEmissive;
};

}  // namespace Kestro
