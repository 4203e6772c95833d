/*
 * Drives the animators of a driver and its car from the state of the kart, and manages the object
 * in the driver's hand. Update runs each frame: it reads the current animation states once, then
 * sets the steering and air variables, the idle and look fidgets, the arm pose and the visibility
 * of the held object. One-off events such as a dash, crash or throw set triggers directly.
 * RefreshPowerup swaps the held object, while UpdatePowerup hides it and later clears it away, so
 * both share PowerupObj and HookshotEnd and reset them together.
 */
#include "games/kart/world/presentation/CharAnimController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

// The driver counts as on the floor up to this height, while the car's OnAir starts just above 0.
// At a height of 0.1 the car is in the air and its driver still on the floor.
constexpr float kOnTheFloor = 0.2f;
constexpr float kFireAt = 0.3f;  ///< Of the idle fidget's pass.
constexpr int kBaseLayer = 0, kArmLayer = 1;
constexpr int kSeriesWithAnchor[] = {6, 13};

// Only in these base states may the arm take its holding pose; in others UpdateArm sends 0. A new
// calm state of the animator has to be added here by its exact name.
constexpr std::string_view kCalmStates[] = {"Stand",          "SteerLeftLoop",   "SteerRightLoop", "HitLight",
                                            "SteerLeftStart", "SteerRightStart", "SteerLeftEnd",   "SteerRightEnd",
                                            "Idle",           "LookLeft",        "LookRight",      "LookBack"};
// UpdatePowerup keeps the held object visible during these states of the base layer, and during
// the holding states below on the arm layer.
constexpr std::string_view kThrowStates[] = {
    "ThrowFrontStart",  "ThrowBackStart",     "ThrowUpStart",  "ThrowDiscStart", "ThrowStaffStart", "ThrowWandStart",
    "ThrowKeytarStart", "ThrowHookshotStart", "ThrowStaffEnd", "ThrowWandEnd",   "ThrowHookshotEnd"};
constexpr std::string_view kHoldingStates[] = {"PowerupNormal", "PowerupDisc",     "PowerupStaff",    "PowerupWand",
                                               "PowerupKeytar", "PowerupHookshot", "PowerupSpellbook"};

/// By power-up value: the arm pose, then the throw code.
constexpr std::array<std::pair<int, int>, kLastPowerup + 1> kPoses = {{
    {0, 1}, {1, 1}, {2, 4}, {1, 2}, {1, 2}, {1, 3}, {1, 3}, {4, 5}, {3, 5}, {3, 5}, {1, 2}, {1, 3}, {0, 0},
    {6, 8}, {5, 7}, {7, 0}, {1, 3}, {3, 5}, {3, 5}, {1, 5}, {3, 5}, {1, 2}, {1, 8}, {1, 1}, {1, 5}, {1, 2},
    {1, 3}, {1, 1}, {1, 1}, {3, 5}, {1, 2}, {4, 5}, {1, 2}, {1, 5}, {4, 5}, {1, 1}, {3, 5}, {4, 5},
}};

// Takes the array by reference so that its length is known and std::end works.
template <std::size_t N>
bool OneOf(const std::string_view (&names)[N], std::string_view name) {
    return std::ranges::find(names, name) != std::end(names);
}

/// A direct child first, then depth first.
engine::Ref<engine::SceneObject> FindChild(const engine::SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (const engine::Ref<engine::Transform>& child : root->transform().Children()) {
        if (child->object().name() == name) return child->object();
    }
    for (const engine::Ref<engine::Transform>& child : root->transform().Children()) {
        if (auto found = FindChild(&child->object(), name)) return found;
    }
    return nullptr;
}

// Passes an absent object on as an absent transform, so lookups can be chained without a check at
// each step.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? engine::Ref<engine::Transform>(object->transform()) : nullptr;
}

// Looks at direct children only, and switches them off on the object given, so pass a clone and
// not the loaded asset.
void HideInHand(engine::SceneObject& object) {
    for (const engine::Ref<engine::Transform>& child : object.transform().Children()) {
        if (child->object().name() == "HideInHand") child->object().SetActive(false);
    }
}

}  // namespace

// Values outside the table get pose 1, the pose of most one-handed items, while None gets 0.
int CharAnimController::ArmPose(Powerup powerup) {
    const int value = static_cast<int>(powerup);
    return value < 0 || value > kLastPowerup ? 1 : kPoses[static_cast<std::size_t>(value)].first;
}

int CharAnimController::ThrowCode(Powerup powerup) {
    const int value = static_cast<int>(powerup);
    return value < 0 || value > kLastPowerup ? 1 : kPoses[static_cast<std::size_t>(value)].second;
}

// Steering shows only past half of the input: 0.5 gives 0, 0.6 gives 1 and −0.6 gives −1.
int CharAnimController::Direction(float horizontalInput) {
    return static_cast<int>(std::nearbyint(horizontalInput));  // The default rounding is half to even.
}

// Parts are found by name and may be absent, so later uses test them first. The search for the
// right hand is limited to one vehicle, which also limits FireRule to it.
CharAnimController::CharAnimController(Vehicle& vehicle) : vehicle(vehicle) {
    const engine::SceneObject* root = vehicle.sceneObject.Get();
    const auto model = FindChild(root, "charModel");
    charModel = TransformOf(model);
    charBone = TransformOf(FindChild(root, "Char"));
    const bool anchored = std::ranges::find(kSeriesWithAnchor, vehicle.series) != std::end(kSeriesWithAnchor);
    powerupHand = TransformOf(FindChild(root, anchored ? "PowerupAnchor" : "hand.L"));
    if (vehicle.Data().vehicleId == "Zessa") zessaHandR = TransformOf(FindChild(model.Get(), "hand.R"));
    if (model) charAnimator = model->GetComponent<engine::Animator>();
    if (vehicle.mainModel) carAnimator = vehicle.mainModel->GetComponent<engine::Animator>();
    // These caches must start with the animators' own defaults, because a value equal to the
    // cached one is not sent. They also list the keys that UpdateVariable accepts.
    charVariables = {{"Direction", 0}, {"OnFloor", true}, {"Dash", false}, {"Powerup", 0}};
    carVariables = {{"Direction", 0}, {"OnAir", false}, {"BofflinGas", false}};
}

// Sends a variable only when it changes. A key missing from the cache is dropped silently, so a
// new variable needs an entry in the constructor. The cache is updated even when there is no
// animator.
void CharAnimController::UpdateVariable(engine::Animator* animator, std::map<std::string, Value>& cache,
                                        const std::string& key, Value value) {
    const auto known = cache.find(key);
    if (known == cache.end() || known->second == value) return;
    known->second = value;
    if (!animator) return;
    if (const int* number = std::get_if<int>(&value)) {
        animator->SetInteger(key, *number);
    } else {
        animator->SetBool(key, std::get<bool>(value));
    }
}

void CharAnimController::UpdateCharVariable(const std::string& key, Value value) {
    UpdateVariable(charAnimator.Get(), charVariables, key, value);
}

void CharAnimController::UpdateCarVariable(const std::string& key, Value value) {
    UpdateVariable(carAnimator.Get(), carVariables, key, value);
}

// The states are read before any variable is set, so all steps of a frame judge by the same ones.
// The arm layer is read only if the animator has it; otherwise its name is empty and matches no
// holding state.
void CharAnimController::Update(float deltaTime) {
    AlignWithBone();
    const engine::StateInfo base = charAnimator ? charAnimator->CurrentState(kBaseLayer) : engine::StateInfo{};
    const bool hasArm = charAnimator && charAnimator->LayerCount() > kArmLayer;
    const std::string arm = hasArm ? charAnimator->CurrentState(kArmLayer).name : std::string();
    UpdateBaseLayer(deltaTime, base.name, base.normalizedTime);
    UpdateArm(base.name);
    UpdatePowerup(base.name, arm);
}

void CharAnimController::AlignWithBone() {
    if (!charModel || !charBone) return;
    charModel->SetPosition(charBone->position());
    charModel->SetRotation(charBone->rotation());
}

// Applies the fire rule alone, with a freshly read state, for use outside the full Update.
void CharAnimController::UpdateZessaFire() {
    if (!charAnimator) return;
    const engine::StateInfo base = charAnimator->CurrentState(kBaseLayer);
    FireRule(base.name, base.normalizedTime);
}

void CharAnimController::UpdateBaseLayer(float deltaTime, std::string_view baseState, float baseTime) {
    const int direction = Direction(vehicle.HorizontalInput());
    UpdateCharVariable("Direction", direction);
    UpdateCharVariable("OnFloor", vehicle.vertical <= kOnTheFloor);
    UpdateCarVariable("Direction", direction);
    UpdateCarVariable("OnAir", vehicle.vertical > 0 && !vehicle.IsGliding());
    UpdateCarVariable("BofflinGas", vehicle.Effects().HasEffect("BofflinGasBounce"));

    const bool busy = vehicle.Tumbling() || vehicle.Crashing();
    // Anything that occupies the driver restarts the whole wait, so a fidget needs TIME_FOR_IDLE
    // of undisturbed driving. The countdown sits in the second condition and therefore does not
    // run meanwhile.
    if (busy || vehicle.Effects().HasStrongBoost() || vehicle.IsFalling()) {
        idleTimer = TIME_FOR_IDLE;
    } else if ((idleTimer -= deltaTime) <= 0) {
        if (charAnimator) charAnimator->SetTrigger(Pavo::Common::Random() < 0.5f ? "Idle" : "LookBack");
        // Allows the fire effect once more for the new fidget; FireRule sets the flag again after
        // it has played.
        zessaIdleFxHappened = false;
        idleTimer = TIME_FOR_IDLE;
    }
    LookAtRivals(deltaTime, busy);
    FireRule(baseState, baseTime);
}

// Once the look timer has run out, the search runs every frame until a rival is near and the driver is free.
void CharAnimController::LookAtRivals(float deltaTime, bool busy) {
    if (lookTimer > 0) {
        lookTimer -= deltaTime;
        return;
    }
    const auto race = RailsGame::instance();
    if (!race) return;
    const Vehicle* nearest = nullptr;
    // Starting at the limit makes the one comparison below serve both as range check and as search
    // for the nearest.
    float best = MAX_DIST_TO_LOOK;
    for (const engine::Owned<Vehicle>& other : race->Vehicles()) {
        if (other.Get() == &vehicle) continue;
        const float along = vehicle.LapDist().MinAbsDistance(other->Distance());
        if (along < best && std::abs(other->horizontal - vehicle.horizontal) < MAX_HOR_TO_LOOK) {
            best = along;
            nearest = other.Get();
        }
    }
    // The timer is left alone here, so a busy driver looks as soon as it is free and a rival is
    // still near.
    if (!nearest || busy) return;
    if (charAnimator) charAnimator->SetTrigger(nearest->horizontal > vehicle.horizontal ? "LookRight" : "LookLeft");
    lookTimer = TIME_TO_LOOK_VEHICLES;
}

// Plays the effect once per idle fidget, after 30% of its pass. The hand exists for one vehicle
// only, so the others leave at the first test.
void CharAnimController::FireRule(std::string_view baseState, float baseTime) {
    if (!zessaHandR || zessaIdleFxHappened || baseState != "Idle" || baseTime < kFireAt) return;
    const engine::Ref<Pavo::Effect> fire =
        vehicle.GetTrack().CreateEffect("FxZessaFire", std::nullopt, zessaHandR.Get());
    // Created at the hand, the effect then moves under the kart's node with its world placement
    // kept, so it stops following the hand.
    if (fire && vehicle.relativeY) fire->transform().SetParent(vehicle.relativeY->transform(), engine::Keep::World);
    // Set even if no effect was created, which prevents a new attempt every frame.
    zessaIdleFxHappened = true;
}

// Pose 0 outside the calm states lets the throws, hits and jumps of the base layer play without a
// holding arm.
void CharAnimController::UpdateArm(std::string_view baseState) {
    const Powerup held = vehicle.Powerups().CurrentPowerup();
    UpdateCharVariable("Powerup", OneOf(kCalmStates, baseState) ? ArmPose(held) : 0);
}

void CharAnimController::UpdatePowerup(std::string_view baseState, std::string_view armState) {
    if (!PowerupObj) return;
    const bool visible = OneOf(kHoldingStates, armState) || OneOf(kThrowStates, baseState);
    PowerupObj->SetActive(visible);
    // After the last charge the power-up is already None while the throw still plays. Waiting
    // until the object is hidden keeps it in the hand to the end of the throw. HookshotEnd lies
    // inside the object, so it is cleared too.
    if (!visible && vehicle.Powerups().CurrentPowerup() == Powerup::None) {
        engine::Destroy(PowerupObj);
        PowerupObj = nullptr;
        HookshotEnd = nullptr;
    }
}

void CharAnimController::Start(bool value) {
    if (carAnimator) carAnimator->SetBool("Start", value);
}

// Writes to the animator directly, so that a second boost sends the flag and the trigger again
// even though the cache already says true. The cache is then brought into line by hand.
void CharAnimController::DashStart() {
    if (charAnimator) {
        charAnimator->SetBool("Dash", true);
        charAnimator->SetTrigger("DashStart");
    }
    charVariables["Dash"] = true;
    if (carAnimator) carAnimator->SetTrigger("Dash");
}

void CharAnimController::DashEnd() {
    // One boost may end while another still runs. The ending one must already be gone from the
    // effects when this is called, or the dash pose stays.
    if (vehicle.Effects().HasStrongBoost()) return;
    charVariables["Dash"] = false;
    if (charAnimator) charAnimator->SetBool("Dash", false);
}

void CharAnimController::Land() {
    if (carAnimator) carAnimator->SetTrigger("Land");
}

void CharAnimController::DoAirTrick() {
    if (charAnimator) charAnimator->SetTrigger("Jump");
}

void CharAnimController::Idle() {
    if (charAnimator) charAnimator->SetTrigger("Idle");
    zessaIdleFxHappened = false;
}

// Clearing the throw code stops a throw that was under way from carrying on after the tumble.
void CharAnimController::Tumble(int /*side*/) {
    if (!charAnimator) return;
    charAnimator->SetTrigger("HitHard");
    charAnimator->SetInteger("ThrowPowerup", 0);
}

void CharAnimController::Crash(int side) {
    if (charAnimator) {
        charAnimator->SetInteger("ThrowPowerup", 0);
        charAnimator->SetTrigger("HitLight");
    }
    // The driver has reacted by now; only the car's own shake is left out while this effect is on
    // it.
    if (!carAnimator || vehicle.Effects().HasEffect("BofflinGas")) return;
    constexpr std::array<const char*, 4> kTriggers = {"HitFront", "HitBack", "HitLeft", "HitRight"};
    // The side indexes the array above, so the SIDE_ constants must count from 0 in the order
    // front, back, left, right. Other sides give the car no trigger.
    if (side >= SIDE_FRONT && side <= SIDE_RIGHT) carAnimator->SetTrigger(kTriggers[static_cast<std::size_t>(side)]);
}

// The code is set before the trigger, so the animator knows which throw to choose when the trigger
// takes effect. The idle wait starts again, as a throw counts as activity.
void CharAnimController::ThrowPowerup(int code) {
    if (charAnimator) {
        charAnimator->SetInteger("ThrowPowerup", code);
        charAnimator->SetTrigger("ThrowPowerupTrigger");
    }
    idleTimer = TIME_FOR_IDLE;
}

// Freezes the animators only; the idle and look timers still run if Update is called.
void CharAnimController::Paused(bool paused) {
    if (charAnimator) charAnimator->SetEnabled(!paused);
    if (carAnimator) carAnimator->SetEnabled(!paused);
}

void CharAnimController::RefreshPowerup(std::string_view powerupAsset, std::string_view disappearFx,
                                        int spellbookCharges) {
    if (spellbookCharges == 1 || spellbookCharges == 2) return;  // The ring in hand stays.
    if (PowerupObj) {
        // The effect belongs to the object about to go, and was remembered when that one was put
        // in the hand. It hangs from the kart's node and only takes its position from the object,
        // so it survives the destruction below.
        if (!nextDisappearFx.empty() && vehicle.relativeY) {
            const engine::Ref<Pavo::Effect> puff =
                vehicle.GetTrack().CreateEffect(nextDisappearFx, engine::Vec3::Zero, &vehicle.relativeY->transform());
            if (puff) {
                puff->transform().SetPosition(PowerupObj->transform().position());
                puff->transform().SetLocalRotation(engine::Quat::Identity);
            }
        }
        engine::Destroy(PowerupObj);
        PowerupObj = nullptr;
        HookshotEnd = nullptr;
    }
    // No charges means the spellbook is used up or has been replaced, so the ring around the kart
    // goes as well.
    if (spellbookCharges == 0 && spellbookPrefab) {
        engine::Destroy(spellbookPrefab);
        spellbookPrefab = nullptr;
    }
    // An unusable power-up leaves the hand empty although the controller still holds it, as while
    // a boomerang is out.
    const auto original =
        powerupAsset.empty() || !vehicle.Powerups().PowerupUsable()
            ? nullptr
            : Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, powerupAsset);
    if (original && powerupHand) {
        engine::SceneObject& held = engine::Clone(*original);
        PowerupObj = held;
        HideInHand(held);
        held.transform().SetParent(*powerupHand, engine::Keep::Local);
        // An item can carry a placement for each vehicle, as a child of HandCenter named after the
        // vehicle's id. Without one it keeps its own local placement under the hand.
        const auto anchor = FindChild(FindChild(&held, "HandCenter").Get(), vehicle.Data().vehicleId);
        if (anchor) {
            engine::Transform& placed = held.transform();
            placed.SetLocalPosition(anchor->transform().localPosition());
            placed.SetLocalRotation(anchor->transform().localRotation());
            // With a local scale of one, worldScale gives the scale of the parents alone. Dividing
            // the wanted size by it cancels them: wanted 1 under parents of 4 gives a local 0.25,
            // which shows as 1.
            placed.SetLocalScale(engine::Vec3::One);
            const float carScale = vehicle.car ? vehicle.car->transform().localScale().x : 1;
            const engine::Vec3 world = placed.worldScale();
            const engine::Vec3 wanted = anchor->transform().localScale() * carScale;
            placed.SetLocalScale({wanted.x / world.x, wanted.y / world.y, wanted.z / world.z});
        }
        HookshotEnd = FindChild(&held, "HookshotEnd");
        // Kept for the next replacement; the effect passed in belongs to the new object, not to
        // the one just removed.
        nextDisappearFx = std::string(disappearFx);
    } else if (charAnimator) {
        charAnimator->SetInteger("ThrowPowerup", 0);
    }
    // A full spellbook also gets its ring of spells around the kart. Later calls with 2 or 1
    // charges return at the top, so this same copy lasts until the charges reach 0.
    if (spellbookCharges != 3 || !vehicle.relativeY) return;
    const auto ring = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "MissileSpellBook2");
    if (!ring) return;
    engine::SceneObject& copy = engine::Clone(*ring, vehicle.relativeY->transform());
    copy.transform().SetLocalPosition(engine::Vec3::Zero);
    copy.transform().SetLocalRotation(engine::Quat::Identity);
    // Here the parts to hide sit one level deeper, inside each spell of the ring.
    for (const engine::Ref<engine::Transform>& child : copy.transform().Children()) HideInHand(child->object());
    spellbookPrefab = copy;
}

// Lets go of the object without destroying it, so whoever has taken it out of the hand must see to
// its end.
void CharAnimController::NullPowerup() {
    PowerupObj = nullptr;
    HookshotEnd = nullptr;
}

// The spell's name ends in the charges left, so 3 charges look for MissileSpellbook3. Spending a
// charge first would change which spell is found.
engine::Ref<engine::SceneObject> CharAnimController::GetNextSpell() const {
    if (!spellbookPrefab) return nullptr;
    return FindChild(spellbookPrefab.Get(), "MissileSpellbook" + std::to_string(vehicle.Powerups().SpellbookCharges()));
}

}  // namespace Zipwick
