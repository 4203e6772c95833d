#pragma once

#include "games/playset/objects/Interfaces.h"
#include "games/playset/objects/SimplePropData.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace Playset {

/// A tap plays the prop's sound and a short punch, turn or bounce; nothing moves while something holds the prop.
class DefaultTapTween final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<DefaultTapTween>& type);

    static constexpr float SCALE_PUNCH_MAX_DURATION = 0.3f;

    void Tap() override;
    /// Ends the tween, and puts back the resting scale and the rotation the prop had at first.
    void KillTween();
    /// The vibrato, duration and (for the bounce) curve that suit the selected tween.
    void SetDefaultShared();
    void SetDefaultSharedValues(int vibrato, float duration);

    SimpleTweenSelection m_tweenType = SimpleTweenSelection::NO_TWEEN;
    engine::Vec3 m_scalePunch{0.3f, 0.3f, 1};
    engine::Vec3 m_eulerRotatePunch{0, 0, 45};
    engine::Vec3 m_positionPunch{0, 0.5f, 0};
    int m_sharedTweenVibrato = 10;
    float m_sharedDuration = 0.25f;
    engine::Curve m_tweenCurve;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Tween MakeTween();

    engine::Quat m_storedRotation;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<FerritObject> m_owner;
    engine::Tween m_currentTween;
    bool m_holdsTween = false;
};

}  // namespace Playset
