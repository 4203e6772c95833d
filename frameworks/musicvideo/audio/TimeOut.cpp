/*
 * Runs a one-shot countdown, and a watcher that starts it once a sound has ended. Both work by
 * polling in their updates, and each has a `hasFinished` flag that stops it for good.
 */
#include "frameworks/musicvideo/audio/TimeOut.h"

#include "container/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace MusicVideo {

using namespace engine;

void TimeOut::Describe(Type<TimeOut>& type) {
    type.Field("count", &TimeOut::count)
        .Field("OnComplete", &TimeOut::OnComplete)
        .Method("StartCount", &TimeOut::StartCount);
}

void TimeOut::OnUpdate() {
    if (!hasStarted || hasFinished) return;
    count -= Time::Delta();
    Debug::Log(Strings::Of(count));
    // With 0.03 seconds left and a frame of 0.05, the count ends at -0.02, which still completes
    // it.
    hasFinished = count <= 0;
    if (hasFinished) OnComplete.Raise();
}

void AudioEnded::Describe(Type<AudioEnded>& type) {
    type.Field("targetGO", &AudioEnded::targetGO).Field("timeOut", &AudioEnded::timeOut);
}

bool AudioEnded::IsDone() const {
    const AudioSource& source = RequireComponent<AudioSource>();
    return !source.loop && didStart && source.time() <= 0;
}

void AudioEnded::OnUpdate() {
    if (hasFinished) return;
    // A source that has not begun also reads zero, so a positive time must have been seen first.
    didStart = didStart || RequireComponent<AudioSource>().time() > 0;
    if (!IsDone()) return;
    hasFinished = true;
    targetGO->SetActive(true);
    timeOut->StartCount();
}

}  // namespace MusicVideo
