#pragma once

#include "games/playset/events/FerritEvent.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace Playset {

/// What a held prop does while it is carried over something that hands it the hover phases (a fillable, say): it
/// plays an event on enter and on exit, and a stay event once a hover, after an optional hover time. Bound events
/// can also turn it about its z axis and back.
class GenericHoverCallbacks final : public engine::Component, public IHoverCallBacks {
public:
    static void Describe(engine::Type<GenericHoverCallbacks>& type);

    void OnHoverEnter(FerritObject& object) override;
    void OnHoverStay(FerritObject& object) override;
    void OnHoverExit(FerritObject& object) override;
    engine::Transform& GetTransform() const override { return transform(); }
    bool HasHoverTime(float& time) const override;
    bool HasPlayedStayEvent() const override { return m_functional && m_hasPlayedInternal; }
    void SetHasPlayedStayEvent(bool played) override { m_hasPlayedInternal = played; }
    float GetInternalTimer() const override { return m_internalTimer; }

    /// Turns every hover phase off or on, and forgets the present hover.
    void ToggleFunctionality();
    /// Turns the prop about z to `targetRotation` degrees, over the hover time.
    void RotateOverTime(float targetRotation);
    /// Turns it back to the angle it had when it was made, four times faster.
    void ResetRotate();

    float m_callBackTime = 0;  ///< Seconds of hovering before the stay event (0: none); also the turn's duration.
    bool m_functional = true;
    FerritEvent m_enterHoverCallback;
    FerritEvent m_stayHoverCallback;
    FerritEvent m_exitHoverCallback;

private:
    void OnCreate() override;
    void StartRotation(float target, float duration);
    engine::Routine Rotate(float target, float duration);

    float m_internalTimer = 0;
    bool m_hasPlayedInternal = false;
    float m_rotateOriginal = 0;  ///< Degrees about z, in [0, 360).
    engine::Vec3 m_currentEulerRotation;
    engine::RoutineHandle m_rotation;
};

/// The once-a-hover stay event shared by hover callbacks.
struct HoverCallBackUtility {
    /// Started on every stay step: plays `eventToPlay` the first time the hover has lasted the callback's hover time,
    /// and not again until an exit clears the mark.
    static engine::Routine CheckPlayEvent(engine::Ref<IHoverCallBacks> callback, FerritEvent eventToPlay);
    /// Whether the object exists and carries at least one hover callback.
    static bool HasHoverCallBack(const FerritObject* object);
};

}  // namespace Playset
