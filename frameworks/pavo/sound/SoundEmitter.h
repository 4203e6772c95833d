#pragma once

namespace Pavo {

/// A component that plays effects on sources of its own. While it is registered with the `SoundManager`, the effects'
/// mute, pause and volume reach it.
class SoundEmitter {
public:
    virtual void SetMute(bool mute) = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;

    // An emitter takes up those of the following that its game uses.
    virtual void SetVolumeFactor(float /*factor*/) {}
    virtual void SetAllSoundsVolume(float /*volume*/) {}
    virtual void PlayPreplaySounds() {}

protected:
    ~SoundEmitter() = default;
};

}  // namespace Pavo
