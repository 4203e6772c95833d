#pragma once

#include "platform/animation/AnimationClip.h"

namespace engine {

class Animator;

/// Where a layer of an animator is. All is empty or 0 if there is no such state.
struct StateInfo {
    std::string name;
    std::string tag;
    int layer = 0;
    float normalizedTime = 0;  ///< 1 after one pass. It keeps growing while the state loops or holds.
    float length = 0;          ///< Of one pass, in seconds.
    bool loop = false;
    Ref<AnimationClip> clip;
};

/// Game code attached to a state of a graph. Describe and register a subclass as you would a component; each
/// animator gets instances of its own. The hooks run during the animator's update, after the pose is written.
class StateBehaviour : public Object {
public:
    static void Describe(Type<StateBehaviour>&) {}

    /// As the fade into the state begins.
    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    /// As the fade out of it ends, or when it is interrupted; not when the object is deactivated.
    virtual void OnStateExit(Animator&, const StateInfo&) {}
};

}  // namespace engine
