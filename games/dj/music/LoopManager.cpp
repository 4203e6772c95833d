/*
 * Plays a song as a set of sources started together, and makes loops heard or silent by volume
 * alone, so they never drift apart. Setup builds the sources and groups them by type, taps only
 * mark a loop as queued, and OnUpdate reads the click track, finds the beat and opens the queued
 * loops when a bar begins. A song change prepares a second set of sources, a second click track
 * and a second panel beside the playing ones; once the audio clock reaches the agreed time,
 * ChangeOver swaps them in.
 */
#include "games/dj/music/LoopManager.h"

#include <algorithm>
#include <cmath>

#include "frameworks/common/TextLabels.h"
#include "games/dj/effects/EffectPanel.h"
#include "games/dj/music/BarClock.h"
#include "games/dj/music/LoopButton.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Dj {
namespace {

constexpr float kBeatFontSize = 65;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseGrowth = 0.15f;

}  // namespace

// The field m_bpm is bound to defaultBpm, the fallback tempo; the private bpm belongs to the song
// that plays and is not registered.
void LoopManager::Describe(engine::Type<LoopManager>& type) {
    type.Field("m_bpm", &LoopManager::defaultBpm)
        .Field("m_loopButtonPrefab", &LoopManager::m_loopButtonPrefab)
        .Field("m_loopParent1", &LoopManager::m_loopParent1)
        .Field("m_loopParent2", &LoopManager::m_loopParent2)
        .Field("m_loopOffscreenParent", &LoopManager::m_loopOffscreenParent)
        .Field("m_loopPanelSpacer", &LoopManager::m_loopPanelSpacer)
        .Field("m_effectPanel", &LoopManager::m_effectPanel)
        .Field("m_beatCounterText", &LoopManager::m_beatCounterText)
        .Field("m_effectParent", &LoopManager::m_effectParent)
        .Field("m_lineRenderer", &LoopManager::m_lineRenderer)
        .Field("m_playbackParent", &LoopManager::m_playbackParent)
        .Method("PauseLoops", &LoopManager::PauseLoops)
        .Method("ResumeLoops", &LoopManager::ResumeLoops)
        .Method("Stop", &LoopManager::Stop);
}

void LoopManager::OnCreate() {
    // Two tracks are needed because the coming song's click is scheduled while the present one
    // still runs. They must exist before Setup, since ClickTrack() dereferences the current one
    // without a test.
    for (int i = 0; i < 2; ++i) {
        engine::AudioSource& track =
            object().AddChild(i == 0 ? "ClickTrack1" : "ClickTrack2").AddComponent<engine::AudioSource>();
        track.playOnAwake = false;
        track.loop = true;
        track.volume = 0;  // the click track is the clock, never heard
        clickTracks[i] = track;
    }
}

void LoopManager::Setup(const SongData& newSong, std::vector<UnlockItem> unlocked) {
    // Stored first because BuildLoops reads the items to decide which loops are locked; they also
    // serve the songs scheduled later.
    unlockedItems = std::move(unlocked);
    bpm = defaultBpm;
    for (const Loop& loop : loops) {
        if (loop.source) engine::Destroy(loop.source->object());
        if (loop.button) engine::Destroy(loop.button->object());
    }
    song = newSong;
    current = 0;
    loops = BuildLoops(song.loops, Panel(current));
    if (song.bpm > 0) bpm = song.bpm;
    if (song.clickTrack) ClickTrack().SetClip(song.clickTrack);
    SetupLoopSetsAndSources();
    // Cleared so that PlayWhenReady schedules the new sources; if clips are still absent, OnUpdate
    // tries again on each frame.
    started = false;
    PlayWhenReady();
}

void LoopManager::SetLoopHandlers(LoopHandler started, LoopHandler stopped, LoopHandler oneShot) {
    loopStarted = std::move(started);
    loopStopped = std::move(stopped);
    oneShotStarted = std::move(oneShot);
}

// Makes one source per loop, silent and not yet started, and a button if both the template and a
// panel are there. Nothing is stored in the manager, so ScheduleNewSong can build the next song
// while the present one plays.
std::vector<LoopManager::Loop> LoopManager::BuildLoops(const std::vector<AudioLoop>& audioLoops,
                                                       engine::Ref<engine::SceneObject> panel) {
    std::vector<Loop> built;
    for (const AudioLoop& audioLoop : audioLoops) {
        engine::AudioSource& source = object().AddChild(audioLoop.name).AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.SetClip(audioLoop.clip);
        source.volume = 0;
        source.loop = !audioLoop.oneShot;
        const auto opens = [&audioLoop](const UnlockItem& item) {
            return (item.m_unlockType == UnlockType::Loop || item.m_unlockType == UnlockType::Sample) &&
                   item.m_value == audioLoop.name;
        };
        const bool locked = !audioLoop.unlockedByDefault && std::ranges::none_of(unlockedItems, opens);
        engine::Ref<LoopButton> button;
        if (m_loopButtonPrefab && panel) {
            engine::SceneObject& made = engine::Clone(*m_loopButtonPrefab, panel->transform());
            made.SetName(audioLoop.name + " Button");
            made.SetActive(true);
            button = made.GetComponent<LoopButton>();
            // The size before the push is the position this loop is about to take, which is the
            // index the button later sends back.
            if (button) button->Init(*this, audioLoop, static_cast<int>(built.size()), locked);
        }
        built.push_back({audioLoop, source, locked, button});
    }
    return built;
}

// Groups loops by type in order of first appearance: types A, B, A give A with 0 and 2, then B
// with 1. Rebuilding also forgets what was audible or queued, in keeping with new sources that
// start at volume 0.
void LoopManager::SetupLoopSetsAndSources() {
    sets.clear();
    for (int i = 0; i < static_cast<int>(loops.size()); ++i) {
        const AudioLoopType type = loops[i].data.type;
        auto set = std::ranges::find(sets, type, &LoopTypeSet::type);
        if (set == sets.end()) set = sets.insert(sets.end(), LoopTypeSet{type, {}, {}, {}});
        set->loops.push_back(i);
    }
}

bool LoopManager::ReadyForPlayback() const {
    // One-shots count as well, although they are not started with the rest. A song without loops
    // is ready as soon as its click track has a clip.
    const auto hasClip = [](const Loop& loop) { return loop.source && loop.source->clip(); };
    return ClickTrack().clip() && std::ranges::all_of(loops, hasClip);
}

void LoopManager::PlayWhenReady() {
    if (started || !ReadyForPlayback()) return;
    started = true;
    // One start time is computed for all: reading the clock per source would give each its own
    // start and break the common sample position.
    const double start = engine::Audio::Clock() + BarClock::kScheduleLeadSeconds;
    ClickTrack().PlayScheduled(start);
    for (const Loop& loop : loops)
        if (!loop.data.oneShot) loop.source->PlayScheduled(start);
    // Music waits here only while the game holds it: play that began before the clips were there is not silenced.
    if (held) PauseLoops();
}

void LoopManager::PauseLoops() {
    held = true;
    if (!started) return;
    ClickTrack().Pause();
    for (const Loop& loop : loops) loop.source->Pause();
    // The coming song's sources are already scheduled, so they have to be held too, or they would
    // begin during the pause.
    if (pending) {
        clickTracks[Other()]->Pause();
        for (const Loop& loop : pending->loops) loop.source->Pause();
    }
}

void LoopManager::ResumeLoops() {
    held = false;
    if (!started) return;
    ClickTrack().Resume();
    for (const Loop& loop : loops) loop.source->Resume();
    if (pending) {
        clickTracks[Other()]->Resume();
        for (const Loop& loop : pending->loops) loop.source->Resume();
    }
}

// Only a tap on the audible loop or on a one-shot acts now; other taps wait in set.next. With loop
// 0 audible, tapping 2 and then 3 leaves 3 queued. Tapping 0 then silences it, but 3 stays queued
// and opens at the bar.
void LoopManager::PlayLoopInSet(int loopIndex) {
    if (mode != ControlMode::Loops || loopIndex < 0 || loopIndex >= static_cast<int>(loops.size())) return;
    const Loop& loop = loops[loopIndex];
    if (loop.locked) return;
    if (loop.data.oneShot) {
        PlayLoopAtIndex(loopIndex);
        if (oneShotStarted) oneShotStarted(loop.data.type, loopIndex);
        return;
    }
    // The search cannot fail, since SetupLoopSetsAndSources puts every loop into the set of its
    // type.
    LoopTypeSet& set = *std::ranges::find(sets, loop.data.type, &LoopTypeSet::type);
    if (set.current == loopIndex) {
        loop.source->volume = 0;
        set.current.reset();
        if (loopStopped) loopStopped(loop.data.type, loopIndex);
        return;
    }
    set.next = loopIndex;
}

void LoopManager::PlayLoopAtIndex(int loopIndex) {
    if (loopIndex < 0 || loopIndex >= static_cast<int>(loops.size())) return;
    engine::AudioSource& source = *loops[loopIndex].source;
    // Stopping first cuts off a hit that still sounds, so quick taps restart the sample instead of
    // piling up. The volume must be raised here because BuildLoops leaves it at 0.
    source.Stop();
    source.volume = 1;
    source.PlayOneShot(loops[loopIndex].data.clip);
}

double LoopManager::GetDSPTimeForSongChange() const {
    // The click track is read now rather than at the frame's start, so the wait is measured from this clock time.
    return engine::Audio::Clock() + BarClock::SecondsToNextUsableBar(ClickTrack().timeSamples(), SongFrequency(), bpm);
}

// Prepares everything for the change but leaves song, loops and current alone, so taps and the
// beat go on with the old song until ChangeOver. The change time should come from
// GetDSPTimeForSongChange, which lands on a bar start.
bool LoopManager::ScheduleNewSong(const SongData& newSong, double changeTime, SongHandler changed) {
    if (pending || newSong.name == song.name) return false;
    // The coming panel is filled out of sight, where its own layout can measure it.
    if (m_loopOffscreenParent && Panel(Other()))
        Panel(Other())->transform().SetParent(m_loopOffscreenParent, engine::Keep::Local);
    PendingSong next{newSong, changeTime, newSong.bpm > 0 ? newSong.bpm : bpm,
                     BuildLoops(newSong.loops, Panel(Other())), std::move(changed)};
    engine::AudioSource& nextClick = *clickTracks[Other()];
    if (newSong.clickTrack) nextClick.SetClip(newSong.clickTrack);
    // One-shots are left out: they sound only when tapped.
    for (const Loop& loop : next.loops)
        if (!loop.data.oneShot) loop.source->PlayScheduled(changeTime);
    nextClick.PlayScheduled(changeTime);
    // The old song ends on the very sample where the new one begins.
    ClickTrack().SetScheduledEnd(changeTime);
    for (const Loop& loop : loops) loop.source->SetScheduledEnd(changeTime);
    // A change requested while the music is held must not start by itself; ResumeLoops releases
    // these sources through pending.
    if (held) {
        nextClick.Pause();
        for (const Loop& loop : next.loops) loop.source->Pause();
    }
    pending = std::move(next);
    StartRoutine(SlidePanels(changeTime));
    return true;
}

engine::Routine LoopManager::SlidePanels(double changeTime) {
    const engine::Ref<engine::SceneObject> leaving = Panel(current), coming = Panel(Other());
    if (!leaving || !coming) co_return;
    const engine::Ref<engine::RectTransform> from = leaving->GetComponent<engine::RectTransform>();
    const engine::Ref<engine::RectTransform> to = coming->GetComponent<engine::RectTransform>();
    if (!from || !to) co_return;
    // A replay shows its banner in place of the buttons, and its panels stay out of the layout.
    const bool playback = m_playbackParent && m_playbackParent->activeSelf();
    // Measuring takes a frame, so it comes before the clock is read for the wait below.
    if (!playback) co_await MeasureComingPanel(from, to);
    // Game time, which stands still while the game is paused, as the music does.
    const double wait = changeTime - SONG_LERP_TIME - engine::Audio::Clock();
    // With the change at 20 s and the clock at 18.5 s, the wait is 1.25 s and the slide fills the
    // last quarter second. If too little time is left, it starts at once and ChangeOver finishes
    // it.
    if (wait > 0) co_await engine::Seconds(static_cast<float>(wait));
    // Either panel may have been destroyed during the waits, so both are tested again.
    if (!to || !from || playback) co_return;

    to->transform().SetParent(from->transform().parent(), engine::Keep::Local);
    // The coming panel has just joined these siblings, so the effect panel is moved behind it in
    // the order, to be drawn on top.
    if (m_effectPanel) m_effectPanel->SetAsLastSibling();
    // The column of panels hangs from its top edge, so the coming panel's top lines up with the leaving one's.
    const engine::Vec2 home = from->anchoredPosition();
    // Half the difference in height keeps the tops level for panels placed by their middle: from
    // 300 to 400 the coming panel sits 50 lower.
    const float grows = m_pendingLoopPanelHeight - from->size().y;
    to->SetAnchoredPosition({home.x - kPanelSlideDistance, home.y - grows * 0.5f});
    engine::Tween::AnchoredMoveX(*from, home.x + kPanelSlideDistance, SONG_LERP_TIME);
    engine::Tween::AnchoredMoveX(*to, home.x, SONG_LERP_TIME);
    if (m_loopPanelSpacer)
        engine::Tween::To(*m_loopPanelSpacer, m_loopPanelSpacer->minHeight, m_pendingLoopPanelHeight, SONG_LERP_TIME);
}

engine::Routine LoopManager::MeasureComingPanel(engine::Ref<engine::RectTransform> leaving,
                                                engine::Ref<engine::RectTransform> coming) {
    const auto setInLayout = [](engine::SceneObject& object, bool inLayout) {
        engine::Ref<engine::LayoutElement> element = object.GetComponent<engine::LayoutElement>();
        if (!element) element = object.AddComponent<engine::LayoutElement>();
        element->ignoreLayout = !inLayout;
    };
    if (m_loopPanelSpacer) {
        m_loopPanelSpacer->ignoreLayout = false;
        m_loopPanelSpacer->minHeight = leaving->size().y;
    }
    // The two swap places in the layout: the spacer now keeps the leaving panel's height, so
    // taking that panel out moves nothing below it.
    setInLayout(leaving->object(), false);
    setInLayout(coming->object(), true);
    coming->object().SetActive(true);
    // The layout gives the panel its size only as the frame passes; read now, the height would be
    // stale.
    co_await engine::NextFrame();
    if (!coming) co_return;
    m_pendingLoopPanelHeight = coming->size().y;
    // Taken out again so that the layout does not overwrite the positions set by the slide.
    setInLayout(coming->object(), false);
}

// Needs a pending change. It is moved out and cleared first, so the handler called at the end may
// already schedule another song.
void LoopManager::ChangeOver() {
    PendingSong next = std::move(*pending);
    pending.reset();
    for (const Loop& loop : loops) {
        engine::Destroy(loop.source->object());
        if (loop.button) engine::Destroy(loop.button->object());
    }
    bpm = next.bpm;
    // The slide ends on the change: whatever of it is left is finished now.
    for (const engine::Ref<engine::SceneObject>& panel : {Panel(current), Panel(Other())})
        if (const auto box = panel ? panel->GetComponent<engine::RectTransform>() : nullptr)
            engine::Tween::KillAll(*box, true);
    if (m_loopPanelSpacer) engine::Tween::KillAll(*m_loopPanelSpacer, true);
    if (const engine::Ref<engine::SceneObject> old = Panel(current)) old->SetActive(false);
    // Flipped only after the old panel is hidden: from here on Panel(current) and ClickTrack()
    // mean the new song.
    current = Other();
    if (const engine::Ref<engine::SceneObject> now = Panel(current))
        now->SetActive(!m_playbackParent || !m_playbackParent->activeSelf());
    song = next.song;
    loops = std::move(next.loops);
    SetupLoopSetsAndSources();
    // Assigned directly rather than through ReadSampleTime, which under neverRewinds would keep
    // the old song's higher position.
    sampleTime = ClickTrack().timeSamples();
    // No beat equals -1, so the next comparison treats the new song's first beat as a change.
    previousBeat = -1;
    if (next.changed) next.changed(song);
}

void LoopManager::ReadSampleTime() {
    const int position = ClickTrack().timeSamples();
    // With neverRewinds, a wrap from 95000 to 500 leaves the position at 95000 until the track
    // passes it again.
    if (!neverRewinds || position > sampleTime) sampleTime = position;
}

void LoopManager::OnUpdate() {
    PlayWhenReady();
    // The change comes before the position is read, so this frame's beat is already counted on the
    // new click track and tempo.
    if (pending && engine::Audio::Clock() >= pending->time) ChangeOver();
    ReadSampleTime();
    sessionTime += engine::Time::Delta();
    if (SongFrequency() <= 0) return;
    const int beat = static_cast<int>(std::floor(BarClock::Beats(sampleTime, SongFrequency(), bpm)));
    Common::SetText(m_beatCounterText, std::to_string(beat));
    if (beat != previousBeat) {
        beatTimer = 0;
        previousBeat = beat;
        if (m_effectParent)
            if (const engine::Ref<EffectPanel> panel = m_effectParent->GetComponent<EffectPanel>()) panel->BeatPulse();
        // At 48000 Hz and 120 bpm a beat is 24000 samples, so position 192000 is beat 8, a
        // multiple of four, and queued loops open.
        if (beat % BarClock::kBeatsPerBar == 0) StartQueuedLoops();
    }
    ShowButtons(engine::Time::Delta());
}

void LoopManager::ShowButtons(float deltaSeconds) {
    beatTimer += deltaSeconds;
    // Each beat the counter and the audible buttons jump, and shrink back over a quarter of a second.
    const float pulse = 1 - beatTimer / kPulseSeconds;
    const float growth = pulse >= 0 ? std::min(pulse, 1.0f) : 0;
    if (m_beatCounterText) m_beatCounterText->fontSize = kBeatFontSize * (1 + growth);
    const auto barFraction = static_cast<float>(BarProgress() / BarClock::kBeatsPerBar);
    for (const LoopTypeSet& set : sets) {
        for (int index : set.loops) {
            const engine::Ref<LoopButton>& button = loops[index].button;
            if (!button) continue;
            const bool audible = set.current == index, queued = set.next == index;
            button->SetArc(audible || queued ? barFraction : 0, audible);
            button->SetPulse(audible ? 1 + kPulseGrowth * growth : 1);
            button->SetColorMultiple(audible  ? LoopColorMultiple_Active
                                     : queued ? LoopColorMultiple_Cued
                                              : LoopColorMultiple_Inactive);
        }
    }
}

void LoopManager::SetMode(ControlMode next) {
    mode = next;
    if (m_effectParent) m_effectParent->SetActive(mode == ControlMode::Effects);
    // The trail comes back with the next finger-down, so no stroke of the last effect shows on the next.
    if (m_lineRenderer && mode != ControlMode::Effects) m_lineRenderer->SetActive(false);
}

// The music itself runs on; with the mode at None, PlayLoopInSet ignores taps, while loops already
// queued still open at the bar.
void LoopManager::Stop() { SetMode(ControlMode::None); }

// The replay panel's active state is the only record of playback here: SlidePanels and ChangeOver
// read it to keep the button panels hidden.
void LoopManager::SetPlayback(bool playback) {
    if (m_playbackParent) m_playbackParent->SetActive(playback);
    if (playback && Panel(current)) Panel(current)->SetActive(false);
}

void LoopManager::StartQueuedLoops() {
    for (LoopTypeSet& set : sets) {
        if (!set.next) continue;
        if (set.current) loops[*set.current].source->volume = 0;
        // The slot is emptied as it is read, so the loop opens once and a handler may queue
        // another.
        const int next = *std::exchange(set.next, std::nullopt);
        loops[next].source->volume = 1;
        set.current = next;
        if (loopStarted) loopStarted(set.type, next);
    }
}

// Extra volumes or loops are left alone. Only volumes change, not the sets, so buttons and
// GetActiveLoopTypesList do not follow a replay.
void LoopManager::ApplyRecordingSample(const std::vector<float>& volumes) {
    for (std::size_t i = 0; i < std::min(volumes.size(), loops.size()); ++i) loops[i].source->volume = volumes[i];
}

// Keeps the order of the loops, which ApplyRecordingSample relies on to match volumes by position.
std::vector<float> LoopManager::Volumes() const {
    std::vector<float> volumes;
    for (const Loop& loop : loops) volumes.push_back(loop.source->volume);
    return volumes;
}

std::vector<AudioLoopType> LoopManager::GetActiveLoopTypesList() const {
    std::vector<AudioLoopType> types;
    for (const LoopTypeSet& set : sets)
        if (set.current) types.push_back(set.type);
    return types;
}

std::vector<engine::Ref<engine::AudioSource>> LoopManager::Sources() const {
    std::vector<engine::Ref<engine::AudioSource>> sources;
    for (const Loop& loop : loops) sources.push_back(loop.source);
    return sources;
}

double LoopManager::BarProgress() const { return BarClock::BarProgress(sampleTime, SongFrequency(), bpm); }

// Taken from the first loop's clip yet applied to click track positions, so both clips need the
// same sample rate. Zero means no usable song, and OnUpdate then skips the beat.
int LoopManager::SongFrequency() const {
    if (loops.empty() || !loops.front().source || !loops.front().data.clip) return 0;
    return loops.front().data.clip->frequency();
}

// At 48000 Hz and 120 bpm this is 48000 / 2, so 24000.
double LoopManager::SamplesPerBeat() const { return bpm > 0 ? SongFrequency() / (bpm / 60.0) : 0; }

}  // namespace Dj
