#pragma once

#include <cstdint>

namespace engine {

class Mixer;

/// The sound card. While it is open, its thread draws samples from the mixer.
class Speaker {
public:
    /// Opens the default device, if the machine has one. It starts paused.
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// False with no device, and once it has been unplugged.
    bool IsConnected() const;
    void SetPaused(bool paused);

private:
    bool hasDriver = false;
    std::uint32_t device = 0;
};

}  // namespace engine
