#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QBTrundleLine {

/// Receives the events of the "321GO" countdown animation.
class Countdown final : public engine::Component {
public:
    static void Describe(engine::Type<Countdown>& type);

    void PlayRampUp();
    void PlayBeep();
    void PlayBoop();
    void Go() { OnGo.Raise(); }
    void Complete() { OnComplete.Raise(); }

    engine::Event<> OnComplete, OnGo;
};

/// The countdown, the race clock and its pause, resume and quit panels. A race ends when one second of its length
/// is left, and its last seconds blink.
class RaceTimerController final : public engine::Component {
public:
    static void Describe(engine::Type<RaceTimerController>& type);

    /// "1:15" for 75.9 seconds; a negative time reads as 0.
    static std::string FormatTime(float seconds);

    void ResetTimer();
    void StartCountdown();
    void StartTimer();
    void StopTimer();
    void ResumeTimer();
    void Quit();
    void PauseTimer();
    /// After the pause modal has set `isPaused`: freezes the countdown and opens the resume panel.
    engine::Routine DelayedPauseTimer();
    void HideTimer();
    void ShowTimer() {}

    int currentTime = 0;  ///< The seconds left, rounded half to even.
    bool WasStarted() const { return wasStarted; }
    bool IsRunning() const { return isRunning; }
    bool IsCountDownShowing() const { return isCountDownShowing; }

    engine::Ref<engine::SceneObject> blockerGO, countDownGO, timerPanelGO, quitRacePanelGO, resumeRacePanelGO, Clock;
    engine::Ref<engine::Text> timerClock;
    engine::Ref<engine::Button> quitBtn;
    float duration = 60;  ///< Seconds; it counts down during the race.
    engine::Event<> HasEnded, HasStopped, HasStarted, HasQuit;
    bool isPaused = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnCountdownGo();
    void ShowTime();
    void Blink(int loops);
    void PlayCountdown();
    void OpenPanel(engine::SceneObject& panel);
    void SetQuitAllowed(bool allowed);
    void SetBlocking(bool blocking);

    int initialStartDuration = 0;
    bool wasStarted = false, isRunning = false, isCountDownShowing = false;
    bool hasFinished = false, playingFinalFive = false, wasEnabled = false;
};

}  // namespace QBTrundleLine
