#pragma once

#include "platform/core/Event.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// Something whose look follows one number: its alpha, its turn in degrees, or its size.
class IFadeable {
public:
    virtual ~IFadeable() = default;
    virtual void Fade(float alpha) = 0;
};

class IRotatable {
public:
    virtual ~IRotatable() = default;
    virtual void Rotate(float degrees) = 0;
};

class IScalable {
public:
    virtual ~IScalable() = default;
    virtual void Scale(float scale) = 0;
};

/// Plays a curve over `_duration` seconds into a component of the same object, from normalised time 0 to 1, and
/// tells its end once. It stays on after the end, holding the curve's value there.
class CurveAnimator : public engine::Component {
public:
    template <class Self>
    static void DescribeCurve(engine::Type<Self>& type) {
        type.Field("_isActiveOnStart", &Self::_isActiveOnStart)
            .Field("_isTimeScaled", &Self::_isTimeScaled)
            .Field("_duration", &Self::_duration)
            .Field("_curve", &Self::_curve)
            .Field("EventFadeComplete", &Self::EventFadeComplete);
    }

    bool isActive() const { return _isActive; }
    float currentDuration() const { return _currentDuration; }

    bool _isActiveOnStart = true;
    bool _isTimeScaled = true;  ///< Off: it runs on while the game's clock stands.
    float _duration = 1;
    engine::Curve _curve = engine::Curve::Linear(0, 1, 1, 1);
    engine::Event<> EventFadeComplete;

protected:
    /// Finds the target on the same object; answers whether there is one.
    virtual bool FindTarget() = 0;
    virtual void Apply(float value) = 0;
    void SetUp();
    void Restart();
    void Halt(bool rewinds);

private:
    void OnUpdate() override;

    float _currentDuration = 0;
    bool _isActive = false;
    bool hasTarget = false;
};

/// Fades an `IFadeable` of its object by the curve.
class FadeController final : public CurveAnimator {
public:
    static void Describe(engine::Type<FadeController>& type);
    void StartFade() { Restart(); }
    void StopFade() { Halt(true); }
    float currentAlpha() const { return _currentAlpha; }

private:
    void OnStart() override { SetUp(); }
    bool FindTarget() override;
    void Apply(float value) override;

    float _currentAlpha = 0;
    engine::Ref<engine::Component> _fadeableTarget;
};

/// Turns an `IRotatable` of its object by the curve, a value of 1 being a whole turn.
class RotateController final : public CurveAnimator {
public:
    static void Describe(engine::Type<RotateController>& type);
    void StartFade() { Restart(); }
    void StopFade() { Halt(true); }

private:
    void OnStart() override { SetUp(); }
    bool FindTarget() override;
    void Apply(float value) override;

    float _rotation = 0;
    engine::Ref<engine::Component> _rotatableTarget;
};

/// Sizes an `IScalable` of its object by the curve. It is ready as soon as it is made.
class ScaleController final : public CurveAnimator {
public:
    static void Describe(engine::Type<ScaleController>& type);
    void StartScale() { Restart(); }
    /// Keeps the time played, unlike the fader.
    void StopScale() { Halt(false); }
    float currentScale() const { return _currentScale; }

private:
    void OnCreate() override { SetUp(); }
    bool FindTarget() override;
    void Apply(float value) override;

    float _currentScale = 0;
    engine::Ref<engine::Component> _scalableTarget;
};

/// Sizes its own object evenly; a scale animator's target.
class ScaleTarget final : public engine::Component, public IScalable {
public:
    static void Describe(engine::Type<ScaleTarget>& type);
    void Scale(float scale) override;
};

/// Removes its own object, for a scene event to call.
class DestroyThis final : public engine::Component {
public:
    static void Describe(engine::Type<DestroyThis>& type);
    void Destroy();
};

}  // namespace Wobbletons
