/*
 * Handles what the flyer collects, from the touch to the reward. `Collect` lets the first touch
 * through to the virtual `OnCollect`, where each kind plays its sound and changes the shared
 * `Cloud` counters or raises an event. Most kinds first call the base version, which plays the hit
 * animation or disposes of the object. `ShowAt` makes a pickup collectable again, so a reused one
 * must pass through it or through `Initialize`.
 */
#include "games/flyingrunner/collidables/Pickups.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/levels/Level.h"
#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/physics/Collider.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;

namespace {

constexpr float kLingerSeconds = 4;
constexpr float kSpinDegreesPerSecond = 90;
// Shares of the gap to the flyer that are closed in a second.
constexpr float kSeekAcross = 2;
// Along the track the share starts at 10 and grows by 2 a second, so the pickup catches up even
// with a flyer that moves away.
constexpr float kFirstSeekAlong = 10;
constexpr float kSeekGrowth = 2;
constexpr int kCoinScore = 5;
constexpr int kEnergyScore = 20;

// Pairs the objective's text with the name of a child of "Mission_models". The two can differ, and
// the child's name must match the scene.
constexpr std::pair<std::string_view, std::string_view> kObjectiveModels[] = {
    {OBJECTIVE_TYPE::JEWELRY, "jewelry"}, {OBJECTIVE_TYPE::FEATHER, "feather"},        {OBJECTIVE_TYPE::PIE, "pie"},
    {OBJECTIVE_TYPE::CHICKEN, "chicken"}, {OBJECTIVE_TYPE::WRENCH, "wrench"},          {OBJECTIVE_TYPE::LUNCH, "lunch"},
    {OBJECTIVE_TYPE::RECIPE, "page"},     {OBJECTIVE_TYPE::ASPERAGUS, "asperagus_lg"},
};

/// Seconds, or pillows.
float AmountOf(POWERUP_TYPE type) {
    switch (type) {
        case POWERUP_TYPE::MAGNET:
        case POWERUP_TYPE::GOGGLES: return 20;
        case POWERUP_TYPE::BONUS:
        case POWERUP_TYPE::BOOST: return 10;
        case POWERUP_TYPE::PILLOW: return 3;
    }
    return 0;
}

}  // namespace

void Pickup::Initialize(float zPos, LANE lane) {
    // Made once and kept when the object is reused. A pickup shown through `ShowAt` alone has
    // none, so it goes at once when collected.
    if (!tweener) tweener.emplace();
    transform().SetLocalPosition(LaneData::GetPositionForLane(lane).WithZ(zPos));
    // The lane position is local to the parent, while `ShowAt` takes a world position, so it is
    // read back after being set.
    ShowAt(transform().position());
}

void Pickup::ShowAt(Vec3 position) {
    transform().SetPosition(position);
    object().SetActive(true);
    collected = false;
}

void Pickup::Collect() {
    // The flag is raised before the reward is given, so a second touch, even during `OnCollect`,
    // counts for nothing.
    if (!std::exchange(collected, true)) OnCollect();
}

void Pickup::Dispose() {
    Collidable::Dispose();
    // Keeps a disposed pickup from being collected until `ShowAt` clears the flag.
    collected = true;
}

void Pickup::OnCollect() {
    const Ref<Animator> animator = object().GetComponentInChildren<Animator>();
    // Without an animator there is nothing to play, and without a tweener nothing to time the
    // delay, so it goes now.
    if (!animator || !tweener) return Dispose();
    animator->Play("hit");
    tweener->Timer(kLingerSeconds).OnComplete({this, &Pickup::Dispose});
}

void Pickup::OnUpdate() {
    // Drives the linger timer that `OnCollect` starts; without this call the timer would not run
    // out.
    if (tweener) tweener->Update(Time::Delta());
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Obstacle>()) Dispose();
}

void SpinningPickup::SeekPlayer(Transform& player) {
    // Calling this again starts the approach speed over.
    sought = player;
    seekSpeed = kFirstSeekAlong;
}

void SpinningPickup::OnCollect() {
    Pickup::OnCollect();
    // Stops the chase, or the collected pickup would go on following the flyer.
    sought = nullptr;
}

void SpinningPickup::OnStart() { transform().SetEulerAngles({0, float(QZV::Random::RandomInt(0, 360)), 0}); }

// Replaces the base update and doesn't call it, so the linger timer stands still for spinning
// pickups.
void SpinningPickup::OnUpdate() {
    const float dt = StepTime();
    if (sought) {
        seekSpeed += kSeekGrowth * dt;
        const Vec3 here = transform().position();
        // Closes a share of the gap on each axis. With a step of 0.02 and a speed of 10, a gap of
        // 3 across shrinks by 3 * 2 * 0.02 = 0.12, and one of 10 along by 10 * 10 * 0.02 = 2.
        transform().SetPosition(here + (sought->position() - here) * Vec3{kSeekAcross, kSeekAcross, seekSpeed} * dt);
    }
    transform().Rotate({0, kSpinDegreesPerSecond * dt, 0});
}

void Coin::OnCollect() {
    SpinningPickup::OnCollect();
    const int coins = Cloud::Modify(CLOUD::INT_COINS, 1);
    Cloud::Modify(CLOUD::INT_SCORE, kCoinScore);
    JetvaneSoundManager::PlayEffect("collect_coin");
    // Tests for equality, so coins beyond the threshold don't open the bonus again.
    if (coins == Cloud::GetInt(CLOUD::INT_COIN_THRESHOLD)) DispatchBonus();
}

void PickupEnergy::OnCollect() {
    SpinningPickup::OnCollect();
    JetvaneSoundManager::PlayEffect("collect_energy");
    // At full health the point goes to the event instead, which keeps pickups from raising health
    // past the limit. The score is added in both cases.
    if (Cloud::GetInt(CLOUD::INT_HEALTH) >= kFullHealth) {
        Events().eventEnergyPickup.Raise();
    } else {
        Cloud::Modify(CLOUD::INT_HEALTH, 1);
    }
    Cloud::Modify(CLOUD::INT_SCORE, kEnergyScore);
}

void PickupObjective::Describe(Type<PickupObjective>& type) {
    type.Field("_collectableModel", &PickupObjective::collectableModel);
}

void PickupObjective::ShowObjective(std::string_view objective) {
    // Text that matches no entry leaves the model as the scene set it, and that one is shown
    // below.
    for (const auto& [kind, model] : kObjectiveModels) {
        if (kind == objective) collectableModel = ChildOf(ChildOf(object(), "Mission_models"), model);
    }
    if (collectableModel) collectableModel->SetActive(true);
}

// Doesn't call the base version: there is no hit animation and no disposal, and the object stays
// active with its model hidden.
void PickupObjective::OnCollect() {
    JetvaneSoundManager::PlayEffect("collect_mission");
    Cloud::Modify(CLOUD::INT_OBJECTIVE_COUNT, 1);
    if (collectableModel) collectableModel->SetActive(false);
}

void Powerup::Describe(Type<Powerup>& type) { type.Field("type", &Powerup::type); }

void Powerup::OnCollect() {
    Pickup::OnCollect();
    JetvaneSoundManager::PlayEffect("collect_powerup");
    Announce();
    // Listeners get the kind and its amount together, such as 20 seconds for a magnet or 3 for
    // pillows.
    Events().eventPowerup.Raise(type, AmountOf(type));
}

void Powerup::Announce() const {
    using Voice = JetvaneSoundManager;
    // Goggles and pillow follow their first line with a second through `SayOnce`; a bonus is
    // silent here.
    switch (type) {
        case POWERUP_TYPE::MAGNET: return Voice::Say("powerup_magnet_1");
        case POWERUP_TYPE::BOOST: return Voice::Say(Voice::EitherOf("powerup_boost_"));
        case POWERUP_TYPE::GOGGLES: Voice::Say("powerup_goggles_1"); return Voice::SayOnce("powerup_goggles_2");
        case POWERUP_TYPE::PILLOW: Voice::Say("powerup_pillow_1"); return Voice::SayOnce("powerup_pillow_2");
        case POWERUP_TYPE::BONUS: return;
    }
}

}  // namespace Jetvane
