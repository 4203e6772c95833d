/*
 * Keeps the sound table of a launch and turns calls by id or handle into calls on the sound
 * manager. StartSound makes the manager and an empty table, BuildSoundTable fills the table once
 * its settings are among the text resources, and FreeSound gives the manager up. An id is resolved
 * to a handle, and a handle to its record through Record, which logs a wrong one. Clips are held
 * in the records, so one that was let go is loaded again when next needed.
 */
#include "frameworks/pavo/app/AppSounds.h"

#include <algorithm>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

using engine::AudioClip;
using engine::Ref;

struct State {
    Ref<SoundManager> manager;
    std::vector<std::shared_ptr<DataSound>> m_dataSounds;
    // Maps an id to a position in `m_dataSounds`. Records are only ever appended, so a handle
    // stays valid until StartSound replaces the state.
    ById<int> m_soundDictionary;
    bool hasTable = false;
    bool m_muteFx = false;
    bool m_muteBg = false;
};
engine::PerLaunch<State> state;

const SoundTableTraits& Traits() { return CurrentProfile().app.sounds; }

/// The record with that handle. A wrong one is reported in the name of `operation`.
std::shared_ptr<DataSound> Record(int index, std::string_view operation) {
    if (AppSounds::AudioClipExists(index)) return state->m_dataSounds[index];
    AppLog::Error(fmt::format("SApplication::{}() - index out of range: {}", operation, index));
    return nullptr;
}

// Loads on the first request and keeps the result in the record. If the load yields null the field
// stays empty, and the next request tries again.
Ref<AudioClip> FetchClip(DataSound& sound) {
    if (!sound.audioClip) sound.audioClip = AssetManager::Load<AudioClip>(sound.assetBundle, sound.name);
    return sound.audioClip;
}

}  // namespace

// Assigning a whole new State also empties the table and clears both mute flags, so nothing set
// before this call survives it.
void AppSounds::StartSound() { *state = {.manager = SoundManager::Create(Traits().musicChannels)}; }

bool AppSounds::BuildSoundTable() {
    const ById<engine::Json>& tables = AppResources::resources().textResources;
    const auto settings = tables.find(Traits().resource);
    // Until the settings arrive this returns false and can simply be called again. Once the table
    // exists, `hasTable` keeps later calls from appending the same sounds twice.
    if (state->hasTable || settings == tables.end()) return false;

    state->hasTable = true;
    for (const engine::Json& entry : settings->second["sounds"].items()) {
        const auto sound = std::make_shared<DataSound>(DataSound::FromJson(entry));
        // The size before the push is the new record's index: the first entry gets handle 0, the
        // second 1. If an id repeats, emplace keeps the first handle, and the later record can be
        // reached by index only.
        state->m_soundDictionary.emplace(sound->id, state->m_dataSounds.size());
        state->m_dataSounds.push_back(sound);
    }
    // StartSound must have run by now: the table is built once, so spatial settings skipped for
    // want of a manager are not applied later.
    if (Traits().hasSpatialSettings && soundManager())
        soundManager()->SpatialData = DataSpatialSound::FromJson(settings->second["spatial"]);
    return true;
}

void AppSounds::FreeSound() {
    // The manager is taken out of the state before it is freed, so sound calls made during Free
    // find none, and a second FreeSound does nothing.
    if (const Ref<SoundManager> manager = std::exchange(state->manager, nullptr)) manager->Free();
}

Ref<SoundManager> AppSounds::soundManager() { return state->manager; }

// An unknown id gives kNoSound, -1, which the index check refuses, so callers may pass the result
// straight on. `errorHandled` silences the report here only.
int AppSounds::GetSoundHandle(std::string_view id, bool errorHandled) {
    if (const auto found = state->m_soundDictionary.find(id); found != state->m_soundDictionary.end())
        return found->second;
    const auto report = Traits().warnsOfUnknownId ? AppLog::Warn : AppLog::Error;
    if (!errorHandled)
        report(
            fmt::format("SApplication::GetSoundHandle() - Sound not registered [{}].", engine::Strings::Excerpt(id)));
    return kNoSound;
}

std::shared_ptr<DataSound> AppSounds::GetSoundData(int index) { return Record(index, "GetSoundData"); }

std::shared_ptr<DataSound> AppSounds::GetSoundData(std::string_view id) {
    // With `looksUpRecordsQuietly` an unknown id is not reported by name, but the handle of -1 it
    // yields is still logged by Record.
    return GetSoundData(GetSoundHandle(id, Traits().looksUpRecordsQuietly));
}

// `std::ssize` is signed, so the comparison involves no unsigned conversion of the index.
bool AppSounds::AudioClipExists(int index) { return index >= 0 && index < std::ssize(state->m_dataSounds); }

bool AppSounds::AudioClipExists(std::string_view id) { return state->m_soundDictionary.contains(id); }

Ref<AudioClip> AppSounds::GetAudioClip(int index) {
    const auto sound = Record(index, "GetAudioClip");
    return sound ? FetchClip(*sound) : nullptr;
}

Ref<AudioClip> AppSounds::GetAudioClip(std::string_view id) { return GetAudioClip(GetSoundHandle(id)); }

void AppSounds::UnloadAudioClipsFromBundles(const std::vector<std::string>& assetBundles) {
    for (const auto& sound : state->m_dataSounds) {
        // Only the clip reference is dropped. The record stays in place, so handles remain valid
        // and the next play fetches the clip anew.
        if (std::ranges::count(assetBundles, sound->assetBundle) > 0) sound->audioClip = nullptr;
    }
}

void AppSounds::PlaySound(int index, float volume) {
    // Returning here keeps Record from logging the same bad index again as an error.
    if (Traits().warnsOfBadIndex && !AudioClipExists(index)) {
        return AppLog::Warn(fmt::format("SApplication::PlaySound() - Sound index out of range: {}", index));
    }
    const auto sound = Record(index, "PlaySound");
    if (!sound || !soundManager()) return;
    // The manager is handed the record and not a clip, so the clip has to be in the record before
    // the call.
    FetchClip(*sound);
    soundManager()->PlaySound(*sound, volume);
}

void AppSounds::PlaySound(std::string_view id, float volume) { PlaySound(GetSoundHandle(id), volume); }

void AppSounds::PlayBgWithIntro(std::string_view introId, std::string_view loopId, float volume) {
    const auto find = [](std::string_view id) {
        // In quiet games an unregistered id becomes null with nothing logged. Elsewhere
        // GetSoundData logs it, and the result is null as well.
        return Traits().looksUpRecordsQuietly && !AudioClipExists(id) ? nullptr : GetSoundData(id);
    };
    const std::shared_ptr<DataSound> intro = find(introId);
    const std::shared_ptr<DataSound> loop = find(loopId);
    // The loop is essential and the intro is not: without a loop record nothing plays, and without
    // an intro record the loop starts at once.
    if (!loop || !soundManager()) return;

    FetchClip(*loop);
    if (!intro) return soundManager()->PlaySound(*loop, volume);
    // The intro's clip is fetched in every game, but its absence ends the call only where
    // `requiresIntroClip` is set.
    if (!FetchClip(*intro) && Traits().requiresIntroClip) {
        return AppLog::Error(
            fmt::format("SApplication::PlayBgWithIntro() - Unknown audio id: {}", engine::Strings::Excerpt(introId)));
    }
    soundManager()->PlayBgWithIntro(*intro, *loop, volume);
}

void AppSounds::StopSound(int index) {
    const auto sound = Record(index, "StopSound");
    if (sound && soundManager()) soundManager()->StopSound(*sound);
}

void AppSounds::StopSound(std::string_view id) { StopSound(GetSoundHandle(id)); }

void AppSounds::StopSoundsBgs() {
    if (soundManager()) soundManager()->StopMusic();
    // Clips are let go only after the music has been told to stop. Effects keep theirs, as only
    // records with `isBg` are cleared.
    if (!Traits().dropsStoppedMusic) return;
    for (const auto& sound : state->m_dataSounds) {
        if (sound->isBg) sound->audioClip = nullptr;
    }
}

void AppSounds::SetSoundVolume(int index, float volume) {
    const auto sound = Record(index, "SetSoundVolume");
    if (sound && soundManager()) soundManager()->SetSoundVolume(*sound, volume);
}

void AppSounds::SetSoundVolume(std::string_view id, float volume) {
    if (!Traits().setsVolumeByHandle && !AudioClipExists(id)) {
        return AppLog::Error(
            fmt::format("SApplication::SetSoundVolume() - audio ID not found: {}", engine::Strings::Excerpt(id)));
    }
    SetSoundVolume(GetSoundHandle(id), volume);
}

void AppSounds::SetEffectsVolume(float volume) {
    if (soundManager()) soundManager()->SetEffectsVolume(volume);
}

bool AppSounds::GetMuteFx() { return state->m_muteFx; }

void AppSounds::SetMuteFx(bool value) {
    // The exchange returns the old value, so the manager hears of real changes only. The flag is
    // stored even when there is no manager.
    if (std::exchange(state->m_muteFx, value) != value && soundManager()) soundManager()->SetMuteEffects(value);
}

bool AppSounds::GetMuteBg() { return state->m_muteBg; }

void AppSounds::SetMuteBg(bool value) {
    if (std::exchange(state->m_muteBg, value) != value && soundManager()) soundManager()->SetMuteMusic(value);
}

void AppSounds::ToggleMuteAll() {
    // The music's state decides for both. With music on and effects already muted, `mute` is true:
    // the music falls silent and SetMuteFx finds nothing to change.
    const bool mute = !GetMuteBg();
    SetMuteBg(mute);
    SetMuteFx(mute);
}

}  // namespace Pavo
