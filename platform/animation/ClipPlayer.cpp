#include "platform/animation/ClipPlayer.h"

#include <algorithm>

namespace engine {
namespace {

/// In passes: how far before the start the first update begins, so that it sends the cues at the very start.
constexpr double kBeforeStart = 1e-6;

}  // namespace

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Base<AnimationPlayer>()
        .Property("clip", &ClipPlayer::clip, &ClipPlayer::SetClip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("ended", &ClipPlayer::ended)
        .Method("Play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Play))
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::SetClip(Ref<AnimationClip> clip) {
    if (current == clip) return;
    Stop();
    current = clip;
}

void ClipPlayer::Play() {
    if (!current) return;
    playhead = 0;
    hasPosedStart = false;
    isPlaying = true;
}

void ClipPlayer::Play(Ref<AnimationClip> clip) {
    SetClip(clip);
    Play();
}

void ClipPlayer::Stop() {
    isPlaying = false;
    playhead = 0;
}

void ClipPlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (playOnEnable) Play();
}

void ClipPlayer::Advance(float seconds) {
    if (!isPlaying || !current) return;
    // Game code called below may replace the clip or destroy the object, so the step keeps what it began with.
    const Ref<AnimationClip> clip = current;
    const double from = std::exchange(hasPosedStart, true) ? playhead : -kBeforeStart * clip->length;
    playhead += seconds;
    const bool reachesEnd = !clip->loop && playhead >= clip->length;
    if (reachesEnd) playhead = clip->length;

    mixer.Add(object(), *clip, clip->TimeAfter(playhead, clip->loop), 1);
    mixer.EndLayer();
    mixer.Apply();
    if (reachesEnd) isPlaying = false;

    std::vector<AnimationClip::Cue> cues;
    if (clip->length > 0) {
        const auto passes = [&](double time) { return time / clip->length; };
        clip->ForEachCue(passes(from), passes(playhead), clip->loop,
                         [&](const AnimationClip::Cue& cue) { cues.push_back(cue); });
    }
    const Ref<SceneObject> target = object();
    for (const AnimationClip::Cue& cue : cues) {
        if (target) target->Send(cue.method, cue.argument);
    }
    if (reachesEnd && IsPresent() && current == clip && !isPlaying) ended.Raise();
}

}  // namespace engine
