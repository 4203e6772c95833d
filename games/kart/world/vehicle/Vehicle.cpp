/*
 * Simulates one kart in a race and keeps its model, sounds and HUD in step with it. Update runs
 * the timers and fires a pending power-up, PreVisualsUpdate settles contacts and then reads the
 * action buttons, and RefreshVisuals turns the outcome into transforms. Active effects feed back
 * into the rules: the speed, acceleration, handling and slip getters mix them with the base stats,
 * and a shield can cancel a crash or a tumble. Steering, drifts, tricks, crashes and tumbles share
 * `carYaw`, `timeHoldingTurn` and the drift state, so code that starts or ends one of them often
 * resets fields that another uses.
 */
#include "games/kart/world/vehicle/Vehicle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/world/components/Emitters.h"
#include "games/kart/world/effects/CarEffects.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/effects/HitboxEffects.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/missiles/HookMissiles.h"
#include "games/kart/world/missiles/Missiles.h"
#include "games/kart/world/presentation/CharAnimController.h"
#include "games/kart/world/presentation/ModelController.h"
#include "games/kart/world/presentation/SfxController.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/track/Zones.h"
#include "games/kart/world/utils/Shaker.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Stat = DataVehicle::Stat;
using Side = CircularFloat::Side;

// The `carType` that selects single front and back wheels and the BIKE_ constants; any other value
// is set up as a kart with two wheels on each axle.
constexpr int kBike = 1;
constexpr float kOnTheGround = 0.2f;  ///< Highest `vertical` at which the kart still steers.
// Constant height added to the ramp height when the whole kart is placed in RefreshVisuals.
constexpr float kWheelLift = 0.05f;
constexpr float kFullTurn = 360;
// Floor for a crash's push speed. The push formula subtracts the sideways speed that steering
// already gives and can fall to zero or below for a fast kart; a positive value keeps the crash
// branch in HorizontalPushes running for its usual time.
constexpr float kLeastCrashPush = 0.01f;

// Searches depth first, starting with `root` itself, and returns the first object with that name.
// The result is null if none matches, so a model may lack a part as long as the users of that part
// check for it.
engine::Ref<engine::SceneObject> Part(engine::SceneObject& root, std::string_view name) {
    if (root.name() == name) return root;
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        if (engine::Ref<engine::SceneObject> found = Part(child->object(), name)) return found;
    }
    return nullptr;
}

// Skips a null part, which lets RefreshVisuals pose models that lack some of the named parts.
void SetLocalPose(const engine::Ref<engine::SceneObject>& part, engine::Vec3 degrees) {
    if (part) part->transform().SetLocalRotation(engine::Quat::Euler(degrees));
}

float Sign(bool positive) { return positive ? 1.f : -1.f; }

constexpr float kForeverGliding = 90000;  ///< Seconds: a glide lasts until the kart lands.
// Must stay above kOnTheGround: at 0.3 against 0.2, a trick takes the steering away from the
// moment it starts.
constexpr float kAirTrickLift = 0.3f;
constexpr float kBounceHeight = 0.01f, kBounceSpeed = 3;  ///< A hard landing's little hop.
constexpr float kTumbleTurns = 720;                       ///< Degrees that a tumble spins the kart, slowing down.
// The rate is in radians per second, so 75 gives about 12 shakes a second; the height is the swing
// to each side of the resting position.
constexpr float kTrembleRate = 75, kTrembleHeight = 0.035f;
constexpr float kComputerCrashVolume = 0.6f;
constexpr std::array<std::string_view, 3> kCrashSounds{"SND_KART_HIT_1", "SND_KART_HIT_2", "SND_KART_HIT_3"};

/// The power-ups that taunt when they put a rival in trouble: the missiles, the smoke bomb and these.
constexpr Powerup kTaunting[] = {Powerup::SmokeBomb, Powerup::Gumball,       Powerup::Rurevarez,
                                 Powerup::ShrinkRay, Powerup::Keytar,        Powerup::ZevoZeziro,
                                 Powerup::BathBomb,  Powerup::LightningBolt, Powerup::CorvessasCuff,
                                 Powerup::KBand,     Powerup::DudezIzera,    Powerup::SuperCollar};

/// What a tumble takes away, in this order.
constexpr const char* kLostInATumble[] = {"TurboBoost",
                                          "DriftBoost",
                                          "AirTrickBoost",
                                          "BoostPadBoost",
                                          "RurevarezAfterHit",
                                          "HookshotAfterHit",
                                          "SuperCharge",
                                          "BofflinGas",
                                          "Boltwing",
                                          "Rurevarez",
                                          "Staff",
                                          "Mirror",
                                          "MotorOil",
                                          "LightMagic",
                                          "MagnifyingGlass",
                                          "Snack",
                                          "Glintplum",
                                          "DudevevIdire",
                                          "LightningBolt",
                                          "CorvessasCuff",
                                          "CorvessasCuffAfterHit",
                                          "CarSiren",
                                          "DudezIzera"};

constexpr float kThrowDelay = 0.11666667f;  ///< From the throw to the power-up's use, in seconds.
// The power-ups that UsePowerup hands to ShootMissile. Each needs projectile data in the config
// under its own name. OnHitPowerup uses the same list to decide which hits count for the trophies.
constexpr Powerup kMissiles[] = {Powerup::HotDog,    Powerup::Frisbee,    Powerup::Hookshot,
                                 Powerup::Spellbook, Powerup::ZovoVozive, Powerup::ZuriDid,
                                 Powerup::Chicken,   Powerup::VavoZar,    Powerup::Whirlet};
// The power-ups whose evasion plays the mirror's sound in OnEvadedPowerup; the list does not
// decide what the mirror stops.
constexpr Powerup kMirrored[] = {
    Powerup::HotDog,        Powerup::Frisbee,    Powerup::SmokeBomb,     Powerup::Gumball, Powerup::SuperCharge,
    Powerup::Rurevarez,     Powerup::ShrinkRay,  Powerup::Hookshot,      Powerup::Keytar,  Powerup::Spellbook,
    Powerup::ZevoZeziro,    Powerup::ZovoVozive, Powerup::BathBomb,      Powerup::Chicken, Powerup::VavoZar,
    Powerup::LightningBolt, Powerup::KBand,      Powerup::CorvessasCuff, Powerup::Whirlet, Powerup::DudezIzera};

template <std::size_t N>
bool OneOf(const Powerup (&set)[N], Powerup powerup) {
    return std::ranges::find(set, powerup) != std::end(set);
}

bool IsMissile(Powerup powerup) { return OneOf(kMissiles, powerup); }

// Seconds between two mirror flashes, so that a contact lasting several frames does not create an
// effect in each of them.
constexpr float kMirrorVfxPause = 0.5f;
constexpr float kLeastWarning = 0.3f;  ///< Seconds: a threat nearer than this is too late to warn of.
constexpr float kAlarmBase = 0.1f;     ///< The alarm's loudness for a threat at the edge of the warning time.
// The alarm's pitch runs from 0.96 for a distant threat up to 0.96 + 0.15 = 1.11 for one about to
// arrive.
constexpr float kAlarmPitch = 0.96f, kAlarmPitchRise = 0.15f;
constexpr float kGumballDropBehind = 0.625f;
constexpr float kGumballSize = 0.6f;
// The length is used both ahead of and behind the bomb's centre; the last value is the gap between
// the kart's back edge and that centre.
constexpr float kBombHalfWidth = 0.45f, kBombLength = 0.4f, kBombDropBehind = 0.425f;
constexpr float kBlastHalfWidth = 2.5f, kBlastLength = 2.75f;
constexpr float kSmokeBombFuse = 0.85f;
constexpr float kWaitingBombFuse = 60;  ///< Of the boom-shroom and the bath bomb, which wait for a touch.

/// Checked in this order.
constexpr std::pair<const char*, Powerup> kDangers[] = {
    {"Boltwing", Powerup::Boltwing},           {"Rurevarez", Powerup::Rurevarez},
    {"LightningBolt", Powerup::LightningBolt}, {"CorvessasCuff", Powerup::CorvessasCuff},
    {"DudezIzera", Powerup::DudezIzera},       {"Staff", Powerup::Staff}};

enum class Pattern { Straight, Homing, Hookshot, Tongue, ZuriDid, Boomerang };

// Translates the number in the projectile data. A number without a case here flies as a straight
// missile instead of failing.
Pattern PatternOf(int pattern) {
    switch (pattern) {
        case 1: return Pattern::Homing;
        case 2: return Pattern::Hookshot;
        case 3: return Pattern::Tongue;
        case 4: return Pattern::ZuriDid;
        case 5: return Pattern::Boomerang;
        default: return Pattern::Straight;
    }
}

/// The missile that `data` describes, thrown by `owner`.
engine::Owned<Missile> MakeMissile(Vehicle& owner, engine::Ref<engine::SceneObject> object, const DataProjectile& data,
                                   Powerup powerup) {
    // The missile starts at the kart's own track position; where its object is seen to leave from
    // is passed separately to Init by ShootMissile.
    const float at = owner.Distance(), side = owner.horizontal;
    // Builds the missile classes that take no steering data. The class is a template parameter of
    // the lambda, hence the `.template operator()<M>()` spelling of the calls below.
    const auto plain = [&]<class M>() -> engine::Owned<Missile> {
        return engine::MakeOwned<M>(owner, object, data.halfWidth, data.frontLength, data.backLength, at, side,
                                    data.speed, data.maxDistance, data, powerup);
    };
    // The same arguments plus handling and forward vision, for the classes that can change course.
    // A new missile class must go through whichever lambda matches its constructor.
    const auto steered = [&]<class M>() -> engine::Owned<Missile> {
        return engine::MakeOwned<M>(owner, object, data.halfWidth, data.frontLength, data.backLength, at, side,
                                    data.speed, data.maxDistance, data, powerup, data.handling, data.visionForward);
    };
    switch (PatternOf(data.pattern)) {
        case Pattern::Homing:
            // The chicken shares the homing pattern in its data, so it is told apart by the
            // power-up and not by the pattern.
            return powerup == Powerup::Chicken ? steered.template operator()<ChickenMissile>()
                                               : steered.template operator()<HomingMissile>();
        case Pattern::ZuriDid: return plain.template operator()<ZuriDidMissile>();
        case Pattern::Boomerang: return steered.template operator()<BoomerangMissile>();
        case Pattern::Hookshot: return steered.template operator()<HookshotMissile>();
        case Pattern::Tongue: return steered.template operator()<TongueMissile>();
        case Pattern::Straight: break;
    }
    return plain.template operator()<StraightMissile>();
}

// Switches the variants of a power-up's model: children named HideInHand show when it is loose,
// those named ShowInHand while it is held. Only direct children are looked at.
void ShowInHand(engine::SceneObject& object, bool inHand) {
    for (const engine::Ref<engine::Transform>& child : object.transform().Children()) {
        if (child->object().name() == "HideInHand") child->object().SetActive(!inHand);
        if (child->object().name() == "ShowInHand") child->object().SetActive(inHand);
    }
}

// True for the kart that the race camera is on, whose state the HUD displays. It is false without
// a race or a camera, so after a true result callers may use the race pointer unchecked.
bool Followed(const Vehicle& vehicle) {
    const auto race = RailsGame::instance();
    return race && race->Camera() && race->Camera()->tgVehicle.Get() == &vehicle;
}

void ShakeTheCamera() {
    const auto race = RailsGame::instance();
    const auto camera = race ? race->Camera() : nullptr;
    if (const auto shaker = camera ? camera->Shaker() : nullptr) shaker->Shake();
}

void ShowTurbo(const Vehicle& vehicle, float fill) {
    const auto race = RailsGame::instance();
    if (const auto hud = race ? race->Hud() : nullptr) hud->SetTurbo(fill, true);
    (void)vehicle;
}

}  // namespace

// Sorts the leader first by comparing front ends, not centres: of two karts level at their
// centres, the one with the longer nose is ahead. Equal values compare false both ways, as a sort
// requires.
bool Vehicle::Comparer::operator()(const Vehicle* x, const Vehicle* y) const {
    return x->TotalRaceDistance() + x->frontLength > y->TotalRaceDistance() + y->frontLength;
}

// Looks up the model's parts, sets the collision box, works out the stats and then creates the
// controllers. `input` is kept as a pointer, so it must outlive the kart. Parts that are not found
// stay null.
Vehicle::Vehicle(Track& track, const ConfigZazuvIvadad& config, engine::SceneObject& sceneObject, IVehicleInput& input,
                 const DataVehicle& data, bool isPlayer, const UpgradeData& upgradeData)
    : RailAgent(track, config.VehicleCommon(), sceneObject, 0, 0, 0, 0, 0, 0, 0),
      isPlayer(isPlayer),
      BaseHalfWidth(data.halfWidth),
      BaseFrontLength(data.frontLength),
      BaseBackLength(data.backLength),
      config(config),
      data(data),
      upgradeData(upgradeData),
      inputHandler(&input),
      driftYawMultiplier(data.carType == kBike ? BIKE_DRIFT_YAW_MULTIPLIER : KART_DRIFT_YAW_MULTIPLIER),
      effectManager(std::make_unique<EffectManager>(*this, config)) {
    alignRelativePos = false;
    useConveyors = true;
    rampPitchTime = data.carType == kBike ? BIKE_RAMP_PITCH_TIME : KART_RAMP_PITCH_TIME;
    Distance(LapDist().Value() + track.GoalDistance());  // Start places count from the finish line.

    relativeX = Part(sceneObject, "RelativeX");
    relativeY = Part(sceneObject, "RelativeY");
    car = Part(sceneObject, "Car");
    carCenter = Part(sceneObject, "CarCenter");
    shadow = Part(sceneObject, "Shadow");
    shadowCenter = Part(sceneObject, "ShadowCenter");
    mainModel = Part(sceneObject, "MainModel");
    mainShadow = Part(sceneObject, "MainShadow");
    boltwing = Part(sceneObject, "Boltwing");
    boltwingShadow = Part(sceneObject, "BoltwingShadow");
    const bool bike = data.carType == kBike;
    // Only wheels that exist in the model enter the lists, so RefreshWheelVisuals can go through
    // them without null checks.
    for (const char* name : bike ? std::vector{"wheelF"} : std::vector{"wheelF.L", "wheelF.R"}) {
        if (auto wheel = Part(sceneObject, name)) frontWheels.push_back(wheel);
    }
    for (const char* name : bike ? std::vector{"wheelB"} : std::vector{"wheelB.L", "wheelB.R"}) {
        if (auto wheel = Part(sceneObject, name)) backWheels.push_back(wheel);
    }

    if (boltwing) boltwing->SetActive(false);
    if (boltwingShadow) boltwingShadow->SetActive(false);
    // The working box starts as the base box. RecalculateCollision later rewrites these three from
    // the Base values, which themselves must stay as loaded.
    halfWidth = BaseHalfWidth;
    frontLength = BaseFrontLength;
    backLength = BaseBackLength;
    series = data.series;
    characterAnimator = std::make_unique<CharAnimController>(*this);
    // Without a CarCenter there is no emitter and the kart is silent, which is why the sound
    // methods test `audioSource`.
    if (carCenter) audioSource = AddEmitter(*carCenter, config.GetSpatialSoundConfig());
    const int difficulty = Global::Race().difficulty;
    // Each stat combines the kart's data with its upgrade, the race difficulty and whether a
    // player drives. Weight ends up in `durability`, which decides who suffers more in a crash.
    const auto stat = [&](Stat which) {
        return data.GetStat(which, upgradeData.GetUpgrade(which), difficulty, isPlayer, common);
    };
    accel = stat(Stat::Accel);
    maxSpeed = stat(Stat::MaxSpeed);
    handling = stat(Stat::Handling);
    durability = stat(Stat::Weight);
    modelController = std::make_unique<ModelController>(*this, upgradeData.Level());
    vfxController = std::make_unique<VfxController>(*this, upgradeData.Level());
    sfxController = std::make_unique<SfxController>(*this);
}

// Defaulted here, where the headers of the controllers held by unique_ptr are included, so that
// their types are complete when they are destroyed.
Vehicle::~Vehicle() = default;

void Vehicle::AddMagnetCoinFx(std::unique_ptr<FxMagnetCoin> coin) { vfxController->AddMagnetCoinFx(std::move(coin)); }

// Starts the kart from scratch. The sound controller is replaced first, because the voice cooldown
// and the restart in ResetState have to reach the new one.
void Vehicle::Init() {
    sfxController = std::make_unique<SfxController>(*this);
    sfxController->voCooldownTime = isPlayer ? common.voCooldownTime : common.voCooldownTimeAI;
    // The game is heard from the player's kart. The check for an existing listener keeps a second
    // Init from adding another.
    if (isPlayer && carCenter && !carCenter->GetComponent<engine::AudioListener>()) {
        carCenter->AddComponent<engine::AudioListener>();
    }
    ResetState(false);
}

// Puts the kart back into a neutral driving state by clearing pushes, drift, tricks, tumble,
// effects and sounds. After a warp, lap, held power-up and turbo charge survive; a full reset
// clears those as well.
void Vehicle::ResetState(bool viaWarp) {
    RailAgent::Init();
    crashPushSpeed = currentRampPitch = carYaw = timeHoldingTurn = afterRampTimerForAirtrick = 0;
    curvePushRemaining = 0;
    drifting = DriftState::NONE;
    airTrickBoost = airTrickActive = false;
    IsGliding(false);
    crashInvincibility.clear();
    tumbling = false;
    effectManager->Clear();
    StopScreech();
    if (audioSource) audioSource->StopAllSounds();
    sfxController->Restart();
    if (viaWarp) return;
    // Karts wait behind the finish line, so the first crossing takes the lap from -1 to 0 and
    // TotalRaceDistance is negative until then.
    lap = -1;
    powerupController.SpendPowerup();
    turboComp.AddCharge(TurboComponent::kStartingCharge);
    ShowTurbo(*this, turboComp.FillPercentage());
}

void Vehicle::OnGetCoin() {
    const int coins = isMagicalAuraActivate ? 2 : 1;
    totalCoins += coins;
    // Read before the charge is added: a coin picked up with a full turbo plays sound 1, while any
    // other plays the sound numbered after the new charge.
    const bool wasFull = IsTurboFull();
    turboComp.AddCharge(static_cast<float>(coins));
    if (isPlayer) {
        Pavo::SApplication::PlaySound(Global::CoinSound(wasFull ? 1 : static_cast<int>(turboComp.GetCurrCharge())));
    }
    const auto race = RailsGame::instance();
    if (Followed(*this)) {
        if (const auto hud = race->Hud()) {
            hud->SetTurbo(turboComp.FillPercentage(), true);
            hud->SetCoins(totalCoins);
        }
    }
    TouchedCoin = true;
}

// Adds one token, worth `coinsByMagicalTokens` coins and as much turbo charge. When the player's
// set becomes full, the aura is switched on and OnGetCoin runs `numPsDiamonts` times on top of
// that.
void Vehicle::OnGetMagicalSecret() {
    magicalTokenComp.AddToken(1);
    const bool full = magicalTokenComp.IsFull();
    totalCoins += coinsByMagicalTokens;
    totalMagicalTokens = magicalTokenComp.GetCurrTokens();
    turboComp.AddCharge(static_cast<float>(coinsByMagicalTokens));
    if (isPlayer) {
        Pavo::SApplication::PlaySound(std::string(Global::SND_ORANGETOKEN));
        if (full) {
            magicalTokenComp.isMagicalAuraActivated = true;
            if (const auto reward = carCenter ? carCenter->FindChild("FxDiamontsReward") : nullptr) {
                reward->SetActive(true);
                if (const auto sparkle = reward->GetComponent<engine::ParticleSystem>()) {
                    sparkle->Stop();
                    sparkle->Play();  // from the beginning
                }
                // OnGetCoin changes the coin total and the charge again, so the HUD is refreshed
                // after this loop.
                for (int coin = 0; coin < numPsDiamonts; ++coin) OnGetCoin();
            }
        }
    }
    if (Followed(*this)) {
        if (const auto hud = RailsGame::instance()->Hud()) {
            hud->SetMagicalTokens(totalMagicalTokens);
            hud->SetTurbo(turboComp.FillPercentage(), true);
            hud->SetCoins(totalCoins);
        }
    }
    TouchedCoin = true;
}

// Does nothing unless the charge is full. The boost itself is the TurboBoost effect; the charge is
// emptied as soon as that has been applied.
void Vehicle::UseTurbo() {
    if (!IsTurboFull()) return;
    effectManager->ApplyEffect("TurboBoost", Powerup::None);
    PlaySfx(Global::SND_KART_ACT_BOOST);
    PlaySfx(Global::SND_KART_TURBO);
    EmptyTurbo();
    const auto race = RailsGame::instance();
    // A turbo used on the grid cannot move the kart yet, so sparks show it;
    // CarStartAnimation(false) puts them out.
    if (race && !race->RaceStarted()) vfxController->SetActive("aniFxWheelSparks", true);
    if (isPlayer) TrophyManager::OnTurboBoost();
}

void Vehicle::EmptyTurbo() {
    turboComp.Activate();
    if (!Followed(*this)) return;
    const auto race = RailsGame::instance();
    if (const auto hud = race->Hud()) hud->SetTurbo(0, true);
}

void Vehicle::FillTurbo() {
    turboComp.AddCharge(TurboComponent::kStartingCharge);
    ShowTurbo(*this, turboComp.FillPercentage());
}

// Power-ups.

void Vehicle::ReceiveActionInput() {
    // A press made during a crash or a tumble is dropped, not stored for later.
    if (Crashing() || tumbling) return;
    // The power-up comes first: with both buttons down in one frame, the turbo has to wait for a
    // later one.
    if (inputHandler->GetPowerupInput()) {
        ActivatePowerup();
    } else if (inputHandler->GetTurboInput()) {
        UseTurbo();
    }
}

// Starts the throwing animation and a timer, nothing more. The power-up is used by Update when the
// timer runs out, and that countdown runs only while the kart is not stopped.
void Vehicle::ActivatePowerup() {
    if (tumbling || InCinematicJump || powerupController.CurrentPowerup() == Powerup::None) return;
    if (!powerupController.PowerupUsable()) return;
    characterAnimator->ThrowPowerup(CharAnimController::ThrowCode(powerupController.CurrentPowerup()));
    powerupUseTimer = kThrowDelay;
}

// Ends a throw that ActivatePowerup began. The held power-up and the tumble are checked again
// because both can change during the delay; a kart hit in between returns before SpendPowerup and
// keeps its power-up.
void Vehicle::UsePowerup(float deltaTime) {
    const Powerup held = powerupController.CurrentPowerup();
    if (tumbling || held == Powerup::None) return;
    if (IsMissile(held)) {
        ShootMissile(held, deltaTime);
    } else if (held == Powerup::Gumball) {
        DropGumball();
    } else if (held == Powerup::SmokeBomb || held == Powerup::ZevoZeziro || held == Powerup::BathBomb) {
        DropBomb(held);
    } else if (static_cast<int>(held) <= kLastPowerup) {
        // The power-up's name doubles as the id of its effect, so the two have to match for the
        // lookup to work.
        effectManager->ApplyEffect(std::string(PowerupManager::GetName(held)), held);
    }
    // One charge goes per use, whichever branch ran, even if ShootMissile found no projectile
    // data.
    powerupController.SpendPowerup();
}

// Gives the caller a loose object to throw or drop. The object in the hand is detached; a
// spellbook stays and gives up its next spell instead. With nothing in the hand a copy is made at
// the car's centre, and null comes back if that fails too.
engine::Ref<engine::SceneObject> Vehicle::TakeHeldObject(Powerup powerup) {
    engine::Ref<engine::SceneObject> held = characterAnimator->PowerupObj;
    if (powerup == Powerup::Spellbook) held = characterAnimator->GetNextSpell();
    if (held) {
        // The animator lets go of the object before it leaves, since from here on the missile or
        // the hazard moves it.
        if (powerup != Powerup::Spellbook) characterAnimator->NullPowerup();
        // Keeping the world pose lets the object start where the hand held it instead of jumping
        // when its parent changes.
        held->transform().SetParent(nullptr, engine::Keep::World);
        held->SetActive(true);
        return held;
    }
    // A racer without a hand, or a power-up given between two frames: the power-up's own object leaves the kart.
    const auto original =
        Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, PowerupManager::HandAsset(powerup));
    if (!original || !carCenter) return nullptr;
    engine::SceneObject& copy = engine::Clone(*original);
    copy.transform().SetPosition(carCenter->transform().position());
    copy.transform().SetRotation(carCenter->transform().rotation());
    copy.SetActive(true);
    return copy;
}

void Vehicle::ShootMissile(Powerup powerupId, float deltaTime) {
    const std::string name(PowerupManager::GetName(powerupId));
    const DataProjectile* data = config.GetDataProjectile(name);
    if (!data) {
        Pavo::SApplication::Warn(fmt::format("The power-up {} has no projectile", engine::Strings::Excerpt(name)));
        return;
    }
    // The hook and the tongue fly out of a launcher that stays in the hand, so a separate object
    // is created for them and the held one is left alone.
    const bool onARope = PatternOf(data->pattern) == Pattern::Hookshot || PatternOf(data->pattern) == Pattern::Tongue;
    const engine::Ref<engine::SceneObject> object = onARope ? LaunchOnARope(powerupId) : TakeHeldObject(powerupId);
    // Starting pose for the roped missiles and for a missile without an object; a thrown object
    // replaces it with its own pose.
    engine::Vec3 position = carCenter ? carCenter->transform().position() : engine::Vec3::Zero;
    engine::Quat rotation = carCenter ? carCenter->transform().rotation() : engine::Quat::Identity;
    if (object && !onARope) {
        position = object->transform().position();
        rotation = object->transform().rotation();
        ShowInHand(*object, false);
    }
    engine::Owned<Missile> missile = MakeMissile(*this, object, *data, powerupId);
    if (!data->sfxShoot.empty()) PlaySfx(data->sfxShoot);
    missile->Init(*this, position, rotation, deltaTime);
    // The race takes ownership, so `missile` is empty afterwards and Init has to come before this.
    // Without a race the missile is destroyed when the method returns.
    if (const auto race = RailsGame::instance()) race->AddTemporaryObject(std::move(missile));
}

void Vehicle::DropGumball() {
    const engine::Ref<engine::SceneObject> object = TakeHeldObject(Powerup::Gumball);
    const engine::Vec3 position = object ? object->transform().position() : engine::Vec3::Zero;
    const engine::Quat rotation = object ? object->transform().rotation() : engine::Quat::Identity;
    auto gumball = engine::MakeOwned<GumballHazard>(track, object, kGumballSize, kGumballSize, kGumballSize,
                                                    DropDistance(kGumballDropBehind), horizontal, *this);
    gumball->Platform(Platform());
    // The gumball lands behind the kart and may lie past the end of the platform that the kart
    // stands on; in that case it must not inherit it.
    if (gumball->Platform() && !gumball->CollidesWith(*gumball->Platform())) gumball->Platform(nullptr);
    // A reference taken before the move, because `gumball` is empty once the race owns the hazard.
    // Without a race the local variable keeps it alive until the end of the method.
    GumballHazard& dropped = *gumball;
    const auto race = RailsGame::instance();
    if (race) race->AddTemporaryObject(std::move(gumball));
    SetObjectInRamp(dropped);
    if (object) dropped.Init(position, rotation);
    PlaySfx(Global::SND_GUMBALLS_DROP);
    // The splat on the screen is hung on the camera, and only for a player's own drop.
    if (!isPlayer || !race || !race->Camera()) return;
    const auto screen = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "guiFxGumball");
    if (!screen) return;
    engine::SceneObject& splat = engine::Clone(*screen, race->Camera()->transform());
    splat.transform().SetLocalPosition(engine::Vec3::Zero);
    splat.transform().SetLocalRotation(engine::Quat::Identity);
}

// The place for a dropped hazard's centre. At distance 100 with a back length of 0.5 and a gap of
// 0.625 it is 98.875. Inside a DropBeforeZone the zone's fixed place is used instead; the cast
// gives null both for no zone and for another kind of zone.
float Vehicle::DropDistance(float behind) const {
    const auto* zone = dynamic_cast<const DropBeforeZone*>(dropBeforeZone.Get());
    return zone ? zone->DropDist() : Distance() - backLength - behind;
}

// Counterpart of CollideWithWalls for a wall object, which supplies the new position and the push
// direction itself. A shield returns before the position changes, so a shielded kart is not moved
// aside.
void Vehicle::CollideWithWallObj(float newHorizontal, bool toTheRight) {
    if (effectManager->HasShield()) return;
    horizontal = newHorizontal;
    currentSpeed *= common.speedAfterCrash;
    SetCrashPushDistance(curvePushRemaining > 0 ? common.crashDistanceTurning : common.crashDistanceStraight,
                         toTheRight);
    ShowWallHit(Sign(horizontal >= 0));
    // The animation names the side that was hit, opposite to the push: a kart pushed to the right
    // was struck on its left.
    characterAnimator->Crash(toTheRight ? CharAnimController::SIDE_LEFT : CharAnimController::SIDE_RIGHT);
}

void Vehicle::DropBomb(Powerup bomb) {
    const engine::Ref<engine::SceneObject> object = TakeHeldObject(bomb);
    const engine::Vec3 position = object ? object->transform().position() : engine::Vec3::Zero;
    const engine::Quat rotation = object ? object->transform().rotation() : engine::Quat::Identity;
    // The smoke bomb goes off soon by itself; the other two kinds get the long fuse.
    const float fuse = bomb == Powerup::SmokeBomb ? kSmokeBombFuse : kWaitingBombFuse;
    auto dropped = engine::MakeOwned<SmokeBomb>(track, object, kBombHalfWidth, kBombLength, kBombLength,
                                                DropDistance(kBombDropBehind), horizontal, *this, fuse, bomb);
    dropped->Platform(Platform());
    if (dropped->Platform() && !dropped->CollidesWith(*dropped->Platform())) dropped->Platform(nullptr);
    // The blast area is set up while `dropped` still owns the bomb; after the move below, only the
    // `placed` reference may be used.
    dropped->CreateExplosion(kBlastHalfWidth, kBlastLength);
    SmokeBomb& placed = *dropped;
    if (const auto race = RailsGame::instance()) race->AddTemporaryObject(std::move(dropped));
    SetObjectInRamp(placed);
    if (object) placed.Init(position, rotation);
    PlaySfx(Global::SND_SMOKE_DROP);
}

void Vehicle::RefreshPowerup(std::string_view powerupAsset, std::string_view disappearFx, int spellbookCharges) {
    characterAnimator->RefreshPowerup(powerupAsset, disappearFx, spellbookCharges);
}

// The hook and the tongue leave from the held launcher, which stays in the hand.
engine::Ref<engine::SceneObject> Vehicle::LaunchOnARope(Powerup powerup) {
    const bool tongue = powerup == Powerup::ZovoVozive;
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON,
                                                                        tongue ? "MissileTongue" : "MissileHookshot");
    if (!original) return nullptr;
    const engine::Ref<engine::SceneObject> held = characterAnimator->PowerupObj;
    engine::SceneObject& copy = engine::Clone(*original);
    // The rope starts at the launcher in the hand, or at the car's centre if the hand is empty.
    // The direction comes from the car in both cases, so a tilted hand does not turn the shot.
    const engine::Ref<engine::SceneObject> from = held ? held : carCenter;
    if (from) copy.transform().SetPosition(from->transform().position());
    if (carCenter) copy.transform().SetRotation(carCenter->transform().rotation());
    copy.SetActive(true);
    if (tongue && held) {
        if (const auto animator = held->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("active");
    }
    return copy;
}

// World position where the rope meets the kart: the hand's anchor if there is one, otherwise the
// body, otherwise the kart's root.
engine::Vec3 Vehicle::HookshotEnd() const {
    if (const auto anchor = characterAnimator->HookshotEnd) return anchor->transform().position();
    return relativeY ? relativeY->transform().position() : sceneObject->transform().position();
}

// Splits the offset from the body to the rope's end into distances along the body's own right, up
// and forward axes. All three are zero for a kart without a RelativeY part.
void Vehicle::GetHookshotEnd(float& side, float& up, float& forward) const {
    side = up = forward = 0;
    if (!relativeY) return;
    const engine::Transform& body = relativeY->transform();
    const engine::Vec3 offset = HookshotEnd() - body.position();
    const auto along = [&](engine::Vec3 axis) {
        const float length = axis.Length();
        // Dividing by the axis length makes this a true distance even if the axis is not of unit
        // length; an axis of almost no length gives 0 and avoids the division.
        return length < 1e-6f ? 0.f : engine::Dot(offset, axis) / length;
    };
    side = along(body.right());
    up = along(body.up());
    forward = along(body.forward());
}

// Rebuilds what the hand holds from the power-up controller's current state, which may have moved
// on while the tongue was out.
void Vehicle::TongueEnd() {
    characterAnimator->RefreshPowerup(powerupController.GetPowerupAsset(), powerupController.GetDisappearFx(),
                                      powerupController.Charges());
}

void Vehicle::AnimateHookshot() {
    const auto held = characterAnimator->PowerupObj;
    const auto hook = held ? held->FindChild("Hook") : nullptr;
    if (!hook) return;
    if (const auto animator = hook->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// The nearest threat in time wins; on equal times the first found, karts before missiles. One that is slower than
// this kart, or would arrive within 0.3 s, raises nothing.
void Vehicle::WarnOfIncomingPowerups() {
    const auto race = RailsGame::instance();
    const auto hud = race ? race->Hud() : nullptr;
    if (!hud) return;
    // Starting at the warning time means that a threat further off in time than that can't be
    // chosen.
    float best = common.warningTime, offset = 0;
    Powerup alert = Powerup::None;
    const auto consider = [&](float front, float speed, Powerup threat, float side) {
        // Seconds until contact: the gap behind divided by the closing speed. A threat 12 behind
        // at speed 30, against a maximum of 24 here, needs 12 / 6 = 2. A slower threat gives a
        // negative time and fails the lower bound; an equal speed gives infinity or NaN and fails
        // the comparisons.
        const float t = LapDist().Distance(front, Side::LEFT) / (speed - maxSpeed);
        if (t < best && threat != Powerup::None && t >= kLeastWarning) {
            alert = threat;
            offset = side;
            best = t;
        }
    };
    for (const engine::Owned<Vehicle>& kart : race->Vehicles()) {
        consider(kart->LapFront(), kart->GetMaxSpeed(), kart->GetDangerPowerup(), kart->horizontal);
    }
    for (const engine::Owned<Interactable>& object : race->TemporaryObjects()) {
        const auto* missile = dynamic_cast<const Missile*>(object.Get());
        if (!missile || &missile->Owner() == this) continue;
        consider(missile->LapFront(), missile->CurrentSpeed(), missile->PowerupId(), missile->horizontal);
    }
    // Runs from 0 at the edge of the warning time towards 1 at contact: with a warning time of 3
    // and 0.9 seconds left it is 0.7.
    const float closeness = alert == Powerup::None ? 0 : 1 - best / common.warningTime;
    // Called without a threat too, so that the HUD can take down an alert shown earlier.
    hud->ShowPowerupAlert(alert != Powerup::None, alert, offset - horizontal, car ? &car->transform() : nullptr,
                          closeness);
    if (race->Paused()) return;
    if (alert == Powerup::None) {
        StopSfx(Global::SND_POWER_UP_ALARM);  // The threat has gone by.
        return;
    }
    // The alarm sounds on while the threat comes, louder and higher as it nears.
    const float nearness = Pavo::TweenEasing::CubicOut(closeness);
    PlaySfx(Global::SND_POWER_UP_ALARM, 1, /*loops*/ true);
    if (audioSource) {
        // The ease-out makes most of the change early. At closeness 0.5 a cubic ease-out gives
        // 0.875, so the volume is 0.1 + 0.9 * 0.875 = 0.8875 and the pitch about 1.09.
        audioSource->SetSoundProperties(Global::SND_POWER_UP_ALARM, kAlarmBase + (1 - kAlarmBase) * nearness,
                                        kAlarmPitch + kAlarmPitchRise * nearness);
    }
}

bool Vehicle::IsInvisible() const { return effectManager->HasInvisibleFx(); }

// Tells other karts what makes this one dangerous to be caught by; WarnOfIncomingPowerups asks
// each kart. With several such effects active, the first in kDangers is reported.
Powerup Vehicle::GetDangerPowerup() const {
    for (const auto& [effect, powerup] : kDangers) {
        if (effectManager->HasEffect(effect)) return powerup;
    }
    return Powerup::None;
}

void Vehicle::PlayMirrorHitVfx(engine::Vec3 at) {
    if (mirrorVfxTimer > 0 || !effectManager->HasEffect("Mirror") || !relativeY) return;
    track.CreateEffect("aniFxShieldHit", at, &relativeY->transform());
    mirrorVfxTimer = kMirrorVfxPause;
}

// Called on the attacker. Hits on itself and power-ups that are neither missiles nor in kTaunting
// are ignored; the rest make the driver taunt, and a missile fired by the player also counts for
// the trophies.
void Vehicle::OnHitPowerup(Powerup powerup, Vehicle& victim) {
    if (&victim == this) return;
    const bool missile = IsMissile(powerup);
    if (!missile && !OneOf(kTaunting, powerup)) return;
    if (missile && isPlayer) TrophyManager::OnVehicleHit();
    if (powerup == Powerup::SmokeBomb && carCenter) {
        track.CreateEffect("aniFxSmokeActive", engine::Vec3::Zero, &carCenter->transform());
    }
    sfxController->PlayVO(SfxController::VOEvent::Taunt, true);
    // The collar is a limited shield, and each rival it hits is reported to it through OnHit.
    if (powerup != Powerup::SuperCollar) return;
    if (auto* collar = effectManager->GetEffect<LimitedShieldEffect>("SuperCollar")) collar->OnHit();
}

// Called on the kart that got away. It only plays the mirror's sound; the flash belongs to
// PlayMirrorHitVfx.
void Vehicle::OnEvadedPowerup(Powerup powerup, const Vehicle& attacker) {
    if (&attacker == this || !effectManager->HasEffect("Mirror") || !OneOf(kMirrored, powerup)) return;
    PlaySfx("SND_MIRROR_PROTECT");
}

// Works out the collision box from the Base values each time, so repeated calls don't compound. A
// Replace effect beats a Multiply effect, and only the first of each type counts: two Multiply
// effects are not combined.
void Vehicle::RecalculateCollision() {
    std::vector<CollisionChangeEffect*> changes;
    effectManager->GetEffectsOfType(changes);
    const auto first = [&](CollisionChange type) {
        const auto found = std::ranges::find(changes, type, &CollisionChangeEffect::CollisionType);
        return found == changes.end() ? nullptr : *found;
    };
    // Stays at one for a Replace effect, which changes the box but not the size of the car.
    engine::Vec3 scale = engine::Vec3::One;
    if (const CollisionChangeEffect* replace = first(CollisionChange::Replace)) {
        halfWidth = replace->Values().halfWidth;
        frontLength = replace->Values().frontLength;
        backLength = replace->Values().backLength;
    } else {
        const CollisionChangeEffect* multiply = first(CollisionChange::Multiply);
        const CollisionChangeEffect::Box factor = multiply ? multiply->Values() : CollisionChangeEffect::Box{1, 1, 1};
        halfWidth = BaseHalfWidth * factor.halfWidth;
        frontLength = BaseFrontLength * factor.frontLength;
        backLength = BaseBackLength * factor.backLength;
        const float across = halfWidth / BaseHalfWidth;
        // The model follows the box. With base half-width 0.5, front 0.6 and back 0.4, a factor of
        // 0.5 for all three gives 0.25 / 0.5 across and 0.5 / 1.0 along, a car of half size.
        // Height uses the width's factor.
        scale = {across, (frontLength + backLength) / (BaseFrontLength + BaseBackLength), across};
    }
    if (car) car->transform().SetLocalScale(scale);
    if (shadow && car) shadow->transform().SetLocalScale(car->transform().localScale());
}

void Vehicle::PlaySfx(std::string_view id, float volume, bool loops) const {
    if (audioSource) audioSource->PlaySound(id, loops, volume);
}

void Vehicle::StopSfx(std::string_view id) const {
    if (audioSource) audioSource->StopSound(id);
}

bool Vehicle::IsPlayingSfx(std::string_view id) const { return audioSource && audioSource->IsPlaying(id); }

void Vehicle::PlayCrashSfx(engine::Vec3 position) const {
    // The bounds are the first and last index of kCrashSounds and have to change with its size;
    // `at` throws for an index outside it.
    const std::string_view sound = kCrashSounds.at(static_cast<std::size_t>(Pavo::Common::RandomInt(0, 2)));
    track.PlayEnvSound(sound, position, isPlayer ? 1 : kComputerCrashVolume);
}

void Vehicle::Paused(bool value) {
    characterAnimator->Paused(value);
    vfxController->Paused(value);
    sfxController->Paused = value;
}

void Vehicle::CarStartAnimation(bool value) {
    characterAnimator->Start(value);
    if (!value) vfxController->SetActive("aniFxWheelSparks", false);
}

void Vehicle::IntroIdleAnimation() { characterAnimator->Idle(); }

void Vehicle::StartBoostAnimation() { characterAnimator->DashStart(); }
void Vehicle::EndBoostAnimation() { characterAnimator->DashEnd(); }

// Animates the driver only; the kart itself does not enter the tumbling state here.
void Vehicle::ShrinkRayAnimation() { characterAnimator->Tumble(CharAnimController::SIDE_NONE); }

void Vehicle::BofflinLandAnimation() {
    if (!mainModel) return;
    if (const auto animator = mainModel->GetComponent<engine::Animator>()) animator->SetTrigger("Land");
}

// Passes the change to sound, effects, shadow, power-up and HUD, then mirrors it in the Gliding
// effect. That effect is ended by the call with false and not by its own duration.
void Vehicle::OnGlidingChange(bool gliding) {
    RailAgent::OnGlidingChange(gliding);
    sfxController->OnGlidingChange(gliding);
    vfxController->SetGliding(gliding);
    if (shadow) shadow->SetActive(!gliding);
    powerupController.OnGlidingChange(gliding);
    if (const auto race = isPlayer ? RailsGame::instance() : nullptr) {
        if (const auto hud = race->Hud()) hud->OnGlidingChange(gliding);
    }
    if (!gliding) {
        effectManager->RemoveEffect("Gliding");
        return;
    }
    // The effects that can't go along with a jump are cleared first, so this cannot touch the
    // Gliding effect added next.
    effectManager->RemoveEffectsForCinematicJump();
    effectManager->ApplyEffect(std::make_unique<GlidingEffect>(*this, kForeverGliding));
}

float Vehicle::GetMaxSpeed() const {
    const auto race = RailsGame::instance();
    const float rubberBand = isPlayer || !race ? 1 : race->RBFactor;
    const float tumble = tumbling ? common.speedAfterTumble : 1;
    const float mud = SteppingOnMud() ? common.mudMaxSpeedFactor : 1;
    return (effectManager->GetMaxAdditionalMaxSpeed() +
            rubberBand * (RailAgent::GetMaxSpeed() * aiSpeedFactor * aiLapSpeedMultiplier) +
            effectManager->GetMinReducedMaxSpeed()) *
           tumble * mud;
}

float Vehicle::GetAccel() const { return effectManager->GetMaxAdditionalAccel() + accel * aiAccelFactor; }

float Vehicle::GetHandling() const {
    return effectManager->GetMaxAdditionalHandling() + handling * aiHandlingFactor +
           effectManager->GetMinReducedHandling();
}

// The strongest slip wins; slips are not multiplied. A value of 2 doubles the time that
// HorizontalPushes needs to turn the body.
float Vehicle::GetSlipFactor() const {
    const float ice = SteppingOnIce() ? common.iceTurnTimeMultiplier : 1;
    return std::max({aiSlipFactor, effectManager->GetMaxSlipFactor(), ice});
}

// Distance behind the kart back to the finish line, plus the laps done. On a lap of 1000, a kart
// waiting 10 before the line has 990 + 1000 * -1 = -10, and just after its first crossing, with
// lap 0, it starts from 0.
float Vehicle::TotalRaceDistance() const {
    const float pastTheLine = LapDist().Distance(track.GoalDistance(), Side::LEFT);
    return pastTheLine + track.TotalLapDistance() * static_cast<float>(lap);
}

void Vehicle::Update(float deltaTime) {
    sfxController->Update(deltaTime);
    if (stopped) {
        ReceiveActionInput();  // A turbo on the grid.
    } else {
        modelController->Update();
        effectManager->Update(deltaTime);
        vfxController->Update(deltaTime);
        if (afterRampTimerForAirtrick > 0) afterRampTimerForAirtrick -= deltaTime;
        // The timer advances inside the condition, so it runs only during a trick. AirTrickYaw
        // ends on a full turn, which looks like yaw 0, so clearing `carYaw` here hands over
        // without a jerk.
        if (airTrickActive && (airTrickTimer += deltaTime) >= common.airtrickTime) {
            carYaw = 0;
            airTrickActive = false;
        }
        if (drifting != DriftState::NONE) driftTimer += deltaTime;
        // EndDrift set `driftTimer` back to 0, so in this state it measures the time since the
        // drift ended.
        if (drifting == DriftState::AFTER_DRIFT && driftTimer >= common.afterDriftTurnTime) {
            timeHoldingTurn = 0;
            drifting = DriftState::NONE;
        }
        if (mirrorVfxTimer > 0) mirrorVfxTimer -= deltaTime;
        // A positive timer means that a throw is pending. It fires in the frame that takes it to
        // zero or below, and the first test keeps it from firing again.
        if (powerupUseTimer > 0 && (powerupUseTimer -= deltaTime) <= 0) UsePowerup(deltaTime);
        CountDownCrashInvincibility(deltaTime);
        if (tumbling && (tumbleTimer += deltaTime) >= common.tumbleDuration) {
            // The spin ends after two whole turns, again the same as yaw 0.
            carYaw = 0;
            tumbling = false;
        }
        if (Followed(*this)) WarnOfIncomingPowerups();
    }
    inputHandler->Update(deltaTime);
    RailAgent::Update(deltaTime);
    // The driver follows its seat once the kart has moved and been posed this frame, not a frame behind.
    if (stopped) {
        characterAnimator->AlignWithBone();
        characterAnimator->UpdateZessaFire();
    } else {
        characterAnimator->Update(deltaTime);
    }

    // Looks up the computer karts' speed multiplier by laps raced. A negative index switches this
    // off, and the multiplier and index are taken over only when the lookup succeeds.
    if (isPlayer || nextAiLapIndex < 0) return;
    const auto race = RailsGame::instance();
    if (!race) return;
    float multiplier = 1;
    int next = nextAiLapIndex;
    const float lapsRaced = TotalRaceDistance() / track.TotalLapDistance();
    if (race->Config().LapMultiplier().GetNextAiLapSpeedMultiplier(race->LapMultiplierVariation, nextAiLapIndex,
                                                                   lapsRaced, multiplier, next)) {
        aiLapSpeedMultiplier = multiplier;
        nextAiLapIndex = next;
    }
}

// The order matters: the trick is read first, the hitboxes are brought to the kart, then come the
// contacts, and the action buttons are read last.
void Vehicle::PreVisualsUpdate(float deltaTime) {
    if (!Crashing() && IsInAirtrickWindow() && inputHandler->GetAirTrickInput()) DoAirTrick();
    // Goes through a copy, so the loop stays valid if a box's update adds to or removes from
    // `hitboxes`. Entries that have become null are skipped.
    for (const engine::Ref<HitboxInteractable>& box : std::vector(hitboxes)) {
        if (!box) continue;
        box->Distance(Distance());
        box->horizontal = horizontal;
        box->vertical = PlatformVertical();
        box->Update(deltaTime);
    }
    const auto race = RailsGame::instance();
    if (race) CollideWithList(race->Vehicles(), deltaTime);
    CollideWithStatic(deltaTime);
    if (race) CollideWithList(race->TemporaryObjects(), deltaTime);
    // The walls come after the karts and the other objects, because those contacts can push the
    // kart sideways past the edge.
    CollideWithWalls();
    // Read after the contacts, so a tumble that began in this frame already blocks the buttons.
    ReceiveActionInput();
}

void Vehicle::OnLapComplete() {
    RailAgent::OnLapComplete();
    // The lap is raised before the race hears of it, so TotalRaceDistance is already right during
    // that call; the race receives the old number, -1 for the first crossing.
    const int completed = lap++;
    if (const auto race = RailsGame::instance()) race->OnLapComplete(*this, completed);
}

void Vehicle::ModifyVertical(float value) {
    const float old = vertical;
    RailAgent::ModifyVertical(value);
    const auto race = RailsGame::instance();
    // The camera gets the difference that was really made, which need not equal `value` if the
    // base class limits it.
    if (race && race->Camera()) race->Camera()->AdjustHeight(*this, vertical - old);
}

// Steering.

void Vehicle::HorizontalPushes(float deltaTime, float travelledDistance, float curvePushDistance) {
    RailAgent::HorizontalPushes(deltaTime, travelledDistance, curvePushDistance);
    if (crashPushSpeed > 0) {
        // This frame's push uses the speed from before the slowdown. The speed may end slightly
        // below zero, which the tests for `> 0` treat as the end of the crash.
        const float speed = crashPushSpeed;
        crashPushSpeed -= deltaTime * crashPushDeaccel;
        horizontal += deltaTime * speed * crashPushSign;
    }
    // Degrees of yaw per frame. The body goes from straight to full yaw in CAR_YAW_BASE_TIME
    // multiplied by the slip factor.
    const float rate = deltaTime * CAR_NORMAL_YAW / (GetSlipFactor() * CAR_YAW_BASE_TIME);

    horizontalInput = 0;
    float direction = 0;
    if (crashPushSpeed > 0) {
        // Clearing the direction makes a button still held after the crash count as a new turn, so
        // the time towards a drift starts over.
        turningDirection = 0;
        horizontalInput = direction = crashPushSign;
    } else if (vertical <= kOnTheGround && !tumbling && !InCinematicJump) {
        horizontalInput = inputHandler->GetHorizontalInput();
        // Letting go or changing direction ends a running drift, with its boost if it lasted long
        // enough.
        if (horizontalInput != turningDirection) {
            timeHoldingTurn = 0;
            turningDirection = horizontalInput;
            EndDrift(true);
        }
        timeHoldingTurn += deltaTime;
        direction = horizontalInput;
    }
    if (direction > 0) {
        carYaw = std::min(carYaw + rate, CAR_NORMAL_YAW);
    } else if (direction < 0) {
        carYaw = std::max(carYaw - rate, -CAR_NORMAL_YAW);
    } else {
        // The limit at zero keeps the body from swinging past straight and trembling around it.
        carYaw = carYaw > 0 ? std::max(carYaw - rate, 0.f) : std::min(carYaw + rate, 0.f);
    }
    // Sideways movement follows the distance travelled, so a standing kart can't slide across.
    // Travelling 0.5 at half yaw with handling 0.4 moves it 0.5 * 0.5 * 0.4 = 0.1.
    horizontal += travelledDistance * (carYaw / CAR_NORMAL_YAW) * GetHandling();
}

// The side is not stored: the drift only enlarges `carYaw`, which already has the right sign.
void Vehicle::StartDrifting(bool /*right*/) {
    drifting = DriftState::DRIFT;
    driftTimer = 0;
    if (isPlayer) PlaySfx(Global::SND_SCREECH, 1, /*loops*/ true);
}

// Ignored unless a drift is running, so callers need not check. The body then eases back through
// AFTER_DRIFT; CancelDrift skips that phase and the boost.
void Vehicle::EndDrift(bool boost) {
    if (drifting != DriftState::DRIFT) return;
    if (boost && driftTimer >= common.timeForDriftBoost) {
        PlaySfx(Global::SND_KART_ACT_BOOST);
        effectManager->ApplyEffect("DriftBoost", Powerup::None);
    }
    drifting = DriftState::AFTER_DRIFT;
    // Remembers how far the body was turned so that the return starts there. With a multiplier of
    // 1.5 and half of timeForDrift gone it is 1.25. This has to be read before the timer is
    // cleared below.
    afterDriftStartYawMultiplier =
        1 + (driftYawMultiplier - 1) * std::clamp(driftTimer / common.timeForDrift, 0.f, 1.f);
    driftTimer = timeHoldingTurn = 0;
    StopScreech();
}

void Vehicle::CancelDrift() {
    drifting = DriftState::NONE;
    driftTimer = timeHoldingTurn = 0;
    StopScreech();
}

// The two drift effects exclude each other: the first shows while the boost is still being earned,
// the second once letting go would give it.
bool Vehicle::HasDrift1Fx() const { return drifting == DriftState::DRIFT && driftTimer < common.timeForDriftBoost; }
bool Vehicle::HasDrift2Fx() const { return drifting == DriftState::DRIFT && driftTimer >= common.timeForDriftBoost; }

void Vehicle::StopScreech() {
    if (isPlayer) StopSfx(Global::SND_SCREECH);
}

void Vehicle::UpdateDriftTrigger() {
    if (drifting == DriftState::DRIFT) {
        // Mud, or an effect that forbids drifting, ends the drift without a boost, however long it
        // lasted.
        if (SteppingOnMud() || effectManager->NoDrift()) EndDrift(false);
        return;
    }
    // Holding the button on mud does not count, so after leaving it the full time is needed again.
    if (SteppingOnMud() || effectManager->NoDrift()) timeHoldingTurn = 0;
    // The direction is tested as well because `timeHoldingTurn` also grows while driving straight.
    const bool held = turningDirection != 0 && timeHoldingTurn > common.timeForDrift;
    if (held && !isGliding && !Blocks(inputHandler->BlockedInputs, Inputs::Drift)) StartDrifting(turningDirection > 0);
}

float Vehicle::DriftYawFactor() const {
    switch (drifting) {
        case DriftState::DRIFT:
            return 1 + (driftYawMultiplier - 1) * std::clamp(driftTimer / common.timeForDrift, 0.f, 1.f);
        case DriftState::AFTER_DRIFT: {
            // Eases from the remembered factor back to 1: from 1.25, half way through the
            // after-drift time, it is 1.125.
            const float s = afterDriftStartYawMultiplier;
            return s + (1 - s) * std::clamp(driftTimer / common.afterDriftTurnTime, 0.f, 1.f);
        }
        case DriftState::NONE: break;
    }
    return 1;
}

// Air tricks.

bool Vehicle::IsInAirtrickWindow() const {
    if (airTrickActive || tumbling) return false;
    // The window opens shortly before the ramp's end and stays open for a moment after the kart
    // has left it, so a slightly early or late press still counts.
    return rampBackDistanceToEnd <= common.maxDistBeforeJump || afterRampTimerForAirtrick > 0;
}

void Vehicle::DoAirTrick() {
    airTrickTimer = 0;
    airTrickActive = true;
    vertical = kAirTrickLift;
    airTrickRight = Pavo::Common::RandomInt(0, 1) == 0;
    // Separate from `airTrickActive`, because the boost is paid on landing, by which time the
    // trick itself may be over.
    airTrickBoost = true;
    characterAnimator->DoAirTrick();
    if (!isGliding) vfxController->Set("aniFxAirTrick");
    if (isPlayer) PlaySfx(Global::SND_JUMP_ACTION);
}

float Vehicle::AirTrickProgress() const {
    // The test for a positive duration avoids a division by zero.
    return airTrickActive && common.airtrickTime > 0 ? airTrickTimer / common.airtrickTime : 0;
}

// A quick half turn, an even middle, and a slowing finish: the pieces meet without a jump, from 0 to a full turn.
float Vehicle::AirTrickYaw(float o) {
    // The constants belong to the break points and have to change together: the curve is 0 at the
    // start, about 168.75 degrees at 0.33, about 224.6 at 0.6031 and 360 at 1.
    float radians = 0;
    if (o < 0.33f) {
        radians = engine::Math::kPi - 16.227236f * (o - 0.44f) * (o - 0.44f);
    } else if (o < 0.6031f) {
        radians = 2.9452434f + 3.569991f * (o - 0.33f);
    } else {
        radians = 2 * engine::Math::kPi - 15 * (o - 1) * (o - 1);
    }
    return radians * engine::Math::kRadToDeg;
}

void Vehicle::OnJumpExit(bool nerfTumbling) {
    // Cuts the climb of a tumbling kart by a quarter where the caller asks for it.
    if (nerfTumbling && tumbling) ySpeed *= 0.75f;
    // Starts the part of the air-trick window that lies after the ramp.
    afterRampTimerForAirtrick = common.maxTimeBeforeJump;
    EndDrift(true);
}

void Vehicle::OnCollideFloor(float hitSpeed) {
    RailAgent::OnCollideFloor(hitSpeed);
    // Reads and clears the flag in one step, so a trick pays once and the small hop below does not
    // pay again on its landing.
    if (std::exchange(airTrickBoost, false)) {
        effectManager->ApplyEffect("AirTrickBoost", Powerup::None);
        PlaySfx(Global::SND_KART_ACT_BOOST);
    }
    // Falling speeds are negative: with a threshold of 8, landing at -5 stays down and landing at
    // -10 hops. A gliding kart does not hop.
    if (hitSpeed >= -MIN_Y_SPEED_TO_BOUNCE || isGliding) return;
    vertical = kBounceHeight;
    ySpeed = kBounceSpeed;
    BofflinLandAnimation();  // the car's "Land"
}

// Crashes.

bool Vehicle::StartCollision(RailAgent& agent) {
    // A missile applies its own rules to the kart it touched.
    if (auto* missile = dynamic_cast<Missile*>(&agent)) {
        missile->OnCollidedVehicle(*this);
        return false;
    }
    auto* other = dynamic_cast<Vehicle*>(&agent);
    if (!other) return false;

    // Karts pass through one that is tumbling: they are neither moved apart nor crashed.
    if (tumbling || other->tumbling) return false;

    using Anim = CharAnimController;
    // How far the two overlap across the track, 0 if they don't.
    const float hov = std::max(0.f, std::min(Right(), other->Right()) - std::max(Left(), other->Left()));
    // The other kart's ends are measured from this kart's position as signed distances, which also
    // works across the start of the lap. With this kart reaching from -0.4 to 0.6 and the other
    // from -1.1 to -0.1, the overlap is -0.1 - (-0.4) = 0.3.
    const float f = LapDist().MinSignedDistance(other->LapFront());
    const float b = LapDist().MinSignedDistance(other->LapBack());
    const float lov = std::max(0.f, std::min(frontLength, f) - std::max(-backLength, b));
    int side = Anim::SIDE_FRONT, otherSide = Anim::SIDE_BACK;
    engine::Vec3 hit, otherHit;
    // The direction with the smaller overlap is taken as the one they met in: 0.1 across and 0.5
    // along is a side contact.
    if (hov <= lov) {
        const float w = track.TrackWidth() / 2;
        Vehicle& left = horizontal <= other->horizontal ? *this : *other;
        Vehicle& right = &left == this ? *other : *this;
        // The line where they are parted is the middle of the overlap, moved if needed so that
        // both stay on the track. Edges at 0.5 and 0.3 give 0.4. The clamp's bounds are in order
        // only if the track is at least as wide as both karts together.
        const float m = std::clamp((right.Left() + left.Right()) / 2, 2 * left.halfWidth - w, w - 2 * right.halfWidth);
        left.horizontal = m - left.halfWidth;
        right.horizontal = m + right.halfWidth;
        const bool thisLeft = &left == this;
        side = thisLeft ? Anim::SIDE_RIGHT : Anim::SIDE_LEFT;
        otherSide = thisLeft ? Anim::SIDE_LEFT : Anim::SIDE_RIGHT;
        hit = {thisLeft ? halfWidth : -halfWidth, 0, 0};
        otherHit = {thisLeft ? -other->halfWidth : other->halfWidth, 0, 0};
    } else {
        const bool otherBehind = LapDist().NearestSide(other->LapDist().Value()) == Side::LEFT;
        if (otherBehind) {
            Distance(LapDist().Value() + lov);  // The kart in front is moved on.
        } else {
            other->Distance(other->LapDist().Value() + lov);
        }
        side = otherBehind ? Anim::SIDE_BACK : Anim::SIDE_FRONT;
        otherSide = otherBehind ? Anim::SIDE_FRONT : Anim::SIDE_BACK;
        hit = {(other->horizontal - horizontal) / 2, 0, otherBehind ? -backLength : frontLength};
        otherHit = {(horizontal - other->horizontal) / 2, 0, otherBehind ? other->frontLength : -other->backLength};
    }
    // Comes after the karts have been parted, so invincible karts still can't stay inside each
    // other; they are only spared the crash. Either kart's entry is enough.
    if (IsInvincibleAgainst(*other) || other->IsInvincibleAgainst(*this)) return false;

    const bool shrunk = effectManager->HasEffect("ShrinkRayVictim");
    std::optional<engine::Vec3> heard;
    // Karts of equal state both crash, except for a shielded one. `heard` may be set twice, but
    // one sound is played.
    if (shrunk == other->effectManager->HasEffect("ShrinkRayVictim")) {
        if (!effectManager->HasShield()) {
            Crash(*other, side, hit);
            heard = HitPosition(hit);
        }
        if (!other->effectManager->HasShield()) {
            other->Crash(*this, otherSide, otherHit);
            heard = other->HitPosition(otherHit);
        }
    } else {
        // When only one is shrunken, the other drives on unharmed and the small one takes the
        // whole hit, unless its shield holds.
        Vehicle& small = shrunk ? *this : *other;
        Vehicle& big = shrunk ? *other : *this;
        const engine::Vec3 smallHit = shrunk ? hit : otherHit;
        if (small.effectManager->HasShield()) {
            small.PlayMirrorHitVfx(
                {small.halfWidth * Sign(small.horizontal < big.horizontal), 0,
                 small.LapDist().Value() < big.LapDist().Value() ? small.frontLength : -small.backLength});
            small.OnEvadedPowerup(Powerup::ShrinkRay, big);
        } else {
            small.ShrunkCrash(big, smallHit);
            heard = small.HitPosition(smallHit);
        }
    }
    effectManager->RemoveEffect("LightMagic");
    if (heard) PlayCrashSfx(*heard);
    return false;
}

bool Vehicle::IsInvincibleAgainst(const Vehicle& other) const {
    // Without the per-car setting, one recent crash protects against every kart; with it, only
    // against the kart involved.
    if (!common.crashInvincibilityPerCar) return !crashInvincibility.empty();
    return std::ranges::any_of(crashInvincibility, [&](const auto& entry) { return entry.first.Get() == &other; });
}

// The heavier the rival, the more speed is lost and the further the kart is thrown. With an
// average of 0.8, a speed factor of 0.1 and a rival heavier by 1, 0.7 of the speed remains; a
// rival lighter by 1 leaves 0.9. The push is worked out from the reduced speed.
void Vehicle::Crash(Vehicle& other, int side, engine::Vec3 hitPoint) {
    const float d = other.durability - durability;
    currentSpeed *= common.crashAvgSpeed - d * common.crashSpeedFactor;
    const float push = common.crashAvgDistance + d * common.crashDistanceFactor;
    SetCrashPushSpeed(std::max(2 * (push / common.crashTurnDeaccelTime - currentSpeed * handling), kLeastCrashPush),
                      other.horizontal < horizontal);
    crashInvincibility.emplace_back(other, common.timeForCrashInvincibility);
    ShowHit(hitPoint);
    characterAnimator->Crash(side);
}

// A shrunken kart that a full-sized one runs into tumbles and is thrown twice as far as the heaviest crash.
void Vehicle::ShrunkCrash(Vehicle& other, engine::Vec3 hitPoint) {
    // Comes before the push because Tumble sets `carYaw` to 0 and lowers the speed, while the push
    // turns the body and depends on that speed. The push is applied even if the tumble is refused.
    Tumble();
    const float push = 2 * (common.crashAvgDistance + common.maxWeightDelta * common.crashDistanceFactor);
    SetCrashPushSpeed(std::max(2 * (push / common.crashTurnDeaccelTime - currentSpeed * handling), kLeastCrashPush),
                      other.horizontal < horizontal);
    crashInvincibility.emplace_back(other, common.timeForCrashInvincibility);
    ShowHit(hitPoint);
    other.Sfx().PlayVO(SfxController::VOEvent::Taunt, true);
}

void Vehicle::ShowHit(engine::Vec3 hitPoint) {
    if (!relativeY || !car) return;
    const engine::Vec3 scale = car->transform().localScale();
    track.CreateEffect("aniFxHit", engine::Vec3{hitPoint.x / scale.x, 0, hitPoint.z / scale.z},
                       &relativeY->transform());
}

engine::Vec3 Vehicle::HitPosition(engine::Vec3 hitPoint) const {
    if (!relativeY || !car) return sceneObject ? sceneObject->transform().position() : engine::Vec3::Zero;
    const engine::Vec3 scale = car->transform().localScale();
    return relativeY->transform().TransformPoint({hitPoint.x / scale.x, 0, hitPoint.z / scale.z});
}

// `side` is 1 or -1. One effect is attached to the body near its back half, the other is created
// at a world position without a parent, and the crash is heard from there.
void Vehicle::ShowWallHit(float side) {
    if (!relativeY) return;
    track.CreateEffect("aniFxHit", engine::Vec3{halfWidth * side, 0, -0.5f * backLength}, &relativeY->transform());
    const engine::Vec3 at =
        relativeY->transform().position() + relativeY->transform().rotation() * engine::Vec3{halfWidth * side, 0, 0};
    track.CreateEffect("aniFxHit", at);
    PlayCrashSfx(at);
}

void Vehicle::CountDownCrashInvincibility(float deltaTime) {
    for (auto& [other, seconds] : crashInvincibility) seconds -= deltaTime;
    // When an entry runs out, the matching entry in the other kart goes too, so both lose their
    // protection together whichever updates first. This kart's own list is trimmed only after the
    // loop, which still walks through it; that step also drops entries of karts that no longer
    // exist.
    for (const auto& [other, seconds] : crashInvincibility) {
        if (seconds > 0 || !other) continue;
        std::erase_if(other->crashInvincibility, [&](const auto& entry) { return entry.first.Get() == this; });
    }
    std::erase_if(crashInvincibility, [](const auto& entry) { return entry.second <= 0 || !entry.first; });
}

// Keeps the kart's edges on the track: at a width of 6 and a half-width of 0.5 the centre stays
// within 2.5. The position is corrected before the shield check, so a shield saves the speed but
// does not let the kart out.
void Vehicle::CollideWithWalls() {
    const float limit = track.TrackWidth() / 2 - halfWidth;
    if (horizontal > -limit && horizontal < limit) return;
    horizontal = std::clamp(horizontal, -limit, limit);
    if (effectManager->HasShield()) return;  // The shield takes the knock.
    // The lower limit, a share of the current maximum speed, keeps repeated contacts from bringing
    // the kart to a stop.
    currentSpeed = std::max(currentSpeed * common.speedAfterCrash, GetMaxSpeed() * common.minSpeedAfterCrash);
    const float distance = curvePushRemaining > 0 ? common.crashDistanceTurning : common.crashDistanceStraight;
    SetCrashPushDistance(distance, horizontal < 0);
    ShowWallHit(Sign(horizontal >= 0));
}

// All crash pushes start here. The slowdown is derived from the speed, so the push lasts
// crashTurnDeaccelTime whatever its strength. Any drift is dropped without a boost and the body
// snaps to full yaw in the direction of the push.
void Vehicle::SetCrashPushSpeed(float pushSpeed, bool toTheRight) {
    crashPushSpeed = pushSpeed;
    crashPushDeaccel = pushSpeed / common.crashTurnDeaccelTime;
    crashPushSign = Sign(toTheRight);
    drifting = DriftState::NONE;
    driftTimer = timeHoldingTurn = 0;
    StopScreech();
    carYaw = CAR_NORMAL_YAW * crashPushSign;
}

// Finds the starting speed that covers `pushDistance`. A push fading evenly over time T covers
// speed * T / 2, and the turned body adds current speed * handling * T. For distance 2, T 0.5,
// speed 5 and handling 0.2 that is 2 * (4 - 1) = 6: 1.5 from the push and 0.5 from the yaw.
void Vehicle::SetCrashPushDistanceNoCurve(float pushDistance, bool toTheRight) {
    SetCrashPushSpeed(
        std::max(2 * (pushDistance / common.crashTurnDeaccelTime - currentSpeed * handling), kLeastCrashPush),
        toTheRight);
}

void Vehicle::SetCrashPushDistance(float pushDistance, bool toTheRight) {
    float h = handling;
    if (curvePushRemaining > 0) {
        const bool withTheCurve = toTheRight ? curvePushSign > 0 : curvePushSign <= 0;
        h += withTheCurve ? curvePushSpeed : -curvePushSpeed;
    }
    SetCrashPushSpeed(std::max(2 * (pushDistance / common.crashTurnDeaccelTime - currentSpeed * h), kLeastCrashPush),
                      toTheRight);
}

// Returns true only if a tumble really began. One already running, a shield or a cinematic jump
// refuses it; a refusal by a shield is charged to the first limited shield as a hit.
bool Vehicle::Tumble() {
    if (tumbling) return false;
    if (effectManager->HasShield()) {
        std::vector<LimitedShieldEffect*> limited;
        effectManager->GetEffectsOfType(limited);
        if (!limited.empty()) limited.front()->OnHit();
        return false;
    }
    if (InCinematicJump) return false;
    tumbleTimer = 0;
    tumbling = true;
    // Takes half of the full loss at once: with speedAfterTumble at 0.4 the kart keeps 0.7 of its
    // speed. GetMaxSpeed applies the full factor to the maximum while the tumble lasts.
    currentSpeed *= (common.speedAfterTumble + 1) * 0.5f;
    for (const char* id : kLostInATumble) effectManager->RemoveEffect(id);
    // Clearing the boost flag means that a trick interrupted by the tumble pays nothing on
    // landing.
    airTrickActive = airTrickBoost = false;
    carYaw = 0;
    drifting = DriftState::NONE;
    driftTimer = timeHoldingTurn = 0;
    StopScreech();
    PlaySfx(Global::SND_KART_SLIP_1);
    sfxController->InterruptEngine();
    sfxController->PlayVO(SfxController::VOEvent::Hit, true);
    characterAnimator->Tumble(CharAnimController::SIDE_NONE);
    vfxController->Set("aniFxSpin");
    if (isPlayer) ShakeTheCamera();
    return true;
}

// The area other drivers should keep out of, half a unit wider than the kart on each side; `top`
// is the back end and `bottom` the front. The pointer leads to a member that the next call
// overwrites, so the result must not be kept.
const Rectangle* Vehicle::RectToAvoid(float, float, float, float) {
    tempRectangle = {.left = Left() - 0.5f, .right = Right() + 0.5f, .top = LapBack(), .bottom = LapFront()};
    // An active hitbox replaces the kart's own box with its larger one, measured from the same
    // centre.
    if (effectManager->HasHitbox()) {
        float w = 0, f = 0, b = 0;
        effectManager->GetBiggerHitbox(w, f, b);
        const float at = LapDist().Value();
        tempRectangle = {
            .left = horizontal - w - 0.5f, .right = horizontal + w + 0.5f, .top = at - b, .bottom = at + f};
    }
    tempRectangle.bottom += currentSpeed * 0.5f;  // Half a second ahead.
    return &tempRectangle;
}

// Pose.

void Vehicle::RefreshVisuals(float deltaTime) {
    ShowBoltwing(effectManager->HasEffect("Boltwing"));
    // Runs before the yaw is worked out, so a drift that starts or ends now already shows in this
    // frame.
    UpdateDriftTrigger();
    // A tumble spins the whole kart about its middle, two turns slowing down; otherwise the body turns with the
    // steering.
    const float spin = [&] {
        // `o` goes from -1 to 0 over the tumble, so the angle is 0 at the start, 540 half way and
        // 720 at the end, where the spin comes to rest.
        const float o = tumbleTimer / common.tumbleDuration - 1;
        return (1 - o * o) * kTumbleTurns;
    }();
    const float trick = AirTrickYaw(AirTrickProgress()) * Sign(airTrickRight);
    // A trick takes precedence over a tumble, and both over the steering yaw.
    const float yaw = airTrickActive ? trick : tumbling ? spin : carYaw * DriftYawFactor();
    const bool spinning = airTrickActive || tumbling;
    RailAgent::RefreshVisuals(deltaTime);

    if (SteppingOnMud()) {
        mudTime += deltaTime;
        TrembleHeight = std::sin(kTrembleRate * mudTime) * kTrembleHeight;
    } else {
        mudTime = TrembleHeight = 0;
    }
    if (relativeX) relativeX->transform().SetLocalPosition({horizontal, rampHeight + kWheelLift, 0});
    if (relativeY) {
        relativeY->transform().SetLocalPosition({0, TrembleHeight + vertical + effectManager->GetEffectsHeight(), 0});
    }
    // A trick or a tumble turns the centre and a glide tilts it, so in those cases the body gets
    // no yaw of its own and the turn is not applied twice.
    const float bodyYaw = spinning || isGliding ? 0 : yaw;
    SetLocalPose(car, {-currentRampPitch, bodyYaw, 0});
    // Has to follow SetLocalPose, which sets the rotation anew each frame; the twist therefore
    // doesn't add up.
    if (car && MoonTwist != 0) car->transform().Rotate({0, 0, MoonTwist});
    // While gliding, the steering yaw becomes a roll the other way, so the kart banks into its
    // turn.
    SetLocalPose(carCenter, {0, spinning ? yaw : 0, isGliding && !spinning ? -yaw : 0});
    // The shadow follows the ramp's slope on the ground and lies flat as soon as the kart is in
    // the air.
    SetLocalPose(shadow, {vertical > 0 ? 0 : -currentRampPitch, spinning ? 0 : yaw, 0});
    SetLocalPose(shadowCenter, {0, spinning ? yaw : 0, 0});
    RefreshWheelVisuals(deltaTime, horizontalInput);
}

// A kart that has no boltwing model of its own keeps its body in sight.
void Vehicle::ShowBoltwing(bool shown) {
    if (!boltwing) return;
    const auto show = [](const engine::Ref<engine::SceneObject>& part, bool active) {
        // Called every frame, so the state is compared first and objects are switched only on a
        // change.
        if (part && part->activeSelf() != active) part->SetActive(active);
    };
    show(mainModel, !shown);
    show(mainShadow, !shown);
    show(boltwing, shown);
    show(boltwingShadow, shown);
}

void Vehicle::RefreshWheelVisuals(float deltaTime, float input) {
    const float step = deltaTime * WHEEL_YAW_SPEED;
    if (input != 0 || wheelYaw == 0) {
        wheelYaw = std::clamp(wheelYaw + input * step, -WHEEL_MAX_YAW, WHEEL_MAX_YAW);
    } else {
        // Without input the wheels straighten at the same rate they turn at, stopping at zero from
        // either side.
        wheelYaw = wheelYaw > 0 ? std::max(wheelYaw - step, 0.f) : std::min(wheelYaw + step, 0.f);
    }
    if (data.vehicleId == "Tildy") wheelYaw *= 0.232f;
    // The remainder keeps the angle within one turn, so it doesn't grow and lose precision over a
    // race. The wheels stop rolling in a glide.
    wheelPitch = std::fmod(wheelPitch + currentSpeed * WHEEL_PITCH_SPEED * (isGliding ? 0.f : 1.f), kFullTurn);
    for (const auto& wheel : frontWheels) {
        // The right-hand rotation is applied first: the wheel rolls about its axle and then the
        // rolling wheel is steered. The other order would steer about an axis that rolls along.
        wheel->transform().SetLocalRotation(engine::Quat::Euler({0, 0, wheelYaw}) *
                                            engine::Quat::Euler({-wheelPitch, 0, 0}));
    }
    for (const auto& wheel : backWheels) SetLocalPose(wheel, {-wheelPitch, 0, 0});
}

}  // namespace Zipwick
