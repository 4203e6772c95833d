#pragma once

#include "platform/devices/ar/ArTracking.h"

namespace engine {

/// Where the real room lies in the scene. Its scale is the scene units to a metre, so a larger origin makes the
/// content look smaller.
class ArOrigin final : public Component {
public:
    static void Describe(Type<ArOrigin>& type);

    /// Moves the room, not the content, so that the content stands on the real spot that is at `position` now.
    /// From then on, scaling the origin keeps it on that spot.
    void MakeContentAppearAt(const Transform& content, Vec3 position);
    /// Turns the room so that the content has this rotation in it.
    void MakeContentAppearAt(const Transform& content, Quat rotation);

    Pose ToWorld(const Pose& inSession) const;
    Vec3 ToSession(Vec3 inWorld) const;

private:
    Vec3 pivot;  ///< The point of session space that lies at this transform.
};

}  // namespace engine
