/*
 * Turns looking into shooting: what lies under the middle of the screen gets locked, and a lock
 * held long enough fires. Update casts a ray and passes the result to AimAt, HoldTargetLock or
 * ReleaseLock, which share `locked` and the countdown curLockOnTime. For the WYNDE pick, a shot at
 * a target that has been hit before also goes to its neighbours, each with an extra reticle from
 * `extras`. Start has to run before Update, and Stop clears the locks and hides the reticles.
 */
#include "games/herosar/range/RangeAim.h"

#include <algorithm>
#include <utility>

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/Picks.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kAimMetres = 100;
constexpr float kNeighbourMetres = 50;
constexpr float kSweepMetres = 0.1f;
constexpr float kScreenSpaceReticleThreshold = 0.25f;  ///< In screen heights.
// Triggers are left out, so the ray passes through them to what lies behind.
constexpr QueryFilter kSolids{.layers = Layers::kAll, .hitsTriggers = false};
}  // namespace

void RangeAim::Start() {
    TargetRangeReticle& reticle = *control.reticleAim;
    if (const ReticleSet* set = FindBy(control.reticleSets, &ReticleSet::skeel, control.GetCurSkeel())) {
        reticle.reticleNormalSprite = set->reticleNormal;
        reticle.reticleLockSprite = set->reticleLock;
        reticle.reticleFriendlyLockSprite = set->reticleFriendlyLock;
    }
    // SetLock copies a sprite to the display, so it has to follow the choice of the set above.
    reticle.SetLock(false);
    reticle.SetControl(control);
    // For other picks `extras` stays empty, which is what keeps HoldTargetLock from firing at
    // neighbours.
    if (control.GetCurSkeel() != SkeelPick::WYNDE) return;
    for (int i = 0; i < kExtraReticleCount; ++i) {
        TargetRangeReticle& copy = Clone(reticle, *reticle.transform().parent());
        copy.object().SetName("ExtraReticle" + Strings::Of(i));
        copy.object().SetActive(false);
        copy.SetControl(control);
        extras.push_back({copy});
    }
}

void RangeAim::Update() {
    const auto aimHit =
        Physics::Raycast(control.GetActiveCamera().ScreenPointToRay(Screen::Size() / 2), kAimMetres, kSolids);
    Common::SetText(control.debugText, aimHit ? aimHit->object().name() : "(nothing)");
    if (aimHit) {
        // A solid object without a target gives null here, and AimAt then releases the lock. So a
        // wall in front of a target ends the lock at once, while a ray that hits nothing may still
        // hold it.
        AimAt(aimHit->object().GetComponent<TargetRangeTarget>());
    } else if (locked && !locked->IsDown() && !locked->isPenalty && IsLockNearCenter()) {
        HoldTargetLock();  // A moving target stays locked while it slips past the ray.
    } else {
        ReleaseLock();
    }
    for (ExtraAim& extra : extras) {
        // A changed hit count means that the target was struck after the extra shot was fired, so
        // its reticle has done its work.
        if (!extra.target || extra.target->IsDown() || extra.target->GetCurHits() != extra.hitsWhenShot) Drop(extra);
    }
}

void RangeAim::Stop() {
    ReleaseLock();
    control.reticleAim->object().SetActive(false);
    for (ExtraAim& extra : extras) Drop(extra);
}

// A new target starts the full countdown, while the same target goes on with the one that is
// running. Looking away long enough to lose the lock means starting over.
void RangeAim::AimAt(Ref<TargetRangeTarget> target) {
    if (!target || target->IsDown()) return ReleaseLock();
    if (target == locked) return HoldTargetLock();
    locked = target;
    curLockOnTime = kMaxLockOnTime;
    control.reticleAim->SetTarget(target->GetCurrentSubtarget());
    control.reticleAim->SetLock(true);
    const bool isSpecial = target->scoreValue >= TargetRangeTarget::kSpecialTargetScoreThreshold;
    control.audio().PlaySFX(isSpecial ? control.audioList->lockOnSpecialSFX : control.audioList->lockOnSFX);
}

// The distance is measured in screen heights, so the circle is the same share of any screen. At a
// height of 1080 the lock holds up to 270 pixels from the middle.
bool RangeAim::IsLockNearCenter() const {
    const Vec2 point = control.GetActiveCamera().WorldToScreenPoint(locked->transform().position()).xy();
    return Distance(point, Screen::Size() / 2) / Screen::Size().y <= kScreenSpaceReticleThreshold;
}

void RangeAim::ReleaseLock() {
    locked = nullptr;
    control.reticleAim->RemoveTarget();
    control.reticleAim->SetLock(false);
}

// The first shot comes after kMaxLockOnTime, and later ones follow at kMaxSuccessiveLockTime for
// as long as the lock holds.
void RangeAim::HoldTargetLock() {
    curLockOnTime -= Time::Delta();
    if (curLockOnTime > 0) return;
    curLockOnTime = kMaxSuccessiveLockTime;
    // Read before firing, so a target's first shot is a normal one, and shots after a hit has
    // registered are special.
    const bool special = locked->GetCurHits() > 0;
    control.handManager->webClip = AnyOf(control.audioList->webShootSFX);
    FireAtTarget(*control.reticleAim, *locked, special);
    if (special && !extras.empty()) FireAtNeighbours();
}

void RangeAim::FireAtNeighbours() {
    const std::vector<Ref<TargetRangeTarget>> neighbours = NearestNeighbours();
    // The main shot has been fired with its clip by now. Clearing the field means that the
    // neighbours' shots are fired without one.
    control.handManager->webClip = nullptr;
    if (!neighbours.empty()) {
        control.audio().PlaySFX(control.audioList->lockOnSFX);
        // The exchange sets the flag as it reads it, so this line is spoken once in the life of
        // this object.
        if (!std::exchange(playedVoWyndeMulti, true)) control.audio().PlayVO(control.audioList->introWyndeSpecialVO);
    }
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        // The index stays in range because NearestNeighbours returns no more targets than there
        // are extras.
        ExtraAim& extra = extras[i];
        extra.target = neighbours[i];
        // Noted before the shot, so that Update can tell when the count moves.
        extra.hitsWhenShot = extra.target->GetCurHits();
        extra.reticle->object().SetActive(true);
        extra.reticle->SetLock(true);
        FireAtTarget(*extra.reticle, *extra.target, true);
    }
    // Extras still waiting on an earlier shot are counted too, and the 1 stands for the main
    // target.
    const auto extrasAimed =
        std::ranges::count_if(extras, [](const ExtraAim& extra) { return static_cast<bool>(extra.target); });
    Debug::Log("Current aimed: " + Strings::Of(1 + extrasAimed));
}

// Sweeps a 50 metre sphere a mere 0.1 metres, which in effect gathers what lies around the locked
// target. Targets that are down, carry a penalty or give a time bonus are passed over.
std::vector<Ref<TargetRangeTarget>> RangeAim::NearestNeighbours() const {
    const Transform& center = locked->transform();
    std::vector<Ref<TargetRangeTarget>> found;
    for (const RaycastHit& hit :
         Physics::SphereCastAll({center.position(), center.forward()}, kNeighbourMetres, kSweepMetres, kSolids)) {
        const auto target = hit.object().GetComponent<TargetRangeTarget>();
        if (target && target != locked && !target->IsDown() && !target->isPenalty && target->timeBonus <= 0)
            found.push_back(target);
    }
    std::ranges::stable_sort(
        found, {}, [&](const auto& target) { return Distance(target->transform().position(), center.position()); });
    // The list is sorted by now, so the cut keeps the nearest: with five found and three extras,
    // the two farthest go. Taking the smaller size keeps resize from adding null entries.
    found.resize(std::min(found.size(), extras.size()));
    return found;
}

void RangeAim::FireAtTarget(TargetRangeReticle& reticle, TargetRangeTarget& target, bool special) {
    control.handManager->Fire(GetShotType(special), target);
    reticle.FireAnimation();
    // Asked for after Fire, so the reticle follows the subtarget that is current once the shot has
    // been sent.
    reticle.SetTarget(target.GetCurrentSubtarget());
}

// Picks other than RUVIK and WYNDE, including any added later, shoot as Kestro.
ShotType RangeAim::GetShotType(bool special) const {
    switch (control.GetCurSkeel()) {
        case SkeelPick::RUVIK: return special ? ShotType::specialRuvik : ShotType::normalRuvik;
        case SkeelPick::WYNDE: return special ? ShotType::specialWynde : ShotType::normalWynde;
        default: return special ? ShotType::specialKestro : ShotType::normalKestro;
    }
}

// May be called on an extra that is already free, as Update does; it then just hides the reticle
// again.
void RangeAim::Drop(ExtraAim& extra) {
    extra.target = nullptr;
    extra.reticle->RemoveTarget();
    extra.reticle->SetLock(false);
    extra.reticle->object().SetActive(false);
}

}  // namespace com::lantermoss::kestroar
