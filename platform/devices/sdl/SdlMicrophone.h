#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The system's default capture device, open for as long as this object lasts.
class SdlMicrophone {
public:
    explicit SdlMicrophone(int sampleRate);
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;
    ~SdlMicrophone();

    bool IsOpen() const { return device != 0; }
    /// The mono samples that have arrived since the last call.
    std::vector<float> Take();

private:
    bool hasDriver;
    std::uint32_t device = 0;
};

}  // namespace engine
