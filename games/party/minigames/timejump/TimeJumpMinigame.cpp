/*
 * Turns a wheel at a pace set by the time left and keeps the players' lives until time runs out or
 * fewer than two are alive. Init finds the scene's objects and fills the lives and the time;
 * Update then turns the wheel, checks for the end and updates the players. Taps become jumps, and
 * hits reported to OnPlayerHit take lives, which ResolveWinners compares at the end.
 */
#include "games/party/minigames/timejump/TimeJumpMinigame.h"

#include <algorithm>

#include "frameworks/pavo/app/AppLog.h"
#include "games/party/minigames/timejump/TimeJumpAI.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::TimeJump {
namespace {

constexpr float kWheelStartTurn = 270;
constexpr float kAvatarScale = 1.3f;
constexpr float kAlertShare = 0.25f;  ///< Of the time: the alert glow shows in the last quarter.
constexpr int kEighths = 8;

}  // namespace

TimeJumpMinigame::TimeJumpMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                                   int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void TimeJumpMinigame::Init() {
    // This comes first because the lives, the time and the speed below are read through params();
    // Update stops after the base step without it.
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params")) {
        m_paramObj = params->GetComponent<TimeJumpParams>();
    }
    Pavo::AppLog::Assert(static_cast<bool>(m_paramObj), "TimeJumpMinigame: the scene has no \"Params\"");
    if (const engine::Ref<engine::SceneObject> hazard2 = engine::SceneObject::Find("HazardLine2"))
        hazard2->SetActive(false);
    BaseMinigame::Init();

    m_wheel = engine::SceneObject::Find("TimeAndJumpWheel");
    if (m_wheel) m_wheel->transform().Rotate({0, kWheelStartTurn, 0});
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> spot =
            engine::SceneObject::Find("TimeAndJumpPlayerP" + std::to_string(slot + 1));
        // Slot 0 stands at "TimeAndJumpPlayerP1". A slot without a spot keeps an empty m_players
        // entry, hence the tests before each use, yet it still gets lives and counts as alive.
        if (!spot) continue;
        TimeJumpPlayer& player = spot->AddComponent<TimeJumpPlayer>();
        player.Setup(slot, *this);
        m_players[static_cast<std::size_t>(slot)] = player;
        SetupAvatar(slot, spot->transform(), engine::Vec3::One * kAvatarScale);
    }
    m_lives.fill(params().maxLives);
    m_gameTime = params().totalTimer;
    m_speedFactor = params().RotateSpeed(0);
    m_alivePlayers = kPlayers;
}

std::unique_ptr<AI::BaseAI> TimeJumpMinigame::CreateAi(int playerIndex) {
    engine::Ref<TimeJumpAIParams> aiParams;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0) {
        aiParams = ai->transform().Child(0).object().GetComponent<TimeJumpAIParams>();
    }
    // Without an "AI" object, a child under it or the component on its first child, the base class
    // decides on the bot.
    if (!aiParams) return BaseMinigame::CreateAi(playerIndex);
    return std::make_unique<TimeJumpAI>(aiParams, *this, playerIndex);
}

void TimeJumpMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    if (m_hudGame) {
        m_hudGame->EnableScores(true);
        m_hudGame->ShowControl("mcGuiHudTimer", true);
    }
    for (int slot = 0; slot < kPlayers; ++slot) SetScore(slot, params().maxLives);
}

void TimeJumpMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    HideArrows();
}

void TimeJumpMinigame::OnPlayerTap(int playerId) {
    if (playerId >= 0 && playerId < kPlayers && m_players[static_cast<std::size_t>(playerId)]) {
        m_players[static_cast<std::size_t>(playerId)]->TryJump();
    }
}

// Splits the total time into eight equal stages and returns the current stage's speed. With a
// totalTimer of 40 a stage is 5 s: 36 s left is stage 0, exactly 35 s is stage 1, and 5 s or less
// is stage 7.
float TimeJumpMinigame::WheelSpeed(const TimeJumpParams& params, float remaining) {
    const float eighth = params.totalTimer / kEighths;
    for (int i = 0; i < kEighths - 1; ++i) {
        if (remaining > static_cast<float>(kEighths - 1 - i) * eighth) return params.RotateSpeed(i);
    }
    return params.RotateSpeed(kEighths - 1);
}

void TimeJumpMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused || !m_paramObj) return;
    const float seconds = dt / 1000;
    if (started) {
        m_gameTime -= seconds;
        if (m_gameTime > 0 && m_wheel) {
            m_speedFactor = std::clamp(m_speedFactor, -1.f, 1.f);
            m_wheel->transform().Rotate({0, m_speedFactor * WheelSpeed(params(), m_gameTime) * seconds, 0});
        }
        if (m_gameTime <= 0 || m_alivePlayers < 2) {
            // Zeroing the time makes the glow and the time display below show the end, even when
            // too few players ended the game early.
            m_gameTime = 0;
            ResolveWinners();
        }
        if (m_gameTime <= params().totalTimer * kAlertShare) OnShowGlow(true);
        ShowTimeLeft(m_gameTime, params().totalTimer);
    }
    // This sits outside the started check, so players are updated while the game is not running
    // too, though not while paused.
    for (const engine::Ref<TimeJumpPlayer>& player : m_players) {
        if (player) player->GameUpdate(seconds);
    }
}

void TimeJumpMinigame::OnPlayerHit(int player) {
    if (!started || player < 0 || player >= kPlayers) return;
    int& lives = m_lives[static_cast<std::size_t>(player)];
    // A player out of lives is ignored, so each one lowers m_alivePlayers only once.
    if (lives <= 0) return;
    --lives;
    const bool dead = lives == 0;
    if (m_players[static_cast<std::size_t>(player)]) m_players[static_cast<std::size_t>(player)]->OnHit(dead);
    if (dead) {
        EnablePlayerTap(player, false);
        --m_alivePlayers;
        AddToList(eliminated, player);
    }
    SetScore(player, lives);
}

void TimeJumpMinigame::OnAIHazardTriggered(int player) {
    for (const std::unique_ptr<AI::BaseAI>& ai : aiInstances()) {
        if (ai->PlayerIndex == player) {
            // CreateAi may have left this slot to the base class; the cast then gives null for
            // another kind of bot, and the warning is dropped.
            if (auto* bot = dynamic_cast<TimeJumpAI*>(ai.get())) bot->OnAIHazardTrigger();
        }
    }
}

void TimeJumpMinigame::ResolveWinners() {
    // Ties share the win: lives of 2, 0, 2 and 1 make slots 0 and 2 winners. If all lives are 0,
    // everyone wins.
    const int most = *std::ranges::max_element(m_lives);
    for (int player = 0; player < kPlayers; ++player) {
        const int lives = m_lives[static_cast<std::size_t>(player)];
        if (lives == most) {
            winners.push_back(player);
            if (const engine::Ref<TimeJumpPlayer>& spot = m_players[static_cast<std::size_t>(player)]) {
                if (const engine::Ref<engine::Animator> animator =
                        spot->object().GetComponentInChildren<engine::Animator>()) {
                    animator->SetTrigger("win");
                }
            }
        }
        AddToList(points, lives);
    }
    SetStats(m_lives);
    OnStop();
}

void TimeJumpMinigame::OnStop() {
    // Taken before the base stop runs, so the gem timer depends on the state on entry: stopping a
    // game that is not started sets none.
    const bool wasStarted = started;
    BaseMinigame::OnStop();
    if (wasStarted) StartGemTimer(startGemTimer);
}

}  // namespace QEL::TimeJump
