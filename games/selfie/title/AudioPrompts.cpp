/*
 * Plays the title screen's music, voice lines and prompts, and applies the saved mute setting. The
 * song and the quip are chosen by the app's current brand, read anew when a component starts or is
 * enabled; the two graph tasks take their inputs from the graph instead. A missing reference or an
 * empty list means silence, and both tasks still end with success so that their graph moves on.
 */
#include "games/selfie/title/AudioPrompts.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/ui/Toggle.h"

namespace Selfie {
namespace {

int CurrentBrand() { return Quillstep::App::Of("ARSelfieApp").currentBrand; }

void PlayOn(engine::AudioSource& source, const engine::Ref<engine::AudioClip>& clip) {
    source.SetClip(clip);
    source.Play();
}

}  // namespace

void SelectBGM::Describe(engine::Type<SelectBGM>& type) {
    type.Field("m_audioSource", &SelectBGM::m_audioSource).Field("m_songs", &SelectBGM::m_songs);
}

void SelectBGM::OnStart() {
    int index = CurrentBrand();
    // A brand below 0 or past the last song falls back to song 0: with three songs, brand 5 logs
    // the warning and plays the first.
    if (index < 0 || index >= static_cast<int>(m_songs.size())) {
        Debug::LogWarning("Brand ID is out of range: " + BrandMemberName(index));
        index = 0;
    }
    // The index is checked again because the fallback 0 is itself out of range when there are no
    // songs.
    if (index >= static_cast<int>(m_songs.size()) || !m_songs[index] || !m_audioSource) return;
    PlayOn(*m_audioSource, m_songs[index]);
}

void SetAudioMutedOnToggle::Describe(engine::Type<SetAudioMutedOnToggle>& type) {
    type.Field("m_toggle", &SetAudioMutedOnToggle::m_toggle);
}

void SetAudioMutedOnToggle::OnEnable() {
    if (!m_toggle) return;
    m_toggle->SetIsOn(Quillstep::ARSaveUtility::Save().m_isAudioMuted);
    // Called by hand while the listener is not yet added, so the saved state reaches the volume
    // even if setting the toggle changed nothing.
    OnToggleChanged(m_toggle->isOn());
    m_toggle->onValueChanged.Add(this, &SetAudioMutedOnToggle::OnToggleChanged);
}

void SetAudioMutedOnToggle::OnDisable() {
    // Undoes the Add in OnEnable, so that showing the toggle again does not leave it with two
    // listeners.
    if (m_toggle) m_toggle->onValueChanged.Remove(this, &SetAudioMutedOnToggle::OnToggleChanged);
}

void SetAudioMutedOnToggle::OnToggleChanged(bool muted) {
    Quillstep::ARSaveUtility::Save().m_isAudioMuted = muted;
    engine::Audio::SetVolume(muted ? 0.0f : 1.0f);
}

void PlayRandomVOQuip::Describe(engine::Type<PlayRandomVOQuip>& type) {
    type.Field("m_audioSource", &PlayRandomVOQuip::m_audioSource).Field("m_quips", &PlayRandomVOQuip::m_quips);
}

// A brand's place in kQuipBrands is its index into m_quips: brand 6 stands fourth, so it gets
// m_quips[3]. Brand 9 is not listed and gets nullptr, as does a listed brand whose place lies past
// the end of a shorter m_quips.
const PlayRandomVOQuip::Quips* PlayRandomVOQuip::QuipsOf(int brand) const {
    const auto slot = std::ranges::find(kQuipBrands, brand);
    const auto index = static_cast<std::size_t>(slot - kQuipBrands.begin());
    return slot == kQuipBrands.end() || index >= m_quips.size() ? nullptr : &m_quips[index];
}

void PlayRandomVOQuip::OnEnable() {
    const Quips* quips = QuipsOf(CurrentBrand());
    if (!quips || quips->empty() || !m_audioSource) return;
    PlayOn(*m_audioSource, engine::Random::Pick(*quips));
}

void PlayRandomPrompt::Describe(engine::Type<PlayRandomPrompt>& type) {
    type.Field("prompts", &PlayRandomPrompt::prompts).Field("playableDirector", &PlayRandomPrompt::playableDirector);
}

void PlayRandomPrompt::OnExecute() {
    const engine::ObjectList timelines = Read(prompts);
    const engine::Ref<engine::TimelinePlayer> director = Read(playableDirector);
    if (!timelines.empty() && director) {
        director->SetTime(0);
        director->SetTimeline(engine::Random::Pick(timelines).As<engine::Timeline>());
        director->Play();
    }
    // Ends in the same call that starts the timeline, so the graph does not wait for it to finish.
    EndAction(true);
}

void PlayRandomDressUpAudio::Describe(engine::Type<PlayRandomDressUpAudio>& type) {
    type.Field("audioClips", &PlayRandomDressUpAudio::audioClips)
        .Field("position", &PlayRandomDressUpAudio::position)
        .Field("volume", &PlayRandomDressUpAudio::volume)
        .Field("likelihood", &PlayRandomDressUpAudio::likelihood);
}

void PlayRandomDressUpAudio::OnExecute() {
    // Filled on the first run only; later runs draw from the same bag, whatever audioClips then
    // holds.
    if (!m_audioClips) {
        std::vector<engine::Ref<engine::AudioClip>> clips;
        for (const engine::Ref<engine::Object>& clip : Read(audioClips)) clips.push_back(clip.As<engine::AudioClip>());
        m_audioClips.emplace(std::move(clips));
    }
    // Drawn in [0, 1], so that a likelihood of 0 still plays on an exact 0.
    if (engine::Random::Range(0.0f, 1.0f) <= Read(likelihood) && !m_audioClips->Array().empty())
        engine::AudioSource::PlayClipAtPoint(m_audioClips->GetNext(), Read(position), Read(volume));
    EndAction(true);
}

}  // namespace Selfie
