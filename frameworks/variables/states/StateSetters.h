#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/ui/PointerEvent.h"

namespace Variables {

/// Writes a target state into a state variable on some trigger. The write is heard also when the state is already
/// the current one. Without a variable it does nothing.
class GameStateSetter : public engine::Component {
public:
    static void Describe(engine::Type<GameStateSetter>& type);

    GameStateField m_currentState;
    GameStateReference m_targetState;

protected:
    void WriteTargetState() const;
};

/// Each time it is enabled.
class SetGameStateOnEnable final : public GameStateSetter {
private:
    void OnEnable() override { WriteTargetState(); }
};

/// In a frame in which the left mouse button was released.
class SetGameStateOnMouseUp final : public GameStateSetter {
private:
    void OnUpdate() override;
};

/// In a frame in which the first touch ends or is cancelled.
class SetGameStateOnTouchUp final : public GameStateSetter {
private:
    void OnUpdate() override;
};

/// As a finger lands on its UI element; lifting does nothing.
class SetStateOnPointerDown final : public GameStateSetter,
                                    public engine::PointerDownHandler,
                                    public engine::PointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override { WriteTargetState(); }
    void OnPointerUp(const engine::PointerEvent&) override {}
};

/// As a finger lifts from its UI element; landing does nothing.
class SetStateOnPointerUp final : public GameStateSetter,
                                  public engine::PointerDownHandler,
                                  public engine::PointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override {}
    void OnPointerUp(const engine::PointerEvent&) override { WriteTargetState(); }
};

/// Once enabled for `m_duration` seconds of game time, in every frame after, while it stays enabled.
class SetStateAfterSeconds final : public GameStateSetter {
public:
    static void Describe(engine::Type<SetStateAfterSeconds>& type);

    FloatReference m_duration;

private:
    void OnEnable() override { m_elapsedTime = 0; }
    void OnUpdate() override;

    float m_elapsedTime = 0;
};

/// Moves a transform from where it was made to where a target was then, over `m_duration` seconds, and then writes the
/// state in every frame while it stays enabled. A duration of 0 puts it at the goal at once; a negative one leaves it
/// where it started and writes the state at once.
class LerpToTargetAndSetState final : public GameStateSetter {
public:
    static void Describe(engine::Type<LerpToTargetAndSetState>& type);

    engine::Ref<engine::Transform> m_transform;
    GameObjectReference m_target;
    FloatReference m_duration;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float m_elapsedTime = 0;
    engine::Vec3 m_initialPosition;  ///< Both are taken once, as it is made.
    engine::Vec3 m_targetPosition;
};

}  // namespace Variables
