/*
 * Turns two eased values, turn and slope, into the look of a winding track. `TurnTo`, `SlopeTo` or
 * the random picker set targets; `Update` moves the values towards them by the distance flown,
 * then writes the results to the shared offsets, the player's bank and the sky. With the flyer at
 * rest, the values hold still while the random timer runs on.
 */
#include "games/flyingrunner/effects/WorldTurnManager.h"

#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/effects/OffsetManager.h"
#include "games/flyingrunner/player/Player.h"
#include "platform/render/Environment.h"

namespace Jetvane {

using namespace engine;

namespace {
// Going from 0 to a full turn of 1 takes 1 / 0.0015, or about 667 units of flight.
constexpr float kEasingPerUnit = 0.0015f;
constexpr float kBaseSlope = -0.45f;
constexpr float kBendPerTurn = 2;
constexpr float kBankDegrees = -25;
constexpr float kSkyDegreesPerUnit = -0.07f;
// Must stay a whole number: when the sky angle wraps at 360, the object's angle then jumps by 4 *
// 360, which is whole turns and can't be seen.
constexpr float kSkyObjectGearing = 4;
constexpr float kHorizon = 0.3f;
constexpr float kHorizonPerSlope = 0.1f;
}  // namespace

WorldTurnManager::WorldTurnManager(OffsetManager& offsets, Player& player, SceneObject& skyObject, bool day)
    : offsets(offsets), player(player), skyObject(skyObject), skyMaterial(Environment::Current().skybox) {
    offsets.offset.y = kBaseSlope;
    ChildOf(skyObject, "sun_day").SetActive(day);
    ChildOf(skyObject, "sun_night").SetActive(!day);
    SetDaytime(day);
    SetSkyValue("_RotationY", 0);
    SetSkyValue("_HorizonOffset", kHorizon);
}

void WorldTurnManager::TurnTo(float target) { targetTurn = Math::Clamp(target, -1, 1); }

void WorldTurnManager::SlopeTo(float target) { targetIncline = Math::Clamp(target, -1, 1); }

void WorldTurnManager::SetRandomTurns(bool on) {
    randomTurns = on;
    // The first random pick comes a second after switching on. Switching off keeps the last
    // targets, and the easing still runs towards them.
    timer = 1;
}

void WorldTurnManager::SetDaytime(bool day) { SetSkyValue("_RotationZ", day ? 0 : 180); }

void WorldTurnManager::Update(float dt) {
    // Picks come before the easing, so new targets count in this same update.
    if (randomTurns) PickRandomTargets(dt);
    const float distance = dt * player->speed();
    turn = Math::MoveTowards(turn, targetTurn, distance * kEasingPerUnit);
    incline = Math::MoveTowards(incline, targetIncline, distance * kEasingPerUnit);

    player->bankOffset = turn * kBankDegrees;
    offsets->offset.x = turn * kBendPerTurn;
    // A slope of -1, 0 or 1 gives -0.225, -0.675 or -1.125: level flight already bends the track
    // down.
    offsets->offset.y = kBaseSlope + kBaseSlope * (incline + 0.5f);
    TurnSky(distance);
}

void WorldTurnManager::PickRandomTargets(float dt) {
    timer -= dt;
    if (timer > 0) return;
    // The next pick comes 2 to 4 seconds later.
    timer = QZV::Random::RandomFloat(2, 4);
    SlopeTo(QZV::Random::RandomFloat(-1, 1));
    TurnTo(QZV::Random::RandomFloat(-1, 1));
}

void WorldTurnManager::TurnSky(float distance) {
    // Wrapped to stay small on long runs. From 0, 10 units at full turn give -0.7, stored as
    // 359.3.
    skyDegrees = Math::Repeat(skyDegrees + distance * kSkyDegreesPerUnit * turn, 360);
    skyObject->transform().SetLocalEulerAngles({0, kSkyObjectGearing * skyDegrees, 0});
    SetSkyValue("_RotationY", skyDegrees);
    SetSkyValue("_HorizonOffset", kHorizon + incline * kHorizonPerSlope);
}

void WorldTurnManager::SetSkyValue(std::string_view name, float value) {
    if (skyMaterial) skyMaterial->SetFloat(name, value);
}

}  // namespace Jetvane
