#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"

#include <algorithm>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "platform/core/Bounds.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr float kEndWait = 0.5f;  // From the first arrival to the stop.
constexpr int kMostPieces = 200;  // Random pieces a lane: a race of a minute runs through a dozen or so.

/// A bot's one behaviour: it is done at once, for its runner makes the bot's decisions in front of each hazard.
class ObstacleCourseBehavior final : public AI::AIBehavior {
public:
    using AIBehavior::AIBehavior;

    bool ReadyToStart(float) override { return true; }
    bool Update(float) override { return true; }
};

/// A bot never taps: it stops and runs on through its runner (`ObstacleCoursePlayer::AICheck`).
class ObstacleCourseAI final : public AI::BaseAI {
public:
    ObstacleCourseAI(ObstacleCourseMinigame& minigame, int slot) : BaseAI(minigame, slot) {}
    void CreateBehaviors() override { behaviors.push_back(std::make_unique<ObstacleCourseBehavior>(Minigame, *this)); }
};

}  // namespace

ObstacleCourseMinigame::ObstacleCourseMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                               engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void ObstacleCourseMinigame::Init() {
    m_paramObj =
        ParamsOrDefaults<ObstacleCourseParams>(engine::SceneObject::Find("Params"), "ObstacleCourse", "Params");
    CreatePath();
    BaseMinigame::Init();
    InitPlayers();
}

void ObstacleCourseMinigame::CreatePath() {
    m_pathOrder.clear();
    const int pieces =
        engine::Bounded(params().totalSegmentsPerPath, 0, kMostPieces, "ObstacleCourseParams", "totalSegmentsPerPath");
    for (int k = 0; k < pieces; ++k) m_pathOrder.push_back(GetRandomObstacle());
}

std::string ObstacleCourseMinigame::GetRandomObstacle() const {
    return std::string(PieceFor(params().chances(), Pavo::Common::Random()));
}

std::string ObstacleCourseMinigame::GetPathSegment(int index) const {
    return index >= 0 && index < static_cast<int>(m_pathOrder.size()) ? m_pathOrder[static_cast<std::size_t>(index)]
                                                                      : "Track_0";
}

void ObstacleCourseMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> runner = engine::SceneObject::Find("RunnerP" + std::to_string(slot + 1));
        if (!runner) continue;
        const bool isBot = std::ranges::any_of(aiInstances(), [&](const auto& ai) { return ai->PlayerIndex == slot; });
        if (const engine::Ref<engine::Transform> pivot = Pavo::Common::FindChild(runner->transform(), "Pivot"))
            SetupAvatar(slot, *pivot, engine::Vec3::One);
        ObstacleCoursePlayer& player = runner->AddComponent<ObstacleCoursePlayer>();
        player.Init(slot, isBot, *this);
        m_players[static_cast<std::size_t>(slot)] = player;
    }
}

std::unique_ptr<AI::BaseAI> ObstacleCourseMinigame::CreateAi(int playerIndex) {
    return std::make_unique<ObstacleCourseAI>(*this, playerIndex);
}

void ObstacleCourseMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    if (!m_hudGame) return;
    for (int slot = 0; slot < kPlayers; ++slot) m_hudGame->SetPlayerGoalDistance(slot, 0);
    ShowMinimap(false);
}

void ObstacleCourseMinigame::ShowMinimap(bool show) {
    if (m_hudGame) m_hudGame->ObstacleShowMinimap(show);
}

void ObstacleCourseMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    ShowMinimap(true);
    // A button held through the countdown stops the runner only at its next press.
    for (const engine::Ref<ObstacleCoursePlayer>& player : m_players) {
        if (player) player->Pause(false);
    }
    // A lane whose end piece could not be made has no goal. With none on any lane nobody could ever arrive, and the
    // race has no time limit: it is over at once, a draw of runners with nothing left to run.
    const bool goalAhead = std::ranges::any_of(m_players, [](const engine::Ref<ObstacleCoursePlayer>& player) {
        return player && player->path() && player->path()->HasGoal();
    });
    if (goalAhead) return;
    Pavo::AppLog::Error("ObstacleCourseMinigame: no lane has a goal; the race ends at once");
    SaveScores();
}

engine::Ref<ObstacleCoursePlayer> ObstacleCourseMinigame::GetPlayer(int id) const {
    return id >= 0 && id < kPlayers ? m_players[static_cast<std::size_t>(id)] : nullptr;
}

void ObstacleCourseMinigame::OnPlayerTap(int playerId) {
    if (const engine::Ref<ObstacleCoursePlayer> player = GetPlayer(playerId)) player->Pause(true);
}

void ObstacleCourseMinigame::OnPlayerRelease(int playerId) {
    if (const engine::Ref<ObstacleCoursePlayer> player = GetPlayer(playerId)) player->Pause(false);
}

void ObstacleCourseMinigame::SetPaused(bool pause) {
    if (pause == isPaused) return;
    BaseMinigame::SetPaused(pause);
    // A runner dropping into a gap would fall on through the pause: its body stands, and goes on as it was.
    if (!pause) {
        m_bodyPause.Release();
        for (const engine::Ref<engine::Rigidbody>& body : m_heldGravity) {
            if (body) body->useGravity = true;
        }
        m_heldGravity.clear();
        return;
    }
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    for (const engine::Ref<ObstacleCoursePlayer>& player : m_players) {
        const engine::Ref<engine::Rigidbody> body = player ? player->body() : nullptr;
        if (!body) continue;
        bodies.push_back(body);
        if (body->useGravity) m_heldGravity.push_back(body);
        body->useGravity = false;
    }
    m_bodyPause.Hold(bodies);
}

void ObstacleCourseMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    if (m_endTimer > 0) {
        m_endTimer -= dt / 1000;
        if (m_endTimer <= 0) OnStop();
    }
    if (!started || m_gameFinished) return;
    for (const engine::Ref<ObstacleCoursePlayer>& player : m_players) {
        if (player) player->GameUpdate(dt);
    }
    if (!m_hudGame) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<ObstacleCoursePlayer> player = GetPlayer(slot);
        if (!player) continue;
        if (player->IsFinished()) break;
        const float total = player->TotalDistance();
        m_hudGame->SetPlayerGoalDistance(slot, total > 0 ? (total - player->Distance()) / total : 0);
    }
}

void ObstacleCourseMinigame::SaveScores() {
    if (m_endTimer > 0) return;
    std::vector<RunnerStanding> standings;
    for (const engine::Ref<ObstacleCoursePlayer>& player : m_players) {
        const engine::Ref<ObstacleCoursePath> path = player ? player->path() : nullptr;
        standings.push_back({.finished = player && player->IsFinished(),
                             .distanceLeft = path ? path->Distance() : 0,
                             .totalDistance = player ? player->TotalDistance() : 0});
    }
    const CourseResult result = ScoreCourse(standings);
    for (const int slot : result.winners) winners.push_back(slot);
    for (const int value : result.points) AddToList(points, value);
    for (const engine::Ref<ObstacleCoursePlayer>& player : m_players) {
        if (player) player->SetFinished(false);
    }
    SetStats(result.stats);
    m_endTimer = kEndWait;
}

void ObstacleCourseMinigame::OnStop() {
    if (std::exchange(m_gameFinished, true)) return;
    BaseMinigame::OnStop();
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::ObstacleCourse
