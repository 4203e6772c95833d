#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Dj {

/// A developer's check of the microphone, for a scene of its own whose buttons call `Record`, `StopRecord` and
/// `Playback`: it records a take at 44.1 kHz, mono, and plays it back once on the audio source of its object. It has
/// no part in the game or in its sessions.
class RecordingTest final : public engine::Component {
public:
    static constexpr int kFrequency = 44'100;
    static constexpr int kLongestTakeSeconds = 60;

    /// Collects one take from the microphone, and hands it over, cut to what was heard, when it is finished.
    class ClipRecorder {
    public:
        using Completed = std::function<void(engine::Ref<engine::AudioClip>)>;

        ClipRecorder(engine::Ref<engine::AudioClip> recording, Completed completed);
        /// The take is the first `heard` samples of the recording; none when nothing was heard.
        void Finish(int heard);

    private:
        engine::Ref<engine::AudioClip> recording;
        Completed completed;
    };

    static void Describe(engine::Type<RecordingTest>& type);

    /// Starts a new take, in place of one that records; nothing happens when the phone has no microphone.
    void Record();
    /// Ends the take, which becomes the clip to play back.
    void StopRecord();
    /// Plays the last take once.
    void Playback();
    // A take is never stored: these two are there for the developer scene's buttons, and do nothing.
    void SaveToFile() {}
    void LoadFromFile() {}

    engine::Ref<engine::AudioClip> take() const { return m_audioClip; }

private:
    void OnCreate() override;
    /// A take still recording ends with its scene, so the microphone is never left open.
    void OnDestroy() override;

    engine::Ref<engine::AudioSource> m_playbackSrc;
    std::string audioDevice;  ///< The first microphone; empty when there is none.
    std::optional<ClipRecorder> m_recorder;
    engine::Ref<engine::AudioClip> m_audioClip;
};

}  // namespace Dj
