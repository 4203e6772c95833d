/*
 * Shows the score, the request count and the time during a game, and flies the points of a
 * fulfilled request to the total. `Initialize` hides what the mode does not use, and the update
 * methods write the texts. The flight is a routine that hands the points to a callback at its end,
 * so the caller can hold back the total until the label has arrived.
 */
#include "games/dj/hud/GameplayHUD.h"

#include <cmath>

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Dj {
namespace {

constexpr int kCountdownSeconds = 10;
constexpr engine::Color kCountdownColor{1, 0, 0, 1};
constexpr engine::Vec3 kCountdownPunch{1.1f, 1.1f, 0};
constexpr float kCountdownPunchSeconds = 0.1f;
constexpr engine::Swing kCountdownSwing{100, 1};  // 10 swings in its tenth of a second

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ScoreFeedback::Describe(engine::Type<ScoreFeedback>& type) {
    type.Field("m_scoreText", &ScoreFeedback::m_scoreText);
}

void ScoreFeedback::Initialize(int score) { Common::SetText(m_scoreText, std::to_string(score)); }

void GameplayHUD::Describe(engine::Type<GameplayHUD>& type) {
    type.Field("m_requestsParent", &GameplayHUD::m_requestsParent)
        .Field("m_footerParent", &GameplayHUD::m_footerParent)
        .Field("m_timeParent", &GameplayHUD::m_timeParent)
        .Field("m_scoreParent", &GameplayHUD::m_scoreParent)
        .Field("m_requestsCounterText", &GameplayHUD::m_requestsCounterText)
        .Field("m_timeRemainingText", &GameplayHUD::m_timeRemainingText)
        .Field("m_totalScoreText", &GameplayHUD::m_totalScoreText)
        .Field("m_pauseButton", &GameplayHUD::m_pauseButton)
        .Field("m_scoreFeedbackParent", &GameplayHUD::m_scoreFeedbackParent)
        .Field("m_scoreFeedbackPrefab", &GameplayHUD::m_scoreFeedbackPrefab)
        .Method("SetHudActive", &GameplayHUD::SetHudActive)
        .Method("SetFooterActive", &GameplayHUD::SetFooterActive);
}

// Story and Endless change nothing here and keep what the scene has switched on.
void GameplayHUD::Initialize(GameplayTypeEnum gameplay) {
    if (gameplay == GameplayTypeEnum::Playback) {
        SetHudActive(false);
        SetFooterActive(false);
        // Must follow `SetHudActive`, which has just hidden the clock along with the requests and
        // the score; a replay keeps only the clock of the three.
        SetShown(m_timeParent, true);
    } else if (gameplay == GameplayTypeEnum::Freestyle) {
        // The footer is not part of this group, so it stays in Freestyle.
        SetHudActive(false);
    }
}

void GameplayHUD::SetHudActive(bool active) {
    SetShown(m_requestsParent, active);
    SetShown(m_timeParent, active);
    SetShown(m_scoreParent, active);
}

void GameplayHUD::SetFooterActive(bool active) { SetShown(m_footerParent, active); }

void GameplayHUD::Hide() {
    SetHudActive(false);
    // The pause button is outside the group that `SetHudActive` switches, so it is hidden
    // separately.
    SetShown(m_pauseButton, false);
}

void GameplayHUD::UpdateRequestCounter(int requestCounter) {
    Common::SetText(m_requestsCounterText, std::to_string(requestCounter));
}

void GameplayHUD::UpdateScore(int score) { Common::SetText(m_totalScoreText, std::to_string(score)); }

std::string GameplayHUD::TimeText(int minutes, int seconds) {
    // Only the seconds are padded: 1 and 5 give "1m 05s", 1 and 15 give "1m 15s".
    return seconds < 10 ? fmt::format("{}m 0{}s", minutes, seconds) : fmt::format("{}m {}s", minutes, seconds);
}

void GameplayHUD::UpdateTime(float levelTimeSeconds) {
    // Both parts round down: 125.7 gives 2 minutes, then 5.7 seconds over, shown as "2m 05s". The
    // last fraction of a second already reads "0m 00s".
    const int minutes = static_cast<int>(std::floor(levelTimeSeconds / 60));
    const int seconds = static_cast<int>(std::floor(levelTimeSeconds - 60.0f * static_cast<float>(minutes)));
    // Further calls within the same second stop here, so the text is not rewritten and the punch
    // below is not started again.
    if (minutes == m_previousMinutes && seconds == m_previousSeconds) return;
    if (m_timeRemainingText) {
        m_timeRemainingText->text = TimeText(minutes, seconds);
        // Only a falling clock sets this off: going from 11 to 10 seconds colours and punches the
        // text, while going from 3 to 4 does not.
        if (minutes == 0 && seconds <= kCountdownSeconds && seconds < m_previousSeconds) {
            m_timeRemainingText->color = kCountdownColor;
            engine::Tween::PunchScale(m_timeRemainingText->transform(), kCountdownPunch, kCountdownPunchSeconds,
                                      kCountdownSwing);
        }
    }
    // Stored after the comparison above, which needs the second shown before, and stored even when
    // there is no text to write.
    m_previousMinutes = minutes;
    m_previousSeconds = seconds;
}

void GameplayHUD::SpawnRequestSuccessFeedback(const engine::SceneObject* requestUI, int scoreToAdd,
                                              std::function<void(int)> feedbackComplete) {
    engine::Ref<engine::SceneObject> score;
    if (m_scoreFeedbackPrefab && m_scoreFeedbackParent) {
        engine::SceneObject& made = engine::Clone(*m_scoreFeedbackPrefab, m_scoreFeedbackParent->transform());
        made.SetActive(true);
        // The slot and the label may have different parents, so the slot's world position is
        // converted to the feedback parent's space. Without a slot the label stays where the clone
        // was placed.
        if (const engine::Ref<engine::RectTransform> box = made.GetComponent<engine::RectTransform>(); box && requestUI)
            box->SetAnchoredPosition(
                m_scoreFeedbackParent->transform().InverseTransformPoint(requestUI->transform().position()).xy());
        if (const engine::Ref<ScoreFeedback> label = made.GetComponent<ScoreFeedback>()) label->Initialize(scoreToAdd);
        score = made;
    }
    // Started even when no label could be made: the routine then only waits, and the points still
    // reach the callback after the same delay.
    StartRoutine(FlyScore(score, scoreToAdd, std::move(feedbackComplete)));
}

// Waits, flies, shrinks, then reports. The tweens run alongside the routine, so each is followed
// by a wait of its own length. The parameters are taken by value because the routine outlives the
// call that started it.
engine::Routine GameplayHUD::FlyScore(engine::Ref<engine::SceneObject> score, int points,
                                      std::function<void(int)> complete) {
    co_await engine::Seconds(kFeedbackWaitSeconds);
    // The references are tested again after each wait, as the objects may have gone in the
    // meantime.
    if (score && m_totalScoreText && m_scoreFeedbackParent) {
        // Worked out after the first wait, so the flight aims at where the total stands when it
        // sets off.
        const engine::Vec2 target =
            m_scoreFeedbackParent->transform().InverseTransformPoint(m_totalScoreText->transform().position()).xy();
        if (const engine::Ref<engine::RectTransform> box = score->GetComponent<engine::RectTransform>())
            engine::Tween::AnchoredMove(*box, target, kFeedbackFlightSeconds).SetEase(engine::Ease::OutQuad);
    }
    co_await engine::Seconds(kFeedbackFlightSeconds);
    if (score) engine::Tween::Scale(score->transform(), 0.0f, kFeedbackShrinkSeconds);
    co_await engine::Seconds(kFeedbackShrinkSeconds);
    // Comes after the shrink's full time, so the label is not removed in the middle of its tween.
    if (score) engine::Destroy(*score);
    // Outside the label's tests, so a label that is already gone does not lose the points.
    if (complete) complete(points);
}

}  // namespace Dj
