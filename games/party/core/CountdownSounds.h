#pragma once

#include <optional>

namespace QEL {

/// The beeps of a minigame's countdown clip: one as the clip enters each of its frames 20, 40, 60, 80 and 100. A
/// frame that the clip rests on plays once; one entered while the game was paused plays when it is looked at again.
class CountdownSounds {
public:
    /// The sound for the clip's current frame, the first time that frame is seen.
    std::optional<int> OnFrame(int frame);

private:
    int m_lastFrame = 0;
};

}  // namespace QEL
