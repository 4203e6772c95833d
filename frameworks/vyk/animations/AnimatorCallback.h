#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace VYK {

enum class AnimatorCallbackType { Percentage = 0, EnterState = 1, ExitState = 2, StartAnim = 3, EndAnim = 4 };

/// A message to send when a state of the base layer is entered, left, started, ended or passes a point.
struct AnimatorCallbackEvent {
    static void Describe(engine::Type<AnimatorCallbackEvent>& type);

    std::string m_Method;
    std::string m_State;  ///< The state's name.
    AnimatorCallbackType m_EventType = AnimatorCallbackType::Percentage;
    float m_Percentage = 0;  ///< In normalized time: 0 the start, 1 the end of one pass.
};

/// Follows the states that an animator's base layer is in or blends to, frame by frame, and says which callbacks
/// fire. A state is tracked from its first frame (started), while it stays (playing), to the first frame without it
/// (stopped), and dropped the frame after.
class AnimatorStateTracker {
public:
    struct StateInfo {
        enum class State { Started = 0, Playing = 1, Ended = 2, Stopped = 3 };
        std::string m_Name;
        bool m_Loop = false;
        float m_NormalizedTime = 0;
        float m_PrevNormalizedTime = 0;  ///< -1 when this frame's time is exactly 0.
        State m_State = State::Started;
    };

    /// One frame: the current state and the one blended to (an empty name: none). Gives the callbacks that fire, in
    /// the order of `events`, once for each tracked state that matches.
    std::vector<const AnimatorCallbackEvent*> Step(const engine::StateInfo& current, const engine::StateInfo& next,
                                                   const std::vector<AnimatorCallbackEvent>& events);

    const std::vector<StateInfo>& Tracked() const { return m_CurrentAnims; }

    /// Whether a frame from `previous` to `now` passes the point, placed in the right pass of a looping state.
    static bool Crosses(const StateInfo& record, float point);

private:
    void Refresh(const engine::StateInfo& info);
    static bool Fires(const StateInfo& record, const AnimatorCallbackEvent& event);

    std::vector<std::string> m_Hashes;
    std::vector<StateInfo> m_CurrentAnims;
};

/// Sends named messages to its own object as the states of an animator's base layer come and go.
class AnimatorCallback final : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorCallback>& type);

    engine::Ref<engine::Animator> m_Animator;
    std::vector<AnimatorCallbackEvent> m_Events;

private:
    void OnUpdate() override;

    AnimatorStateTracker tracker;
};

}  // namespace VYK
