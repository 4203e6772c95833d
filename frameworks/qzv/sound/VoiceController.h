#pragma once

#include "frameworks/qzv/sound/QueuedChannel.h"
#include "platform/core/Event.h"

namespace QZV {

/// The channel for spoken lines, each with its subtitle.
class VoiceController final : public QueuedChannel {
public:
    /// Without a `source` it plays on the manager's object.
    std::shared_ptr<SoundClip> Enqueue(engine::Ref<engine::AudioClip> audioClip, std::string voText = {},
                                       engine::Ref<engine::SceneObject> source = nullptr, float volume = 1,
                                       float pitch = 1, float delay = 0);

    /// The hook gets each subtitle that is not empty, as its line starts.
    void SetSubtitleHook(engine::Callback<std::string> hook) { subtitleHook = std::move(hook); }

    engine::Event<> OnVOStart;  ///< A line has started.
    engine::Event<> OnVOEnd;    ///< A line has ended or was stopped, and no other is waiting.

private:
    void OnRunDry() override { OnVOEnd.Raise(); }

    engine::Callback<std::string> subtitleHook;
};

}  // namespace QZV
