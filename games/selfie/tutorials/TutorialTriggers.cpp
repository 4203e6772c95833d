/*
 * Plays guidance timelines directly from components placed on a screen, without a shared queue. On
 * enabling, a trigger reads the save's count for its screen and mode; at zero it may play, and
 * OnUpdate then alternates between loading a timeline and waiting for it to end. One kind runs
 * through a list once, the other repeats a single timeline with a pause between runs. StopPlayback
 * ends either for good, as nothing sets m_isDone back to false.
 */
#include "games/selfie/tutorials/TutorialTriggers.h"

#include <array>

#include "container/Debug.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"

namespace Selfie {
namespace {
constexpr float kLoopCoolDownSeconds = 2;

// Indexed by the value of GameScenes, so the order must match the enum: GALLERY is 8 and finds the
// ninth name. The names are part of the save's keys, so changing one would lose the counts stored
// under it.
constexpr std::array<const char*, 9> kSceneNames = {
    "SPLASH", "TITLE", "HUB", "ACCESSORY_CRAFTING", "SCRAPBOOK", "CHEATS", "AUDIO_MIXER", "VIDEO_SCRAPBOOK", "GALLERY"};
}  // namespace

std::string GameScenesName(GameScenes scene) { return kSceneNames.at(static_cast<std::size_t>(scene)); }

int TutorialTrigger::TimesWatched(GameScenes scene, currentState mode) {
    return Quillstep::ARSaveUtility::Save().GetNumTimesWatched(GameScenesName(scene), static_cast<int>(mode));
}

void TutorialTrigger::SetTimesWatched(GameScenes scene, currentState mode, int count) {
    Quillstep::ARSaveUtility::Save().SetNumTimesWatched(count, GameScenesName(scene), static_cast<int>(mode));
}

// Changes the timeline it is given, not a copy, and leaves muted tracks of other kinds muted.
void TutorialTrigger::Unmute(engine::Timeline& timeline) {
    for (engine::Timeline::Track& track : timeline.tracks)
        if (track.kind == engine::Timeline::TrackKind::Audio) track.muted = false;
}

void CheckTutorialPlayed::Describe(engine::Type<CheckTutorialPlayed>& type) {
    type.Field("m_tutorialGlobal", &CheckTutorialPlayed::m_tutorialGlobal)
        .Field("m_director", &CheckTutorialPlayed::m_director)
        .Field("m_lastInScene", &CheckTutorialPlayed::m_lastInScene)
        .Field("m_timelineAssets", &CheckTutorialPlayed::m_timelineAssets)
        .Field("m_accesoryCraftingState", &CheckTutorialPlayed::m_accesoryCraftingState)
        .Method("StopPlayback", &CheckTutorialPlayed::StopPlayback);
}

// The count is written on enabling, before anything has played. Triggers that are not last leave
// it alone, so others sharing the same screen and mode still find it at zero. Enabling again
// resumes at m_currentIndex, with that timeline starting from its beginning.
void CheckTutorialPlayed::OnEnable() {
    const int watched = TimesWatched(m_tutorialGlobal, m_accesoryCraftingState);
    if (watched < 1) {
        m_canPlay = true;
        if (m_lastInScene) SetTimesWatched(m_tutorialGlobal, m_accesoryCraftingState, watched + 1);
    }
    m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    for (const engine::Ref<engine::Timeline>& timeline : m_timelineAssets)
        if (timeline) Unmute(*timeline);
}

void CheckTutorialPlayed::OnDisable() { m_delayCorutine.Stop(); }

void CheckTutorialPlayed::OnUpdate() {
    if (!m_canPlay || m_isDone || !m_director) return;
    if (m_currentState == IAPState::WAITING_TO_PLAY_PROMPT) {
        // A trigger with no clip has played them all.
        if (m_currentIndex >= static_cast<int>(m_timelineAssets.size())) {
            m_isDone = true;
            return;
        }
        m_director->SetTimeline(m_timelineAssets.at(m_currentIndex));
        m_director->SetTime(0);
        m_currentState = IAPState::PLAYING_PROMPT;
        // The gap belongs between timelines, so the first has none.
        if (m_currentIndex == 0)
            m_director->Play();
        else
            m_delayCorutine = StartRoutine(StartAfterAWhile());
        return;
    }
    // During the 1.5 s wait the director is idle too; the flag keeps that from being taken for the
    // end of the timeline.
    if (m_director->IsPlaying() || m_waitForPlayStart) return;
    m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    // With two timelines, the index goes to 1 after the first and to 2 after the second, which
    // ends the run.
    if (++m_currentIndex >= static_cast<int>(m_timelineAssets.size())) m_isDone = true;
}

engine::Routine CheckTutorialPlayed::StartAfterAWhile() {
    m_waitForPlayStart = true;
    co_await engine::Seconds(TIME_BETWEEN_TUTORIALS);
    if (m_director) m_director->Play();
    m_waitForPlayStart = false;
}

void CheckTutorialPlayed::StopPlayback() {
    m_isDone = true;
    m_delayCorutine.Stop();
    // The stopped routine cannot lower the flag itself.
    m_waitForPlayStart = false;
    if (m_director) m_director->Stop();
}

void LoopTutorialUntilCondition::Describe(engine::Type<LoopTutorialUntilCondition>& type) {
    type.Field("m_tutorialGlobal", &LoopTutorialUntilCondition::m_tutorialGlobal)
        .Field("m_director", &LoopTutorialUntilCondition::m_director)
        .Field("m_timelineAsset", &LoopTutorialUntilCondition::m_timelineAsset)
        .Field("m_accesoryCraftingState", &LoopTutorialUntilCondition::m_accesoryCraftingState)
        .Method("StopPlayback", &LoopTutorialUntilCondition::StopPlayback);
}

// Counted as soon as it is enabled, so a later visit finds 1 and m_canPlay keeps its initial
// false, however briefly the loop ran the first time.
void LoopTutorialUntilCondition::OnEnable() {
    const int watched = TimesWatched(m_tutorialGlobal, m_accesoryCraftingState);
    Debug::Log(std::to_string(watched));
    if (watched < 1) {
        m_canPlay = true;
        SetTimesWatched(m_tutorialGlobal, m_accesoryCraftingState, watched + 1);
    }
    m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    if (m_timelineAsset) Unmute(*m_timelineAsset);
}

void LoopTutorialUntilCondition::OnUpdate() {
    if (!m_canPlay || m_isDone || !m_director) return;
    if (m_currentState == IAPState::WAITING_TO_PLAY_PROMPT) {
        m_director->SetTimeline(m_timelineAsset);
        m_director->SetTime(0);
        m_director->Play();
        m_currentState = IAPState::PLAYING_PROMPT;
        return;
    }
    if (m_director->IsPlaying()) return;
    m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    // The state is already back to waiting, so the loop starts over as soon as CoolDown raises
    // m_canPlay again.
    StartRoutine(CoolDown());
}

engine::Routine LoopTutorialUntilCondition::CoolDown() {
    m_canPlay = false;
    co_await engine::Seconds(kLoopCoolDownSeconds);
    m_canPlay = true;
}

// A pause still running will set m_canPlay to true when it ends, but OnUpdate tests m_isDone as
// well, so the loop does not come back.
void LoopTutorialUntilCondition::StopPlayback() {
    m_isDone = true;
    if (m_director) m_director->Stop();
}

}  // namespace Selfie
