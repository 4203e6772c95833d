/*
 * Starts sounds on the audio source beside it, either at once with a clip picked by index, or
 * after a wait with the clip the source then holds.
 */
#include "frameworks/musicvideo/audio/PlayAudio.h"

#include "container/Debug.h"

namespace MusicVideo {

using namespace engine;

void PlayAudio::Describe(Type<PlayAudio>& type) {
    type.Base<CopyComponent>()
        .Field("clips", &PlayAudio::clips)
        .Method("PlayClip", &PlayAudio::PlayClip)
        .Method("PlayClip", &PlayAudio::PlayClipDelay)
        .Method("SetClip", &PlayAudio::SetClip)
        .Method("SetVolume", &PlayAudio::SetVolume);
}

// An index outside `clips` throws in `SetClip`, before anything plays.
void PlayAudio::PlayClip(int index) {
    SetClip(index);
    source().Play();
    if (copy().logsPlayedClips) Debug::Log("playing sound?");
}

Routine PlayAudio::PlayClipDelay(float seconds) {
    co_await Seconds(seconds);
    source().Play();
}

}  // namespace MusicVideo
