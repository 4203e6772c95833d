#pragma once

#include <vector>

#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/core/Motion.h"

namespace Pavo {
class MultiAudioSource;
}

namespace Kz9Tower {

class QuadraticBezierCurve;

/// A support enemy that flies its own chain of points to the sheep. On the way it picks a walker below it, matches
/// its height and angle round the level, swoops to where the walker will be, drops a projector that heals or speeds
/// up the walkers in it, and flies back to its route. Towers cannot aim at it; only an air-to-air hit brings it down,
/// and one is enough.
class FlyingEnemy : public BaseEnemy {
public:
    static constexpr float VERTICAL_VELOCITY = 3.5f;
    static constexpr float MAX_TIME_TO_LOCK_TARGET = 5;
    static constexpr float SEARCH_RADIUS_WIDE = 30;
    static constexpr float SEARCH_RADIUS_MINIMUM = 20;
    static constexpr float SEARCH_HEIGHT = 40;
    static constexpr float TIME_TO_WAIT = 5;
    static constexpr float TIME_TO_ENTER_CURVE = 1;
    static constexpr float TIME_TO_DROP = 0.5f;

    enum class State { WAITING = 0, SEARCHING = 1, SOFT_TARGET = 2, LOCKED_TARGET = 3, DROPPING = 4, RETURNING = 5 };

    static void Describe(engine::Type<FlyingEnemy>& type);

    bool IsFlier() const override { return true; }
    bool OnHit(engine::Ref<engine::SceneObject> source, float damage, DamageType type, bool withoutEffects) override;
    void OnDefeat(bool withoutEffects) override;

    void Search();
    void SetTarget(BaseEnemy& enemy);
    void LockTarget();
    void DropBomb();
    void ReturnToPath();
    void Wait();

    State CurrentState() const { return state; }
    engine::Ref<BaseEnemy> Prey() const { return targetEnemy; }
    float Degrees() const { return degrees; }

    engine::Ref<EnemyPoint> spawnPoint;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void GoToNextTarget() override;

private:
    void UpdateDegrees();
    void StepSoftTarget(float dt);
    void StepCurve(float dt, bool returning);
    void DriftToRoute(float dt);
    void Drop();
    /// Its angle round the camera's axis, in degrees.
    float AngleAround(engine::Vec3 position) const;

    State state = State::SEARCHING;
    CircularFloat degrees{360, CircularFloat::Places::AsGiven};
    engine::Ref<BaseEnemy> targetEnemy;
    engine::Ref<QuadraticBezierCurve> currentCurve;
    engine::Ref<Pavo::MultiAudioSource> audioSource;
    float timer = 0;
};

/// A flier made of several animated models: each follows what the enemy's own animator is told.
class FlyingSwarmEnemy final : public FlyingEnemy {
public:
    static void Describe(engine::Type<FlyingSwarmEnemy>& type);

protected:
    void OnCreate() override;
    void SetAnimatorInt(std::string_view key, int value) override;
    void SetAnimatorBool(std::string_view key, bool value) override;
    void SetAnimatorTrigger(std::string_view key) override;
    void SetAnimatorSpeed(float speed) override;
    void PreDestroy() override;

private:
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
};

}  // namespace Kz9Tower
