#pragma once

#include "frameworks/qzv/sound/MusicController.h"
#include "frameworks/qzv/sound/SFXController.h"
#include "frameworks/qzv/sound/VoiceController.h"

namespace QZV {

/// Advances the three sound channels. Put one in the game's first scene: it outlasts scene loads, and a second one
/// only logs an error.
///
///     SoundManager::Voice().OnVOEnd.Add(this, &Stage::NextLine);
///
/// The channels and the volume last for the launch, and may be used before the component exists and after it is gone.
class SoundManager final : public engine::Component {
public:
    static engine::Ref<SoundManager> Instance();  ///< May be absent.
    /// `wanted`, or else the manager's object: where a channel puts a clip's audio source.
    static engine::Ref<engine::SceneObject> SourceOrDefault(engine::Ref<engine::SceneObject> wanted);

    static SFXController& SFX();
    static MusicController& Music();
    static VoiceController& Voice();

    static bool Mute();
    static void SetMute(bool mute);
    /// It counts twice, in every clip and at the listener: 0.5 gives a quarter of the full level.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace QZV
