#pragma once

namespace Tressol::Nivra::Audio {

/// Indexes the audio controller's sources.
enum class Source { prompt, buttonFX, onboarding, idleMusic, voiceFX, swooshFX, audioButtonFX };

/// The numbers of the short interface sounds.
struct SubtleConstants {
    static constexpr int PLACINGBLOCK = 7;
    static constexpr int REMOVEBLOCK = 8;
    static constexpr int PAUSE = 13;
    static constexpr int HOME = 15;
    static constexpr int PLAYERTAPPED = 16;
    static constexpr int IDLEMUSIC = 17;  ///< Only content plays it.
    static constexpr int DRAGSELECT = 18;
    static constexpr int ERRORMISS = 19;
};

}  // namespace Tressol::Nivra::Audio
