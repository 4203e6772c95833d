#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Bends a limb of two bones in its plane (about z) so that its end reaches for the target: an arm to what it grabs, a
/// leg to the ground. Each frame, after the updates, `upper` turns about its origin and `lower` about its own, as far
/// as `weight` says (0 leaves them as they are). Out of reach, the limb points straight at the target. `flip` bends it
/// the other way.
class LimbSolver2D final : public Component {
public:
    static void Describe(Type<LimbSolver2D>& type);

    /// Runs at once, as the frame would.
    void Solve();

    Ref<Transform> upper;
    Ref<Transform> lower;     ///< Where the limb bends.
    Ref<Transform> effector;  ///< Its end, at or below `lower`.
    Ref<Transform> target;
    bool flip = false;
    float weight = 1;

private:
    void OnLateUpdate() override { Solve(); }
};

}  // namespace engine
