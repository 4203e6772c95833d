#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"

namespace engine {

/// The default microphone: the real one where the host allows it and there is one, else the simulated one. It is open
/// only while a clip records or `Heard` has a handler, and delivers nothing without its permission.
///
///     Ref<AudioClip> loop = Microphone::Start(true, 1, Audio::OutputSampleRate());
///     loop->GetData(fresh, readUpTo);  // Each frame, up to Microphone::Position().
struct Microphone {
    /// Empty when there is none.
    static std::vector<std::string> Devices();

    /// Records into a new mono clip, in place of any before. Absent when there is no microphone. Without `loop` the
    /// recording ends when the clip is full.
    static Ref<AudioClip> Start(bool loop, int seconds, int frequency);
    static void End();
    static bool IsRecording();
    /// The clip's sample that is written next; 0 when nothing records.
    static int Position();

    /// Raised once a frame with the new samples: mono, at the output sample rate.
    static Event<std::span<const float>>& Heard();
};

}  // namespace engine
