#pragma once

#include <optional>

#include "platform/core/math/Quat.h"
#include "platform/devices/sdl/SdlSubsystem.h"

struct _SDL_Sensor;

namespace engine {

/// The device's real motion sensors, open for as long as this object lasts. Readings are in the engine's axes, as the
/// screen is turned now: x right, y up, z into the screen. Each is none without its sensor.
class SdlMotion {
public:
    SdlMotion();
    ~SdlMotion();

    std::optional<Vec3> Gravity() const;   ///< In g, with the hand's own acceleration.
    std::optional<Vec3> TurnRate() const;  ///< Degrees a second about each axis.

private:
    SdlSubsystem sensors;
    _SDL_Sensor* accelerometer = nullptr;
    _SDL_Sensor* gyroscope = nullptr;
};

}  // namespace engine
