/*
 * Animates an object's scale over time, in a routine that sets one step per frame. Pop and Shrink
 * run the same routine with its two ends swapped, and first stop the component's other routines,
 * so that two runs never write the scale in turn.
 */
#include "frameworks/appshell/motion/PopAnimation.h"

#include "platform/core/Time.h"

namespace Quillstep {

void PopAnimation::Describe(engine::Type<PopAnimation>& type) {
    type.Field("m_startScale", &PopAnimation::m_startScale)
        .Field("m_endScale", &PopAnimation::m_endScale)
        .Field("m_popInTime", &PopAnimation::m_popInTime)
        .Field("m_popInAnimation", &PopAnimation::m_popInAnimation)
        .Field("m_shrinkTime", &PopAnimation::m_shrinkTime)
        .Field("m_shrinkAnimation", &PopAnimation::m_shrinkAnimation)
        .Field("m_rectTransform", &PopAnimation::m_rectTransform)
        .Method("Pop", &PopAnimation::Pop)
        .Method("Shrink", &PopAnimation::Shrink)
        .Method("SetPopped", &PopAnimation::SetPopped);
}

void PopAnimation::OnCreate() {
    // Must come before the first SetScale, which does nothing without a target.
    if (!m_rectTransform) m_rectTransform = &object();
    SetScale(m_startScale);
}

void PopAnimation::SetScale(float scale) {
    if (m_rectTransform) m_rectTransform->transform().SetLocalScale({scale, scale, scale});
}

void PopAnimation::SetPopped() { SetScale(m_endScale); }

void PopAnimation::Pop() {
    StopAllRoutines();
    StartRoutine(Scale(m_startScale, m_endScale, m_popInTime, m_popInAnimation));
}

void PopAnimation::Shrink() {
    StopAllRoutines();
    StartRoutine(Scale(m_endScale, m_startScale, m_shrinkTime, m_shrinkAnimation));
}

engine::Routine PopAnimation::Scale(float from, float to, float seconds, engine::Curve curve) {
    // A time of zero or less skips the loop, and so the division: the scale jumps to its end.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
        // From 0.8 to 1.1, a curve value of 0.5 gives 0.95.
        SetScale(from + (to - from) * curve.Evaluate(elapsed / seconds));
        co_await engine::NextFrame();
    }
    // The loop stops short of the curve's end, so the exact end value is set here.
    SetScale(to);
}

}  // namespace Quillstep
