/*
 * Runs a boss fight as a state machine whose callbacks are wired up in OnStart. The intro cutscene
 * leads to the first attack; an attack that runs its course starts a canister drop and goes idle,
 * and the hero passing the canister's place starts the next one. A hit lowers the health and leads
 * through hurt straight into a new attack, or at zero into the final blow, which waits for
 * CompleteFinalBlow. The outro picks its cutscene from flags that must be set before the state
 * changes. Following the hero runs beside the states, from the end of the intro cutscene on.
 */
#include "games/herorunner/boss/Zaptor.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/boss/Projectiles.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/gameplay/Breakables.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/level/GameplayManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Vec.h"

namespace Kestro {
namespace {

constexpr float kFullHealth = 100;
// Must stay longer than `kThrowWait`: the attack ends this long after its last delay, and throws
// still waiting then are cancelled.
constexpr float kAttackTail = 0.5f;
constexpr float kThrowWait = 0.2f;
constexpr float kMissCheckSeconds = 3;
constexpr int kMissLinePriority = 100;
constexpr float kHitShakeAmplitude = 0.1f, kHitShakeStretch = 10, kHitShakeSeconds = 0.1f;
// Below this length a vector gives no usable direction to normalise or to look along.
constexpr float kFacing = 1e-5f;
constexpr std::array<int, 3> kLanes{-1, 0, 1};

// Falls back to 0 when there is no application manager.
int Hero() { return ApplicationManager::Exists() ? ApplicationManager::Instance()->WantedKestro() : 0; }

/// Shows only the element `shown` of a row of figures; -1 hides them all.
void ShowOnly(const std::vector<engine::Ref<engine::SceneObject>>& figures, int shown) {
    for (int i = 0; i < std::ssize(figures); ++i) {
        if (figures[i]) figures[i]->SetActive(i == shown);
    }
}

std::mt19937 TimeSeeded() { return std::mt19937(static_cast<std::uint32_t>(engine::Time::RealNow() * 1000)); }

}  // namespace

void ZaptorData::Attack::Describe(engine::Type<Attack>& type) {
    type.Field("useRandomLane", &Attack::useRandomLane).Field("lane", &Attack::lane).Field("delay", &Attack::delay);
}

void ZaptorData::AttackPattern::Describe(engine::Type<AttackPattern>& type) {
    type.Field("actions", &AttackPattern::actions);
}

void ZaptorData::Describe(engine::Type<ZaptorData>& type) {
    type.Field("distanceToTarget", &ZaptorData::distanceToTarget)
        .Field("heightFromGround", &ZaptorData::heightFromGround)
        .Field("attackPatterns", &ZaptorData::attackPatterns)
        .Field("zaptorProjectilePrefab", &ZaptorData::zaptorProjectilePrefab)
        .Field("projectileSpeed", &ZaptorData::projectileSpeed)
        .Field("projectileDamage", &ZaptorData::projectileDamage)
        .Field("zaptorProjectilePrefabDestroyed", &ZaptorData::zaptorProjectilePrefabDestroyed)
        .Field("damageReceivePerAttack", &ZaptorData::damageReceivePerAttack)
        .Field("canisterPrefab", &ZaptorData::canisterPrefab)
        .Field("canisterOffset", &ZaptorData::canisterOffset)
        .Field("moveSpeed", &ZaptorData::moveSpeed)
        .Field("stopShowTime", &ZaptorData::stopShowTime)
        .Field("finalBlowMaxTime", &ZaptorData::finalBlowMaxTime);
}

void Zaptor::Describe(engine::Type<Zaptor>& type) {
    type.Base<RoomObject>()
        .Field("data", &Zaptor::data)
        .Field("animator", &Zaptor::animator)
        .Field("introCutscene", &Zaptor::introCutscene)
        .Field("firstAttacksDelay", &Zaptor::firstAttacksDelay)
        .Field("failCutscene", &Zaptor::failCutscene)
        .Field("winCutscene", &Zaptor::winCutscene)
        .Field("superWinCutscene", &Zaptor::superWinCutscene)
        .Field("centerCharacters", &Zaptor::centerCharacters)
        .Field("leftCharacters", &Zaptor::leftCharacters)
        .Field("rightCharacters", &Zaptor::rightCharacters)
        .Field("projectileSpawnPosition", &Zaptor::projectileSpawnPosition)
        .Field("webWrapMaterialSwapper", &Zaptor::webWrapMaterialSwapper)
        .Method("ForceDeath", &Zaptor::ForceDeath)
        .Method("CompleteFinalBlow", &Zaptor::CompleteFinalBlow);
}

// Without a hero this is the zero vector, so Follow then keeps its distance from the origin.
engine::Vec3 Zaptor::KestroPosition() const { return kestro ? kestro->transform().position() : engine::Vec3{}; }

void Zaptor::SetTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void Zaptor::OnCreate() { RoomObject::OnCreate(); }

// The hero, health and lane width are set up before the first SetState, because the states'
// callbacks rely on them. Without hero data the lane width keeps its default.
void Zaptor::OnStart() {
    SetTrigger(FX_INTRO_TRIGGER);
    for (const int state : {intro, idle, attack, hurt, finalBlow, outro}) sm.AddState(state);
    using Slot = VYK::StateMachine::CallbackType;
    sm.AddCallback(intro, Slot::ENTER, [this] { EnterIntro(); });
    sm.AddCallback(intro, Slot::EXIT, [this] { ExitIntro(); });
    sm.AddCallback(idle, Slot::ENTER, [this] { EnterIdle(); });
    sm.AddCallback(idle, Slot::UPDATE, [this] { UpdateIdle(); });
    sm.AddCallback(attack, Slot::ENTER, [this] { EnterAttack(); });
    sm.AddCallback(attack, Slot::UPDATE, [this] { UpdateAttack(); });
    sm.AddCallback(attack, Slot::EXIT, [this] { ExitAttack(); });
    sm.AddCallback(hurt, Slot::ENTER, [this] { EnterHurt(); });
    sm.AddCallback(finalBlow, Slot::ENTER, [this] { EnterFinalBlow(); });
    sm.AddCallback(outro, Slot::ENTER, [this] { EnterOutro(); });
    if (LevelManager::Exists()) kestro = LevelManager::Instance()->Kestro;
    health = kFullHealth;
    if (kestro && kestro->data) laneWidth = kestro->data->laneWidth;
    if (kestro && kestro->HealthModule) kestro->HealthModule->OnDeath.Add(this, &Zaptor::OnKestroDeath);
    sm.SetState(intro);
    Register();
}

void Zaptor::OnDestroy() {
    UnRegister();
    // The hovering sound starts when the intro is left and is otherwise stopped by the outro, so a
    // boss destroyed in mid-fight has to stop it here.
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Stop(AudioEnum::Zaptor_Hovering, -1);
}

void Zaptor::OnUpdate() {
    sm.OnUpdate();
    // Until the intro cutscene has ended the boss is not moved from here. Afterwards it follows in
    // every state, the outro included.
    if (isSpawned && introCutsceneEnded) Follow();
}

// Sets only the height and the distance ahead; the sideways target is never changed, so the boss
// does not follow the hero across lanes. With the hero at z 40 and a distance of 15, it heads for
// z 55.
void Zaptor::Follow() {
    if (!data) return;
    wantedPos.y = data->heightFromGround;
    wantedPos.z = KestroPosition().z + data->distanceToTarget;
    const engine::Vec3 toHero = KestroPosition() - transform().position();
    wantedLookAt = toHero.Length() <= kFacing ? engine::Vec3{} : toHero.Normalized();
    const float step = engine::Time::Delta();
    // `smoothPos` and `smoothLookAt` carry the damping's speed from one frame to the next, so they
    // are members and must not be reset between calls.
    transform().SetPosition(engine::SmoothDamp(transform().position(), wantedPos, smoothPos, SMOOTH_POS, step));
    const engine::Vec3 facing =
        engine::SmoothDamp(transform().forward(), wantedLookAt, smoothLookAt, SMOOTH_LOOKAT, step);
    // While the facing swings round, the damped vector can shrink to almost nothing; the last
    // rotation is then kept.
    if (facing.Length() > kFacing) transform().SetRotation(engine::Quat::LookRotation(facing));
}

void Zaptor::EnterIntro() {
    Spawn();
    SetTrigger(FX_INTRO_TRIGGER);
}

void Zaptor::Spawn() {
    isSpawned = true;
    // Subscribed before the routine that plays the cutscene is started, so its completion cannot
    // be missed.
    if (introCutscene) introCutscene->Completed.Add(this, &Zaptor::OnIntroCutsceneCompleted);
    StartRoutine(PlayIntroWhenLoaded());
}

engine::Routine Zaptor::PlayIntroWhenLoaded() {
    // Holds the cutscene back until the loading window has closed, so that it does not play behind
    // it.
    co_await engine::Until([] { return !WindowEnum::LoadingWindow.IsOpen(); });
    if (introCutscene) introCutscene->Play();
}

void Zaptor::OnIntroCutsceneCompleted() {
    // Unsubscribes first, so a later showing of the same cutscene cannot start another first
    // attack.
    if (introCutscene) introCutscene->Completed.Remove(this, &Zaptor::OnIntroCutsceneCompleted);
    introCutsceneEnded = true;
    StartRoutine(FirstAttack());
}

engine::Routine Zaptor::FirstAttack() {
    co_await engine::Seconds(firstAttacksDelay);
    sm.SetState(attack);
}

void Zaptor::ExitIntro() { AudioUtils::Play(AudioEnum::Zaptor_Hovering); }

// Gives each lane a random key, sorts by key and takes the first. Keys 70, 12 and 45 for lanes -1,
// 0 and 1 pick lane 0. Equal keys fall back to the lower lane number, as pairs compare their
// second part next.
int Zaptor::RandomLane() {
    std::mt19937 random = TimeSeeded();
    std::array<std::pair<std::uint32_t, int>, 3> keyed;
    for (std::size_t i = 0; i < kLanes.size(); ++i) keyed[i] = {random(), kLanes[i]};
    std::ranges::sort(keyed);
    return keyed.front().second;
}

void Zaptor::EnterAttack() {
    // Remembered for CheckKestroMiss, which later compares against it to see whether the hero was
    // hit.
    lastKestroHealth = kestro && kestro->HealthModule ? kestro->HealthModule->Bolts : 0;
    // With no data or no patterns the attack is over at the next update, instead of running on an
    // end time left from before.
    attackEndTime = engine::Time::Now();
    StartRoutine(CheckKestroMiss());
    if (!data || data->attackPatterns.empty()) return;
    const ZaptorData::AttackPattern& pattern = engine::Random::Pick(data->attackPatterns);
    float longest = 0;
    for (const ZaptorData::Attack& action : pattern.actions) {
        const int lane = action.useRandomLane ? RandomLane() : action.lane;
        // The lane is settled now, not when the ball is thrown. The handle is kept so that
        // ExitAttack can cancel the throw.
        pendingThrows.push_back(StartRoutine(AttackDelayed(lane, action.delay)));
        longest = std::max(longest, action.delay);
    }
    // Delays of 0, 1 and 2.5 end the attack 3 seconds from now, after the last ball has left at
    // 2.7.
    attackEndTime = engine::Time::Now() + kAttackTail + longest;
}

engine::Routine Zaptor::AttackDelayed(int lane, float delay) {
    co_await engine::Seconds(delay);
    if (animator) animator->ResetTrigger(ATTACK_TRIGGER);
    SetTrigger(ATTACK_TRIGGER);
    // Gives the throwing animation a head start before the ball appears, so a delay of 1 releases
    // it at 1.2 seconds.
    co_await engine::Seconds(kThrowWait);
    SpawnZaptorProjectile(lane);
}

void Zaptor::SpawnZaptorProjectile(int lane) {
    if (!data || !data->zaptorProjectilePrefab) return;
    const engine::Vec3 at = projectileSpawnPosition ? projectileSpawnPosition->position() : transform().position();
    engine::SceneObject& ball =
        engine::Clone(*data->zaptorProjectilePrefab, engine::Placement{nullptr, at, engine::Quat{}});
    ball.SetActive(true);
    if (const engine::Ref<ZaptorProjectile> projectile = ball.GetComponent<ZaptorProjectile>()) {
        // Lane -1 with a lane width of 4 gives x = -4. The depth is that of the boss itself, not
        // of the spawn point.
        projectile->Throw({laneWidth * static_cast<float>(lane), ZAPTORPROJECTILE_HEIGHT, transform().position().z},
                          data->projectileSpeed);
    }
    if (!VYK::AudioManager::Exists()) return;
    VYK::AudioManager::Instance()->Play(AudioEnum::Zaptor_ElectricBalls);
    VYK::AudioManager::Instance()->Play(AudioEnum::VO_Zaptor_ElectricBalls);
}

void Zaptor::UpdateAttack() {
    if (engine::Time::Now() < attackEndTime) return;
    // Only an attack that runs its full time drops a canister; one cut short by a hit leaves
    // through hurt and does not pass here.
    StartRoutine(DropCanister());
    sm.SetState(idle);
}

void Zaptor::ExitAttack() {
    // Throws still waiting are cancelled; balls already thrown fly on.
    for (const engine::RoutineHandle& pending : pendingThrows) pending.Stop();
    pendingThrows.clear();
}

// Not among the pending throws, so it outlives the attack that started it. The line is spoken only
// if the hero has at least as many bolts as when the attack began, and not once the boss is dead.
engine::Routine Zaptor::CheckKestroMiss() {
    co_await engine::Seconds(kMissCheckSeconds);
    if (IsDead() || !kestro || !kestro->HealthModule) co_return;
    if (kestro->HealthModule->Bolts < lastKestroHealth) co_return;
    AudioUtils::PlayKestroVO({&AudioEnum::VO_Level4_BossFight1_Kestro_02, &AudioEnum::VO_Level4_BossFight1_Torvel_02,
                              &AudioEnum::VO_Level4_BossFight1_Nimbra_02},
                             kMissLinePriority);
}

engine::Routine Zaptor::DropCanister() {
    // -1 means that no restart place is known yet, and UpdateIdle waits for as long as it stands.
    restartAttackingAt = -1;
    engine::Ref<Room> room;
    // Looks again each frame until the place ahead falls in a room that is not a spacer. The boss
    // moves on meanwhile, so the place is worked out anew each time.
    while (!room || room->IsSpacer()) {
        co_await engine::EndOfFrame();
        if (!data || !LevelManager::Exists()) co_return;
        room = LevelManager::Instance()->GetCurrentRoom(transform().position().z + data->canisterOffset);
    }
    co_await engine::EndOfFrame();
    // Set before the prefab check, so the fight goes on even without a canister to drop. A boss at
    // z 100 with an offset of 25 gives 125.
    restartAttackingAt = transform().position().z + data->canisterOffset;
    std::mt19937 random = TimeSeeded();
    const int lane = kLanes.at(std::uniform_int_distribution<int>(0, 2)(random));
    if (!data->canisterPrefab) co_return;
    engine::SceneObject& canister = engine::Clone(
        *data->canisterPrefab,
        engine::Placement{nullptr,
                          engine::Vec3{laneWidth * static_cast<float>(lane), WEBCANISTER_HEIGHT, restartAttackingAt},
                          engine::Quat{}});
    canister.SetActive(true);
}

void Zaptor::EnterIdle() { SetTrigger(FX_IDLE_TRIGGER); }

void Zaptor::UpdateIdle() {
    // The first test keeps the -1 marker from counting as a place already passed. With 125 set, a
    // hero at 125.1 starts the next attack.
    if (restartAttackingAt > 0 && KestroPosition().z > restartAttackingAt) sm.SetState(attack);
}

// Matches the clamped subtraction in Hit: at 30 a hit, 100 / 30 rounds up to 4, as health goes 70,
// 40, 10, 0.
float Zaptor::HitsToBeat() const {
    const float damage = data ? data->damageReceivePerAttack : 0.0f;
    return damage > 0 ? std::max(1.0f, std::ceil(kFullHealth / damage)) : 0.0f;
}

void Zaptor::Hit(const std::string&, bool) {
    // Once health is gone, further hits must not start the final blow again or disturb the outro.
    if (health <= 0) return;
    KestroUtils::Shake(transform(), kHitShakeAmplitude, kHitShakeStretch, kHitShakeSeconds);
    health = std::clamp(health - (data ? data->damageReceivePerAttack : 0.0f), 0.0f, kFullHealth);
    // Raised before the state changes, so listeners get the new health while CurrentState still
    // gives the old state.
    OnHurt.Raise(health);
    sm.SetState(health > 0 ? hurt : finalBlow);
    AudioUtils::Play(AudioEnum::Zaptor_Hit, transform());
    AudioUtils::Play(AudioEnum::VO_Zaptor_Hurt);
}

void Zaptor::EnterHurt() {
    SetTrigger(FX_HURT_BY_KESTRO_TRIGGER);
    SetTrigger(HURT_TRIGGER);
    if (const engine::Ref<MaterialSwapper> swapper = object().GetComponent<MaterialSwapper>()) swapper->SwapTo(Hero());
    if (webWrapMaterialSwapper) {
        if (const engine::Ref<MaterialSwapper> swapper = webWrapMaterialSwapper->GetComponent<MaterialSwapper>()) {
            swapper->SwapTo(Hero());
        }
    }
    // Takes the count before raising it, so the first hurt plays "Wrap1" and the fourth "Wrap4".
    // Later hurts play no wrap.
    const int wrap = WEBWRAP_COUNT++;
    if (wrap >= 0 && wrap < std::ssize(FX_WRAP_TRIGGERS)) SetTrigger(FX_WRAP_TRIGGERS[wrap]);
    // Called directly rather than at the end of a clip, so the hurt state hands over to the next
    // attack at once.
    OnHurtAnimEnd();
}

void Zaptor::OnHurtAnimEnd() {
    if (health <= 0) return;
    AudioUtils::Play(AudioEnum::VO_Zaptor_Angry);
    sm.SetState(attack);
}

void Zaptor::EnterFinalBlow() {
    FinalBlowStarted.Raise();
    SetTrigger(FX_HURT_BY_KESTRO_TRIGGER);
}

// Skips OnHurt and the hit sounds, but still goes through the final blow state, so
// FinalBlowStarted is raised as usual.
void Zaptor::ForceDeath() {
    if (health <= 0) return;
    health = 0;
    sm.SetState(finalBlow);
}

void Zaptor::CompleteFinalBlow(bool success) {
    // Stored before the state changes, because EnterOutro reads it to choose the cutscene and the
    // figures.
    finalBlowSucceed = success;
    sm.SetState(outro);
}

void Zaptor::EnterOutro() {
    AudioUtils::Stop(AudioEnum::Zaptor_Hovering);
    timer = engine::Time::Now() + 1;
    // Checked first, so a hero who died gets the fail cutscene even if the boss has no health
    // left.
    if (hasKestroLost) {
        if (failCutscene) failCutscene->Play();
        AudioUtils::OnFinalBlowEnded(false);
        return;
    }
    if (health > 0) return;
    const int hero = Hero();
    ShowOnly(centerCharacters, hero);
    // The other two heroes join only after a successful final blow. For hero 1 the left row shows
    // 2 and the right row 0, wrapping round by the remainder.
    ShowOnly(leftCharacters, finalBlowSucceed ? (hero + 1) % 3 : -1);
    ShowOnly(rightCharacters, finalBlowSucceed ? (hero + 2) % 3 : -1);
    const engine::Ref<GameCutscene> cutscene = finalBlowSucceed ? superWinCutscene : winCutscene;
    if (cutscene) {
        // Subscribed before Play, so the win is not lost if the cutscene completes right away.
        cutscene->Completed.Add(this, &Zaptor::OnOutroCutsceneCompleted);
        cutscene->Play();
    }
    AudioUtils::OnFinalBlowEnded(true);
    // Without a cutscene to wait for, the win comes at once.
    if (!cutscene) OnOutroCutsceneCompleted();
}

void Zaptor::OnOutroCutsceneCompleted() {
    // A hero that a late ball killed during the cutscene has lost: no win, and no result over its try-again popup.
    if (!GameplayManager::Exists() || GameplayManager::Instance()->HasEnded()) return;
    GameplayManager::Instance()->EndGame(true);
    WindowEnum::ResultScreenWindow.Open();
}

void Zaptor::OnKestroDeath() {
    // Must be set before the state changes, as EnterOutro tells a loss from a win by this flag.
    hasKestroLost = true;
    sm.SetState(outro);
}

}  // namespace Kestro
