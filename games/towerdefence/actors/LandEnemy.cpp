/*
 * Steers walking enemies over the land graph: an area mask limits the ground the agent may use,
 * and each class asks the current point for a different kind of next point. The last class adds a
 * pause at a closed shortcut: reaching the blocker starts a countdown, the update runs it down,
 * and finishing it clears the point's active flag before the arrival is handled again. Waking from
 * sleep resets that countdown, and defeat withdraws the building from the game.
 */
#include "games/towerdefence/actors/LandEnemy.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"

namespace Kz9Tower {
namespace {
using namespace Constants;
constexpr int kCentreMask = 65;
constexpr float kSoundMaxDistance = 130;
constexpr float kSoundMinDistance = 50;
}  // namespace

void LandEnemy::Describe(engine::Type<LandEnemy>& type) { type.Base<BaseEnemy>().Field("lane", &LandEnemy::lane); }

void LandEnemy::OnStart() {
    // Runs first, so that the base start already finds the agent limited to its ground.
    GenerateMask();
    BaseEnemy::OnStart();
}

void LandEnemy::GenerateMask() {
    if (!navAgent) return;
    // A lane from 0 to 2 wins over the record. Otherwise a centre record gives 65 (1 + 64, areas 0
    // and 6), and the rest, also when there is no data, fall at random on 257 or 129, the masks of
    // lanes 2 and 0.
    if (lane >= 0 && lane < static_cast<int>(std::size(kLaneMasks))) {
        navAgent->areaMask = kLaneMasks[lane];
    } else if (data && data->center) {
        navAgent->areaMask = kCentreMask;
    } else {
        navAgent->areaMask = Pavo::Common::RandomInt(0, 1) == 0 ? kLaneMasks[2] : kLaneMasks[0];
    }
}

void LandEnemy::GoToNextTarget() {
    if (!currentTargetPoint || !data) return;
    SeekTarget(currentTargetPoint->NextLandPoint(data->leftRightPath));
}

void LandShortcutEnemy::GenerateMask() {
    LandEnemy::GenerateMask();
    // Adds to the lane's mask instead of replacing it: 65 becomes 97.
    if (navAgent) navAgent->areaMask |= kShortcutArea;
}

void LandShortcutEnemy::GoToNextTarget() {
    if (!currentTargetPoint || !data) return;
    SeekTarget(currentTargetPoint->NextShortcutPoint(data->leftRightPath));
}

void ShortcutMakerEnemy::OnStart() {
    LandShortcutEnemy::OnStart();
    launchTimer = 0;
    launching = false;
    audioSource = object().AddComponent<Pavo::MultiAudioSource>();
    audioSource->data.maxDistance = kSoundMaxDistance;
    audioSource->data.minDistance = kSoundMinDistance;
    if (const engine::Ref<engine::Transform> charge = Pavo::Common::FindChild(transform(), "aniFxEnemyDefilerCharge"))
        defilerFx = charge->object().GetComponent<engine::Animator>();
}

void ShortcutMakerEnemy::GoToNextTarget() {
    if (!currentTargetPoint || !data) return;
    SeekTarget(currentTargetPoint->ShortcutBlocker(data->leftRightPath));
}

void ShortcutMakerEnemy::ReachedTarget() {
    const engine::Ref<EnemyPoint> point = currentTargetPoint;
    if (!point || !point->isShortcutBlocker || !point->active) return BaseEnemy::ReachedTarget();
    // Arriving again while it weaves changes nothing, so the countdown is not restarted.
    if (launching || !data) return;
    // It stands at the closed shortcut and weaves.
    launching = true;
    launchTimer = data->defilerWait;
    SetAnimatorBool("Launch", true);
    if (defilerFx) defilerFx->SetBool("Charge", true);
    currentPath = point->defilerPath;
    if (currentPath) currentPath->SetBool("Forming", true);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->AddDefilerBuilding(*this, *point);
    if (audioSource) audioSource->PlaySound(SND_EN_DEFILER_WEB_LOOP, true, 1);
}

void ShortcutMakerEnemy::OnUpdate() {
    // A stop or a freeze only pauses the countdown; it goes on from the same value.
    if (launching && launchTimer > 0 && !IsStopped() && !IsObjectFrozen()) {
        launchTimer -= engine::Time::Delta();
        if (launchTimer <= 0) FinishShortcut();
    }
    if (currentPath) {
        currentPath->speed = IsStopped() ? 0.f : 1.f;
        if (audioSource) audioSource->SetSoundVolume(SND_EN_DEFILER_WEB_LOOP, IsStopped() || IsObjectFrozen() ? 0 : 1);
    }
    LandShortcutEnemy::OnUpdate();
}

void ShortcutMakerEnemy::FinishShortcut() {
    // The shortcut is open for every walker from now on.
    if (currentTargetPoint) currentTargetPoint->active = false;
    if (currentPath) currentPath->SetTrigger("On");
    launching = false;
    if (defilerFx) defilerFx->SetBool("Charge", false);
    SetAnimatorBool("Launch", false);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->RemoveDefilerBuilding(*this);
    // Relies on the point's active flag being false by now: the call then falls through to the
    // base handling. With the flag still true it would start weaving again.
    ReachedTarget();
    if (audioSource) audioSource->StopSound(SND_EN_DEFILER_WEB_LOOP);
    Pavo::SApplication::PlaySound(SND_EN_DEFILER_WEB, 1);
}

void ShortcutMakerEnemy::SetAsleep(bool value) {
    LandShortcutEnemy::SetAsleep(value);
    if (!launching || !data) return;
    if (defilerFx) defilerFx->SetBool("Charge", !value);
    // Woken, it weaves from the start again.
    if (!value) launchTimer = data->defilerWait;
}

void ShortcutMakerEnemy::OnDefeat(bool withoutEffects) {
    // If it falls in mid-weave, the path stops forming and the point's active flag is left as it
    // was, so the shortcut stays closed.
    if (currentPath) currentPath->SetBool("Forming", false);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->RemoveDefilerBuilding(*this);
    LandShortcutEnemy::OnDefeat(withoutEffects);
}

}  // namespace Kz9Tower
