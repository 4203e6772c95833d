/*
 * Keeps the list of running effects on one kart and turns a configuration record into the effect
 * objects its fields ask for. Applying a record by id fills tempEffects through the Add helpers,
 * then hands each object to the other ApplyEffect overload, which appends it to activeEffects and
 * starts it. Update counts that list down and takes out what has ended, while the queries read the
 * list afresh on every call and cache nothing. Removal by id only finishes an effect, so it stays
 * listed until Update reaches it; Clear empties the list at once.
 */
#include "games/kart/world/effects/EffectManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <tuple>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/CarEffects.h"
#include "games/kart/world/effects/HitboxEffects.h"
#include "games/kart/world/presentation/ModelController.h"
#include "games/kart/world/presentation/SfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Strings.h"

namespace Zipwick {
namespace {

// The `reapply` value of a record whose running effect gets its time back instead of a second
// copy.
constexpr int kRefreshOnly = 2;
// At this size neighbouring floats lie about 2e31 apart, so subtracting a frame time leaves the
// value unchanged and the countdown alone never uses it up.
constexpr float kForever = std::numeric_limits<float>::max();
// Differs from the record id "BofflinGas", so the bounce and the boost can be looked up and
// removed separately.
constexpr const char* kGasBounce = "BofflinGasBounce";
constexpr std::string_view kSuperCharge = "SuperCharge";
constexpr const char* kMagnetLevitate = "MagnetLevitate";
constexpr std::array<std::string_view, 7> kBoostFx = {"TurboBoost",    "DriftBoost",        "AirTrickBoost",
                                                      "BoostPadBoost", "RurevarezAfterHit", "CorvessasCuffAfterHit",
                                                      "BofflinGas"};

/// Folds `value` of every effect of type T over `neutral` with `pick`; other effects give `neutral`.
template <class T, class Value, class Pick>
float Fold(const std::vector<std::unique_ptr<CarEffect>>& effects, float neutral, Value value, Pick pick) {
    // Starting from `neutral` also bounds the result: with Max it never falls below it, with Min
    // it never rises above it.
    float result = neutral;
    for (const auto& effect : effects) {
        // `value` may be a member function or a lambda, which std::invoke calls alike.
        if (const auto* typed = dynamic_cast<const T*>(effect.get())) result = pick(result, std::invoke(value, *typed));
    }
    return result;
}

float Max(float a, float b) { return std::max(a, b); }

/// A one-off look of the common set under `parent`, at its origin and turned as it is.
void ShowUnder(engine::Transform& parent, std::string_view fxName) {
    const auto race = RailsGame::instance();
    if (!race) return;
    if (const engine::Ref<Pavo::Effect> fx = race->Track().CreateEffect(fxName, engine::Vec3::Zero, &parent)) {
        fx->transform().SetLocalRotation(engine::Quat::Identity);
    }
}

/// When `vehicle` is the one the race camera follows, a look over the camera's view.
void ShowOverTheView(const Vehicle& vehicle, std::string_view fxName) {
    const auto race = RailsGame::instance();
    const auto camera = race ? race->Camera() : nullptr;
    // Compares addresses, so only the followed kart itself matches; without a race or a camera
    // nothing is shown.
    if (camera && camera->tgVehicle.Get() == &vehicle) ShowUnder(camera->transform(), fxName);
}
float Min(float a, float b) { return std::min(a, b); }

}  // namespace

EffectManager::EffectManager(Vehicle& vehicle, const ConfigZazuvIvadad& config) : vehicle(vehicle), config(config) {}

EffectManager::~EffectManager() = default;

float EffectManager::Scaled(float value1, float value2, float scaleDistance, float distFromFirst) {
    // Also keeps the division below away from zero.
    if (scaleDistance <= 0) return value1;
    // Linear in the gap and clamped at both ends: from 2 to 4 over a distance of 100, a gap of 50
    // gives 3, a gap of 250 gives 4 and a negative gap gives 2.
    return value1 + (value2 - value1) * std::clamp(distFromFirst / scaleDistance, 0.f, 1.f);
}

// An effect that ends may start another (a timer's next effect): it is appended, and reached in this same walk.
void EffectManager::Update(float deltaTime) {
    // Walks by index because effects may be appended on the way, which can reallocate the vector
    // and would invalidate iterators.
    for (std::size_t i = 0; i < activeEffects.size(); ++i) {
        CarEffect* effect = activeEffects[i].get();
        effect->timeRemaining -= deltaTime;
        effect->Update(deltaTime);
        if (!effect->IsOver()) continue;
        // OnStop runs while the effect is still listed, AfterStop once it is gone, so queries made
        // from AfterStop no longer count it. `ended` keeps the object alive in between.
        effect->OnStop();
        std::unique_ptr<CarEffect> ended = std::move(activeEffects[i]);
        activeEffects.erase(activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
        ended->AfterStop();
        // The next effect has moved into slot i, and the loop's increment brings the walk back to
        // it. At i = 0 the unsigned index wraps round and the increment returns it to 0.
        --i;
    }
}

void EffectManager::ApplyEffect(std::unique_ptr<CarEffect> effect) {
    // Taken before the move below; the object stays at its address while the vector takes over its
    // ownership.
    CarEffect& started = *effect;
    // At this point queries do not see the new effect yet; in OnStart they do.
    started.BeforeStart();
    activeEffects.push_back(std::move(effect));
    started.OnStart();
}

// Measured against the first kart in the race's list, so that kart itself gets 0, as does any kart
// outside a race. A gap of 0 makes Scaled return its first value.
float EffectManager::GapToLeader() const {
    const auto race = RailsGame::instance();
    if (!race || race->Vehicles().empty()) return 0;
    return race->Vehicles().front()->TotalRaceDistance() - vehicle.TotalRaceDistance();
}

void EffectManager::ApplyEffect(const std::string& effectId, Powerup powerupSource) {
    const DataCarEffect* record = config.GetDataCarEffect(effectId);
    if (!record) {
        Pavo::SApplication::Warn("No car effect is configured as \"" + engine::Strings::Excerpt(effectId) + "\"");
        return;
    }
    const DataCarEffect& data = *record;
    // During a cinematic jump only records marked `affectsInvulnerable` get through, the
    // counterpart of RemoveEffectsForCinematicJump.
    if (vehicle.InCinematicJump && !data.affectsInvulnerable) return;
    // If nothing with this id is running, the record is applied in full below, even when it is
    // marked refresh-only.
    if (data.reapply == kRefreshOnly && HasEffect(data.effectId)) {
        for (const auto& effect : activeEffects) {
            // One record can have made several effects with the same id, a boost and a shield for
            // instance, and all of them are refreshed. The time is the record's plain duration,
            // not scaled by the gap.
            if (effect->Id() == data.effectId) effect->timeRemaining = data.duration;
        }
        if (vehicle.isPlayer && data.effectId == kSuperCharge) vehicle.Sfx().OnSuperChargeStart();
        return;
    }
    tempEffects.clear();
    // Read once, so that the duration and the speed of one application are scaled by the same gap.
    const float gap = GapToLeader();
    const float duration = Scaled(data.duration, data.scaledDuration, data.scaleDistance, gap);
    // The speed field decides alone: with 0 here, the record's acceleration, handling and impulse
    // values are not used.
    if (data.addMaxSpeed != 0) AddBoost(data, duration, gap);
    AddHitbox(data, duration, powerupSource);
    // Acts on the rivals right away, before this kart's own effects from the same record have
    // started.
    if (data.maxTargets >= 1) HitTargets(data, powerupSource);
    if (data.invincible) AddShield(data, duration);
    if (data.slipFactor > 0) Add(std::make_unique<SlipEffect>(vehicle, duration, data.effectId, data.slipFactor));
    if (data.effectId == "Boltwing") Add(std::make_unique<AutoDriveEffect>(vehicle, duration, data.effectId));
    if (data.collisionType != CollisionChange::None) {
        Add(std::make_unique<CollisionChangeEffect>(
            vehicle, duration, data.effectId,
            CollisionChangeEffect::Box{data.colHalfWidth, data.colFrontLength, data.colBackLength},
            data.collisionType));
    }
    if (data.effectId == "MotorOil") {
        Add(std::make_unique<MotorOilEffect>(vehicle, duration, data.effectId, powerupSource));
    }
    if (data.effectId == "DudevevIdire") {
        Add(std::make_unique<DudevevIdireEffect>(vehicle, duration, data.effectId, powerupSource));
    }
    // These two only show a picture and add no effect object, so by themselves they leave nothing
    // for HasEffect to find.
    if (data.effectId == "GraffitiVictim") ShowOverTheView(vehicle, "aniFxGraffiti");
    if (data.effectId == "RodarEzudVictim") ShowOverTheView(vehicle, "FxRodarEzudUXD");
    if (data.effectId == "MagnifyingGlass") Add(std::make_unique<CopyEffect>(vehicle, duration, data.effectId));
    if (data.effectId == kSuperCharge) {
        Add(std::make_unique<SuperChargeEffect>(vehicle, duration, data.effectId));
        if (vehicle.isPlayer) vehicle.Sfx().OnSuperChargeStart();
    }
    if (data.effectId == "GhostForm") Add(std::make_unique<GhostFormEffect>(vehicle, duration, data.effectId));
    // Moved to a local list first, because an effect that applies another record as it starts
    // would clear and refill tempEffects during the loop.
    std::vector<std::unique_ptr<CarEffect>> toStart = std::move(tempEffects);
    tempEffects.clear();
    for (std::unique_ptr<CarEffect>& effect : toStart) ApplyEffect(std::move(effect));
}

void EffectManager::AddBoost(const DataCarEffect& data, float duration, float gap) {
    // Looks at running effects only. A second dose of gas during the bounce therefore adds its
    // boost but no second bounce.
    if (data.effectId == "BofflinGas" && !HasEffect(kGasBounce)) {
        Add(std::make_unique<BofflinGasEffect>(vehicle, kForever, kGasBounce));
        // The gas takes over from the magnet's lift; AddHitbox keeps the reverse order from
        // stacking them.
        if (HasEffect(kMagnetLevitate)) RemoveEffect(kMagnetLevitate);
    }
    if (data.effectId == "ShrinkRayVictim") {
        if (vehicle.relativeY) ShowUnder(vehicle.relativeY->transform(), "aniFxShrinkHit");
        vehicle.ShrinkRayAnimation();
    }
    // Only the top speed grows with the gap; the other values are taken from the record as they
    // are. With 4 and 8 over a distance of 200, a kart 100 behind gets 6.
    Add(std::make_unique<BoostEffect>(
        vehicle, duration, data.effectId,
        BoostEffect::Values{
            .additionalMaxSpeed = Scaled(data.addMaxSpeed, data.scaledAddMaxSpd, data.scaleDistance, gap),
            .additionalAccel = data.addAccel,
            .impulseFactor = data.impulseFactor,
            .maxImpulse = data.maxImpulse,
            .additionalHandling = data.addHandling,
            .strongBoost = data.strongBoost}));
}

// The nearest rivals within reach get the target effect after the record's delay; a shielded one evades it, and
// still counts as one of the targets.
void EffectManager::HitTargets(const DataCarEffect& data, Powerup powerupSource) {
    const auto race = RailsGame::instance();
    if (!race) return;
    tempTargets.clear();
    PlayTargetingSounds(data.effectId);
    for (const engine::Owned<Vehicle>& other : race->Vehicles()) {
        if (other.Get() == &vehicle) continue;
        // Signed along the lap: negative values are checked against the backward reach, positive
        // ones against the forward reach. Both limits are exclusive, so with a backward reach of
        // 10 a rival at -8 is taken and one at -10 is not.
        const float d = vehicle.LapDist().MinSignedDistance(other->Distance());
        if (-data.distBackward < d && d < data.distForward) tempTargets.emplace_back(std::abs(d), other.Get());
    }
    for (int hit = 0; hit < data.maxTargets && !tempTargets.empty(); ++hit) {
        // Picks the smallest distance again on each round instead of sorting. With two targets
        // allowed and rivals at 30, -5 and 12, the ones at -5 and 12 are hit; on a tie the earlier
        // one in the race's list wins.
        const auto nearest = std::ranges::min_element(tempTargets, {}, &std::pair<float, Vehicle*>::first);
        // Refers to the kart, not to the list entry, so it stays valid after the erase.
        Vehicle& target = *nearest->second;
        tempTargets.erase(nearest);
        if (target.Effects().HasShield()) {
            target.OnEvadedPowerup(powerupSource, vehicle);
            target.PlayMirrorHitVfx(engine::Vec3::Zero);
        } else {
            // Goes into the rival's own manager. The hit is reported to this kart now, though the
            // target effect waits for the delay.
            target.Effects().ApplyEffect(
                std::make_unique<TimerEffect>(target, data.delay, data.targetEffect, powerupSource));
            vehicle.OnHitPowerup(powerupSource, target);
        }
    }
    // Leaves no kart pointers behind between calls.
    tempTargets.clear();
}

void EffectManager::PlayTargetingSounds(const std::string& id) {
    // The ray is heard and seen from any kart; the sounds further down are played for the player's
    // kart only.
    if (id == "ShrinkRay") {
        vehicle.PlaySfx("SND_SHINK_SHOOT");
        if (const auto ray = vehicle.Models().ShrinkRayTransform) ShowUnder(*ray, "aniFxShrink");
    }
    if (!vehicle.isPlayer) return;
    if (id == "Graffiti" || id == "GraffitiVictim") vehicle.PlaySfx("SND_GRAFFITI");
    if (id == "RodarEzud" || id == "RodarEzudVictim") vehicle.PlaySfx("SND_RODAREZUD");
}

void EffectManager::AddHitbox(const DataCarEffect& data, float duration, Powerup source) {
    constexpr int kTumble = 1, kDestroy = 2, kEffect = 3, kTransform = 4, kMagnet = 5;
    const auto [w, f, b] = std::tuple{data.halfWidth, data.frontLength, data.backLength};
    // An unlisted type gives no hitbox, so a record without one passes through here unchanged.
    switch (data.hitboxType) {
        case kTumble:
            Add(std::make_unique<TumbleHitboxEffect>(vehicle, duration, data.effectId, w, f, b, source));
            break;
        case kEffect:
            Add(std::make_unique<EffectHitboxEffect>(vehicle, duration, data.effectId, w, f, b, source,
                                                     data.hitboxArg));
            break;
        case kTransform:
            Add(std::make_unique<TransformHitboxEffect>(vehicle, duration, data.effectId, w, f, b, source,
                                                        data.hitboxArg));
            break;
        case kDestroy:
            Add(std::make_unique<DestroyHitboxEffect>(vehicle, duration, data.effectId, w, f, b, source));
            break;
        case kMagnet:
            Add(std::make_unique<MagnetHitboxEffect>(vehicle, duration, data.effectId, w, f, b, source,
                                                     data.hitboxArg));
            // The magnet lifts the kart a little, unless the gas already makes it hop.
            if (!HasEffect(kGasBounce)) Add(std::make_unique<LevitateEffect>(vehicle, duration, kMagnetLevitate));
            break;
        default: break;
    }
}

bool EffectManager::HasHitbox() const {
    return std::ranges::any_of(activeEffects,
                               [](const auto& effect) { return dynamic_cast<const HitboxEffect*>(effect.get()); });
}

// Each side is maximised separately, so the result may match no single hitbox: boxes of 1, 3, 1
// and 2, 1, 1 give 2, 3, 1.
void EffectManager::GetBiggerHitbox(float& halfWidth, float& frontLength, float& backLength) const {
    halfWidth = frontLength = backLength = activeEffects.empty() ? std::numeric_limits<float>::lowest() : 0;
    for (const auto& effect : activeEffects) {
        const auto* box = dynamic_cast<const HitboxEffect*>(effect.get());
        if (!box) continue;
        halfWidth = std::max(halfWidth, box->HalfWidth());
        frontLength = std::max(frontLength, box->FrontLength());
        backLength = std::max(backLength, box->BackLength());
    }
}

void EffectManager::AddShield(const DataCarEffect& data, float duration) {
    // How many hits each limited shield is created with; other ids get a shield bounded by its
    // duration alone.
    constexpr int kLightMagicHits = 1, kCollarHits = 3;
    if (data.effectId == "LightMagic") {
        Add(std::make_unique<LimitedShieldEffect>(vehicle, duration, data.effectId, kLightMagicHits));
    } else if (data.effectId == "SuperCollar") {
        Add(std::make_unique<SuperCollarEffect>(vehicle, duration, data.effectId, kCollarHits));
    } else {
        Add(std::make_unique<ShieldEffect>(vehicle, duration, data.effectId));
    }
}

// Finishes every effect with this id but erases nothing, so a caller that is itself one of these
// effects still exists when the call returns.
void EffectManager::RemoveEffect(std::string_view id) {
    for (const auto& effect : activeEffects) {
        if (effect->Id() == id) effect->Finish();
    }
}

// Effects without a record of their own (a glide, a timer) are kept.
void EffectManager::RemoveEffectsForCinematicJump() {
    for (const auto& effect : activeEffects) {
        const DataCarEffect* data = config.GetDataCarEffect(effect->Id());
        if (data && !data->affectsInvulnerable) effect->Finish();
    }
}

void EffectManager::Clear() {
    // Takes the front each time instead of iterating, since a stopping effect may start another;
    // that one is appended and cleared in its turn.
    while (!activeEffects.empty()) {
        activeEffects.front()->OnStop();
        std::unique_ptr<CarEffect> ended = std::move(activeEffects.front());
        activeEffects.erase(activeEffects.begin());
        ended->AfterStop();
    }
}

bool EffectManager::HasEffect(std::string_view id) const {
    return std::ranges::any_of(activeEffects, [&](const auto& effect) { return effect->Id() == id; });
}

// Slow-downs do not count: with only negative speeds running, the maximum stays at 0.
bool EffectManager::HasBoost() const { return GetMaxAdditionalMaxSpeed() > 0; }

// One and the same effect must be both strong and faster than normal; a strong slow-down next to a
// weak boost gives false.
bool EffectManager::HasStrongBoost() const {
    return std::ranges::any_of(activeEffects, [](const auto& effect) {
        const auto* boost = dynamic_cast<const BoostEffect*>(effect.get());
        return boost && boost->AdditionalMaxSpeed() > 0 && boost->StrongBoost();
    });
}

bool EffectManager::HasShield() const {
    return std::ranges::any_of(activeEffects,
                               [](const auto& effect) { return dynamic_cast<const ShieldEffect*>(effect.get()); });
}

bool EffectManager::NoDrift() const {
    return std::ranges::any_of(activeEffects,
                               [](const auto& effect) { return dynamic_cast<const BofflinGasEffect*>(effect.get()); });
}

// The largest boost counts, not the sum. With +3, +2 and -2 running this gives 3 and
// GetMinReducedMaxSpeed gives -2, so a caller adding both gets +1.
float EffectManager::GetMaxAdditionalMaxSpeed() const {
    return Fold<BoostEffect>(activeEffects, 0, &BoostEffect::AdditionalMaxSpeed, Max);
}
float EffectManager::GetMinReducedMaxSpeed() const {
    return Fold<BoostEffect>(activeEffects, 0, &BoostEffect::AdditionalMaxSpeed, Min);
}
float EffectManager::GetMaxAdditionalAccel() const {
    return Fold<BoostEffect>(activeEffects, 0, &BoostEffect::AdditionalAccel, Max);
}
float EffectManager::GetMaxAdditionalHandling() const {
    return Fold<BoostEffect>(activeEffects, 0, &BoostEffect::AdditionalHandling, Max);
}
float EffectManager::GetMinReducedHandling() const {
    return Fold<BoostEffect>(activeEffects, 0, &BoostEffect::AdditionalHandling, Min);
}
float EffectManager::GetMaxSlipFactor() const {
    // Starts at 1, so factors below 1 have no influence on the result.
    return Fold<SlipEffect>(activeEffects, 1, &SlipEffect::SlipFactor, Max);
}
float EffectManager::GetRemainingShieldTime() const {
    // With several shields, the time of the one that lasts longest.
    return Fold<ShieldEffect>(activeEffects, 0, [](const ShieldEffect& shield) { return shield.timeRemaining; }, Max);
}
float EffectManager::GetEffectsHeight() const {
    // The higher of hop and lift; they are not added up.
    return std::max(Fold<BofflinGasEffect>(activeEffects, 0, &BofflinGasEffect::CurrentHeight, Max),
                    Fold<LevitateEffect>(activeEffects, 0, &LevitateEffect::CurrentHeight, Max));
}

bool EffectManager::HasBoostFx() const {
    return std::ranges::any_of(activeEffects, [](const auto& effect) {
        return std::ranges::find(kBoostFx, std::string_view(effect->Id())) != kBoostFx.end();
    });
}

}  // namespace Zipwick
