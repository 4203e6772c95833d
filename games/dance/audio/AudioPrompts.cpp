/*
 * Chooses a random clip from a set and speaks it on the prompt source, with a pause enforced
 * between prompts. PlayAudioPrompt closes the gate and OnUpdate opens it again after DELAYTIME.
 */
#include "games/dance/audio/AudioPrompts.h"

#include "games/dance/audio/AudioController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Tressol::Nivra {

namespace Audio {

void AudioPromptClips::Describe(engine::Type<AudioPromptClips>& type) {
    type.Field("clipOptions", &AudioPromptClips::clipOptions).Field("previousClip", &AudioPromptClips::previousClip);
}

engine::Ref<engine::AudioClip> AudioPromptClips::Draw() {
    auto others = clipOptions;
    // With clips A, B and C and B played last, the pick is between A and C. With A alone nothing
    // is left, so A is repeated.
    std::erase(others, previousClip);
    if (!others.empty()) previousClip = engine::Random::Pick(others);
    return previousClip;
}

}  // namespace Audio

namespace Prompts {

void AudioPrompts::Describe(engine::Type<AudioPrompts>& type) {
    type.Method("PlayAudioPrompt", &AudioPrompts::PlayAudioPrompt);
}

void AudioPrompts::PlayAudioPrompt(Audio::AudioPromptClips& set) {
    // A dropped prompt leaves before Draw and so does not change previousClip.
    if (!isPrompted || set.clipOptions.empty()) return;
    Audio::AudioController::Instance()->PlayClip(set.Draw(), Audio::Source::prompt);
    isPrompted = false;
}

void AudioPrompts::OnUpdate() {
    if (isPrompted) return;
    timer += engine::Time::Delta();
    if (timer < DELAYTIME) return;
    isPrompted = true;
    timer = 0;
}

}  // namespace Prompts

}  // namespace Tressol::Nivra
