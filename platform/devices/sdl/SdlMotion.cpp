/*
 * Opens the first accelerometer and the first gyroscope that SDL lists, and polls them on demand.
 * Both readings pass through `Read`, which turns the phone's fixed axes to suit the current screen
 * orientation; each caller then converts the unit and flips the sign.
 */
#include "platform/devices/sdl/SdlMotion.h"

#include <SDL.h>

#include "platform/core/Screen.h"
#include "platform/core/math/Math.h"

namespace engine {

namespace {

SDL_Sensor* Open(SDL_SensorType type) {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == type) return SDL_SensorOpen(index);
    }
    return nullptr;
}

/// Sensors report along the upright phone's axes, with z out of the screen.
std::optional<Vec3> Read(SDL_Sensor* sensor) {
    if (!sensor) return std::nullopt;
    SDL_SensorUpdate();
    float value[3] = {};
    SDL_SensorGetData(sensor, value, 3);
    const auto [x, y, z] = value;
    // x and y are swapped or negated to follow the screen, while z is negated in each case,
    // because the engine's z points into the screen.
    switch (Screen::CurrentOrientation()) {
        case Orientation::LandscapeLeft: return Vec3{-y, x, -z};
        case Orientation::LandscapeRight: return Vec3{y, -x, -z};
        case Orientation::PortraitUpsideDown: return Vec3{-x, -y, -z};
        default: return Vec3{x, y, -z};
    }
}

}  // namespace

SdlMotion::SdlMotion() : sensors(SDL_INIT_SENSOR) {
    if (!sensors.IsRunning()) return;
    accelerometer = Open(SDL_SENSOR_ACCEL);
    gyroscope = Open(SDL_SENSOR_GYRO);
}

SdlMotion::~SdlMotion() {
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (gyroscope) SDL_SensorClose(gyroscope);
}

std::optional<Vec3> SdlMotion::Gravity() const {
    const std::optional<Vec3> support = Read(accelerometer);
    // A resting accelerometer reports the push that holds it up: about 9.8 along y when upright,
    // which becomes -1, straight down.
    return support ? std::optional(*support / -SDL_STANDARD_GRAVITY) : std::nullopt;
}

std::optional<Vec3> SdlMotion::TurnRate() const {
    // Mirroring an axis also reverses the sense of every rotation.
    const std::optional<Vec3> radians = Read(gyroscope);
    return radians ? std::optional(*radians * -Math::kRadToDeg) : std::nullopt;
}

}  // namespace engine
