/*
 * Queues spoken lines, each with a start callback that raises OnVOStart and then hands over the
 * subtitle.
 */
#include "frameworks/qzv/sound/VoiceController.h"

namespace QZV {

std::shared_ptr<SoundClip> VoiceController::Enqueue(engine::Ref<engine::AudioClip> audioClip, std::string voText,
                                                    engine::Ref<engine::SceneObject> source, float volume, float pitch,
                                                    float delay) {
    // The closure owns the text, since the line may start many updates after this call returns.
    const auto announce = [this, text = std::move(voText)] {
        OnVOStart.Raise();
        if (!text.empty()) subtitleHook(text);
    };
    return Append(audioClip, source, {volume, pitch, false, delay}, {this, announce});
}

}  // namespace QZV
