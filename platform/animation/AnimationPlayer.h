#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// The base of the components that play clips. While enabled, each is updated once a frame, after tweens and before
/// `OnLateUpdate`. Timelines come last, so they win over an animator on the same property.
class AnimationPlayer : public Component {
public:
    static void Describe(Type<AnimationPlayer>& type);

    /// Advances by so many seconds, times `speed`, and shows the result. An update by 0 poses at once.
    /// From inside a call that an update makes, it does nothing.
    void Update(float seconds);

    float speed = 1;        ///< Below 0 counts as 0.
    bool unscaled = false;  ///< Ignores the time scale.

protected:
    void OnEnable() override;

    virtual void Advance(float seconds) = 0;
    virtual bool PlaysLast() const { return false; }

private:
    friend class AnimationClock;

    bool isListed = false;
    bool isUpdating = false;
};

}  // namespace engine
