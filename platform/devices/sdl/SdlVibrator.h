#pragma once

struct _SDL_Haptic;

namespace engine {

/// The device's first vibration motor, open for as long as this object lasts.
class SdlVibrator {
public:
    SdlVibrator();
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;
    ~SdlVibrator();

    bool IsOpen() const { return motor != nullptr; }
    /// Does nothing when it is not open.
    void Buzz(float strength, float seconds);

private:
    bool hasDriver;
    _SDL_Haptic* motor = nullptr;
};

}  // namespace engine
