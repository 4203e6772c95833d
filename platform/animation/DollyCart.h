#pragma once

#include "platform/animation/DollyTrack.h"

namespace engine {

/// Keeps its object on a dolly track, at `position`, after every other late update. A timeline rides it by
/// animating `position` (and hands the object over to something else, such as a `ParentConstraint` that follows a
/// target, by animating the two components' `enabled`). The object's rotation is left alone. Without a track it
/// does nothing.
///
///     const Clip ride = Clip().On("", "DollyCart").Keys("position", {{0, 0}, {2, 1, Ease::InOutSine}});
///     Timeline("FlyIn").Animate("MapCamera", 0, ride);
class DollyCart final : public Component {
public:
    static void Describe(Type<DollyCart>& type);

    Ref<DollyTrack> track;
    float position = 0;  ///< In waypoints of the track.

private:
    void OnLateUpdate() override;
};

}  // namespace engine
