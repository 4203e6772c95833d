#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "frameworks/pavo/actions/ActionManager.h"

namespace Zipwick {

class Vehicle;

/// A kart's sounds: for the child's kart the engine (idle, starting, cruising with a higher pitch while boosting,
/// stopping, gliding) and the loops of mud, water and the spellbook; for every kart the driver's voice lines, each
/// event with its cool-down and its variations in turn; and the dip of the race music during a super charge.
///
///     SfxController sounds(kart);           // by the kart's `Init`
///     sounds.Update(deltaTime);             // first in each of the kart's updates
///     sounds.PlayVO(SfxController::VOEvent::Hit, true);
///
/// The kart owns it, and plays everything on its emitter.
class SfxController {
public:
    static constexpr float TIME_TO_OVERACCEL = 0.4f;
    static constexpr float OVERACCEL_PITCH_INC = 0.18f;
    static constexpr float VO_SHRINK_PITCH_SHIFT = 1.33f;
    static constexpr float kSuperChargeFadeSeconds = 0.75f;

    enum class EngineState { Idle, Starting, Cruising, Stopping, Gliding };
    enum class VOEvent { Hit, Turbo, Taunt };

    explicit SfxController(Vehicle& vehicle);

    void Update(float deltaTime);
    void Restart();
    void ForceEngineStart();
    void InterruptEngine();
    void OnGlidingChange(bool isGliding);
    void SetOveraccel(bool value);
    void OnSuperChargeStart();
    void OnSuperChargeEnd();
    /// A voice line of the driver: from the kart when `spatial`, otherwise for the whole screen.
    void PlayVO(VOEvent voEvent, bool spatial, bool ignoreCooldown = false);
    static std::string_view GetVoSuffix(VOEvent voEvent);

    float voCooldownTime = 0;
    bool Paused = false;

    EngineState State() const { return engineState; }
    float PitchIncrease() const { return pitchIncrease; }
    const std::string& LastVO() const { return lastVOPlayed; }

private:
    static constexpr int kEvents = 3;
    static std::size_t Index(VOEvent voEvent) { return static_cast<std::size_t>(voEvent); }

    void UpdateEngine(float deltaTime);
    void UpdateLoop(bool on, bool& active, std::string_view sound);

    Pavo::ActionManager actMan;
    std::shared_ptr<Pavo::BaseAction> superchargeFadeout;
    EngineState engineState = EngineState::Idle;
    Vehicle& vehicle;  ///< Owns the controller.
    float oldSpeed = 0;
    bool mudSoundActive = false, waterSoundActive = false, spellbookActive = false;
    bool superchargeActive = false;
    float pitchIncrease = 0, pitchTimer = 0;
    bool isOveraccel = false;
    std::array<float, kEvents> voCooldownTimers{};
    std::array<int, kEvents> voVariationMap{};
    static constexpr std::array<int, kEvents> voVariationNum{2, 3, 3};
    std::string lastVOPlayed, lastVOCarPlayed;
};

}  // namespace Zipwick
