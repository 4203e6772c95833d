/*
 * Runs the race from the players' appearance to the final scores, and holds the bots' shield
 * behavior. The constructor loads the tuning, Init binds the scene's objects, and Update then
 * drives the players and the giant gem, with separate calls for waits that outlast play and for
 * play itself. Beams report arrivals to SetPlayerWhoReachedTheGoal, which lets the places decide
 * the scores and copies them to the players and the HUD. ResolveWinners is the single way to the
 * result, reached from Update when all places are given or the time is up, and it ends play
 * through OnStop.
 */
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/OneBehaviorAI.h"
#include "games/party/minigames/common/TopScore.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace QEL::Moonstruck {
namespace {

std::size_t Slot(int player) { return static_cast<std::size_t>(player); }

/// A bot raises its shield, by its chance, as each pulse is announced, and keeps it up for its shield time and at
/// least until the warning is over.
class MoonstruckAIBehavior final : public AI::AIBehavior {
public:
    MoonstruckAIBehavior(MoonstruckMinigame& minigame, AI::BaseAI& ai) : AIBehavior(minigame, ai), m_game(minigame) {}

    void OnGameStart() {
        const MoonstruckBotTuning& bot = m_game.AIParams().tuning;
        m_chanceToPush = static_cast<float>(bot.chanceToPush);
        m_player = m_game.GetPlayer(m_ai.PlayerIndex);
        if (m_player) m_player->OverwriteAiSpeed(bot.playersSpeed);
    }
    bool ReadyToStart(float) override { return m_game.Started(); }
    void OnStart() override { m_pressTime = DrawShieldTime(); }
    bool Update(float dt) override {
        // Latched, because the cue drops after a second while a longer shield time must go on
        // counting.
        if (m_game.PrepareToBeStun) m_canTap = true;
        if (m_pressTime > 0 && m_canTap) {
            // One decision for each warning: the shield goes up, or not at all.
            if (!std::exchange(m_hold, true) && m_chanceToPush >= static_cast<float>(Pavo::Common::RandomInt(0, 100)))
                m_ai.Tap();
            // The frame time comes in milliseconds and the shield time is in seconds. It runs down
            // even if the draw kept the shield down, so a refusal also holds until this warning is
            // over.
            m_pressTime -= dt / 1000;
        }
        // A drawn time of 0.4 seconds still waits for the one-second cue to drop; a time of 1.5
        // keeps the shield up about half a second beyond it.
        return m_pressTime <= 0 && !m_game.PrepareToBeStun;
    }
    void OnFinish() override {
        // The flag marks a decision made, not a raised shield, so Release can come here without a
        // Tap before it.
        if (std::exchange(m_hold, false)) m_ai.Release();
        m_pressTime = DrawShieldTime();
        m_canTap = false;
    }
    /// Whether a bot of this chance would push now: one draw.
    bool Should() const { return m_chanceToPush >= static_cast<float>(Pavo::Common::RandomInt(0, 100)); }

private:
    float DrawShieldTime() const {
        const MoonstruckBotTuning& bot = m_game.AIParams().tuning;
        return Pavo::Common::Random(bot.minShieldTime, bot.maxShieldTime);
    }

    MoonstruckMinigame& m_game;
    engine::Ref<MoonstruckPlayer> m_player;
    bool m_hold = false;
    bool m_canTap = false;
    float m_pressTime = 1;
    float m_chanceToPush = 0;
};

using MoonstruckAI = OneBehaviorAI<MoonstruckMinigame, MoonstruckAIBehavior>;

}  // namespace

MoonstruckMinigame::MoonstruckMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                       engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {
    InitializeParameters();
}

void MoonstruckMinigame::InitializeParameters() {
    m_params = ParamsOrDefaults<MoonstruckParams>(engine::SceneObject::Find("Params"), "MoonstruckMinigame", "Params");
    m_params->Load();
    m_aiParams = ParamsOrDefaults<MoonstruckAIParams>(BotParamsHolder(), "MoonstruckMinigame", "AI");
    m_aiParams->Load();
    // Equal values mean that the growth has not begun, which Appear reads as the moment for its
    // sound.
    m_timeToExpand = m_timerToExpand = 100;
    m_gameTime = Params().tuning.totalTime;
    m_places.emplace(Params().scoreToAdd, humans());
}

void MoonstruckMinigame::Init() {
    BaseMinigame::Init();
    InitializePortals();
    InitializeGems();
    InitializeMoonStone();
    InitializePlayers();
}

void MoonstruckMinigame::InitializeMoonStone() {
    const std::vector<engine::Ref<MoonstruckGiantGem>> gems = engine::FindComponents<MoonstruckGiantGem>();
    // Only the first giant gem found takes part; with none, the game runs without pulses.
    if (!gems.empty()) m_giantGem = gems.front();
    if (m_giantGem) m_giantGem->Initialize(*this);
}

void MoonstruckMinigame::InitializePortals() {
    m_teleportBeams = engine::FindComponents<MoonstruckTeleportBeam>();
    for (const engine::Ref<MoonstruckTeleportBeam>& beam : m_teleportBeams) beam->Initialize(*this);
}

void MoonstruckMinigame::InitializeGems() {
    m_gems = engine::FindComponents<MoonstruckGem>();
    for (const engine::Ref<MoonstruckGem>& gem : m_gems) gem->Initialize();
}

void MoonstruckMinigame::InitializePlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        m_scores[Slot(slot)] = 0;
        const engine::Ref<engine::SceneObject> spot =
            engine::SceneObject::Find("PlayerAvatarP" + std::to_string(slot + 1));
        // A missing spot leaves this slot's player null, which is why the loops over the players
        // test each one.
        if (!spot) continue;
        MoonstruckPlayer& player = spot->AddComponent<MoonstruckPlayer>();
        player.Initialize(*this, slot);
        m_players[Slot(slot)] = player;
        SetupAvatar(slot, spot->transform(), engine::Vec3::One);
        SetScore(slot, 0);
        // Unseen until they appear.
        spot->transform().SetLocalScale(engine::Vec3::Zero);
    }
}

std::unique_ptr<AI::BaseAI> MoonstruckMinigame::CreateAi(int playerIndex) {
    return std::make_unique<MoonstruckAI>(*this, playerIndex);
}

void MoonstruckMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(false);
}

void MoonstruckMinigame::OnStart() {
    BaseMinigame::OnStart();
    for (const engine::Ref<MoonstruckPlayer>& player : m_players) {
        if (player) player->OnStart();
    }
    // Each beam's effect stays hidden until a player comes home through it.
    for (const engine::Ref<MoonstruckTeleportBeam>& beam : m_teleportBeams) beam->FxTeleportBeamState(false);
}

void MoonstruckMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    FlagAll("walkForward", true);
}

void MoonstruckMinigame::FlagAll(std::string_view flag, bool value) {
    for (const engine::Ref<engine::Animator>& animator : playerAvatarAnimators) {
        if (animator) animator->SetBool(flag, value);
    }
}

void MoonstruckMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    if (const engine::Ref<MoonstruckPlayer> player = GetPlayer(playerId)) player->OnPlayerTap();
}

void MoonstruckMinigame::OnPlayerRelease(int playerId) {
    if (!started) return;
    if (const engine::Ref<MoonstruckPlayer> player = GetPlayer(playerId)) player->Stand();
}

void MoonstruckMinigame::Appear(float seconds) {
    // True until the clock first moves, so the sound marks the start of the growth and does not
    // repeat each frame.
    if (m_timeToExpand >= m_timerToExpand) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_TELETRASPORTAR);
    if (m_timeToExpand <= 0) return;
    for (const engine::Ref<MoonstruckPlayer>& player : m_players) {
        // The clock runs down once for each player, as each one grows.
        m_timeToExpand -= seconds;
        if (!player) continue;
        // The share of the clock already used. With four slots, a frame of 0.05 seconds takes 0.2
        // off the 100, empty slots included, so t ends that first frame at 0.002 at most.
        const float t = std::clamp(1 - m_timeToExpand / m_timerToExpand, 0.f, 1.f);
        engine::Transform& grown = player->transform();
        // Covers the fraction t of the gap that is left, not of the whole way: at t = 0.1 a scale
        // of 0.5 becomes 0.55. As t rises too, the growth starts slowly and then gathers pace.
        grown.SetLocalScale(engine::Lerp(grown.localScale(), engine::Vec3::One, t));
    }
}

void MoonstruckMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    const float s = dt / 1000;
    // Stands before the pause check, so the growth does not wait for a pause to end.
    if (!started) Appear(s);
    if (isPaused) return;
    // The waits that follow a release, a stun or a firing go on after play too, and stand still in a pause.
    for (const engine::Ref<MoonstruckPlayer>& player : m_players) {
        if (player) player->TickWaits(s);
    }
    if (m_giantGem) m_giantGem->TickFiring(s);
    if (!started) return;
    for (const engine::Ref<MoonstruckPlayer>& player : m_players) {
        if (player) player->GameUpdate(s);
    }
    if (m_giantGem) m_giantGem->GameUpdate(s);
    // The end of time is handled one frame late: with 0.01 seconds left, a frame of 0.02 takes the
    // clock below zero, and the next Update enters the other branch.
    if (m_gameTime > 0) {
        m_gameTime -= s;
        if (m_places->AllPlaced()) ResolveWinners();
    } else {
        m_gameTime = 0;
        // Releases count only while play is on, so the shields must come down before
        // ResolveWinners calls OnStop.
        for (int slot = 0; slot < kPlayers; ++slot) OnPlayerRelease(slot);
        ResolveWinners();
        // TickFiring goes on after play, so without this a pulse already announced would still go
        // off.
        if (m_giantGem) m_giantGem->Finish();
    }
    ShowTimeLeft(m_gameTime, Params().tuning.totalTime);
}

void MoonstruckMinigame::CreateTapStars() {
    if (!m_hudGame) return;
    for (int n = 1; n <= humans(); ++n)
        m_hudGame->CreateFx("FxContainerP" + std::to_string(n), "guiFxKayakWarnP" + std::to_string(n));
}

void MoonstruckMinigame::TryStunPlayers() {
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CHOQUE);
    for (const engine::Ref<MoonstruckPlayer>& player : m_players) {
        // No shield is tested here; the player's own Stun has to deal with it.
        if (player) player->Stun();
    }
}

void MoonstruckMinigame::SetPlayerWhoReachedTheGoal(MoonstruckPlayer& player) {
    std::array<float, kPlayers> depth{};
    for (int slot = 0; slot < kPlayers; ++slot) {
        // The depths are taken at the moment of arrival, as they rank the open places if this
        // arrival closes the race. An empty slot counts as depth 0.
        if (const engine::Ref<MoonstruckPlayer> walker = GetPlayer(slot))
            depth[Slot(slot)] = walker->transform().localPosition().z;
    }
    const MoonstruckPlaces::Arrival arrival = m_places->Arrive(player.GetId(), depth);
    if (arrival == MoonstruckPlaces::Arrival::Ignored) return;
    if (arrival == MoonstruckPlaces::Arrival::Closed && m_giantGem) m_giantGem->Finish();
    // An arrival that closes the race can score several slots at once, so all are compared, not
    // just the one that arrived. The player gets the difference, the HUD the new total.
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<MoonstruckPlayer> each = GetPlayer(slot);
        const int score = m_places->scores()[Slot(slot)];
        if (each && each->Score() != score) {
            each->Score(score - each->Score());
            SetScore(slot, score);
        }
    }
    if (arrival == MoonstruckPlaces::Arrival::Placed) {
        player.Finish();
        return;
    }
    // The last human's arrival placed everyone: even those that had finished stand once more.
    for (const engine::Ref<MoonstruckPlayer>& each : m_players) {
        if (each) each->Finish();
    }
}

void MoonstruckMinigame::ResolveWinners() {
    // Lets the result through once, so that points, stats and voices are not given twice.
    if (std::exchange(m_resolved, true)) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        m_scores[Slot(slot)] = m_places->scores()[Slot(slot)];
        SetScore(slot, m_scores[Slot(slot)]);
    }
    const TopScoreResult result = ResolveTopScore(m_scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        // The winners are a list, so more than one slot can celebrate.
        const bool won = std::ranges::find(result.winners, slot) != result.winners.end();
        if (const engine::Ref<engine::Animator> animator = animatorOf(slot)) animator->SetTrigger(won ? "win" : "lose");
        if (!won) continue;
        if (const engine::Ref<MoonstruckPlayer> player = GetPlayer(slot)) player->Celebrate();
        SoundDemo::PlayVO(slot, SoundDemo::EVENT_VO_WIN, Global::Shared().minigameId);
    }
    // The winners, points and stats are filled in before OnStop hands the end of play to the base
    // class.
    winners = result.winners;
    for (const int score : result.points) AddToList(points, score);
    SetStats(m_scores);
    OnStop();
}

void MoonstruckMinigame::OnStop() {
    // Tested before the base call, so a second stop neither repeats the end triggers nor restarts
    // the gem timer.
    if (!started) return;
    BaseMinigame::OnStop();
    FlagAll("walkForward", false);
    FlagAll("walkBackwards", false);
    for (const engine::Ref<engine::Animator>& animator : playerAvatarAnimators) {
        if (animator) animator->SetTrigger("mg_end");
    }
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::Moonstruck
