#pragma once

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class EnvironmentController;

/// Spray that follows the ship while it flies low over a surface.
class Water_Effect final : public engine::Component {
public:
    static void Describe(engine::Type<Water_Effect>& type);

    engine::Ref<engine::Transform> ShipTransform;
    std::vector<engine::Ref<engine::SceneObject>> waterEffects;  ///< One for each environment.
    engine::Ref<EnvironmentController> environmentController;
    engine::Vec3 positionOffset;

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> activeWaterEffect;
};

/// Floats up and down.
class BobbleHover final : public engine::Component {
public:
    static void Describe(engine::Type<BobbleHover>& type);

    float speed = 1, floatStrength = 15;
    float delay = 0;  ///< Seconds before it begins.

private:
    void OnStart() override;
    void OnUpdate() override;

    float originalY = 0;
    float beginsAt = 0;
};

/// Wobbles by up to these degrees.
class RotationHover final : public engine::Component {
public:
    static void Describe(engine::Type<RotationHover>& type);

    engine::Vec3 rotationOffset;
    float rotationSpeed = 0;

private:
    void OnUpdate() override;
};

/// Faces the main camera.
class Billboard final : public engine::Component {
public:
    static void Describe(engine::Type<Billboard>& type);

    std::string type = "boost";

private:
    void OnStart() override { camera = engine::Camera::Main(); }
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> camera;
};

}  // namespace TQVarlowRacer
