/*
 * Three small components that move scene objects. The bob and the balance hand their motion to
 * engine tweens, while the x-to-rotation link recomputes its target on each update. The balance
 * keeps one flag per pan, and a change to either goes through Set to PlacePans, which works out
 * both heights afresh.
 */
#include "games/playset/objects/PropMotion.h"

#include "platform/core/Log.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Transform.h"

namespace Playset {

void SimpleBobTween::Describe(engine::Type<SimpleBobTween>& type) {
    type.Field("m_bobHeight", &SimpleBobTween::m_bobHeight)
        .Field("m_bobDuration", &SimpleBobTween::m_bobDuration)
        .Method("StartAnimation", &SimpleBobTween::StartAnimation)
        .Method("StopAnimation", &SimpleBobTween::StopAnimation);
}

void SimpleBobTween::StartAnimation() {
    // Up to the full height half way through each loop, and back.
    engine::Curve upAndDown{.keys = {{0, 0}, {0.5f, 1}, {1, 0}}, .wrap = engine::Curve::Wrap::PingPong};
    // The bob is measured from the height at this moment, so the object must already be at its
    // resting height: from 2, with a bob height of 1, it peaks at 3.
    const float from = transform().localPosition().y;
    storedTween = engine::Tween::LocalMoveY(transform(), from + m_bobHeight, m_bobDuration)
                      .SetEase(upAndDown)
                      .SetLoops(engine::Tween::kForever);
}

void SimpleBobTween::StopAnimation() {
    storedTween.Pause();
    // The rewind is what returns the object to its starting height, so it has to come before the
    // kill ends the tween.
    storedTween.Rewind();
    storedTween.Kill(false);
}

void SetRotationFromX::Describe(engine::Type<SetRotationFromX>& type) {
    type.Field("m_sourceTransform", &SetRotationFromX::m_sourceTransform)
        .Field("m_targetTransform", &SetRotationFromX::m_targetTransform)
        .Field("m_scaleResult", &SetRotationFromX::m_scaleResult);
}

void SetRotationFromX::OnUpdate() {
    if (!m_sourceTransform || !m_targetTransform) return;
    const engine::Vec3 angles = m_targetTransform->localEulerAngles();
    // z is set from the position rather than added to, so no error builds up and a source that
    // moves back turns the target back: x 2 with scale -90 gives -180. The target's x and y angles
    // are kept.
    m_targetTransform->SetLocalEulerAngles({angles.x, angles.y, m_sourceTransform->localPosition().x * m_scaleResult});
}

void CounterBalanceTween::Describe(engine::Type<CounterBalanceTween>& type) {
    type.Field("m_lhsBalance", &CounterBalanceTween::m_lhsBalance)
        .Field("m_rhsBalance", &CounterBalanceTween::m_rhsBalance)
        .Field("m_maxHeight", &CounterBalanceTween::m_maxHeight)
        .Field("m_minHeight", &CounterBalanceTween::m_minHeight)
        .Field("m_tweenTime", &CounterBalanceTween::m_tweenTime)
        .Method("AttachLeft", &CounterBalanceTween::AttachLeft)
        .Method("AttachRight", &CounterBalanceTween::AttachRight)
        .Method("DetachLeft", &CounterBalanceTween::DetachLeft)
        .Method("DetachRight", &CounterBalanceTween::DetachRight);
}

void CounterBalanceTween::OnCreate() {
    m_internalFunctional = true;
    if (!m_lhsBalance) {
        engine::Log::Error("CounterBalanceTween.Awake Missing field m_lhsBalance");
        m_internalFunctional = false;
    }
    if (!m_rhsBalance) {
        engine::Log::Error("CounterBalanceTween.Awake Missing field m_rhsBalance");
        m_internalFunctional = false;
    }
    PlacePans();
}

void CounterBalanceTween::Set(bool& side, bool attached) {
    side = attached;
    PlacePans();
}

void CounterBalanceTween::PlacePans() {
    if (!m_internalFunctional) return;
    const bool level = m_attachedLeftSide == m_attachedRightSide;
    // Level means local height 0, not the middle of the two limits. With limits 1 and -1, loading
    // only the left side gives left -1 and right 1; loading the right as well brings both to 0.
    const float left = level ? 0 : (m_attachedLeftSide ? m_minHeight : m_maxHeight);
    const float right = level ? 0 : (m_attachedRightSide ? m_minHeight : m_maxHeight);
    engine::Tween::LocalMoveY(*m_lhsBalance, left, m_tweenTime);
    engine::Tween::LocalMoveY(*m_rhsBalance, right, m_tweenTime);
}

}  // namespace Playset
