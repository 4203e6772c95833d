#pragma once

#include "platform/core/math/Quat.h"

namespace engine {

/// How the device is turned. The clean-up switches it off.
///
///     const Quat a = Gyroscope::Attitude();
///     camera.SetRotation(Quat::Euler(90, 0, 0) * Quat{a.x, a.y, -a.z, -a.w});  // Looks where the phone does.
struct Gyroscope {
    static bool IsSupported();
    /// Whether a computer without the sensor only mimics it. A game may then prefer touch.
    static bool IsTurnedByMouse();
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// Right-handed, and no rotation for a phone that lies on its back. All four components are 0 until the frame after
    /// it was enabled, and always on a device without one.
    static Quat Attitude();
};

struct Accelerometer {
    /// In g, along the screen's right, up and outward axes: (0, -1, 0) for a phone that is held upright and still.
    static Vec3 Acceleration();
};

}  // namespace engine
