/*
 * Runs a contest in which a tap starts a player's pump, a release or a burst ends the hold, and a
 * used balloon costs a life. Input enters through the minigame, goes to the player's component and
 * on to its BalloonPump, which keeps the score; the outcome comes back as a return value, and
 * OnBalloonRelease does the counting and the HUD. Bots send their taps and releases through their
 * AI object. Frames arrive in milliseconds and are divided by 1000 for the pump and the clocks.
 */
#include "games/party/minigames/balloon/BalloonExplosionMinigame.h"

#include <numbers>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/MinigameHud.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Balloon {
namespace {

constexpr float kMachineTurn = 120;  // Degrees to the next station.

// The scene may lack an avatar or a remote, so a null animator is skipped here and callers need no
// check.
void Flag(engine::Ref<engine::Animator> animator, std::string_view flag, bool value) {
    if (animator) animator->SetBool(flag, value);
}

void Fire(engine::Ref<engine::Animator> animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

/// A bot pumps each balloon for a time drawn for it, after a wait.
class BalloonExplosionBehavior final : public AI::AIBehavior {
public:
    BalloonExplosionBehavior(BalloonExplosionMinigame& minigame, AI::BaseAI& ai, const BalloonBotTuning& bot)
        : AIBehavior(minigame, ai), m_game(minigame), m_bot(bot) {}

    // Holds off until the next balloon is there and empty; a slot without a player component never
    // gets ready.
    bool ReadyToStart(float) override {
        const engine::Ref<BalloonExplosionPlayer> player = m_game.Player(m_ai.PlayerIndex);
        return player && !player->pump().Waiting() && player->pump().TimeHolding() == 0;
    }
    void OnStart() override {
        // The hold and the wait before it are drawn afresh for each turn; the wait is 2 to 3 s
        // with the defaults.
        m_pressTime = BalloonBotHoldTime(m_bot, m_game.params().tuning, [] { return Pavo::Common::Random(); });
        m_waitForPress = Pavo::Common::Random(m_bot.randomWaitMin, m_bot.randomWaitMax);
        m_hold = false;
    }
    bool Update(float dt) override {
        const float s = dt / 1000;
        // The frame that uses up the wait returns too, so the press comes one frame later at the
        // earliest.
        if (m_waitForPress > 0) {
            m_waitForPress -= s;
            return false;
        }
        // The exchange sends the tap once per hold; the frames after it just count the time down.
        if (!std::exchange(m_hold, true)) m_ai.Tap();
        m_pressTime -= s;
        return m_pressTime <= 0;
    }
    // For a bot that means to burst this release comes late: with the defaults the pump bursts at
    // 3 s, the bot lets go at 3.2 s, and the pump, waiting by then, ignores it.
    void OnFinish() override {
        m_pressTime = 0;
        m_hold = false;
        m_ai.Release();
    }

private:
    BalloonExplosionMinigame& m_game;
    const BalloonBotTuning& m_bot;
    float m_pressTime = 0;
    float m_waitForPress = 0;
    bool m_hold = false;
};

class BalloonExplosionAI final : public AI::BaseAI {
public:
    BalloonExplosionAI(engine::Ref<BalloonExplosionAIParams> params, BalloonExplosionMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_game(minigame), m_params(params) {}
    // The behavior refers to the tuning inside the component and makes no copy, so the component
    // must live as long as the AI runs.
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<BalloonExplosionBehavior>(m_game, *this, m_params->tuning));
    }

private:
    BalloonExplosionMinigame& m_game;
    engine::Ref<BalloonExplosionAIParams> m_params;
};

}  // namespace

void BalloonExplosionPlayer::Describe(engine::Type<BalloonExplosionPlayer>&) {}

// Binds the component to its slot and finds its objects. The minigame and the pump have to be set
// before ShowShape, which reads both. A missing balloon or machine stays null, and the later steps
// check for it.
void BalloonExplosionPlayer::Setup(int playerId, BalloonExplosionMinigame& minigame) {
    m_playerId = playerId;
    m_minigame = minigame;
    // The pump keeps a reference to this tuning, so the parameters must outlive it.
    m_pump = std::make_unique<BalloonPump>(minigame.params().tuning);
    m_balloon = object().FindChild("BalloonContainer");
    m_machine = engine::SceneObject::Find("MachineP" + std::to_string(playerId + 1));
    if (m_machine) {
        const engine::Transform& machine = m_machine->transform();
        for (int k = 0; k < kStations && k < machine.ChildCount(); ++k) {
            // Without a child of its own this one has no station; the entry stays empty and
            // Station returns null for it.
            if (machine.Child(k).ChildCount() == 0) continue;
            engine::Transform& station = machine.Child(k).Child(0);
            m_machines[static_cast<std::size_t>(k)] = station;
            m_machinesRotations[static_cast<std::size_t>(k)] = station.rotation();
        }
    }
    const engine::Ref<engine::SceneObject> self = object();
    m_celebrateFx = EffectUnder(self, "FxJump");
    m_hitFx = EffectUnder(self, "FxBalloonExplode");
    m_pumpOverFx = EffectUnder(self, "FxGemGet");
    m_warnFx = EffectUnder(self, "FxBalloonWarn");
    m_warn2Fx = EffectUnder(self, "FxBalloonWarn2");
    ShowShape();
}

const BalloonExplosionParams& BalloonExplosionPlayer::params() const { return m_minigame->params(); }

// The index can pass the last station when maxLives is above three: with 5 balloons the fourth has
// index 3, which gives null.
engine::Ref<engine::Transform> BalloonExplosionPlayer::Station() const {
    return m_currentBalloonIndex >= 0 && m_currentBalloonIndex < kStations
               ? m_machines[static_cast<std::size_t>(m_currentBalloonIndex)]
               : nullptr;
}

void BalloonExplosionPlayer::OnPlayerTap() {
    // Read before Press, which sets the hold: a tap during a hold is accepted but brings no second
    // pump sound.
    const bool wasHolding = m_pump->Holding();
    if (!m_pump->Press()) return;
    if (!wasHolding) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_BALLOON_PUMP);
    for (const engine::Ref<engine::Animator>& animator :
         {m_minigame->animatorOf(m_playerId), m_minigame->remoteOf(m_playerId)}) {
        Flag(animator, "isHolding", true);
        Fire(animator, "mg_activate");
    }
    SetMachineFx();
}

void BalloonExplosionPlayer::SetMachineFx() {
    // Counts the balloons used up: with 3 of 3 left the index is 0, with 1 left it is 2. It moves
    // at a press and not at a release, so LetGo and the score display still find the station just
    // used.
    m_currentBalloonIndex = params().maxLives - m_minigame->Lives(m_playerId);
    const engine::Ref<engine::Transform> station = Station();
    const engine::Ref<engine::SceneObject> stationObject = station ? engine::Ref(station->object()) : nullptr;
    m_balloonMachineFx = EffectUnder(stationObject, "FxBalloonMachine");
    m_balloonFailFx = EffectUnder(stationObject, "FxBalloonFail");
    const engine::Ref<engine::Animator> remote = m_minigame->remoteOf(m_playerId);
    m_remoteFx = EffectUnder(remote ? engine::Ref(remote->object()) : nullptr, "FxRemote");
    PlayEffect(m_balloonMachineFx);
    PlayEffect(m_remoteFx);
}

bool BalloonExplosionPlayer::OnPlayerRelease() {
    const BalloonPump::Release release = m_pump->OnRelease();
    // A button that comes up after a burst ends here, since the pump is then waiting or empty.
    if (release == BalloonPump::Release::Ignored) return false;
    LetGo(release);
    // A short hold has turned the machine as well, but false tells the minigame to take no life.
    return release == BalloonPump::Release::Scored || release == BalloonPump::Release::Burst;
}

// The pump has closed the hold before this is called, whether by a release or by a burst in
// GameUpdate.
void BalloonExplosionPlayer::LetGo(BalloonPump::Release release) {
    if (release == BalloonPump::Release::Burst) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_BALLOON_EXPLODE);
        // Has to come before TurnMachine, which copies this scale to the station: a burst balloon
        // leaves a model of size zero there, a scored one its last shape.
        if (m_balloon) m_balloon->transform().SetLocalScale(engine::Vec3::Zero);
        PlayEffect(m_hitFx);
        PlayEffect(m_balloonFailFx);
    } else if (release == BalloonPump::Release::Scored) {
        PlayEffect(m_pumpOverFx);
    }
    TurnMachine();
    for (const engine::Ref<engine::ParticleSystem>& fx : {m_warnFx, m_warn2Fx, m_balloonMachineFx, m_remoteFx})
        StopEffect(fx);
}

// Sets up the turn that GameUpdate then carries out, 120 degrees about the vertical axis from
// where the machine stands now.
void BalloonExplosionPlayer::TurnMachine() {
    m_lerpTime = 0;
    m_transition = true;
    if (m_machine) {
        m_machineRotStart = m_machine->transform().rotation();
        m_machineRotEnd = m_machineRotStart * engine::Quat::AngleAxis(kMachineTurn, {0, 1, 0});
    }
    ShowCurrentBalloon();
    if (m_balloon) m_balloon->SetActive(false);
}

// Leaves the used balloon behind at its station: the model there takes the rotation and scale of
// the live balloon, so this must run before the next press changes them.
void BalloonExplosionPlayer::ShowCurrentBalloon() {
    const engine::Ref<engine::Transform> station = Station();
    if (!station || station->ChildCount() == 0 || !m_balloon) return;
    engine::Transform& model = station->Child(0);
    model.SetRotation(m_balloon->transform().rotation());
    model.SetLocalScale(m_balloon->transform().localScale());
}

engine::Vec3 BalloonExplosionPlayer::Machine() const {
    if (const engine::Ref<engine::Transform> station = Station()) return station->position();
    return m_machine ? m_machine->transform().position() : transform().position();
}

void BalloonExplosionPlayer::Celebrate() { PlayEffect(m_celebrateFx); }

// Works in two modes: while the pump waits, the machine turns; otherwise a hold grows and may warn
// or burst.
bool BalloonExplosionPlayer::GameUpdate(float dt) {
    const float s = dt / 1000;
    if (m_pump->Waiting()) {
        // With no lives left there is no next balloon, so the machine stands still and the balloon
        // stays hidden.
        if (m_transition && m_machine && m_minigame->Lives(m_playerId) > 0) {
            // Grows by one a second, in step with the pump's wait of one second: after 0.5 s the
            // machine has turned 60 of its 120 degrees.
            m_lerpTime = std::min(1.f, m_lerpTime + s);
            m_machine->transform().SetRotation(engine::Slerp(m_machineRotStart, m_machineRotEnd, m_lerpTime));
            // The turning machine carries its stations along, so each one gets its first rotation
            // back in every frame of the turn.
            for (std::size_t k = 0; k < m_machines.size(); ++k)
                if (m_machines[k]) m_machines[k]->SetRotation(m_machinesRotations[k]);
            if (m_lerpTime >= 1) m_transition = false;
            // The station's place changes with the turn, so the HUD is given it anew each time.
            if (MinigameHud* hud = m_minigame->hud()) hud->UpdateBalloonScore(Machine(), m_playerId);
        }
        // A waiting pump just runs its wait down and cannot burst, so the flag needs no look.
        bool unused = false;
        m_pump->Step(s, unused);
        if (m_pump->Waiting()) return false;
        // The wait ended in this frame. The held time is below timeMin here, so ShowShape brings
        // the balloon back at its rest size.
        m_transition = false;
        if (m_balloon && m_minigame->Lives(m_playerId) > 0) m_balloon->SetActive(true);
        ShowShape();
        return false;
    }
    bool burst = false;
    const BalloonPump::Warning warning = m_pump->Step(s, burst);
    if (burst) {
        // The pump has let the balloon go: what remains is the show and the count.
        LetGo(BalloonPump::Release::Burst);
        return true;
    }
    if (warning != BalloonPump::Warning::None) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_BALLOON_HAZARD);
        // The second warning takes the place of the first; LetGo stops whichever is on.
        if (warning == BalloonPump::Warning::Second) StopEffect(m_warnFx);
        PlayEffect(warning == BalloonPump::Warning::First ? m_warnFx : m_warn2Fx);
    }
    ShowShape();
    return false;
}

void BalloonExplosionPlayer::ShowShape() {
    if (!m_balloon) return;
    const BalloonExplosionParams& p = params();
    const float t = m_pump->TimeHolding();
    // The same bound as the pump's Short: a balloon that would not score yet keeps its rest size.
    if (t < p.tuning.timeMin) {
        m_balloon->transform().SetLocalScale({p.scaleNormal / 2, p.scaleNormal, p.scaleNormal / 2});
        return;
    }
    // Height grows evenly with u, width along a cosine curve, so the balloon is slim at first and
    // fills out late. With the defaults a hold of 1.55 s gives u = 0.5, a height of 2.43 and a
    // width of 1.46; at 3 s both reach 4.25.
    const float u = std::min(1.f, (t - p.tuning.timeMin) / (p.tuning.timeMax - p.tuning.timeMin));
    const float e = 1 - std::cos(u * std::numbers::pi_v<float> / 2);
    const float width = p.scaleMin / 2 + e * (p.scaleMax - p.scaleMin / 2);
    const float height = p.scaleMin + u * (p.scaleMax - p.scaleMin);
    m_balloon->transform().SetLocalScale({width, height, width});
}

BalloonExplosionMinigame::BalloonExplosionMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                                   engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void BalloonExplosionMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<BalloonExplosionParams>();
    // params() dereferences m_paramObj without a check, so it must be filled before the first use
    // below, if need be with a component made here.
    if (!m_paramObj) {
        Pavo::AppLog::Warn("BalloonExplosionMinigame: the scene has no \"Params\"; the defaults apply");
        m_paramObj = engine::SceneObject::Create("Params").AddComponent<BalloonExplosionParams>();
    }
    m_gameTime = params().totalTime;
    BaseMinigame::Init();
    m_alivePlayers = kPlayers;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const std::string n = std::to_string(slot + 1);
        m_lives[static_cast<std::size_t>(slot)] = params().maxLives;
        if (const engine::Ref<engine::SceneObject> balloon = engine::SceneObject::Find("BalloonP" + n)) {
            BalloonExplosionPlayer& player = balloon->AddComponent<BalloonExplosionPlayer>();
            player.Setup(slot, *this);
            m_players[static_cast<std::size_t>(slot)] = player;
        }
        if (const engine::Ref<engine::SceneObject> spot = engine::SceneObject::Find("PlayerAvatarP" + n))
            SetupAvatar(slot, spot->transform(), engine::Vec3::One);
        SetScore(slot, 0);
    }
}

std::unique_ptr<AI::BaseAI> BalloonExplosionMinigame::CreateAi(int playerIndex) {
    engine::Ref<BalloonExplosionAIParams> aiParams;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0)
        aiParams = ai->transform().Child(0).object().GetComponent<BalloonExplosionAIParams>();
    // Without tuning on the first child of "AI" the slot falls back to the base class's AI.
    if (!aiParams) return BaseMinigame::CreateAi(playerIndex);
    return std::make_unique<BalloonExplosionAI>(aiParams, *this, playerIndex);
}

void BalloonExplosionMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

void BalloonExplosionMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    if (const engine::Ref<BalloonExplosionPlayer> player = Player(playerId)) player->OnPlayerTap();
}

// Unlike a tap, a release is passed on even when the game is not running, so a hold still open at
// that point can end.
void BalloonExplosionMinigame::OnPlayerRelease(int playerId) {
    const engine::Ref<BalloonExplosionPlayer> player = Player(playerId);
    if (player && player->OnPlayerRelease()) OnBalloonRelease(playerId, false);
}

// Books a used balloon, which comes either from a release that scored or from a burst seen in
// Update.
void BalloonExplosionMinigame::OnBalloonRelease(int playerId, bool exploded) {
    if (!started) return;
    for (const engine::Ref<engine::Animator>& animator : {animatorOf(playerId), remoteOf(playerId)})
        Flag(animator, "isHolding", false);
    int& lives = m_lives.at(static_cast<std::size_t>(playerId));
    // Keeps a player from being counted out twice, which would bring m_alivePlayers to zero too
    // soon.
    if (lives <= 0) return;
    --lives;
    if (const engine::Ref<BalloonExplosionPlayer> player = Player(playerId)) {
        SetScore(playerId, player->pump().Score());
        if (MinigameHud* icons = hud()) {
            // The life is already taken, so the first of 3 balloons gives 3 - 2 = 1 here.
            icons->SetBalloonValue(playerId, params().maxLives - lives, exploded);
            icons->ShowBalloonScore(player->Machine(), playerId, player->pump().ScoreToAdd(), !exploded);
        }
    }
    if (lives > 0) return;
    --m_alivePlayers;
    EnablePlayerTap(playerId, false);
}

// The players get their frame before the clock moves, so a burst in the last frame is booked
// before the result. They also get it outside the round, which lets a machine finish its turn.
void BalloonExplosionMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<BalloonExplosionPlayer> player = Player(slot);
        if (player && player->GameUpdate(dt)) OnBalloonRelease(slot, true);
    }
    if (!started || m_gameTime <= 0 || m_resolved) return;
    m_gameTime -= dt / 1000;
    if (m_gameTime <= 0) {
        // A balloon held at the end scores as if let go.
        for (int slot = 0; slot < kPlayers; ++slot) OnPlayerRelease(slot);
        m_gameTime = 0;
        // Comes after the releases, so their points are in the pumps' totals: a balloon held for
        // 1.5 s at the end still brings 50.
        ResolveWinners();
    } else if (m_alivePlayers <= 0) {
        ResolveWinners();
    }
    ShowTimeLeft(m_gameTime, params().totalTime);
}

// Settles the result once; later calls return at the exchange. The totals are read from the pumps,
// a slot without a player counts as 0, and all who share the best score win.
void BalloonExplosionMinigame::ResolveWinners() {
    if (std::exchange(m_resolved, true)) return;
    int best = 0;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<BalloonExplosionPlayer> player = Player(slot);
        m_scores[static_cast<std::size_t>(slot)] = player ? player->pump().Score() : 0;
        best = std::max(best, m_scores[static_cast<std::size_t>(slot)]);
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int score = m_scores[static_cast<std::size_t>(slot)];
        if (score == best) {
            winners.push_back(slot);
            if (const engine::Ref<BalloonExplosionPlayer> player = Player(slot)) player->Celebrate();
        }
        Fire(animatorOf(slot), score == best ? "win" : "lose");
        AddToList(points, score);
    }
    SetStats(m_scores);
    OnStop();
    StartGemTimer(startGemTimer);
}

// Also reached from ResolveWinners, where the avatars have already been given "win" or "lose".
void BalloonExplosionMinigame::OnStop() {
    BaseMinigame::OnStop();
    for (int slot = 0; slot < kPlayers; ++slot) {
        Fire(animatorOf(slot), "mg_end");
        Fire(remoteOf(slot), "mg_end");
    }
}

}  // namespace QEL::Balloon
