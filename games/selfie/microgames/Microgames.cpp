/*
 * Runs the lobby that selects, starts and ends minigames, with the interface shown around them.
 * `MiniGameHandler` holds the selected game, clones its interface and initialises it;
 * `MinigameUIHandler` then leads through tutorial and countdown and calls back to activate the
 * game. While it runs, the game feeds the timer, score and fill widgets. At the end
 * `UIFinalScorePanel` shows the result for a while and returns to the lobby, where `ExitMiniGame`
 * saves the score and destroys the interface. `MouthMiniGame` is one such game, driven by face
 * data, and the remaining types let graphs and tutorials select or recognise minigames.
 */
#include "games/selfie/microgames/Microgames.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/common/TextLabels.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Selfie {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches off the text component alone; its scene object stays active, unlike in the overload
// above.
void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->SetEnabled(shown);
}

}  // namespace

void UIScorePanel::Describe(engine::Type<UIScorePanel>& type) {
    type.Field("m_scoreText", &UIScorePanel::m_scoreText).Field("m_animator", &UIScorePanel::m_animator);
}

// An unchanged score triggers no animation, so a game may call this every frame, as
// `MouthMiniGame` does. The comparison needs the old `m_score`, so that is stored afterwards.
void UIScorePanel::SetScore(int newScore) {
    if (m_animator && newScore > m_score) m_animator->SetTrigger("ScoreUp");
    if (m_animator && newScore < m_score) m_animator->SetTrigger("ScoreDown");
    m_score = newScore;
    Common::SetText(m_scoreText, std::to_string(newScore));
}

void UITimer::Describe(engine::Type<UITimer>& type) {
    type.Field("value", &UITimer::value)
        .Field("m_bar", &UITimer::m_bar)
        .Field("m_barMin", &UITimer::m_barMin)
        .Field("m_barMax", &UITimer::m_barMax)
        .Field("m_warnTime", &UITimer::m_warnTime)
        .Field("WarnAnimator", &UITimer::WarnAnimator)
        .Field("m_sFX_Source", &UITimer::m_sFX_Source)
        .Field("m_sfx_timerTick", &UITimer::m_sfx_timerTick)
        .Field("m_sfx_timesUp", &UITimer::m_sfx_timesUp)
        .Field("m_VO_timesUp", &UITimer::m_VO_timesUp);
}

// Starts the quiet ticking loop. `OnCountdownFinished` calls it, so the ticking doesn't begin
// during the tutorial or countdown.
void UITimer::Init() {
    constexpr float kTickVolume = 0.3f;
    if (!m_sFX_Source) return;
    m_sFX_Source->SetClip(m_sfx_timerTick);
    m_sFX_Source->loop = true;
    m_sFX_Source->volume = kTickVolume;
    m_sFX_Source->Play();
}

void UITimer::OnUpdate() {
    // `value` is the share of time left, not seconds. With widths from 20 to 220, a value of 0.25
    // gives 20 + 200 * 0.25 = 70. The height is kept.
    if (m_bar) m_bar->SetSize({m_barMin + (m_barMax - m_barMin) * engine::Math::Clamp01(value), m_bar->size().y});
    // `m_warnTime` is compared with the same share, so 0.2 means the last fifth of the game,
    // however long that is. The tick rises from its quiet level to full volume.
    if (value <= m_warnTime) {
        if (WarnAnimator) WarnAnimator->SetBool("warn", true);
        if (m_sFX_Source) m_sFX_Source->volume = 1;
    }
    if (value > 0) return;
    // Played at a point in the scene and not through `m_sFX_Source`, because this object is
    // switched off right after. Switching it off also ends these updates, so the clips are started
    // once.
    for (const engine::Ref<engine::AudioClip>& said : {m_sfx_timesUp, m_VO_timesUp})
        if (said) engine::AudioSource::PlayClipAtPoint(said, engine::Vec3::Zero);
    object().SetActive(false);
}

void UICountDownPanel::Describe(engine::Type<UICountDownPanel>& type) {
    type.Field("OnCountDownFinished", &UICountDownPanel::OnCountDownFinished)
        .Field("m_ScoreText", &UICountDownPanel::m_ScoreText)
        .Field("m_countDownTime", &UICountDownPanel::m_countDownTime)
        .Field("m_audioClips", &UICountDownPanel::m_audioClips)
        .Field("m_audioSource", &UICountDownPanel::m_audioSource)
        .Field("m_index", &UICountDownPanel::m_index)
        .Field("m_steps", &UICountDownPanel::m_steps);
}

// Leaves `m_index` as the scene set it. Each interface is a new clone, so each countdown begins
// from that number.
void UICountDownPanel::Init() {
    m_active = true;
    m_initTime = engine::Time::Now();
    SetShown(m_ScoreText, true);
    Common::SetText(m_ScoreText, std::to_string(m_index));
    if (m_audioSource) m_audioSource->loop = false;
}

void UICountDownPanel::OnUpdate() {
    if (!m_active || m_index <= 0) return;
    Common::SetText(m_ScoreText, std::to_string(m_index));
    // The steps already done. With 3 steps over 3 s and `m_index` starting at 3, step 0 ends after
    // 1 s, step 1 after 2 s and step 2 after 3 s.
    const int step = m_steps - m_index;
    const float stepSeconds = m_countDownTime / static_cast<float>(m_steps);
    // The limit is measured from the start of the countdown, so late frames don't add up. After a
    // long frame the steps catch up one per frame.
    if (!(engine::Time::Now() - m_initTime > stepSeconds * static_cast<float>(step + 1))) return;
    // If `m_index` starts above `m_steps`, the step is negative, and clips may be fewer than
    // steps. In both cases the previous clip stays and is played again.
    if (m_audioSource && step >= 0 && step < static_cast<int>(m_audioClips.size()))
        m_audioSource->SetClip(m_audioClips[step]);
    --m_index;
    if (m_audioSource) m_audioSource->Play();
    if (m_index >= 1) return;
    SetShown(m_ScoreText, false);
    // Reached once, as an index of 0 stops later updates at the top. `MinigameUIHandler` listens
    // and starts the game.
    OnCountDownFinished.Raise();
}

void UILerpSprite::Describe(engine::Type<UILerpSprite>& type) {
    type.Field("value", &UILerpSprite::value)
        .Field("startPosition", &UILerpSprite::startPosition)
        .Field("endPosition", &UILerpSprite::endPosition)
        .Field("targetRect", &UILerpSprite::targetRect);
}

void UILerpSprite::OnUpdate() {
    if (!targetRect) return;
    // The clamp holds the sprite at its end position when a game reports more than a full share.
    const float t = engine::Math::Clamp01(value);
    targetRect->SetAnchoredPosition(startPosition + (endPosition - startPosition) * t);
}

void UIFillBar::Describe(engine::Type<UIFillBar>& type) {
    type.Field("value", &UIFillBar::value)
        .Field("bar", &UIFillBar::bar)
        .Field("barMin", &UIFillBar::barMin)
        .Field("barMax", &UIFillBar::barMax);
}

void UIFillBar::OnUpdate() {
    if (!bar) return;
    // With widths from 10 to 110, a value of 0.5 gives 60, and values outside 0 to 1 stop at the
    // limits.
    const float width = barMin + (barMax - barMin) * engine::Math::Clamp01(value);
    bar->SetSize({width, bar->size().y});  // The anchors stay as they are.
}

void UIImageRefs::Describe(engine::Type<UIImageRefs>& type) { type.Field("image", &UIImageRefs::image); }

void UIFinalScorePanel::Describe(engine::Type<UIFinalScorePanel>& type) {
    type.Field("m_scoreText", &UIFinalScorePanel::m_scoreText)
        .Field("m_animator", &UIFinalScorePanel::m_animator)
        .Field("m_audioSource", &UIFinalScorePanel::m_audioSource)
        .Field("m_highScoreVO", &UIFinalScorePanel::m_highScoreVO)
        .Field("m_highScoreBadge", &UIFinalScorePanel::m_highScoreBadge)
        .Field("m_showSeconds", &UIFinalScorePanel::m_showSeconds)
        .Method("DoneShowingScore", &UIFinalScorePanel::DoneShowingScore);
}

void UIFinalScorePanel::OnCreate() {
    const engine::Ref<engine::Transform> parent = transform().parent();
    // The search starts from the parent. Without a handler the panel can still show a score, but
    // `DoneShowingScore` then returns without leaving the game.
    if (parent) m_minigameUIHandler = parent->object().GetComponentInParent<MinigameUIHandler>();
    if (!m_minigameUIHandler) Debug::LogError("No Minigame UI Handler on " + engine::Strings::Excerpt(object().name()));
}

void UIFinalScorePanel::ShowScore(int newScore) {
    // Activated before anything else, since the routine started below runs on this object.
    object().SetActive(true);
    Common::SetText(m_scoreText, std::to_string(newScore));
    const engine::Ref<MiniGameHandler> lobby = m_minigameUIHandler ? m_minigameUIHandler->MGH : nullptr;
    const IMinigame* game = lobby ? lobby->minigame() : nullptr;
    // The record is read before `ExitMiniGame` stores the new score; afterwards the comparison
    // would be with this very result. Without a game the record counts as 0.
    const int best = game ? Quillstep::ARSaveUtility::Save().GetHighScore(game->titleText()) : 0;
    // A tie isn't a new best: against a record of 12, a score of 12 is normal and 13 is high.
    const bool newBest = best < newScore;
    SetShown(m_highScoreBadge, newBest);
    if (m_animator) m_animator->SetTrigger(newBest ? "High Score" : "Normal Score");
    if (newBest && m_audioSource && !m_highScoreVO.empty())
        m_audioSource->SetClip(m_highScoreVO.at(engine::Random::Range(0, static_cast<int>(m_highScoreVO.size()))));
    StartRoutine(ShowForAWhile());
}

engine::Routine UIFinalScorePanel::ShowForAWhile() {
    co_await engine::Seconds(m_showSeconds);
    DoneShowingScore();
}

// Leaves the game through the lobby once the score has been shown. It is also registered as a
// method, so it can be called by name as well as from `ShowForAWhile`.
void UIFinalScorePanel::DoneShowingScore() {
    // The lobby's exit destroys this panel with the interface, so the game is read first.
    const engine::Ref<MinigameUIHandler> ending = m_minigameUIHandler;
    if (!ending) return;
    const engine::Ref<MiniGameHandler> start = ending->MGH;
    IMinigame* game = start ? start->minigame() : nullptr;
    ending->OnMiniGameFinished();
    // `ExitMiniGame` has already called `EndGame` through the line above, so a game's `EndGame`
    // must tolerate a second call.
    if (game && start) game->EndGame();
}

void UILivesCounter::Describe(engine::Type<UILivesCounter>& type) { type.Field("liveimgs", &UILivesCounter::liveimgs); }

// Shows the first `lives` images: 2 lives of 3 leave the third one off. Zero or a negative number
// hides them all, and a number above the count shows them all.
void UILivesCounter::setLives(int lives) {
    for (int i = 0; i < static_cast<int>(liveimgs.size()); ++i)
        if (liveimgs[i]) liveimgs[i]->SetEnabled(i < lives);
}

void MinigameUIHandler::Describe(engine::Type<MinigameUIHandler>& type) {
    type.Field("TutorialText", &MinigameUIHandler::TutorialText)
        .Field("ExitButton", &MinigameUIHandler::ExitButton)
        .Field("m_pretutorialVO", &MinigameUIHandler::m_pretutorialVO)
        .Field("m_tutorialVO", &MinigameUIHandler::m_tutorialVO)
        .Field("m_tutorialTrigger", &MinigameUIHandler::m_tutorialTrigger)
        .Field("m_tutorialScreen", &MinigameUIHandler::m_tutorialScreen)
        .Field("m_timer", &MinigameUIHandler::m_timer)
        .Field("m_scorePanel", &MinigameUIHandler::m_scorePanel)
        .Field("m_finalScorePanel", &MinigameUIHandler::m_finalScorePanel)
        .Field("m_countdownPanel", &MinigameUIHandler::m_countdownPanel)
        .Method("PrepareMinigame", &MinigameUIHandler::PrepareMinigame)
        .Method("ShowTutorial", &MinigameUIHandler::ShowTutorial)
        .Method("DismissTutorialScreen", &MinigameUIHandler::DismissTutorialScreen)
        .Method("ToggleExitButton", &MinigameUIHandler::ToggleExitButton)
        .Method("OnMiniGameExit", &MinigameUIHandler::OnMiniGameExit)
        .Method("OnMiniGameFinished", &MinigameUIHandler::OnMiniGameFinished);
}

// Paired with `OnDisable`, so switching the interface off and on doesn't leave two subscriptions
// that would start the game twice.
void MinigameUIHandler::OnEnable() {
    if (m_countdownPanel) m_countdownPanel->OnCountDownFinished.Add(this, &MinigameUIHandler::OnCountdownFinished);
}

void MinigameUIHandler::OnDisable() {
    if (m_countdownPanel) m_countdownPanel->OnCountDownFinished.Remove(this, &MinigameUIHandler::OnCountdownFinished);
}

// Chooses the way into the game. Without a tutorial the countdown is skipped too and the game
// starts at once. With an introduction of its own nothing starts here, and `ShowTutorial` has to
// be called later.
void MinigameUIHandler::PrepareMinigame() {
    IMinigame* game = MGH ? MGH->minigame() : nullptr;
    if (!game || !game->hasTutorial()) return OnCountdownFinished();
    if (!game->hasPreTutorialUI()) ShowTutorial();
}

void MinigameUIHandler::ShowTutorial() {
    float voiceSeconds = 0, animationSeconds = 0;
    const engine::Ref<engine::AudioSource> voice = object().GetComponent<engine::AudioSource>();
    if (voice && m_tutorialVO) {
        // Stops the lobby's tutorial, so that its voice doesn't talk over this one.
        if (MGH) MGH->killTutorials();
        voice->SetClip(m_tutorialVO);
        voice->loop = false;
        voice->Play();
        isPlayingAudio = true;
        voiceSeconds = m_tutorialVO->length();
    }
    const engine::Ref<engine::Animator> animator = object().GetComponent<engine::Animator>();
    if (animator && !m_tutorialTrigger.empty()) {
        animator->SetTrigger(m_tutorialTrigger);
        const std::vector<engine::Ref<engine::AnimationClip>> clips = animator->Clips();
        // The first clip's length stands for the whole animation, whichever trigger is set, so the
        // tutorial's clip has to come first.
        if (!clips.empty() && clips.front()) animationSeconds = clips.front()->length;
    }
    // Without a screen to dismiss, the countdown waits for the longer of the two: a voice of 4.2 s
    // and an animation of 3 s give 4.2 s. With a screen, `DismissTutorialScreen` starts it
    // instead.
    if (!m_tutorialScreen) StartRoutine(WaitThenCount(std::max(voiceSeconds, animationSeconds)));
    SetShown(TutorialText, true);
    SetShown(m_tutorialScreen, true);
}

engine::Routine MinigameUIHandler::WaitThenCount(float seconds) {
    co_await engine::Seconds(seconds);
    StartCountdown();
}

void MinigameUIHandler::DismissTutorialScreen() {
    SetShown(m_tutorialScreen, false);
    StartCountdown();
}

// Without a countdown panel nothing would raise the finishing event, so the game is started
// directly.
void MinigameUIHandler::StartCountdown() {
    if (m_countdownPanel) return m_countdownPanel->Init();
    OnCountdownFinished();
}

// Every way into the game ends here: no tutorial, no countdown panel, or a countdown that has run
// out. The tutorial is hidden here because some of these ways leave it on screen.
void MinigameUIHandler::OnCountdownFinished() {
    SetShown(TutorialText, false);
    SetShown(m_tutorialScreen, false);
    if (m_timer) m_timer->Init();
    if (MGH) MGH->ActivateMinigame();
}

// A missing timer is logged but still returned as null, so callers must check. The two getters
// below behave the same way.
engine::Ref<UITimer> MinigameUIHandler::GetTimer() const {
    if (!m_timer) Debug::LogError("No Timer found on" + engine::Strings::Excerpt(object().name()));
    return m_timer;
}

engine::Ref<UIScorePanel> MinigameUIHandler::GetScorePanel() const {
    if (!m_scorePanel) Debug::LogError("No Score Panel found on" + engine::Strings::Excerpt(object().name()));
    return m_scorePanel;
}

engine::Ref<UIFinalScorePanel> MinigameUIHandler::GetFinalScorePanel() const {
    if (!m_finalScorePanel)
        Debug::LogError("No Final Score Panel found on" + engine::Strings::Excerpt(object().name()));
    return m_finalScorePanel;
}

// Leaving early takes the same path as finishing, so the score reached so far is submitted to the
// save as well.
void MinigameUIHandler::OnMiniGameExit() {
    if (MGH) MGH->ExitMiniGame();
}

void MinigameUIHandler::OnMiniGameFinished() {
    if (MGH) MGH->ExitMiniGame();
}

void MinigameUIHandler::ToggleExitButton(bool interactable) {
    if (ExitButton) ExitButton->SetInteractable(interactable);
}

void MiniGameHandler::Describe(engine::Type<MiniGameHandler>& type) {
    type.Field("minigame", &MiniGameHandler::m_minigame)
        .Field("m_startButton", &MiniGameHandler::m_startButton)
        .Field("m_minigameLogo", &MiniGameHandler::m_minigameLogo)
        .Field("m_minigameLogoParent", &MiniGameHandler::m_minigameLogoParent)
        .Field("m_titleText", &MiniGameHandler::m_titleText)
        .Field("m_scoreText", &MiniGameHandler::m_scoreText)
        .Field("m_lastScoreText", &MiniGameHandler::m_lastScoreText)
        .Field("m_subText", &MiniGameHandler::m_subText)
        .Field("m_scorePanel", &MiniGameHandler::m_scorePanel)
        .Field("m_bottomPanel", &MiniGameHandler::m_bottomPanel)
        .Field("MainUI", &MiniGameHandler::MainUI)
        .Field("HudParent", &MiniGameHandler::HudParent)
        .Field("CharacterObject", &MiniGameHandler::CharacterObject)
        .Field("m_minigameTutorial", &MiniGameHandler::m_minigameTutorial)
        .Field("m_boAudioSource", &MiniGameHandler::m_boAudioSource)
        .Field("m_selfiePanel", &MiniGameHandler::m_selfiePanel)
        .Field("m_inactiveBottomCover", &MiniGameHandler::m_inactiveBottomCover)
        .Field("m_activeBottomCover", &MiniGameHandler::m_activeBottomCover)
        .Field("m_midGroundCamera", &MiniGameHandler::m_midGroundCamera)
        .Field("m_inactiveMidGroundCamera", &MiniGameHandler::m_inactiveMidGroundCamera)
        .Field("DuckAmmount", &MiniGameHandler::DuckAmmount)
        .Method("Init", &MiniGameHandler::Init)
        .Method("killTutorials", &MiniGameHandler::killTutorials)
        .Method("PlayButtonClicked", &MiniGameHandler::PlayButtonClicked)
        .Method("ExitMiniGame", &MiniGameHandler::ExitMiniGame);
}

// `GetComponents` returns plain components, so each is cast to the interface, and the first that
// implements it wins. The pointer doesn't own the game and is valid only while its component
// exists.
IMinigame* MinigameOn(engine::SceneObject& object) {
    for (const engine::Ref<engine::Component>& component : object.GetComponents<engine::Component>())
        if (auto* game = dynamic_cast<IMinigame*>(component.Get())) return game;
    return nullptr;
}

// Looked up on every call and not stored, so a newly set game takes effect at once.
IMinigame* MiniGameHandler::minigame() const { return m_minigame ? MinigameOn(*m_minigame) : nullptr; }

void MiniGameHandler::SetMinigame(engine::SceneObject& game) { m_minigame = game; }

// Fills the lobby for the selected game, so `SetMinigame` must come first.
void MiniGameHandler::Init() {
    const IMinigame* game = minigame();
    if (!game) return Debug::LogError("Minigame not set");
    Common::SetText(m_lastScoreText, "0");
    // Hides the last score's parent until `ExitMiniGame` has a score to show for this game.
    if (m_lastScoreText && m_lastScoreText->transform().parent())
        m_lastScoreText->transform().parent()->object().SetActive(false);
    // Records are keyed by title, so renaming a game makes the lobby look up a different record.
    Common::SetText(m_scoreText, std::to_string(Quillstep::ARSaveUtility::Save().GetHighScore(game->titleText())));
    Common::SetText(m_titleText, game->titleText());
    Common::SetText(m_subText, game->subText());
    if (m_minigameLogo) m_minigameLogo->sprite = game->logo();
    if (game->ducksBottomPanel()) DuckBottomPanel();
}

void MiniGameHandler::DuckBottomPanel() {
    // Each selection moves them again; nothing here moves them back.
    for (const engine::Ref<engine::RectTransform>& panel : {m_selfiePanel, m_inactiveBottomCover, m_activeBottomCover})
        if (panel) panel->SetAnchoredPosition(panel->anchoredPosition() + engine::Vec2{0, DuckAmmount});
    constexpr engine::Rect kDuckedView{0, 0.1f, 1, 1.5f};
    // Unlike the panels, the cameras get a fixed view, so repeated selections don't add up here.
    for (const engine::Ref<engine::Camera>& camera : {m_midGroundCamera, m_inactiveMidGroundCamera})
        if (camera) camera->rect = kDuckedView;
}

void MiniGameHandler::PlayButtonClicked() { LoadMinigame(); }

void MiniGameHandler::SetStartButtonVisibility(bool visible) {
    SetShown(m_startButton, visible);
    SetShown(m_scorePanel, visible);
    SetShown(m_bottomPanel, visible);
    SetShown(m_titleText, visible);
    SetShown(m_subText, visible);
    SetShown(m_minigameLogoParent, visible);
}

// Stops with an error, before the lobby is hidden, if there is no game or no handler on its
// interface.
void MiniGameHandler::LoadMinigame() {
    IMinigame* game = minigame();
    if (!game) return Debug::LogError("Minigame not set");
    // An interface that is still there is reused. `ExitMiniGame` clears it, so normally each run
    // gets a new clone.
    if (!MinigameUI && game->miniGameUI()) {
        engine::SceneObject& made =
            HudParent ? engine::Clone(*game->miniGameUI(), *HudParent) : engine::Clone(*game->miniGameUI());
        MinigameUI = made;
    }
    const engine::Ref<MinigameUIHandler> ui = MinigameUI ? MinigameUI->GetComponent<MinigameUIHandler>() : nullptr;
    if (!ui)
        return Debug::LogErrorFormat("{0} does not have a ui handler",
                                     MinigameUI ? engine::Strings::Excerpt(MinigameUI->name()) : "");
    // The link back is set before `PrepareMinigame`, which reaches the game through it.
    ui->MGH = *this;
    game->SetMiniGameUIInstance(*ui);
    SetStartButtonVisibility(false);
    SetShown(MainUI, false);
    // Must follow `SetMiniGameUIInstance`, as games fetch their timer and panels from the
    // interface in `Init`. It must also precede `PrepareMinigame`, which activates a game without
    // a tutorial immediately.
    game->Init();
    if (m_boAudioSource) m_boAudioSource->Stop();
    SetShown(CharacterObject, false);
    ui->PrepareMinigame();
}

void MiniGameHandler::killTutorials() {
    if (m_minigameTutorial) m_minigameTutorial->StopPlayback();
}

void MiniGameHandler::ActivateMinigame() {
    IMinigame* game = minigame();
    if (!game) return;
    // The game is marked active before `Activate`, so it can rely on that state there.
    game->SetActive(true);
    game->Activate();
}

// Ends the game and restores the lobby, whether the player left early or the final score was
// shown. The score is read before `EndGame`, so a game may clear it there.
void MiniGameHandler::ExitMiniGame() {
    IMinigame* game = minigame();
    if (!game) return;
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    save.SetHighScore(game->titleText(), game->GetScore());
    // Read back from the save, so the label shows the record as stored and not necessarily this
    // run's score.
    Common::SetText(m_scoreText, std::to_string(save.GetHighScore(game->titleText())));
    Common::SetText(m_lastScoreText, std::to_string(game->GetScore()));
    if (m_lastScoreText && m_lastScoreText->transform().parent())
        m_lastScoreText->transform().parent()->object().SetActive(true);
    // The member is emptied as the interface is destroyed, so the next `LoadMinigame` makes a new
    // one. A game can't count on its interface in `EndGame`, which comes after this.
    if (MinigameUI) engine::Destroy(std::exchange(MinigameUI, nullptr));
    game->EndGame();
    game->SetActive(false);
    SetShown(MainUI, true);
    SetStartButtonVisibility(true);
    SetShown(CharacterObject, true);
}

void MouthMiniGame::Describe(engine::Type<MouthMiniGame>& type) {
    type.Base<FaceController>()
        .Field("maxTime", &MouthMiniGame::maxTime)
        .Field("m_logo", &MouthMiniGame::m_logo)
        .Field("m_titleText", &MouthMiniGame::m_titleText)
        .Field("m_subText", &MouthMiniGame::m_subText)
        .Field("m_particleSystem", &MouthMiniGame::m_particleSystem)
        .Field("m_hasTutorial", &MouthMiniGame::m_hasTutorial)
        .Field("m_minigameUI", &MouthMiniGame::m_minigameUI);
}

// Prepares the clock, score and widgets but doesn't start the game: `updateFromFaceData` returns
// early until `m_active` is set.
void MouthMiniGame::Init() {
    time = maxTime;
    m_score = 0;
    // Arming carries over: a mouth still open from the last game scores once it has shut and opened again.
    if (!m_minigameUIInstance) return;
    bar = m_minigameUIInstance->GetTimer();
    hotdogpile = m_minigameUIInstance->object().GetComponentInChildren<UILerpSprite>();
    ScorePanel = m_minigameUIInstance->GetScorePanel();
}

// Runs one frame of the game. The clock advances only here, so it depends on face data arriving.
void MouthMiniGame::updateFromFaceData(const FaceData& face) {
    if (!m_active) return;
    if (time <= 0) {
        // Cleared before the score is shown, so later face data can't open the final panel again.
        m_active = false;
        return ShowScore();
    }
    // Counts openings, not the time spent open: open, open, shut, open scores 2, as the second
    // frame finds `m_shouldScore` cleared.
    if (face.isMouthOpen() && m_shouldScore) {
        m_shouldScore = false;
        ++m_score;
        if (m_particleSystem) m_particleSystem->Play();
    } else if (!face.isMouthOpen()) {
        if (m_particleSystem) m_particleSystem->Stop();
        m_shouldScore = true;
    }
    // The time is tested at the top, so an opening in the frame that uses up the clock still
    // counts, and the result appears on the next call.
    time -= engine::Time::Delta();
    if (ScorePanel) ScorePanel->SetScore(m_score);
    // The timer expects a share: 7.5 s left of 30 gives 0.25.
    if (bar) bar->value = time / maxTime;
    // May exceed 1 once the score passes `kFullPile`; `UILerpSprite` clamps it.
    if (hotdogpile) hotdogpile->value = static_cast<float>(m_score) / kFullPile;
}

// Without an interface there is no final panel, and so nothing here leads back to the lobby.
void MouthMiniGame::ShowScore() {
    if (!m_minigameUIInstance) return;
    if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
        panel->ShowScore(m_score);
    if (ScorePanel) ScorePanel->Deactivate();
}

void IsMinigame::Describe(engine::Type<IsMinigame>& type) { type.Field("SpawnedPrefab", &IsMinigame::SpawnedPrefab); }

void SetActiveMinigame::Describe(engine::Type<SetActiveMinigame>& type) {
    type.Field("Prefab", &SetActiveMinigame::Prefab).Field("Handler", &SetActiveMinigame::Handler);
}

void SetActiveMinigame::OnExecute() {
    const engine::Ref<engine::SceneObject> game = Read(Prefab);
    const engine::Ref<engine::SceneObject> lobby = Read(Handler);
    if (!game || !MinigameOn(*game)) {
        Debug::LogError("Expected a Minigame");
    } else if (const engine::Ref<MiniGameHandler> handler = lobby ? lobby->GetComponent<MiniGameHandler>() : nullptr) {
        // The game is set before `Init`, which reads its title, logo and record.
        handler->SetMinigame(*game);
        handler->Init();
    }
    // Ends as a success after an error too, so the graph goes on with the lobby unchanged.
    EndAction(true);
}

void PlayMicrogameSpecificVO::Describe(engine::Type<PlayMicrogameSpecificVO>& type) {
    type.Field("m_masterTutorial", &PlayMicrogameSpecificVO::m_masterTutorial)
        .Field("m_genericMicrogameTut", &PlayMicrogameSpecificVO::m_genericMicrogameTut)
        .Field("m_tutorialAudioSource", &PlayMicrogameSpecificVO::m_tutorialAudioSource)
        .Field("m_minigameHandler", &PlayMicrogameSpecificVO::m_minigameHandler);
}

// Plays the selected game's own introduction, if it has one, and delays the generic tutorial until
// after it. Without a game or a voice, the generic tutorial is enabled with no added delay.
void PlayMicrogameSpecificVO::OnEnable() {
    constexpr float kAfterTheVoice = 1;
    const IMinigame* game = m_minigameHandler ? m_minigameHandler->minigame() : nullptr;
    if (!game) Debug::LogError("No minigame Found");
    // The template's own line, not an interface's: none has been made yet.
    const engine::Ref<MinigameUIHandler> ui =
        game && game->miniGameUI() ? game->miniGameUI()->GetComponent<MinigameUIHandler>() : nullptr;
    const engine::Ref<engine::AudioClip> voice = ui ? ui->m_pretutorialVO : nullptr;
    if (!voice) {
        StartRoutine(EnableGenericTutorialAfter(0));
        return;
    }
    // Silences the general tutorial first, so the two voices don't overlap.
    if (m_masterTutorial) m_masterTutorial->Stop();
    if (m_tutorialAudioSource) {
        m_tutorialAudioSource->SetClip(voice);
        m_tutorialAudioSource->Play();
    }
    // One second of silence follows the voice: a clip of 3.5 s enables the generic tutorial after
    // 4.5 s.
    StartRoutine(EnableGenericTutorialAfter(voice->length() + kAfterTheVoice));
}

engine::Routine PlayMicrogameSpecificVO::EnableGenericTutorialAfter(float seconds) {
    co_await engine::Seconds(seconds);
    if (m_genericMicrogameTut) m_genericMicrogameTut->SetEnabled(true);
}

// False for an empty variable as well as for an object without a minigame component.
bool IsMinigame::OnCheck() {
    const engine::Ref<engine::SceneObject> spawned = Read(SpawnedPrefab);
    return spawned && MinigameOn(*spawned);
}

void IsMinigameAccessoryData::Describe(engine::Type<IsMinigameAccessoryData>& type) {
    type.Field("Accessory", &IsMinigameAccessoryData::Accessory);
}

bool IsMinigameAccessoryData::OnCheck() {
    const engine::Ref<AccessoryData> accessory = Read(Accessory);
    // An empty variable passes the check as well, so true doesn't prove that there is an accessory
    // to use.
    return !accessory || accessory->IsMinigame();
}

}  // namespace Selfie
