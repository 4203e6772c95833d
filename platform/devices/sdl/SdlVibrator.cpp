/*
 * Keeps the first haptic device that opens and can rumble, and plays rumbles on it with strength
 * and length held within limits.
 */
#include "platform/devices/sdl/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

/// The first device that can rumble, ready to.
SDL_Haptic* OpenMotor() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        // It opened but cannot rumble, so it is released before the next is tried.
        if (haptic) SDL_HapticClose(haptic);
    }
    return nullptr;
}

}  // namespace

SdlVibrator::SdlVibrator() : haptics(SDL_INIT_HAPTIC) {
    if (haptics.IsRunning()) motor = OpenMotor();
}

SdlVibrator::~SdlVibrator() {
    if (motor) SDL_HapticClose(motor);
}

void SdlVibrator::Buzz(float strength, float seconds) {
    if (!motor) return;
    // Clamped before the cast, as a negative float has no defined unsigned value: 0.5 gives 500,
    // and 60 gives 10000.
    const auto milliseconds = static_cast<Uint32>(std::clamp(seconds, 0.f, 10.f) * 1000);
    SDL_HapticRumblePlay(motor, std::clamp(strength, 0.f, 1.f), milliseconds);
}

}  // namespace engine
