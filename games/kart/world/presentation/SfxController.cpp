/*
 * Turns a kart's state into sound calls on its vehicle. Update first advances the music fade and
 * the voice cool-downs, then, for the player's kart alone, the three loops and the engine state
 * machine. The engine moves on when its current one-shot sound has ended; Update never leaves
 * gliding by itself, one of the event methods has to. Voice lines come from PlayVO, whose timers
 * and variation counters are shared by spatial and screen-wide calls.
 */
#include "games/kart/world/presentation/SfxController.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

constexpr int kTalkingCar = 12;  ///< A racer whose car speaks its own line beside the driver's.
constexpr const char* kSuperChargeFactor = "supercharge";

bool Registered(const std::string& name) { return Pavo::AppSounds::GetSoundHandle(name, /*errorHandled*/ true) >= 0; }

std::string Upper(std::string_view text) {
    std::string upper(text);
    // std::toupper is undefined for negative values, so each char goes through unsigned char
    // first.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

void SetMusicFactor(float value) {
    if (const auto race = RailsGame::instance()) race->SetMusicVolumeFactor(kSuperChargeFactor, value);
}

}  // namespace

SfxController::SfxController(Vehicle& vehicle) : vehicle(vehicle) {}

std::string_view SfxController::GetVoSuffix(VOEvent voEvent) {
    switch (voEvent) {
        case VOEvent::Hit: return "HIT";
        case VOEvent::Turbo: return "TURBO";
        case VOEvent::Taunt: return "TAUNT";
    }
    return "";
}

void SfxController::Restart() {
    engineState = EngineState::Idle;
    oldSpeed = 0;
    // The mud loop is stopped by hand because its flag is cleared below, and UpdateLoop stops a
    // loop only while its flag is still set.
    vehicle.StopSfx(Global::SND_KART_STONE);
    pitchIncrease = pitchTimer = 0;
    mudSoundActive = false;
}

void SfxController::ForceEngineStart() {
    engineState = EngineState::Starting;
    vehicle.PlaySfx(Global::SND_PLY_KART_START);
}

void SfxController::InterruptEngine() {
    if (!vehicle.isPlayer) return;
    engineState = EngineState::Stopping;
    vehicle.StopSfx(Global::SND_PLY_KART_START);
    vehicle.StopSfx(Global::SND_PLY_KART_LOOP);
    vehicle.PlaySfx(Global::SND_PLY_KART_OFF);
    // The idle loop covers the gap until UpdateEngine sees that the stop sound has ended; it then
    // stops this loop and plays the start sound again.
    vehicle.PlaySfx(Global::SND_KART_IDLE, 1, /*loops*/ true);
    pitchIncrease = pitchTimer = 0;
}

void SfxController::OnGlidingChange(bool isGliding) {
    if (!vehicle.isPlayer) return;
    vehicle.PlaySfx(Global::SND_KART_FLY);
    if (isGliding) {
        InterruptEngine();
        // InterruptEngine has just set Stopping, from which UpdateEngine would restart the engine,
        // so the state is overwritten to hold that off during the glide.
        engineState = EngineState::Gliding;
        vehicle.PlaySfx(Global::SND_KART_GLIDE, 1, true);
        return;
    }
    vehicle.StopSfx(Global::SND_KART_GLIDE);
    // Landing skips Starting, so the cruising loop has to be started here.
    engineState = EngineState::Cruising;
    vehicle.PlaySfx(Global::SND_PLY_KART_LOOP, 1, true);
    vehicle.StopSfx(Global::SND_KART_IDLE);
}

void SfxController::SetOveraccel(bool value) {
    // A repeated value must not refill the timer, or a caller that reports the same state each
    // frame would hold the pitch ramp at its beginning.
    if (value == isOveraccel) return;
    pitchTimer = TIME_TO_OVERACCEL;
    isOveraccel = value;
}

void SfxController::OnSuperChargeStart() {
    vehicle.StopSfx(Global::SND_SUPERCHARGE);
    vehicle.PlaySfx(Global::SND_SUPERCHARGE);
    // A fade left from an earlier charge would go on changing the music factor, so it is stopped
    // before the factor drops to 0.
    actMan.StopAction(std::exchange(superchargeFadeout, nullptr));
    SetMusicFactor(0);
    superchargeActive = true;
}

void SfxController::OnSuperChargeEnd() {
    if (!superchargeActive) return;
    superchargeFadeout = std::make_shared<Pavo::TweenAction>(
        kSuperChargeFadeSeconds, Pavo::TweenAction::TweenCallback{vehicle, [](float t) { SetMusicFactor(t); }});
    actMan.AddAction(superchargeFadeout);
    superchargeActive = false;
}

// Each call starts its search one variation further on, found or not; a line not registered is skipped.
void SfxController::PlayVO(VOEvent voEvent, bool spatial, bool ignoreCooldown) {
    const std::size_t event = Index(voEvent);
    // This return and the next come before the variation counter moves, so a suppressed call uses
    // up no variation.
    if (!ignoreCooldown && voCooldownTimers[event] > 0) return;
    if (vehicle.Effects().HasEffect("Boltwing")) return;
    const std::string id = Upper(vehicle.Data().vehicleId);
    const std::string_view word = GetVoSuffix(voEvent);
    const int n = voVariationNum[event], start = voVariationMap[event];
    std::string name, carName;
    for (int k = start; k < start + n; ++k) {
        // With n = 3 and start = 2, k runs through 2, 3, 4 and the variations tried are 3, 1, 2;
        // the next call starts from 0.
        const int variation = k % n + 1;
        std::string candidate = fmt::format("VO_{}_{}_{}", id, word, variation);
        if (!Registered(candidate)) continue;
        name = std::move(candidate);
        if (vehicle.series == kTalkingCar) carName = fmt::format("VO_CAR_{}_{}_{}", id, word, variation);
        break;
    }
    voVariationMap[event] = (start + 1) % n;
    if (name.empty()) return;

    if (spatial) {
        if (vehicle.IsPlayingSfx(lastVOPlayed)) {
            vehicle.StopSfx(lastVOPlayed);
            if (vehicle.series == kTalkingCar) vehicle.StopSfx(lastVOCarPlayed);
        }
        vehicle.PlaySfx(name);
        if (!carName.empty()) vehicle.PlaySfx(carName);
        // The pitch is set by sound name, after PlaySfx has been given that name; the car's own
        // line is left at its pitch.
        if (vehicle.Effects().HasEffect("ShrinkRayVictim") && vehicle.AudioSource()) {
            vehicle.AudioSource()->SetSoundProperties(name, -1, VO_SHRINK_PITCH_SHIFT);
        }
    } else {
        Pavo::SApplication::PlaySound(name, 1);
        if (!carName.empty()) Pavo::SApplication::PlaySound(carName, 1);
    }
    // Only a line that was found starts the cool-down, and a call with ignoreCooldown starts it
    // too.
    voCooldownTimers[event] = voCooldownTime;
    lastVOPlayed = name;
    lastVOCarPlayed = carName;
}

void SfxController::Update(float deltaTime) {
    if (Paused) return;
    actMan.Update(deltaTime);
    for (float& timer : voCooldownTimers) {
        if (timer > 0) timer -= deltaTime;
    }
    if (!vehicle.isPlayer) return;
    UpdateLoop(vehicle.SteppingOnMud(), mudSoundActive, Global::SND_KART_STONE);
    UpdateLoop(vehicle.Vfx().Underwater(), waterSoundActive, Global::SND_UNDER_WATER);
    UpdateLoop(vehicle.Powerups().CurrentPowerup() == Powerup::Spellbook, spellbookActive, "SND_SPELLBOOK_LOOP");
    UpdateEngine(deltaTime);
}

void SfxController::UpdateLoop(bool on, bool& active, std::string_view sound) {
    // Acting only on a change lets Update call this every frame without starting the loop again.
    if (on == active) return;
    active = on;
    if (on) {
        vehicle.PlaySfx(sound, 1, true);
    } else {
        vehicle.StopSfx(sound);
    }
}

void SfxController::UpdateEngine(float deltaTime) {
    const float speed = std::clamp(vehicle.CurrentSpeed(), 0.f, vehicle.maxSpeed);
    // oldSpeed is refreshed in every engine state, so Idle compares with the preceding update, or
    // with 0 after a Restart.
    const float previous = std::exchange(oldSpeed, speed);
    switch (engineState) {
        case EngineState::Idle:
            if (!vehicle.Stopped() && speed > previous) {
                vehicle.PlaySfx(Global::SND_PLY_KART_START);
                engineState = EngineState::Starting;
            } else {
                vehicle.PlaySfx(Global::SND_KART_IDLE, 1, true);
            }
            break;
        case EngineState::Starting:
            if (!vehicle.IsPlayingSfx(Global::SND_PLY_KART_START)) {
                engineState = EngineState::Cruising;
                vehicle.PlaySfx(Global::SND_PLY_KART_LOOP, 1, true);
            }
            if (vehicle.IsPlayingSfx(Global::SND_KART_IDLE)) vehicle.StopSfx(Global::SND_KART_IDLE);
            break;
        case EngineState::Cruising:
            if (pitchTimer > 0) {
                const float t = std::max(pitchTimer - deltaTime, 0.f);
                pitchTimer = t;
                const float ramp = t / TIME_TO_OVERACCEL;
                // The ramp falls from 1 to 0 over TIME_TO_OVERACCEL. With 0.3 s left it is 0.75,
                // so a beginning boost has reached 0.18 * 0.25 = 0.045 and an ending one is down
                // to 0.18 * 0.75 = 0.135.
                pitchIncrease = OVERACCEL_PITCH_INC * (isOveraccel ? 1 - ramp : ramp);
            }
            if (vehicle.AudioSource()) {
                vehicle.AudioSource()->SetSoundProperties(Global::SND_PLY_KART_LOOP, -1, 1 + pitchIncrease);
            }
            break;
        case EngineState::Stopping:
            if (!vehicle.IsPlayingSfx(Global::SND_PLY_KART_OFF)) {
                engineState = EngineState::Starting;
                vehicle.StopSfx(Global::SND_KART_IDLE);
                vehicle.PlaySfx(Global::SND_PLY_KART_START);
            }
            break;
        case EngineState::Gliding: break;
    }
}

}  // namespace Zipwick
