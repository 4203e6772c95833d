/*
 * Raises the hero's hand, lets a shot go from it and lowers it again. Fire picks the picture and
 * starts the upward move, whose completion calls Launch. Launch clones either a projectile, set up
 * by ParticleSpawnComplete, or the web string, and then has Lower put the hand away. The table
 * kShots ties each ShotType to its picture and projectile, so its rows have to keep the order of
 * the enum.
 */
#include "games/herosar/shots/TargetRangeHandManager.h"

#include "container/Debug.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

// A shot leaves 0.2 s after Fire, and the hand is hidden again after 0.2 + 0.2 + 0.2 = 0.6 s.
constexpr float kHandUpTime = 0.2f;
constexpr float kHandDownTime = 0.2f;
constexpr float kHandWaitTime = 0.2f;

using Hand = TargetRangeHandManager;

// Holds pointers to members, so one constant table serves whichever hand looks its own sprites and
// prefabs up in it.
struct Shot {
    Ref<Sprite> Hand::* picture;
    Ref<ProjectileMover> Hand::* projectile;  ///< Null for the web string.
};

/// By `ShotType`.
constexpr Shot kShots[] = {
    {&Hand::kestroHand, &Hand::particlePrefabNormalKestro}, {&Hand::wyndeHand, &Hand::particlePrefabNormalWynde},
    {&Hand::ruvikHand, &Hand::particlePrefabNormalRuvik},   {&Hand::kestroHand, &Hand::particlePrefabSpecialKestro},
    {&Hand::wyndeHand, &Hand::particlePrefabSpecialWynde},  {&Hand::ruvikHand, nullptr},
};

}  // namespace

void TargetRangeHandManager::Describe(Type<TargetRangeHandManager>& type) {
    type.Field("particlePrefabNormalKestro", &TargetRangeHandManager::particlePrefabNormalKestro)
        .Field("particlePrefabNormalWynde", &TargetRangeHandManager::particlePrefabNormalWynde)
        .Field("particlePrefabNormalRuvik", &TargetRangeHandManager::particlePrefabNormalRuvik)
        .Field("particlePrefabSpecialKestro", &TargetRangeHandManager::particlePrefabSpecialKestro)
        .Field("particlePrefabSpecialWynde", &TargetRangeHandManager::particlePrefabSpecialWynde)
        .Field("SpecialRuvikPrefab", &TargetRangeHandManager::SpecialRuvikPrefab)
        .Field("handRenderer", &TargetRangeHandManager::handRenderer)
        .Field("kestroHand", &TargetRangeHandManager::kestroHand)
        .Field("wyndeHand", &TargetRangeHandManager::wyndeHand)
        .Field("ruvikHand", &TargetRangeHandManager::ruvikHand)
        .Field("overrideShotType", &TargetRangeHandManager::overrideShotType)
        .Field("overrideShot", &TargetRangeHandManager::overrideShot);
}

void TargetRangeHandManager::OnStart() {
    // Read before the hand is moved, as this is the only record of where the scene put it. Fire
    // relies on both positions.
    shootingPosition = transform().localPosition();
    hidingPosition = shootingPosition.WithZ(0);
    transform().SetLocalPosition(hidingPosition);
}

void TargetRangeHandManager::Fire(ShotType shotType, TargetRangeTarget& target) {
    if (overrideShotType) {
        Debug::LogWarning(
            "Override Shot is a debugging option and it is to true. Switch back to false before releasing!");
        shotType = overrideShot;
    }
    // Guards the table here and in Launch. A negative value becomes a huge one in the cast and is
    // turned away too.
    if (static_cast<std::size_t>(shotType) >= std::size(kShots)) return;
    handRenderer->sprite = this->*kShots[static_cast<int>(shotType)].picture;
    // The target is held as a Ref, since it may be destroyed while the hand is still rising.
    Tween::LocalMove(transform(), shootingPosition, kHandUpTime).OnComplete({this, [this, shotType, aim = Ref(target)] {
                                                                                 Launch(shotType, aim);
                                                                             }});
}

void TargetRangeHandManager::Launch(ShotType shotType, Ref<TargetRangeTarget> target) {
    // Nothing to shoot at: the hand goes down at once, without a sound.
    if (!target) return Lower(0);
    if (const auto projectile = kShots[static_cast<int>(shotType)].projectile) {
        // Relies on the special types coming last in the enum. For example, specialWynde is 4 and
        // specialKestro 3, so it is a sure shot, while normalRuvik, at 2, is not.
        ParticleSpawnComplete(*(this->*projectile), *target, shotType >= ShotType::specialKestro);
    } else {
        // The string gets the hand's transform and not a position, so it follows the hand as that
        // goes down.
        Clone(*SpecialRuvikPrefab).Fire(transform(), *target);
    }
    Lower(kHandWaitTime);
    if (webClip) AudioPlayer::PlaySFXFromSceneAudioPlayer(webClip);
}

void TargetRangeHandManager::ParticleSpawnComplete(const ProjectileMover& prefab, TargetRangeTarget& target,
                                                   bool sureShot) {
    Transform& aim = target.GetCurrentSubtarget();
    const Vec3 from = transform().position();
    ProjectileMover& shot = Clone(prefab, Placement{nullptr, from, Quat::LookRotation(aim.position() - from)});
    // The hit counts only when the shot reports its goal, unlike the web string's, which counts as
    // it is fired.
    shot.onCollision.Add(shot, &ProjectileMover::CheckTargetHit);
    shot.target = aim;
    shot.targetComp = target;
    shot.sureShot = sureShot;
    // `control` and its audio list have to be set before a projectile is launched.
    shot.missClip = control->audioList->targetMissSFX;
}

void TargetRangeHandManager::Lower(float delay) {
    Tween::LocalMove(transform(), hidingPosition, kHandDownTime).SetDelay(delay);
}

}  // namespace com::lantermoss::kestroar
