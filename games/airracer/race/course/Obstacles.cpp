/*
 * Varies the obstacles of a course: which are shown, how many remain, how far they stand aside and
 * which way they turn. The random choices are made once, on creation or start, and the update
 * methods then apply them frame by frame. One offset share serves all ObstacleOffset components;
 * LevelManager rewrites it on every update, so a value set elsewhere lasts only until then.
 */
#include "games/airracer/race/course/Obstacles.h"

#include <algorithm>
#include <array>

#include "container/Debug.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/course/LevelGenerator.h"
#include "games/airracer/shell/Utils.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

struct OffsetShare {
    float value = 1;
};
// Kept outside the components because Percentage hands out a reference to it; at the initial 1
// obstacles show their full offset.
PerLaunch<OffsetShare> offsetShare;

float RandomSign() { return Random::Unit() >= 0.5f ? -1.f : 1.f; }

}  // namespace

void ObstacleLevelManager::Describe(engine::Type<ObstacleLevelManager>& type) {
    type.Field("Level0", &ObstacleLevelManager::Level0)
        .Field("Level1", &ObstacleLevelManager::Level1)
        .Field("Level2", &ObstacleLevelManager::Level2)
        .Field("Level3", &ObstacleLevelManager::Level3)
        .Field("Level4", &ObstacleLevelManager::Level4);
}

void ObstacleLevelManager::OnEnable() {
    // Everything is hidden first, so a level outside 0 to 4 leaves no child showing, and an
    // obstacle that is in several lists still ends up right.
    for (const Ref<Transform>& child : transform().Children()) child->object().SetActive(false);
    const std::array sets{&Level0, &Level1, &Level2, &Level3, &Level4};
    const int level = RaceManager::CurrentRace().levelNum;
    if (level < 0 || level >= std::ssize(sets)) return;
    for (const Ref<SceneObject>& obstacle : *sets[level]) {
        // Empty slots in a list are tolerated.
        if (obstacle) obstacle->SetActive(true);
    }
}

void ObstacleRandomNumber::Describe(engine::Type<ObstacleRandomNumber>& type) {
    type.Field("min", &ObstacleRandomNumber::min).Field("max", &ObstacleRandomNumber::max);
}

void ObstacleRandomNumber::OnCreate() {
    // With five children and the default limits, max drops to 5 and the count is drawn from 1 to
    // 4. The field itself is overwritten.
    max = std::min(max, transform().ChildCount());
    const int count = Random::Range(min, std::max(min, max));
    // Hiding the parent hides its children too, so none needs to be removed.
    if (count <= 0) return object().SetActive(false);
    std::vector<Ref<SceneObject>> members;
    for (const Ref<Transform>& child : transform().Children()) members.emplace_back(child->object());
    Utils::KeepRandom(members, count);
}

void ObstacleOffset::Describe(engine::Type<ObstacleOffset>& type) {
    type.Field("maximumOffset", &ObstacleOffset::maximumOffset)
        .Field("positionOverride", &ObstacleOffset::positionOverride);
}

float& ObstacleOffset::Percentage() { return offsetShare->value; }

void ObstacleOffset::OnStart() {
    originalPosition = transform().localPosition();
    const Vec2 signs{RandomSign(), RandomSign()};
    // Size and sign are drawn apart for each axis: a maximum of 10, a draw of 0.3 and a sign of -1
    // give -3.
    offset = maximumOffset * Vec2{Random::Unit(), Random::Unit()} * signs;
}

// Reckoned from the original position each time, so the share can change without the shifts adding
// up. An offset of (6, -4) at a share of 0.5 moves it by (3, -2).
void ObstacleOffset::OnUpdate() { transform().SetLocalPosition(originalPosition + (offset * Percentage()).WithZ()); }

void LevelManager::Describe(engine::Type<LevelManager>& type) {
    type.Field("raceNum", &LevelManager::raceNum)
        .Field("levelGenerator", &LevelManager::levelGenerator)
        .Field("obstacleOffsetPositionOverride", &LevelManager::obstacleOffsetPositionOverride)
        .Method("GoToLevelSelectScene", &LevelManager::GoToLevelSelectScene);
}

void LevelManager::GoToLevelSelectScene() { Debug::Log("GoToLevelSelect"); }

void RotatingObsticle::Describe(engine::Type<RotatingObsticle>& type) {
    type.Field("rotationDirection", &RotatingObsticle::rotationDirection)
        .Field("RotationSpeed", &RotatingObsticle::RotationSpeed);
}

void RotatingObsticle::OnUpdate() { transform().Rotate(rotationDirection * RotationSpeed * Time::Delta()); }

void RotatingObsticleDirectionFlip::Describe(engine::Type<RotatingObsticleDirectionFlip>& type) {
    type.Field("flipX", &RotatingObsticleDirectionFlip::flipX)
        .Field("flipY", &RotatingObsticleDirectionFlip::flipY)
        .Field("flipZ", &RotatingObsticleDirectionFlip::flipZ);
}

void RotatingObsticleDirectionFlip::OnStart() {
    // A reference, so the flips below change the neighbour's own field. An axis with no rotation
    // stays still whatever the coin says.
    Vec3& direction = RequireComponent<RotatingObsticle>().rotationDirection;
    if (flipX) direction.x *= RandomSign();
    if (flipY) direction.y *= RandomSign();
    if (flipZ) direction.z *= RandomSign();
}

}  // namespace TQVarlowRacer
