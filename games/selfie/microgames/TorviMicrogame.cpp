/*
 * Runs a rhythm game whose clock is the sample position of the playing song. Init gathers the
 * interface parts and rewinds the map, Activate picks the song and starts it, and from then on
 * updates spawn due beats, move their markers and settle misses, while button taps settle hits.
 * The state of a run sits in the beats of the song's map, with spawnedBeats listing the indexes in
 * play. Init has to come before Activate, which wires up the buttons that Init found. When the
 * music stops, the game ends itself and shows the score.
 */
#include "games/selfie/microgames/TorviMicrogame.h"

#include <algorithm>
#include <cmath>

#include "container/Debug.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Selfie {
namespace {

// The choice lives outside the component, so the song panel can set it without holding a game.
// Activate takes 0 as the first song and every other value as the second.
struct TorviMemory {
    int chosenSong = 0;
};
engine::PerLaunch<TorviMemory> memory;

constexpr std::size_t kSpectrumBands = 128;
// A bar eases towards the first band times the gain; the speed is the share of the gap that it
// closes per second.
constexpr float kBarGain = 5, kBarSpeed = 10;
constexpr int kPerfectPoints = 10, kGoodPoints = 5, kHypePoints = 5;

// The interface's objects by number.
constexpr std::size_t kTooClose = 0, kFirstButton = 1, kFirstCatcher = 5, kFirstStart = 9, kLeftBar = 13,
                      kRightBar = 14;

// Accepts null, so a failed lookup can be passed straight in.
void PlayFromStart(const engine::Ref<engine::SceneObject>& holder) {
    if (!holder) return;
    if (const auto source = holder->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace

void Beat::Describe(engine::Type<Beat>& type) {
    type.Field("hypeCoin", &Beat::hypeCoin)
        .Field("hypeTime", &Beat::hypeTime)
        .Field("sampleTime", &Beat::sampleTime)
        .Field("position", &Beat::position)
        .Field("spawned", &Beat::spawned);
}

void SongData::Describe(engine::Type<SongData>& type) { type.Field("beats", &SongData::beats); }
void TempolistLoader::Describe(engine::Type<TempolistLoader>& type) {
    type.Field("songData", &TempolistLoader::songData);
}
void UIGameobjectRefs::Describe(engine::Type<UIGameobjectRefs>& type) {
    type.Field("gameObjects", &UIGameobjectRefs::gameObjects);
}

// Takes effect at the next Activate; a song that is already playing goes on.
void TorviMicrogame::SetSongIndex(int songIndex) { memory->chosenSong = songIndex; }
int TorviMicrogame::SongIndex() { return memory->chosenSong; }

void TorviMicrogame::Describe(engine::Type<TorviMicrogame>& type) {
    type.Field("m_song1Data", &TorviMicrogame::m_song1Data)
        .Field("m_song2Data", &TorviMicrogame::m_song2Data)
        .Field("m_logo", &TorviMicrogame::m_logo)
        .Field("m_titleText", &TorviMicrogame::m_titleText)
        .Field("m_subText", &TorviMicrogame::m_subText)
        .Field("m_hypeCoinTime", &TorviMicrogame::m_hypeCoinTime)
        .Field("m_headTiltThreshold", &TorviMicrogame::m_headTiltThreshold)
        .Field("m_beatWindowGood", &TorviMicrogame::m_beatWindowGood)
        .Field("m_beatWindowPerfect", &TorviMicrogame::m_beatWindowPerfect)
        .Field("m_beatDelay", &TorviMicrogame::m_beatDelay)
        .Field("m_HypeParticle", &TorviMicrogame::m_HypeParticle)
        .Field("m_perfectScoreParticle", &TorviMicrogame::m_perfectScoreParticle)
        .Field("m_music1", &TorviMicrogame::m_music1)
        .Field("m_music2", &TorviMicrogame::m_music2)
        .Field("m_sFX_Source", &TorviMicrogame::m_sFX_Source)
        .Field("m_hypeSFX", &TorviMicrogame::m_hypeSFX)
        .Field("m_beatMarker", &TorviMicrogame::m_beatMarker)
        .Field("m_hypeCoin", &TorviMicrogame::m_hypeCoin)
        .Field("m_minigameUI", &TorviMicrogame::m_minigameUI);
}

// Needs the interface instance to be set already, since the buttons, columns, bars and score panel
// all come from it. This is also the one place that resets the score and the position in the map,
// so a new run has to pass through here.
void TorviMicrogame::Init() {
    m_audioSpecturm.assign(kSpectrumBands, 0);
    beatIndex = 0;
    score = 0;
    spawnedBeats.clear();
    m_buttonList.clear();
    if (m_minigameUIInstance) {
        m_scorePanel = m_minigameUIInstance->GetScorePanel();
        m_uiAnimator = m_minigameUIInstance->GetComponent<engine::Animator>();
        if (const auto refs = m_minigameUIInstance->GetComponent<UIGameobjectRefs>()) {
            // A number beyond the list gives an empty reference, so a short list leaves parts
            // unset instead of reading past its end.
            const auto at = [&](std::size_t i) {
                return i < refs->gameObjects.size() ? refs->gameObjects[i] : engine::Ref<engine::SceneObject>();
            };
            // With four columns the buttons are objects 1 to 4, the catchers 5 to 8 and the starts
            // 9 to 12, which leaves 13 and 14 for the bars.
            for (std::size_t c = 0; c < kColumns; ++c) {
                if (const auto button = at(kFirstButton + c))
                    m_buttonList.push_back(button->GetComponent<engine::Button>());
                m_catcher[c] = at(kFirstCatcher + c);
                m_beatStart[c] = at(kFirstStart + c);
            }
            if (const auto bar = at(kLeftBar)) m_leftFillBar = bar->GetComponent<engine::Image>();
            if (const auto bar = at(kRightBar)) m_rightFillBar = bar->GetComponent<engine::Image>();
            m_tooCloseText = at(kTooClose);  // Kept as the other microgames keep it; this game never shows it.
        }
    }
    // The tracked object serves the hype coins alone; without it no coin can be collected. The
    // background music is stopped here and started again by EndGame.
    const auto inventory = SharedObjectInventory::Instance();
    if (const auto tracked = inventory ? inventory->getObject("Tracked Object") : nullptr)
        m_trackedObject = tracked->transform();
    if (const auto music = inventory ? inventory->getObject("BGM") : nullptr)
        if (const auto source = music->GetComponent<engine::AudioSource>()) source->Stop();
}

// Dereferences the current song without a check, so callers make sure first that
// m_currentMusicData is set. The reference is mutable because a run writes its state into the
// beats.
std::vector<Beat>& TorviMicrogame::Map() { return m_currentMusicData->songData.beats; }

void TorviMicrogame::Activate() {
    const bool first = memory->chosenSong == 0;
    m_currentMusicData = first ? m_song1Data : m_song2Data;
    m_musicAudioSource = first ? m_music1 : m_music2;
    if (m_currentMusicData)
        for (Beat& beat : Map()) {
            // The beats belong to the song's asset and outlive a run, so marks from an earlier run
            // have to be wiped before they are read.
            beat.spawned = false;
            beat.beatMarker = nullptr;
        }
    for (std::size_t i = 0; i < m_buttonList.size(); ++i) {
        if (!m_buttonList[i]) continue;
        m_buttonList[i]->object().SetActive(true);
        m_buttonList[i]->object().SetName(std::to_string(i));
        // The index is captured by value, so each button reports its own column. Registering under
        // this lets EndGame remove the handlers again.
        m_buttonList[i]->onClick.Add(this, [this, i] { OnButtonClick(static_cast<int>(i)); });
    }
    if (m_musicAudioSource) m_musicAudioSource->Play();
    m_active = true;
}

// Takes back what Activate and the run set up. The handlers must come off before the button list
// is cleared, as the list is the way to reach them. The score stays, so it can still be read and
// shown afterwards.
void TorviMicrogame::EndGame() {
    for (const engine::Ref<engine::Button>& button : m_buttonList) {
        if (!button) continue;
        button->object().SetActive(false);
        button->onClick.RemoveAll(*this);
    }
    if (m_currentMusicData)
        for (Beat& beat : Map()) {
            // Walks the whole map, not just spawnedBeats, so no marker is left on the screen.
            if (beat.beatMarker) engine::Destroy(beat.beatMarker->object());
            beat.beatMarker = nullptr;
            beat.spawned = false;
        }
    m_buttonList.clear();
    spawnedBeats.clear();
    // Leaving before a song was chosen has no song to stop.
    if (m_musicAudioSource) m_musicAudioSource->Stop();
    m_active = false;
    const auto inventory = SharedObjectInventory::Instance();
    PlayFromStart(inventory ? inventory->getObject("BGM") : nullptr);
}

void TorviMicrogame::ShowScore() {
    if (m_scorePanel) m_scorePanel->Deactivate();
    if (!m_minigameUIInstance) return;
    if (const auto panel = m_minigameUIInstance->GetFinalScorePanel()) panel->ShowScore(score);
}

// Does nothing until Activate has set both the music and its map.
void TorviMicrogame::OnUpdate() {
    if (!m_musicAudioSource || !m_currentMusicData) return;
    if (!m_musicAudioSource->IsPlaying()) {
        // Silence during a run means that the song is over. EndGame clears m_active, so later
        // updates stop here and the score is shown once.
        if (!m_active) return;
        EndGame();
        return ShowScore();
    }
    Frame();
}

void TorviMicrogame::Frame() {
    const int playing = m_musicAudioSource->timeSamples();
    PulseBars();
    SpawnDue(playing);
    MoveMarkers(playing);
}

// The right bar holds the current level, and both bars get the same new value; without a right bar
// neither moves.
void TorviMicrogame::PulseBars() {
    if (m_audioSpecturm.empty() || !m_rightFillBar) return;
    engine::Audio::GetSpectrum(m_audioSpecturm, 0);
    const float f = m_rightFillBar->fillAmount;
    // With a fill of 0.2, a band of 0.1 and a frame of 0.02 seconds, the target is 0.5 and the
    // step 0.2, so the fill becomes 0.2 + 0.3 * 0.2 = 0.26. Clamping the step keeps a long frame
    // from overshooting the target.
    const float next =
        f + (kBarGain * m_audioSpecturm[0] - f) * engine::Math::Clamp01(engine::Time::Delta() * kBarSpeed);
    for (const auto& bar : {m_leftFillBar, m_rightFillBar})
        if (bar) bar->fillAmount = engine::Math::Clamp01(next);
}

// Gives 0 when the marker leaves its start and 1 when the beat sounds, and goes on rising after
// that. With a delay of 44100, a beat at sample 88200 is at 0 at sample 44100, at 1 at 88200 and
// at 1.3 at 101430. The delay is the divisor, so it must not be zero.
float TorviMicrogame::Progress(const Beat& beat, int playing) const {
    return (static_cast<float>(playing) - (static_cast<float>(beat.sampleTime) - m_beatDelay)) / m_beatDelay;
}

// Looks only at the beat at beatIndex and spawns at most one per call. The map must therefore be
// sorted by sampleTime, or a late beat would hold back the earlier ones behind it.
void TorviMicrogame::SpawnDue(int playing) {
    if (beatIndex >= Map().size()) return;
    Beat& beat = Map()[beatIndex];
    if (!(static_cast<float>(beat.sampleTime) - m_beatDelay < static_cast<float>(playing))) return;
    // The inner maximum keeps the upper bound at 0 or more when there are no buttons, since clamp
    // needs a range that is not reversed.
    const std::size_t column =
        static_cast<std::size_t>(std::clamp(beat.position, 0, int(std::max<std::size_t>(m_buttonList.size(), 1)) - 1));
    const engine::Ref<engine::SceneObject>& marker = beat.hypeCoin ? m_hypeCoin : m_beatMarker;
    if (marker && column < m_buttonList.size() && m_buttonList[column]) {
        engine::SceneObject& made = engine::Clone(*marker, m_buttonList[column]->transform());
        const engine::Vec3 start = m_beatStart[column] ? m_beatStart[column]->transform().position() : engine::Vec3{};
        const engine::Vec3 end = m_catcher[column] ? m_catcher[column]->transform().position() : start;
        // A coin does not travel: it waits hidden at 0.6 of the way, so with a start at height 10
        // and an end at 0 it lies at height 4. MoveMarkers reveals it.
        made.transform().SetPosition(beat.hypeCoin ? start + (end - start) * kCoinShare : start);
        if (beat.hypeCoin) made.SetActive(false);
        beat.beatMarker = made.rect();
    }
    // The beat counts as spawned even if no marker could be made, so the map moves on; MoveMarkers
    // then drops it.
    beat.spawned = true;
    spawnedBeats.push_back(beatIndex);
    ++beatIndex;
}

// Takes a beat out of play and destroys its marker, so anything that needs the marker's position
// has to read it before this call.
void TorviMicrogame::Remove(Beat& beat) {
    if (beat.beatMarker) engine::Destroy(beat.beatMarker->object());
    beat.beatMarker = nullptr;
    beat.spawned = false;
    // Compares addresses, so the argument must be a reference into the map and not a copy of a
    // beat.
    const auto at = std::ranges::find_if(spawnedBeats, [&](std::size_t i) { return &Map()[i] == &beat; });
    if (at != spawnedBeats.end()) spawnedBeats.erase(at);
}

void TorviMicrogame::Trigger(const char* name) {
    if (m_uiAnimator) m_uiAnimator->SetTrigger(name);
}

void TorviMicrogame::AddScore(int points) {
    score += points;
    if (m_scorePanel) m_scorePanel->SetScore(score);
}

// Settles at most one beat a frame: each path that removes one returns at once, and the markers
// behind it wait for the next frame.
void TorviMicrogame::MoveMarkers(int playing) {
    for (const std::size_t index : std::vector(spawnedBeats)) {
        Beat& beat = Map()[index];
        if (!beat.spawned) continue;
        if (!beat.beatMarker) {
            std::erase(spawnedBeats, index);
            return;  // One removal a frame.
        }
        if (beat.hypeCoin) {
            engine::SceneObject& coin = beat.beatMarker->object();
            if (!coin.activeSelf()) {
                // A coin appears once its own sample has passed, not ahead of it like a marker,
                // and its lifetime is counted from this moment.
                if (playing > beat.sampleTime) {
                    coin.SetActive(true);
                    beat.hypeTime = 0;
                }
                continue;
            }
            const bool tracked = m_trackedObject && m_trackedObject->object().IsActive();
            const float x = tracked ? m_trackedObject->position().x : 0;
            const int column = std::clamp(beat.position, 0, int(kColumns) - 1);
            // Only the outer columns can be collected: 3 with the head beyond the threshold on the
            // positive side, 0 on the negative side. A coin in column 1 or 2 runs out its time.
            if (tracked && ((x > m_headTiltThreshold && column == 3) || (x < -m_headTiltThreshold && column == 0)))
                return HypeCollectFeedback(beat);
            beat.hypeTime += engine::Time::Delta();
            if (beat.hypeTime >= m_hypeCoinTime) return HypeMissFeedback(beat);
            continue;
        }
        const float progress = Progress(beat, playing);
        // The miss begins where the late side of the good window ends, so a beat stays in play for
        // as long as a tap could still score.
        if (progress > 1 + m_beatWindowGood) {
            Remove(beat);
            return Trigger("Miss");
        }
        const std::size_t column = static_cast<std::size_t>(std::clamp(beat.position, 0, int(kColumns) - 1));
        if (m_beatStart[column] && m_catcher[column]) {
            const engine::Vec3 start = m_beatStart[column]->transform().position();
            const engine::Vec3 end = m_catcher[column]->transform().position();
            beat.beatMarker->transform().SetPosition(start + (end - start) * progress);
        }
    }
}

// Scores the earliest spawned beat in this column whose window is open. A tap that finds none
// costs nothing.
void TorviMicrogame::OnButtonClick(int column) {
    if (!m_musicAudioSource || !m_currentMusicData) return;
    const int playing = m_musicAudioSource->timeSamples();
    for (const std::size_t index : spawnedBeats) {
        Beat& beat = Map()[index];
        if (!beat.spawned || beat.hypeCoin || std::clamp(beat.position, 0, int(kColumns) - 1) != column) continue;
        // For a beat at 88200 with a delay of 44100, a tap at 84000 has progress 0.905 and is off
        // by 0.095, which is perfect at the default 0.1. A tap at 80000 is off by 0.186, which is
        // good.
        const float accuracy = std::abs(1 - Progress(beat, playing));
        const bool perfect = accuracy < m_beatWindowPerfect;
        if (!perfect && !(accuracy < m_beatWindowGood)) continue;
        if (column == 3) Trigger("ColumnFlash3");
        if (column == 0) Trigger("ColumnFlash");
        AddScore(perfect ? kPerfectPoints : kGoodPoints);
        if (perfect) {
            Trigger("Perfect");
            if (m_sFX_Source) m_sFX_Source->Play();
            // The effect has no parent, so it stays when the marker is destroyed just below.
            if (m_perfectScoreParticle && beat.beatMarker)
                engine::Destroy(
                    engine::Ref<engine::Object>(engine::Clone(
                        *m_perfectScoreParticle, engine::Placement{.parent = nullptr,
                                                                   .position = beat.beatMarker->transform().position(),
                                                                   .rotation = engine::Quat::Identity})),
                    kParticleSeconds);
        } else {
            Trigger("Good");
        }
        // Removing the beat changes the list being walked, so the loop must end here.
        return Remove(beat);
    }
}

// Also reads the marker's position for the effect before Remove destroys it.
void TorviMicrogame::HypeCollectFeedback(Beat& beat) {
    if (m_sFX_Source && m_hypeSFX) m_sFX_Source->PlayOneShot(m_hypeSFX);
    if (m_HypeParticle && beat.beatMarker)
        engine::Destroy(engine::Ref<engine::Object>(engine::Clone(
                            *m_HypeParticle, engine::Placement{.parent = nullptr,
                                                               .position = beat.beatMarker->transform().position(),
                                                               .rotation = engine::Quat::Identity})),
                        kParticleSeconds);
    AddScore(kHypePoints);
    Remove(beat);
}

void TorviMicrogame::HypeMissFeedback(Beat& beat) {
    Remove(beat);
    Trigger("Miss");
}

void TorviSongPanel::Describe(engine::Type<TorviSongPanel>& type) {
    type.Field("m_minigameUI", &TorviSongPanel::m_minigameUI)
        .Method("SelectSong1", &TorviSongPanel::SelectSong1)
        .Method("SelectSong2", &TorviSongPanel::SelectSong2);
}

// The choice is stored before the tutorial is shown, so it is in place when the game is activated.
void TorviSongPanel::SelectSong(int songIndex) {
    TorviMicrogame::SetSongIndex(songIndex);
    // Unset, the panel serves the interface that it lies in.
    const engine::Ref<MinigameUIHandler> ui =
        m_minigameUI ? m_minigameUI : object().GetComponentInParent<MinigameUIHandler>();
    // The interface is looked up above, while the panel is still active; only then is the panel
    // hidden.
    object().SetActive(false);
    if (ui) ui->ShowTutorial();
}

}  // namespace Selfie
