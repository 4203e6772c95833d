#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// What a mixer group can do to the sound that passes through it, before its volume.
enum class AudioEffectKind {
    Lowpass,   ///< Lets through what lies below `cutoff` (hertz); `resonance` lifts the cutoff itself.
    Highpass,  ///< Lets through what lies above `cutoff`.
    Echo,      ///< Repeats the sound `delay` seconds later, each repeat `feedback` times the last, mixed in by `wet`.
    Scratch,   ///< Plays what was just heard at `speed`: 1 is live, 0 holds, below 0 goes backwards.
};

/// One named setting of an effect kind. Values outside its range are clamped.
struct EffectSetting {
    std::string_view name;
    float initial, lowest, highest;
};

std::span<const EffectSetting> SettingsOf(AudioEffectKind kind);
std::string_view NameOf(AudioEffectKind kind);

/// The audio thread's half of one effect: made on the main thread, with all the memory it will need.
class BusEffect {
public:
    virtual ~BusEffect() = default;

    /// Works on interleaved stereo in place. `settings` hold this block's values, in the order of `SettingsOf`,
    /// clamped.
    virtual void Process(std::span<float> stereo, std::span<const float> settings) = 0;
    /// Forgets what was heard, when time has passed unheard.
    virtual void Reset() = 0;
};

std::unique_ptr<BusEffect> MakeEffect(AudioEffectKind kind);

}  // namespace engine
