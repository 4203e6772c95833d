#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Playset {

/// Bobs its object up and down for ever, from its height when the bob starts.
class SimpleBobTween final : public engine::Component {
public:
    static void Describe(engine::Type<SimpleBobTween>& type);

    void StartAnimation();
    /// Stops the bob with the object back at the height it started from.
    void StopAnimation();

    float m_bobHeight = 1;    ///< Local units.
    float m_bobDuration = 1;  ///< Seconds of one rise and fall.

private:
    void OnStart() override { StartAnimation(); }

    engine::Tween storedTween;
};

/// Turns a target about z by another object's horizontal position: a wheel that rolls as it is pushed.
class SetRotationFromX final : public engine::Component {
public:
    static void Describe(engine::Type<SetRotationFromX>& type);

    engine::Ref<engine::Transform> m_sourceTransform;
    engine::Ref<engine::Transform> m_targetTransform;
    float m_scaleResult = 1;  ///< Degrees per local unit.

private:
    void OnUpdate() override;
};

/// A balance with two pans: the side that carries something goes down and the other up; with both or neither
/// loaded, both are level.
class CounterBalanceTween final : public engine::Component {
public:
    static void Describe(engine::Type<CounterBalanceTween>& type);

    void AttachLeft() { Set(m_attachedLeftSide, true); }
    void AttachRight() { Set(m_attachedRightSide, true); }
    void DetachLeft() { Set(m_attachedLeftSide, false); }
    void DetachRight() { Set(m_attachedRightSide, false); }

    engine::Ref<engine::Transform> m_lhsBalance;
    engine::Ref<engine::Transform> m_rhsBalance;
    float m_maxHeight = 0;  ///< Local height of a pan that is up.
    float m_minHeight = 0;  ///< And of one that is down.
    float m_tweenTime = 0.5f;

private:
    void OnCreate() override;
    void Set(bool& side, bool attached);
    void PlacePans();

    bool m_attachedLeftSide = false;
    bool m_attachedRightSide = false;
    bool m_internalFunctional = true;
};

}  // namespace Playset
