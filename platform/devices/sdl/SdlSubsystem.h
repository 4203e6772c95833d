#pragma once

#include <cstdint>

namespace engine {

/// One of SDL's subsystems (`SDL_INIT_AUDIO`, `SDL_INIT_SENSOR`...), started for as long as this object lasts. A device
/// holds one as its first member, so that the device's own handles are closed while the subsystem still runs.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    /// False where the system has no driver for it; then nothing of it can be opened.
    bool IsRunning() const { return isRunning; }

private:
    std::uint32_t flags;
    bool isRunning;
};

}  // namespace engine
