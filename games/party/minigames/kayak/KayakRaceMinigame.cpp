/*
 * Runs the kayak race from scene set-up to the finish. Init finds the tuning, the camera rig and
 * the kayaks and lays out the scenery; Update then moves the camera, steps the kayaks, drops
 * scenery left behind and tests the lead's distance. Human taps from OnPlayerTap and bot taps from
 * KayakRaceBehavior meet in KayakPlayer::CountTap, which hands them to KayakStrokes; its callbacks
 * come back as paddling, sounds, effects and tap icons. The race ends through the goal's trigger
 * or by distance, and both ways lead to OnStop. The started flag gates taps, movement and
 * finishing.
 */
#include "games/party/minigames/kayak/KayakRaceMinigame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Kayak {
namespace {

constexpr float kBankLength = 5.25f;
constexpr float kBankOverrun = 52.5f;
constexpr float kTentacleZ = 10;
constexpr int kBankKinds = 3, kTentacleKinds = 2;
constexpr float kCharScale = 0.01f;  // The characters' models are built a hundred times larger.
constexpr float kFarBehind = 100;

/// A bot strokes on the first update after its window opens, well or badly by the race's chance for its streak.
class KayakRaceBehavior final : public AI::AIBehavior {
public:
    KayakRaceBehavior(KayakRaceMinigame& minigame, AI::BaseAI& ai) : AIBehavior(minigame, ai), m_game(minigame) {}

    bool ReadyToStart(float) override { return true; }
    bool Update(float) override {
        const engine::Ref<KayakPlayer> kayak = m_game.GetPlayer(m_ai.PlayerIndex);
        // A closed window is left alone, because CountTap would take a stroke now as a miss and
        // break the streak.
        if (!kayak || !kayak->CanTap()) return true;
        // A bad draw forces a miss although the window is open; the chance is picked by the
        // current streak.
        const bool good = BotStrokeSucceeds(m_game.params().tuning, kayak->TapCount(), Pavo::Common::Random());
        kayak->CountTap(!good, false);
        return true;
    }
    bool CanTap() const {
        const engine::Ref<KayakPlayer> kayak = m_game.GetPlayer(m_ai.PlayerIndex);
        return kayak && kayak->CanTap();
    }

private:
    KayakRaceMinigame& m_game;
};

class KayakRaceAI final : public AI::BaseAI {
public:
    KayakRaceAI(KayakRaceMinigame& minigame, int slot) : BaseAI(minigame, slot), m_minigame(minigame) {}
    void CreateBehaviors() override { behaviors.push_back(std::make_unique<KayakRaceBehavior>(m_minigame, *this)); }

private:
    KayakRaceMinigame& m_minigame;
};

}  // namespace

void KayakParams::Describe(engine::Type<KayakParams>& type) {
    type.Field("totalDistance", &KayakParams::totalDistance)
        .Field("minEnvPoint", &KayakParams::minEnvPoint)
        .Field("minPlayerPoint", &KayakParams::minPlayerPoint)
        .Field("maxPlayerPoint", &KayakParams::maxPlayerPoint)
        .Field("outOfBounds", &KayakParams::outOfBounds)
        .Field("initialTentaclePoint", &KayakParams::initialTentaclePoint)
        .Field("recoveryPoint", &KayakParams::recoveryPoint)
        .Field("tentacleDistanceMin", &KayakParams::tentacleDistanceMin)
        .Field("tentacleDistanceMax", &KayakParams::tentacleDistanceMax);
    // These values sit inside the nested tuning, out of reach of a KayakParams member pointer, so
    // they are registered as accessor pairs. The accessors copy the member pointer, since they may
    // be called after this helper has returned.
    const auto tuned = [&type](const char* name, auto KayakTuning::* field) {
        using Value = std::remove_cvref_t<decltype(std::declval<KayakTuning>().*field)>;
        type.Property(
            name, [field](KayakParams& p) { return p.tuning.*field; },
            [field](KayakParams& p, Value v) { p.tuning.*field = v; });
    };
    tuned("idleSpeed", &KayakTuning::idleSpeed);
    tuned("minSpeed", &KayakTuning::minSpeed);
    tuned("maxSpeed", &KayakTuning::maxSpeed);
    tuned("speedStep", &KayakTuning::speedStep);
    tuned("recoverySpeed", &KayakTuning::recoverySpeed);
    tuned("bonusTaps", &KayakTuning::bonusTaps);
    tuned("tapMinFreq", &KayakTuning::tapMinFreq);
    tuned("tapThreshold", &KayakTuning::tapThreshold);
    tuned("maxTaps", &KayakTuning::maxTaps);
}

void KayakRaceAIParams::Describe(engine::Type<KayakRaceAIParams>&) {}

// A kayak.

void KayakPlayer::Describe(engine::Type<KayakPlayer>&) {}

// Takes the animator from under the first child of "Char", then builds the strokes and ties their
// callbacks to this kayak. Without that child m_animator stays null, and the uses below check for
// it.
void KayakPlayer::Init(int id, bool isAi, KayakRaceMinigame& game) {
    m_playerId = id;
    m_isAi = isAi;
    m_game = game;
    if (const engine::Ref<engine::Transform> character = Pavo::Common::FindChild(transform(), "Char");
        character && character->ChildCount() > 0)
        m_animator = character->Child(0).object().GetComponentInChildren<engine::Animator>();
    m_paddleRFx = EffectUnder(object(), "FxPaddleR");
    m_paddleLFx = EffectUnder(object(), "FxPaddleL");
    m_hitFx = EffectUnder(object(), "FxHit");
    m_maxSpeedFx = EffectUnder(object(), "FxMaxSpeed");
    m_rightPaddle = true;
    m_started = false;
    // Must exist before StartRace, AllowTap, CountTap or GameUpdate runs, as they use it
    // unchecked. The callbacks may capture this because the strokes belong to this kayak and die
    // with it.
    m_strokes = std::make_unique<KayakStrokes>(game.params().tuning);
    // Runs for a mistimed, forced or omitted stroke, but not for the fall into recovery, where
    // CountTap is told of a bonus. Paddling begins again on the right.
    m_strokes->onMiss = [this] {
        m_rightPaddle = true;
        if (m_maxSpeedFx) m_maxSpeedFx->Stop();
        Fire("isHit");
        PlayEffect(m_hitFx);
        if (!m_isAi) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_KAYAK_DISAPPEAR, 1);
    };
    m_strokes->onStroke = [this](bool topSpeed) {
        if (topSpeed) PlayEffect(m_maxSpeedFx);
        Row();
    };
    m_strokes->onIcon = [this](const std::string& phase, bool show) {
        if (m_game) m_game->ShowTapIcon(m_playerId, phase, show);
    };
}

void KayakPlayer::Fire(std::string_view trigger) {
    if (m_animator) m_animator->SetTrigger(trigger);
}

// The random draw spreads the kayaks' first windows apart. Setting m_started keeps GameUpdate from
// arming the timer a second time.
void KayakPlayer::StartRace() {
    m_strokes->StartTapTimer(Pavo::Common::Random());
    m_started = true;
}

// Opens the window at once: a step as long as the freshly armed wait brings the timer to zero. In
// recovery Step returns early and the window stays shut.
void KayakPlayer::AllowTap() {
    m_strokes->StartTapTimer(0);
    m_strokes->Step(m_strokes->tapTimer(), 0);
}

void KayakPlayer::OnFinish(bool won) { Fire(won ? "win" : "lose"); }

void KayakPlayer::CountTap(bool forceFail, bool bonus) {
    // Both are read before the stroke, which may change them, so that the animator and the race's
    // speed range are touched just on a change.
    const bool wasRecovering = m_strokes->InRecovery();
    const float before = m_strokes->CurrentSpeed();
    m_strokes->CountTap(forceFail, bonus);
    if (!wasRecovering && m_strokes->InRecovery() && m_animator) m_animator->SetBool("mg_recovery", true);
    if (m_game && before != m_strokes->CurrentSpeed()) m_game->UpdateSpeed();
}

void KayakPlayer::Row() {
    PlayEffect(m_rightPaddle ? m_paddleRFx : m_paddleLFx);
    if (m_isAi) {
        constexpr int kSounds[] = {SoundDemo::HANDLE_SND_KAYAK_HIT_AI1, SoundDemo::HANDLE_SND_KAYAK_HIT_AI2,
                                   SoundDemo::HANDLE_SND_KAYAK_HIT_AI3};
        Pavo::AppSounds::PlaySound(kSounds[Pavo::Common::RandomInt(0, 2)], 1);
    } else {
        Pavo::AppSounds::PlaySound(Pavo::Common::Random() < 0.5f ? SoundDemo::HANDLE_SND_KAYAK_HIT_PLAYER1
                                                                 : SoundDemo::HANDLE_SND_KAYAK_HIT_PLAYER2,
                                   1);
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_KAYAK_PADDLE_REINFORCEMENT, 1);
    }
    if (m_animator) {
        // The side is set before the trigger, so the row animation starts with the matching one.
        // After a miss the first stroke has mg_Left false, the next true.
        m_animator->SetBool("mg_Left", !m_rightPaddle);
        m_animator->SetTrigger("row");
    }
    m_rightPaddle = !m_rightPaddle;
}

void KayakPlayer::GameUpdate(float dt) {
    if (!m_game) return;
    if (!std::exchange(m_started, true)) m_strokes->StartTapTimer(Pavo::Common::Random());
    const float s = dt / 1000;
    // Stepped before the move, so a window that closes untapped in this frame already changes the
    // speed used below.
    m_strokes->Step(s, Pavo::Common::Random());
    const KayakParams& params = m_game->params();
    engine::Vec3 at = transform().position();
    at.x += s * m_strokes->CurrentSpeed();
    // The hard rear limit; it is applied before the tests below, so they see the corrected
    // position.
    if (params.outOfBounds) at.x = std::max(at.x, params.outOfBounds->position().x);
    transform().SetPosition(at);
    // Falling behind minPlayerPoint starts the recovery: the bonus flag skips the miss effects and
    // switches to recoverySpeed. The recovery check keeps it from being asked for again in the
    // frames that follow.
    if (params.minPlayerPoint && at.x < params.minPlayerPoint->position().x && !m_strokes->InRecovery())
        CountTap(true, true);
    // The kayak is carried until it reaches recoveryPoint. EndRecovery goes straight to the
    // strokes rather than through CountTap, so the race's speed range has to be refreshed here.
    if (m_strokes->InRecovery() && params.recoveryPoint && at.x >= params.recoveryPoint->position().x) {
        m_strokes->EndRecovery();
        m_game->UpdateSpeed();
        if (m_animator) m_animator->SetBool("mg_recovery", false);
    }
}

// The camera rig.

void KayakCamera::Describe(engine::Type<KayakCamera>& type) {
    type.Field("m_transitionSpeed", &KayakCamera::m_transitionSpeed)
        .Field("m_minOffset", &KayakCamera::m_minOffset)
        .Field("m_maxOffset", &KayakCamera::m_maxOffset)
        .Field("m_outroOffset", &KayakCamera::m_outroOffset);
}

void KayakCamera::OnCreate() {
    m_cam = transform().Find("Main Camera");
    m_offset = transform().position();
    m_camOffset = m_minOffset;
}

void KayakCamera::Init(KayakRaceMinigame& minigame) { m_minigame = minigame; }

void KayakCamera::GameUpdate(float dt) {
    const float s = dt / 1000;
    // Handled before the Started check, so that the outro still plays when no race is running. A
    // transition speed of 2 finishes it in half a second.
    if (m_transition) {
        m_lerpTime += s * m_transitionSpeed;
        transform().SetPosition(m_startPos + (m_targetPos - m_startPos) * std::clamp(m_lerpTime, 0.f, 1.f));
        if (m_lerpTime >= 1) {
            m_lerpTime = 0;
            m_transition = false;
        }
    }
    if (!m_minigame || !m_minigame->Started()) return;
    const float x0 = transform().position().x;
    const float lead = m_minigame->MaxPoint();
    const float span = m_minigame->TotalDistance();
    // Eases towards the lead in two half-rate steps, with a floor between them that keeps the rig
    // no more than a third of the span behind. From 0, with the lead at 10, s 0.1 and span 24:
    // 0.5, raised to 2, then 2.4.
    float x1 = x0 + s * (lead - x0) * 0.5f;
    x1 = std::max(x1, lead - span / 3);
    const float x2 = x1 + s * (lead - x1) * 0.5f;
    // The pack's spread against the markers' span; with no span there is nothing to divide by, and
    // the camera eases to m_minOffset.
    m_targetRatio = span > 0 ? m_minigame->Distance() / span : 0;
    m_currentRatio += (m_targetRatio - m_currentRatio) * std::clamp(s, 0.f, 1.f);
    m_camOffset = m_minOffset + (m_maxOffset - m_minOffset) * std::clamp(m_currentRatio, 0.f, 1.f);
    if (m_cam) m_cam->SetLocalPosition(m_camOffset);
    transform().SetPosition({x2, m_offset.y, m_offset.z});
}

void KayakCamera::MoveToOutro() {
    m_startPos = transform().position();
    m_targetPos = m_startPos + m_outroOffset;
    m_lerpTime = 0;
    m_transition = true;
}

void KayakEnvElement::Describe(engine::Type<KayakEnvElement>&) {}

void KayakEnvElement::Init(KayakRaceMinigame& game) { m_game = game; }

void KayakGoal::Describe(engine::Type<KayakGoal>&) {}

void KayakGoal::OnTriggerEnter(engine::Collider& other) {
    // The collider may sit on a child of the kayak, so the component is looked for upwards; other
    // things crossing the line are ignored.
    const engine::Ref<KayakPlayer> kayak = other.object().GetComponentInParent<KayakPlayer>();
    if (!kayak) return;
    if (auto* race = dynamic_cast<KayakRaceMinigame*>(BaseMinigame::instance())) race->OnPlayersFinish(*kayak);
}

// The race.

KayakRaceMinigame::KayakRaceMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                     engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void KayakRaceMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<KayakParams>();
    // params() dereferences m_paramObj unchecked, so it has to be set before the first use further
    // down.
    if (!m_paramObj) {
        Pavo::AppLog::Warn("KayakRaceMinigame: the scene has no \"Params\"; the defaults apply");
        m_paramObj = engine::SceneObject::Create("Params").AddComponent<KayakParams>();
    }
    if (const engine::Ref<engine::SceneObject> camera = engine::SceneObject::Find("Main Camera")) {
        if (const engine::Ref<engine::Transform> rig = camera->transform().parent()) {
            m_camera = rig->object().GetComponent<KayakCamera>();
            if (m_camera) m_camera->Init(*this);
            // The origin of the race: the goal is placed and the lead's progress measured from
            // this x.
            m_startX = rig->position().x;
        }
    }
    m_minSpeed = m_maxSpeed = params().tuning.idleSpeed;
    m_currentDistance = 0;
    BaseMinigame::Init();
    BuildBanks();
    BuildTentacles();
    InitKayaks();
    // Puts the line at the x where the distance test in Update is met as well: with a start of -5
    // and 2000 to go, both mean 1995.
    if (const engine::Ref<engine::SceneObject> goal = engine::SceneObject::Find("KayakGoal")) {
        const engine::Vec3 at = goal->transform().position();
        goal->transform().SetPosition({m_startX + params().totalDistance, at.y, at.z});
    }
}

void KayakRaceMinigame::BuildBanks() {
    const engine::Ref<engine::SceneObject> sides = engine::SceneObject::Find("Sides");
    if (!sides || !params().minEnvPoint) return;
    const engine::Vec3 base = params().minEnvPoint->position();
    int kind = 0;
    for (float x = base.x; x < base.x + params().totalDistance + kBankOverrun; x += kBankLength) {
        const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS,
                                                                          "Side" + std::to_string(kind + 1));
        kind = (kind + 1) % kBankKinds;
        if (!prefab) continue;
        engine::SceneObject& side =
            engine::Clone(*prefab, {.parent = sides->transform(), .position = engine::Vec3{x, base.y, base.z}});
        if (const auto element = side.GetComponent<KayakEnvElement>()) element->Init(*this);
        m_sideEnvElements.push_back(side);
    }
}

void KayakRaceMinigame::BuildTentacles() {
    const engine::Ref<engine::SceneObject> tentacles = engine::SceneObject::Find("Tentacles");
    if (!tentacles || !params().minEnvPoint || !params().initialTentaclePoint) return;
    const auto gap = [&] { return Pavo::Common::Random(params().tentacleDistanceMin, params().tentacleDistanceMax); };
    // Drawn once for the loop's end, so the limit stays fixed while the gaps vary. With gaps from
    // 10 to 15 the tentacles run 100 to 150 past the distance. The gaps must be above zero for x
    // to advance.
    const float d = gap();
    const engine::Vec3 base = params().minEnvPoint->position();
    int kind = 0;
    for (float x = params().initialTentaclePoint->position().x; x < base.x + params().totalDistance + 10 * d;
         x += gap()) {
        const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS,
                                                                          "Tentacle_" + std::to_string(kind + 1));
        const bool second = kind == 1;
        kind = (kind + 1) % kTentacleKinds;
        if (!prefab) continue;
        engine::SceneObject& tentacle =
            engine::Clone(*prefab, {.parent = tentacles->transform(), .position = engine::Vec3{x, base.y, kTentacleZ}});
        if (second) {
            if (const auto animator = tentacle.GetComponentInChildren<engine::Animator>())
                animator->SetInteger("index", Pavo::Common::RandomInt(1, 2));
        }
        m_tentacles.push_back(tentacle);
    }
}

// Slots count from 0 and scene names from 1, so slot 0 is "KayakP1". A kayak the scene lacks
// leaves its slot null, which the loops over m_players and the callers of GetPlayer check.
void KayakRaceMinigame::InitKayaks() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> kayak = engine::SceneObject::Find("KayakP" + std::to_string(slot + 1));
        if (!kayak) continue;
        // The avatar is set up before player.Init, which looks for the animator under the first
        // child of "Char".
        if (const engine::Ref<engine::Transform> character = Pavo::Common::FindChild(kayak->transform(), "Char")) {
            SetupAvatar(slot, *character, engine::Vec3::One * kCharScale);
            SetKayakPaddle(slot, kayak->transform());
        }
        const bool isAi = std::ranges::any_of(aiInstances(), [&](const auto& ai) { return ai->PlayerIndex == slot; });
        KayakPlayer& player = kayak->AddComponent<KayakPlayer>();
        player.Init(slot, isAi, *this);
        m_players[static_cast<std::size_t>(slot)] = player;
    }
}

std::unique_ptr<AI::BaseAI> KayakRaceMinigame::CreateAi(int playerIndex) {
    return std::make_unique<KayakRaceAI>(*this, playerIndex);
}

void KayakRaceMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    for (int n = 1; n <= kPlayers; ++n) {
        if (m_hudGame) m_hudGame->SetPlayerGoalDistance(n - 1, 0);
    }
}

engine::Ref<KayakPlayer> KayakRaceMinigame::GetPlayer(int id) const {
    return id >= 0 && id < kPlayers ? m_players[static_cast<std::size_t>(id)] : nullptr;
}

void KayakRaceMinigame::ShowTapIcon(int slot, const std::string& phase, bool show) {
    if (m_hudGame) m_hudGame->ShowKayakPlayerTapIcon(slot, phase, show);
}

// The x of the leading kayak. With minPlayerPoint at 0 the search starts at -100, and kayaks at 12
// and 30 give 30; with no kayaks the start value is returned.
float KayakRaceMinigame::MaxPoint() const {
    float lead = X(params().minPlayerPoint) - kFarBehind;
    for (const engine::Ref<KayakPlayer>& kayak : m_players) {
        if (kayak) lead = std::max(lead, kayak->transform().position().x);
    }
    return lead;
}

float KayakRaceMinigame::MinPoint() const {
    float rear = X(params().maxPlayerPoint) + kFarBehind;
    for (const engine::Ref<KayakPlayer>& kayak : m_players) {
        if (kayak) rear = std::min(rear, kayak->transform().position().x);
    }
    return rear;
}

float KayakRaceMinigame::Distance() const { return MaxPoint() - MinPoint(); }

// The span between the two player markers, used by the camera; the length of the race is
// params().totalDistance.
float KayakRaceMinigame::TotalDistance() const { return X(params().maxPlayerPoint) - X(params().minPlayerPoint); }

void KayakRaceMinigame::UpdateSpeed() {
    m_minSpeed = params().tuning.maxSpeed;
    m_maxSpeed = params().tuning.idleSpeed;
    for (const engine::Ref<KayakPlayer>& kayak : m_players) {
        if (!kayak) continue;
        m_minSpeed = std::min(m_minSpeed, kayak->CurrentSpeed());
        m_maxSpeed = std::max(m_maxSpeed, kayak->CurrentSpeed());
    }
}

void KayakRaceMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    // Passed on even when the window is closed; KayakStrokes then counts it as a miss, or ignores
    // it in recovery.
    if (const engine::Ref<KayakPlayer> kayak = GetPlayer(playerId)) kayak->CountTap(false, false);
}

void KayakRaceMinigame::OnPlayersFinish(KayakPlayer& player) {
    if (!started) return;
    player.OnFinish(true);
    winners.push_back(player.playerId());
    OnStop();
}

void KayakRaceMinigame::FinishByDistance() {
    const float lead = MaxPoint();
    std::vector<int> stats;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<KayakPlayer> kayak = GetPlayer(slot);
        const float x = kayak ? kayak->transform().position().x : 0;
        // The exact comparison holds because MaxPoint returns one of these positions unchanged.
        // Kayaks level at the front win together.
        const bool won = kayak && x == lead;
        if (won) winners.push_back(slot);
        if (kayak) kayak->OnFinish(won);
        ShowTapIcon(slot, "", false);
        const int stat = engine::Math::ToInt(x);
        stats.push_back(stat);
        AddToList(points, stat);
    }
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_KAYAK_FINISH, 1);
    SetStats(stats);
    OnStop();
}

void KayakRaceMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    if (m_camera) m_camera->GameUpdate(dt);
    if (!started) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<KayakPlayer> kayak = GetPlayer(slot);
        if (!kayak) continue;
        kayak->GameUpdate(dt);
        if (!m_hudGame) continue;
        // Read after the kayak has moved, so that the tap icon does not trail it by a frame.
        const engine::Ref<engine::Transform> pivot = kayak->transform().Find("AlertPivot");
        m_hudGame->UpdateTapAlertPosition(
            slot, kayak->transform().position() + (pivot ? pivot->localPosition() : engine::Vec3{}));
    }
    const float rear = X(params().minEnvPoint);
    for (auto* list : {&m_sideEnvElements, &m_tentacles}) {
        // Drops references whose object is gone and destroys pieces behind minEnvPoint; a piece
        // exactly at the marker stays, as the first bank piece starts there.
        std::erase_if(*list, [&](const engine::Ref<engine::SceneObject>& piece) {
            if (!piece) return true;
            if (piece->transform().position().x >= rear) return false;
            engine::Destroy(*piece);
            return true;
        });
    }
    m_currentDistance = MaxPoint() - m_startX;
    if (started && m_currentDistance >= params().totalDistance) FinishByDistance();
    if (m_hudGame) {
        for (int slot = 0; slot < kPlayers; ++slot) {
            if (const engine::Ref<KayakPlayer> kayak = GetPlayer(slot))
                m_hudGame->SetPlayerGoalDistance(slot, kayak->transform().position().x / params().totalDistance);
        }
    }
}

void KayakRaceMinigame::OnStop() {
    if (!started) return;
    BaseMinigame::OnStop();
    if (m_camera) m_camera->MoveToOutro();
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::Kayak
