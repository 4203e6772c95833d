/*
 * Runs the game around the balls: players who jump, get stunned and score, bots that react to
 * warnings, the clock and the results. Balls reach the players through trigger components placed
 * on parts of each avatar, which lead to Stun, AddScore or Warn; a warning goes on through the
 * minigame to the bot of that slot. Update steps each player as a small state machine and then the
 * ball shooter. When the time is up it clears the balls, waits until all players stand and
 * resolves the winners once.
 */
#include "games/party/minigames/rollingballs/RollingBallsMinigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/TopScore.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace QEL::RollingBalls {
namespace {

constexpr float kEffectLife = 1;   // Seconds that a copied effect lasts.
constexpr float kHitAbove = 0.5f;  // The extra hit effect of a dizzy player, over its position.

std::size_t Slot(int player) { return static_cast<std::size_t>(player); }

/// At any depth below `root`.
engine::Ref<engine::SceneObject> FindBelow(const engine::Transform& root, std::string_view name) {
    const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(root, name);
    return found ? engine::Ref(found->object()) : nullptr;
}

void SetShown(const engine::Ref<engine::SceneObject>& effect, bool shown) {
    if (effect) effect->SetActive(shown);
}

/// A bot lets `pressChance` percent of the warnings pass, and tries to jump at the others.
class RollingBallsAIBehavior final : public AI::AIBehavior {
public:
    RollingBallsAIBehavior(RollingBallsMinigame& minigame, AI::BaseAI& ai)
        : AIBehavior(minigame, ai), m_game(minigame) {}

    // Looks the player up by slot when the game starts, so it need not exist when the behavior is
    // constructed. If the slot is empty, warnings are ignored.
    void Bind() { m_player = m_game.GetPlayer(m_ai.PlayerIndex); }
    bool ReadyToStart(float) override { return true; }
    // Does no work per frame: the bot acts only when a ball sets off one of its player's hazard
    // triggers.
    bool Update(float) override { return false; }
    // Each warning draws anew. With pressChance 30, a draw of 0.25 gives 25 and the warning
    // passes, while a draw of 0.6 gives 60 and the bot tries to jump.
    bool Should() const { return 100 * Pavo::Common::Random() >= m_game.AIParams().pressChance; }
    void OnAIHazardTrigger() {
        if (Should() && m_player) m_player->Jump();
    }

private:
    RollingBallsMinigame& m_game;
    engine::Ref<RollingBallsPlayer> m_player;
};

}  // namespace

class RollingBallsAI final : public AI::BaseAI {
public:
    RollingBallsAI(RollingBallsMinigame& minigame, int slot) : BaseAI(minigame, slot), m_minigame(minigame) {}
    void CreateBehaviors() override {
        auto behavior = std::make_unique<RollingBallsAIBehavior>(m_minigame, *this);
        // Taken before the move below. Ownership goes to the list, but the object keeps its
        // address, so the pointer holds as long as the list keeps the behavior.
        m_behavior = behavior.get();
        behaviors.push_back(std::move(behavior));
    }
    void OnAIHazardTrigger() {
        if (m_behavior) m_behavior->OnAIHazardTrigger();
    }

protected:
    void OnStartGame() override {
        if (m_behavior) m_behavior->Bind();
    }

private:
    RollingBallsMinigame& m_minigame;
    RollingBallsAIBehavior* m_behavior = nullptr;  ///< One of `behaviors`, which own it.
};

// The player.

void RollingBallsPlayer::Describe(engine::Type<RollingBallsPlayer>&) {}
void RollingBallsStunner::Describe(engine::Type<RollingBallsStunner>&) {}
void RollingBallsAggregatorScore::Describe(engine::Type<RollingBallsAggregatorScore>&) {}
void RollingBallsHazardTrigger::Describe(engine::Type<RollingBallsHazardTrigger>&) {}

void RollingBallsPlayer::Init(RollingBallsMinigame& minigame, engine::Transform& skin, int playerId) {
    m_minigame = minigame;
    m_skin = skin;
    m_playerId = playerId;
    // The stunner sits on the skin because that is the part a jump lifts, so it rises out of a
    // ball's way together with the skin.
    skin.object().AddComponent<RollingBallsStunner>().Init(*this);
    m_scoreTrigger = FindBelow(transform(), "AddScoreTrigger");
    if (m_scoreTrigger) {
        m_scoreTrigger->AddComponent<RollingBallsAggregatorScore>().Init(*this);
        // Off until a jump passes half its height, so a ball that rolls past a standing player
        // scores nothing.
        m_scoreTrigger->SetActive(false);
    }
    for (const char* side : {"HazardTriggerLeft", "HazardTriggerRight"}) {
        if (const auto hazard = FindBelow(transform(), side))
            hazard->AddComponent<RollingBallsHazardTrigger>().Init(*this);
    }
    m_fxHit = FindBelow(transform(), "FxHitBall");
    m_fxStun = FindBelow(transform(), "FxStun");
    m_fxJump = FindBelow(transform(), "FxJump");
    m_fxSparkles = FindBelow(transform(), "FxSparklesInPlayer");
    m_fxPlusTwo = FindBelow(transform(), "FxPlusTwo");
    // Stays hidden as a source for FlashCopy, which switches on its own copies.
    SetShown(m_fxPlusTwo, false);
}

void RollingBallsPlayer::SetAnimState(std::string_view name, bool value) const {
    if (const auto animator = m_minigame ? m_minigame->animatorOf(m_playerId) : nullptr) animator->SetBool(name, value);
}

void RollingBallsPlayer::SetAnimTrigger(std::string_view name) const {
    if (const auto animator = m_minigame ? m_minigame->animatorOf(m_playerId) : nullptr) animator->SetTrigger(name);
}

void RollingBallsPlayer::OnStart() {
    m_state = RbPlayerState::Stand;
    m_canJump = true;
    SetAnimState("isWalking", false);
}

// A bot bypasses this and calls Jump directly, so m_hold plays no part in its jumps.
void RollingBallsPlayer::OnPlayerTap() {
    // Each press tries one jump; a press that cannot jump is spent too.
    if (std::exchange(m_hold, true)) return;
    Jump();
}

void RollingBallsPlayer::Jump() {
    // Refuses a jump in the air, while landing and while dizzy. An accepted one only changes the
    // state here; JumpStep lifts the skin from the next GameUpdate on.
    if (!m_canJump || m_state != RbPlayerState::Stand) return;
    m_state = RbPlayerState::Jump;
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_ROLLINGBALLS_JUMP, 1);
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_ACTION, Global::MINIGAME_ROLLINGBALLS);
}

void RollingBallsPlayer::GameUpdate(float dt) {
    switch (m_state) {
        case RbPlayerState::Dizzy: return DizzyStep(dt);
        case RbPlayerState::Landing: return LandingStep();
        case RbPlayerState::Jump: return JumpStep(dt);
        default: return;
    }
}

// Sets the world height of the skin alone, with 0 as the standing height. The player's own object
// stays where it is, and effects are placed from that one.
void RollingBallsPlayer::SetSkinHeight(float h) {
    if (!m_skin) return;
    const engine::Vec3 at = m_skin->position();
    m_skin->SetPosition({at.x, h, at.z});
}

void RollingBallsPlayer::JumpStep(float dt) {
    const RollingBallsParams& params = m_minigame->Params();
    SetAnimState("isJumping", true);
    SetShown(m_fxJump, true);
    m_elapsedTimeInJump += dt;
    // A jump ends by time, not by height. With a jumpTime of 0.8, 0.2 s in the air gives
    // JumpHeight a share of 0.25. The test also keeps a jumpTime of 0 from being divided by.
    if (m_elapsedTimeInJump < params.jumpTime) {
        m_jumpTime = m_elapsedTimeInJump / params.jumpTime;
        m_jumpY = JumpHeight(params.jumpHeight, m_jumpTime);
        // Only the top half of a jump scores.
        if (m_scoreTrigger && m_jumpY > params.jumpHeight / 2) m_scoreTrigger->SetActive(true);
        // At exactly half the height neither test holds, and the trigger stays as it was.
        if (m_scoreTrigger && m_jumpY < params.jumpHeight / 2) m_scoreTrigger->SetActive(false);
        SetSkinHeight(std::max(m_jumpY, 0.f));
        return;
    }
    m_state = RbPlayerState::Stand;
    m_jumpTime = m_jumpY = m_elapsedTimeInJump = 0;
    SetSkinHeight(0);
    SetShown(m_scoreTrigger, false);
    SetAnimState("isJumping", false);
    SetShown(m_fxJump, false);
}

void RollingBallsPlayer::Stun() {
    // A standing player turns dizzy at once, while one in the air is brought down by the next
    // GameUpdate and turns dizzy there. A player who is already dizzy gets only an extra effect,
    // without a longer dizzy time, and a hit during the landing is ignored.
    switch (m_state) {
        case RbPlayerState::Stand: return BecomeDizzy();
        case RbPlayerState::Jump:
            m_elapsedTimeInLanding = m_jumpTime / 2;
            // The jump will not reach its normal end, which would have switched the trigger off,
            // so that happens here to stop the scoring.
            SetShown(m_scoreTrigger, false);
            m_state = RbPlayerState::Landing;
            return;
        case RbPlayerState::Dizzy: return FlashCopy(m_fxHit, transform().position() + engine::Vec3{0, kHitAbove, 0});
        default: return;
    }
}

// Lasts a single frame: the skin goes straight to the ground and the player is dizzy when this
// returns.
void RollingBallsPlayer::LandingStep() {
    SetAnimState("isJumping", false);
    SetSkinHeight(0);
    // JumpStep does not get to finish this jump, so its clock is cleared here; otherwise the next
    // jump would start part of the way through.
    m_jumpTime = m_jumpY = m_elapsedTimeInJump = m_elapsedTimeInLanding = 0;
    SetShown(m_fxHit, true);
    BecomeDizzy();
}

void RollingBallsPlayer::BecomeDizzy() {
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_ROLLINGBALLS);
    SetShown(m_fxStun, true);
    SetShown(m_fxHit, true);
    SetAnimTrigger("isHit2");
    SetAnimState("isDizzy", true);
    m_state = RbPlayerState::Dizzy;
}

void RollingBallsPlayer::DizzyStep(float dt) {
    m_elapsedTimeInStun += dt;
    const Dizziness now = DizzinessAt(m_elapsedTimeInStun, m_minigame->Params().dizzyTime);
    if (now.flagOff) SetAnimState("isDizzy", false);
    if (now.effectsOff) {
        SetShown(m_fxStun, false);
        SetShown(m_fxHit, false);
    }
    if (now.stands) {
        // Until this point Jump refuses, even if the animation flag or the effects have already
        // ended. The clock is set back here because BecomeDizzy does not reset it.
        m_state = RbPlayerState::Stand;
        m_elapsedTimeInStun = 0;
    }
}

void RollingBallsPlayer::FlashCopy(const engine::Ref<engine::SceneObject>& effect, engine::Vec3 at) const {
    if (!effect) return;
    // Plays on a copy, so that effects can overlap and the original keeps its own state. The copy
    // has to be switched on because the original may be hidden, as FxPlusTwo is.
    engine::SceneObject& copy = engine::Clone(*effect, {.position = at});
    copy.transform().SetRotation(engine::Quat::Identity);
    copy.SetActive(true);
    if (const auto particles = copy.GetComponent<engine::ParticleSystem>()) particles->Play();
    engine::Destroy(copy, kEffectLife);
}

void RollingBallsPlayer::AddScore(bool special) {
    m_minigame->SetScore(m_playerId, Score(m_minigame->Params().scoreToAdd));
    // The kind of ball picks only the effect; the points come from scoreToAdd in both cases.
    FlashCopy(special ? m_fxPlusTwo : m_fxSparkles, transform().position());
}

void RollingBallsPlayer::Warn() { m_minigame->WarnHazard(m_playerId); }

void RollingBallsPlayer::Finish() {
    SetAnimState("mg_rolling_balls_stand", true);
    SetAnimState("mg_rolling_balls", false);
}

void RollingBallsPlayer::Celebrate() { Pavo::AppLog::Log("Celebrate FX"); }

// The minigame.

RollingBallsMinigame::RollingBallsMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                           engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void RollingBallsMinigame::Init() {
    BaseMinigame::Init();
    // The parameters come first because the shooter reads its sequences from them while it is
    // being set up.
    InitParams();
    InitPlayers();
    InitBallShooter();
}

void RollingBallsMinigame::InitParams() {
    m_params =
        ParamsOrDefaults<RollingBallsParams>(engine::SceneObject::Find("Params"), "RollingBallsMinigame", "Params");
    m_aiParams = ParamsOrDefaults<RollingBallsAIParams>(engine::SceneObject::Find("AIParams"), "RollingBallsMinigame",
                                                        "AIParams");
    m_params->Load();
    m_aiParams->Load();
    // Read after Load, so that the clock starts from the loaded value.
    m_gameTime = Params().totalTime;
}

void RollingBallsMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        m_scores[Slot(slot)] = 0;
        // Slot 0 belongs to PlayerAvatarP1. A slot without an avatar or a skin stays empty, which
        // is why the loops over m_players test each entry.
        const auto spot = engine::SceneObject::Find("PlayerAvatarP" + std::to_string(slot + 1));
        const engine::Ref<engine::SceneObject> skin = spot ? spot->FindChild("Skin") : nullptr;
        if (!skin) continue;
        RollingBallsPlayer& player = spot->AddComponent<RollingBallsPlayer>();
        SetupAvatar(slot, skin->transform(), engine::Vec3::One);
        SetScore(slot, 0);
        player.Init(*this, skin->transform(), slot);
        m_players[Slot(slot)] = player;
    }
}

void RollingBallsMinigame::InitBallShooter() {
    engine::SceneObject& holder = engine::SceneObject::Create("BallShooter");
    RollingBallsBallShooter& shooter = holder.AddComponent<RollingBallsBallShooter>();
    shooter.Init(*this, std::make_unique<RollingBallFactory>(*this));
    m_ballShooter = shooter;
}

std::unique_ptr<AI::BaseAI> RollingBallsMinigame::CreateAi(int playerIndex) {
    return std::make_unique<RollingBallsAI>(*this, playerIndex);
}

void RollingBallsMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
    EnableWarnings(false);
}

void RollingBallsMinigame::OnStart() {
    BaseMinigame::OnStart();
    for (const engine::Ref<RollingBallsPlayer>& player : m_players) {
        if (player) player->OnStart();
    }
    // The edges are worked out from the camera's view at the start of play, before the first ball
    // is launched.
    if (m_ballShooter) m_ballShooter->PlaceOnEdges();
}

void RollingBallsMinigame::OnPlayerTap(int playerId) {
    // Taps count only during play, but releases are passed on at any time, so a press held past
    // the end can still be let go.
    if (!started) return;
    if (const auto player = GetPlayer(playerId)) player->OnPlayerTap();
}

void RollingBallsMinigame::OnPlayerRelease(int playerId) {
    if (const auto player = GetPlayer(playerId)) player->OnPlayerRelease();
}

void RollingBallsMinigame::WarnHazard(int playerId) {
    for (const std::unique_ptr<AI::BaseAI>& ai : aiInstances()) {
        if (ai->PlayerIndex != playerId) continue;
        // The cast holds because CreateAi makes only RollingBallsAI objects. A slot with no bot
        // falls through the loop and nothing happens.
        static_cast<RollingBallsAI&>(*ai).OnAIHazardTrigger();
        return;
    }
}

engine::Vec3 RollingBallsMinigame::GetWorldToViewportPoint(engine::Vec3 world) const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // Without a main camera the result is zero. A ball leaves only at x above 1 or below 0, so it
    // then never counts as off the screen.
    return camera ? camera->WorldToViewportPoint(world) : engine::Vec3::Zero;
}

engine::Vec3 RollingBallsMinigame::GetViewportToWorldPoint(engine::Vec3 viewport) const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? camera->ViewportToWorldPoint(viewport) : engine::Vec3::Zero;
}

void RollingBallsMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (!started) return;
    // The frame time comes in milliseconds, while players, balls and the clock count in seconds:
    // 16 becomes 0.016. The base class gets the unconverted value.
    const float s = dt / 1000;
    if (isPaused) return;
    for (const engine::Ref<RollingBallsPlayer>& player : m_players) {
        if (player) player->GameUpdate(s);
    }
    if (m_ballShooter) m_ballShooter->GameUpdate(s);
    // The frame that uses up the last of the time still returns from this branch, and the closing
    // steps begin in the next one.
    if (m_gameTime > 0) {
        m_gameTime -= s;
        ShowTimeLeft(m_gameTime, Params().totalTime);
        return;
    }
    m_gameTime = 0;
    // Repeated on each frame of the wait below, because the shooter is still being stepped above
    // and may launch another ball, which is taken back at once.
    if (m_ballShooter) m_ballShooter->Finish();
    for (const engine::Ref<RollingBallsPlayer>& player : m_players) {
        // Comes before the standing check: a new jump would put a player back in the air and hold
        // up the results.
        if (player) player->DisableJump();
    }
    // The results wait for everyone in the air or dizzy to stand again.
    for (const engine::Ref<RollingBallsPlayer>& player : m_players) {
        if (!player) continue;
        // Gives up at the first player who is not standing. The check starts over in the next
        // frame, after GameUpdate has moved that player on.
        if (!player->IsStand()) return;
        player->DisableStates();
    }
    ResolveWinners();
    OnStop();
    ShowTimeLeft(0, Params().totalTime);
}

void RollingBallsMinigame::ResolveWinners() {
    // The flag is set by the same call that tests it, so a second call cannot add the points
    // again.
    if (std::exchange(m_resolved, true)) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const auto player = GetPlayer(slot);
        // A slot without a player counts as 0, which keeps the array in step with the slot
        // numbers.
        m_scores[Slot(slot)] = player ? player->Score() : 0;
        SetScore(slot, m_scores[Slot(slot)]);
    }
    const TopScoreResult result = ResolveTopScore(m_scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        // The winners form a list, so each slot found in it plays the winning animation and the
        // other players the losing one.
        const bool won = std::ranges::find(result.winners, slot) != result.winners.end();
        const auto player = GetPlayer(slot);
        if (!player) continue;
        player->SetAnimTrigger(won ? "win" : "lose");
        if (won) player->Celebrate();
    }
    winners = result.winners;
    for (const int score : result.points) AddToList(points, score);
    SetStats(m_scores);
}

void RollingBallsMinigame::OnStop() {
    // A stop while no game is running neither changes the players' animations nor starts the gem
    // timer.
    if (!started) return;
    BaseMinigame::OnStop();
    for (const engine::Ref<RollingBallsPlayer>& player : m_players) {
        if (player) player->Finish();
    }
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::RollingBalls
