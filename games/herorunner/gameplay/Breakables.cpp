/*
 * Breaks crates, barrels and orbs into effects, sounds and coins, and adds small components that
 * act on the hero or on other objects. A Destructible finds the hero through LevelManager and
 * registers when it starts, then checks each frame whether the hero has drawn level with it. `Hit`
 * runs the break in order: effect, sounds, coins, bounce, then collider off, object off and
 * unregistered. The coins are handed to KestroUtils, whose routines run on GameplayManager, so
 * they do not depend on the broken object staying active.
 */
#include "games/herorunner/gameplay/Breakables.h"

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Key.h"

namespace Kestro {
namespace {

// A draw below this keeps the hero silent, so about one passed orb in three gets the line.
constexpr float kLookOutChance = 0.66f;
constexpr int kLookOutPriority = 100;
constexpr float kCoinForce = 5;
constexpr float kCoinHeight = 0.5f;

}  // namespace

void Destructible::Sfx::Describe(engine::Type<Sfx>& type) { type.Field("sfx", &Sfx::sfx); }

const VYK::AudioValue* Destructible::Sfx::SfxValue() const { return VYK::AudioEnumTemplate::GetValue(sfx); }

// Goes straight to the audio manager. A blank name, a name without a value, a none value and a
// missing manager all end in silence.
void Destructible::Sfx::Play() const {
    if (sfx.empty()) return;
    const VYK::AudioValue* value = SfxValue();
    if (value && !value->IsNone() && VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(*value);
}

void Destructible::Describe(engine::Type<Destructible>& type) {
    type.Base<RoomObject>()
        .Field("type", &Destructible::type)
        .Field("destroyFx", &Destructible::destroyFx)
        .Field("hitSfxList", &Destructible::hitSfxList)
        .Field("deathSfxList", &Destructible::deathSfxList);
}

// The name is parsed afresh on each call, so an unknown one throws when the hero passes or hits
// the object, not in `OnCreate` or `OnStart`.
Destructible::Type Destructible::DestructibleType() const {
    if (type == "crate") return Type::crate;
    if (type == "barrel") return Type::barrel;
    if (type == "orb") return Type::orb;
    throw std::invalid_argument("There is no destructible kind " + engine::Strings::Excerpt(type));
}

void Destructible::OnCreate() {
    RoomObject::OnCreate();
    myCollider = object().GetComponentInChildren<engine::Collider>(engine::Inactive::Include);
    if (myCollider) myCollider->isTrigger = true;
}

void Destructible::OnStart() {
    if (LevelManager::Exists()) kestro = LevelManager::Instance()->Kestro;
    Register();
}

// `Hit` has already unregistered a broken object, so `UnRegister` must bear a second call.
void Destructible::OnDestroy() { UnRegister(); }

void Destructible::OnUpdate() {
    if (isMissingPlayed || !kestro) return;
    if (transform().position().z > kestro->transform().position().z) return;
    // Set before the draw, so an object gets one chance at the line however many frames it stays
    // behind the hero.
    isMissingPlayed = true;
    if (DestructibleType() != Type::orb || engine::Random::Unit() < kLookOutChance) return;
    AudioUtils::PlayKestroVO({&AudioEnum::VO_Gameplay_Kestro_LookOut, &AudioEnum::VO_Gameplay_Torvel_LookOut,
                              &AudioEnum::VO_Gameplay_Nimbra_LookOut},
                             kLookOutPriority);
}

int Destructible::CoinsOf(Type kind) const {
    const engine::Ref<LevelData> level = LevelManager::Exists() ? LevelManager::Instance()->LevelData : nullptr;
    if (!level) return 0;
    switch (kind) {
        case Type::crate: return level->coinsPerCrate;
        case Type::barrel: return level->coinsPerBarrel;
        case Type::orb: return level->coinsPerEnemieOrb;
    }
    return 0;
}

void Destructible::Hit(const std::string&, bool) {
    // Read first, so that an unknown kind throws before anything has been spawned or played.
    const Type kind = DestructibleType();
    if (destroyFx) {
        engine::SceneObject& effect =
            engine::Clone(*destroyFx, engine::Placement{nullptr, transform().position(), engine::Quat{}});
        // The material is chosen before the effect is switched on. `SwapTo` throws for an index
        // without a material, so an effect with a swapper needs one for each hero.
        if (const engine::Ref<MaterialSwapper> swapper = effect.GetComponent<MaterialSwapper>()) {
            swapper->SwapTo(ApplicationManager::Exists() ? ApplicationManager::Instance()->WantedKestro() : 0);
        }
        effect.SetActive(true);
    }
    PlayRandomSFX(hitSfxList);
    PlayRandomSFX(deathSfxList);
    const engine::Ref<LevelData> level = LevelManager::Exists() ? LevelManager::Instance()->LevelData : nullptr;
    if (level && level->coinPrefab && kestro) {
        // Coins start above the ground under the hero, whatever the object's own height: ground at
        // 2 gives a start at 2.5, with x and z taken from the object.
        const engine::Vec3 at = transform().position();
        KestroUtils::SpawnCrateCoins(*level->coinPrefab, {at.x, kestro->GroundInfo.height + kCoinHeight, at.z},
                                     CoinsOf(kind), level->coinsCurve, kCoinForce, true);
    }
    if (kind != Type::orb && kestro && kestro->MovementModule) kestro->MovementModule->Bounce();
    if (myCollider) myCollider->SetEnabled(false);
    object().SetActive(false);
    UnRegister();
}

void Destructible::PlayRandomSFX(const std::vector<Sfx>& list) {
    if (!list.empty()) engine::Random::Pick(list).Play();
}

void Obstacle::Describe(engine::Type<Obstacle>& type) { type.Field("hitSfx", &Obstacle::hitSfx); }

const VYK::AudioValue* Obstacle::HitSfx() const { return VYK::AudioEnumTemplate::GetValue(hitSfx); }

// Does not look at what entered. It only clears `CanMove`; nothing in this component sets it
// again.
void InputBlockerTrigger::OnTriggerEnter(engine::Collider&) {
    if (!LevelManager::Exists() || !LevelManager::Instance()->Kestro) return;
    if (const engine::Ref<Player::KestroMovement> movement = LevelManager::Instance()->Kestro->MovementModule) {
        movement->CanMove = false;
    }
}

void MaterialSwapper::Describe(engine::Type<MaterialSwapper>& type) {
    type.Field("renderers", &MaterialSwapper::renderers)
        .Field("materials", &MaterialSwapper::materials)
        .Method("SwapTo", &MaterialSwapper::SwapTo);
}

void MaterialSwapper::SwapTo(int index) {
    // `at` checks the index before the loop, so a bad one throws while the renderers are still
    // unchanged.
    const engine::Ref<engine::Material> chosen = materials.at(index);
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (renderer) renderer->SetSharedMaterial(chosen);
    }
}

void CollisionNotifier::Describe(engine::Type<CollisionNotifier>& type) {
    type.Field("toNotify", &CollisionNotifier::toNotify);
}

void CollisionNotifier::OnCollisionEnter(const engine::Collision& collision) {
    if (toNotify) toNotify->Send("OnCollisionEnter", engine::Value(collision.collider), engine::Receiver::Optional);
}

void FunctionCaller::Describe(engine::Type<FunctionCaller>& type) { type.Field("target", &FunctionCaller::target); }

void FunctionCaller::OnUpdate() {
    if (target && KestroUtils::DeveloperKey(engine::Key::Space)) target->Hit("space", false);
}

void UtilityMoveTowardsObject::Describe(engine::Type<UtilityMoveTowardsObject>& type) {
    type.Field("speed", &UtilityMoveTowardsObject::speed)
        .Field("targetObject", &UtilityMoveTowardsObject::targetObject)
        .Field("snapToTargetPosition", &UtilityMoveTowardsObject::snapToTargetPosition);
}

void UtilityMoveTowardsObject::OnStart() {
    if (LevelManager::Exists()) kestro = LevelManager::Instance()->Kestro;
    startPosition = lastPosition = transform().localPosition();
}

// The object returns to `lastPosition`, stored in `OnStart`, before each step, so steps do not add
// up: at speed 5 and a 0.02 second frame it sits 0.1 from its place. That place is local, so it
// still follows a moving parent. Without a target or hero it rests there.
void UtilityMoveTowardsObject::OnUpdate() {
    transform().SetLocalPosition(lastPosition);
    if (targetObject) {
        targetPosition = targetObject->transform().position();
    } else if (kestro) {
        targetPosition = kestro->transform().position();
    } else {
        return;
    }
    if (snapToTargetPosition) {
        transform().SetPosition(targetPosition);
        return;
    }
    transform().SetPosition(engine::MoveTowards(transform().position(), targetPosition, speed * engine::Time::Delta()));
}

}  // namespace Kestro
