#pragma once

#include <string>
#include <vector>

#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace VYK {
class AudioValue;
}

namespace Kestro {

namespace Player {
class Kestro;
}

/// What the hero breaks: a crate or a barrel that it runs or bounces into, or an enemy orb that hurts it unless a web
/// ball gets there first. Broken, it leaves coins that the hero's magnet pulls in.
class Destructible final : public RoomObject, public ITargetable {
public:
    enum class Type { crate = 0, barrel = 1, orb = 2 };

    struct Sfx {
        static void Describe(engine::Type<Sfx>& type);
        const VYK::AudioValue* SfxValue() const;
        void Play() const;

        std::string sfx;
    };

    static void Describe(engine::Type<Destructible>& type);
    /// Throws `std::invalid_argument` for a name that is no kind.
    Type DestructibleType() const;
    void Hit(const std::string& tag, bool jumpOn) override;
    static void PlayRandomSFX(const std::vector<Sfx>& list);

    std::string type = "orb";
    engine::Ref<engine::SceneObject> destroyFx;
    std::vector<Sfx> hitSfxList, deathSfxList;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<Player::Kestro> kestro;
    bool isMissingPlayed = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    int CoinsOf(Type kind) const;
};

/// A harmful thing; its sound plays when it hurts the hero.
class Obstacle final : public engine::Component {
public:
    static void Describe(engine::Type<Obstacle>& type);
    const VYK::AudioValue* HitSfx() const;

    std::string hitSfx;
};

/// Whatever enters freezes the hero's lane changes.
class InputBlockerTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<InputBlockerTrigger>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Gives its renderers the material of one hero.
class MaterialSwapper final : public engine::Component {
public:
    static void Describe(engine::Type<MaterialSwapper>& type);
    /// Throws `std::out_of_range` outside `materials`.
    void SwapTo(int index);

    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Material>> materials;  ///< One a hero.
};

/// Passes each contact that starts here on to another object, as "OnCollisionEnter".
class CollisionNotifier final : public engine::Component {
public:
    static void Describe(engine::Type<CollisionNotifier>& type);

    engine::Ref<engine::SceneObject> toNotify;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// A developer aid: space hits the target.
class FunctionCaller final : public engine::Component {
public:
    static void Describe(engine::Type<FunctionCaller>& type);

    engine::Ref<ITargetable> target;

private:
    void OnUpdate() override;
};

/// Sits one step from its place towards a target, the hero by default, measured afresh every frame.
class UtilityMoveTowardsObject final : public engine::Component {
public:
    static void Describe(engine::Type<UtilityMoveTowardsObject>& type);

    float speed = 0;
    engine::Ref<engine::SceneObject> targetObject;
    engine::Vec3 targetPosition, startPosition, lastPosition;
    engine::Ref<Player::Kestro> kestro;
    bool snapToTargetPosition = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Kestro
