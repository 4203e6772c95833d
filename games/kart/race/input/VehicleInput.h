#pragma once

#include <utility>
#include <vector>

#include "platform/core/Callback.h"

namespace Zipwick {

/// The controls that a source can turn off, as flags.
enum class Inputs { None = 0, LeftSteer = 1, RightSteer = 2, Powerup = 4, AirTrick = 8, Drift = 16, All = 31 };

constexpr Inputs operator|(Inputs a, Inputs b) {
    return static_cast<Inputs>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Blocks(Inputs blocked, Inputs control) {
    return (static_cast<int>(blocked) & static_cast<int>(control)) != 0;
}

/// Where a kart's controls come from: the child, a computer driver, or a car effect that drives by itself. The kart
/// calls `Update` once a kart update, before it reads the queries.
class IVehicleInput {
public:
    virtual ~IVehicleInput() = default;

    virtual void Update(float dt) { (void)dt; }
    /// -1 steers towards negative sideways positions, +1 towards positive ones.
    virtual float GetHorizontalInput() = 0;
    virtual int GetDriftInput() { return 0; }
    virtual int GetDriftInputDown() { return 0; }
    virtual bool GetAirTrickInput() { return false; }
    virtual bool GetPowerupInput() { return false; }
    virtual bool GetTurboInput() { return false; }
    virtual void OnPressLeft(bool isDriftBtn) { (void)isDriftBtn; }
    virtual void OnReleaseLeft(bool isDriftBtn) { (void)isDriftBtn; }
    virtual void OnPressRight(bool isDriftBtn) { (void)isDriftBtn; }
    virtual void OnReleaseRight(bool isDriftBtn) { (void)isDriftBtn; }
    virtual void OnPressTurbo() {}
    virtual void OnReleaseTurbo() {}

    Inputs BlockedInputs = Inputs::None;
};

/// The child's touch controls, and the keys that developers drive with.
class PlayerInput final : public IVehicleInput {
public:
    static constexpr float DRIFT_DELAY = 0.075f;  ///< Seconds that a second finger must stay for a drift.

    /// What a tutorial race hears of the child's controls.
    enum class UserInput { Powerup, Turbo, AirTrick };
    /// Set only in a tutorial race; it goes with its owner.
    engine::Callback<UserInput> onUserInput;

    void Update(float dt) override;
    float GetHorizontalInput() override;
    int GetDriftInput() override;
    int GetDriftInputDown() override;
    bool GetAirTrickInput() override;
    bool GetPowerupInput() override;
    bool GetTurboInput() override;
    void OnPressLeft(bool) override { inputStack.push_back(-1); }
    void OnReleaseLeft(bool) override { Release(-1); }
    void OnPressRight(bool) override { inputStack.push_back(+1); }
    void OnReleaseRight(bool) override { Release(+1); }
    void OnPressTurbo() override;
    void OnReleaseTurbo() override { turbo = 0; }

private:
    void Release(int side);
    int SteeringSign();

    int turbo = 0;  ///< Kart updates for which a press still counts.
    float driftTimer = -1;
    std::vector<int> inputStack;  ///< The held sides, -1 or +1, in the order pressed.
};

/// Written by a computer driver. Its turbo and power-up requests hold until the kart reads them, once.
class AIInput final : public IVehicleInput {
public:
    float GetHorizontalInput() override { return horizontalInput; }
    bool GetAirTrickInput() override { return airtrickInput; }
    bool GetPowerupInput() override { return std::exchange(powerupInput, false); }
    bool GetTurboInput() override { return std::exchange(turboInput, false); }

    float horizontalInput = 0;
    bool turboInput = false, powerupInput = false, airtrickInput = false;
};

/// Steers alone while a car effect drives the kart back to the centre line.
class AutoDriveInput final : public IVehicleInput {
public:
    static constexpr float kCentre = 0.2f;

    float GetHorizontalInput() override { return horizontalInput; }
    /// -1, 0 or +1 towards the centre line from this sideways position.
    void SteerToCentre(float horizontal) {
        horizontalInput = horizontal > kCentre ? -1 : horizontal < -kCentre ? 1 : 0;
    }

    float horizontalInput = 0;
};

}  // namespace Zipwick
