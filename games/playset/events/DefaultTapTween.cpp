/*
 * Answers a tap with a sound and, unless the prop is attached to something, a short tween on its
 * transform. Tap ends the tween it holds before MakeTween builds the next from the selected type
 * and the shared vibrato and duration. OnUpdate also ends it once the owner reports that it is
 * attached. SetDefaultShared is separate from tapping: it overwrites the shared settings with
 * presets for the selected type.
 */
#include "games/playset/events/DefaultTapTween.h"

#include <algorithm>

#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace Playset {
namespace {

/// Up by one and a half offsets, down, up by three quarters, and down where it began.
const engine::Curve kBounce{{{0, 0}, {0.25f, 1.5f}, {0.5f, 0}, {0.75f, 0.75f}, {1, 0}}};

struct Shared {
    int vibrato;
    float duration;
};
// Indexed by the numeric value of SimpleTweenSelection, so the rows must stay in the order of that
// enum. Value 2, for example, gives vibrato 7 and duration 0.75.
constexpr Shared kShared[] = {{0, 0}, {12, 0.25f}, {7, 0.75f}, {0, 0.25f}, {0, 0.35f}};

}  // namespace

void DefaultTapTween::Describe(engine::Type<DefaultTapTween>& type) {
    type.Field("m_tweenType", &DefaultTapTween::m_tweenType)
        .Field("m_scalePunch", &DefaultTapTween::m_scalePunch)
        .Field("m_eulerRotatePunch", &DefaultTapTween::m_eulerRotatePunch)
        .Field("m_positionPunch", &DefaultTapTween::m_positionPunch)
        .Field("m_sharedTweenVibrato", &DefaultTapTween::m_sharedTweenVibrato)
        .Field("m_sharedDuration", &DefaultTapTween::m_sharedDuration)
        .Field("m_tweenCurve", &DefaultTapTween::m_tweenCurve)
        .Method("Tap", &DefaultTapTween::Tap)
        .Method("SetDefaultShared", &DefaultTapTween::SetDefaultShared);
}

void DefaultTapTween::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    if (!m_owner) Diagnostics::RequiredComponent(*this, "DefaultTapTween", "Awake", FullTypeName("FerritObject"));
}

void DefaultTapTween::OnStart() {
    m_audioSource = GetComponent<engine::AudioSource>();
    m_storedRotation = transform().rotation();
}

void DefaultTapTween::OnUpdate() {
    if (m_owner && m_owner->IsThisObjectAttachedToObject() && m_holdsTween) KillTween();
}

void DefaultTapTween::Tap() {
    if (m_audioSource) m_audioSource->Play();
    if (m_owner && m_owner->IsThisObjectAttachedToObject()) return;
    // Has to come before MakeTween: the bounce measures its target from the current local
    // position, and starting from a half-finished one would shift the prop a little with each
    // quick tap.
    if (m_holdsTween) KillTween();
    if (m_tweenType == SimpleTweenSelection::NO_TWEEN) return;
    const engine::Tween tween = MakeTween();
    m_currentTween = tween;
    m_holdsTween = true;
}

engine::Tween DefaultTapTween::MakeTween() {
    engine::Transform& target = transform();
    const engine::Swing swing{m_sharedTweenVibrato, 1};
    const engine::Vec3 rest = m_owner ? m_owner->CurrentNonAnimatingScale() : engine::Vec3{1, 1, 1};
    switch (m_tweenType) {
        case SimpleTweenSelection::PUNCH_SCALE_TWEEN:
            // The punch grows with the resting scale: 0.3 on a prop at scale 2 becomes 0.6. The
            // duration is capped here only, so a shared value of 0.75 runs for 0.3.
            return engine::Tween::PunchScale(target, m_scalePunch * rest,
                                             std::clamp(m_sharedDuration, 0.0f, SCALE_PUNCH_MAX_DURATION), swing);
        case SimpleTweenSelection::ROTATE_TWEEN:
            return engine::Tween::PunchRotation(target, m_storedRotation.EulerAngles() + m_eulerRotatePunch,
                                                m_sharedDuration, swing);
        case SimpleTweenSelection::PUNCH_POSITION_TWEEN:
            return engine::Tween::PunchPosition(target, m_positionPunch, m_sharedDuration, swing);
        case SimpleTweenSelection::BOUNCE_TWEEN:
            // The target lies one offset away, but the curve decides where the move ends. With
            // kBounce and an offset of 0.5, the prop peaks at 0.75, then at 0.375, and finishes
            // where it started.
            return engine::Tween::LocalMove(target, target.localPosition() + m_positionPunch, m_sharedDuration)
                .SetEase(m_tweenCurve);
        case SimpleTweenSelection::NO_TWEEN: break;
    }
    // Tap returns early for NO_TWEEN, so a call from there gets here only with a value outside the
    // enum.
    engine::Log::Error("Enum error in switch case for m_tweenType was set to a invalid ENUM");
    return {};
}

void DefaultTapTween::KillTween() {
    // Restart precedes Kill because the position has no stored value to go back to; only scale and
    // rotation are put back explicitly below.
    m_currentTween.Restart();
    m_currentTween.Kill();
    if (m_owner) m_owner->Rescale(m_owner->CurrentNonAnimatingScale());
    transform().SetLocalRotation(m_storedRotation);
}

void DefaultTapTween::SetDefaultSharedValues(int vibrato, float duration) {
    m_sharedTweenVibrato = vibrato;
    m_sharedDuration = duration;
}

void DefaultTapTween::SetDefaultShared() {
    const auto index = static_cast<std::size_t>(m_tweenType);
    // The cast turns a negative enum value into a very large index, so this one test catches both
    // ends.
    if (index >= std::size(kShared)) {
        engine::Log::Error("Enum error in switch case for m_tweenType was set to a invalid ENUM");
        return;
    }
    SetDefaultSharedValues(kShared[index].vibrato, kShared[index].duration);
    if (m_tweenType == SimpleTweenSelection::BOUNCE_TWEEN) m_tweenCurve = kBounce;
}

}  // namespace Playset
