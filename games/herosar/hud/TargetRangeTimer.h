#pragma once

#include <optional>

#include "platform/core/math/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

/// The face of the round's clock. It shows what it is told.
class TargetRangeTimer final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeTimer>& type);

    void SetTimerOn(bool state);
    void SetTimerRed(bool state);
    void SetTimerFill(float percent) { timerFill->fillAmount = engine::Math::Clamp01(percent); }

    // Each replaces the running animation. The caller may append to it.
    engine::Sequence DoAlarmAnimation();
    engine::Sequence DoBounceAnimation();
    /// Whether an animation was running.
    bool EndSequence();
    void PauseSequence() { activeSequence.Pause(); }
    void UnpauseSequence() { activeSequence.Play(); }
    void ResetPos(bool animated);

    engine::Ref<engine::Image> timerFill, timerRing;
    engine::Ref<engine::Sprite> timerRingNormal, timerOn, timerOff, timerRingRed, timerOnRed;

private:
    void OnCreate() override { SetTimerOn(false); }

    engine::Sequence BeginSequence();
    engine::Vec2 Home();

    bool timerOnState = true;
    bool timerRedState = false;
    std::optional<engine::Vec2> initAnchor;  ///< Taken before it first moves, which may be before it is first active.
    engine::Sequence activeSequence;
};

}  // namespace com::lantermoss::kestroar
