#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/common/BodyPause.h"
#include "games/party/minigames/obstacle/ObstacleCourseParams.h"
#include "games/party/minigames/obstacle/ObstacleCoursePlayer.h"

namespace QEL::ObstacleCourse {

/// Four runners, each on a lane of its own, run by themselves over the same random chain of track pieces; a player
/// holds the button to stop, and lets go to run on. Doors, gaps and spikes open and close on a rhythm, and meeting
/// one while it blocks costs time and ground. The first at the goal wins; everybody scores the ground covered. The
/// screen is split: "Main Camera" shows the left half and "Secondary Camera" the right.
class ObstacleCourseMinigame final : public BaseMinigame {
public:
    ObstacleCourseMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                           int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStop() override;
    void SetPaused(bool pause) override;

    /// The first arrival ends the race: the result, then the stop half a second later.
    void SaveScores();
    engine::Ref<ObstacleCoursePlayer> GetPlayer(int id) const;
    std::string GetPathSegment(int index) const;
    const ObstacleCourseParams& params() const { return *m_paramObj; }
    engine::Ref<ObstacleCourseParams> paramObj() const { return m_paramObj; }
    const std::vector<std::string>& pathOrder() const { return m_pathOrder; }
    bool gameFinished() const { return m_gameFinished; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void CreatePath();
    std::string GetRandomObstacle() const;
    void InitPlayers();
    void ShowMinimap(bool show);

    engine::Ref<ObstacleCourseParams> m_paramObj;
    engine::Ref<ObstacleCourseAIParams> m_aiParamObj;
    std::array<engine::Ref<ObstacleCoursePlayer>, kPlayers> m_players;
    std::vector<std::string> m_pathOrder;
    float m_endTimer = 0;
    bool m_gameFinished = false;
    BodyPause m_bodyPause;
    std::vector<engine::Ref<engine::Rigidbody>> m_heldGravity;  ///< Falling when the pause came.
};

}  // namespace QEL::ObstacleCourse
