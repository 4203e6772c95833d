/*
 * Hover phases start bound events as routines, around a timer and a played mark that last for one
 * hover. Stay steps add frame time, the shared utility weighs it against the hover time to play
 * the stay event, and exit clears both. Turning the prop is independent of the phases, but takes
 * its duration from the same hover time.
 */
#include "games/playset/movement/GenericHoverCallbacks.h"

#include <algorithm>

#include "games/playset/objects/FerritObject.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace Playset {
namespace {
constexpr float kResetSpeedUp = 4;  ///< Turning back takes a quarter of the hover time.
}

void GenericHoverCallbacks::Describe(engine::Type<GenericHoverCallbacks>& type) {
    type.Field("m_callBackTime", &GenericHoverCallbacks::m_callBackTime)
        .Field("m_functional", &GenericHoverCallbacks::m_functional)
        .Field("m_enterHoverCallback", &GenericHoverCallbacks::m_enterHoverCallback)
        .Field("m_stayHoverCallback", &GenericHoverCallbacks::m_stayHoverCallback)
        .Field("m_exitHoverCallback", &GenericHoverCallbacks::m_exitHoverCallback)
        .Method("ToggleFunctionality", &GenericHoverCallbacks::ToggleFunctionality)
        .Method("RotateOverTime", &GenericHoverCallbacks::RotateOverTime)
        .Method("ResetRotate", &GenericHoverCallbacks::ResetRotate);
}

void GenericHoverCallbacks::OnCreate() { m_rotateOriginal = transform().eulerAngles().z; }

void GenericHoverCallbacks::OnHoverEnter(FerritObject&) {
    if (m_functional) StartRoutine(m_enterHoverCallback.Invoke());
}

void GenericHoverCallbacks::OnHoverStay(FerritObject&) {
    if (!m_functional) return;
    StartRoutine(HoverCallBackUtility::CheckPlayEvent(engine::Ref<IHoverCallBacks>(this), m_stayHoverCallback));
    m_internalTimer += engine::Time::Delta();
}

void GenericHoverCallbacks::OnHoverExit(FerritObject&) {
    if (!m_functional) return;
    StartRoutine(m_exitHoverCallback.Invoke());
    m_hasPlayedInternal = false;
    m_internalTimer = 0;
}

bool GenericHoverCallbacks::HasHoverTime(float& time) const {
    time = m_callBackTime;
    return m_callBackTime != 0;
}

void GenericHoverCallbacks::ToggleFunctionality() {
    m_functional = !m_functional;
    // Cleared here because OnHoverExit returns early while the component is off and would leave
    // the old hover's mark and time behind. Switched on in mid-hover, the wait starts again from
    // zero.
    m_hasPlayedInternal = false;
    m_internalTimer = 0;
}

void GenericHoverCallbacks::RotateOverTime(float targetRotation) { StartRotation(targetRotation, m_callBackTime); }

void GenericHoverCallbacks::ResetRotate() { StartRotation(m_rotateOriginal, m_callBackTime / kResetSpeedUp); }

void GenericHoverCallbacks::StartRotation(float target, float duration) {
    // Stopping the running turn keeps two routines from writing the angle in turns. The new one
    // starts from the angle the old one had reached.
    m_rotation.Stop();
    m_rotation = StartRoutine(Rotate(target, duration));
}

engine::Routine GenericHoverCallbacks::Rotate(float target, float duration) {
    // Linear in degrees and unwrapped: from 350 to 10 it turns back through 180, as the bound events expect.
    const float startZ = transform().eulerAngles().z;
    if (startZ == target) co_return;
    // A duration of 0 skips the loop and jumps straight to the target. From 0 to 90 degrees over 1
    // second, a timer of 0.25 gives 22.5.
    for (float timer = 0; timer < duration;) {
        const float f = std::clamp(timer / duration, 0.f, 1.f);
        m_currentEulerRotation.z = startZ + (target - startZ) * f;
        transform().SetEulerAngles(m_currentEulerRotation);
        timer += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The loop ends once the timer reaches the duration, so it never writes a full fraction of 1;
    // the exact target is set here.
    m_currentEulerRotation.z = target;
    transform().SetEulerAngles(m_currentEulerRotation);
    m_rotation = {};
}

engine::Routine HoverCallBackUtility::CheckPlayEvent(engine::Ref<IHoverCallBacks> callback, FerritEvent eventToPlay) {
    if (!callback || callback->HasPlayedStayEvent()) co_return;
    // With a hover time of 1, a timer of 0.75 ends this check and 1.0 lets it through. A callback
    // that reports no hover time plays at its first check.
    if (float hoverTime = 0; callback->HasHoverTime(hoverTime) && callback->GetInternalTimer() < hoverTime) co_return;
    // Marked before the event is awaited, since further stay steps start new checks while it may
    // still be running, and those must find the mark set.
    callback->SetHasPlayedStayEvent(true);
    co_await eventToPlay.Invoke();
}

bool HoverCallBackUtility::HasHoverCallBack(const FerritObject* object) {
    return object && !object->HoverCallbacks.empty();
}

}  // namespace Playset
