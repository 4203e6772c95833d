/*
 * Plays, adjusts and stops one sound as a timeline enters, runs through and leaves a clip. The
 * clip stores the sound by name, and the callbacks look it up afresh, doing nothing when the audio
 * manager or the name is missing. On entry the volume is set first and then one of three ways of
 * playing is chosen; later frames set the volume again, and leaving stops the sound.
 */
#include "games/herorunner/effects/AudioManagerBehaviour.h"

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

VYK::AudioManager* Audio() { return VYK::AudioManager::Exists() ? VYK::AudioManager::Instance().Get() : nullptr; }

}  // namespace

void AudioManagerBehaviour::Describe(engine::Type<AudioManagerBehaviour>& type) {
    type.Field("m_AudioID", &AudioManagerBehaviour::m_AudioID)
        .Field("m_AudioParent", &AudioManagerBehaviour::m_AudioParent)
        .Field("m_OverrideVolume", &AudioManagerBehaviour::m_OverrideVolume)
        .Field("m_Volume", &AudioManagerBehaviour::m_Volume)
        .Field("m_isNormalSfx", &AudioManagerBehaviour::m_isNormalSfx)
        .Field("m_VoPriority", &AudioManagerBehaviour::m_VoPriority);
}

std::string AudioManagerBehaviour::Title() const {
    // A name that is set but missing from the audio table is still shown as written.
    return m_AudioID.empty() || m_AudioID == VYK::CollectionValue::NULL_VALUE ? std::string(MISSING_AUDIO_TITLE)
                                                                              : m_AudioID;
}

void AudioManagerBehaviour::ApplyVolume() const {
    VYK::AudioManager* audio = Audio();
    const VYK::AudioValue* sound = VYK::AudioEnumTemplate::GetValue(m_AudioID);
    if (!audio || !sound || !m_OverrideVolume) return;
    // The volume is written to the manager's event for this sound, and nothing in this class sets
    // the earlier one back.
    if (const engine::Ref<VYK::AudioEvent> event = audio->GetAudioEvent(*sound)) event->Volume = m_Volume;
}

engine::Ref<engine::Transform> AudioManagerBehaviour::ParentIn(const engine::TimelinePlayer& player) const {
    if (m_AudioParent.empty()) return nullptr;
    // A binding that exists but holds no object falls through to the path search.
    if (const auto bound = player.bindings.find(m_AudioParent); bound != player.bindings.end() && bound->second) {
        return bound->second->transform();
    }
    return player.transform().Find(m_AudioParent);
}

void AudioManagerBehaviour::OnClipPlay(engine::TimelinePlayer& player, engine::SceneObject&) {
    VYK::AudioManager* audio = Audio();
    const VYK::AudioValue* sound = VYK::AudioEnumTemplate::GetValue(m_AudioID);
    if (!audio || !sound || sound->IsNone()) return;  // A clip without a known sound plays nothing.
    ApplyVolume();
    // A parent takes precedence: with one found, neither `m_isNormalSfx` nor `m_VoPriority` has a
    // say, and a voice line skips the voice channel.
    if (const engine::Ref<engine::Transform> parent = ParentIn(player)) {
        audio->Play(*sound, parent);
    } else if (m_isNormalSfx) {
        audio->Play(*sound);
    } else {
        AudioUtils::PlayVO(*sound, m_VoPriority);
    }
}

void AudioManagerBehaviour::OnClipFrame(engine::TimelinePlayer&, engine::SceneObject&, float) {
    m_Init = true;
    ApplyVolume();
}

void AudioManagerBehaviour::OnClipPause(engine::TimelinePlayer&, engine::SceneObject&) {
    VYK::AudioManager* audio = Audio();
    const VYK::AudioValue* sound = VYK::AudioEnumTemplate::GetValue(m_AudioID);
    if (audio && sound) audio->Stop(*sound, -1);
}

}  // namespace Kestro
