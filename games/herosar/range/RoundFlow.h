#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// Leads from round to round and to the end screen:
///
///     waiting (popup, voices, play button) -> preparing (countdown) -> active -> waiting, or the end screen
///
/// Voices drive the waiting, but cannot hold back the play button for more than 15 seconds.
class RoundFlow {
public:
    explicit RoundFlow(TargetRangeControl& control) : control(control) {}

    void Start();
    void Update();
    void WaitToPrepareRound();
    void ContinueToPrepareRound();
    /// Ends the round and clears the screen, for the range to be placed again.
    void Abandon();
    void RestartGame();
    void ReplayGame();
    void DoPause(bool state);

    /// The clock and the score box.
    void FadeGameUI(bool in);
    /// Those two, and the reticle.
    void ShowGameUI(bool state);
    /// Slides the score box in, once a game.
    void AnimateInGameUI();

    bool IsActive() const { return roundActive; }

private:
    void ShowRoundPopup();
    void AnnounceRound();
    void ShowPlayButton();
    engine::Routine PlayButtonTimeout();
    void PrepareRound();
    void RoundCountdownSequence(int startNum, float delay);
    void StartRound();
    void RunIntroVO();
    void EndRoundOnly();
    void EndSession();
    void AnnounceResult(bool isRecord);
    void EndSessionButtonVO();
    void ShowPauseMenu();
    void FadeForPause(bool state);
    void ShowPauseButton(bool state);
    void PlayNextMusic();
    /// Speaks a line after the usual gap.
    void SayNext(engine::Ref<engine::AudioClip> line, engine::Callback<> then = {});
    engine::Callback<> Step(void (RoundFlow::*step)());

    TargetRangeControl& control;
    int curRoundNum = 0;
    bool showedPlayButton = false, isPreparingRound = false, roundActive = false, roundEndedByTimer = false;
    bool isPaused = false;
    bool didAnimateInUI = false;
    bool playedVoWelcome = false, playedVoIntro = false;
    engine::RoutineHandle playButtonTimeout;
    engine::Tween playButtonFade;
    engine::Sequence countSeq;
    engine::Sequence endSeq;
};

}  // namespace com::lantermoss::kestroar
