/*
 * Keeps the master volume and the three channels in a per-launch Desk, and advances them from one
 * component in the scene. The static calls go to the Desk and so work without the component, but
 * queues and delays move on only through OnUpdate. The first component to be created registers
 * itself; a later one fails the identity checks and leaves the channels alone.
 */
#include "frameworks/qzv/sound/SoundManager.h"

#include "container/Debug.h"
#include "platform/audio/Audio.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/Scenes.h"

namespace QZV {
namespace {

/// The master volume, and the channels under it.
struct Desk final : VolumeControl {
    void OnVolumeChanged() override {
        engine::Audio::SetVolume(masterVolume());
        for (VolumeControl* channel : std::initializer_list<VolumeControl*>{&effects, &music, &voice}) {
            // Sets each channel to the volume it already has. The value stays, but the call makes
            // the channel recompute its clips, which read the new master volume.
            channel->SetMasterVolume(channel->masterVolume());
        }
    }

    engine::Ref<SoundManager> manager;
    SFXController effects;
    MusicController music;
    VoiceController voice;
};

engine::PerLaunch<Desk> desk;

}  // namespace

engine::Ref<SoundManager> SoundManager::Instance() { return desk->manager; }

engine::Ref<engine::SceneObject> SoundManager::SourceOrDefault(engine::Ref<engine::SceneObject> wanted) {
    // With neither a wanted object nor a manager the result is null, and a clip made with it has
    // no audio source.
    if (wanted || !Instance()) return wanted;
    return Instance()->object();
}

SFXController& SoundManager::SFX() { return desk->effects; }
MusicController& SoundManager::Music() { return desk->music; }
VoiceController& SoundManager::Voice() { return desk->voice; }

bool SoundManager::Mute() { return desk->mute(); }
void SoundManager::SetMute(bool mute) { desk->SetMute(mute); }
float SoundManager::MasterVolume() { return desk->masterVolume(); }
void SoundManager::SetMasterVolume(float volume) { desk->SetMasterVolume(volume); }

void SoundManager::OnCreate() {
    if (Instance()) return Debug::LogError("Only one instance of this component can be instantiated at a time.", *this);
    desk->manager = this;
    engine::Scenes::KeepAcrossLoads(object());
}

void SoundManager::OnUpdate() {
    // A second component would otherwise advance each clip twice a frame and halve its delay.
    if (Instance() != this) return;
    SFX().Update();
    Music().Update();
    Voice().Update();
}

void SoundManager::OnDestroy() {
    if (Instance() != this) return;
    desk->manager = nullptr;
    // The Desk outlives the component, so its sounds are stopped here, where they lose what
    // advances them.
    SFX().StopAll();
    Music().StopAll();
    Voice().StopAll();
}

}  // namespace QZV
