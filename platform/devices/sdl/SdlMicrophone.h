#pragma once

#include <cstdint>
#include <vector>

#include "platform/devices/sdl/SdlSubsystem.h"

namespace engine {

/// The system's default capture device, open for as long as this object lasts.
class SdlMicrophone {
public:
    explicit SdlMicrophone(int sampleRate);
    ~SdlMicrophone();

    bool IsOpen() const { return device != 0; }
    /// The mono samples that have arrived since the last call.
    std::vector<float> Take();

private:
    SdlSubsystem audio;
    std::uint32_t device = 0;
};

}  // namespace engine
