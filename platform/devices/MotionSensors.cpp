#include "platform/devices/MotionSensors.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/devices/sdl/SdlMotion.h"
#include "platform/devices/simulated/SimulatedDevices.h"

namespace engine {

namespace {

constexpr float kLevellingPerSecond = 2;

class Motion final : public Service {
public:
    void OnPhase(Phase phase) override {
        if (phase != Phase::Devices || !enabled || !Gyroscope::IsSupported()) return;
        const std::optional<Vec3> rate = Real() ? Real()->TurnRate() : std::nullopt;
        rotation = rate ? Integrate(*rate) : Use<SimulatedDevices>().rotation();
    }

    void CleanUp() override {
        enabled = false;
        rotation.reset();
        real.reset();
    }

    void Count(Census& census) const override { census["gyroscopes"] += enabled; }

    Vec3 Gravity() {
        const std::optional<Vec3> measured = Real() ? Real()->Gravity() : std::nullopt;
        return measured.value_or(Use<SimulatedDevices>().rotation().Inverse() * Vec3::Down);
    }

    bool LacksRealGyroscope() { return Real() && !Real()->TurnRate(); }

    bool enabled = false;
    std::optional<Quat> rotation;  ///< Of a camera that looks out of the phone's back.

private:
    const std::optional<SdlMotion>& Real() {
        if (!real && Application::Settings().usesRealDevices) real.emplace();
        return real;
    }

    /// Adding up turns drifts, so gravity gently pulls the result level.
    Quat Integrate(Vec3 degreesPerSecond) {
        const float seconds = Time::UnscaledDelta();
        const Quat turned = rotation.value_or(Quat::Identity) * Quat::Euler(degreesPerSecond * seconds);
        const Quat level = Quat::FromTo(turned * Gravity(), Vec3::Down) * turned;
        return Slerp(turned, level, rotation ? kLevellingPerSecond * seconds : 1).Normalized();
    }

    std::optional<SdlMotion> real;
};

}  // namespace

bool Gyroscope::IsSupported() { return Use<SimulatedDevices>().hasGyroscope; }

bool Gyroscope::IsTurnedByMouse() { return Use<Motion>().LacksRealGyroscope(); }

bool Gyroscope::IsEnabled() { return Use<Motion>().enabled; }

void Gyroscope::SetEnabled(bool enabled) { Use<Motion>().enabled = enabled; }

Quat Gyroscope::Attitude() {
    const std::optional<Quat>& rotation = Use<Motion>().rotation;
    if (!rotation) return {0, 0, 0, 0};
    const Quat fromFlat = Quat::Euler(-90, 0, 0) * *rotation;
    return {fromFlat.x, fromFlat.y, -fromFlat.z, -fromFlat.w};
}

Vec3 Accelerometer::Acceleration() {
    const Vec3 gravity = Use<Motion>().Gravity();
    return {gravity.x, gravity.y, -gravity.z};
}

}  // namespace engine
