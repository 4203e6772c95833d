/*
 * Records the microphone into a looping clip and remembers how far it has been read. Calls to
 * GetNewClipData must come less than one loop apart, since the loop overwrites older samples.
 */
#include "games/recorder/clap/ClapperMicrophoneListener.h"

#include <utility>

#include "platform/audio/Audio.h"
#include "platform/devices/Microphone.h"

namespace SigilIDCreator {

using namespace engine;

void ClapperMicrophoneListener::Describe(Type<ClapperMicrophoneListener>& type) {
    type.Field("clipLength", &ClapperMicrophoneListener::clipLength)
        .Field("microphoneName", &ClapperMicrophoneListener::microphoneName)
        .Field("mobileFrequency", &ClapperMicrophoneListener::mobileFrequency)
        .Field("desktopFrequency", &ClapperMicrophoneListener::desktopFrequency);
}

int ClapperMicrophoneListener::Frequency() const { return Audio::OutputSampleRate(); }

void ClapperMicrophoneListener::OnStart() { clip = Microphone::Start(true, clipLength, Frequency()); }

void ClapperMicrophoneListener::OnDisable() {
    Microphone::End();
    Destroy(std::exchange(clip, nullptr));
}

std::vector<float> ClapperMicrophoneListener::GetNewClipData() {
    if (!clip) return {};
    // With 44100 samples in the loop, going from 44000 to 100 gives (100 - 44000 + 44100) % 44100
    // = 200 new ones. An unmoved position gives none.
    const int position = Microphone::Position();
    // The new samples may lie on both sides of the loop's end.
    std::vector<float> fresh((position - clipStart + clip->samples()) % clip->samples());
    // Reads from the old start and moves it to the new position in one step.
    clip->GetData(fresh, std::exchange(clipStart, position));
    return fresh;
}

}  // namespace SigilIDCreator
