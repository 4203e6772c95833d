#pragma once

namespace Wobbletons {

/// A visual effect that the game's systems start, hold and end.
class IVFXPlayer {
public:
    virtual ~IVFXPlayer() = default;
    virtual void PlayVFX() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
};

}  // namespace Wobbletons
