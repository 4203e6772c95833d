/*
 * Stages a boss scene in two phases, a hold-up and then a drive. OnPlayerEnter slows the flyer and
 * sets a timer and a launch tween on the tile's own tweener, and the timer's end sets `driving`.
 * From then on Update moves the boss along the path and starts the snow near the flyer. HideSnow
 * has to come first, as it collects the snowfalls and the fan that Update works with.
 */
#include "games/flyingrunner/setpieces/SkitterbitTile.h"

#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/player/Player.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kHoldUpSeconds = 4;
// The launch runs from 3 to 6 seconds after entry, so the machine is still rising when the hold-up
// ends at 4.
constexpr float kLaunchDelay = 3;
constexpr float kLaunchSeconds = 3;
constexpr float kLaunchHeight = 30;
constexpr float kFanDegreesPerSecond = 1000;
constexpr float kTiltDegreesPerSecond = 100;
constexpr float kSnowFallsWithin = 50;
}  // namespace

void SkitterbitTile::Describe(Type<SkitterbitTile>& type) {
    type.Base<DrivingTile>()
        .Field("skitterbit", &SkitterbitTile::skitterbit)
        .Field("skitterbitAnim", &SkitterbitTile::skitterbitAnim)
        .Field("snowcone", &SkitterbitTile::snowcone);
}

void SkitterbitTile::HideSnow() {
    snowfalls = object().GetComponentsInChildren<ObstacleSnowfall>();
    for (const auto& snow : snowfalls) snow->Wait();
    snowconeFan = ChildOf<QZV::GameObjectTween>(snowcone->object(), "snow_cone_machine_fan");
}

void SkitterbitTile::OnPlayerEnter(Player& player) {
    LineUp(skitterbit->transform());
    player.DoVarrowSlowdown();
    skitterbitAnim->Play("appear");
    // The callback runs seconds later, so it holds a Ref of its own to the flyer rather than the
    // parameter.
    const auto driveOff = [this, flyer = Ref(player)] {
        flyer->ForceNormalSpeed();
        driving = true;
    };
    tweener.Timer(kHoldUpSeconds).OnComplete({this, driveOff});
    tweener.Tween({snowcone, kLaunchSeconds, QZV::Ease::In, kLaunchDelay},
                  {{"y", snowcone->transform().position().y + kLaunchHeight}});
}

void SkitterbitTile::Update(float dt, Player& player) {
    // This runs ahead of the `driving` test because it is the tweener's timer that sets the flag.
    tweener.Update(dt);
    if (snowconeFan) snowconeFan->SetRotationY(snowconeFan->rotationY() + kFanDegreesPerSecond * dt);
    if (!driving) return;

    UpdateSkitterbitMovement(dt, player);
    const float reach = player.transform().position().z + kSnowFallsWithin;
    for (const auto& snow : snowfalls) {
        // With the flyer at z 200, snow up to z 250 starts, including any already passed. The
        // IsFalling test keeps a fall from being started again on each update.
        if (!snow->IsFalling() && snow->transform().position().z <= reach) snow->StartFall();
    }
}

void SkitterbitTile::UpdateSkitterbitMovement(float dt, const Player& player) {
    Transform& driver = skitterbit->transform();
    const std::optional<Vec3> direction = Drive(driver, ChaseSpeed(Lag(driver, player)) * dt);
    if (!direction) return;
    look = Lerp(look, *direction, kSteering);
    driver.LookAt(driver.position() + look);
    // LookAt sets the rotation afresh each time, so the tilt does not add up. At 0.02 s a frame it
    // is 2 degrees.
    driver.Rotate({kTiltDegreesPerSecond * dt, 0, 0});
}

}  // namespace Jetvane
