#pragma once

#include <string>
#include <string_view>

namespace StageKit {

/// Plays the clips of the scene's `Sounds` by name; a name that it lacks is silently dropped. A game derives from it
/// to add the functions that choose its lines.
struct SoundFacade {
    /// Stops the track that is playing. Tracks that were queued before still come first.
    static void PlayMusic(std::string_view name, float volume = 1, float pitch = 1, float delay = 0, bool loop = false);
    static void QueueMusic(std::string_view name, float volume = 1, float pitch = 1, float delay = 0,
                           bool loop = false);
    static void PlaySFX(std::string_view name, float volume = 1, float pitch = 1, bool loop = false, float delay = 0);

    static void QueueVO(std::string_view name, float volume = 1, float pitch = 1, float delay = 0);
    /// The hub announces `text` when the line starts.
    static void QueueVO(std::string_view name, std::string text, float volume = 1, float pitch = 1, float delay = 0);
    /// Queues a line only once for as long as the app runs, over all launches. Returns whether this was the time.
    static bool QueueUniqueVO(std::string_view name, float volume = 1, float pitch = 1, float delay = 0);
    /// Cuts the present line off, and drops those that wait.
    static void ClearVOQueue();
};

}  // namespace StageKit
