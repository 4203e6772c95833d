/*
 * Turns a clip's name into a request to the sound manager's music, effects or voice channel. Calls
 * that play or queue look the name up with `FindClip`, and go no further when there is no clip.
 * Voice lines that may be heard once pass through `PlayedLines` first, and then take the same way
 * as the others.
 */
#include "frameworks/stagekit/sound/SoundFacade.h"

#include "container/Debug.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/stagekit/Profile.h"
#include "frameworks/stagekit/sound/PlayedLines.h"
#include "frameworks/stagekit/sound/Sounds.h"
#include "platform/core/PerLaunch.h"

namespace StageKit {
namespace {

using QZV::SoundManager;

engine::PerLaunch<engine::Ref<Sounds>> foundSounds;

engine::Ref<engine::AudioClip> FindClip(std::string_view name) {
    engine::Ref<Sounds>& sounds = *foundSounds;
    // A `Sounds` that was not found is looked for again at the next call, so a request that comes
    // too early does not spoil later ones.
    if (!sounds) {
        if (const auto holder = engine::SceneObject::Find("Sounds")) sounds = holder->GetComponent<Sounds>();
    }
    return sounds ? sounds->GetClip(name) : nullptr;
}

}  // namespace

void SoundFacade::PlayMusic(std::string_view name, float volume, float pitch, float delay, bool loop) {
    if (CurrentProfile().logsVerbosely) Debug::Log("Play Music Called");
    // An unknown name must not silence the present track, so the clip is looked up before the
    // stop.
    if (FindClip(name)) SoundManager::Music().Stop();
    QueueMusic(name, volume, pitch, delay, loop);
}

void SoundFacade::QueueMusic(std::string_view name, float volume, float pitch, float delay, bool loop) {
    if (const auto clip = FindClip(name)) SoundManager::Music().Enqueue(clip, nullptr, volume, pitch, delay, loop);
}

void SoundFacade::PlaySFX(std::string_view name, float volume, float pitch, bool loop, float delay) {
    if (const auto clip = FindClip(name)) SoundManager::SFX().Play(clip, nullptr, volume, pitch, loop, delay);
}

void SoundFacade::QueueVO(std::string_view name, float volume, float pitch, float delay) {
    QueueVO(name, std::string(), volume, pitch, delay);
}

void SoundFacade::QueueVO(std::string_view name, std::string text, float volume, float pitch, float delay) {
    if (const auto clip = FindClip(name))
        SoundManager::Voice().Enqueue(clip, std::move(text), nullptr, volume, pitch, delay);
}

// The name is noted before its clip is looked up, so true means that the line is new to this game,
// not that a clip was found.
bool SoundFacade::QueueUniqueVO(std::string_view name, float volume, float pitch, float delay) {
    // The menu's bundle tells the games apart.
    if (!engine::Use<PlayedLines>().Add(CurrentProfile().startBundleName, std::string(name))) return false;
    QueueVO(name, volume, pitch, delay);
    return true;
}

void SoundFacade::ClearVOQueue() { SoundManager::Voice().StopAll(); }

}  // namespace StageKit
