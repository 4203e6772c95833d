/*
 * Leads through a game: announce a round, count down, play, then go on to the next round or the
 * end screen. WaitToPrepareRound starts voices that end in ShowPlayButton; ContinueToPrepareRound
 * leads on through PrepareRound and the countdown to StartRound, and Update runs the round until
 * the clock is up. The steps hang on callbacks of voices and tweens, so whatever breaks off a
 * round must also stop the pending ones. The flags showedPlayButton and isPreparingRound make late
 * or repeated calls return early.
 */
#include "games/herosar/range/RoundFlow.h"

#include <fmt/format.h>
#include <utility>
#include <vector>

#include "container/Debug.h"
#include "games/herosar/audio/AudioListTargetRange.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/hud/TargetRangeEndScreen.h"
#include "games/herosar/hud/TargetRangeRoundScreen.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/session/StringConst.h"
#include "games/herosar/widgets/ButtonDefaultAnim.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace SharedUtilities;

namespace {

constexpr float kPopupStartScale = 5;
constexpr float kPlayButtonStartScale = 4;
constexpr int kPlayButtonTimeoutSeconds = 15;
constexpr int kCountdownFrom = 3;
constexpr float kCountdownDelay = 1;
constexpr float kIntroDelay = 1;
constexpr Vec2 kScoreBoxOffset{0, 200};
constexpr float kScoreCountSeconds = 1;
constexpr int kEndButtonPulses = 2;
constexpr float kPauseAnimTime = 0.15f;

void Fade(SceneObject& item, bool in) { in ? FadeInAnim(item) : FadeOutAnim(item); }

}  // namespace

Callback<> RoundFlow::Step(void (RoundFlow::*step)()) {
    return {control, [this, step] { (this->*step)(); }};
}

void RoundFlow::SayNext(Ref<AudioClip> line, Callback<> then) {
    control.audio().DelayPlayVO(line, AudioPlayer::kDefaultVOGap, std::move(then));
}

void RoundFlow::Start() {
    // The session carries this beyond the scene. Without a session the intro counts as not yet
    // spoken.
    playedVoIntro = control.session() && control.session()->targetRangePlayedIntroVO;
    PlayNextMusic();
    ShowPauseButton(false);
    control.pauseMenu->SetActive(false);
    control.playButton->object().SetActive(false);
    control.roundScreen->object().SetActive(false);
    control.endScreen->object().SetActive(false);
    control.timerDisplay->SetTimerOn(false);
    control.timerDisplay->SetTimerFill(1);
    ShowGameUI(false);
}

void RoundFlow::Update() {
    if (!roundActive || isPaused) return;
    control.aim.Update();
    if (!control.clock.Tick()) return;
    // Set before EndRoundOnly, which passes it to the clock. WaitToPrepareRound uses it to choose
    // the voices, and clears it.
    roundEndedByTimer = true;
    EndRoundOnly();
    // curRoundNum counts from 0. With 3 rounds, the end of the third raises it to 3 and the
    // session ends.
    ++curRoundNum >= control.totalRounds ? EndSession() : WaitToPrepareRound();
}

void RoundFlow::WaitToPrepareRound() {
    // The button is active but invisible, and takes no touches until ShowPlayButton.
    Reveal(control.playButton->object(), 0);
    control.playButton->SetInteractable(false);
    // Opens the guards of ShowPlayButton and ContinueToPrepareRound for the coming round.
    showedPlayButton = isPreparingRound = false;
    ShowPauseButton(true);
    control.SetRoundImage(curRoundNum);

    if (!std::exchange(playedVoWelcome, true)) {
        ShowRoundPopup();
        control.audio().PlayVO(control.audioList->welcomeVO, Step(&RoundFlow::AnnounceRound));
    } else if (roundEndedByTimer) {
        const auto announce = [this] {
            // These voices may outlast the timeout. The popup would then come up again after the
            // play button has already replaced it.
            if (showedPlayButton) return;
            ShowRoundPopup();
            AnnounceRound();
        };
        control.audio().PlayVO(control.voGame().timeUp, {control, [this, announce] {
                                                             SayNext(control.voGame().roundEnd, {control, announce});
                                                         }});
    } else {
        ShowRoundPopup();
        AnnounceRound();
    }
    roundEndedByTimer = false;
    // Stops a timeout left from an earlier call, so that one alone is running.
    playButtonTimeout.Stop();
    // Brings the play button even if the voices take too long or their callbacks do not come.
    playButtonTimeout = control.StartRoutine(PlayButtonTimeout());
}

void RoundFlow::ShowRoundPopup() {
    TargetRangeRoundScreen& screen = *control.roundScreen;
    control.audio().PlaySFXOneShot(control.audioList->showWindowSFX);
    Reveal(screen.object());
    screen.SetRound(curRoundNum + 1);
    screen.HideAllCountdownText();
    FadeInScaleDownAnim(screen.rect(), {}, kDefaultFadeScaleTime, kPopupStartScale);
}

void RoundFlow::AnnounceRound() {
    const RoundVO* voRound = control.voGame().GetRoundVO(control.GetCurVillain());
    // The play button waits for the end of this line, or for the timeout if that comes first.
    SayNext(voRound ? At(voRound->rounds, curRoundNum) : nullptr, Step(&RoundFlow::ShowPlayButton));
}

void RoundFlow::ShowPlayButton() {
    // Both the end of the voices and the timeout lead here, and the first to arrive wins. Abandon
    // sets the flag as well, to keep both out.
    if (std::exchange(showedPlayButton, true)) return;
    playButtonTimeout.Stop();
    FadeInScaleDownAnim(control.playButton->rect(),
                        {control, [this] { ButtonDefaultAnim::Pulse(control.playButton->object()); }},
                        kDefaultFadeScaleTime, kPlayButtonStartScale);
    control.playButton->SetInteractable(true);
    FadeOutAndHide(control.roundScreen->object());
}

Routine RoundFlow::PlayButtonTimeout() {
    // A second counts only if the game is not paused when it ends, so a pause holds the timeout
    // along with the voices it watches.
    for (int left = kPlayButtonTimeoutSeconds; left > 0; left -= isPaused ? 0 : 1) co_await Seconds(1);
    Debug::Log("VO playback timeout to show play button");
    ShowPlayButton();
}

void RoundFlow::ContinueToPrepareRound() {
    // Drops further presses while the button is still fading out.
    if (std::exchange(isPreparingRound, true)) return;
    // The handle is kept because the end of the fade calls PrepareRound. EndRoundOnly kills it, or
    // a countdown would begin after the round was abandoned.
    playButtonFade = FadeOutAnim(control.playButton->object(), Step(&RoundFlow::PrepareRound));
    PlayNextMusic();
    DoAnalytics(StringConst::Analytics::CatLevel,
                fmt::format("{}-{}", SkeelToAnalyticsString(control.GetCurSkeel()), curRoundNum + 1));
}

void RoundFlow::PrepareRound() {
    control.playButton->object().SetActive(false);
    control.clock.Reset();
    RoundCountdownSequence(kCountdownFrom, kCountdownDelay);
    if (isPaused) countSeq.Pause();  // While the play button was fading.
    AnimateInGameUI();
    control.spawner->SetRound(curRoundNum);
    control.scoring.BeginRound(curRoundNum);
}

// With 3 and a delay of 1, the numbers appear at once after the delay: 3 at second 1, 2 at second
// 2, 1 at second 3, and StartRound follows at second 4.
void RoundFlow::RoundCountdownSequence(int startNum, float delay) {
    countSeq = Sequence::Make(control).AppendInterval(delay).AppendCallback(
        {control, [this] { SetAlpha(control.roundScreen->countdownGroup(), 1); }});
    for (int i = 0; i < startNum; ++i) {
        // The loop variable is captured by value, since the callbacks run long after the loop has
        // ended.
        const auto count = [this, i, startNum] {
            control.roundScreen->PulseCountdown();
            control.roundScreen->SetCountdown(startNum - i);
            control.audio().PlaySFXOneShot(control.audioList->countdownTickSFX);
            // Clips are in speaking order: index 0 goes with the 3. The last clip of the list
            // belongs to StartRound.
            control.audio().PlayVO(At(control.voGame().countdown, i));
        };
        countSeq.AppendCallback({control, count}).AppendInterval(1);
    }
    countSeq.AppendCallback(Step(&RoundFlow::StartRound));
}

void RoundFlow::StartRound() {
    roundActive = true;
    control.reticleAim->object().SetActive(true);
    control.clock.Start();
    control.spawner->SetSpawnerActive(true);
    control.roundScreen->FadeCountdown();
    control.audio().PlaySFXOneShot(control.audioList->countdownEndSFX);
    const std::vector<Ref<AudioClip>>& countdown = control.voGame().countdown;
    // back() needs at least one clip, so an empty list passes null instead.
    control.audio().PlayVO(countdown.empty() ? nullptr : countdown.back(), Step(&RoundFlow::RunIntroVO));
}

void RoundFlow::RunIntroVO() {
    // ReplayGame does not clear this flag, so later games in the scene go without the intro.
    if (std::exchange(playedVoIntro, true)) return;
    if (const auto session = control.session()) session->targetRangePlayedIntroVO = true;
    // Built from the last line to the first, because each step captures the one that follows it.
    const auto explainBonus = [this] { SayNext(control.voGame().explainBonus); };
    const auto explainGoal = [this, explainBonus] { SayNext(control.voGame().explainGoal, {control, explainBonus}); };
    control.audio().DelayPlayVO(control.voGame().introVO, kIntroDelay, {control, explainGoal});
}

// Shared by the end of time, Abandon and RestartGame. The last two can come while the play button
// fades or the countdown runs, so those are stopped here too.
void RoundFlow::EndRoundOnly() {
    roundActive = false;
    control.spawner->SetSpawnerActive(false);
    playButtonFade.Kill();
    // Has to be asked before the Kill below, while the sequence can still tell that there was a
    // countdown.
    if (countSeq) FadeOutAnim(control.roundScreen->countdownGroup());
    countSeq.Kill();
    control.clock.Stop(roundEndedByTimer);
    control.aim.Stop();
    control.spawner->CleanUpTargets();
}

void RoundFlow::Abandon() {
    EndRoundOnly();
    FadeGameUI(false);
    // Lets the score box slide in again with the next round, and keeps a pause during the search
    // from fading the game UI in.
    didAnimateInUI = false;
    // Nothing is on offer until the range has been accepted again.
    playButtonTimeout.Stop();
    // Neither has happened, but the first flag turns away a voice that ends late, and the second
    // keeps DoPause from touching the play button. WaitToPrepareRound clears both.
    showedPlayButton = isPreparingRound = true;
    if (control.roundScreen->object().activeSelf()) FadeOutAndHide(control.roundScreen->object());
    FadeOutAnim(control.roundScreen->countdownGroup());
}

void RoundFlow::EndSession() {
    TargetRangeEndScreen& screen = *control.endScreen;
    control.FadeOutPauseButton();
    FadeGameUI(false);
    Reveal(screen.object());
    control.audio().PlaySFXOneShot(control.audioList->showWindowFinalSFX);
    control.audio().PlaySFXLoop(control.audioList->scoreCounterSFX);
    screen.SetScore(0);
    // GrantPoints raises this during play, so a new record is already included.
    screen.SetHighScore(control.highScore);
    screen.SetPhoto(control.GetSavedPhoto());
    screen.PrepareAnimateStars();

    // Asked now and captured, as the result is announced only after the animation and EndGame
    // clears its flag.
    const bool isRecord = control.scoring.EndGame();
    const Tween count = Tween::Between(screen, 0, control.scoring.score(), kScoreCountSeconds,
                                       [&screen](int shown) { screen.SetScore(shown); });
    // The screen comes in first, then the score counts up with the stars alongside it, and the
    // result is spoken last.
    endSeq = screen.AnimateIn()
                 .Append(count.SetEase(Ease::OutCubic))
                 .Join(screen.AnimateStars())
                 .AppendCallback({control, [this, isRecord] { AnnounceResult(isRecord); }});
}

void RoundFlow::AnnounceResult(bool isRecord) {
    AudioPlayer& audio = control.audio();
    audio.StopSFX(control.audioList->scoreCounterSFX);
    audio.PlaySFX(control.audioList->scoreCountFinishSFX);
    audio.PlayVO(isRecord ? control.voGame().highScore : AnyOf(control.voGame().noHighScore),
                 Step(&RoundFlow::EndSessionButtonVO));
    control.endScreen->DoConfetti();
}

// The pulse of the replay button goes with the first line. The home button pulses when that line
// has ended, just before the second.
void RoundFlow::EndSessionButtonVO() {
    ButtonDefaultAnim::Pulse(control.endScreen->replayButton->object(), kEndButtonPulses);
    const auto offerHome = [this] {
        ButtonDefaultAnim::Pulse(control.endScreen->homeButton->object(), kEndButtonPulses);
        SayNext(control.voGame().endDifferent);
    };
    SayNext(control.voGame().endAgain, {control, offerHome});
}

void RoundFlow::RestartGame() {
    // While a floor is being sought or awaits its answer, there is no range to play on.
    if (!control.placement.IsSettled()) return;
    EndRoundOnly();
    FadeGameUI(false);
    ReplayGame();
}

void RoundFlow::ReplayGame() {
    endSeq.Complete();  // Or the result would be spoken over the new round's voices, and cut their chain.
    ShowGameUI(true);
    control.FadeInPauseButton();
    control.timerDisplay->SetTimerFill(1);
    control.timerDisplay->SetTimerRed(false);
    // ShowGameUI has just turned the reticle on, but it stays hidden until StartRound.
    control.reticleAim->object().SetActive(false);
    didAnimateInUI = false;
    if (control.endScreen->object().activeSelf()) FadeOutAndHide(control.endScreen->object());
    control.spawner->SetSpawnerActive(false);
    control.spawner->ResetSpawnState();
    control.scoring.BeginGame();
    // WaitToPrepareRound reads this for the round image and the popup, so it is reset first.
    curRoundNum = 0;
    WaitToPrepareRound();
    control.placement.Dissolve();
}

void RoundFlow::DoPause(bool state) {
    // A call that repeats the present state does nothing, so the fades and the sound are not
    // triggered twice.
    if (std::exchange(isPaused, state) == state) return;
    if (roundActive) {
        control.spawner->SetSpawnerActive(!state);
        control.spawner->SetTargetsPaused(state);
        control.reticleAim->object().SetActive(!state);
    } else if (!isPreparingRound && control.placement.IsSettled()) {
        // Between rounds, the button is toggled only while it can be on offer. After a press, or
        // during the search for a floor, resuming would otherwise bring it back.
        control.playButton->object().SetActive(!state);
    }

    AudioPlayer& audio = control.audio();
    if (state) {
        ShowPauseMenu();
        audio.PauseVO();
        audio.PauseSFXChannel();
        control.timerDisplay->PauseSequence();
        countSeq.Pause();
    } else {
        FadeOutAndHide(*control.pauseMenu, kPauseAnimTime);
        audio.UnpauseVO();
        audio.UnpauseSFXChannel();
        control.timerDisplay->UnpauseSequence();
        // Also sets going a countdown that PrepareRound made and held during the pause.
        countSeq.Play();
    }
    FadeForPause(state);
    if (control.fieldGridRotator) control.fieldGridRotator->rotationActive = !state;
}

void RoundFlow::ShowPauseMenu() {
    Reveal(*control.pauseMenu);
    const Sequence opening = Sequence::Make(control).Append(FadeInAnim(*control.pauseMenu, {}, kPauseAnimTime));
    // The buttons follow one another. With three of them, the menu takes 4 times 0.15, or 0.6
    // seconds, to open.
    for (const Ref<RectTransform>& button : control.pauseMenuButtons)
        opening.Append(FadeInScaleDownAnim(*button, {}, kPauseAnimTime));
}

void RoundFlow::FadeForPause(bool state) {
    state ? control.FadeOutPauseButton() : control.FadeInPauseButton();
    // Once the play button is shown, the round screen is on its way out, and a fade in on resuming
    // would bring it back.
    if (control.roundScreen->object().activeSelf() && !showedPlayButton) Fade(control.roundScreen->object(), !state);
    // Pausing hides the numbers in any case, but resuming shows them only if there is a countdown
    // to go on with.
    if (state || countSeq) Fade(control.roundScreen->countdownGroup(), !state);
    if (didAnimateInUI) FadeGameUI(!state);
}

void RoundFlow::FadeGameUI(bool in) {
    if (control.timerDisplay->object().activeSelf()) Fade(control.timerDisplay->object(), in);
    Fade(control.scoreDisplay->object(), in);
}

void RoundFlow::ShowGameUI(bool state) {
    control.reticleAim->object().SetActive(state);
    control.timerDisplay->object().SetActive(state);
    control.scoreDisplay->object().SetActive(state);
}

void RoundFlow::ShowPauseButton(bool state) {
    // The two buttons take turns in being shown, so unless both exist neither is touched.
    if (!control.homeButton || !control.pauseButton) return;
    control.pauseButton->SetActive(state);
    control.homeButton->SetActive(!state);
}

void RoundFlow::AnimateInGameUI() {
    // Later rounds of the same game leave the score box where it is. ReplayGame and Abandon clear
    // the flag.
    if (std::exchange(didAnimateInUI, true)) return;
    Reveal(control.scoreDisplay->object());
    SlideAnim(control.scoreDisplay->rect(), kScoreBoxOffset, {});
}

void RoundFlow::PlayNextMusic() { control.audio().PlayMusic(AnyOf(control.audioList->gameplayMusic)); }

}  // namespace com::lantermoss::kestroar
