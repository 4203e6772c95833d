/*
 * Shows the result of a race and, separately, the live points counter. InitScorePanel fills the
 * texts and starts a chain in which one step waits for the tween of the step before: the panel
 * opens, a new record shows its logo and moves it to the corner, and last the buttons appear. Kill
 * or RaceAgain leaves through Close, which raises one of two events and destroys the panel. The
 * counter compares the saved points with the last value it saw on each update and clones an icon
 * for a difference. Both work on the data returned by Progress().
 */
#include "games/ride/race/ScoreController.h"

#include <cstdlib>
#include <utility>

#include "frameworks/common/TextLabels.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/race/TweenPlay.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kAuraTurnSeconds = 4;
constexpr float kAuraTurn = -180;
// Equal to the 4 aura pulses of 0.5 s, so the logo leaves as the pulsing ends; change these values
// together.
constexpr float kHangSeconds = 2;
constexpr float kAuraPulseScale = 0.8f;
constexpr float kAuraPulseSeconds = 0.5f;
constexpr int kAuraPulses = 4;
constexpr float kLogoShrinkSeconds = 0.45f;
// Shorter than the shrinking: the corner logo starts after 0.15 s, while the large one shrinks for
// another 0.3 s.
constexpr float kLogoMoveSeconds = 0.15f;
constexpr float kLogoTilt = -15.841f;
constexpr int kCheatPoints = 20;

Ref<TweenAnimation> TweenOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<TweenAnimation>() : nullptr;
}

/// Runs `then` when the object's tween completes, or at once when it has none.
template <class Then>
void AfterTween(Component& owner, const Ref<SceneObject>& object, Then then) {
    if (const Ref<TweenAnimation> tween = TweenOf(object)) {
        // Subscribe before restarting, so the completion cannot come before its listener.
        tween->onComplete.Add(owner, then);
        tween->Restart();
    } else {
        // With no tween nothing would report completion, and the chain would stop before the
        // buttons that close the panel.
        then();
    }
}
}  // namespace

void StartRaceModalController::Describe(Type<StartRaceModalController>& type) {
    type.Field("OnTapEvent", &StartRaceModalController::OnTapEvent)
        .Method("Continue", &StartRaceModalController::Continue);
}

void StartRaceModalController::Continue() {
    // Raised first, so listeners run while the modal still exists.
    OnTapEvent.Raise();
    Destroy(object());
}

void ScoreController::Describe(Type<ScoreController>& type) {
    type.Field("largeScoreText", &ScoreController::largeScoreText)
        .Field("highScoreText", &ScoreController::highScoreText)
        .Field("newRecordLogo", &ScoreController::newRecordLogo)
        .Field("cornerHighScoreLogo", &ScoreController::cornerHighScoreLogo)
        .Field("continueButton", &ScoreController::continueButton)
        .Field("raceAgainButton", &ScoreController::raceAgainButton)
        .Field("scorePanel", &ScoreController::scorePanel)
        .Field("blocker", &ScoreController::blocker)
        .Field("nrAura", &ScoreController::nrAura)
        .Field("nrLabel", &ScoreController::nrLabel)
        .Field("OnComplete", &ScoreController::OnComplete)
        .Field("OnCompleteButRaceAgain", &ScoreController::OnCompleteButRaceAgain)
        .Method("InitScorePanel", &ScoreController::InitScorePanel)
        .Method("Kill", &ScoreController::Kill)
        .Method("RaceAgain", &ScoreController::RaceAgain);
}

void ScoreController::InitScorePanel(int score) {
    currentScore = score;
    highScore = Progress().highscore;
    Common::SetText(largeScoreText, std::to_string(currentScore));
    // Only a higher score counts: 40 against 40 is no record. With 50 against 40 both labels read
    // 50; with 30 against 40 they read 30 and 40.
    const bool isNewRecord = highScore < currentScore;
    Common::SetText(highScoreText, std::to_string(isNewRecord ? currentScore : highScore));
    PlayTween(blocker);
    // The flag is captured by value because this call has usually returned when the tween
    // completes.
    AfterTween(*this, scorePanel, [this, isNewRecord] { ShowResult(isNewRecord); });
}

void ScoreController::ShowResult(bool isNewRecord) {
    if (isNewRecord) {
        NewHighScore();
    } else {
        Completed();
    }
}

void ScoreController::NewHighScore() {
    AfterTween(*this, newRecordLogo, [this] { StartRoutine(HangNewRecord()); });
    RestartTween(nrAura);
    if (nrAura) Tween::Rotate(nrAura->transform(), {0, 0, kAuraTurn}, kAuraTurnSeconds);
    RestartTween(nrLabel);
    highScore = currentScore;
    // Stored while the logo is still animating, so the record does not depend on the animation
    // reaching its end.
    Progress().highscore = currentScore;
    SaveProgress();
}

Routine ScoreController::HangNewRecord() {
    if (nrAura) {
        Tween::Scale(nrAura->transform(), kAuraPulseScale, kAuraPulseSeconds).SetLoops(kAuraPulses, LoopType::Yoyo);
    }
    // The pulses above run during this wait; nothing else holds the logo in the middle.
    co_await Seconds(kHangSeconds);
    MoveLargeLogo();
}

void ScoreController::MoveLargeLogo() {
    // The move needs both logos. If one is absent, go straight to the buttons, or the panel would
    // offer no way out.
    if (!newRecordLogo || !cornerHighScoreLogo) {
        Completed();
        return;
    }
    Transform& logo = newRecordLogo->transform();
    Tween::Scale(logo, 0.f, kLogoShrinkSeconds);
    // The end of the move, not of the shrinking, triggers the corner logo, and that logo's tween
    // in turn brings the buttons.
    Tween::Move(logo, cornerHighScoreLogo->transform().position(), kLogoMoveSeconds)
        .OnComplete({*this, [this] { AfterTween(*this, cornerHighScoreLogo, [this] { Completed(); }); }});
    Tween::Rotate(logo, {0, 0, kLogoTilt}, kLogoMoveSeconds);
}

// Last step with or without a record.
void ScoreController::Completed() {
    for (const Ref<SceneObject>& button : {continueButton, raceAgainButton}) {
        if (button) button->SetActive(true);
        RestartTween(button);
    }
}

void ScoreController::Kill() {
    if (closing) return;
    // Objects are reset at once, while the panel is still sliding out. RaceAgain makes no such
    // call.
    Resetable::ResetAll();
    Close(OnComplete);
}

void ScoreController::RaceAgain() {
    if (!closing) Close(OnCompleteButRaceAgain);
}

// The panel answers once: the buttons stay live while it slides out.
void ScoreController::Close(const Event<>& then) {
    closing = true;
    for (const Ref<SceneObject>& part : {continueButton, raceAgainButton, blocker}) PlayTweenBackwards(part);
    // With a tween, this runs long after Close has returned, so `then` must outlive the call. It
    // does because both callers pass an event that is a member of this object; a temporary would
    // be gone by then. Raise comes before Destroy for the same reason, as the event goes with the
    // panel.
    const auto finish = [this, &then] {
        then.Raise();
        Destroy(object());
    };
    if (const Ref<TweenAnimation> panel = TweenOf(scorePanel)) {
        panel->onRewind.Add(*this, finish);
        panel->PlayBackwards();
    } else {
        finish();
    }
}

void ScoreTestImplementation::Describe(Type<ScoreTestImplementation>& type) {
    type.Field("scoreGO", &ScoreTestImplementation::scoreGO).Field("score", &ScoreTestImplementation::score);
}

void ScoreTestImplementation::OnEnable() {
    // The null test comes first, so an enable without a panel does not use up the single run.
    if (!scoreGO || std::exchange(wasEnabled, true)) return;
    ScoreController& panel = Clone(*scoreGO, Placement{{}, Vec3{}, Quat::Identity});
    panel.transform().SetParent(transform(), Keep::Local);
    // This is the full path: a test score above the stored high score is saved as the new one.
    panel.InitScorePanel(score);
}

void PointCounterController::Describe(Type<PointCounterController>& type) {
    type.Field("pointText", &PointCounterController::pointText)
        .Field("changedPointsIconTemplate", &PointCounterController::changedPointsIconTemplate)
        .Method("AddPoints", &PointCounterController::AddPoints)
        .Method("SubtractPoints", &PointCounterController::SubtractPoints)
        .Method("AddCheatPoints", &PointCounterController::AddCheatPoints);
}

void PointCounterController::OnEnable() {
    // Taken anew on every enable, so points that changed while the counter was off produce no
    // icon.
    if (GameManager::Instance()) lastSavedPoints = Progress().points;
}

void PointCounterController::OnUpdate() {
    if (!GameManager::Instance()) return;
    const int points = Progress().points;
    Common::SetText(pointText, std::to_string(points));
    // Only the net change between two updates counts: from 20 to 45 gives one "+25", and a gain
    // and loss that cancel out give nothing. At most one of these two tests holds.
    if (points < lastSavedPoints) SubtractPoints(lastSavedPoints - points);
    if (points > lastSavedPoints) AddPoints(points - lastSavedPoints);
    lastSavedPoints = points;
}

void PointCounterController::AddIcon(const std::string& text) {
    if (!changedPointsIconTemplate) return;
    SceneObject& icon = Clone(*changedPointsIconTemplate, transform());
    if (const Ref<ChangedPointsIconController> label = icon.GetComponent<ChangedPointsIconController>()) {
        label->SetAmount(text);
    }
}

// Shows an icon only; the saved points stay as they are. The same goes for AddPoints.
void PointCounterController::SubtractPoints(int diff) { AddIcon("-" + std::to_string(diff)); }

// The sign is fixed, so abs keeps a negative argument from reading "+-5".
void PointCounterController::AddPoints(int diff) { AddIcon("+" + std::to_string(std::abs(diff))); }

void PointCounterController::AddCheatPoints() {
    // No icon is made here: a running counter finds the 20 extra points on its next update and
    // shows "+20".
    Progress().AddPoints(kCheatPoints);
    SaveProgress();
}

void ChangedPointsIconController::Describe(Type<ChangedPointsIconController>& type) {
    type.Field("textLabel", &ChangedPointsIconController::textLabel)
        .Method("SetAmount", &ChangedPointsIconController::SetAmount)
        .Method("KillMe", &ChangedPointsIconController::KillMe);
}

void ChangedPointsIconController::SetAmount(const std::string& text) { Common::SetText(textLabel, text); }

// Nothing in this class removes the icon by itself; it stays until this is called, directly or by
// its registered name.
void ChangedPointsIconController::KillMe() { Destroy(object()); }

}  // namespace QBTrundleLine
