/*
 * Runs rounds of fishing on a single countdown, `m_timer`, by which `CheckFishingPhase` steps from
 * wait to hint, bite, result and back. `m_taps` holds the scores, the round's catch and the
 * lock-outs; taps enter it through `OnPlayerTap`, and its callbacks and queries drive the rods and
 * the fish. Frame times arrive in milliseconds and are divided by 1000 wherever a timer counts
 * seconds. `Init` has to settle the parameters first, since `params()` dereferences them untested.
 * Rods, fish and shadows that are not found stay null and are skipped.
 */
#include "games/party/minigames/fishing/FishingMinigame.h"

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
#include "platform/core/math/Quat.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Fishing {
namespace {

// The shadow needs the same two seconds to swim in, because `FishingSilhouette::Move` covers half
// of x in a second; a shorter hint would start the bite before it arrives.
constexpr float kHintSeconds = 2;
constexpr float kEndWait = 3;  // Seconds from the last round to the end.
constexpr float kLateGlow = 0.25f;
// Slots count from zero, so these are the players at "Rod03" and "Rod04".
constexpr int kForcedCatchers[] = {2, 3};  // Who takes a fish that nobody tapped for.
// The names here and the minigame's fish and shadows are indexed by the value of `CatchType`, so
// their order has to match that enum.
constexpr std::array<const char*, 3> kFishAssets{"NormalFish", "BigFish", "FakeFish"};
constexpr std::array<const char*, 3> kShadows{"NormalFishShadow", "BigFishShadow", "FakeFishShadow"};

engine::Ref<engine::ParticleSystem> EffectBelow(engine::Transform& root, std::string_view name) {
    const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(root, name);
    return found ? found->object().GetComponent<engine::ParticleSystem>() : nullptr;
}

// `CatchType::None` has no entry in those arrays. `ReleaseReels` returns before its lookups when
// no fish is shown, and the other lookups come after `ShowHint` has picked a real kind.
std::size_t Kind(CatchType type) { return static_cast<std::size_t>(type); }

/// A bot taps a moment after its rod bites; at a fake it mostly taps too, a few frames later.
class FishingBehavior final : public AI::AIBehavior {
public:
    FishingBehavior(FishingMinigame& minigame, AI::BaseAI& ai, const FishingAIParams& params)
        : AIBehavior(minigame, ai), m_game(minigame), m_params(params) {}

    bool ReadyToStart(float) override {
        if (!m_game.Biting(m_ai.PlayerIndex)) return false;
        // A real fish needs no draw. At a fake each call draws anew and a refusal is not stored,
        // so the answer can change within one bite.
        return !m_game.IsFake() || Pavo::Common::Random() <= m_params.tapOnFakeChance;
    }
    void OnStart() override {
        // The wait is in milliseconds, so `Update` takes `dt` off undivided: a wait of 300 at 16
        // ms a frame ends on the 19th call.
        timer = Pavo::Common::Random(static_cast<float>(m_params.randomWaitMin),
                                     static_cast<float>(m_params.randomWaitMax));
    }
    bool Update(float dt) override {
        timer -= dt;
        return timer <= 0;
    }
    // The bite is not checked again after the wait, so a slow bot's tap can come once the bite is
    // over.
    void OnFinish() override { m_ai.Tap(); }

private:
    FishingMinigame& m_game;
    const FishingAIParams& m_params;
    float timer = 0;  ///< Milliseconds.
};

class FishingAI final : public AI::BaseAI {
public:
    FishingAI(const FishingAIParams& params, FishingMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_paramObj(params) {}
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<FishingBehavior>(m_minigame, *this, m_paramObj));
    }

private:
    FishingMinigame& m_minigame;
    // Refers to the component that `CreateAi` found or made and is handed on to the behavior, so
    // that component has to outlive the bot.
    const FishingAIParams& m_paramObj;
};

}  // namespace

// A player's rod.

void FishingPlayer::Describe(engine::Type<FishingPlayer>&) {}

void FishingPlayer::OnCreate() {
    m_wrongTapFx = EffectBelow(transform(), "FxHit");
    m_winFx = EffectBelow(transform(), "FxFishGet");
    StopEffect(m_wrongTapFx);
    StopEffect(m_winFx);
    m_boat = transform().Find("Boat");
}

void FishingPlayer::Setup(FishingMinigame& game, int slot, engine::Ref<engine::Animator> avatar,
                          engine::Ref<engine::Animator> rod) {
    m_game = game;
    playerId = slot;
    m_animator = avatar;
    m_rodAnimator = rod;
}

void FishingPlayer::OnUpdate() {
    if (!m_boat || !m_game) return;
    const engine::Ref<engine::SceneObject> avatar = m_game->avatarOf(playerId);
    if (!avatar) return;
    const float x = m_boat->localEulerAngles().x;
    // Only the turn about y is copied; the boat keeps its own x, and z is levelled. A boat at x =
    // 5 under an avatar at y = 90 gets (5, 90, 0).
    m_boat->SetLocalEulerAngles({x, avatar->transform().localEulerAngles().y, 0});
}

// Avatar and rod get the same trigger, so the two animations run together; either animator may be
// missing.
void FishingPlayer::Fire(std::string_view trigger) {
    for (const engine::Ref<engine::Animator>& animator : {m_animator, m_rodAnimator}) {
        if (animator) animator->SetTrigger(trigger);
    }
}

void FishingPlayer::Flag(std::string_view flag, bool value) {
    for (const engine::Ref<engine::Animator>& animator : {m_animator, m_rodAnimator}) {
        if (animator) animator->SetBool(flag, value);
    }
}

// The kind is ignored, so a fake raises the same alert as a real fish. The bots see `m_isBiting`
// through `FishingMinigame::Biting`.
void FishingPlayer::BiteReels(CatchType) {
    Flag("mg_isAlert", true);
    m_isBiting = true;
}

void FishingPlayer::ReleaseReels(bool spoiled, bool caught) {
    // Lets `OnStop` call this in whatever phase the game ends: a rod that is not biting is left
    // alone.
    if (!m_isBiting) return;
    Flag("mg_isAlert", false);
    // Spoiled without a catch fires both triggers, spoiled with a catch only `mg_activate`, and an
    // unspoiled round just lowers the alert.
    if (spoiled) {
        Fire("mg_activate");
        if (!caught) Fire("mg_pointLost");
    }
    m_isBiting = false;
}

void FishingPlayer::Celebrate() {
    Fire("mg_activate");
    Fire("mg_pointWon");
    PlayEffect(m_winFx);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_FISH_REEL, 1);
    SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_ACTION, Global::MINIGAME_FISHING);
}

void FishingPlayer::WrongTap() {
    PlayEffect(m_wrongTapFx);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_FISH_FAIL, 1);
}

// The fish.

void FishingFish::Describe(engine::Type<FishingFish>&) {}

void FishingFish::OnCreate() {
    m_anim = object().GetComponentInChildren<engine::Animator>();
    m_meshRenderer = object().GetComponentInChildren<engine::MeshRenderer>();
    if (const engine::Ref<engine::Transform> fish = transform().Find("Fish")) {
        m_fxDouble = EffectBelow(*fish, "FxDouble");
        m_fxFishOut = EffectBelow(*fish, "FxFishOut");
        m_fxFakeOut = EffectBelow(*fish, "FxFakeOut");
        if (const auto trail = fish->Find("Trail")) m_trail = trail->object();
    }
    // `m_isHidden` is still true here, so the mesh and the trail go off without the leaving
    // effects.
    HideFish();
}

void FishingFish::CatchFish() {
    // Matches a part of the name, so a clone whose name has something added still counts as a
    // fake.
    if (object().name().find("FakeFish") != std::string::npos) {
        // A fake shows one of its two faces.
        const std::string face = Pavo::Common::Random() > 0.5f ? "Fish/Fake2" : "Fish/Fake3";
        if (const engine::Ref<engine::Transform> fake = transform().Find(face)) {
            // The chosen face replaces `m_meshRenderer`, so that `HideFish` later turns off the
            // same mesh that is turned on below.
            if (const auto mesh = fake->object().GetComponent<engine::MeshRenderer>()) m_meshRenderer = mesh;
        }
    }
    if (m_anim && !m_triggerName.empty()) m_anim->SetTrigger(m_triggerName);
    // A trigger serves one catch; left in place, it would play again at a later catch that sets
    // none.
    m_triggerName.clear();
    if (m_meshRenderer) m_meshRenderer->SetEnabled(true);
    PlayEffect(m_fxDouble);
    if (m_trail) m_trail->SetActive(true);
    m_isHidden = false;
    m_timer = kOnScreen;
}

void FishingFish::HideFish() {
    StopEffect(m_fxDouble);
    if (m_trail) m_trail->SetActive(false);
    // The leaving effects belong to the change from shown to hidden, so a repeated call does not
    // play them again. The fish does not store its kind, hence both are played.
    if (!m_isHidden) {
        PlayEffect(m_fxFishOut);
        PlayEffect(m_fxFakeOut);
    }
    if (m_meshRenderer) m_meshRenderer->SetEnabled(false);
    m_isHidden = true;
}

void FishingFish::FishUpdate(float dt) {
    if (m_isHidden || m_timer <= 0) return;
    // At 16 ms a frame, the 0.9 seconds of `kOnScreen` run out on the 57th call.
    m_timer -= dt / 1000;
    if (m_timer <= 0) HideFish();
}

void FishingFishAnimHandler::Describe(engine::Type<FishingFishAnimHandler>& type) {
    type.Method("HideFish", &FishingFishAnimHandler::HideFish);
}

// Only the mesh goes. The timer and `m_isHidden` of `FishingFish` are untouched, so the trail and
// the leaving effects still wait for `FishUpdate`.
void FishingFishAnimHandler::HideFish() {
    if (const auto mesh = object().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

// The shadow.

void FishingSilhouette::Describe(engine::Type<FishingSilhouette>& type) {
    type.Field("biteTime", &FishingSilhouette::biteTime);
}

void FishingSilhouette::OnCreate() {
    if (transform().ChildCount() > 0) {
        m_body = transform().Child(0).object();
        m_body->SetActive(false);
    }
    const auto mark = [](std::string_view name) -> engine::Ref<engine::Transform> {
        const engine::Ref<engine::SceneObject> found = engine::SceneObject::Find(name);
        return found ? engine::Ref<engine::Transform>(found->transform()) : nullptr;
    };
    m_posA = mark("HintPosA");
    m_posB = mark("HintPosB");
    // The target is kept as two numbers, so a mark that moves later is not followed, while the two
    // start marks are read afresh at each activation. Without a target the shadow swims to x = 0,
    // z = 0.
    if (const engine::Ref<engine::Transform> target = mark("HintPosTarget")) {
        m_targetX = target->position().x;
        m_targetZ = target->position().z;
    }
}

// Sets the sideways start and the facing that goes with it: 0 degrees from A, 180 from B. It reads
// `m_returning`, so `Activate` has to draw that first.
void FishingSilhouette::CheckTarget() {
    const engine::Ref<engine::Transform> from = m_returning ? m_posB : m_posA;
    m_startX = from ? from->position().x : 0;
    const engine::Vec3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, m_returning ? 180.f : 0.f, euler.z});
    m_pointX = 0;
}

void FishingSilhouette::Activate(bool active) {
    if (active) {
        m_returning = Pavo::Common::Random() > 0.5f;
        CheckTarget();
        // The start in z has its own draw, apart from the one for x, so a shadow may begin at A's
        // x with B's z: four starts from two marks.
        const engine::Ref<engine::Transform> from = Pavo::Common::Random() > 0.5f ? m_posB : m_posA;
        m_startZ = from ? from->position().z : 0;
        m_pointZ = 0;
        transform().SetPosition({m_startX, transform().position().y, m_startZ});
        m_moving = true;
    }
    if (m_body) m_body->SetActive(active);
    m_active = active;
}

void FishingSilhouette::Move(float dt) {
    if (!m_active || !m_moving) return;
    const float s = dt / 1000;
    // The way in x takes two seconds and the way in z one, so the path bends: after one second the
    // shadow is at the target's z but only halfway in x.
    m_pointX += s * 0.5f;
    m_pointZ += s;
    const float x = engine::Math::Lerp(m_startX, m_targetX, std::clamp(m_pointX, 0.f, 1.f));
    const float z = engine::Math::Lerp(m_startZ, m_targetZ, std::clamp(m_pointZ, 0.f, 1.f));
    transform().SetPosition({x, transform().position().y, z});
    // x arrives last and so ends the swim alone. Until then `m_pointZ` grows past 1, and the clamp
    // holds z at the target.
    if (m_pointX >= 1) m_moving = false;
}

// The minigame.

FishingMinigame::FishingMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                                 int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void FishingMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<FishingParams>();
    if (!m_paramObj) {
        Pavo::AppLog::Warn("FishingMinigame: the scene has no \"Params\"; the defaults apply");
        m_paramObj = engine::SceneObject::Create("Params").AddComponent<FishingParams>();
    }
    // This is a copy, so a later change to the component's tuning does not reach `m_tuning`.
    m_tuning = params().tuning;
    // The callbacks look the player up at each call, so they can be set before `InitPlayers` fills
    // `m_players`.
    m_taps.onWrongTap = [this](int slot) {
        if (const auto player = Player(slot)) player->WrongTap();
    };
    m_taps.onCatch = [this](int slot) {
        if (const auto player = Player(slot)) player->Celebrate();
    };
    m_taps.onCooldownEnd = [this](int slot) {
        if (const auto player = Player(slot)) player->FinishedCooldown();
    };
    BaseMinigame::Init();
    InitPlayers();
    InitFish();
}

void FishingMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const std::string n = std::to_string(slot + 1);
        const engine::Ref<engine::SceneObject> rod = engine::SceneObject::Find("Rod0" + n);
        // A slot without a rod stays null and gets no avatar here, which is why users of `Player`
        // test the result.
        if (!rod) continue;
        FishingPlayer& player = rod->AddComponent<FishingPlayer>();
        m_players[static_cast<std::size_t>(slot)] = player;
        const engine::Ref<engine::SceneObject> avatar = SetupAvatar(slot, rod->transform(), engine::Vec3::One);
        engine::Ref<engine::Animator> rodAnimator;
        if (const engine::Ref<engine::SceneObject> model = engine::SceneObject::Find("sm_fishing_rod_P" + n)) {
            rodAnimator = model->GetComponentInChildren<engine::Animator>();
            const engine::Ref<engine::Transform> handle =
                avatar ? Pavo::Common::FindChild(avatar->transform(), "handle") : nullptr;
            if (handle) {
                // The parent comes first, because the local angles and position below are measured
                // from it; the rod then moves with the avatar's hand.
                model->transform().SetParent(*handle);
                model->transform().SetLocalEulerAngles({0, -90, 0});
                model->transform().SetLocalPosition({});
            }
        }
        player.Setup(*this, slot, animatorOf(slot), rodAnimator);
        SetScore(slot, 0);
    }
}

void FishingMinigame::InitFish() {
    for (std::size_t kind = 0; kind < kFishAssets.size(); ++kind) {
        if (const auto prefab =
                Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, kFishAssets[kind])) {
            // One clone for each kind is made here and shown again in later rounds. If the asset
            // does not load, the round still runs, only without its fish.
            engine::SceneObject& fish = engine::Clone(*prefab);
            m_fishes[kind] = fish.GetComponentInChildren<FishingFish>();
        }
        if (const auto shadow = engine::SceneObject::Find(kShadows[kind]))
            m_silhouette[kind] = shadow->GetComponent<FishingSilhouette>();
    }
    if (const engine::Ref<engine::SceneObject> fx = engine::SceneObject::Find("Fx")) {
        m_fishFx = EffectBelow(fx->transform(), "FxFish");
        m_fakeFx = EffectBelow(fx->transform(), "FxFake");
    }
    StopEffect(m_fishFx);
    StopEffect(m_fakeFx);
}

std::unique_ptr<AI::BaseAI> FishingMinigame::CreateAi(int playerIndex) {
    engine::Ref<FishingAIParams> found;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0)
        found = ai->transform().Child(0).object().GetComponent<FishingAIParams>();
    if (!found) {
        Pavo::AppLog::Warn("FishingMinigame: no bot parameters under \"AI\"; the defaults apply");
        found = engine::SceneObject::Create("AI").AddComponent<FishingAIParams>();
    }
    return std::make_unique<FishingAI>(*found, *this, playerIndex);
}

void FishingMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

float FishingMinigame::NextWait() const {
    // With a base of 2, a randomness of 1 and a draw of 0.5 the wait is 2.5 seconds.
    return params().spawnBaseTime + params().spawnRandomness * Pavo::Common::Random();
}

void FishingMinigame::OnStart() {
    BaseMinigame::OnStart();
    for (const engine::Ref<FishingPlayer>& player : m_players) {
        if (player) player->Flag("minigameStarted", true);
    }
    // The first round begins without comparing its wait to the clock, as `CheckFishingPhase` does
    // for the later ones.
    m_phase = FishingPhase::WaitingHint;
    m_taps.SetPhase(m_phase);
    m_gameTime = params().totalTimer;
    m_timer = NextWait();
}

void FishingMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    HideArrows();
}

bool FishingMinigame::Biting(int playerId) const {
    const engine::Ref<FishingPlayer> player = Player(playerId);
    return player && player->Biting();
}

void FishingMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    const float s = dt / 1000;
    // Comes before the test of `started` and the end wait, so a fish still on show times out even
    // when the rounds are over.
    for (std::size_t kind = 0; kind < m_fishes.size(); ++kind) {
        if (m_fishes[kind]) m_fishes[kind]->FishUpdate(dt);
        if (m_silhouette[kind]) m_silhouette[kind]->Move(dt);
    }
    if (!started) return;
    if (m_gameStopped) {
        // After `StopFishing` the round timer serves as the wait before `OnStop`.
        m_timer -= s;
        if (m_timer <= 0) OnStop();
        return;
    }
    // Taken before the subtraction, so the frame that crosses zero still draws the clock: 0.010 s
    // left and a 16 ms frame give -0.006, shown as 0. The next frame leaves early.
    const bool timeLeft = m_gameTime > 0;
    if (timeLeft) m_gameTime -= s;
    // Time running out is not enough: a round in progress keeps the phase off `None` and plays to
    // its result first.
    if (m_gameTime <= 0 && m_phase == FishingPhase::None) {
        m_gameTime = 0;
        StopFishing();
    } else {
        // `Step` takes seconds, `CheckFishingPhase` milliseconds.
        m_taps.Step(s);
        CheckFishingPhase(dt);
    }
    // The last round plays on after the time is up; the clock and its glow only follow the time that was left.
    if (!timeLeft) return;
    if (m_gameTime <= params().totalTimer * kLateGlow) OnShowGlow(true);
    ShowTimeLeft(std::max(m_gameTime, 0.f), params().totalTimer);
}

void FishingMinigame::CheckFishingPhase(float dt) {
    m_timer -= dt / 1000;
    if (m_timer > 0) return;
    switch (m_phase) {
        case FishingPhase::WaitingHint:
            ShowHint();
            m_phase = FishingPhase::Hint;
            m_timer = kHintSeconds;
            break;
        case FishingPhase::Hint: {
            BiteReels();
            m_phase = FishingPhase::Bite;
            const engine::Ref<FishingSilhouette> shadow = m_silhouette.at(Kind(m_shown));
            m_timer = shadow ? shadow->biteTime : 1;
            break;
        }
        case FishingPhase::Bite:
            // The timer is not refilled here, so the result follows on the next update.
            ReleaseReels();
            m_phase = FishingPhase::ShowResult;
            break;
        case FishingPhase::ShowResult: {
            const FishingTaps::Catch& result = m_taps.lastCatch();
            if (const engine::Ref<engine::SceneObject> avatar = avatarOf(result.playerId); avatar && m_hudGame)
                m_hudGame->ShowFishingScore(avatar->transform().position(), result.playerId, result.score, result.win);
            // Closes the round only after its catch has been shown. `m_shown` has to last until
            // here, since `ReleaseReels` picks the fish by it.
            m_taps.BeginRound(CatchType::None);
            m_shown = CatchType::None;
            m_timer = NextWait();
            // Only the wait has to fit into the time left, not the hint and the bite. With 3 s
            // left, a wait of 2.5 starts a round that outlasts the clock; with 2 s left the phase
            // becomes `None` and the clock runs out.
            m_phase = m_gameTime >= m_timer ? FishingPhase::WaitingHint : FishingPhase::None;
            break;
        }
        case FishingPhase::None: break;
    }
    // `m_taps` hears of the new phase after the switch, so `ReleaseReels` above still works with
    // it in the bite.
    m_taps.SetPhase(m_phase);
}

void FishingMinigame::ShowHint() {
    // One draw is split into bands: with chances of 0.2 for big and 0.3 for fake, 0.1 gives a big
    // fish, 0.4 a fake and 0.7 a normal one. Chances that add up to 1 or more leave no normal
    // fish.
    const double r = Pavo::Common::Random();
    const CatchType type = r <= params().bigFishChance                             ? CatchType::BigFish
                           : r <= params().bigFishChance + params().fakeFishChance ? CatchType::FakeOut
                                                                                   : CatchType::NormalFish;
    m_shown = type;
    m_taps.BeginRound(type);
    if (const engine::Ref<FishingSilhouette> shadow = m_silhouette.at(Kind(type))) shadow->Activate(true);
}

void FishingMinigame::BiteReels() {
    PlayEffect(IsFake() ? m_fakeFx : m_fishFx);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_FISH_ALERT, 1);
    for (const engine::Ref<FishingPlayer>& player : m_players) {
        if (player) player->BiteReels(m_shown);
    }
}

void FishingMinigame::ReleaseReels() {
    StopEffect(IsFake() ? m_fakeFx : m_fishFx);
    if (m_shown == CatchType::None) return;
    if (const engine::Ref<FishingSilhouette> shadow = m_silhouette.at(Kind(m_shown))) shadow->Activate(false);
    // Has to come before the loop below, which asks `m_taps` who caught the fish.
    if (!m_taps.FishTaken()) {
        const int catcher = kForcedCatchers[Pavo::Common::RandomInt(0, 1)];
        m_taps.CatchFish(catcher);
        SetScore(catcher, Score(catcher));
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const engine::Ref<FishingPlayer> player = Player(slot))
            player->ReleaseReels(m_taps.Spoiled(slot), m_taps.Caught(slot));
    }
    const engine::Ref<FishingFish> fish = m_fishes.at(Kind(m_shown));
    if (!fish) return;
    // `CatchFish` uses the trigger up, so it is set first; the names count from one, and slot 2
    // gives "Catched3".
    if (m_taps.lastCatch().playerId >= 0) fish->SetTrigger("Catched" + std::to_string(m_taps.lastCatch().playerId + 1));
    fish->CatchFish();
}

void FishingMinigame::OnPlayerTap(int playerId) {
    if (!started || playerId < 0 || playerId >= kPlayers) return;
    const FishingTaps::Tap tap = m_taps.OnTap(playerId);
    if (tap == FishingTaps::Tap::Ignored) return;
    // Replaces whatever was left of the bite, so the release comes `kBiteAfterTap` after the last
    // tap judged `InBite`.
    if (tap == FishingTaps::Tap::InBite) m_timer = kBiteAfterTap;
    SetScore(playerId, Score(playerId));
    // The rod's flag is raised here and lowered by `onCooldownEnd`.
    if (m_taps.LockedOut(playerId)) {
        if (const engine::Ref<FishingPlayer> player = Player(playerId)) player->StartedCooldown();
    }
}

void FishingMinigame::StopFishing() {
    const std::array<int, 4> scores = m_taps.scores();
    const int best = *std::ranges::max_element(scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int score = scores[static_cast<std::size_t>(slot)];
        // A tie has several winners: scores of 3, 5, 5 and 1 make slots 1 and 2 win, and if nobody
        // scored, all four do.
        if (score == best) winners.push_back(slot);
        if (const engine::Ref<FishingPlayer> player = Player(slot)) player->Fire(score == best ? "win" : "lose");
        AddToList(points, score);
    }
    SetStats(scores);
    // From now on `Update` takes its end branch, so the winners and points are not added a second
    // time.
    m_gameStopped = true;
    m_timer = kEndWait;
}

void FishingMinigame::OnStop() {
    if (!started) return;
    for (const engine::Ref<FishingPlayer>& player : m_players) {
        if (player) player->Flag("minigameFinished", true);
    }
    BaseMinigame::OnStop();
    StartGemTimer(startGemTimer);
    for (int slot = 0; slot < kPlayers; ++slot) {
        // With both arguments false, a rod still biting drops its alert and shows no loss.
        if (const engine::Ref<FishingPlayer> player = Player(slot)) player->ReleaseReels(false, false);
    }
}

}  // namespace QEL::Fishing
