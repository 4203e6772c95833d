#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// Keeps one of several sceneries, with its sky, and destroys the others.
class EnvironmentController final : public engine::Component {
public:
    static void Describe(engine::Type<EnvironmentController>& type);

    static constexpr int kAnyEnvironment = -1;  ///< One of the first three.

    void SetEnvironment(int index);

    bool useIndexNumberToDebug = false;
    int debugIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> environments;
    std::vector<engine::Ref<engine::Material>> skyboxMaterials;
    int activeEnvironmentIndex = 0;
};

// These two mark the pick-ups.
class SpeedBoostController final : public engine::Component {};
class ShieldPickupController final : public engine::Component {};

/// Thins the pick-ups out, once the course is in place.
class LimitPowerups final : public engine::Component {
public:
    static void Describe(engine::Type<LimitPowerups>& type);

    int boostMax = 3, shieldMax = 3;

private:
    void OnStart() override { StartRoutine(ThinOut()); }
    engine::Routine ThinOut();
};

class HideOnStart final : public engine::Component {
public:
    void OnStart() override { object().SetActive(false); }
};

}  // namespace TQVarlowRacer
