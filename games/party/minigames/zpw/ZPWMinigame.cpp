/*
 * Runs a lap race of cars on rails, from button presses to the final scores. Presses reach the
 * minigame, which passes them to the player's car, and each frame the car advances its `CarDrive`
 * and sets the speed of its rails follower from the result. Goal, speed zones and turbo pads act
 * through trigger callbacks on the car that touched them, so laps and zone lists change outside
 * the frame update. The first car to complete its laps fixes the scores and starts a short wait,
 * after which the game stops. Bots press the same button through their own behavior.
 */
#include "games/party/minigames/zpw/ZPWMinigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/OneBehaviorAI.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ZPW {
namespace {

constexpr float kOwnVolume = 1, kOthersVolume = 0.25f;  // The first player's car is heard over the others.
constexpr float kTopSpeedMargin = 0.1f;                 // The top-speed effect shows this near full throttle.

std::size_t Slot(int player) { return static_cast<std::size_t>(player); }

void StopAndClear(const engine::Ref<engine::ParticleSystem>& fx) {
    if (!fx) return;
    fx->Stop();
    fx->Clear();
}

// The collider may sit on a child of the car, so the search goes up through the parents. Anything
// that isn't part of a car gives null, which the trigger callbacks ignore.
engine::Ref<ZPWPlayer> CarOf(engine::Collider& other) { return other.object().GetComponentInParent<ZPWPlayer>(); }

/// A bot waits a moment, then holds; in the zones it either keeps to a share of the lowest limit or, by chance,
/// drives through at full throttle.
class ZPWBehavior final : public AI::AIBehavior {
public:
    ZPWBehavior(ZPWMinigame& minigame, AI::BaseAI& ai, const ZPWAiParams& params)
        : AIBehavior(minigame, ai),
          m_minigame(minigame),
          m_params(params),
          reactionTime(
              static_cast<float>(Pavo::Common::RandomInt(params.initialReactionMin, params.initialReactionMax))) {}

    // Without a car in the slot `m_player` stays empty, and `ReadyToStart` then keeps returning
    // false.
    void OnGameStart() { m_player = m_minigame.GetPlayer(m_ai.PlayerIndex); }
    bool ReadyToStart(float dt) override {
        // With a reaction time of 300 and frames of 16 ms, 19 frames release the button and the
        // 20th presses it. The timer isn't set back, so the wait is spent only once.
        if (timer < reactionTime) {
            timer += dt;
            m_ai.Release();
            return false;
        }
        m_ai.Tap();
        // From here the button is held until the car enters a zone, where `Update` takes over the
        // driving.
        return m_player && m_player->InsideHazard();
    }
    // Drawn once per start, not per frame, so the bot sticks to its choice while `Update` runs.
    void OnStart() override { crash = Pavo::Common::Random() < m_params.crashChance; }
    bool Update(float) override {
        if (!m_player) return true;
        switch (ZoneDriving(m_params, crash, m_player->GetThrottle(), m_player->SpeedForCrash())) {
            case BotButton::Hold: m_ai.Tap(); break;
            case BotButton::Release: m_ai.Release(); break;
            // The button stays as the last press or release left it.
            case BotButton::Keep: break;
        }
        return !m_player->InsideHazard();
    }

private:
    ZPWMinigame& m_minigame;
    // A reference, so the params must outlive the bot; the minigame holds them in `m_aiParams`.
    const ZPWAiParams& m_params;
    engine::Ref<ZPWPlayer> m_player;
    bool crash = false;
    float timer = 0;  ///< Milliseconds.
    float reactionTime;
};

using ZPWAI = OneBehaviorAI<ZPWMinigame, ZPWBehavior, ZPWAiParams>;

}  // namespace

// The rails.

void ZPWBezierPathObject::Describe(engine::Type<ZPWBezierPathObject>& type) {
    type.Field("bezierPath", &ZPWBezierPathObject::bezierPath)
        .Field("delay", &ZPWBezierPathObject::delay)
        .Field("rotate", &ZPWBezierPathObject::rotate)
        .Field("previewT", &ZPWBezierPathObject::previewT);
}

void ZPWBezierPathObject::AddTime() {
    timer += engine::Time::Delta() * m_timeFactor;
    if (!bezierPath) return;
    // A lap of the rails includes the way back and the wait. With 8 s of path, no way back and a
    // wait of 2 s, a timer at 25 gives a ratio of 2.5.
    const float cycle = bezierPath->pathTime + bezierPath->BackwardsPath() + bezierPath->waitTime;
    m_currentRatio = cycle > 0 ? timer / cycle : 0;
}

// A car.

void ZPWPlayer::Describe(engine::Type<ZPWPlayer>&) {}

void ZPWPlayer::OnCreate() {
    m_bezierObjPath = object().GetComponent<ZPWBezierPathObject>();
    const engine::Ref<engine::SceneObject> offset = object().FindChild("Offset");
    m_shakeContainer = offset ? offset->FindChild("Car") : nullptr;
    if (m_shakeContainer) m_carAnimator = m_shakeContainer->GetComponentInChildren<engine::Animator>();
    m_hitFx = EffectUnder(offset, "FxZPWHit");
    m_turboFx = EffectUnder(offset, "FxZPWTurbo");
    m_driveFx = EffectUnder(offset, "FxZPWDrive");
    m_winFx = EffectUnder(offset, "FxZPWWin");
    // The number in the name is the alert level: effect 0 belongs to `alert0` and effect 3 to
    // `alert3`, as `GameUpdate` picks them by index.
    for (std::size_t k = 0; k < m_warnFx.size(); ++k)
        m_warnFx[k] = EffectUnder(offset, "FxZPWWarn" + std::to_string(k));
    m_maxSpeedFx = EffectUnder(offset, "FxMaxSpeed");
    m_crashFx = EffectUnder(offset, "FxZPWCrash");
}

void ZPWPlayer::SetPlayer(ZPWMinigame& game, int id) {
    m_game = game;
    m_playerId = id;
}

// Needs `m_game`, which is empty until `SetPlayer`. `GameUpdate`, `AddLap` and
// `RegisterSpeedHazard` therefore test it before they read any param.
const ZPWParams& ZPWPlayer::params() const { return m_game->Params(); }

void ZPWPlayer::PlaySound(int handle) const {
    Pavo::AppSounds::PlaySound(handle, m_playerId == 0 ? kOwnVolume : kOthersVolume);
}

void ZPWPlayer::Flag(std::string_view name, bool value) const {
    if (m_carAnimator) m_carAnimator->SetBool(name, value);
}

// Copies the limits out of the zones the car is in, in order of entry, leaving out references that
// have become empty.
std::vector<SpeedZone> ZPWPlayer::Zones() const {
    std::vector<SpeedZone> zones;
    for (const engine::Ref<ZPWSpeedHazard>& zone : m_speedHazards) {
        if (zone) zones.push_back({zone->speedForCrash, zone->crash});
    }
    return zones;
}

float ZPWPlayer::SpeedForCrash() const { return ZPW::SpeedForCrash(Zones()); }

void ZPWPlayer::OnPlayerTap() {
    // A press during a stun is not kept: the button must be pressed again.
    if (m_drive.stunned()) return;
    // The sound belongs to the change from released to held, so repeated taps don't play it again.
    if (!m_drive.tapping()) {
        PlaySound(SoundDemo::HANDLE_SND_ZPW_ACCEL);
        Pavo::AppLog::Warn("Playing Accel!");
    }
    m_drive.SetTapping(true);
    PlayEffect(m_driveFx);
}

// Unlike a tap, a release also counts during a stun.
void ZPWPlayer::OnPlayerRelease() {
    if (m_drive.tapping()) {
        PlaySound(SoundDemo::HANDLE_SND_ZPW_SLOWDOWN);
        Pavo::AppLog::Warn("Playing Slowdown!");
    }
    m_drive.SetTapping(false);
    if (m_driveFx) m_driveFx->Stop();
}

void ZPWPlayer::GameUpdate(float dt) {
    if (!m_game) return;
    // The frame time comes in milliseconds, while the drive and the shake work in seconds.
    const float s = dt / 1000;
    // A finished car only rolls on: zones, crashes and warning effects no longer touch it.
    if (m_curLap >= params().totalLaps) {
        if (m_bezierObjPath) m_bezierObjPath->SetTimeFactor(m_drive.throttle() * m_game->GetMaxSpeed());
        return;
    }
    const CarDrive::Step step = m_drive.Advance(params(), s);
    if (step.turboEnded && m_turboFx) m_turboFx->Stop();
    if (step.stunEnded) Flag("failed", false);
    if (step.crashed) Crash();
    // Set after `Crash`, so a crash in this frame already shows in the path speed.
    if (m_bezierObjPath) m_bezierObjPath->SetTimeFactor(m_drive.PathSpeed(m_game->GetMaxSpeed()));
    if (!params().disableCollisions) {
        // `step` was taken before this check, so a zone broken now can be reported as a crash in
        // the next frame at the earliest.
        m_drive.CheckZones(params(), Zones());
        Shake(s);
    }
    const float throttle = m_drive.throttle();
    const std::array<float, 4> alerts{params().alert0, params().alert1, params().alert2, params().alert3};
    // Searched from the top, so the highest level reached wins, provided the alerts rise from 0 to
    // 3. With alerts at 0.2, 0.4, 0.6 and 0.8, a throttle of 0.65 stops at 0.6; `rend() - level`
    // is then 3, and effect 2 plays.
    const auto level = std::ranges::find_if(alerts.rbegin(), alerts.rend(), [&](float at) { return throttle >= at; });
    if (level == alerts.rend()) {
        StopWarnFx();
    } else {
        const engine::Ref<engine::ParticleSystem>& fx = m_warnFx[Slot(static_cast<int>(alerts.rend() - level) - 1)];
        // An effect already playing is left alone so it doesn't restart every frame. On a change
        // of level the others stop first, so one warning shows at a time.
        if (fx && !fx->IsPlaying()) {
            StopWarnFx();
            fx->Play();
        }
    }
    if (!m_maxSpeedFx) return;
    // True from a throttle of about 0.9.
    if (throttle + kTopSpeedMargin >= 1) {
        if (!m_maxSpeedFx->IsPlaying()) m_maxSpeedFx->Play();
        Flag("alert", true);
    } else if (m_maxSpeedFx->IsPlaying()) {
        StopAndClear(m_maxSpeedFx);
        Flag("alert", false);
    }
}

void ZPWPlayer::Shake(float s) {
    float r = 0;
    for (const SpeedZone& zone : Zones()) {
        // This comes to throttle / limit: 0.6 in a zone of 0.75 gives 0.8. A limit of 0 is left
        // out, as it would divide by zero, and `r` then keeps the value from the zone before.
        if (!m_drive.stunned() && zone.speedForCrash != 0)
            r = 1 - (zone.speedForCrash - m_drive.throttle()) / zone.speedForCrash;
        r = std::min(r, 1.f);
        // Each axis draws its size, then its side, in that order.
        const auto axis = [&] {
            const float size = Pavo::Common::Random();
            const float side = Pavo::Common::Random() > 0.5f ? -1.f : 1.f;
            return r * size * params().shakeAmplitude * side;
        };
        const float x = axis();
        const float z = axis();
        // The weight is capped at 1 so that a long frame can't overshoot the target.
        m_shakeOffset = engine::Lerp(m_shakeOffset, engine::Vec3{x, 0, z}, std::min(1.f, s * params().shakeSpeed));
    }
}

// The "failed" flag stays up until `GameUpdate` sees the stun end. The drive effect doesn't come
// back by itself then; the next accepted tap plays it.
void ZPWPlayer::Crash() {
    Flag("failed", true);
    m_drive.Crash(params());
    if (m_driveFx) m_driveFx->Stop();
    StopWarnFx();
    PlayEffect(m_hitFx);
    PlayEffect(m_crashFx);
    Flag("alert", false);
    PlaySound(SoundDemo::HANDLE_SND_ZPW_COLLIDE);
}

void ZPWPlayer::StopWarnFx() {
    for (const engine::Ref<engine::ParticleSystem>& fx : m_warnFx) {
        if (fx && fx->IsPlaying()) StopAndClear(fx);
    }
}

void ZPWPlayer::AddLap() {
    // Once the last lap is counted, later passes of the goal do nothing, so a car finishes only
    // once.
    if (!m_game || m_curLap >= params().totalLaps) return;
    // The count starts at -1, so with 3 laps the first pass gives 0 and the fourth finishes. It is
    // raised before `OnPlayerFinished`, which reads it back for the scores.
    m_game->SetScore(m_playerId, ++m_curLap);
    // The highest lap of any car feeds `GetMaxSpeed`, so the leader's progress sets the top speed
    // for all cars.
    m_game->SetMaxLap(m_curLap);
    if (m_curLap < params().totalLaps) return;
    PlayEffect(m_winFx);
    m_game->OnPlayerFinished(m_playerId);
    m_drive.Cruise();
}

void ZPWPlayer::RegisterSpeedHazard(ZPWSpeedHazard& zone) {
    if (!m_game || m_curLap >= params().totalLaps) return;
    // A zone is listed once however often its trigger reports the car, so a single exit removes
    // it.
    if (std::ranges::find(m_speedHazards, engine::Ref<ZPWSpeedHazard>(zone)) != m_speedHazards.end()) return;
    m_speedHazards.push_back(zone);
}

void ZPWPlayer::UnRegisterSpeedHazard(ZPWSpeedHazard& zone) {
    if (zone.crash) StopWarnFx();
    std::erase(m_speedHazards, engine::Ref<ZPWSpeedHazard>(zone));
    // Runs on every exit, even when the car is still inside another zone; that zone is checked
    // again in the next `GameUpdate`.
    m_drive.ClearCrash();
    // Zones can overlap, so the car's position and its alert flag are reset only when the last one
    // is left.
    if (!m_speedHazards.empty()) return;
    if (m_shakeContainer) m_shakeContainer->transform().SetLocalPosition(engine::Vec3::Zero);
    Flag("alert", false);
}

// `time` is in seconds. The effect started here is stopped by `GameUpdate` when the drive reports
// the end of the turbo.
void ZPWPlayer::AddAccelMultiplier(float value, float time) {
    m_drive.AddTurbo(value, time);
    PlayEffect(m_turboFx);
}

void ZPWPlayer::SetPaused(bool pause) {
    // The rails advance on the engine's frame time in `AddTime`, not through `GameUpdate`, so
    // skipping updates alone wouldn't hold the car.
    if (pause && m_bezierObjPath) m_bezierObjPath->SetTimeFactor(0);
}

// The track.

void ZPWGoal::Describe(engine::Type<ZPWGoal>&) {}

void ZPWGoal::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<ZPWPlayer> car = CarOf(other)) car->AddLap();
}

void ZPWSpeedHazard::Describe(engine::Type<ZPWSpeedHazard>& type) {
    type.Field("speedForCrash", &ZPWSpeedHazard::speedForCrash).Field("crash", &ZPWSpeedHazard::crash);
}

void ZPWSpeedHazard::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<ZPWPlayer> car = CarOf(other)) car->RegisterSpeedHazard(*this);
}

void ZPWSpeedHazard::OnTriggerExit(engine::Collider& other) {
    if (const engine::Ref<ZPWPlayer> car = CarOf(other)) car->UnRegisterSpeedHazard(*this);
}

void ZPWTurboPad::Describe(engine::Type<ZPWTurboPad>& type) {
    type.Field("AccelerationMultiplier", &ZPWTurboPad::AccelerationMultiplier)
        .Field("TurboTime", &ZPWTurboPad::TurboTime);
}

void ZPWTurboPad::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<ZPWPlayer> car = CarOf(other)) car->AddAccelMultiplier(AccelerationMultiplier, TurboTime);
}

// The race.

ZPWMinigame::ZPWMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                         int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void ZPWMinigame::Init() {
    // Loaded before anything else, because `Params()` dereferences it without a check.
    m_paramObj = ParamsOrDefaults<ZPWParams>(engine::SceneObject::Find("Params"), "ZPWMinigame", "Params");
    BaseMinigame::Init();
    InitPlayers();
}

std::unique_ptr<AI::BaseAI> ZPWMinigame::CreateAi(int playerIndex) {
    // Loaded with the first bot and shared by the rest. `AiParams()` dereferences this, so it may
    // be called only after a bot has been created.
    if (!m_aiParams) m_aiParams = ParamsOrDefaults<ZPWAiParams>(BotParamsHolder(), "ZPWMinigame", "AI");
    return std::make_unique<ZPWAI>(*this, playerIndex, *m_aiParams);
}

void ZPWMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        // Scene names count from 1 and slots from 0: "PlayerCar1" is slot 0. A car that isn't
        // found leaves its slot empty, and the race goes on without it.
        const std::string n = std::to_string(slot + 1);
        if (const engine::Ref<engine::SceneObject> car = engine::SceneObject::Find("PlayerCar" + n))
            m_players[Slot(slot)] = car->GetComponentInChildren<ZPWPlayer>();
        if (const engine::Ref<ZPWPlayer>& player = m_players[Slot(slot)]) player->SetPlayer(*this, slot);
        if (const engine::Ref<engine::SceneObject> spot = engine::SceneObject::Find("PlayerAvatarP" + n))
            SetupAvatar(slot, spot->transform(), engine::Vec3::One);
        SetScore(slot, 0);
    }
}

void ZPWMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(false);
    EnableScores(false);
    EnableLaps(true);
}

void ZPWMinigame::Holding(int playerId, bool holding) {
    for (const engine::Ref<engine::Animator>& animator : {animatorOf(playerId), m_remoteControllers[Slot(playerId)]}) {
        if (!animator) continue;
        animator->SetBool("isHolding", holding);
        // The trigger fires on a press only, while the flag follows both press and release.
        if (holding) animator->SetTrigger("mg_activate");
    }
}

void ZPWMinigame::OnPlayerTap(int playerId) {
    // The range check comes first because `Holding` indexes an array with the id unchecked.
    if (!started || playerId < 0 || playerId >= kPlayers) return;
    Holding(playerId, true);
    if (const engine::Ref<ZPWPlayer> car = GetPlayer(playerId)) car->OnPlayerTap();
}

void ZPWMinigame::OnPlayerRelease(int playerId) {
    if (!started || playerId < 0 || playerId >= kPlayers) return;
    Holding(playerId, false);
    if (const engine::Ref<ZPWPlayer> car = GetPlayer(playerId)) car->OnPlayerRelease();
}

void ZPWMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    for (int slot = 0; slot < kPlayers && started; ++slot) {
        // The wait after the first finish runs down once a car each frame.
        if (m_winTimer > 0 && (m_winTimer -= dt) <= 0) {
            m_winTimer = 0;
            OnStop();
            // Cars in later slots get no update in the frame that stops the race.
            break;
        }
        if (const engine::Ref<ZPWPlayer> car = GetPlayer(slot)) car->GameUpdate(dt);
    }
}

void ZPWMinigame::OnPlayerFinished(int playerId) {
    // A running timer shows that a winner exists, so cars finishing during the wait change neither
    // winners nor scores.
    if (!started || m_winTimer != 0) return;
    m_winTimer = kWinWait;
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (slot == playerId) winners.push_back(slot);
        if (const engine::Ref<engine::Animator> animator = animatorOf(slot))
            animator->SetTrigger(slot == playerId ? "win" : "lose");
        const engine::Ref<ZPWPlayer> car = GetPlayer(slot);
        // Scores are the laps at this moment: a car that hasn't passed the goal yet has -1, an
        // empty slot 0.
        m_scores[Slot(slot)] = car ? car->GetCurrentLap() : 0;
        AddToList(points, m_scores[Slot(slot)]);
    }
    SetStats(m_scores);
}

void ZPWMinigame::OnStop() {
    if (!started) return;
    BaseMinigame::OnStop();
    for (int slot = 0; slot < kPlayers; ++slot) {
        for (const engine::Ref<engine::Animator>& animator : {animatorOf(slot), m_remoteControllers[Slot(slot)]}) {
            if (!animator) continue;
            // Releases are ignored when the game isn't started, so a button still held at the stop
            // has its flag lowered here.
            animator->SetBool("isHolding", false);
            animator->SetTrigger("mg_end");
        }
    }
    StartGemTimer(startGemTimer);
}

void ZPWMinigame::SetPaused(bool pause) {
    BaseMinigame::SetPaused(pause);
    // Nothing is needed for the cars on resume, as their next `GameUpdate` sets the path speed.
    if (!pause) return;
    for (const engine::Ref<ZPWPlayer>& car : m_players) {
        if (car) car->SetPaused(true);
    }
}

}  // namespace QEL::ZPW
