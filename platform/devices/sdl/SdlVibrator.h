#pragma once

#include "platform/devices/sdl/SdlSubsystem.h"

struct _SDL_Haptic;

namespace engine {

/// The device's first vibration motor, open for as long as this object lasts.
class SdlVibrator {
public:
    SdlVibrator();
    ~SdlVibrator();

    bool IsOpen() const { return motor != nullptr; }
    /// Does nothing when it is not open.
    void Buzz(float strength, float seconds);

private:
    SdlSubsystem haptics;
    _SDL_Haptic* motor = nullptr;
};

}  // namespace engine
