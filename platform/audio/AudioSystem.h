#pragma once

#include <optional>

#include "platform/audio/mixing/Mixer.h"
#include "platform/audio/mixing/Speaker.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace engine {

class AudioListener;
class AudioMixer;
class AudioSource;

/// Joins the mixer to the frame loop and to the sound card. Games use `Audio` and `AudioSource`.
class AudioSystem final : public Service {
public:
    /// The sound plays for as long as the caller keeps the voice. `name` is for the log.
    std::shared_ptr<Voice> Play(std::shared_ptr<const Sound> sound, std::string name);
    /// Keeps a source's voices up to date until it falls silent.
    void Watch(AudioSource& source);
    /// Silences the sound card and holds its clock, while the host app is in the background.
    void SetSuspended(bool suspended);

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

    Mixer mixer;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<Ref<AudioMixer>> changedMixers;

private:
    void BeginFrame();
    void SendControls();
    void Exchange();

    std::vector<Ref<AudioSource>> sources;
    std::optional<Speaker> speaker;  ///< Opened by a game's first sound, so the host app has it to itself until then.
    bool isSuspended = false;
    double framesOwed = 0;  ///< The part of a sample that the last frame left over.
};

}  // namespace engine
