#pragma once

#include <functional>

#include "games/dj/flow/TunzelAnalytics.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Dj {

/// The label of one flying score.
class ScoreFeedback final : public engine::Component {
public:
    static void Describe(engine::Type<ScoreFeedback>& type);

    void Initialize(int score);

    engine::Ref<engine::Text> m_scoreText;
};

/// The header of the gameplay screen: the time, the score and the count of fulfilled requests, the pause button, and
/// the footer with the effects. A fulfilled request's points reach the shown score when its feedback has landed.
class GameplayHUD final : public engine::Component {
public:
    static constexpr float kFeedbackWaitSeconds = 0.5f;
    static constexpr float kFeedbackFlightSeconds = 0.4f;
    static constexpr float kFeedbackShrinkSeconds = 0.1f;

    static void Describe(engine::Type<GameplayHUD>& type);

    /// Freestyle hides the requests, time and score; a replay shows only the time.
    void Initialize(GameplayTypeEnum gameplay);
    void SetHudActive(bool active);
    void SetFooterActive(bool active);
    void Hide();
    void UpdateRequestCounter(int requestCounter);
    void UpdateScore(int score);
    /// "1m 05s"; in a countdown the last ten seconds turn the label red.
    void UpdateTime(float levelTimeSeconds);
    /// The points fly from the request's slot to the total score, and then reach it.
    void SpawnRequestSuccessFeedback(const engine::SceneObject* requestUI, int scoreToAdd,
                                     std::function<void(int)> feedbackComplete);

    /// "{0}m 0{1}s" below ten seconds, else "{0}m {1}s".
    static std::string TimeText(int minutes, int seconds);

    engine::Ref<engine::SceneObject> m_requestsParent, m_footerParent, m_timeParent, m_scoreParent, m_pauseButton;
    engine::Ref<engine::Text> m_requestsCounterText, m_timeRemainingText, m_totalScoreText;
    engine::Ref<engine::SceneObject> m_scoreFeedbackParent;
    engine::Ref<engine::SceneObject> m_scoreFeedbackPrefab;  ///< Inactive, carrying a `ScoreFeedback`.

private:
    engine::Routine FlyScore(engine::Ref<engine::SceneObject> score, int points, std::function<void(int)> complete);

    int m_previousMinutes = 0, m_previousSeconds = 0;
};

}  // namespace Dj
