/*
 * Chooses the voice effect of a video by sending an audio source through one of a mixer's groups.
 * The buttons' methods change an index into the group list, Route applies that index to the
 * source, and StoreEffect writes the name of the source's group into the video's record. Storing
 * reads the source rather than the index, so Route has to come first. Without a recorder, enabling
 * the component starts from the stored effect.
 */
#include "games/selfie/effects/AudioFXControl.h"

#include "container/Debug.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/capture/VideoRecording.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

// Empty entries in the lists are skipped.
void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const engine::Ref<engine::SceneObject>& object : objects)
        if (object) object->SetActive(shown);
}

/// The path in the field's variable; empty without one.
std::string PathIn(const Variables::StringField& field) {
    const engine::Ref<Variables::StringVariable> path = field.Variable();
    return path ? path->Value() : std::string();
}

}  // namespace

void AudioFXControl::Describe(engine::Type<AudioFXControl>& type) {
    type.Field("onObjects", &AudioFXControl::onObjects)
        .Field("offObjects", &AudioFXControl::offObjects)
        .Field("m_nextObjects", &AudioFXControl::m_nextObjects)
        .Field("m_audioMixer", &AudioFXControl::m_audioMixer)
        .Field("m_audioSource", &AudioFXControl::m_audioSource)
        .Field("m_metadataPath", &AudioFXControl::m_metadataPath)
        .Field("m_videoRecorder", &AudioFXControl::m_videoRecorder)
        .Method("nextEffect", &AudioFXControl::nextEffect)
        .Method("previousEffect", &AudioFXControl::previousEffect)
        .Method("SaveEffect", &AudioFXControl::SaveEffect)
        .Method("enableSelection", &AudioFXControl::enableSelection)
        .Method("disableSelection", &AudioFXControl::disableSelection);
}

void AudioFXControl::OnCreate() {
    if (m_audioMixer) m_audioMixerGroups = m_audioMixer->FindGroups("Master");
    // The entry of no effect is there even without a mixer, so that an index always names a group.
    if (m_audioMixerGroups.empty()) m_audioMixerGroups.emplace_back();
    m_audioMixerIndex = 0;
    m_noEffectIndex = 0;
}

void AudioFXControl::OnEnable() {
    m_audioMixerIndex = 0;
    // Runs after the index is reset, so a missing record or an unknown name leaves the plain voice
    // chosen.
    if (!m_videoRecorder) SelectStoredEffect();
    Route();
    ShowSelection(m_audioMixerIndex != m_noEffectIndex);
}

// The plain voice clears the source's output instead of using the first group, which is why
// StoreEffect then writes an empty name.
void AudioFXControl::Route() {
    if (!m_audioSource) return;
    m_audioSource->output = m_audioMixerIndex == m_noEffectIndex ? engine::AudioMixerGroup{} : effect();
}

void AudioFXControl::ShowSelection(bool on) {
    ShowAll(offObjects, !on);
    ShowAll(onObjects, on);
}

void AudioFXControl::Select(int index) {
    // Round the effects, passing over the plain voice.
    const int count = static_cast<int>(m_audioMixerGroups.size());
    // With four groups, next from 3 asks for 4 and gets 1, and previous from 1 asks for 0 and gets
    // 3.
    if (index <= m_noEffectIndex) index = count - 1;
    if (index >= count) index = m_noEffectIndex + 1;
    // With the first group alone, next asks for 1, which is past the end; the minimum brings it
    // back to 0.
    m_audioMixerIndex = std::min(index, count - 1);
    Route();
}

void AudioFXControl::nextEffect() { Select(m_audioMixerIndex + 1); }

void AudioFXControl::previousEffect() { Select(m_audioMixerIndex - 1); }

void AudioFXControl::enableSelection() {
    // An effect already chosen is kept; only the plain voice moves on to the first effect.
    if (m_audioMixerIndex == m_noEffectIndex) {
        Debug::Log("Sending analytic: Glimlets_Mode_VoiceChange");
        Select(m_noEffectIndex + 1);
    }
    ShowSelection(true);
}

void AudioFXControl::disableSelection() {
    ShowSelection(false);
    // The index is reset before Route, and Route runs before StoreEffect, or the record would keep
    // the old effect's name.
    m_audioMixerIndex = m_noEffectIndex;
    Route();
    StoreEffect();
}

void AudioFXControl::SaveEffect() {
    Route();
    StoreEffect();
    ShowAll(m_nextObjects, true);
    ShowAll(onObjects, false);
}

void AudioFXControl::SelectStoredEffect() {
    const std::string path = PathIn(m_metadataPath);
    if (path.empty()) return;
    const std::optional<Quillstep::VideoMetadata> metadata = Quillstep::ARSaveUtility::LoadVideoMetadata(path);
    if (!metadata || metadata->m_audioEffectName.empty()) return;
    // Searches from the end, so that the last of several groups with the same name is chosen.
    for (int i = static_cast<int>(m_audioMixerGroups.size()) - 1; i >= 0; --i)
        if (m_audioMixerGroups[static_cast<std::size_t>(i)].name == metadata->m_audioEffectName)
            return void(m_audioMixerIndex = i);
}

void AudioFXControl::StoreEffect() {
    const std::string path = PathIn(m_metadataPath);
    if (path.empty()) return;
    // The record is loaded first and only its effect name replaced, so that its other fields
    // survive the rewrite. Without a readable record nothing is written.
    std::optional<Quillstep::VideoMetadata> metadata = Quillstep::ARSaveUtility::LoadVideoMetadata(path);
    if (!metadata) return;
    // Without a source an empty group stands in, and the plain voice is stored.
    const engine::AudioMixerGroup& output = m_audioSource ? m_audioSource->output : engine::AudioMixerGroup{};
    metadata->m_audioEffectName = output ? output.name : std::string();
    Debug::Log("Applying audio effect: " + engine::Strings::Excerpt(metadata->m_audioEffectName));
    Quillstep::ARSaveUtility::SaveVideoMetadataToDirectory(*metadata, path);
}

}  // namespace Selfie
