#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Keeps the default microphone recording into a short loop, and hands out what is new in it.
class ClapperMicrophoneListener final : public engine::Component {
public:
    static void Describe(engine::Type<ClapperMicrophoneListener>& type);

    /// The samples since the last call. Empty without a microphone, or without its permission.
    std::vector<float> GetNewClipData();
    int Frequency() const;

    int clipLength = 1;  ///< In seconds.

    // Content may set these, to no effect: there is one microphone, and it runs at the output's rate.
    std::string microphoneName;
    int mobileFrequency = 128;
    int desktopFrequency = 44100;

private:
    void OnStart() override;
    void OnDisable() override;

    engine::Ref<engine::AudioClip> clip;
    int clipStart = 0;  ///< The next sample to read.
};

}  // namespace SigilIDCreator
