#pragma once

#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace Studio {

/// Eases its object towards a goal pose each physics step, by `followSpeed` shares of the way a second.
class MoveToTarget final : public engine::Component {
public:
    static void Describe(engine::Type<MoveToTarget>& type);

    /// One step of the way, by the frame time; each physics step takes one too.
    void Move();

    engine::Vec3 startingPos;
    engine::Quat startingRot;
    engine::Vec3 targetPos;
    engine::Quat targetRot;
    float followSpeed = 10;

private:
    void OnEnable() override;
    void OnFixedUpdate() override;
    bool recorded = false;
};

/// Turns about its own axes, `rotationDirection` degrees a second for each unit of speed.
class RotatingObsticle final : public engine::Component {
public:
    static void Describe(engine::Type<RotatingObsticle>& type);

    engine::Vec3 rotationDirection;
    float RotationSpeed = 1;

private:
    void OnUpdate() override;
};

}  // namespace Studio
