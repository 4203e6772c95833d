#pragma once

#include <string>

#include "games/kart/world/powerups/Powerup.h"

namespace Zipwick {

class Vehicle;
struct DataCarEffect;

/// Something that changes a kart for a while: a boost, a shield, a slip. The kart's `EffectManager` owns it, counts
/// its time down once a frame and ends it in the first update in which no time is left.
///
///     BeforeStart(); OnStart();        // when applied
///     Update(dt);                      // every frame while it runs, seconds
///     OnStop(); AfterStop();           // when its time is up, or when the manager is cleared
///
/// The kart outlives its effects. The base plays the record's start and loop sounds, and its stop sound.
class CarEffect {
public:
    CarEffect(Vehicle& vehicle, float duration, std::string id)
        : timeRemaining(duration), vehicle(vehicle), id(std::move(id)) {}
    virtual ~CarEffect() = default;
    CarEffect(const CarEffect&) = delete;
    CarEffect& operator=(const CarEffect&) = delete;

    /// Ends it in the manager's next update.
    virtual void Finish() { timeRemaining = 0; }
    virtual void BeforeStart() {}
    virtual void OnStart();
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnStop();
    virtual void AfterStop() {}

    bool IsOver() const { return timeRemaining <= 0; }
    const std::string& Id() const { return id; }
    void Id(std::string value) { id = std::move(value); }
    Vehicle& Owner() const { return vehicle; }

    float timeRemaining;  ///< Seconds.

protected:
    /// The configuration's record of this effect's id; none for the effects made in code.
    const DataCarEffect* Record() const;

    Vehicle& vehicle;

private:
    std::string id;
};

/// A delay, after which the same kart gets another effect: how a targeted power-up reaches its victims.
class TimerEffect final : public CarEffect {
public:
    static constexpr const char* kId = "Timer";

    TimerEffect(Vehicle& vehicle, float duration, std::string nextEffect, Powerup powerupSource)
        : CarEffect(vehicle, duration, kId), powerupSource(powerupSource), nextEffect(std::move(nextEffect)) {}

    void OnStop() override;

    const Powerup powerupSource;
    const std::string nextEffect;
};

}  // namespace Zipwick
