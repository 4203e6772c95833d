/*
 * Runs the clock of a race from the countdown to the end and shows the panels that interrupt it.
 * StartCountdown plays the animation, whose completion raises HasStarted; StartTimer must then be
 * called before OnUpdate counts `duration` down to HasEnded. StopTimer and DelayedPauseTimer
 * freeze the clock and open a panel, which ResumeTimer or Quit closes. The flags wasStarted,
 * isRunning and isPaused carry the state between these calls, and ResetTimer restores them and the
 * duration for another race.
 */
#include "games/ride/race/RaceTimerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/race/TweenPlay.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/tween/Tween.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr const char* kCountdownState = "321GO";
// The limit is 1 and not 0 because the clock rounds down: a frame that takes 1.01 to 0.99 already
// shows "0:00", and the next frame ends the race.
constexpr float kEndsWithSecondsLeft = 1;
constexpr float kFinalSeconds = 6;
constexpr float kBlinkSeconds = 0.23f;
constexpr int kStartBlinks = 6;
// 22 loops of 0.23 s last about 5.06 s, close to the time from 6 seconds left down to 1. An even
// count of yoyo loops also brings the image back to the alpha it began with.
constexpr int kFinalBlinks = 22;
constexpr float kPauseDelay = 0.25f;
}  // namespace

void Countdown::Describe(Type<Countdown>& type) {
    type.Field("OnComplete", &Countdown::OnComplete)
        .Field("OnGo", &Countdown::OnGo)
        .Method("PlayRampUp", &Countdown::PlayRampUp)
        .Method("PlayBeep", &Countdown::PlayBeep)
        .Method("PlayBoop", &Countdown::PlayBoop)
        .Method("Go", &Countdown::Go)
        .Method("Complete", &Countdown::Complete);
}

void Countdown::PlayRampUp() { AudioManager::Instance().PlaySFX("Start Countdown"); }
void Countdown::PlayBeep() { AudioManager::Instance().PlaySFX("Beep"); }
void Countdown::PlayBoop() { AudioManager::Instance().PlaySFX("Boop"); }

void RaceTimerController::Describe(Type<RaceTimerController>& type) {
    type.Field("blockerGO", &RaceTimerController::blockerGO)
        .Field("countDownGO", &RaceTimerController::countDownGO)
        .Field("timerPanelGO", &RaceTimerController::timerPanelGO)
        .Field("timerClock", &RaceTimerController::timerClock)
        .Field("duration", &RaceTimerController::duration)
        .Field("quitRacePanelGO", &RaceTimerController::quitRacePanelGO)
        .Field("resumeRacePanelGO", &RaceTimerController::resumeRacePanelGO)
        .Field("quitBtn", &RaceTimerController::quitBtn)
        .Field("Clock", &RaceTimerController::Clock)
        .Field("HasEnded", &RaceTimerController::HasEnded)
        .Field("HasStopped", &RaceTimerController::HasStopped)
        .Field("HasStarted", &RaceTimerController::HasStarted)
        .Field("HasQuit", &RaceTimerController::HasQuit)
        .Method("StartTimer", &RaceTimerController::StartTimer)
        .Method("StopTimer", &RaceTimerController::StopTimer)
        .Method("ResumeTimer", &RaceTimerController::ResumeTimer)
        .Method("Quit", &RaceTimerController::Quit)
        .Method("PauseTimer", &RaceTimerController::PauseTimer)
        .Method("DelayedPauseTimer", &RaceTimerController::DelayedPauseTimer)
        .Method("HideTimer", &RaceTimerController::HideTimer)
        .Method("ShowTimer", &RaceTimerController::ShowTimer);
}

std::string RaceTimerController::FormatTime(float seconds) {
    const float time = std::max(seconds, 0.f);
    const int minutes = Math::ToInt(std::floor(time / 60));
    // The seconds are padded to two digits: 65.4 gives 1 minute and 5.4 seconds, which reads
    // "1:05".
    return fmt::format("{}:{:02}", minutes, Math::ToInt(std::floor(time - 60.f * static_cast<float>(minutes))));
}

void RaceTimerController::OnCreate() {
    ShowTime();
    for (const Ref<SceneObject>& panel : {quitRacePanelGO, resumeRacePanelGO, blockerGO}) {
        if (panel) panel->SetActive(false);
    }
}

void RaceTimerController::OnEnable() {
    // Taken on the first enable only, since a later one in mid-race would store the time left as
    // the full length. The cast drops fractions: 60.5 comes back from ResetTimer as 60.
    if (!std::exchange(wasEnabled, true)) initialStartDuration = static_cast<int>(duration);
}

void RaceTimerController::ShowTime() { Common::SetText(timerClock, FormatTime(duration)); }

void RaceTimerController::SetQuitAllowed(bool allowed) {
    if (quitBtn) quitBtn->SetInteractable(allowed);
}

void RaceTimerController::SetBlocking(bool blocking) {
    if (!blockerGO) return;
    // Only the hit test changes, so the blocker can still be fading out while taps already reach
    // what lies below it.
    if (const Ref<Image> image = blockerGO->GetComponent<Image>()) image->raycastTarget = blocking;
}

void RaceTimerController::OpenPanel(SceneObject& panel) {
    // OnCreate switched the panels off, so the panel must be active before its tween restarts.
    panel.SetActive(true);
    RestartTween(panel);
}

void RaceTimerController::ResetTimer() {
    SetQuitAllowed(false);
    SetBlocking(false);
    PlayTweenBackwards(blockerGO);
    PlayTweenBackwards(quitRacePanelGO);
    // Needs OnEnable to have run once; until then the stored length is 0.
    duration = static_cast<float>(initialStartDuration);
    ShowTime();
    // hasFinished has to be cleared for the next race, because OnUpdate raises HasEnded only while
    // it is false.
    hasFinished = playingFinalFive = wasStarted = isRunning = isCountDownShowing = isPaused = false;
    currentTime = 0;
}

void RaceTimerController::PlayCountdown() {
    if (!countDownGO) return;
    if (const Ref<Animator> animator = countDownGO->GetComponent<Animator>()) {
        animator->SetEnabled(true);
        // Start time 0 plays the state from its beginning, even when a pause froze it halfway.
        animator->Play(kCountdownState, 0, 0.f);
    }
}

void RaceTimerController::StartCountdown() {
    isCountDownShowing = true;
    if (countDownGO) {
        if (const Ref<Countdown> countdown = countDownGO->GetComponent<Countdown>()) {
            // The race waits for OnComplete, the end of the animation, and not for OnGo. The
            // listener is added here and not in PlayCountdown, which ResumeTimer also calls to
            // replay the countdown.
            countdown->OnComplete.Add(*this, &RaceTimerController::OnCountdownGo);
        }
    }
    PlayCountdown();
    RestartTween(timerPanelGO);
}

void RaceTimerController::OnCountdownGo() {
    isCountDownShowing = false;
    HasStarted.Raise();
}

void RaceTimerController::Blink(int loops) {
    if (!Clock) return;
    const Ref<Image> image = Clock->GetComponent<Image>();
    if (!image) return;
    Tween::Fade(*image, 0, kBlinkSeconds).SetLoops(loops, LoopType::Yoyo).SetEase(Ease::InOutQuad);
}

void RaceTimerController::StartTimer() {
    // Music is optional: with no manager or no current world the clock starts all the same.
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->currentWorld) {
        AudioManager::Instance().PlayMusic(manager->currentWorld->raceName);
    }
    Blink(kStartBlinks);
    wasStarted = isRunning = true;
}

void RaceTimerController::OnUpdate() {
    // Set again on each update, so a value given elsewhere, as in ResumeTimer, lasts only until
    // the next one.
    SetQuitAllowed(isRunning && wasStarted);
    if (!isRunning) return;
    if (duration > kEndsWithSecondsLeft) {
        duration -= Time::Delta();
        ShowTime();
        currentTime = Math::RoundToInt(duration);
    } else if (!hasFinished) {
        // The flags change before the event, so a listener may call ResetTimer and its values
        // stand. Set afterwards, hasFinished would be true again and the next race would not end.
        isRunning = false;
        hasFinished = true;
        HasEnded.Raise();
        AudioManager::Instance().PlaySFX("End Race");
        Debug::Log("Timer has ended.");
    }
    // Happens once per race. A race of 6 seconds or less gets it on its first running frame.
    if (!playingFinalFive && duration <= kFinalSeconds) {
        Blink(kFinalBlinks);
        playingFinalFive = true;
        AudioManager::Instance().PlaySFX("Times Almost Up");
    }
}

void RaceTimerController::PauseTimer() {
    // isRunning stays set during the 0.25 s wait, so a running clock loses that much more before
    // it freezes.
    isPaused = true;
    StartRoutine(DelayedPauseTimer(), "DelayedPauseTimer");
}

Routine RaceTimerController::DelayedPauseTimer() {
    co_await Seconds(kPauseDelay);
    if (countDownGO) {
        // Without this the countdown would go on behind the panel and raise HasStarted.
        if (const Ref<Animator> animator = countDownGO->GetComponent<Animator>()) animator->SetEnabled(false);
    }
    isRunning = false;
    SetQuitAllowed(false);
    if (blockerGO) {
        OpenPanel(*blockerGO);
        SetBlocking(true);
    }
    if (resumeRacePanelGO) OpenPanel(*resumeRacePanelGO);
    HasStopped.Raise();
}

void RaceTimerController::StopTimer() {
    // Acts at once, unlike the pause path, and touches neither isPaused nor the countdown
    // animation.
    isRunning = false;
    SetQuitAllowed(false);
    if (blockerGO) {
        OpenPanel(*blockerGO);
        SetBlocking(true);
    }
    if (quitRacePanelGO) OpenPanel(*quitRacePanelGO);
    HasStopped.Raise();
}

void RaceTimerController::ResumeTimer() {
    // A race under way goes on from the time left. One paused during the countdown has wasStarted
    // false: it gets the whole countdown again, and its clock stands until StartTimer.
    if (wasStarted) {
        isRunning = true;
        PlayTweenBackwards(quitRacePanelGO);
    } else {
        PlayCountdown();
        PlayTweenBackwards(resumeRacePanelGO);
    }
    // After a pause in mid-race the resume panel is the open one, and the branch above has not
    // closed it.
    if (std::exchange(isPaused, false)) PlayTweenBackwards(resumeRacePanelGO);
    SetQuitAllowed(true);
    SetBlocking(false);
    PlayTweenBackwards(blockerGO);
}

void RaceTimerController::Quit() {
    // Leaves duration, isRunning and isPaused as they are; ResetTimer has to follow before another
    // race.
    SetBlocking(false);
    PlayTweenBackwards(timerPanelGO);
    PlayTweenBackwards(blockerGO);
    PlayTweenBackwards(quitRacePanelGO);
    if (isPaused) PlayTweenBackwards(resumeRacePanelGO);
    HasQuit.Raise();
}

void RaceTimerController::HideTimer() { PlayTweenBackwards(timerPanelGO); }

}  // namespace QBTrundleLine
