/*
 * Plays a song's vocals and music together and scores a mouth that opens in time with its notes.
 * Creation pauses the hub's music and destruction resumes it. Init restarts the tracks, finds the
 * UI's pieces and lays out one marker for each note that isn't a pause. After that
 * updateFromFaceData reads the music's time, which is the clock for judging, scrolling and lyrics
 * alike, and hands it to Sing, or to Record when note times are being taken down.
 */
#include "games/selfie/microgames/SingingMicrogame.h"

#include <cmath>

#include "frameworks/common/TextLabels.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Selfie {
namespace {
constexpr const char* kHubMusic = "BGM";

// Looked up afresh on both pause and resume, so no reference is held between them; null when the
// object or its source isn't found.
engine::Ref<engine::AudioSource> HubMusic() {
    const engine::Ref<engine::SceneObject> found = SharedObjectInventory::Lookup(kHubMusic);
    return found ? found->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void SingingMicrogame::Note::Describe(engine::Type<Note>& type) {
    type.Field("lyrics", &Note::lyrics)
        .Field("timestart", &Note::timestart)
        .Field("timeend", &Note::timeend)
        .Field("isPause", &Note::isPause);
}

void SingingMicrogame::Describe(engine::Type<SingingMicrogame>& type) {
    type.Base<FaceController>()
        .Field("m_logo", &SingingMicrogame::m_logo)
        .Field("m_titleText", &SingingMicrogame::m_titleText)
        .Field("m_subText", &SingingMicrogame::m_subText)
        .Field("m_vocalsAudioSource", &SingingMicrogame::m_vocalsAudioSource)
        .Field("m_musicAudioSource", &SingingMicrogame::m_musicAudioSource)
        .Field("recordMode", &SingingMicrogame::recordMode)
        .Field("m_hasTutorial", &SingingMicrogame::m_hasTutorial)
        .Field("m_minigameUI", &SingingMicrogame::m_minigameUI)
        .Field("m_notes", &SingingMicrogame::m_notes)
        .Field("m_notePrefab", &SingingMicrogame::m_notePrefab)
        .Field("m_noteCaroselSize", &SingingMicrogame::m_noteCaroselSize)
        .Field("m_songSilenceSpeed", &SingingMicrogame::m_songSilenceSpeed);
}

void SingingMicrogame::OnCreate() {
    if (const engine::Ref<engine::AudioSource> hub = HubMusic()) hub->Pause();
    PlayTracks();
}

void SingingMicrogame::OnDestroy() {
    if (const engine::Ref<engine::AudioSource> hub = HubMusic()) hub->Resume();
}

// Both tracks restart together because only the music's time is read: vocals started apart from it
// would drift from the notes. Init calls this again so a round begins with the song.
void SingingMicrogame::PlayTracks() {
    for (const engine::Ref<engine::AudioSource>& track : {m_vocalsAudioSource, m_musicAudioSource}) {
        if (!track) continue;
        track->Stop();
        track->Play();
    }
}

int SingingMicrogame::GetScore() const { return static_cast<int>(std::nearbyint(m_score)); }

void SingingMicrogame::Init() {
    m_mouthReady = false;
    m_score = 0;
    m_currentNote = 0;
    PlayTracks();
    if (m_minigameUIInstance)
        if (const engine::Ref<UIGameobjectRefs> refs =
                m_minigameUIInstance->object().GetComponent<UIGameobjectRefs>()) {
            // A list that is too short gives an empty reference instead of an out-of-range read.
            // The order is fixed: carousel, bouncing animator, lyric text.
            const auto entry = [&](std::size_t i) {
                return i < refs->gameObjects.size() ? refs->gameObjects[i] : engine::Ref<engine::SceneObject>();
            };
            m_noteCarosel = entry(0);
            BouncingTobbin = entry(1) ? entry(1)->GetComponent<engine::Animator>() : nullptr;
            LyricText = entry(2) ? entry(2)->GetComponent<engine::Text>() : nullptr;
        }
    ShowLyrics();
    m_canScore = true;
    if (recordMode || !m_noteCarosel || !m_notePrefab) return;
    for (const Note& note : m_notes) {
        if (note.isPause) continue;
        engine::SceneObject& marker = engine::Clone(
            *m_notePrefab, {m_noteCarosel->transform(), m_noteCarosel->transform().position(), engine::Quat::Identity});
        if (const engine::Ref<engine::RectTransform> rect = marker.GetComponent<engine::RectTransform>()) {
            // Time becomes distance: at 100 units a second, a note from 2 to 3.5 seconds sits at x
            // 200 and is 150 wide. ScrollCarousel uses the same scale, so the two must change
            // together.
            rect->SetAnchoredPosition({note.timestart * m_noteCaroselSize, rect->anchoredPosition().y});
            rect->SetSize({(note.timeend - note.timestart) * m_noteCaroselSize, rect->size().y});
        }
    }
}

void SingingMicrogame::updateFromFaceData(const FaceData& face) {
    const float music = m_musicAudioSource ? m_musicAudioSource->time() : 0;
    if (recordMode) return Record(face.isMouthOpen(), music);
    Sing(face.isMouthOpen(), music, engine::Time::Delta());
}

void SingingMicrogame::Sing(bool mouthOpen, float musicSeconds, float deltaSeconds) {
    // Outside the round the mouth just switches the vocals on and off; nothing scrolls, scores or
    // advances.
    if (!m_active) return SetVocals(mouthOpen ? 1 : 0);
    ScrollCarousel(musicSeconds);
    // This is -1 for an empty list, so the comparisons below fail before any note is read. They
    // also keep m_currentNote inside the list when it advances.
    const int last = static_cast<int>(m_notes.size()) - 1;
    if (mouthOpen) {
        SetVocals(1);
        // m_mouthReady marks an opening as already judged, so holding the mouth open can't score
        // note after note. For a note from 4 to 5 seconds, opening at 3.8 scores, while opening at
        // 3.5 uses up the try until the mouth shuts and opens again.
        if (!m_mouthReady && m_currentNote < last && !m_notes.at(m_currentNote).isPause && m_canScore) {
            const Note& note = m_notes.at(m_currentNote);
            if (note.timestart < musicSeconds + kEarlySeconds && musicSeconds < note.timeend) {
                m_canScore = false;
                m_score += 1;
            }
            m_mouthReady = true;
        }
    } else {
        m_mouthReady = false;
        // Each frame removes a share of what is left, so the fade slows as it nears silence: at
        // speed 4 and a delta of 0.05, volume goes 1, 0.8, 0.64.
        if (m_vocalsAudioSource)
            m_vocalsAudioSource->volume =
                engine::Math::Lerp(m_vocalsAudioSource->volume, 0, deltaSeconds * m_songSilenceSpeed);
    }
    // Comes after the judging, so a mouth is measured against the note that was current when the
    // frame began. At most one note is passed in a frame.
    if (m_currentNote < last && musicSeconds > m_notes.at(m_currentNote).timeend) {
        m_canScore = true;
        ++m_currentNote;
        if (BouncingTobbin) BouncingTobbin->SetTrigger("Exit");
        ShowLyrics();
    }
}

void SingingMicrogame::Record(bool mouthOpen, float musicSeconds) {
    if (!m_active) return;
    if (mouthOpen) {
        if (!canMakeNewNote) return;
        canMakeNewNote = false;
        m_notes.push_back({.timestart = musicSeconds});
        return;
    }
    if (canMakeNewNote) return;
    if (currentRecordingNote < static_cast<int>(m_notes.size()))
        m_notes.at(currentRecordingNote).timeend = musicSeconds;
    canMakeNewNote = true;
    ++currentRecordingNote;
}

void SingingMicrogame::ScrollCarousel(float musicSeconds) {
    if (!m_noteCarosel || !m_musicAudioSource || !m_musicAudioSource->clip()) return;
    const engine::Ref<engine::RectTransform> rect = m_noteCarosel->GetComponent<engine::RectTransform>();
    const float length = m_musicAudioSource->clip()->length();
    if (!rect || length <= 0) return;
    // At 15 seconds of a 60-second song this is 0.25, which puts the carousel at -1500 with 100
    // units a second, cancelling the x of a marker that starts at 15. The clamp stops the scroll
    // at the song's end.
    const float played = engine::Math::Clamp01(musicSeconds / length);
    rect->SetAnchoredPosition({-(length * m_noteCaroselSize * played), rect->anchoredPosition().y});
}

void SingingMicrogame::ShowLyrics() {
    if (!m_notes.empty()) Common::SetText(LyricText, m_notes.at(m_currentNote).lyrics);
}

void SingingMicrogame::SetVocals(float volume) {
    if (m_vocalsAudioSource) m_vocalsAudioSource->volume = volume;
}

}  // namespace Selfie
