#include "games/dj/hud/GameplayHUD.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/scene/SceneObject.h"

namespace Dj {
namespace {

constexpr int kCountdownSeconds = 10;
constexpr engine::Color kCountdownColor{1, 0, 0, 1};

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GameplayHUD::Describe(engine::Type<GameplayHUD>& type) {
    type.Field("m_requestsParent", &GameplayHUD::m_requestsParent)
        .Field("m_footerParent", &GameplayHUD::m_footerParent)
        .Field("m_timeParent", &GameplayHUD::m_timeParent)
        .Field("m_scoreParent", &GameplayHUD::m_scoreParent)
        .Field("m_requestsCounterText", &GameplayHUD::m_requestsCounterText)
        .Field("m_timeRemainingText", &GameplayHUD::m_timeRemainingText)
        .Field("m_totalScoreText", &GameplayHUD::m_totalScoreText)
        .Field("m_pauseButton", &GameplayHUD::m_pauseButton)
        .Method("SetHudActive", &GameplayHUD::SetHudActive)
        .Method("SetFooterActive", &GameplayHUD::SetFooterActive);
}

void GameplayHUD::Initialize(GameplayTypeEnum gameplay) {
    if (gameplay == GameplayTypeEnum::Playback) {
        SetHudActive(false);
        SetFooterActive(false);
        SetShown(m_timeParent, true);
    } else if (gameplay == GameplayTypeEnum::Freestyle) {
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
    SetShown(m_pauseButton, false);
}

void GameplayHUD::UpdateRequestCounter(int requestCounter) {
    if (m_requestsCounterText) m_requestsCounterText->text = std::to_string(requestCounter);
}

void GameplayHUD::UpdateScore(int score) {
    if (m_totalScoreText) m_totalScoreText->text = std::to_string(score);
}

std::string GameplayHUD::TimeText(int minutes, int seconds) {
    return seconds < 10 ? fmt::format("{}m 0{}s", minutes, seconds) : fmt::format("{}m {}s", minutes, seconds);
}

void GameplayHUD::UpdateTime(float levelTimeSeconds) {
    const int minutes = static_cast<int>(std::floor(levelTimeSeconds / 60));
    const int seconds = static_cast<int>(std::floor(levelTimeSeconds - 60.0f * static_cast<float>(minutes)));
    if (minutes == m_previousMinutes && seconds == m_previousSeconds) return;
    if (m_timeRemainingText) {
        m_timeRemainingText->text = TimeText(minutes, seconds);
        if (minutes == 0 && seconds <= kCountdownSeconds && seconds < m_previousSeconds)
            m_timeRemainingText->color = kCountdownColor;
    }
    m_previousMinutes = minutes;
    m_previousSeconds = seconds;
}

void GameplayHUD::SpawnRequestSuccessFeedback(int scoreToAdd, std::function<void(int)> feedbackComplete) {
    StartRoutine(FlyScore(scoreToAdd, std::move(feedbackComplete)));
}

engine::Routine GameplayHUD::FlyScore(int points, std::function<void(int)> complete) {
    co_await engine::Seconds(kFeedbackWaitSeconds + kFeedbackFlightSeconds + kFeedbackShrinkSeconds);
    if (complete) complete(points);
}

}  // namespace Dj
